/*
 * Turns an ExtensionValue into text by visiting it with one overload for each alternative.
 */
#include "platform/ext/ExtensionValue.h"

#include <charconv>

namespace platform {

std::string textOf(const ExtensionValue& value) {
    struct Text {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(long long n) const { return std::to_string(n); }
        // to_chars writes the shortest digits that read back as the same double, whatever the
        // locale: 0.1 gives "0.1" and 2.0 gives "2". It adds no terminator, so the text ends at
        // r.ptr.
        std::string operator()(double d) const {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, d);
            return std::string(buf, r.ptr);
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Text{}, value);
}

} // namespace platform
