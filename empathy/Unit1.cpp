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

// Item n's row lies at y 32n; rows are 33 pixels high, so neighbours share a pixel line.
constexpr int RowPitch = 32;

struct TRowDesign
{
    int Item;
    int StatementLeft;   // 0, or up to 9 pixels left of the content edge, cut off there
    int StatementShift;  // off the row's y, from item 15 on
    int StatementHeight;
    int Holder;          // panel number; its cells are numbered 6 (Holder - 36) - 5 onwards
    int HolderLeft;
    int HolderDrop;      // below the row's y
};

// The rows as they were laid out by hand, unevenly. Items 13 and 20 have swapped their
// answer holders and cells, and so have items 35 and 36.
constexpr std::array<TRowDesign, ItemCount> RowDesigns{{
        {1, 0, 0, 33, 37, 639, 0},
        {2, -3, 0, 33, 38, 639, 0},
        {3, 0, 0, 33, 39, 639, 1},
        {4, 0, 0, 33, 40, 639, 0},
        {5, -1, 0, 33, 41, 639, 0},
        {6, 0, 0, 33, 42, 638, 0},
        {7, 0, 0, 33, 43, 639, 0},
        {8, 0, 0, 33, 44, 639, 2},
        {9, -6, 0, 33, 45, 639, 0},
        {10, 0, 0, 33, 46, 639, 0},
        {11, 0, 0, 33, 47, 640, 0},
        {12, -2, 0, 33, 48, 639, 0},
        {13, 0, 0, 33, 56, 639, 1},
        {14, 0, 0, 33, 50, 639, 0},
        {15, 0, 1, 33, 51, 639, 0},
        {16, 0, 0, 34, 52, 639, 0},
        {17, -9, 0, 33, 53, 639, 0},
        {18, 0, -1, 35, 54, 639, 0},
        {19, 0, 0, 31, 55, 639, 0},
        {20, 0, 0, 33, 49, 639, 3},
        {21, -4, 2, 32, 57, 639, 0},
        {22, 0, 0, 33, 58, 639, 0},
        {23, 0, -2, 36, 59, 639, 0},
        {24, -7, 0, 33, 60, 639, 1},
        {25, 0, 1, 34, 61, 639, 0},
        {26, 0, 0, 33, 62, 639, 0},
        {27, 0, -1, 33, 63, 638, 0},
        {28, -1, 0, 32, 64, 639, 0},
        {29, 0, 0, 33, 65, 639, 2},
        {30, 0, 2, 31, 66, 639, 0},
        {31, -5, 0, 33, 67, 639, 0},
        {32, 0, -1, 35, 68, 639, 0},
        {33, 0, 0, 33, 69, 640, 0},
        {34, -8, 1, 33, 70, 639, 0},
        {35, 0, 0, 36, 72, 639, 1},
        {36, 0, -2, 34, 71, 639, 3},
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

TFormDesign Design()
{
    TFormDesign design;
    design.Name = QStringLiteral("Form1");
    design.Caption = QStringLiteral("Эмпатия");
    design.Outer = QRect(0, 109, 1026, 630);
    design.Content = QSize(993, 1221);
    // Asked for beyond the range, so the window opens at the bottom, "Далее >>>" in view.
    design.InitialScroll = QPoint(0, 645);
    return design;
}

} // namespace

TForm1::TForm1(TScoreState &state, TForm2 &results)
    : TForm(Design()), m_state(state), m_results(results)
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
            DescribeAnswerCell(cell, row.Item, ItemCount, text, AnswerColumns, column);
            connect(cell, &TRadioButton::Click, this,
                    [this, cell, item = row.Item, column] { AnswerCellClick(cell, item, column); });
        }
    }
    SetReadingOrder(m_rows);

    auto *next = new TButton(Client(), QStringLiteral("Button1"), QRect(0, 1190, 993, 31),
                             QStringLiteral("Далее >>>"));
    connect(next, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::AnswerCellClick(TRadioButton *cell, int item, int column)
{
    if (cell->Checked())
        m_state.AddAnswer(item, column);
    // The statement goes first, then the holder with the item's six cells.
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
    ShowMessage(ToQString(AuthorshipNote));
}

void TForm1::N2Click()
{
    close();
}

} // namespace empathy
