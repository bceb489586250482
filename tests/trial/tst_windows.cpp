#include "authorship.h"
#include "description.h"

#include "questionnaire/testing/controls.h"
#include "questionnaire/testing/windowtests.h"

#include <QTest>

using namespace questionnaire;
using namespace questionnaire::testing;

// The shared window tests, with their default tables, on the smallest table.
class TestTrialWindows : public TWindowTests
{
    Q_OBJECT

public:
    TestTrialWindows()
        : TWindowTests(trial::testing::Description(), QString::fromUtf8(trial::AuthorshipNote))
    {
    }

protected:
    // Item n's statement is the n-th panel from the top under "Вопросы".
    int ItemOfRow(const TForm &questionnaire, const QWidget *control) const override
    {
        const QList<QWidget *> statements = StatementPanels(questionnaire);
        return int(statements.indexOf(BesideInRow(statements, control, questionnaire.Client()))) + 1;
    }
    // The whole table fits the window as designed, so the window is made smaller, as on a
    // small screen.
    QSize ScrollingSize() const override { return {400, 150}; }
    QList<TResultTextShape> ResultTextShapes() const override { return {{"Memo1", {}, 2}, {"Memo2", {}, 2}}; }
};

QTEST_MAIN(TestTrialWindows)
#include "tst_windows.moc"
