#include "Unit1.h"
#include "Unit2.h"
#include "authorship.h"

#include "questionnaire/testing/testsupport.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace questionnaire;
using namespace questionnaire::testing;
using cooperation::TForm1;
using cooperation::TForm2;
using cooperation::TResultText;
using cooperation::TScoreState;

namespace {

// The key as the questionnaire states it, column "Никогда" first.
using Key = std::array<int, 7>;
constexpr Key Forward{0, 0, 1, 0, 2, 0, 3};
constexpr Key FairMarks{3, 0, 2, 0, 2, 0, 0};
constexpr Key Reverse{3, 0, 2, 0, 1, 0, 0};

const Key &KeyOf(int item)
{
    return item <= 8 ? Forward : item == 9 ? FairMarks : Reverse;
}

const QStringList Captions{"Никогда", "Очень редко", "Редко", "Иногда",
                           "Часто", "Очень часто", "Всегда"};

// Items 1 to 8 answered "Всегда", items 9 to 12 "Никогда": 36 points.
const QList<int> MaximumCells{7, 14, 21, 28, 35, 42, 49, 56, 57, 64, 71, 78};

// One run's windows on one score state, the questionnaire window shown.
struct TWindows
{
    TScoreState State;
    TForm2 Results{State};
    TForm1 Form{State, Results};

    bool Open()
    {
        Form.show();
        return QTest::qWaitForWindowExposed(&Form);
    }

    QWidget *Control(const QString &name) const
    {
        if (auto *widget = Named<QWidget>(&Form, name))
            return widget;
        return Named<QWidget>(&Results, name);
    }

    void Click(const QString &name) const
    {
        auto *control = Named<QWidget>(&Form, name);
        QVERIFY2(control, qPrintable(name));
        QTest::mouseClick(control, Qt::LeftButton);
    }

    void ClickCells(const QList<int> &cells) const
    {
        for (int cell : cells)
            Click(QStringLiteral("RadioButton%1").arg(cell));
    }

    void Next() const { Click(QStringLiteral("Button1")); }

    void PressResult() const
    {
        QTest::mouseClick(Named<QPushButton>(&Results, QStringLiteral("Button1")), Qt::LeftButton);
    }

    void Menu(const QString &name) const { Named<QAction>(&Form, name)->trigger(); }

    QList<QWidget *> Panels(int first, int last) const
    {
        QList<QWidget *> panels;
        for (int n = first; n <= last; ++n)
            panels << Named<QWidget>(&Form, QStringLiteral("Panel%1").arg(n));
        return panels;
    }

    // The result texts that are set visible, whether or not the window is open.
    QStringList ShownTexts() const
    {
        QStringList shown;
        for (const char *name : {"Memo1", "Memo2", "Memo3"}) {
            if (!Named<QWidget>(&Results, QString::fromLatin1(name))->isHidden())
                shown << QString::fromLatin1(name);
        }
        return shown;
    }

    // The result text that the respondent sees on top; empty if none.
    QString SeenText() const
    {
        QWidget *seen = Results.Client()->childAt(QPoint(152, 64));
        while (seen && seen->parentWidget() != Results.Client())
            seen = seen->parentWidget();
        return seen ? seen->objectName() : QString();
    }
};

QColor TextColour(const QWidget *widget)
{
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return widget->palette().color(QPalette::Text);
    if (qobject_cast<const QAbstractButton *>(widget))
        return widget->palette().color(QPalette::ButtonText);
    return widget->palette().color(QPalette::WindowText);
}

QColor Background(const QWidget *widget)
{
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return widget->palette().color(QPalette::Base);
    return widget->palette().color(QPalette::Window);
}

// The panels of the table as a respondent tells them apart: column headings by their
// captions, statements in the column under "Вопросы", holders by the cells they hold.
QList<QWidget *> ColumnHeadings(const TForm1 &form)
{
    return PanelsWhere(form.Client(), [](const QLabel *panel) { return Captions.contains(panel->text()); });
}

QList<QWidget *> StatementPanels(const TForm1 &form)
{
    return PanelsWhere(form.Client(), [](const QLabel *panel) { return panel->x() == 0 && panel->y() > 0; });
}

QList<QWidget *> AnswerHolders(const TForm1 &form)
{
    return PanelsWhere(form.Client(), [](const QLabel *panel) { return !panel->findChildren<TRadioButton *>().isEmpty(); });
}

// Records the order in which watched widgets are hidden.
class THideRecorder : public QObject
{
public:
    explicit THideRecorder(const QList<QWidget *> &watched)
    {
        for (QWidget *widget : watched)
            widget->installEventFilter(this);
    }
    QStringList Hidden;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            Hidden << watched->objectName();
        return false;
    }
};

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void windowsHaveTheirPlaces();
    void everyCellScoresItsColumnAndHidesItsItem_data();
    void everyCellScoresItsColumnAndHidesItsItem();
    void answeringEveryItemLeavesHeaderAndNext();
    void mouseAnswerLeavesTheViewWhereItIs_data();
    void mouseAnswerLeavesTheViewWhereItIs();
    void nextOpensResultsWindowOnce();
    void resultShowsOnlyTheCurrentText_data();
    void resultShowsOnlyTheCurrentText();
    void resultsWindowHidesAndReopensAsItWas_data();
    void resultsWindowHidesAndReopensAsItWas();
    void startOverKeepsResultsWindowAsItWas_data();
    void startOverKeepsResultsWindowAsItWas();
    void menuCommandsInOrder();
    void authorShowsTheNote();
    void closingQuestionnaireEndsTheRun_data();
    void closingQuestionnaireEndsTheRun();
    void textsFitAndEncode();
    void textsScaleWithTheScreen_data();
    void textsScaleWithTheScreen();

    void cellsTellTheirItemAndAnswer_data();
    void cellsTellTheirItemAndAnswer();
    void itemsAreReadStatementFirst();
    void revealedResultIsAnnounced();
    void keyboardAloneFinishesTheQuestionnaire();
    void windowFitsTheScreenAndNextCanBeReached();
};

void TestWindows::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("background"); // invalid: the platform's default

    const QColor red(255, 0, 0), lime(0, 255, 0), yellow(255, 255, 0);
    const QColor activeCaption = QApplication::palette().color(QPalette::Highlight);
    const QColor window = QApplication::palette().color(QPalette::Base);
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    // The bitmap face is sized by its 13-pixel cell; every other face by its character
    // height.
    QTest::newRow("statement heading")
            << "Panel26" << "Client" << QRect(0, 0, 473, 33) << "Вопросы"
            << "Tahoma" << 13 << true << red << yellow;
    QTest::newRow("first column heading")
            << "Panel27" << "Client" << QRect(472, 0, 57, 33) << "Никогда"
            << "MS Sans Serif" << 13 << false << red << yellow;
    QTest::newRow("widest column heading")
            << "Panel28" << "Client" << QRect(528, 0, 73, 33) << "Очень редко"
            << "MS Sans Serif" << 13 << false << red << yellow;
    QTest::newRow("last column heading")
            << "Panel33" << "Client" << QRect(848, 0, 57, 33) << "Всегда"
            << "MS Sans Serif" << 13 << false << red << yellow;
    QTest::newRow("first statement is bold")
            << "Panel1" << "Client" << QRect(0, 32, 473, 33) << QString()
            << "Tahoma" << 11 << true << lime << activeCaption;
    QTest::newRow("second statement is regular")
            << "Panel2" << "Client" << QRect(0, 64, 473, 33) << QString()
            << "MS Sans Serif" << 13 << false << lime << activeCaption;
    QTest::newRow("second part of item 12")
            << "Panel13" << "Client" << QRect(0, 416, 473, 33) << QString()
            << "MS Sans Serif" << 13 << false << lime << activeCaption;
    QTest::newRow("first holder")
            << "Panel14" << "Client" << QRect(472, 32, 433, 33) << QString()
            << "MS Sans Serif" << 13 << false << windowText << activeCaption;
    QTest::newRow("tall holder of item 12")
            << "Panel25" << "Client" << QRect(472, 384, 433, 65) << QString()
            << "MS Sans Serif" << 13 << false << windowText << activeCaption;
    QTest::newRow("first cell")
            << "RadioButton1" << "Panel14" << QRect(24, 8, 17, 17) << QString()
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    QTest::newRow("middle cell of item 6")
            << "RadioButton39" << "Panel19" << QRect(216, 8, 17, 17) << QString()
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    QTest::newRow("first cell of item 12 sits low in the tall holder")
            << "RadioButton78" << "Panel25" << QRect(24, 24, 17, 17) << QString()
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    QTest::newRow("last cell")
            << "RadioButton84" << "Panel25" << QRect(392, 24, 17, 17) << QString()
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    QTest::newRow("next button")
            << "Button1" << "Client" << QRect(0, 448, 905, 33) << "Далее"
            << "Liberation Serif" << 19 << true << red << QColor();
    QTest::newRow("supporter text")
            << "Memo1" << "Client" << QRect(0, 0, 305, 129) << QString()
            << "Tahoma" << 24 << true << red << window;
    QTest::newRow("moderate text")
            << "Memo2" << "Client" << QRect(0, 0, 305, 129) << QString()
            << "Tahoma" << 19 << true << red << window;
    QTest::newRow("negative text")
            << "Memo3" << "Client" << QRect(0, 0, 305, 129) << QString()
            << "Tahoma" << 19 << true << red << window;
    QTest::newRow("result button keeps its trailing blank")
            << "Form2/Button1" << "Client" << QRect(0, 128, 161, 33) << "Результат "
            << "MS Sans Serif" << 13 << false << windowText << QColor();
    QTest::newRow("results exit button")
            << "Button2" << "Client" << QRect(160, 128, 145, 33) << "Выход"
            << "MS Sans Serif" << 13 << false << windowText << QColor();
}

void TestWindows::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);
    QFETCH(QColor, background);

    TWindows windows;
    QWidget *control = name.startsWith(QLatin1String("Form2/"))
            ? Named<QWidget>(&windows.Results, name.section(QLatin1Char('/'), 1))
            : windows.Control(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), place);
    if (!text.isEmpty()) {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            QCOMPARE(button->text(), text);
        else
            QCOMPARE(qobject_cast<QLabel *>(control)->text(), text);
    }
    const QFontInfo font(control->font());
    QCOMPARE(font.family(), face);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(TextColour(control), textColour);
    if (background.isValid()) {
        QCOMPARE(Background(control), background);
        QVERIFY(control->autoFillBackground() || qobject_cast<QPlainTextEdit *>(control));
    }
}

void TestWindows::windowsHaveTheirPlaces()
{
    TWindows windows;
    QVERIFY(windows.Open());
    QCOMPARE(windows.Form.windowTitle(), QStringLiteral("Сотрудничество"));
    QTRY_COMPARE(windows.Form.frameGeometry(), QRect(118, 100, 913, 535));
    QCOMPARE(windows.Form.Client()->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Midlight));
    QVERIFY(windows.Results.isHidden());
    QVERIFY(windows.Results.menuBar()->actions().isEmpty());

    windows.Next();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Results));
    QCOMPARE(windows.Results.windowTitle(), QStringLiteral("Form2"));
    QTRY_COMPARE(windows.Results.frameGeometry(), QRect(401, 235, 317, 198));
    QCOMPARE(windows.Results.Client()->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
}

void TestWindows::everyCellScoresItsColumnAndHidesItsItem_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 84; ++number)
        QTest::addRow("RadioButton%d", number) << number;
}

// The column comes from the heading above the cell and the item from the statement
// beside it, so a cell placed or numbered wrongly shows up here.
void TestWindows::everyCellScoresItsColumnAndHidesItsItem()
{
    QFETCH(int, number);
    TWindows windows;
    QVERIFY(windows.Open());
    QWidget *client = windows.Form.Client();
    auto *cell = Named<TRadioButton>(client, QStringLiteral("RadioButton%1").arg(number));
    QVERIFY(cell);

    const QList<QWidget *> headings = windows.Panels(26, 33);
    const QList<QWidget *> statements = windows.Panels(1, 13);
    const QWidget *heading = HeadingAbove(headings, cell, client);
    QVERIFY(heading);
    const int column = int(Captions.indexOf(qobject_cast<const QLabel *>(heading)->text())) + 1;
    QVERIFY(column >= 1);
    const QWidget *statement = BesideInRow(statements, cell, client);
    QVERIFY(statement);
    // Panel12 and Panel13 both show item 12.
    const int item = std::min(int(statements.indexOf(statement)) + 1, 12);
    QCOMPARE(column, (number - 1) % 7 + 1);
    QCOMPARE(item, (number + 6) / 7);

    // The item's row is its holder and the statement panels beside it.
    QWidget *holder = cell->parentWidget();
    const QRect rows(holder->mapTo(client, QPoint(0, 0)), holder->size());
    QStringList rowPanels;
    for (QWidget *panel : statements) {
        const int middle = CentreIn(panel, client).y();
        if (rows.top() <= middle && middle <= rows.bottom())
            rowPanels << panel->objectName();
    }
    QVERIFY(!rowPanels.isEmpty());
    // The first statement panel goes first, then the holder, then the rest.
    QStringList hideOrder{rowPanels.first(), holder->objectName()};
    hideOrder << rowPanels.mid(1);

    const QList<QWidget *> panels = windows.Panels(1, 25);
    THideRecorder recorder(panels);
    QTest::mouseClick(cell, Qt::LeftButton);

    QVERIFY(cell->Checked());
    QCOMPARE(windows.State.Score, KeyOf(item)[std::size_t(column - 1)]);
    QCOMPARE(recorder.Hidden, hideOrder);
    for (QWidget *panel : panels)
        QCOMPARE(panel->isHidden(), hideOrder.contains(panel->objectName()));
    // Controls never move to fill the gap.
    QCOMPARE(windows.Control(QStringLiteral("Button1"))->geometry(), QRect(0, 448, 905, 33));
}

void TestWindows::answeringEveryItemLeavesHeaderAndNext()
{
    TWindows windows;
    QVERIFY(windows.Open());
    windows.ClickCells(MaximumCells);
    QCOMPARE(windows.State.Score, 36);

    QStringList shown;
    for (const QObject *child : windows.Form.Client()->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isHidden())
            shown << widget->objectName();
    }
    shown.sort();
    QStringList expected{"Button1"};
    for (int n = 26; n <= 33; ++n)
        expected << QStringLiteral("Panel%1").arg(n);
    expected.sort();
    QCOMPARE(shown, expected);
}

void TestWindows::mouseAnswerLeavesTheViewWhereItIs_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("column");
    for (int item = 1; item <= 12; ++item)
        QTest::addRow("item %d", item) << item << (item - 1) % 7 + 1;
}

// The whole table fits the window as designed, so the window is made smaller, as on a small
// screen, and its view put in the middle both ways. The focus passes on from the answered
// row to a cell that may lie out of view; the view must not follow it, or the respondent's
// next click lands on another row.
void TestWindows::mouseAnswerLeavesTheViewWhereItIs()
{
    QFETCH(int, item);
    QFETCH(int, column);
    TWindows windows;
    QVERIFY(ShowActive(&windows.Form));
    windows.Form.resize(600, 300);
    const QScrollArea *box = windows.Form.ScrollBox();
    QTRY_VERIFY(box->horizontalScrollBar()->maximum() > 0 && box->verticalScrollBar()->maximum() > 0);
    auto *cell = Named<TRadioButton>(&windows.Form, QStringLiteral("RadioButton%1").arg(7 * (item - 1) + column));
    QVERIFY(cell);
    QString why;
    QVERIFY2(MouseAnswerKeepsView(cell, windows.Form.ScrollBox(), {0.5, 0.5}, &why), qPrintable(why));
}

void TestWindows::nextOpensResultsWindowOnce()
{
    TWindows windows;
    QVERIFY(windows.Open());
    windows.Next();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Results));
    QVERIFY(windows.Form.isVisible());
    QCOMPARE(windows.ShownTexts(), QStringList());

    windows.Results.move(450, 250);
    windows.Next();
    QVERIFY(windows.Results.isVisible());
    QCOMPARE(windows.Results.pos(), QPoint(450, 250));
    QCOMPARE(windows.ShownTexts(), QStringList());
}

void TestWindows::resultShowsOnlyTheCurrentText_data()
{
    QTest::addColumn<QList<int>>("firstCells");
    QTest::addColumn<int>("firstScore");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QList<int>>("moreCells");
    QTest::addColumn<int>("secondScore");
    QTest::addColumn<QString>("secondText");

    QTest::newRow("no answer is negative, and again")
            << QList<int>{} << 0 << "Memo3" << QList<int>{} << 0 << "Memo3";
    QTest::newRow("zero-point answers only")
            << QList<int>{4, 11, 60, 81} << 0 << "Memo3" << QList<int>{} << 0 << "Memo3";
    QTest::newRow("12 is moderate")
            << QList<int>{57, 64, 71, 78} << 12 << "Memo2" << QList<int>{} << 12 << "Memo2";
    QTest::newRow("negative, then moderate replaces it")
            << QList<int>{3} << 1 << "Memo3" << QList<int>{57, 64, 71, 78, 12} << 15 << "Memo2";
    QTest::newRow("moderate, then a supporter replaces it")
            << QList<int>{7, 14, 21, 28} << 12 << "Memo2" << QList<int>{35, 42, 49, 56} << 24 << "Memo1";
    QTest::newRow("negative straight to a supporter")
            << QList<int>{61} << 2 << "Memo3" << QList<int>{7, 14, 21, 28, 35, 42, 49, 56, 57, 64, 71}
            << 35 << "Memo1";
}

void TestWindows::resultShowsOnlyTheCurrentText()
{
    QFETCH(QList<int>, firstCells);
    QFETCH(int, firstScore);
    QFETCH(QString, firstText);
    QFETCH(QList<int>, moreCells);
    QFETCH(int, secondScore);
    QFETCH(QString, secondText);

    TWindows windows;
    QVERIFY(windows.Open());
    windows.ClickCells(firstCells);
    QCOMPARE(windows.State.Score, firstScore);
    windows.Next();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Results));
    windows.PressResult();
    QCOMPARE(windows.ShownTexts(), QStringList{firstText});
    QCOMPARE(windows.SeenText(), firstText);

    windows.ClickCells(moreCells);
    QCOMPARE(windows.State.Score, secondScore);
    windows.PressResult();
    QCOMPARE(windows.ShownTexts(), QStringList{secondText});
    QCOMPARE(windows.SeenText(), secondText);
}

void TestWindows::resultsWindowHidesAndReopensAsItWas_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("its Выход button") << false;
    QTest::newRow("its close box") << true;
}

void TestWindows::resultsWindowHidesAndReopensAsItWas()
{
    QFETCH(bool, byCloseBox);
    TWindows windows;
    QVERIFY(windows.Open());
    windows.ClickCells({7, 14, 21, 28});
    windows.Next();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Results));
    windows.PressResult();
    QCOMPARE(windows.SeenText(), QStringLiteral("Memo2"));

    if (byCloseBox)
        QVERIFY(windows.Results.close());
    else
        QTest::mouseClick(Named<QPushButton>(&windows.Results, QStringLiteral("Button2")), Qt::LeftButton);
    QVERIFY(!windows.Results.isVisible());
    QVERIFY(windows.Form.isVisible());
    QCOMPARE(windows.State.Score, 12);

    windows.Next();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Results));
    QCOMPARE(windows.ShownTexts(), QStringList{"Memo2"});
    QCOMPARE(windows.SeenText(), QStringLiteral("Memo2"));
}

void TestWindows::startOverKeepsResultsWindowAsItWas_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("results window open") << true;
    QTest::newRow("results window hidden") << false;
}

void TestWindows::startOverKeepsResultsWindowAsItWas()
{
    QFETCH(bool, open);
    TWindows windows;
    QVERIFY(windows.Open());
    // Item 1 "Всегда", item 6 "Часто", item 12 "Никогда".
    windows.ClickCells({7, 40, 78});
    QCOMPARE(windows.State.Score, 8);
    windows.Next();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Results));
    windows.PressResult();
    auto *memo = Named<TMemo>(&windows.Results, QStringLiteral("Memo3"));
    const QStringList ownLines = memo->Lines();
    QTest::keyClicks(memo, QStringLiteral("ok! "));
    QCOMPARE(memo->Lines().first(), QStringLiteral("ok! ") + ownLines.first());
    if (!open)
        QTest::mouseClick(Named<QPushButton>(&windows.Results, QStringLiteral("Button2")), Qt::LeftButton);

    windows.Menu(QStringLiteral("N1"));

    QCOMPARE(windows.State.Score, 0);
    for (QWidget *panel : windows.Panels(1, 25))
        QVERIFY2(!panel->isHidden(), qPrintable(panel->objectName()));
    for (const TRadioButton *cell : windows.Form.findChildren<TRadioButton *>())
        QVERIFY2(!cell->Checked(), qPrintable(cell->objectName()));
    QCOMPARE(windows.ShownTexts(), QStringList());
    QCOMPARE(windows.Results.isVisible(), open);
    QVERIFY(windows.Form.isVisible());

    if (!open) {
        windows.Next();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.Results));
        QCOMPARE(windows.ShownTexts(), QStringList());
    }
    // An item answered before the reset counts again, and only the new answers count.
    windows.ClickCells({7});
    QCOMPARE(windows.State.Score, 3);
    windows.PressResult();
    QCOMPARE(windows.SeenText(), QStringLiteral("Memo3"));
    // The next respondent reads the result's own lines, not what the last one typed.
    QCOMPARE(memo->Lines(), ownLines);
}

void TestWindows::menuCommandsInOrder()
{
    TWindows windows;
    QStringList names, captions;
    for (const QAction *action : windows.Form.menuBar()->actions()) {
        names << action->objectName();
        captions << action->text();
        QVERIFY(!action->menu());
    }
    QCOMPARE(names, (QStringList{"N1", "N2", "N3"}));
    QCOMPARE(captions, (QStringList{"Начать сначала", "Автор", "Выход"}));
}

void TestWindows::authorShowsTheNote()
{
    TWindows windows;
    QVERIFY(windows.Open());
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->text(), QString::fromUtf8(cooperation::AuthorshipNote));
        QCOMPARE(box->windowTitle(), ApplicationTitle());
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    QTimer::singleShot(5000, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    windows.Menu(QStringLiteral("N2"));
    QVERIFY(seen);
    QVERIFY(windows.Form.isVisible());
}

void TestWindows::closingQuestionnaireEndsTheRun_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("menu Выход") << false;
    QTest::newRow("close box") << true;
}

void TestWindows::closingQuestionnaireEndsTheRun()
{
    QFETCH(bool, byCloseBox);
    TWindows windows;
    QTimer::singleShot(0, &windows.Form, [&] {
        windows.Next();
        if (byCloseBox)
            windows.Form.close();
        else
            windows.Menu(QStringLiteral("N3"));
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(RunApplication(windows.Form), 0);
    QVERIFY(!windows.Form.isVisible());
    QVERIFY(!windows.Results.isVisible());
}

void TestWindows::textsFitAndEncode()
{
    TWindows windows;
    for (QWidget *panel : windows.Panels(1, 13)) {
        QString why;
        QVERIFY2(CaptionFits(qobject_cast<QLabel *>(panel), &why), qPrintable(why));
    }

    windows.Results.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Results));
    const std::pair<const char *, int> lineCounts[] = {{"Memo1", 4}, {"Memo2", 3}, {"Memo3", 4}};
    for (const auto &[name, lines] : lineCounts) {
        auto *memo = Named<TMemo>(&windows.Results, QString::fromLatin1(name));
        memo->show();
        QCOMPARE(memo->Lines().size(), lines);
        QString why;
        QVERIFY2(LinesFit(memo, &why), qPrintable(why));
        memo->hide();
    }

    QStringList texts = TextsOf(&windows.Form) + TextsOf(&windows.Results);
    texts << QString::fromUtf8(cooperation::AuthorshipNote);
    for (const QString &text : texts)
        QVERIFY2(RepresentableInCp1251(text), qPrintable(text));
}

void TestWindows::initTestCase()
{
    IgnoreOffscreenPlatformNotes();
}

void TestWindows::textsScaleWithTheScreen_data()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TFont>("design");
    QTest::newRow("statement heading") << false << "Panel26" << TFont{"MS Sans Serif", 13, true};
    QTest::newRow("heading never") << false << "Panel27" << TFont{};
    QTest::newRow("heading very rarely") << false << "Panel28" << TFont{};
    QTest::newRow("item 1 statement, bold") << false << "Panel1" << TFont{"MS Sans Serif", 11, true};
    QTest::newRow("item 2 statement") << false << "Panel2" << TFont{};
    QTest::newRow("item 12 second line") << false << "Panel13" << TFont{};
    QTest::newRow("next button") << false << "Button1" << TFont{"Times New Roman", 19, true};
    QTest::newRow("result button") << true << "Button1" << TFont{};
    QTest::newRow("exit button") << true << "Button2" << TFont{};
}

void TestWindows::textsScaleWithTheScreen()
{
    QFETCH(bool, results);
    QFETCH(QString, name);
    QFETCH(TFont, design);
    TWindows windows;
    QString why;
    QVERIFY2(InkScalesWithTheScreen(results ? static_cast<TForm *>(&windows.Results) : &windows.Form, name, design, &why),
             qPrintable(why));
}

void TestWindows::cellsTellTheirItemAndAnswer_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 84; ++number)
        QTest::addRow("RadioButton%d", number) << number;
}

// Item 12's name holds both of its statement lines.
void TestWindows::cellsTellTheirItemAndAnswer()
{
    QFETCH(int, number);
    TWindows windows;
    auto *cell = Named<TRadioButton>(&windows.Form, QStringLiteral("RadioButton%1").arg(number));
    QVERIFY(cell);
    QString why;
    QVERIFY2(CellTellsWhatTheTableShows(cell, ColumnHeadings(windows.Form), StatementPanels(windows.Form),
                                        AnswerHolders(windows.Form), &why),
             qPrintable(why));
}

void TestWindows::itemsAreReadStatementFirst()
{
    TWindows windows;
    QString why;
    QVERIFY2(StatementsAreReadBeforeHolders(windows.Form.Client(), AnswerHolders(windows.Form),
                                            StatementPanels(windows.Form), &why),
             qPrintable(why));
}

void TestWindows::revealedResultIsAnnounced()
{
    TWindows windows;
    windows.State.Score = 30;
    windows.Results.show();
    QVERIFY(QTest::qWaitForWindowActive(&windows.Results));
    windows.PressResult();
    QCOMPARE(windows.ShownTexts(), QStringList{"Memo1"});
    auto *result = Named<QWidget>(&windows.Results, "Button1");
    QVERIFY(result->hasFocus());
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description),
             windows.Results.Memo(TResultText::Memo1)->toPlainText().simplified());
}

void TestWindows::keyboardAloneFinishesTheQuestionnaire()
{
    TWindows windows;
    QVERIFY(windows.Open());
    QStringList keys;
    QString why;
    QVERIFY2(FinishByKeys(&windows.Form, windows.Control("Button1"), &windows.Results,
                          Named<QWidget>(&windows.Results, "Button1"),
                          [&] { return windows.ShownTexts().size() == 1; }, &keys, &why),
             qPrintable(why));
}

void TestWindows::windowFitsTheScreenAndNextCanBeReached()
{
    TWindows windows;
    QString why;
    QVERIFY2(FitsTheScreenAndReaches(windows.Form, QRect(118, 100, 913, 535), Named<QWidget>(&windows.Form, "Button1"), &why),
             qPrintable(why));
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
