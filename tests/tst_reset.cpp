// The reset of every program that has one, started with the pointer in the window: by a
// click on its menu command, which leaves the pointer there, or by its action with the
// pointer over the rows. However many rows it shows again, it asks the window system where
// the pointer is at most a few times, and the respondent finds the rows, the focus, the
// view and what assistive technology was told as a reset leaves them. Whichever result
// text was revealed before it, the reset hides it.
#include "questionnaire/windowlayer.h"
#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/description.h"
#include "questionnaire/testing/views.h"
#include "questionnaire/testing/windowsystem.h"

#include <QAccessible>
#include <QSet>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using questionnaire::TForm;
using questionnaire::testing::AnswerHolders;
using questionnaire::testing::ClickNamed;
using questionnaire::testing::ColumnUnderHeading;
using questionnaire::testing::Named;
using questionnaire::testing::PanelsWhere;
using questionnaire::testing::PlaceFromTop;
using questionnaire::testing::ProgramNamed;
using questionnaire::testing::Programs;
using questionnaire::testing::ShowActive;
using questionnaire::testing::TProgramDescription;
using questionnaire::testing::TWindowsUnderTest;
using questionnaire::testing::VisibleNames;
using questionnaire::testing::WindowSystemTimeout;

namespace {

// Qt asks the window system where the pointer is through QCursor::pos(), one round trip to
// an X server each time. The dynamic loader binds Qt's own calls of it to this definition in
// the executable, which counts them and answers as Qt's does.
int CursorQueries = 0;

} // namespace

QPoint QCursor::pos()
{
    ++CursorQueries;
    return QCursor::pos(QGuiApplication::primaryScreen());
}

namespace {

// A reset may ask once or twice, for the window as a whole; never once per control.
constexpr int MostCursorQueries = 2;

// What assistive technology is told while a reset runs, kind by kind.
class TAccessibleEvents
{
public:
    // Qt tells assistive technology only while one listens.
    TAccessibleEvents()
    {
        QAccessible::installUpdateHandler(&TAccessibleEvents::Note);
        QAccessible::setActive(true);
    }
    ~TAccessibleEvents()
    {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    void Start()
    {
        m_shown.clear();
        m_hidden.clear();
        m_focused.clear();
        m_recording = true;
    }
    void Stop() { m_recording = false; }

    QSet<QObject *> Shown() const { return m_shown; }
    QSet<QObject *> Hidden() const { return m_hidden; }
    QList<QObject *> Focused() const { return m_focused; }

private:
    static void Note(QAccessibleEvent *event)
    {
        if (!m_recording)
            return;
        switch (event->type()) {
        case QAccessible::ObjectShow:
            m_shown.insert(event->object());
            break;
        case QAccessible::ObjectHide:
            m_hidden.insert(event->object());
            break;
        case QAccessible::Focus:
            m_focused << event->object();
            break;
        default:
            break;
        }
    }

    static inline bool m_recording = false;
    static inline QSet<QObject *> m_shown;
    static inline QSet<QObject *> m_hidden;
    static inline QList<QObject *> m_focused;
};

QSet<QObject *> Visible(const QList<QWidget *> &widgets, bool visible)
{
    QSet<QObject *> found;
    for (QWidget *widget : widgets) {
        if (widget->isVisible() == visible)
            found.insert(widget);
    }
    return found;
}

// The answer column, from 1, of each item in turn, such that the points the description's
// key gives for them add up to tallies that select `text`; empty where no answers do.
QList<int> AnswersSelecting(const TProgramDescription &program, int items, const QString &text)
{
    // Each score state that answers to the items so far reach, with one way to reach it.
    std::map<std::vector<int>, QList<int>> reached{{std::vector<int>(std::size_t(program.TallyCount)), {}}};
    for (int item = 1; item <= items; ++item) {
        std::map<std::vector<int>, QList<int>> next;
        for (const auto &[tallies, columns] : reached) {
            for (int column = 1; column <= program.Columns.size(); ++column) {
                std::vector<int> sum = tallies;
                const std::vector<int> points = program.Points(item, column);
                for (std::size_t i = 0; i < sum.size(); ++i)
                    sum[i] += points.at(i);
                next.try_emplace(sum, columns + QList<int>{column});
            }
        }
        reached = std::move(next);
    }
    for (const auto &[tallies, columns] : reached) {
        if (program.TextFor(tallies) == text)
            return columns;
    }
    return {};
}

} // namespace

// What a respondent and a screen reader meet when a reset runs with the pointer in the
// window: by a click on the command, or with the pointer over the rows and the command
// given otherwise (from the keyboard).
struct TResetSeen
{
    int CursorQueries = 0;
    QList<QWidget *> Controls;
    QSet<QObject *> HiddenBefore;
    QSet<QObject *> VisibleAfter;
    bool AnyChecked = false;
    QWidget *FocusBefore = nullptr;
    QWidget *FocusAfter = nullptr;
    QPoint ViewBefore;
    QPoint ViewAfter;
    QSet<QObject *> ToldShown;
    QSet<QObject *> ToldHidden;
    QList<QObject *> ToldFocused; // among the controls
    // Where the pointer was left, and the control there.
    QPoint Pointer;
};

class TestReset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resetAsksForThePointerAFewTimes_data();
    void resetAsksForThePointerAFewTimes();
    void resetTellsOfTheRowsItShows_data();
    void resetTellsOfTheRowsItShows();
    void resetHidesTheRevealedText_data();
    void resetHidesTheRevealedText();

private:
    static void ResetCases();
    // Answers every item of a fresh run with the mouse, as a respondent does, each row
    // scrolled into view, leaves the view in the middle, places the pointer and resets.
    static bool Reset(const QString &program, bool byClick, TForm &window, TResetSeen &seen);

    bool m_told = false;
};

void TestReset::initTestCase()
{
    questionnaire::testing::IgnoreOffscreenPlatformNotes();
    questionnaire::InitializeApplication();
    // On a desktop Qt tells assistive technology once it has reached the accessibility bus,
    // which it does in the background; offscreen it never does.
    m_told = QGuiApplication::platformName() != QLatin1String("offscreen")
            && QTest::qWaitFor([] { return QAccessible::isActive(); },
                                               WindowSystemTimeout);
}

void TestReset::ResetCases()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("byClick");
    for (const TProgramDescription &program : Programs()) {
        if (program.ResetCommand.isEmpty())
            continue;
        const QByteArray name = program.Name.toUtf8();
        QTest::newRow(name + ", a click on the command") << program.Name << true;
        QTest::newRow(name + ", the pointer over the rows") << program.Name << false;
    }
}

bool TestReset::Reset(const QString &program, bool byClick, TForm &window, TResetSeen &seen)
{
    if (!questionnaire::testing::ShowActive(&window))
        return false;
    QScrollArea *view = window.ScrollBox();
    const QList<QRadioButton *> cells = window.Client()->findChildren<QRadioButton *>();
    for (QRadioButton *cell : cells) {
        if (!cell->isVisible())
            continue;
        view->ensureWidgetVisible(cell);
        QTest::mouseClick(cell, Qt::LeftButton);
    }
    seen.Controls = window.Client()->findChildren<QWidget *>();
    seen.HiddenBefore = Visible(seen.Controls, false);
    view->ensureVisible(0, window.Client()->height() / 2);
    QCoreApplication::processEvents();
    seen.ViewBefore = questionnaire::testing::ScrollPosition(view);
    seen.FocusBefore = QApplication::focusWidget();

    QMenuBar *menu = window.menuBar();
    QAction *reset = window.findChild<QAction *>(questionnaire::testing::ProgramNamed(program)->ResetCommand);
    if (!reset)
        return false;
    const QPoint onCommand = menu->actionGeometry(reset).center();
    seen.Pointer = byClick ? menu->mapToGlobal(onCommand)
                           : view->viewport()->mapToGlobal(view->viewport()->rect().center());
    QCursor::setPos(seen.Pointer);
    if (!QTest::qWaitFor([&] { return QApplication::widgetAt(seen.Pointer)
                                   && QApplication::widgetAt(seen.Pointer)->underMouse(); },
                         WindowSystemTimeout))
        return false;

    TAccessibleEvents told;
    told.Start();
    CursorQueries = 0;
    if (byClick)
        QTest::mouseClick(menu, Qt::LeftButton, {}, onCommand);
    else
        reset->trigger();
    seen.CursorQueries = CursorQueries;
    told.Stop();

    seen.VisibleAfter = Visible(seen.Controls, true);
    seen.AnyChecked = std::any_of(cells.begin(), cells.end(), [](const QRadioButton *cell) {
        return cell->isChecked();
    });
    seen.FocusAfter = QApplication::focusWidget();
    seen.ViewAfter = questionnaire::testing::ScrollPosition(view);
    seen.ToldShown = told.Shown();
    seen.ToldHidden = told.Hidden();
    // The menu bar tells of the command it highlights; what counts is the controls' focus.
    for (QObject *focused : told.Focused()) {
        if (focused->isWidgetType() && window.Client()->isAncestorOf(static_cast<QWidget *>(focused)))
            seen.ToldFocused << focused;
    }
    return true;
}

void TestReset::resetAsksForThePointerAFewTimes_data()
{
    ResetCases();
}

void TestReset::resetAsksForThePointerAFewTimes()
{
    QFETCH(QString, program);
    QFETCH(bool, byClick);
    const std::unique_ptr<TWindowsUnderTest> windows = questionnaire::testing::ProgramNamed(program)->NewWindows();
    TResetSeen seen;
    QVERIFY(Reset(program, byClick, windows->Questionnaire(), seen));

    QVERIFY(!seen.HiddenBefore.isEmpty());
    QVERIFY2(seen.CursorQueries <= MostCursorQueries,
             qPrintable(QStringLiteral("%1 queries of the pointer while %2 controls came back")
                                .arg(seen.CursorQueries).arg(seen.HiddenBefore.size())));
    QCOMPARE(seen.VisibleAfter, QSet<QObject *>(seen.Controls.begin(), seen.Controls.end()));
    QVERIFY(!seen.AnyChecked);
    QCOMPARE(seen.FocusAfter, seen.FocusBefore);
    QCOMPARE(seen.ViewAfter, seen.ViewBefore);

    // The control under a pointer left over the rows learns of it when the pointer moves.
    if (!byClick) {
        const QPoint moved = seen.Pointer + QPoint(1, 1);
        QWidget *under = QApplication::widgetAt(moved);
        QVERIFY(under);
        QCursor::setPos(moved);
        QTRY_VERIFY_WITH_TIMEOUT(under->underMouse(), WindowSystemTimeout);
    }
}

void TestReset::resetTellsOfTheRowsItShows_data()
{
    ResetCases();
}

// A screen reader hears of each control shown again, and of no control hidden or focused.
void TestReset::resetTellsOfTheRowsItShows()
{
    if (!m_told)
        QSKIP("this platform tells assistive technology nothing; the X11 run of this test checks it");
    QFETCH(QString, program);
    QFETCH(bool, byClick);
    const std::unique_ptr<TWindowsUnderTest> windows = questionnaire::testing::ProgramNamed(program)->NewWindows();
    TResetSeen seen;
    QVERIFY(Reset(program, byClick, windows->Questionnaire(), seen));

    QCOMPARE(seen.ToldShown, seen.HiddenBefore);
    QCOMPARE(seen.ToldHidden, QSet<QObject *>());
    QCOMPARE(seen.ToldFocused, QList<QObject *>());
}

void TestReset::resetHidesTheRevealedText_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("text");
    for (const TProgramDescription &program : Programs()) {
        if (program.ResetCommand.isEmpty())
            continue;
        for (const QString &text : program.ResultTexts)
            QTest::addRow("%s, %s revealed", qPrintable(program.Name), qPrintable(text)) << program.Name << text;
    }
}

// Every item answered with the mouse so that the key selects the text, which «Результат»
// then reveals; the reset leaves none of the result texts shown, whether the results
// window stays open or not, for the next respondent.
void TestReset::resetHidesTheRevealedText()
{
    QFETCH(QString, program);
    QFETCH(QString, text);
    const TProgramDescription &description = *ProgramNamed(program);
    const std::unique_ptr<TWindowsUnderTest> windows = description.NewWindows();
    TForm &form = windows->Questionnaire();
    TForm &results = windows->Results();
    QVERIFY(ShowActive(&form));

    // Each cell's column from the heading above it, its item from its row's place from the top.
    QWidget *client = form.Client();
    const QList<QWidget *> headings = PanelsWhere(client, [&description](const QLabel *panel) {
        return panel->y() == 0 && description.Columns.contains(panel->text());
    });
    const QList<QWidget *> holders = AnswerHolders(client);
    const QList<int> answers = AnswersSelecting(description, int(holders.size()), text);
    QVERIFY2(!answers.isEmpty(), qPrintable(QStringLiteral("no answers select %1").arg(text)));
    for (QRadioButton *cell : client->findChildren<QRadioButton *>()) {
        const int item = PlaceFromTop(holders, cell->parentWidget(), client);
        if (ColumnUnderHeading(description.Columns, headings, cell, client) != answers.value(item - 1))
            continue;
        form.ScrollBox()->ensureWidgetVisible(cell);
        QTest::mouseClick(cell, Qt::LeftButton);
    }
    const auto shownTexts = [&description, &results] {
        QList<QWidget *> texts;
        for (const QString &name : description.ResultTexts)
            texts << Named<QWidget>(&results, name);
        return VisibleNames(texts);
    };
    QVERIFY(ClickNamed(&form, description.NextControl));
    QVERIFY(ClickNamed(&results, description.ResultButton));
    QCOMPARE(shownTexts(), QStringList{text});

    auto *reset = form.findChild<QAction *>(description.ResetCommand);
    QVERIFY(reset);
    reset->trigger();
    QCOMPARE(shownTexts(), QStringList());
}

QTEST_MAIN(TestReset)
#include "tst_reset.moc"
