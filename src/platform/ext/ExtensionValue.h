#pragma once
#include <string>
#include <variant>

namespace platform {

// An argument to a native extension's call or its answer: nothing, a
// boolean, a whole number, a number or a text.
using ExtensionValue = std::variant<std::monostate, bool, long long, double, std::string>;

// The answer read as text: texts as they are, booleans as "true" or "false",
// numbers in decimal, nothing as "".
std::string textOf(const ExtensionValue& value);

} // namespace platform
