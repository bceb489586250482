#include "Unit1.h"

#include "Unit2.h"
#include "authorship.h"

#include <QAction>
#include <QShortcut>

namespace selfassessment {

using namespace questionnaire;

namespace {

const std::array<TPanelDesign, 7> HeadingDesigns{{
        {"Panel1", "№ П/П", {0, 0, 49, 41}},
        {"Panel36", "Суждения", {48, 0, 401, 41}, {"MS Sans Serif", 13}},
        {"Panel67", AnswerColumns[0].Caption, {448, 0, 89, 33}},
        {"Panel68", AnswerColumns[1].Caption, {536, 0, 57, 33}},
        {"Panel69", AnswerColumns[2].Caption, {592, 0, 73, 33}},
        {"Panel70", AnswerColumns[3].Caption, {664, 0, 65, 33}},
        {"Panel71", AnswerColumns[4].Caption, {728, 0, 65, 33}},
}};

// Left edge of an answer cell in its holder, for answer columns 1 to 5; the cell's
// centre then lies under the column's heading.
constexpr std::array<int, ColumnCount> CellLeft{32, 112, 176, 240, 304};

// Only the first holder has its cells in column order.
constexpr std::array<int, ColumnCount> FirstHolderColumns{1, 2, 3, 4, 5};
constexpr std::array<int, ColumnCount> HolderColumns{1, 2, 5, 4, 3};

// Item n's row begins at y 40 + 24 (n - 1); its holder lies 8 higher.
constexpr int RowTop(int item) { return 40 + 24 * (item - 1); }

struct TRowDesign
{
    int Item;
    int Statement; // panel number
    int Holder;    // group box number
    // Rows overlap their neighbours by 1 pixel up to item 14 and by 5 from item 15; each
    // is created after the one above and so lies over it.
    int Height = 25;
    // The number cell's top lies this far below the row's; its bottom is the row's.
    int NumberInset = 0;
    TFont StatementFont = DefaultFont;
    // The answer column of each cell of the holder, in the order of the cells' numbers.
    std::array<int, ColumnCount> CellColumns = HolderColumns;
};

// Panel36 is the statements' heading, so the statement panels skip its number. Items 13
// and 14 have swapped their answer holders and cells.
constexpr std::array<TRowDesign, ItemCount> RowDesigns{{
        {.Item = 1, .Statement = 34, .Holder = 1, .CellColumns = FirstHolderColumns},
        {.Item = 2, .Statement = 35, .Holder = 2},
        {.Item = 3, .Statement = 37, .Holder = 3, .NumberInset = 1},
        {.Item = 4, .Statement = 38, .Holder = 4},
        {.Item = 5, .Statement = 39, .Holder = 5},
        {.Item = 6, .Statement = 40, .Holder = 6},
        {.Item = 7, .Statement = 41, .Holder = 7},
        {.Item = 8, .Statement = 42, .Holder = 8},
        {.Item = 9, .Statement = 43, .Holder = 9},
        {.Item = 10, .Statement = 44, .Holder = 10},
        {.Item = 11, .Statement = 45, .Holder = 11},
        {.Item = 12, .Statement = 46, .Holder = 12},
        {.Item = 13, .Statement = 47, .Holder = 14, .StatementFont = {"MS Sans Serif", 5}},
        {.Item = 14, .Statement = 48, .Holder = 13},
        {.Item = 15, .Statement = 49, .Holder = 15, .Height = 29},
        {.Item = 16, .Statement = 50, .Holder = 16, .Height = 29},
        {.Item = 17, .Statement = 51, .Holder = 17, .Height = 29},
        {.Item = 18, .Statement = 52, .Holder = 18, .Height = 29},
        {.Item = 19, .Statement = 53, .Holder = 19, .Height = 29},
        {.Item = 20, .Statement = 54, .Holder = 20, .Height = 29},
        {.Item = 21, .Statement = 55, .Holder = 21, .Height = 29},
        {.Item = 22, .Statement = 56, .Holder = 22, .Height = 29},
        {.Item = 23, .Statement = 57, .Holder = 23, .Height = 29},
        {.Item = 24, .Statement = 58, .Holder = 24, .Height = 29},
        {.Item = 25, .Statement = 59, .Holder = 25, .Height = 29},
        {.Item = 26, .Statement = 60, .Holder = 26, .Height = 29},
        {.Item = 27, .Statement = 61, .Holder = 27, .Height = 29},
        {.Item = 28, .Statement = 62, .Holder = 28, .Height = 29},
        {.Item = 29, .Statement = 63, .Holder = 29, .Height = 29},
        {.Item = 30, .Statement = 64, .Holder = 30, .Height = 29},
        {.Item = 31, .Statement = 65, .Holder = 31, .Height = 29},
        {.Item = 32, .Statement = 66, .Holder = 32, .Height = 29},
}};

constexpr QRect NumberPlace(const TRowDesign &row)
{
    return {0, RowTop(row.Item) + row.NumberInset, 49, row.Height - row.NumberInset};
}

constexpr QRect StatementPlace(const TRowDesign &row)
{
    return {48, RowTop(row.Item), 401, row.Height};
}

constexpr QRect HolderPlace(const TRowDesign &row)
{
    return {448, RowTop(row.Item) - 8, 345, 33};
}

constexpr TPanelDesign NextDesign{.Name = "Panel72",
                                  .Caption = "Далее",
                                  .Place = {0, 805, 793, 42},
                                  .Font = {"MS Sans Serif", 19, false, clGreen}};

// The caption is spelt "СТАРШЕКЛАСНИКА", with one С, and the quotes are part of it, as the
// window was designed; it is not to be corrected.
const TFormDesign FormDesign{.Name = QStringLiteral("Form1"),
                             .Caption = QStringLiteral("\"САМООЦЕНКА ЛИЧНОСТИ СТАРШЕКЛАСНИКА\""),
                             .Outer = {174, 49, 814, 681},
                             .Content = {793, 847},
                             .InitialScroll = {0, 212},
                             .ToolWindow = true};

} // namespace

TForm1::TForm1(TScoreState &state, TForm2 &results)
    : TForm(FormDesign), m_state(state), m_results(results)
{
    connect(AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Новое тестирование")),
            &QAction::triggered, this, &TForm1::N1Click);
    connect(AddMenuCommand(QStringLiteral("N3"), QStringLiteral("Автор")),
            &QAction::triggered, this, &TForm1::N3Click);
    connect(AddMenuCommand(QStringLiteral("N2"), QStringLiteral("Выход")),
            &QAction::triggered, this, &TForm1::N2Click);

    for (const TPanelDesign &heading : HeadingDesigns)
        CreatePanel(Client(), heading);

    for (const TRowDesign &row : RowDesigns) {
        new TPanel(Client(), QStringLiteral("Panel%1").arg(row.Item + 1), NumberPlace(row),
                   QString::number(row.Item));
        const QString text = ToQString(Statements[row.Item - 1]);
        auto *statement = new TPanel(Client(), QStringLiteral("Panel%1").arg(row.Statement),
                                     StatementPlace(row), text);
        statement->SetFont(row.StatementFont);
        auto *holder = new TGroupBox(Client(), QStringLiteral("GroupBox%1").arg(row.Holder),
                                     HolderPlace(row));
        DescribeAnswerHolder(holder, row.Item, ItemCount, text, AnswerColumns);
        m_rows[row.Item - 1] = {{statement}, holder};
        m_holders[row.Holder - 1] = holder;

        for (int i = 0; i < ColumnCount; ++i) {
            const int number = ColumnCount * (row.Holder - 1) + i + 1;
            const int column = row.CellColumns[i];
            auto *cell = new TRadioButton(holder, QStringLiteral("RadioButton%1").arg(number),
                                          QRect(CellLeft[column - 1], 8, 17, 17));
            m_cells[number - 1] = cell;
            DescribeAnswerCell(cell, row.Item, ItemCount, AnswerColumns, column);
            connect(cell, &TRadioButton::Click, this,
                    [this, cell, item = row.Item, column] { AnswerCellClick(cell, item, column); });
        }
    }
    SetReadingOrder(m_rows);

    TPanel *next = CreatePanel(Client(), NextDesign);
    connect(next, &TPanel::Click, this, &TForm1::Panel72Click);
    TellUnansweredItemsOn(next);
    // Tab reaches "Далее" only after the cells; Return anywhere on the window, where no
    // control takes it, does what "Далее" does.
    connect(AddKeyCommand({Qt::Key_Return, Qt::Key_Enter}), &QShortcut::activated,
            this, &TForm1::Panel72Click);
}

void TForm1::AnswerCellClick(TRadioButton *cell, int item, int column)
{
    if (cell->Checked())
        m_state.AddAnswer(item, column);
    const TItemRow &row = m_rows[item - 1];
    row.Holder->hide();
    for (QWidget *statement : row.Statements)
        statement->hide();
}

void TForm1::Panel72Click()
{
    m_results.SetVisible(true);
}

// Starts over for the next respondent: every row answerable again, no result shown. The
// results window itself stays open or closed as it was.
void TForm1::N1Click()
{
    const TRepaintOnce repaintOnce(*this);
    m_state.ResetScore();
    for (const TItemRow &row : m_rows) {
        for (QWidget *statement : row.Statements)
            statement->show();
    }
    for (QWidget *holder : m_holders)
        holder->show();
    // Unchecking raises no click, so nothing is scored.
    for (TRadioButton *cell : m_cells)
        cell->SetChecked(false);
    m_results.HideResultTexts();
}

void TForm1::N3Click()
{
    ShowAuthorshipNote(AuthorshipNote);
}

void TForm1::N2Click()
{
    close();
}

} // namespace selfassessment
