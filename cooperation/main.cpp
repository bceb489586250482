/*
 * Starts the cooperation questionnaire: the session check precedes QApplication, whose constructor
 * aborts without a usable display, and the windows, being widgets, are built after it.
 */
#include "Unit1.h"
#include "Unit2.h"

#include "questionnaire/windowlayer.h"
#include "questionnaire/programwindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    questionnaire::RequireGraphicalSession(argv[0]);
    QApplication application(argc, argv);
    questionnaire::InitializeApplication();

    questionnaire::TProgramWindows<cooperation::TScoreState, cooperation::TForm1, cooperation::TForm2> windows;
    return questionnaire::ExecApplication(windows.Form1);
}
