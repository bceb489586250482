#include "Unit1.h"

#include "Unit2.h"
#include "authorship.h"

#include <QAction>

namespace selfesteem {

using namespace questionnaire;

namespace {

constexpr TFont ColumnHeadingFont{"MS Sans Serif", 19, true, clRed};

// Each heading overlaps the one to its left by a pixel and, created later, lies over it.
const std::array<TPanelDesign, 4> HeadingDesigns{{
        {"Panel1", "Вопрос", {8, 0, 665, 41}, {"MS Sans Serif", 19, true, clPurple}},
        {"Panel2", AnswerColumns[0].Caption, {664, 0, 121, 41}, ColumnHeadingFont},
        {"Panel3", AnswerColumns[1].Caption, {784, 0, 105, 41}, ColumnHeadingFont},
        {"Panel4", AnswerColumns[2].Caption, {888, 0, 97, 41}, ColumnHeadingFont},
}};

// Left edge of an answer cell in its holder, for answer columns 1 to 3; the cell then
// lies under the column's heading.
constexpr std::array<int, ColumnCount> CellLeft{48, 152, 256};

// Rows are 41 high at a pitch of 32, so each one lies over the lower edge of the row
// above, created before it.
constexpr int RowTop(int item) { return 40 + 32 * (item - 1); }

// Statement panels end at x 673.
constexpr int StatementRight = 673;

struct TRowDesign
{
    int Item;
    int StatementLeft = 8;
    int StatementShift = 0; // off the row's y
    TFont StatementFont = {"MS Sans Serif", 13, false, clBlue};
    int HolderShift = 0;    // right of x 672
};

constexpr std::array<TRowDesign, ItemCount> RowDesigns{{
        {.Item = 1},
        {.Item = 2},
        {.Item = 3},
        {.Item = 4},
        {.Item = 5},
        {.Item = 6},
        {.Item = 7, .StatementLeft = 0},
        {.Item = 8},
        {.Item = 9},
        {.Item = 10},
        {.Item = 11},
        {.Item = 12},
        {.Item = 13},
        {.Item = 14, .StatementFont = {"MS Sans Serif", 11, false, clBlue}},
        {.Item = 15},
        {.Item = 16, .StatementShift = -1, .HolderShift = 1},
        {.Item = 17, .StatementShift = -1, .HolderShift = 1},
        {.Item = 18, .StatementShift = -1},
        {.Item = 19, .StatementShift = -1},
        {.Item = 20, .StatementShift = -1},
}};

constexpr QRect StatementPlace(const TRowDesign &row)
{
    return {row.StatementLeft, RowTop(row.Item) + row.StatementShift,
            StatementRight - row.StatementLeft, 41};
}

constexpr QRect HolderPlace(const TRowDesign &row)
{
    return {672 + row.HolderShift, RowTop(row.Item), 313, 41};
}

const TFormDesign FormDesign{.Name = QStringLiteral("Form1"),
                             .Caption = QStringLiteral("Опросник Квельдар"),
                             .Outer = {305, 6, 701, 726},
                             .Content = {986, 728},
                             .InitialScroll = {0, 65}};

} // namespace

TForm1::TForm1(TScoreState &state, TForm2 &results)
    : TForm(FormDesign), m_state(state), m_results(results)
{
    connect(AddMenuCommand(QStringLiteral("N3"), QStringLiteral("Сначала")),
            &QAction::triggered, this, &TForm1::N3Click);
    connect(AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Автор")),
            &QAction::triggered, this, &TForm1::N1Click);
    connect(AddMenuCommand(QStringLiteral("N2"), QStringLiteral("Выход")),
            &QAction::triggered, this, &TForm1::N2Click);

    for (const TPanelDesign &heading : HeadingDesigns)
        CreatePanel(Client(), heading);

    for (const TRowDesign &row : RowDesigns) {
        const QString text = ToQString(Statements[row.Item - 1]);
        auto *statement = new TPanel(Client(), QStringLiteral("Panel%1").arg(row.Item + 4),
                                     StatementPlace(row), text);
        statement->SetFont(row.StatementFont);
        auto *holder = new TGroupBox(Client(), QStringLiteral("GroupBox%1").arg(row.Item),
                                     HolderPlace(row));
        DescribeAnswerHolder(holder, row.Item, ItemCount, text, AnswerColumns);
        m_rows[row.Item - 1] = {{statement}, holder};

        for (int column = 1; column <= ColumnCount; ++column) {
            const int number = ColumnCount * (row.Item - 1) + column;
            auto *cell = new TRadioButton(holder, QStringLiteral("RadioButton%1").arg(number),
                                          QRect(CellLeft[column - 1], 8, 17, 17));
            m_cells[number - 1] = cell;
            DescribeAnswerCell(cell, row.Item, ItemCount, AnswerColumns, column);
            connect(cell, &TRadioButton::Click, this,
                    [this, cell, item = row.Item, column] { AnswerCellClick(cell, item, column); });
        }
    }
    SetReadingOrder(m_rows);

    auto *next = new TButton(Client(), QStringLiteral("BitBtn1"), QRect(8, 686, 976, 42),
                             QStringLiteral("Далее"));
    next->SetFont({"MS Sans Serif", 24, false, clRed});
    connect(next, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    TellUnansweredItemsOn(next);
}

void TForm1::AnswerCellClick(TRadioButton *cell, int item, int column)
{
    if (column == 1 && cell->Checked())
        m_state.AddAnswer(item, column);
    const TItemRow &row = m_rows[item - 1];
    row.Holder->hide();
    for (QWidget *statement : row.Statements)
        statement->hide();
}

void TForm1::BitBtn1Click()
{
    m_results.SetVisible(true);
}

// Starts over for the next respondent: no tally, no result window, every row answerable.
// The windows keep their places and the scroll position.
void TForm1::N3Click()
{
    const TRepaintOnce repaintOnce(*this);
    m_state.ResetScore();
    m_results.SetVisible(false);
    m_results.HideResultTexts();
    for (const TItemRow &row : m_rows) {
        for (QWidget *statement : row.Statements)
            statement->show();
        row.Holder->show();
    }
    // Unchecking raises no click, so nothing is recorded.
    for (TRadioButton *cell : m_cells)
        cell->SetChecked(false);
}

void TForm1::N1Click()
{
    ShowAuthorshipNote(AuthorshipNote);
}

void TForm1::N2Click()
{
    close();
}

} // namespace selfesteem
