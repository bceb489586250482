// A random exercise of a program's two windows: seeded sequences of whatever a respondent
// can do with the mouse and the keyboard, each step checked against a small model of the
// questionnaire made from the program's description.
#pragma once

#include "questionnaire/testing/description.h"
#include "questionnaire/testing/steps.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;

namespace questionnaire::testing {

// Every action and every check, with the sequence count, the steps of a sequence and the
// first seed taken from QUESTIONNAIRE_EXERCISE_SEQUENCES, QUESTIONNAIRE_EXERCISE_STEPS and
// QUESTIONNAIRE_EXERCISE_SEED where they are set;
// QUESTIONNAIRE_EXERCISE_EXCLUDE names actions and checks to leave out, comma-separated.
TExerciseOptions ExerciseOptions(int sequences, int steps);

// Plays the seeded sequences, each from fresh windows, and tells whether every step of
// every sequence agreed with the model. For each kind of failure (the check that failed
// and the action of the failing step) it prints the first seed that showed it, the step
// that failed and the shortest failing sequence of steps found by replaying shortened
// sequences from fresh windows.
bool Exercise(const TProgramDescription &program, const TExerciseOptions &options);

// Where the exercise running in this process has got to, for a message from another thread
// (the test library's watchdog, when a part runs out of time): the sequence it plays, or
// shortens, and its seed. Empty before it starts.
QString ExercisePosition();

// The main function of a program's exercise test: a test case whose one test function
// plays the exercise with every action and check, as ExerciseOptions leaves them.
int ExerciseMain(int argc, char **argv, const std::function<TProgramDescription()> &program);

} // namespace questionnaire::testing
