// The keys: Return and Enter on a focused button, the window's key commands and what gives
// way to them, a key held down, and Space on a cell whose focus the respondent may not have
// seen.
#include "windowlayer.h"
#include "questionnaire/testing/keys.h"
#include "questionnaire/testing/views.h"
#include "questionnaire/testing/windowsystem.h"
#include "tst_layerfixtures.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

using namespace questionnaire;
using namespace questionnaire::layerfixtures;

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void returnAndEnterPressAFocusedButton();
    void windowKeysGiveWayToAFocusedButton_data();
    void windowKeysGiveWayToAFocusedButton();
    void heldKeyRunsItsWindowKeyCommandOnce_data();
    void heldKeyRunsItsWindowKeyCommandOnce();
    void spaceAnswersAtOnceOnlyAFocusSeen_data();
    void spaceAnswersAtOnceOnlyAFocusSeen();
};

void TestKeyboard::initTestCase()
{
    questionnaire::testing::IgnoreOffscreenPlatformNotes();
}

void TestKeyboard::returnAndEnterPressAFocusedButton()
{
    TForm form(Design(QStringLiteral("Form1"), QRect(0, 0, 300, 200)));
    TButton button(form.Client(), QStringLiteral("Button1"), QRect(0, 0, 100, 30), QStringLiteral("Результат"));
    QSignalSpy clicked(&button, &QPushButton::clicked);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 2);
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(clicked.count(), 3);
    // Held down, it clicks once, on release, as with Space.
    QTest::keyPress(&button, Qt::Key_Return);
    QVERIFY(button.isDown());
    QCOMPARE(clicked.count(), 3);
    QTest::keyRelease(&button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 4);
}

void TestKeyboard::windowKeysGiveWayToAFocusedButton_data()
{
    QTest::addColumn<bool>("panel");
    QTest::newRow("a push button") << false;
    QTest::newRow("a pressable panel") << true;
}

void TestKeyboard::windowKeysGiveWayToAFocusedButton()
{
    QFETCH(bool, panel);
    TForm form(Design(QStringLiteral("Form1"), QRect(0, 0, 300, 200)));
    const QRect place(0, 0, 100, 30);
    QWidget *button = panel
            ? static_cast<QWidget *>(new TPanel(form.Client(), QStringLiteral("Panel1"), place, QStringLiteral("Далее")))
            : new TButton(form.Client(), QStringLiteral("Button1"), place, QStringLiteral("Выход"));
    TRadioButton cell(form.Client(), QStringLiteral("RadioButton1"), QRect(0, 50, 17, 17));
    QSignalSpy command(form.AddKeyCommand({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}), &QShortcut::activated);
    // Listening to a panel's clicks is what makes it pressable.
    QSignalSpy clicked = panel ? QSignalSpy(static_cast<TPanel *>(button), &TPanel::Click)
                               : QSignalSpy(static_cast<TButton *>(button), &QPushButton::clicked);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(command.count(), 0);
    QTest::keyClick(button, Qt::Key_Escape);
    QCOMPARE(command.count(), 1);

    cell.setFocus();
    QTest::keyClick(&cell, Qt::Key_Return);
    // Keypad Enter is left to the screen reader.
    QTest::keyClick(&cell, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(command.count(), 2);
    QCOMPARE(clicked.count(), 1);
}

void TestKeyboard::heldKeyRunsItsWindowKeyCommandOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("F10, the menu bar's") << int(Qt::Key_F10);
}

// A key held down in the window where it went down runs the window's key command for it
// once, as it goes down; its auto-repeats run nothing, and F10 leaves the menu bar open.
void TestKeyboard::heldKeyRunsItsWindowKeyCommandOnce()
{
    QFETCH(int, key);
    TForm form(Design(QStringLiteral("Form1"), QRect(0, 0, 300, 200)));
    QAction *first = form.AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Выход"));
    TRadioButton cell(form.Client(), QStringLiteral("RadioButton1"), QRect(0, 50, 17, 17));
    if (key != Qt::Key_F10)
        form.AddKeyCommand({Qt::Key(key)});
    QShortcut *command = nullptr;
    for (QShortcut *shortcut : form.findChildren<QShortcut *>()) {
        if (shortcut->keys().contains(QKeySequence(key)))
            command = shortcut;
    }
    QVERIFY(command);
    QSignalSpy ran(command, &QShortcut::activated);
    QVERIFY(testing::ShowActive(&form));
    // The focus lies on a control that takes none of these keys.
    QCOMPARE(QApplication::focusWidget(), &cell);

    QTest::keyPress(form.windowHandle(), Qt::Key(key));
    testing::RepeatAndReleaseKeyOn(&form, Qt::Key(key), 5);
    QCOMPARE(ran.count(), 1);
    if (key == Qt::Key_F10) {
        QVERIFY(form.menuBar()->hasFocus());
        QCOMPARE(form.menuBar()->activeAction(), first);
    }
}

void TestKeyboard::spaceAnswersAtOnceOnlyAFocusSeen_data()
{
    QTest::addColumn<bool>("outOfView");
    QTest::addColumn<bool>("activatedAgain");
    QTest::addColumn<int>("spaces");
    QTest::newRow("held as the window opens, in view: at once") << false << false << 1;
    QTest::newRow("held as the window opens, out of view: shown first") << true << false << 2;
    QTest::newRow("given back as the window is activated again: shown first") << false << true << 2;
}

// A cell that has the focus as its window opens, or gets it back as the window is activated
// again, takes the Spaces given, the last of them answering it.
void TestKeyboard::spaceAnswersAtOnceOnlyAFocusSeen()
{
    QFETCH(bool, outOfView);
    QFETCH(bool, activatedAgain);
    QFETCH(int, spaces);
    TForm form(Design(QStringLiteral("Form1"), QRect(100, 100, 300, 200), QSize(280, 1000),
                      QPoint(0, outOfView ? 500 : 0)));
    Holder holder(form.Client());
    TRadioButton *cell = holder.cells[0];
    cell->setFocus();
    QSignalSpy click(cell, &TRadioButton::Click);
    QVERIFY(testing::ShowActive(&form));
    if (activatedAgain) {
        TForm other(Design(QStringLiteral("Form2"), QRect(500, 100, 200, 200)));
        QVERIFY(testing::ShowActive(&other));
        QVERIFY(testing::ShowActive(&form));
    }
    QCOMPARE(QApplication::focusWidget(), cell);
    QCOMPARE(testing::LiesInView(cell, form.ScrollBox()), !outOfView);
    for (int space = 1; space <= spaces; ++space) {
        testing::PressKeyOn(&form, Qt::Key_Space);
        QCOMPARE(click.count(), space == spaces ? 1 : 0);
        QVERIFY(testing::LiesInView(cell, form.ScrollBox()));
    }
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
