#include "Unit1.h"

#include "Unit2.h"
#include "authorship.h"

#include <QAction>

#include <vector>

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

struct TRowDesign
{
    int Item;
    QRect StatementPlace;
    TFont StatementFont;
    QRect HolderPlace;
};

// Rows are 41 high at a pitch of 32, so each one lies over the lower edge of the row
// above; the few rows that leave the rule are amended after it.
std::vector<TRowDesign> RowDesigns()
{
    std::vector<TRowDesign> rows;
    for (int item = 1; item <= ItemCount; ++item) {
        const int top = 40 + 32 * (item - 1);
        rows.push_back({item, {8, top, 665, 41}, {"MS Sans Serif", 13, false, clBlue},
                        {672, top, 313, 41}});
    }
    auto row = [&rows](int item) -> TRowDesign & { return rows[std::size_t(item - 1)]; };
    row(7).StatementPlace.setLeft(0);
    row(14).StatementFont.Height = 11;
    for (int item = 16; item <= 20; ++item)
        row(item).StatementPlace.translate(0, -1);
    for (int item : {16, 17})
        row(item).HolderPlace.translate(1, 0);
    return rows;
}

TFormDesign Design()
{
    TFormDesign design;
    design.Name = QStringLiteral("Form1");
    design.Caption = QStringLiteral("Опросник Квельдар");
    design.Outer = QRect(305, 6, 701, 726);
    design.Content = QSize(986, 728);
    design.InitialScroll = QPoint(0, 65);
    return design;
}

} // namespace

TForm1::TForm1(TScoreState &state, TForm2 &results)
    : TForm(Design()), m_state(state), m_results(results)
{
    connect(AddMenuCommand(QStringLiteral("N3"), QStringLiteral("Сначала")),
            &QAction::triggered, this, &TForm1::N3Click);
    connect(AddMenuCommand(QStringLiteral("N1"), QStringLiteral("Автор")),
            &QAction::triggered, this, &TForm1::N1Click);
    connect(AddMenuCommand(QStringLiteral("N2"), QStringLiteral("Выход")),
            &QAction::triggered, this, &TForm1::N2Click);

    for (const TPanelDesign &heading : HeadingDesigns)
        CreatePanel(Client(), heading);

    for (const TRowDesign &row : RowDesigns()) {
        const QString text = ToQString(Statements[row.Item - 1]);
        auto *statement = new TPanel(Client(), QStringLiteral("Panel%1").arg(row.Item + 4),
                                     row.StatementPlace, text);
        statement->SetFont(row.StatementFont);
        auto *holder = new TGroupBox(Client(), QStringLiteral("GroupBox%1").arg(row.Item),
                                     row.HolderPlace);
        DescribeAnswerHolder(holder, row.Item, ItemCount, text, AnswerColumns);
        m_rows[row.Item - 1] = {{statement}, holder};

        for (int column = 1; column <= ColumnCount; ++column) {
            const int number = ColumnCount * (row.Item - 1) + column;
            auto *cell = new TRadioButton(holder, QStringLiteral("RadioButton%1").arg(number),
                                          QRect(CellLeft[column - 1], 8, 17, 17));
            m_cells[number - 1] = cell;
            DescribeAnswerCell(cell, row.Item, ItemCount, text, AnswerColumns, column);
            connect(cell, &TRadioButton::Click, this,
                    [this, cell, item = row.Item, column] { AnswerCellClick(cell, item, column); });
        }
    }
    SetReadingOrder(m_rows);

    auto *next = new TButton(Client(), QStringLiteral("BitBtn1"), QRect(8, 686, 976, 42),
                             QStringLiteral("Далее"));
    next->SetFont({"MS Sans Serif", 24, false, clRed});
    connect(next, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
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
    ShowMessage(ToQString(AuthorshipNote));
}

void TForm1::N2Click()
{
    close();
}

} // namespace selfesteem
