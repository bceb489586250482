#include "Unit1.h"

#include "Unit2.h"
#include "authorship.h"

#include <QAction>
#include <QShortcut>

#include <vector>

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

// The answer column of each cell of a holder, in the order of the cells' numbers. Only
// the first holder has its cells in column order.
constexpr std::array<int, ColumnCount> FirstHolderColumns{1, 2, 3, 4, 5};
constexpr std::array<int, ColumnCount> HolderColumns{1, 2, 5, 4, 3};

struct TRowDesign
{
    int Item;
    QRect NumberPlace;
    int Statement; // panel number
    QRect StatementPlace;
    TFont StatementFont = DefaultFont;
    int Holder; // group box number
    QRect HolderPlace;
};

std::vector<TRowDesign> RowDesigns()
{
    std::vector<TRowDesign> rows;
    for (int item = 1; item <= ItemCount; ++item) {
        const int top = 40 + 24 * (item - 1);
        // Rows overlap their neighbours by 1 pixel up to item 14 and by 5 from item 15.
        const int height = item <= 14 ? 25 : 29;
        TRowDesign row;
        row.Item = item;
        row.NumberPlace = {0, top, 49, height};
        row.Statement = item <= 2 ? 33 + item : 34 + item;
        row.StatementPlace = {48, top, 401, height};
        row.Holder = item;
        row.HolderPlace = {448, top - 8, 345, 33};
        rows.push_back(row);
    }
    rows[3 - 1].NumberPlace = {0, rows[3 - 1].NumberPlace.top() + 1, 49, 24};
    rows[13 - 1].StatementFont = {"MS Sans Serif", 5};
    std::swap(rows[13 - 1].Holder, rows[14 - 1].Holder);
    return rows;
}

TFormDesign Design()
{
    TFormDesign design;
    design.Name = QStringLiteral("Form1");
    design.Caption = QStringLiteral("\"САМООЦЕНКА ЛИЧНОСТИ СТАРШЕКЛАСНИКА\"");
    design.Outer = QRect(174, 49, 814, 681);
    design.Content = QSize(793, 847);
    design.InitialScroll = QPoint(0, 212);
    design.ToolWindow = true;
    return design;
}

} // namespace

TForm1::TForm1(TScoreState &state, TForm2 &results)
    : TForm(Design()), m_state(state), m_results(results)
{
    connect(AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Новое тестирование")),
            &QAction::triggered, this, &TForm1::N1Click);
    connect(AddMenuCommand(QStringLiteral("N3"), QStringLiteral("Автор")),
            &QAction::triggered, this, &TForm1::N3Click);
    connect(AddMenuCommand(QStringLiteral("N2"), QStringLiteral("Выход")),
            &QAction::triggered, this, &TForm1::N2Click);

    for (const TPanelDesign &heading : HeadingDesigns)
        CreatePanel(Client(), heading);

    for (const TRowDesign &row : RowDesigns()) {
        new TPanel(Client(), QStringLiteral("Panel%1").arg(row.Item + 1), row.NumberPlace,
                   QString::number(row.Item));
        const QString text = ToQString(Statements[row.Item - 1]);
        auto *statement = new TPanel(Client(), QStringLiteral("Panel%1").arg(row.Statement),
                                     row.StatementPlace, text);
        statement->SetFont(row.StatementFont);
        auto *holder = new TGroupBox(Client(), QStringLiteral("GroupBox%1").arg(row.Holder),
                                     row.HolderPlace);
        DescribeAnswerHolder(holder, row.Item, ItemCount, text, AnswerColumns);
        m_rows[row.Item - 1] = {{statement}, holder};
        m_holders[row.Holder - 1] = holder;

        const auto &columns = row.Holder == 1 ? FirstHolderColumns : HolderColumns;
        for (int i = 0; i < ColumnCount; ++i) {
            const int number = ColumnCount * (row.Holder - 1) + i + 1;
            const int column = columns[i];
            auto *cell = new TRadioButton(holder, QStringLiteral("RadioButton%1").arg(number),
                                          QRect(CellLeft[column - 1], 8, 17, 17));
            m_cells[number - 1] = cell;
            DescribeAnswerCell(cell, row.Item, ItemCount, text, AnswerColumns, column);
            connect(cell, &TRadioButton::Click, this,
                    [this, cell, item = row.Item, column] { AnswerCellClick(cell, item, column); });
        }
    }
    SetReadingOrder(m_rows);

    TPanel *next = CreatePanel(Client(), {"Panel72", "Далее", {0, 805, 793, 42},
                                          {"MS Sans Serif", 19, false, clGreen}});
    connect(next, &TPanel::Click, this, &TForm1::Panel72Click);
    // "Далее" takes no focus, so the keyboard reaches it through the window.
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
    ShowMessage(ToQString(AuthorshipNote));
}

void TForm1::N2Click()
{
    close();
}

} // namespace selfassessment
