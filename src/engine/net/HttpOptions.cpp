#include "engine/net/HttpOptions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace px {

namespace {
double positive(const Settings& settings, const std::string& key, double fallback) {
    const double v = settings.getDouble(key, fallback);
    if (v > 0.0) return v;
    logError("setting " + key + " must be above 0; using " + std::to_string(fallback));
    return fallback;
}
} // namespace

HttpOptions HttpOptions::fromSettings(const Settings& settings) {
    HttpOptions o;
    o.connectTimeoutSeconds = positive(settings, "HTTP_CONNECT_TIMEOUT", o.connectTimeoutSeconds);
    o.totalTimeoutSeconds = positive(settings, "HTTP_TIMEOUT", o.totalTimeoutSeconds);
    o.maxAnswerBytes = std::size_t(positive(settings, "HTTP_MAX_ANSWER_BYTES", double(o.maxAnswerBytes)));
    return o;
}

} // namespace px
