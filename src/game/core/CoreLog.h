// Test-mode diagnostics of the core utilities, in one place: they belong on SimpleLog (printed in test
// builds only; ShowLog lines also need SHOW_LOG). Until that is in the build they go to the engine log at
// debug level, which is off by default.
#pragma once

#include <string_view>

namespace CoreLog {

void TestLog(std::string_view line);
void ShowLog(std::string_view line);

}  // namespace CoreLog
