/*
 * Checks the form of a web address from its text alone, without looking anything up.
 */
#include "engine/core/Host.h"

#include <algorithm>
#include <cctype>

namespace px {

bool isWebAddress(const std::string& url) {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::size_t rest = 0;
    if (lower.rfind("http://", 0) == 0) rest = 7;
    else if (lower.rfind("https://", 0) == 0) rest = 8;
    else return false;
    if (url.size() <= rest) return false;
    const char first = url[rest];
    if (first == '/' || first == '?' || first == '#' || first == ':' || first == '@') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

} // namespace px
