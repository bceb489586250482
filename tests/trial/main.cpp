/*
 * Starts the trial program: checks for a graphical session, sets up Qt, then builds the run and
 * hands its Form1 to the event loop.
 */
#include "Unit1.h"
#include "Unit2.h"

#include "questionnaire/forms.h"
#include "questionnaire/run.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    questionnaire::RequireGraphicalSession(argv[0]);
    QApplication application(argc, argv);
    questionnaire::InitializeApplication();

    // Declared after the application object, so it is destroyed first: widgets need a live
    // QApplication.
    questionnaire::TRunOf<trial::TScoreState, trial::TForm1, trial::TForm2> run;
    return questionnaire::RunApplication(run.Form1);
}
