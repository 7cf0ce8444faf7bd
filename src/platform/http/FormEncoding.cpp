// The form encoder, byte by byte, as browsers serialise a form.
#include "platform/http/FormEncoding.h"

namespace platform::http {
namespace {

// Spelled out as ASCII ranges, so the result does not depend on the locale.
bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string formEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A plain char may be negative for bytes from 0x80 up, which would give a wrong index into
        // kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first: the UTF-8 bytes C3 A9 become "%C3%A9".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string formEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each pair adds at least "=", so `out` is empty only before the first. {"a b", "1&2"}
        // gives "a+b=1%262": an "&" inside a value cannot pass for a separator.
        if (!out.empty()) out += '&';
        out += formEncode(name);
        out += '=';
        out += formEncode(value);
    }
    return out;
}

}  // namespace platform::http
