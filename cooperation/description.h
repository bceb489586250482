// How the tests and the benchmark know cooperation; see questionnaire/testing/description.h.
#pragma once

#include "questionnaire/testing/description.h"

namespace cooperation::testing {

questionnaire::testing::TProgramDescription Description();

} // namespace cooperation::testing
