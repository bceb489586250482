// What a screen reader is told by the window layer: announcements, the focus a window
// opens with, answer confirmations and result text boxes.
#include "windowlayer.h"
#include "questionnaire/testing/accessibility.h"
#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/windowsystem.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

using namespace questionnaire;
using namespace questionnaire::testing;

namespace {

// The order matters: cells are described by their 1-based place in this list, so the second cell
// of a row is confirmed as "Нет". The row-building loop also counts to three by itself and has to
// change together with this list.
constexpr std::array<TAnswerColumn, 3> Columns{{{"Да", 1}, {"Нет", 2}, {"Не знаю", 3}}};

// The window stays 320 by 240 whatever the content, so a test that needs something to scroll
// passes a taller content, such as 300 by 520.
TFormDesign Design(const QSize &content = {300, 200}, const QPoint &scroll = {})
{
    TFormDesign design;
    design.Name = QStringLiteral("Form1");
    design.Caption = QStringLiteral("Form1");
    design.Outer = QRect(100, 100, 320, 240);
    design.Content = content;
    design.InitialScroll = scroll;
    return design;
}

// A questionnaire window as the programs build theirs: one row per item, a holder of
// three described cells each, and a row that hides once answered; then a push button.
struct Questionnaire
{
    // Items count from 1 and cells are numbered on through the rows: item 1 has RadioButton1 to
    // RadioButton3, and item 3 starts at 3 * (3 - 1) + 1 = RadioButton7. The tests find cells by
    // these names. Rows are 40 pixels high and the button takes the last 30 of the content, so the
    // content height must be at least 40 * items + 30 for the two not to overlap.
    explicit Questionnaire(int items, const QSize &content = {300, 200}, const QPoint &scroll = {})
        : form(Design(content, scroll))
    {
        for (int item = 1; item <= items; ++item) {
            auto *holder = new TGroupBox(form.Client(), QStringLiteral("GroupBox%1").arg(item),
                                         QRect(0, 40 * (item - 1), 300, 40));
            DescribeAnswerHolder(holder, item, items, QStringLiteral("Утверждение %1.").arg(item), Columns);
            for (int column = 1; column <= 3; ++column) {
                auto *cell = new TRadioButton(holder, QStringLiteral("RadioButton%1").arg(3 * (item - 1) + column),
                                              QRect(20 + 60 * (column - 1), 8, 17, 17));
                DescribeAnswerCell(cell, item, items, Columns, column);
                // The holder is captured by value, since the loop variable is gone by the time a
                // cell is clicked. With the form as the context object, the connection ends when
                // the form goes.
                QObject::connect(cell, &TRadioButton::Click, &form, [holder] { holder->hide(); });
            }
            // Items count from 1 but this vector from 0, so item n is rows[n - 1].
            rows.push_back(holder);
        }
        next = new TButton(form.Client(), QStringLiteral("Button1"), QRect(0, content.height() - 30, 100, 30),
                           QStringLiteral("Далее"));
    }

    // The form owns the widgets as their Qt ancestor; rows and next only point at them and must
    // not be deleted.
    TForm form;
    std::vector<QWidget *> rows;
    TButton *next = nullptr;
};

// Qt keeps the interface in its own cache, so it is not deleted here. The object must have one, as
// the result is used without a check.
QString NameOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

// QtTest runs the private slots in the order they are declared, and runs a test once for each row
// that the slot of the same name ending in _data adds. The tests share no members: each makes its
// own window on the stack.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answerIsConfirmedBeforeTheFocusMovesOn();
    void announcementIsSpokenEachTimeAndShowsNothing();
    void windowOpensOnItsFirstControl_data();
    void windowOpensOnItsFirstControl();
    void scrollBoxIsNoTabStop();
    void reopenedWindowKeepsItsFocus();
    void resultTextPassesTabOnAndIsReadWhole();
    void windowIsCalledByItsAccessibleName_data();
    void windowIsCalledByItsAccessibleName();
    void panelsTellWhatTheyAre();
    void nextTellsTheItemsLeftUnanswered_data();
    void nextTellsTheItemsLeftUnanswered();
};

void TestAccessibility::initTestCase()
{
    IgnoreOffscreenPlatformNotes();
}

// The confirmation is said before the focus moves to the next item, which a screen reader
// would speak at once; the cell's row hides in between.
void TestAccessibility::answerIsConfirmedBeforeTheFocusMovesOn()
{
    // Two items, so that the focus still has a cell to go to once the first row hides.
    Questionnaire window(2);
    QVERIFY(ShowActive(&window.form));
    auto *second = Named<QWidget>(&window.form, "RadioButton2");
    second->setFocus(Qt::TabFocusReason);
    // Made after the focus is set, so that neither the window's opening nor the move to
    // RadioButton2 is among the entries compared below.
    const TAccessibilityLog log;
    QTest::keyClick(second, Qt::Key_Space);
    QVERIFY(!window.rows[0]->isVisible());
    QCOMPARE(log.Entries(), (QStringList{"announce Нет — записано", "focus RadioButton4"}));

    // The focus is now on RadioButton4, the first cell of item 2, so Space answers "Да". The log
    // has run since before the first key, hence both confirmations in the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(log.Announcements(), (QStringList{"Нет — записано", "Да — записано"}));
}

void TestAccessibility::announcementIsSpokenEachTimeAndShowsNothing()
{
    Questionnaire window(1);
    QVERIFY(ShowActive(&window.form));
    const QWidget *focus = QApplication::focusWidget();
    const TAccessibilityLog log;
    // The same text twice on purpose: a reader told only of changed text would stay silent the
    // second time. The line break must come out as a space.
    Announce(window.next, QStringLiteral("Средний уровень\nсамооценки"));
    Announce(window.next, QStringLiteral("Средний уровень\nсамооценки"));
    QCOMPARE(log.Announcements(), (QStringList{"Средний уровень самооценки", "Средний уровень самооценки"}));

    // Nothing to see, click or Tab to, and nothing left for a reader to come upon later,
    // nor to bring back when the window is shown again.
    QCOMPARE(QApplication::focusWidget(), focus);
    int notifications = 0;
    for (QWidget *control : window.form.findChildren<QWidget *>()) {
        if (QAccessible::queryAccessibleInterface(control)->role() != QAccessible::Notification)
            continue;
        ++notifications;
        // In a status bar, whose news a screen reader speaks without naming its role.
        QWidget *bar = control->parentWidget();
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::StatusBar);
        for (const QWidget *unseen : {static_cast<const QWidget *>(control), static_cast<const QWidget *>(bar)}) {
            // isHidden() asks about the widget's own state, where !isVisible() would also hold for
            // one that merely sits in a hidden parent and would return with it.
            QVERIFY(unseen->isHidden());
            QVERIFY(unseen->geometry().isEmpty());
            QCOMPARE(unseen->focusPolicy(), Qt::NoFocus);
            QVERIFY(unseen->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
    }
    // Two announcements were made, yet one control carries both, so they do not pile up in the
    // window.
    QCOMPARE(notifications, 1);
    window.form.hide();
    window.form.show();
    QCOMPARE(log.Announcements().size(), 2);
}

void TestAccessibility::windowOpensOnItsFirstControl_data()
{
    // "answered" counts the rows hidden from the top, so with 2 answered the first cell left is
    // RadioButton7, in item 3.
    QTest::addColumn<int>("answered");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QString>("focused");
    QTest::newRow("fresh window at the top") << 0 << QPoint(0, 0) << "RadioButton1";
    // A window 240 pixels high cannot scroll a content of 520 as far as 500, so this row also
    // covers a designed position past the end.
    QTest::newRow("fresh window scrolled to the end") << 0 << QPoint(0, 500) << "RadioButton1";
    // Row 3 spans 80 to 120 in the content, so at a scroll of 120 the cell that gets the focus
    // lies just above the view.
    QTest::newRow("first two rows answered") << 2 << QPoint(0, 120) << "RadioButton7";
    QTest::newRow("every row answered") << 12 << QPoint(0, 500) << "Button1";
}

// The first control Tab reaches gets the focus even where it lies out of view, and
// opening keeps the designed scroll position.
void TestAccessibility::windowOpensOnItsFirstControl()
{
    QFETCH(int, answered);
    QFETCH(QPoint, scroll);
    QFETCH(QString, focused);
    Questionnaire window(12, {300, 520}, scroll);
    // The rows hide before the window is shown, so it is the choice of the opening focus that has
    // to pass over them.
    for (int row = 0; row < answered; ++row)
        window.rows[std::size_t(row)]->hide();
    QVERIFY(ShowActive(&window.form));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    const QScrollBar *down = window.form.ScrollBox()->verticalScrollBar();
    // The bar holds a position past its range at its maximum. Had the focus scrolled its control
    // into view, the value would differ from the designed one.
    QCOMPARE(down->value(), std::min(scroll.y(), down->maximum()));
}

void TestAccessibility::scrollBoxIsNoTabStop()
{
    Questionnaire window(3);
    QVERIFY(ShowActive(&window.form));
    QStringList reached;
    // The name is noted before each Tab, so the first entry is the opening focus. The cycle has
    // four stops, one for each row and the button; six steps go round it and show that it closes
    // without a stop on the scroll box.
    for (int i = 0; i < 6; ++i) {
        reached << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Tab goes through the items' cells, "Далее", and round to the first item again.
    QCOMPARE(reached, (QStringList{"RadioButton1", "RadioButton4", "RadioButton7", "Button1",
                                   "RadioButton1", "RadioButton4"}));
}

void TestAccessibility::reopenedWindowKeepsItsFocus()
{
    Questionnaire window(2);
    QVERIFY(ShowActive(&window.form));
    // Moves the focus off RadioButton1, where the window opened, so that choosing the opening
    // control anew on the second show would be noticed.
    window.next->setFocus(Qt::TabFocusReason);
    window.form.hide();
    window.form.show();
    // Asks the form for the focus it remembers, not the application, because nothing here waits
    // for the window to become active again.
    QCOMPARE(window.form.focusWidget(), window.next);
}

void TestAccessibility::resultTextPassesTabOnAndIsReadWhole()
{
    TForm form(Design());
    const QStringList lines{QStringLiteral("Вы умеренно относитесь"), QStringLiteral("к сотрудничеству"),
                            QStringLiteral("с учениками на уроках.")};
    auto *memo = new TMemo(form.Client(), QStringLiteral("Memo1"), QRect(0, 0, 300, 120), lines);
    auto *result = new TButton(form.Client(), QStringLiteral("Button1"), QRect(0, 120, 150, 30),
                               QStringLiteral("Результат"));
    QVERIFY(ShowActive(&form));
    QCOMPARE(QApplication::focusWidget(), memo);
    // A reader speaks the name and then the line at the cursor: no name, and the whole text
    // as that line, wherever the cursor is, so that the text is said once, whole.
    const QString whole = QStringLiteral("Вы умеренно относитесь к сотрудничеству с учениками на уроках.");
    // Asks for the line afresh on each call, as the cursor and the text change between calls.
    // simplified() turns line breaks into single spaces; without a text interface the result is
    // empty, so the comparison fails instead of crashing.
    const auto lineAtCursor = [memo] {
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(memo)->textInterface();
        int start = 0;
        int end = 0;
        return text ? text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).simplified()
                    : QString();
    };
    QCOMPARE(NameOf(memo), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(memo)->role(), QAccessible::EditableText);
    QCOMPARE(lineAtCursor(), whole);

    // Puts the cursor on the last line, so that the later check reads the whole text from another
    // place than the first one did.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), result);
    // A text edit by default takes Tab as a character to insert; unchanged lines show that the key
    // only moved the focus.
    QCOMPARE(memo->Lines(), lines);
    QTest::keyClick(result, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), memo);
    QCOMPARE(lineAtCursor(), whole);
    // Typing into it still works, and is read with the text.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral("ok"));
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("ok")));
    QVERIFY(lineAtCursor().startsWith(QStringLiteral("okВы")));
}

void TestAccessibility::windowIsCalledByItsAccessibleName_data()
{
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("called");
    QTest::newRow("named") << "Результаты — Эмпатия" << "Результаты — Эмпатия";
    QTest::newRow("unnamed goes by its caption") << "" << "Form2";
}

void TestAccessibility::windowIsCalledByItsAccessibleName()
{
    QFETCH(QString, accessibleName);
    QFETCH(QString, called);
    TFormDesign design = Design();
    // Differs from the design's Name, which stays "Form1", so that falling back to the caption
    // cannot be mistaken for falling back to the name.
    design.Caption = QStringLiteral("Form2");
    design.AccessibleName = accessibleName;
    TForm form(design);
    QCOMPARE(NameOf(&form), called);
    // The title stays the caption in both rows: the accessible name reaches the reader without
    // changing what is seen.
    QCOMPARE(form.windowTitle(), QStringLiteral("Form2"));
}

void TestAccessibility::panelsTellWhatTheyAre()
{
    // Declared before the panels so that it is destroyed after them; the other way round, it would
    // delete children that live on the stack. The same holds for the holder and its cell.
    QWidget parent;
    TPanel text(&parent, QStringLiteral("Panel1"), QRect(0, 0, 100, 40), QStringLiteral("Вопросы"));
    TPanel holder(&parent, QStringLiteral("Panel2"), QRect(0, 40, 100, 40));
    TRadioButton cell(&holder, QStringLiteral("RadioButton1"), QRect(8, 8, 17, 17));
    TPanel next(&parent, QStringLiteral("Panel3"), QRect(0, 80, 100, 40), QStringLiteral("Далее"));
    // Besides counting, the spy is what connects something to Click. Apart from place, name and
    // text, this is all that sets this panel apart from the first, which is told as static text,
    // so it has to exist before the role is asked for.
    QSignalSpy click(&next, &TPanel::Click);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&text);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Вопросы"));
    QVERIFY(accessible->actionInterface()->actionNames().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(&holder)->role(), QAccessible::Grouping);

    accessible = QAccessible::queryAccessibleInterface(&next);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Далее"));
    QVERIFY(accessible->state().focusable);
    // Pressing through the accessible interface must raise the same signal as a real click, and at
    // once, since the count is read right after.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(click.count(), 1);
    QCOMPARE(next.focusPolicy(), Qt::TabFocus);
}

void TestAccessibility::nextTellsTheItemsLeftUnanswered_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QList<int>>("answered");
    QTest::addColumn<bool>("startedOver");
    QTest::addColumn<QString>("told");
    QTest::newRow("one item, unanswered") << 1 << QList<int>{} << false << "Без ответа: вопрос 1";
    QTest::newRow("the first left") << 3 << QList<int>{2, 3} << false << "Без ответа: вопрос 1";
    QTest::newRow("two apart") << 5 << QList<int>{2, 3, 4} << false << "Без ответа: вопросы 1 и 5";
    // Two neighbours are listed singly; the "с … по" form appears in these rows from three items
    // on, as 7, 8 and 9 below.
    QTest::newRow("two together") << 3 << QList<int>{3} << false << "Без ответа: вопросы 1 и 2";
    QTest::newRow("a run to the end") << 32 << QList<int>{1, 2} << false << "Без ответа: вопросы с 3 по 32";
    // Of 9 items, 2, 3, 4 and 6 are answered, which leaves 1, 5 and the run 7 to 9. The last part
    // is joined by "и", the others by commas.
    QTest::newRow("single items and a run") << 9 << QList<int>{2, 3, 4, 6} << false
                                            << "Без ответа: вопросы 1, 5 и с 7 по 9";
    QTest::newRow("every item answered") << 3 << QList<int>{1, 2, 3} << false << "";
    QTest::newRow("every item answered, then started over") << 3 << QList<int>{1, 2, 3} << true
                                                            << "Без ответа: вопросы с 1 по 3";
}

// What a sighted respondent sees still standing, a blind one hears on "Далее"; as rows go
// and, for a new start, come back.
void TestAccessibility::nextTellsTheItemsLeftUnanswered()
{
    QFETCH(int, items);
    QFETCH(QList<int>, answered);
    QFETCH(bool, startedOver);
    QFETCH(QString, told);
    // Places the button right under the last row for any number of items: with 32, the content is
    // 1310 high and the button starts at 1280.
    Questionnaire window(items, {300, 40 * items + 30});
    std::vector<TItemRow> rows;
    for (QWidget *holder : window.rows)
        rows.push_back({{}, holder});
    // The rows go in item order, as the numbers expected in the description are their places in
    // this list, counted from 1.
    window.form.SetReadingOrder(rows);
    window.form.TellUnansweredItemsOn(window.next);
    QVERIFY(ShowActive(&window.form));
    // The rows hide only once the window is up, so the description has to follow them and cannot
    // be settled at the time of showing.
    for (int item : answered)
        window.rows[std::size_t(item - 1)]->hide();
    if (startedOver) {
        for (QWidget *holder : window.rows)
            holder->show();
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(window.next)->text(QAccessible::Description), told);
}

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
