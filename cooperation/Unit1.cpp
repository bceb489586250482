#include "Unit1.h"

#include "Unit2.h"
#include "authorship.h"

#include <QAction>

#include <algorithm>
#include <vector>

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

// Rows are 33 pixels high at a pitch of 32, so neighbours share one pixel line.
constexpr int RowTop(int line) { return 32 * line; }

struct TStatementDesign
{
    int Panel;
    int Item;
    QRect Place;
    TFont Font;
};

// One statement panel per statement line, Panel1 to Panel13; item 12 has the last two.
std::vector<TStatementDesign> StatementDesigns()
{
    std::vector<TStatementDesign> panels;
    for (int line = 1; line <= StatementLineCount; ++line) {
        const int item = std::min(line, ItemCount);
        panels.push_back({line, item, {0, RowTop(line), 473, 33}, {"MS Sans Serif", 11, false, clLime}});
    }
    panels[0].Font.Bold = true;
    return panels;
}

struct THolderDesign
{
    int Panel;
    int Item;
    QRect Place;
    int CellTop;
};

// The answer holder of each item, Panel14 to Panel25, beside its statement panels.
std::vector<THolderDesign> HolderDesigns()
{
    std::vector<THolderDesign> holders;
    for (int item = 1; item <= ItemCount; ++item)
        holders.push_back({13 + item, item, {472, RowTop(item), 433, 33}, 8});
    holders[12 - 1].Place.setHeight(65);
    holders[12 - 1].CellTop = 24;
    return holders;
}

TFormDesign Design()
{
    TFormDesign design;
    design.Name = QStringLiteral("Form1");
    design.Caption = QStringLiteral("Сотрудничество");
    design.Outer = QRect(118, 100, 913, 535);
    design.Content = QSize(905, 481);
    design.Color = cl3DLight;
    return design;
}

} // namespace

TForm1::TForm1(TScoreState &state, TForm2 &results)
    : TForm(Design()), m_state(state), m_results(results)
{
    connect(AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Начать сначала")),
            &QAction::triggered, this, &TForm1::N1Click);
    connect(AddMenuCommand(QStringLiteral("N2"), QStringLiteral("Автор")),
            &QAction::triggered, this, &TForm1::N2Click);
    connect(AddMenuCommand(QStringLiteral("N3"), QStringLiteral("Выход")),
            &QAction::triggered, this, &TForm1::N3Click);

    for (const TPanelDesign &heading : HeadingDesigns)
        CreatePanel(Client(), heading);

    for (const TStatementDesign &design : StatementDesigns()) {
        auto *panel = new TPanel(Client(), QStringLiteral("Panel%1").arg(design.Panel),
                                 design.Place, ToQString(StatementLines[design.Panel - 1]));
        panel->SetColor(clActiveCaption);
        panel->SetFont(design.Font);
        m_statements[design.Panel - 1] = panel;
        m_rows[design.Item - 1].Statements.push_back(panel);
    }

    for (const THolderDesign &design : HolderDesigns()) {
        auto *holder = new TPanel(Client(), QStringLiteral("Panel%1").arg(design.Panel), design.Place);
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
            DescribeAnswerCell(cell, design.Item, ItemCount, text, AnswerColumns, column);
            connect(cell, &TRadioButton::Click, this,
                    [this, cell, item = design.Item, column] { AnswerCellClick(cell, item, column); });
        }
    }
    // Created statements first, holders after; read item by item all the same.
    SetReadingOrder(m_rows);

    auto *next = new TButton(Client(), QStringLiteral("Button1"), QRect(0, 448, 905, 33),
                             QStringLiteral("Далее"));
    next->SetFont({"Times New Roman", 19, true, clRed});
    connect(next, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::AnswerCellClick(TRadioButton *cell, int item, int column)
{
    if (!cell->Checked())
        return;
    m_state.AddAnswer(item, column);
    // The first statement panel goes first, then the holder, then any further statement
    // panel: for item 12 Panel12, Panel25, Panel13.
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
    ShowMessage(ToQString(AuthorshipNote));
}

void TForm1::N3Click()
{
    close();
}

} // namespace cooperation
