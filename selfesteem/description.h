// How the tests and the benchmark know selfesteem; see questionnaire/testing/description.h.
#pragma once

#include "questionnaire/testing/description.h"

namespace selfesteem::testing {

questionnaire::testing::TProgramDescription Description();

} // namespace selfesteem::testing
