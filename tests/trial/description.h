// How the tests and the benchmark know trial; see questionnaire/testing/description.h.
#pragma once

#include "questionnaire/testing/description.h"

namespace trial::testing {

questionnaire::testing::TProgramDescription Description();

} // namespace trial::testing
