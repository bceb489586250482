// The untimed steps of a respondent around the timed clicks: opening a window, finding the
// answer cells, answering every item.
#pragma once

#include "questionnaire/testing/description.h"

#include <memory>
#include <vector>

class QWidget;

namespace questionnaire {
class TForm;
}

namespace benchmark {

// Shows a window, or lets one just shown be mapped, and runs the event loop until it has
// painted and settled.
void Open(questionnaire::TForm &window, bool onXServer);

// The answer holders of a questionnaire window with their cells, in item order of
// creation.
std::vector<std::vector<QWidget *>> HoldersOf(const questionnaire::TForm &window);

// Answers every item, each in a column that changes from item to item.
void AnswerAll(const std::vector<std::vector<QWidget *>> &holders);

// A fresh run with every item answered and its results window open.
struct TAnswered
{
    std::unique_ptr<questionnaire::testing::TWindowsUnderTest> Windows;
    QWidget *Result = nullptr;
};

TAnswered AnsweredRun(const questionnaire::testing::TProgramDescription &program, bool onXServer);

} // namespace benchmark
