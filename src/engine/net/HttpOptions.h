#pragma once
#include <cstddef>

namespace px {

class Settings;

// Limits every HTTP request keeps, so a slow, silent or oversized server can
// never hold a caller's callback back for long or fill the memory.
struct HttpOptions {
    double connectTimeoutSeconds = 5.0;   // HTTP_CONNECT_TIMEOUT
    double totalTimeoutSeconds = 10.0;    // HTTP_TIMEOUT, the whole exchange
    std::size_t maxAnswerBytes = 1 << 20; // HTTP_MAX_ANSWER_BYTES

    // Time-outs lie within 1 ms and an hour (curl reads 0 ms as "wait for
    // ever"), the answer cap within 1 byte and 1 GiB.
    static constexpr double kMinTimeoutSeconds = 0.001;
    static constexpr double kMaxTimeoutSeconds = 3600.0;
    static constexpr std::size_t kMaxAnswerCap = std::size_t(1) << 30;

    // A missing value keeps its default; a value that is not a positive
    // number is reported and keeps its default too; a value past either end
    // of its range is clamped to it, with a line.
    static HttpOptions fromSettings(const Settings& settings);
    // A time-out as curl takes it, within the range whatever was set.
    static long milliseconds(double seconds);
};

} // namespace px
