#pragma once
#include <string>
#include <utility>
#include <vector>

namespace px {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded: every byte but letters, digits and
// "-._~" is written as %XX, so Base64's "+", "/" and "=" survive the trip.
std::string percentEncode(const std::string& text);
std::string formEncode(const FormFields& fields);

} // namespace px
