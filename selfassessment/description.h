// How the tests and the benchmark know selfassessment; see questionnaire/testing/description.h.
#pragma once

#include "questionnaire/testing/description.h"

namespace selfassessment::testing {

questionnaire::testing::TProgramDescription Description();

} // namespace selfassessment::testing
