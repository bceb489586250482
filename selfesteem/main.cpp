#include "Unit1.h"
#include "Unit2.h"

#include "questionnaire/forms.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    questionnaire::RequireGraphicalSession(argv[0]);
    QApplication application(argc, argv);
    questionnaire::InitializeApplication();

    selfesteem::TScoreState state;
    // The results window is built first so that the questionnaire window can open and
    // reset it; the questionnaire window is the main one all the same.
    selfesteem::TForm2 Form2(state);
    selfesteem::TForm1 Form1(state, Form2);
    return questionnaire::RunApplication(Form1);
}
