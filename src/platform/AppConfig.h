#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// The configuration the maker's server keeps for this application and
// version, fetched once at start-up. Until it arrives, and whenever it could
// not be had, the configuration is empty: no error, no update, not online,
// the default advert order. Every value is read defensively: one of the
// wrong JSON type reads as missing.
class AppConfig {
public:
    // Sends the configuration request; the callback runs once the
    // configuration is set, whatever the server did.
    static void getConfig(std::function<void()> callback);
    // What getConfig does with the server's answer text: parses it (an
    // empty, unreadable or non-object answer gives the empty configuration),
    // marks the run time it arrived and fills in the server time.
    static void takeAnswer(const std::string& text);

    static std::string error();
    static bool isOnline();
    static bool updateAvailable();
    static std::string latestVersion();
    static std::string latestUrl();
    static std::string latestDesc();
    static bool updateRequired();
    static std::string appURL();
    static std::string appleID();
    static std::vector<std::string> adPriority();
    // The server's clock now, in milliseconds since 1970.
    static double serverTime();

    // Back to the empty configuration of a fresh launch.
    static void reset();

private:
    static nlohmann::json cfg;
};

} // namespace platform
