#include "platform/util/GUID.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>

#include "platform/util/SHA1.h"

namespace platform {

namespace {
// The clock's milliseconds with a random fraction of 16 decimal digits.
// Added up in one double, the fraction would keep barely 12 bits next to
// today's millisecond counts, and ids made in the same millisecond would
// often be equal.
std::string clockWithRandomFraction() {
    static std::mt19937_64 generator{std::random_device{}()};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    const unsigned long long fraction = generator() % 10000000000000000ULL;
    std::string digits = std::to_string(fraction);
    digits.insert(0, 16 - digits.size(), '0');
    return std::to_string(ms) + "." + digits;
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
    std::string guid = sha1ToGUID(SHA1::hex_sha1(clockWithRandomFraction() + salt));
    std::transform(guid.begin(), guid.end(), guid.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return guid;
}

} // namespace platform
