// How the tests and the benchmark know empathy; see questionnaire/testing/description.h.
#pragma once

#include "questionnaire/testing/description.h"

namespace empathy::testing {

questionnaire::testing::TProgramDescription Description();

} // namespace empathy::testing
