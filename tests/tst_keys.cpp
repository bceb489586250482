// The keys of every program's questionnaire window as a respondent who uses the keyboard
// meets them: no key acts on a cell that cannot be seen to have the focus, the arrow and
// page keys move between the rows shown, the keyboard's focus is marked where it can be
// seen, and keys stay with the window and the menu they were pressed on. After each key
// the score and the view are checked; what is expected is read off the screen: a cell's
// column from the heading above it, its item from its row's place from the top.
#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/description.h"
#include "questionnaire/testing/keys.h"
#include "questionnaire/testing/messages.h"
#include "questionnaire/testing/pixels.h"
#include "questionnaire/testing/views.h"
#include "questionnaire/testing/windowsystem.h"

#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace questionnaire;
using namespace questionnaire::testing;

namespace {

enum class TKeys {
    MouseAnswerThenSpace,
    Down,
    EndThenUp,
    PageDownThenPageUp,
    EndThenHome,
    BackFromResultsThenSpace,
    HeldReturnDismissesMessage,
    F10ToAuthorThenReturn,
    KeypadEnterThenReturn,
    LastAnswerLandsOnNext,
    AllAnsweredByMouseThenKey,
};

// The questionnaire window as the respondent sees it.
class TTable
{
public:
    TTable(const TProgramDescription &program, TForm &form) : m_program(program), m_form(form)
    {
        m_headings = PanelsWhere(form.Client(), [&program](const QLabel *panel) {
            return panel->y() == 0 && program.Columns.contains(panel->text());
        });
        m_holders = AnswerHolders(form.Client());
    }

    // The answer column under whose heading the cell lies, from 1; 0 under none.
    int ColumnOf(const QWidget *cell) const
    {
        return ColumnUnderHeading(m_program.Columns, m_headings, cell, m_form.Client());
    }

    // The item a cell answers: its row's place from the top among all rows.
    int ItemOf(const QWidget *cell) const
    {
        return PlaceFromTop(m_holders, cell->parentWidget(), m_form.Client());
    }

    std::vector<int> PointsOf(const QWidget *cell) const
    {
        return m_program.Points(ItemOf(cell), ColumnOf(cell));
    }

    // The rows still shown, top to bottom.
    QList<QWidget *> ShownRows() const
    {
        QList<QWidget *> rows;
        for (QWidget *holder : m_holders) {
            if (holder->isVisibleTo(&m_form))
                rows << holder;
        }
        std::sort(rows.begin(), rows.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
        return rows;
    }

    TRadioButton *CellIn(const QWidget *row, int column) const
    {
        for (TRadioButton *cell : row->findChildren<TRadioButton *>()) {
            if (ColumnOf(cell) == column)
                return cell;
        }
        return nullptr;
    }

    // The lowest row shown, but the last, or the highest, whose cells all lie in view.
    QWidget *RowWhollyInView(bool lowest) const
    {
        QWidget *found = nullptr;
        QList<QWidget *> rows = ShownRows();
        if (lowest)
            rows.removeLast();
        for (QWidget *row : rows) {
            const QList<TRadioButton *> cells = row->findChildren<TRadioButton *>();
            const bool inView = std::all_of(cells.begin(), cells.end(), [this](const QWidget *cell) {
                return LiesInView(cell, m_form.ScrollBox());
            });
            if (inView && (lowest || !found))
                found = row;
        }
        return found;
    }

private:
    const TProgramDescription &m_program;
    TForm &m_form;
    QList<QWidget *> m_headings;
    QList<QWidget *> m_holders;
};

// One run driven by keys, with what is expected of it and a line for each key so far.
class TSession
{
public:
    explicit TSession(const TProgramDescription &program)
        : Program(program), Windows(program.NewWindows()), Form(Windows->Questionnaire()),
          Results(Windows->Results()), Table(program, Form), Expected(Windows->Tallies())
    {
    }

    QScrollArea *Box() const { return Form.ScrollBox(); }
    static TRadioButton *FocusedCell() { return qobject_cast<TRadioButton *>(QApplication::focusWidget()); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PressKeyOn(&Form, key, modifiers);
        Note(QKeySequence(key | modifiers).toString());
    }

    void Answered(const QWidget *cell)
    {
        const std::vector<int> points = Table.PointsOf(cell);
        for (std::size_t i = 0; i < Expected.size(); ++i)
            Expected[i] += points.at(i);
    }

    // Adds a line for what was done: the tallies, the scroll position, and the focus, with
    // its item and column and whether it lies in view.
    void Note(const QString &done)
    {
        QStringList tallies;
        for (int tally : Windows->Tallies())
            tallies << QString::number(tally);
        QString focus = QStringLiteral("none");
        if (const TRadioButton *cell = FocusedCell()) {
            focus = QStringLiteral("item %1 column %2%3").arg(Table.ItemOf(cell)).arg(Table.ColumnOf(cell))
                            .arg(LiesInView(cell, Box()) ? QString() : QStringLiteral(" out of view"));
        } else if (const auto *bar = qobject_cast<QMenuBar *>(QApplication::focusWidget())) {
            focus = QStringLiteral("menu bar at «%1»").arg(bar->activeAction() ? bar->activeAction()->text() : QString());
        } else if (const QWidget *widget = QApplication::focusWidget()) {
            focus = widget->objectName();
        }
        if (QApplication::focusWidget() && QApplication::focusWidget()->window() != &Form)
            focus += QStringLiteral(" in ") + QApplication::focusWidget()->window()->objectName();
        const QPoint scroll = ScrollPosition(Box());
        Trace << QStringLiteral("%1: score %2, view at (%3, %4), focus %5%6")
                         .arg(done, tallies.join(QLatin1Char('/'))).arg(scroll.x()).arg(scroll.y()).arg(focus)
                         .arg(Results.isVisible() ? QStringLiteral(", results window open") : QString());
    }

    QString Why(const QString &fault) const
    {
        return fault + QStringLiteral(" after\n    ") + Trace.join(QStringLiteral("\n    "));
    }

    bool ScoreAsExpected() const { return Windows->Tallies() == Expected; }

    // Tab until a cell has the focus, then Right, so that a cell in the second column has it.
    bool TabIntoSecondColumn(QString *why)
    {
        for (int i = 0; i < 10 && !FocusedCell(); ++i)
            Key(Qt::Key_Tab);
        TRadioButton *first = FocusedCell();
        if (!first)
            return Fail(why, QStringLiteral("Tab reaches no cell"));
        const QWidget *row = first->parentWidget();
        // The cell that has the focus out of view as the window opens is first shown.
        if (!LiesInView(first, Box()))
            Key(Qt::Key_Right);
        Key(Qt::Key_Right);
        if (FocusedCell() != Table.CellIn(row, 2) || !LiesInView(FocusedCell(), Box()))
            return Fail(why, QStringLiteral("Right does not move to the second column in view"));
        return true;
    }

    bool Fail(QString *why, const QString &fault) const
    {
        *why = Why(fault);
        return false;
    }

    // Space on a cell that the focus reached unseen brings it into view and answers nothing.
    bool SpaceOnlyShows(TRadioButton *cell, QString *why)
    {
        Key(Qt::Key_Space);
        if (!ScoreAsExpected() || !cell->isVisible())
            return Fail(why, QStringLiteral("Space answers a cell not seen to have the focus"));
        if (FocusedCell() != cell || !LiesInView(cell, Box()))
            return Fail(why, QStringLiteral("Space does not bring the focus into view"));
        return true;
    }

    // Space on a cell seen to have the focus answers it at once.
    bool SpaceAnswers(TRadioButton *cell, QString *why)
    {
        Answered(cell);
        Key(Qt::Key_Space);
        if (!ScoreAsExpected() || cell->isVisible())
            return Fail(why, QStringLiteral("Space does not answer the cell seen to have the focus"));
        return true;
    }

    // The focus and the view, which keys meant for something else must leave as they are.
    struct TView
    {
        const QWidget *Focus;
        QPoint Scroll;
    };

    TView View() const { return {QApplication::focusWidget(), ScrollPosition(Box())}; }

    bool LeftAsItWas(const TView &view, const QString &what, QString *why) const
    {
        if (!ScoreAsExpected() || QApplication::focusWidget() != view.Focus || ScrollPosition(Box()) != view.Scroll)
            return Fail(why, what + QStringLiteral(" changes the questionnaire"));
        if (Results.isVisible())
            return Fail(why, what + QStringLiteral(" opens the results window"));
        return true;
    }

    const TProgramDescription &Program;
    std::unique_ptr<TWindowsUnderTest> Windows;
    TForm &Form;
    TForm &Results;
    TTable Table;
    std::vector<int> Expected;
    QStringList Trace;
};

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysActOnlyOnWhatIsSeen_data();
    void keysActOnlyOnWhatIsSeen();
    void keyboardFocusIsMarked_data();
    void keyboardFocusIsMarked();

private:
    void AnswerByMouseThenSpace(TSession &session);
    void MoveBetweenRows(TSession &session, const QList<Qt::Key> &keys);
    void ComeBackFromResultsThenSpace(TSession &session);
    void HoldReturnToDismissMessage(TSession &session);
    void ReachAuthorByF10ThenReturn(TSession &session);
    void PressKeypadEnterThenReturn(TSession &session);
    void AnswerAllThenPressNext(TSession &session);
    void AnswerAllByMouseThenKey(TSession &session, Qt::Key key, Qt::KeyboardModifiers modifiers);
};

void TestKeys::initTestCase()
{
    IgnoreOffscreenPlatformNotes();
}

void TestKeys::keysActOnlyOnWhatIsSeen_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<TKeys>("keys");
    // For the keys after every item is answered.
    QTest::addColumn<int>("key");
    const QList<QPair<TKeys, const char *>> sequences{
            {TKeys::MouseAnswerThenSpace, "a mouse answer, then Space shows the focus, then Space answers"},
            {TKeys::Down, "8 Down keep the column, then Space answers"},
            {TKeys::EndThenUp, "End and 3 Up keep the column, then Space answers"},
            {TKeys::PageDownThenPageUp, "2 PageDown and PageUp move by a view, then Space answers"},
            {TKeys::EndThenHome, "End and Home reach the last and first rows, then Space answers"},
            {TKeys::BackFromResultsThenSpace, "back from the results window, Space shows the focus, then answers"},
            {TKeys::HeldReturnDismissesMessage, "Return held to dismiss the author's message does nothing behind it"},
            {TKeys::F10ToAuthorThenReturn, "F10, Right to the author command, Return shows its message"},
            {TKeys::KeypadEnterThenReturn, "keypad Enter is left to the screen reader, Return is not"},
            {TKeys::LastAnswerLandsOnNext, "the focus lands on «Далее» after the last answer, and Space presses it"},
    };
    // Once every item is answered by the mouse, «Далее» has the focus, passed on unseen.
    const QList<QPair<Qt::Key, const char *>> keysOnNext{
            {Qt::Key_Tab, "Tab"}, {Qt::Key_Backtab, "Shift+Tab"}, {Qt::Key_Up, "Up"},
            {Qt::Key_Down, "Down"}, {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
            {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}, {Qt::Key_Space, "Space"},
    };
    for (qsizetype i = 0; i < Programs().size(); ++i) {
        const QByteArray name = Programs()[i].Name.toUtf8();
        const char *program = name.constData();
        for (const auto &[keys, name] : sequences)
            QTest::addRow("%s: %s", program, name) << int(i) << keys << 0;
        for (const auto &[key, keyName] : keysOnNext) {
            QTest::addRow("%s: every item answered by the mouse, then %s shows «Далее» in view and presses nothing",
                          program, keyName)
                    << int(i) << TKeys::AllAnsweredByMouseThenKey << int(key);
        }
    }
}

void TestKeys::keysActOnlyOnWhatIsSeen()
{
    QFETCH(int, program);
    QFETCH(TKeys, keys);
    QFETCH(int, key);
    TSession session(Programs()[std::size_t(program)]);
    QVERIFY(ShowActive(&session.Form));
    session.Note(QStringLiteral("opened"));
    QString why;
    if (keys != TKeys::MouseAnswerThenSpace && keys != TKeys::LastAnswerLandsOnNext
        && keys != TKeys::AllAnsweredByMouseThenKey) {
        QVERIFY2(session.TabIntoSecondColumn(&why), qPrintable(why));
    }
    switch (keys) {
    case TKeys::MouseAnswerThenSpace:
        AnswerByMouseThenSpace(session);
        break;
    case TKeys::Down:
        MoveBetweenRows(session, QList<Qt::Key>(8, Qt::Key_Down));
        break;
    case TKeys::EndThenUp:
        MoveBetweenRows(session, {Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
        break;
    case TKeys::PageDownThenPageUp:
        MoveBetweenRows(session, {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp});
        break;
    case TKeys::EndThenHome:
        MoveBetweenRows(session, {Qt::Key_End, Qt::Key_Home});
        break;
    case TKeys::BackFromResultsThenSpace:
        ComeBackFromResultsThenSpace(session);
        break;
    case TKeys::HeldReturnDismissesMessage:
        HoldReturnToDismissMessage(session);
        break;
    case TKeys::F10ToAuthorThenReturn:
        ReachAuthorByF10ThenReturn(session);
        break;
    case TKeys::KeypadEnterThenReturn:
        PressKeypadEnterThenReturn(session);
        break;
    case TKeys::LastAnswerLandsOnNext:
        AnswerAllThenPressNext(session);
        break;
    case TKeys::AllAnsweredByMouseThenKey:
        AnswerAllByMouseThenKey(session, Qt::Key(key),
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    }
}

// The click passes the focus on, unseen, often to a cell below the view: the first Space
// brings it into view and answers nothing; the next answers it.
void TestKeys::AnswerByMouseThenSpace(TSession &session)
{
    ScrollToShare(session.Box(), {1, 0});
    const QWidget *row = session.Table.RowWhollyInView(true);
    QVERIFY(row);
    TRadioButton *clicked = session.Table.CellIn(row, 2);
    QVERIFY(clicked);
    const QPoint scroll = ScrollPosition(session.Box());
    session.Answered(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton);
    session.Note(QStringLiteral("click item %1 column 2").arg(session.Table.ItemOf(clicked)));
    QVERIFY2(session.ScoreAsExpected() && !clicked->isVisible(), qPrintable(session.Why("the click does not answer")));
    QVERIFY2(ScrollPosition(session.Box()) == scroll, qPrintable(session.Why("the click moves the view")));
    TRadioButton *passedTo = TSession::FocusedCell();
    QVERIFY2(passedTo, qPrintable(session.Why("the focus does not pass on to a cell")));
    QString why;
    QVERIFY2(session.SpaceOnlyShows(passedTo, &why), qPrintable(why));
    QVERIFY2(session.SpaceAnswers(passedTo, &why), qPrintable(why));
}

// Each key keeps the column: Up and Down move to the next row shown that way, Home and
// End to the first and last; PageUp and PageDown at least one row that way, as far as
// lies within a view's height, and no farther.
void TestKeys::MoveBetweenRows(TSession &session, const QList<Qt::Key> &keys)
{
    const int viewHeight = session.Box()->viewport()->height();
    for (Qt::Key key : keys) {
        const QList<QWidget *> rows = session.Table.ShownRows();
        const qsizetype from = rows.indexOf(TSession::FocusedCell()->parentWidget());
        session.Key(key);
        const TRadioButton *focused = TSession::FocusedCell();
        const qsizetype to = focused ? rows.indexOf(focused->parentWidget()) : -1;
        QVERIFY2(focused && session.Table.ColumnOf(focused) == 2,
                 qPrintable(session.Why("the focus leaves the column")));
        const qsizetype first = 0;
        const qsizetype last = rows.size() - 1;
        const auto apart = [&rows, from](qsizetype row) { return std::abs(rows[row]->y() - rows[from]->y()); };
        qsizetype expected = to;
        switch (key) {
        case Qt::Key_Up:
            expected = std::max(from - 1, first);
            break;
        case Qt::Key_Down:
            expected = std::min(from + 1, last);
            break;
        case Qt::Key_Home:
            expected = first;
            break;
        case Qt::Key_End:
            expected = last;
            break;
        default: {
            const bool down = key == Qt::Key_PageDown;
            const qsizetype end = down ? last : first;
            const qsizetype beyond = down ? to + 1 : to - 1;
            const bool moved = from == end ? to == from : (down ? to > from : to < from);
            const bool withinView = to == from || std::abs(to - from) == 1 || apart(to) <= viewHeight;
            const bool asFarAsIt = to == end || apart(beyond) > viewHeight;
            QVERIFY2(moved && withinView && asFarAsIt, qPrintable(session.Why("the page key does not move by a view")));
            break;
        }
        }
        QVERIFY2(to == expected, qPrintable(session.Why(QStringLiteral("the focus is not on the row %1 of those shown").arg(expected + 1))));
        QVERIFY2(LiesInView(focused, session.Box()), qPrintable(session.Why("the focus lies out of view")));
        QVERIFY2(session.ScoreAsExpected(), qPrintable(session.Why("a moving key answers")));
    }
    QString why;
    QVERIFY2(session.SpaceAnswers(TSession::FocusedCell(), &why), qPrintable(why));
}

// A screen reader presses "Далее" without moving the focus; coming back, the window gives
// the focus back, out of view where the view was scrolled away from it.
void TestKeys::ComeBackFromResultsThenSpace(TSession &session)
{
    TRadioButton *focused = TSession::FocusedCell();
    const QPoint centre = CentreIn(focused, session.Form.Client());
    const QSize content = session.Form.Client()->size();
    ScrollToShare(session.Box(), {centre.x() < content.width() / 2 ? 1.0 : 0.0,
                                  centre.y() < content.height() / 2 ? 1.0 : 0.0});
    session.Note(QStringLiteral("scrolled away"));

    QAccessibleInterface *next = QAccessible::queryAccessibleInterface(
            Named<QWidget>(&session.Form, session.Program.NextControl));
    QVERIFY(next && next->actionInterface());
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY_WITH_TIMEOUT(session.Results.isVisible(), WindowSystemTimeout);
    QVERIFY(QTest::qWaitForWindowActive(&session.Results, WindowSystemTimeout));
    PressKeyOn(&session.Results, Qt::Key_Escape);
    QVERIFY(!session.Results.isVisible());
    // As the window manager activates the window left behind.
    session.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.Form, WindowSystemTimeout));
    session.Note(QStringLiteral("results window opened and closed by Escape"));
    QVERIFY2(TSession::FocusedCell() == focused, qPrintable(session.Why("the focus is not given back")));
    QString why;
    QVERIFY2(session.SpaceOnlyShows(focused, &why), qPrintable(why));
    QVERIFY2(session.SpaceAnswers(focused, &why), qPrintable(why));
}

void TestKeys::HoldReturnToDismissMessage(TSession &session)
{
    const TSession::TView view = session.View();
    bool shown = false;
    // Fires inside the message's own event loop.
    QTimer::singleShot(0, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = true;
            QTest::simulateEvent(box->windowHandle(), true, Qt::Key_Return, Qt::NoModifier,
                                 QStringLiteral("\r"), false);
        }
    });
    Named<QAction>(&session.Form, session.Program.AuthorCommand)->trigger();
    QVERIFY(shown);
    QVERIFY(!QApplication::activeModalWidget());
    session.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.Form, WindowSystemTimeout));
    RepeatAndReleaseKeyOn(&session.Form, Qt::Key_Return, 5);
    session.Note(QStringLiteral("Return, held, dismisses the message"));
    QString why;
    QVERIFY2(session.LeftAsItWas(view, QStringLiteral("the held Return"), &why), qPrintable(why));
}

void TestKeys::ReachAuthorByF10ThenReturn(TSession &session)
{
    const TSession::TView view = session.View();
    const QMenuBar *bar = session.Form.menuBar();
    const auto *author = Named<QAction>(&session.Form, session.Program.AuthorCommand);
    session.Key(Qt::Key_F10);
    QVERIFY2(bar->activeAction() == bar->actions().first(),
             qPrintable(session.Why("F10 does not make the first command active")));
    for (qsizetype i = 0; i < bar->actions().size() && bar->activeAction() != author; ++i)
        session.Key(Qt::Key_Right);
    QVERIFY2(bar->activeAction() == author, qPrintable(session.Why("Right does not reach the author command")));

    const TMessageSeen message = MessageShownBy([&session] { PressKeyOn(&session.Form, Qt::Key_Return); });
    QVERIFY2(message.Shown, qPrintable(session.Why("Return on the author command shows no message")));
    session.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.Form, WindowSystemTimeout));
    session.Note(QStringLiteral("Return, the message dismissed, the window activated again"));
    QString why;
    QVERIFY2(session.LeftAsItWas(view, QStringLiteral("Return on the author command"), &why), qPrintable(why));
}

void TestKeys::PressKeypadEnterThenReturn(TSession &session)
{
    const TSession::TView view = session.View();
    session.Key(Qt::Key_Enter, Qt::KeypadModifier);
    QString why;
    QVERIFY2(session.LeftAsItWas(view, QStringLiteral("keypad Enter"), &why), qPrintable(why));
    session.Key(Qt::Key_Return);
    QVERIFY2(session.Results.isVisible() == session.Program.ReturnIsNext,
             qPrintable(session.Why("Return on the window does not do what the program's Return does")));
    QVERIFY2(session.ScoreAsExpected(), qPrintable(session.Why("Return answers")));
}

void TestKeys::AnswerAllThenPressNext(TSession &session)
{
    QStringList keys;
    QVERIFY2(AnswerEveryItemByKeys(&session.Form, 400, &keys), qPrintable(keys.join(QLatin1Char(' '))));
    session.Note(QStringLiteral("%1 keys answer every item").arg(keys.size()));
    const QWidget *next = Named<QWidget>(&session.Form, session.Program.NextControl);
    // «Далее» may be wider than the view; all its height shows.
    const QWidget *viewport = session.Box()->viewport();
    const QRect place(next->mapTo(viewport, QPoint(0, 0)), next->size());
    const bool seen = place.top() >= 0 && place.bottom() <= viewport->rect().bottom()
            && place.intersects(viewport->rect());
    QVERIFY2(QApplication::focusWidget() == next && seen,
             qPrintable(session.Why("the focus does not land on «Далее» in view")));
    session.Key(Qt::Key_Space);
    QVERIFY2(session.Results.isVisible(), qPrintable(session.Why("Space does not press «Далее»")));
}

// Every item answered with the mouse, where the view shows «Далее»: the focus has passed on
// to «Далее» unseen. Whatever key comes then leaves the focus on «Далее» wholly in view (or,
// wider than the view, across all of it) and marked, and presses nothing: not Space, which
// only shows where the focus is. Scrolled away from it, Space again only brings it back into
// view; then Space presses it.
void TestKeys::AnswerAllByMouseThenKey(TSession &session, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *next = Named<QWidget>(&session.Form, session.Program.NextControl);
    QVERIFY(next);
    for (QWidget *row : session.Table.ShownRows()) {
        TRadioButton *cell = session.Table.CellIn(row, 1);
        QVERIFY(cell);
        session.Answered(cell);
        QTest::mouseClick(cell, Qt::LeftButton);
    }
    session.Note(QStringLiteral("every item answered by the mouse"));
    QVERIFY2(session.ScoreAsExpected() && session.Table.ShownRows().isEmpty(),
             qPrintable(session.Why("the clicks do not answer every item")));
    QVERIFY2(QApplication::focusWidget() == next, qPrintable(session.Why("the focus is not on «Далее»")));
    const auto inView = [&session, next] {
        const QWidget *viewport = session.Box()->viewport();
        const QRect place(next->mapTo(viewport, QPoint(0, 0)), next->size());
        const QRect view = viewport->rect();
        const bool across = place.width() > view.width() ? place.left() <= 0 && place.right() >= view.right()
                                                         : place.left() >= 0 && place.right() <= view.right();
        return across && place.top() >= 0 && place.bottom() <= view.bottom();
    };
    // As a respondent scrolls the view to it with the scroll bars.
    session.Box()->ensureWidgetVisible(next, 0, 0);
    session.Note(QStringLiteral("scrolled to «Далее»"));
    QVERIFY2(inView(), qPrintable(session.Why("«Далее» does not lie in view at the end of the view")));
    constexpr int margin = 8;
    QRect place;
    const QImage plain = GrabAround(next, margin, &place);

    session.Key(key, modifiers);
    QVERIFY2(QApplication::focusWidget() == next, qPrintable(session.Why("the key moves the focus off «Далее»")));
    QVERIFY2(inView(), qPrintable(session.Why("the key leaves «Далее» not wholly in view")));
    QVERIFY2(!session.Results.isVisible(), qPrintable(session.Why("the key presses «Далее», not seen to have the focus")));
    QString why;
    QVERIFY2(MarkStandsOut(plain, GrabAround(next, margin, &place), place, &why),
             qPrintable(session.Why(QStringLiteral("«Далее» is not marked: ") + why)));

    ScrollToShare(session.Box(), {0, 0});
    session.Note(QStringLiteral("scrolled to the top"));
    if (!inView()) {
        session.Key(Qt::Key_Space);
        QVERIFY2(inView() && !session.Results.isVisible(),
                 qPrintable(session.Why("Space on «Далее» out of view does not only bring it into view")));
    }
    session.Key(Qt::Key_Space);
    QVERIFY2(session.Results.isVisible(), qPrintable(session.Why("Space on «Далее» seen does not press it")));
    QVERIFY2(session.ScoreAsExpected(), qPrintable(session.Why("a key changes the score")));
}

void TestKeys::keyboardFocusIsMarked_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<bool>("cell");
    for (qsizetype i = 0; i < Programs().size(); ++i) {
        QTest::addRow("%s: answer cell", qPrintable(Programs()[i].Name)) << int(i) << true;
        QTest::addRow("%s: next", qPrintable(Programs()[i].Name)) << int(i) << false;
    }
}

// A press with the mouse, let go beside the control, gives it the focus and shows no mark;
// the keyboard's focus on it shows one that stands out against what surrounds it.
void TestKeys::keyboardFocusIsMarked()
{
    QFETCH(int, program);
    QFETCH(bool, cell);
    TSession session(Programs()[std::size_t(program)]);
    QVERIFY(ShowActive(&session.Form));
    QWidget *control = nullptr;
    if (cell) {
        ScrollToShare(session.Box(), {1, 0});
        const QWidget *row = session.Table.RowWhollyInView(false);
        QVERIFY(row);
        control = session.Table.CellIn(row, 2);
    } else {
        control = Named<QWidget>(&session.Form, session.Program.NextControl);
    }
    QVERIFY(control);
    constexpr int margin = 8;
    QRect place;
    const QImage plain = GrabAround(control, margin, &place);

    QTest::mousePress(control, Qt::LeftButton);
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(-margin, -margin));
    QCOMPARE(GrabAround(control, margin, &place), plain);

    if (cell) {
        // Over to the first column and back, which every table of two columns or more has.
        session.Key(Qt::Key_Left);
        session.Key(Qt::Key_Right);
    } else {
        session.Key(Qt::Key_Tab);
        for (int i = 0; i < 400 && QApplication::focusWidget() != control; ++i)
            session.Key(Qt::Key_Backtab);
    }
    QVERIFY2(QApplication::focusWidget() == control, qPrintable(session.Why("the keyboard does not reach the control")));
    QString why;
    QVERIFY2(MarkStandsOut(plain, GrabAround(control, margin, &place), place, &why),
             qPrintable(control->objectName() + QStringLiteral(": ") + why));
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
