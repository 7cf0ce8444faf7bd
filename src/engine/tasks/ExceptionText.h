#pragma once

#include <exception>
#include <string>

namespace engine {

// What a caught exception says, for a log line: its message, or "unknown exception" for one that is no
// std::exception.
inline std::string describeException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
