#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/RuntimeOptions.h"

namespace px {

// What the command line asked for, before any setting is read.
struct LaunchOptions {
    RuntimeOptions runtime;
    // --settings FILE; empty means settings.conf in the configuration folder.
    std::string settingsFile;
    // --set KEY=VALUE pairs in the order given (a later one wins).
    std::vector<std::pair<std::string, std::string>> settingOverrides;
    bool help = false;
};

// Parses the runtime's own options and any the game registers with
// addOption, so the engine needs to know none of the game's. Both
// "--name value" and "--name=value" are accepted. Problems give one line on
// stderr and the Error outcome (exit code 2).
class CommandLine {
public:
    enum class Outcome { Run, Help, Error };
    static constexpr int kUsageExitCode = 2;

    // Handles a game option's value (empty for a flag); answers a problem
    // with the value, or an empty text when it was taken.
    using Handler = std::function<std::string(const std::string& value)>;

    // `name` with its dashes ("--level"); an empty valueName makes a flag.
    void addOption(const std::string& name, const std::string& valueName, const std::string& help, Handler handler);

    Outcome parse(const std::vector<std::string>& args, LaunchOptions& out) const;
    Outcome parse(int argc, const char* const* argv, LaunchOptions& out) const;

    std::string helpText(const std::string& program) const;

private:
    struct GameOption {
        std::string name;
        std::string valueName;
        std::string help;
        Handler handler;
    };
    const GameOption* findGameOption(const std::string& name) const;
    std::vector<GameOption> gameOptions_;
};

} // namespace px
