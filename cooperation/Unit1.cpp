#include "Unit1.h"

#include "Unit2.h"
#include "authorship.h"

#include <QAction>

namespace cooperation {

using namespace questionnaire;

namespace {

constexpr TFont HeadingFont{"MS Sans Serif", 11, false, clRed};

const std::array<TPanelDesign, 8> HeadingDesigns{{
        {"Panel26", "Вопросы", {0, 0, 473, 33}, {"MS Sans Serif", 13, true, clRed}, clYellow},
        {"Panel27", AnswerColumns[0].Caption, {472, 0, 57, 33}, HeadingFont, clYellow},
        {"Panel28", AnswerColumns[1].Caption, {528, 0, 73, 33}, HeadingFont, clYellow},
        {"Panel29", AnswerColumns[2].Caption, {600, 0, 65, 33}, HeadingFont, clYellow},
        {"Panel30", AnswerColumns[3].Caption, {664, 0, 57, 33}, HeadingFont, clYellow},
        {"Panel31", AnswerColumns[4].Caption, {720, 0, 57, 33}, HeadingFont, clYellow},
        {"Panel32", AnswerColumns[5].Caption, {776, 0, 73, 33}, HeadingFont, clYellow},
        {"Panel33", AnswerColumns[6].Caption, {848, 0, 57, 33}, HeadingFont, clYellow},
}};

// Left edge of an answer cell in its holder, for answer columns 1 to 7; the cell's
// centre then lies under the column's heading.
constexpr std::array<int, ColumnCount> CellLeft{24, 88, 152, 216, 272, 328, 392};

// Rows are 33 pixels high at a pitch of 32, so neighbours share one pixel line, where the
// lower row, created later, lies on top.
constexpr int RowTop(int line) { return 32 * line; }

struct TStatementDesign
{
    int Panel; // also the statement line it shows and the row it lies in
    int Item;
    TFont Font = {"MS Sans Serif", 11, false, clLime};
};

// One statement panel per statement line, Panel1 to Panel13; item 12 has the last two.
constexpr std::array<TStatementDesign, StatementLineCount> StatementDesigns{{
        {.Panel = 1, .Item = 1, .Font = {"MS Sans Serif", 11, true, clLime}},
        {.Panel = 2, .Item = 2},
        {.Panel = 3, .Item = 3},
        {.Panel = 4, .Item = 4},
        {.Panel = 5, .Item = 5},
        {.Panel = 6, .Item = 6},
        {.Panel = 7, .Item = 7},
        {.Panel = 8, .Item = 8},
        {.Panel = 9, .Item = 9},
        {.Panel = 10, .Item = 10},
        {.Panel = 11, .Item = 11},
        {.Panel = 12, .Item = 12},
        {.Panel = 13, .Item = 12},
}};

constexpr QRect StatementPlace(const TStatementDesign &design)
{
    return {0, RowTop(design.Panel), 473, 33};
}

struct THolderDesign
{
    int Panel;
    int Item;
    int Height = 33;
    int CellTop = 8;
};

// The answer holder of each item, Panel14 to Panel25, beside its statement panels.
constexpr std::array<THolderDesign, ItemCount> HolderDesigns{{
        {.Panel = 14, .Item = 1},
        {.Panel = 15, .Item = 2},
        {.Panel = 16, .Item = 3},
        {.Panel = 17, .Item = 4},
        {.Panel = 18, .Item = 5},
        {.Panel = 19, .Item = 6},
        {.Panel = 20, .Item = 7},
        {.Panel = 21, .Item = 8},
        {.Panel = 22, .Item = 9},
        {.Panel = 23, .Item = 10},
        {.Panel = 24, .Item = 11},
        {.Panel = 25, .Item = 12, .Height = 65, .CellTop = 24},
}};

constexpr QRect HolderPlace(const THolderDesign &design)
{
    return {472, RowTop(design.Item), 433, design.Height};
}

const TFormDesign FormDesign{.Name = QStringLiteral("Form1"),
                             .Caption = QStringLiteral("Сотрудничество"),
                             .Outer = {118, 100, 913, 535},
                             .Content = {905, 481},
                             .Color = cl3DLight};

} // namespace

TForm1::TForm1(TScoreState &state, TForm2 &results)
    : TForm(FormDesign), m_state(state), m_results(results)
{
    connect(AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Начать сначала")),
            &QAction::triggered, this, &TForm1::N1Click);
    connect(AddMenuCommand(QStringLiteral("N2"), QStringLiteral("Автор")),
            &QAction::triggered, this, &TForm1::N2Click);
    connect(AddMenuCommand(QStringLiteral("N3"), QStringLiteral("Выход")),
            &QAction::triggered, this, &TForm1::N3Click);

    for (const TPanelDesign &heading : HeadingDesigns)
        CreatePanel(Client(), heading);

    for (const TStatementDesign &design : StatementDesigns) {
        const QString text = ToQString(StatementLines[design.Panel - 1]);
        auto *panel = new TPanel(Client(), QStringLiteral("Panel%1").arg(design.Panel),
                                 StatementPlace(design), text);
        panel->SetColor(clActiveCaption);
        panel->SetFont(design.Font);
        m_statements[design.Panel - 1] = panel;
        m_rows[design.Item - 1].Statements.push_back(panel);
    }

    for (const THolderDesign &design : HolderDesigns) {
        auto *holder = new TPanel(Client(), QStringLiteral("Panel%1").arg(design.Panel),
                                  HolderPlace(design));
        holder->SetColor(clActiveCaption);
        m_rows[design.Item - 1].Holder = holder;
        const QString text = ToQStringList(StatementOf(design.Item)).join(QLatin1Char(' '));
        DescribeAnswerHolder(holder, design.Item, ItemCount, text, AnswerColumns);
        // Cells are numbered row by row, left to right in answer-column order.
        for (int column = 1; column <= ColumnCount; ++column) {
            const int number = ColumnCount * (design.Item - 1) + column;
            auto *cell = new TRadioButton(holder, QStringLiteral("RadioButton%1").arg(number),
                                          QRect(CellLeft[column - 1], design.CellTop, 17, 17));
            m_cells[number - 1] = cell;
            DescribeAnswerCell(cell, design.Item, ItemCount, AnswerColumns, column);
            connect(cell, &TRadioButton::Click, this,
                    [this, cell, item = design.Item, column] { AnswerCellClick(cell, item, column); });
        }
    }
    // The holders, created after all statement panels, lie over the pixel column they share
    // with them; assistive technology reads item by item all the same.
    SetReadingOrder(m_rows);

    auto *next = new TButton(Client(), QStringLiteral("Button1"), QRect(0, 448, 905, 33),
                             QStringLiteral("Далее"));
    next->SetFont({"Times New Roman", 19, true, clRed});
    connect(next, &QPushButton::clicked, this, &TForm1::Button1Click);
    TellUnansweredItemsOn(next);
}

void TForm1::AnswerCellClick(TRadioButton *cell, int item, int column)
{
    if (!cell->Checked())
        return;
    m_state.AddAnswer(item, column);
    // Nothing is repainted in between, so the order shows only in the hide events, which
    // assistive technology hears: the first statement panel, the holder, then any further
    // statement panel; for item 12 Panel12, Panel25, Panel13.
    const TItemRow &row = m_rows[item - 1];
    row.Statements.front()->hide();
    row.Holder->hide();
    for (std::size_t i = 1; i < row.Statements.size(); ++i)
        row.Statements[i]->hide();
}

void TForm1::Button1Click()
{
    m_results.SetVisible(true);
}

// Starts over for the next respondent: every row answerable again, no result shown. The
// results window itself stays open or hidden as it was.
void TForm1::N1Click()
{
    const TRepaintOnce repaintOnce(*this);
    m_state.ResetScore();
    for (QWidget *statement : m_statements)
        statement->show();
    for (const TItemRow &row : m_rows)
        row.Holder->show();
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

} // namespace cooperation
