/*
 * Gathers the descriptions of the four questionnaires into one list, built on the first call, and
 * finds one by its name. The list is static, so references and pointers into it stay good between
 * calls.
 */
#include "questionnaire/testing/description.h"

#include "cooperation/description.h"
#include "empathy/description.h"
#include "selfassessment/description.h"
#include "selfesteem/description.h"

namespace questionnaire::testing {

const std::vector<TProgramDescription> &Programs()
{
    static const std::vector<TProgramDescription> programs{
            selfassessment::testing::Description(), empathy::testing::Description(),
            selfesteem::testing::Description(), cooperation::testing::Description()};
    return programs;
}

const TProgramDescription *ProgramNamed(const QString &name)
{
    for (const TProgramDescription &program : Programs()) {
        if (program.Name == name)
            return &program;
    }
    // An unknown name gives null; names are compared with case.
    return nullptr;
}

} // namespace questionnaire::testing
