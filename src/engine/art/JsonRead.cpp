/*
 * Turns JSON values into numbers, flags, texts, containers and colours, falling back to a default
 * when a value does not fit. The JsonRead getters share one pattern: a missing key, a null or a
 * parent that is not an object gives the default silently, while a value of the wrong kind is also
 * logged through error. readJsonFile comes before them and enforces the depth limit while parsing,
 * so later recursive code can rely on it. The parseColor overloads log nothing and leave reporting
 * to their caller.
 */
#include "engine/art/JsonRead.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace px::art {

namespace fs = std::filesystem;

// An empty `where` drops its part along with the colon, giving "art: file: what".
void JsonRead::error(const std::string& where, const std::string& what) const {
    logError("art: " + file_ + (where.empty() ? "" : ": " + where) + ": " + what);
}

double JsonRead::number(const Json& j, const char* key, double fallback, const std::string& where) const {
    if (!j.is_object()) return fallback;
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error(where, std::string("\"") + key + "\" is not a number");
        return fallback;
    }
    return it->get<double>();
}

// Accepts 3.0 as 3 and refuses 2.5. The 1e9 limit keeps the cast to int in range. The fallback
// passes through the same test, so it has to lie within that limit too or it is reported as an
// error.
int JsonRead::integer(const Json& j, const char* key, int fallback, const std::string& where) const {
    const double v = number(j, key, fallback, where);
    if (v != std::floor(v) || std::abs(v) > 1e9) {
        error(where, std::string("\"") + key + "\" is not a whole number");
        return fallback;
    }
    return int(v);
}

// The incoming width and height serve as the defaults and are then overwritten.
void JsonRead::pictureSize(const Json& j, double& width, double& height, const std::string& where) const {
    const double w = std::max(0.0, number(j, "width", width, where));
    const double h = std::max(0.0, number(j, "height", height, where));
    width = std::min(w, kMaxPictureSide);
    height = std::min(h, kMaxPictureSide);
    // Compares with the values after negatives were raised to 0, so -5 becomes 0 without a message
    // while 10000 is cut to 8192 and reported.
    if (width != w || height != h)
        error(where, "the box " + Json(w).dump() + " x " + Json(h).dump() + " is larger than any picture; cut to " +
                         Json(width).dump() + " x " + Json(height).dump() + " px");
}

bool JsonRead::flag(const Json& j, const char* key, bool fallback, const std::string& where) const {
    if (!j.is_object()) return fallback;
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) {
        error(where, std::string("\"") + key + "\" is not true or false");
        return fallback;
    }
    return it->get<bool>();
}

std::string JsonRead::text(const Json& j, const char* key, const std::string& fallback, const std::string& where) const {
    if (!j.is_object()) return fallback;
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) {
        error(where, std::string("\"") + key + "\" is not a text");
        return fallback;
    }
    return it->get<std::string>();
}

// The pointer leads into `j` itself, so it holds only while that document lives and is not
// changed.
const Json* JsonRead::object(const Json& j, const char* key, const std::string& where) const {
    if (!j.is_object()) return nullptr;
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    if (!it->is_object()) {
        error(where, std::string("\"") + key + "\" is not an object");
        return nullptr;
    }
    return &*it;
}

const Json* JsonRead::array(const Json& j, const char* key, const std::string& where) const {
    if (!j.is_object()) return nullptr;
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    if (!it->is_array()) {
        error(where, std::string("\"") + key + "\" is not a list");
        return nullptr;
    }
    return &*it;
}

bool readJsonFile(const std::string& path, Json& out, std::string& error) {
    std::error_code ec;
    // A missing file passes this test and is reported as unopenable below. Directories and pipes
    // stop here, since opening a pipe could block.
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
        error = "is not a regular file";
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot be opened";
        return false;
    }
    std::stringstream text;
    text << f.rdbuf();
    bool tooDeep = false;
    // Answering false makes the parser discard the value but read on. The flag stays set, so
    // everything after the first excess level is discarded as well and the tree stops growing.
    const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        out = Json::parse(text.str(), limitDepth);
    } catch (const Json::exception& e) {
        // Since parsing runs to the end, a file both too deep and malformed is reported as
        // malformed. `out` keeps its earlier value here.
        error = std::string("is not valid JSON (") + e.what() + ")";
        return false;
    }
    if (tooDeep) {
        // Clears the partial tree, so the caller is not left with a document that has lost its
        // deep parts.
        out = Json();
        error = "is nested deeper than " + std::to_string(kMaxJsonDepth);
        return false;
    }
    return true;
}

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

// Digits are gathered four bits at a time before the length is judged. In an overlong text the top
// bits fall off the unsigned value, which does no harm because the switch refuses that length.
std::optional<Color> parseColor(const std::string& t) {
    if (t.size() < 4 || t[0] != '#') return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        const int d = hexDigit(t[i]);
        if (d < 0) return std::nullopt;
        v = (v << 4) | std::uint32_t(d);
    }
    // The lengths include the "#".
    switch (t.size()) {
    case 4: {
        // Multiplying by 17 doubles a hex digit, 0x8 to 0x88, so "#f80" gives 255, 136, 0.
        const std::uint8_t r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
        return Color{std::uint8_t(r * 17), std::uint8_t(g * 17), std::uint8_t(b * 17), 255};
    }
    case 7: return Color::fromRgb(v);
    // The top byte is alpha: "#80ff0000" is red at alpha 128.
    case 9: return Color{std::uint8_t((v >> 16) & 0xFF), std::uint8_t((v >> 8) & 0xFF), std::uint8_t(v & 0xFF),
                         std::uint8_t(v >> 24)};
    default: return std::nullopt;
    }
}

std::optional<Color> parseColor(const Json& value) {
    if (value.is_string()) return parseColor(value.get<std::string>());
    if (value.is_number_unsigned() || value.is_number_integer()) {
        const auto n = value.get<long long>();
        // A number has no room for alpha, so 0xFF000000 is refused instead of being cut down to
        // its lower 24 bits.
        if (n < 0 || n > 0xFFFFFF) return std::nullopt;
        return Color::fromRgb(std::uint32_t(n));
    }
    return std::nullopt;
}

} // namespace px::art
