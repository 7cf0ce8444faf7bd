// What every fuzz harness shares: a property check that stops the run with a message, the quiet set-up of
// the process, and small readers of the input bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Prints the failed property and aborts, which both libFuzzer and the replay driver report as a crash.
[[noreturn]] void fail(const char* file, int line, std::string_view what);

// Once per process: logging off (lenient reading logs every skipped member), globals reset.
void setUpProcess();

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Takes the first byte as a selector (0 for an empty input) and leaves the rest.
inline uint8_t takeSelector(std::string_view& input) {
    if (input.empty()) return 0;
    const auto selector = static_cast<uint8_t>(input.front());
    input.remove_prefix(1);
    return selector;
}

}  // namespace fuzz

#define FUZZ_CHECK(condition, what)                                 \
    do {                                                            \
        if (!(condition)) ::fuzz::fail(__FILE__, __LINE__, (what)); \
    } while (false)
