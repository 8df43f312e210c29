#include "engine/net/HttpOptions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace px {

namespace {
std::string shown(double v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// A positive number within [lo, hi]: a value past either end is clamped with
// a line; one that is not a number, not above 0 or NaN keeps the default.
double bounded(const Settings& settings, const std::string& key, double fallback, double lo, double hi,
               const char* unit) {
    if (!settings.has(key)) return fallback;
    const double v = settings.getDouble(key, fallback);
    if (!(v > 0.0)) {
        logError("setting " + key + " must be above 0; using " + shown(fallback) + unit);
        return fallback;
    }
    const double clamped = std::clamp(v, lo, hi);
    if (clamped != v)
        logError("setting " + key + " " + settings.getString(key) + " is outside " + shown(lo) + unit + " to " +
                 shown(hi) + unit + "; using " + shown(clamped) + unit);
    return clamped;
}
} // namespace

HttpOptions HttpOptions::fromSettings(const Settings& settings) {
    HttpOptions o;
    o.connectTimeoutSeconds =
        bounded(settings, "HTTP_CONNECT_TIMEOUT", o.connectTimeoutSeconds, kMinTimeoutSeconds, kMaxTimeoutSeconds, " s");
    o.totalTimeoutSeconds =
        bounded(settings, "HTTP_TIMEOUT", o.totalTimeoutSeconds, kMinTimeoutSeconds, kMaxTimeoutSeconds, " s");
    // Whole bytes: the cap is compared with a byte count.
    o.maxAnswerBytes = std::size_t(std::floor(bounded(settings, "HTTP_MAX_ANSWER_BYTES", double(o.maxAnswerBytes), 1.0,
                                                      double(kMaxAnswerCap), " bytes")));
    return o;
}

long HttpOptions::milliseconds(double seconds) {
    if (!(seconds > 0)) seconds = kMinTimeoutSeconds;
    return std::lround(std::clamp(seconds, kMinTimeoutSeconds, kMaxTimeoutSeconds) * 1000.0);
}

} // namespace px
