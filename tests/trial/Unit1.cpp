/*
 * Builds the questionnaire window and turns clicks in it into scored answers. The constructor lays
 * out the headings, then a statement panel and a holder of radio buttons for each item, and keeps
 * pointers to them in m_rows and m_cells for the handlers. An answer goes into the TScoreState
 * passed in by reference, which must outlive the window, and its row is hidden; N1Click undoes
 * both for the next respondent.
 */
#include "Unit1.h"

#include "Unit2.h"
#include "authorship.h"

#include <QAction>

namespace trial {

using namespace questionnaire;

namespace {

// Every text in the windows' default font.
const std::array<TPanelDesign, 3> HeadingDesigns{{
        {"Panel1", "Вопросы", {0, 0, 473, 33}, DefaultFont, clBtnFace},
        {"Panel2", AnswerColumns[0].Caption, {472, 0, 57, 33}, DefaultFont, clBtnFace},
        {"Panel3", AnswerColumns[1].Caption, {528, 0, 57, 33}, DefaultFont, clBtnFace},
}};

// Left edge of an answer cell in its holder, for the two columns: the cell's centre lies
// under its column's heading.
constexpr std::array<int, ColumnCount> CellLeft{20, 76};

// Rows are 33 pixels high at a pitch of 32, under the header row.
constexpr int RowTop(int item) { return 32 * item; }

// The content size follows from the layout below: 528 + 57 = 585 wide, to the right edge of the
// last heading, and 128 + 33 = 161 high, to the bottom of the button.
const TFormDesign FormDesign{.Name = QStringLiteral("Form1"),
                             .Caption = QStringLiteral("Пробный опросник"),
                             .Outer = {200, 150, 593, 215},
                             .Content = {585, 161}};

} // namespace

TForm1::TForm1(TScoreState &state, TForm2 &results)
    : TForm(FormDesign), m_state(state), m_results(results)
{
    connect(AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Новое тестирование")),
            &QAction::triggered, this, &TForm1::N1Click);
    connect(AddMenuCommand(QStringLiteral("N2"), QStringLiteral("Автор")),
            &QAction::triggered, this, &TForm1::N2Click);
    connect(AddMenuCommand(QStringLiteral("N3"), QStringLiteral("Выход")),
            &QAction::triggered, this, &TForm1::N3Click);

    for (const TPanelDesign &heading : HeadingDesigns)
        CreatePanel(Client(), heading);

    for (int item = 1; item <= ItemCount; ++item) {
        const QString statement = ToQString(Statements[std::size_t(item - 1)]);
        auto *panel = new TPanel(Client(), QStringLiteral("Panel%1").arg(3 + item),
                                 QRect(0, RowTop(item), 473, 33), statement);
        auto *holder = new TPanel(Client(), QStringLiteral("Panel%1").arg(3 + ItemCount + item),
                                  QRect(472, RowTop(item), 113, 33));
        TItemRow &row = m_rows[std::size_t(item - 1)];
        row.Statements.push_back(panel);
        row.Holder = holder;
        DescribeAnswerHolder(holder, item, ItemCount, statement, AnswerColumns);
        for (int column = 1; column <= ColumnCount; ++column) {
            // Counts the cells row by row from 1: with two columns, item 2 has numbers 3 and 4,
            // kept at indices 2 and 3 of m_cells.
            const int number = ColumnCount * (item - 1) + column;
            auto *cell = new TRadioButton(holder, QStringLiteral("RadioButton%1").arg(number),
                                          QRect(CellLeft[std::size_t(column - 1)], 8, 17, 17));
            m_cells[std::size_t(number - 1)] = cell;
            DescribeAnswerCell(cell, item, ItemCount, AnswerColumns, column);
            connect(cell, &TRadioButton::Click, this,
                    [this, cell, item, column] { AnswerCellClick(cell, item, column); });
        }
    }
    SetReadingOrder(m_rows);

    // The top, 128, equals RowTop(4), the place right after three rows; another number of items
    // needs another top and content height.
    auto *next = new TButton(Client(), QStringLiteral("Button1"), QRect(0, 128, 585, 33),
                             QStringLiteral("Далее"));
    connect(next, &QPushButton::clicked, this, &TForm1::Button1Click);
    TellUnansweredItemsOn(next);
}

void TForm1::AnswerCellClick(TRadioButton *cell, int item, int column)
{
    // A click that leaves the cell unchecked scores nothing.
    if (!cell->Checked())
        return;
    m_state.AddAnswer(item, column);
    const TItemRow &row = m_rows[std::size_t(item - 1)];
    // With its row hidden, the item can't be clicked a second time and scored twice; N1Click shows
    // it again.
    row.Statements.front()->hide();
    row.Holder->hide();
}

// Only opens the window; the result text waits for that window's own button.
void TForm1::Button1Click()
{
    m_results.SetVisible(true);
}

// Starts over for the next respondent: every row answerable again, no result shown.
void TForm1::N1Click()
{
    // Lives until the method returns, so it spans all the changes below.
    const TRepaintOnce repaintOnce(*this);
    m_state.ResetScore();
    for (const TItemRow &row : m_rows) {
        row.Statements.front()->show();
        row.Holder->show();
    }
    // Unchecking raises no click, so nothing is scored.
    for (TRadioButton *cell : m_cells)
        cell->SetChecked(false);
    m_results.HideResultTexts();
}

void TForm1::N2Click()
{
    ShowAuthorshipNote(AuthorshipNote);
}

void TForm1::N3Click()
{
    close();
}

} // namespace trial
