// What a child process of the benchmark runs, and what it tells its parent: a program's
// start, a floor's start, or a program's first "Результат".
#pragma once

#include "questionnaire/testing/description.h"

namespace benchmark {

// What a start-up child writes on its standard error at the end of its first paint when the
// dynamic loader logs to it, so that the log can be cut there.
constexpr char PaintedMark[] = "benchmark: first paint done";

// The start-up children. Each reports, on one line of its standard output, the monotonic
// clock at the end of its first paint, its number of controls and its platform.

// A program as its main() runs it, closed as soon as its questionnaire window has painted.
int RunProgramChild(int argc, char *argv[], const questionnaire::testing::TProgramDescription &program);

// The least that any window of as many controls costs: a scroll area of plain labels with
// a short Cyrillic text, in the application's one font and the programs' style.
int RunFloorChild(int argc, char *argv[], int labels);

// "Результат" pressed once in a fresh process, as a respondent presses it once a run: the
// program started, every item answered and the results window opened, then the one timed
// press. The child reports the milliseconds of that press.
int RunFirstResultChild(int argc, char *argv[], const questionnaire::testing::TProgramDescription &program);

} // namespace benchmark
