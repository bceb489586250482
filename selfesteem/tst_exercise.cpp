/*
 * Runs the shared exercise on this questionnaire's description and returns its exit status.
 */
#include "description.h"

#include "questionnaire/testing/exercise.h"

int main(int argc, char **argv)
{
    return questionnaire::testing::ExerciseMain(argc, argv, selfesteem::testing::Description);
}
