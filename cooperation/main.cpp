#include "Unit1.h"
#include "Unit2.h"

#include "questionnaire/forms.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    questionnaire::RequireGraphicalSession(argv[0]);
    QApplication application(argc, argv);
    questionnaire::InitializeApplication();

    cooperation::TScoreState state;
    // The results window is built first so that the questionnaire window can open it and
    // reset it; the questionnaire window is the main one all the same.
    cooperation::TForm2 Form2(state);
    cooperation::TForm1 Form1(state, Form2);
    return questionnaire::RunApplication(Form1);
}
