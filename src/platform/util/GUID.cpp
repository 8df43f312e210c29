#include "platform/util/GUID.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <random>

#include "platform/util/SHA1.h"

namespace platform {

namespace {
double randomFraction() {
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

// The shortest decimal text that reads back as the same number.
std::string numberText(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
} // namespace

std::string GUID::sha1ToGUID(const std::string& digest) {
    static const std::size_t widths[] = {8, 4, 4, 4, 12};
    std::string out;
    std::size_t at = 0;
    for (const std::size_t w : widths) {
        if (at >= digest.size()) break;
        if (!out.empty()) out += '-';
        out += digest.substr(at, w);
        at += w;
    }
    return out;
}

std::string GUID::create(const std::string& salt) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double ms = double(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + randomFraction();
    std::string guid = sha1ToGUID(SHA1::hex_sha1(numberText(ms) + salt));
    std::transform(guid.begin(), guid.end(), guid.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return guid;
}

} // namespace platform
