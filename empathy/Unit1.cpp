#include "Unit1.h"

#include "Unit2.h"
#include "authorship.h"

#include <QAction>

namespace empathy {

using namespace questionnaire;

namespace {

constexpr TFont ColumnHeadingFont{"MS Sans Serif", 11, false, clRed};

const std::array<TPanelDesign, 7> HeadingDesigns{{
        {"Panel73", "Вопросы", {0, 0, 641, 33}, {"MS Sans Serif", 24, true, clRed}},
        {"Panel74", AnswerColumns[0].Caption, {640, 0, 65, 33}, ColumnHeadingFont},
        {"Panel75", AnswerColumns[1].Caption, {704, 0, 76, 33}, ColumnHeadingFont},
        {"Panel76", AnswerColumns[2].Caption, {779, 0, 49, 33}, ColumnHeadingFont},
        {"Panel77", AnswerColumns[3].Caption, {827, 0, 46, 33}, ColumnHeadingFont},
        {"Panel78", AnswerColumns[4].Caption, {872, 0, 68, 33}, ColumnHeadingFont},
        {"Panel79", AnswerColumns[5].Caption, {939, 0, 54, 33}, ColumnHeadingFont},
}};

constexpr TFont StatementFont{"MS Sans Serif", 11, false, clBlue};

// Left edge of an answer cell in its holder, for answer columns 1 to 6; the cell's
// centre then lies under the column's heading.
constexpr std::array<int, ColumnCount> CellLeft{32, 96, 152, 208, 264, 320};

// Statement panels end at x 641 and answer holders at x 993.
constexpr int StatementRight = 641;
constexpr int HolderRight = 993;

// Item n's row lies at y 32n; rows are 33 pixels high, so neighbours share a pixel line,
// where the lower row, created later, lies on top.
constexpr int RowPitch = 32;

struct TRowDesign
{
    int Item;
    int Holder;              // panel number; its cells are numbered 6 (Holder - 36) - 5 onwards
    int StatementLeft = 0;   // up to 9 pixels left of the content edge, cut off there
    int StatementShift = 0;  // off the row's y, from item 15 on
    int StatementHeight = 33;
    int HolderLeft = 639;
    int HolderDrop = 0;      // below the row's y
};

// The rows as they were laid out by hand, unevenly. Items 13 and 20 have swapped their
// answer holders and cells, and so have items 35 and 36.
constexpr std::array<TRowDesign, ItemCount> RowDesigns{{
        {.Item = 1, .Holder = 37},
        {.Item = 2, .Holder = 38, .StatementLeft = -3},
        {.Item = 3, .Holder = 39, .HolderDrop = 1},
        {.Item = 4, .Holder = 40},
        {.Item = 5, .Holder = 41, .StatementLeft = -1},
        {.Item = 6, .Holder = 42, .HolderLeft = 638},
        {.Item = 7, .Holder = 43},
        {.Item = 8, .Holder = 44, .HolderDrop = 2},
        {.Item = 9, .Holder = 45, .StatementLeft = -6},
        {.Item = 10, .Holder = 46},
        {.Item = 11, .Holder = 47, .HolderLeft = 640},
        {.Item = 12, .Holder = 48, .StatementLeft = -2},
        {.Item = 13, .Holder = 56, .HolderDrop = 1},
        {.Item = 14, .Holder = 50},
        {.Item = 15, .Holder = 51, .StatementShift = 1},
        {.Item = 16, .Holder = 52, .StatementHeight = 34},
        {.Item = 17, .Holder = 53, .StatementLeft = -9},
        {.Item = 18, .Holder = 54, .StatementShift = -1, .StatementHeight = 35},
        {.Item = 19, .Holder = 55, .StatementHeight = 31},
        {.Item = 20, .Holder = 49, .HolderDrop = 3},
        {.Item = 21, .Holder = 57, .StatementLeft = -4, .StatementShift = 2, .StatementHeight = 32},
        {.Item = 22, .Holder = 58},
        {.Item = 23, .Holder = 59, .StatementShift = -2, .StatementHeight = 36},
        {.Item = 24, .Holder = 60, .StatementLeft = -7, .HolderDrop = 1},
        {.Item = 25, .Holder = 61, .StatementShift = 1, .StatementHeight = 34},
        {.Item = 26, .Holder = 62},
        {.Item = 27, .Holder = 63, .StatementShift = -1, .HolderLeft = 638},
        {.Item = 28, .Holder = 64, .StatementLeft = -1, .StatementHeight = 32},
        {.Item = 29, .Holder = 65, .HolderDrop = 2},
        {.Item = 30, .Holder = 66, .StatementShift = 2, .StatementHeight = 31},
        {.Item = 31, .Holder = 67, .StatementLeft = -5},
        {.Item = 32, .Holder = 68, .StatementShift = -1, .StatementHeight = 35},
        {.Item = 33, .Holder = 69, .HolderLeft = 640},
        {.Item = 34, .Holder = 70, .StatementLeft = -8, .StatementShift = 1},
        {.Item = 35, .Holder = 72, .StatementHeight = 36, .HolderDrop = 1},
        {.Item = 36, .Holder = 71, .StatementShift = -2, .StatementHeight = 34, .HolderDrop = 3},
}};

constexpr QRect StatementPlace(const TRowDesign &row)
{
    return {row.StatementLeft, RowPitch * row.Item + row.StatementShift,
            StatementRight - row.StatementLeft, row.StatementHeight};
}

constexpr QRect HolderPlace(const TRowDesign &row)
{
    return {row.HolderLeft, RowPitch * row.Item + row.HolderDrop, HolderRight - row.HolderLeft, 33};
}

const TFormDesign FormDesign{
        .Name = QStringLiteral("Form1"),
        .Caption = QStringLiteral("Эмпатия"),
        .Outer = {0, 109, 1026, 630},
        .Content = {993, 1221},
        // Asked for beyond the range, so the window opens at the bottom, "Далее >>>" in view.
        .InitialScroll = {0, 645}};

} // namespace

TForm1::TForm1(TScoreState &state, TForm2 &results)
    : TForm(FormDesign), m_state(state), m_results(results)
{
    connect(AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Автор")),
            &QAction::triggered, this, &TForm1::N1Click);
    connect(AddMenuCommand(QStringLiteral("N2"), QStringLiteral("Выход")),
            &QAction::triggered, this, &TForm1::N2Click);

    for (const TPanelDesign &heading : HeadingDesigns)
        CreatePanel(Client(), heading);

    for (const TRowDesign &row : RowDesigns) {
        const QString text = ToQString(Statements[row.Item - 1]);
        auto *statement = new TPanel(Client(), QStringLiteral("Panel%1").arg(row.Item),
                                     StatementPlace(row), text);
        statement->SetColor(clScrollBar);
        statement->SetFont(StatementFont);
        auto *holder = new TPanel(Client(), QStringLiteral("Panel%1").arg(row.Holder), HolderPlace(row));
        holder->SetColor(clScrollBar);
        DescribeAnswerHolder(holder, row.Item, ItemCount, text, AnswerColumns);
        m_rows[row.Item - 1] = {{statement}, holder};

        // A holder's cells are numbered left to right in answer-column order.
        const int firstCell = ColumnCount * (row.Holder - ItemCount - 1) + 1;
        for (int column = 1; column <= ColumnCount; ++column) {
            auto *cell = new TRadioButton(holder, QStringLiteral("RadioButton%1").arg(firstCell + column - 1),
                                          QRect(CellLeft[column - 1], 8, 17, 17));
            DescribeAnswerCell(cell, row.Item, ItemCount, AnswerColumns, column);
            connect(cell, &TRadioButton::Click, this,
                    [this, cell, item = row.Item, column] { AnswerCellClick(cell, item, column); });
        }
    }
    SetReadingOrder(m_rows);

    auto *next = new TButton(Client(), QStringLiteral("Button1"), QRect(0, 1190, 993, 31),
                             QStringLiteral("Далее >>>"));
    connect(next, &QPushButton::clicked, this, &TForm1::Button1Click);
    TellUnansweredItemsOn(next);
}

void TForm1::AnswerCellClick(TRadioButton *cell, int item, int column)
{
    if (cell->Checked())
        m_state.AddAnswer(item, column);
    const TItemRow &row = m_rows[item - 1];
    for (QWidget *statement : row.Statements)
        statement->hide();
    row.Holder->hide();
}

// Opens the results window; a window already open stays where it lies, in front or not.
void TForm1::Button1Click()
{
    m_results.SetVisible(true);
}

void TForm1::N1Click()
{
    ShowAuthorshipNote(AuthorshipNote);
}

void TForm1::N2Click()
{
    close();
}

} // namespace empathy
