/*
 * Turns command-line words into launch options, using one table of built-in options and a list
 * that the game adds to. Each built-in carries its name, value name, help and a function that
 * checks the value and stores it; parsing and the help text read the same entries, so they stay in
 * step. Handlers answer an error message, or an empty string when all went well. Parsing stops at
 * the first problem and logs it, and whatever was stored before that stays.
 */
#include "engine/runtime/CommandLine.h"

#include <cerrno>
#include <cstdlib>

#include "engine/core/Log.h"

namespace px {

namespace {

constexpr long kMaxWindowSide = 16384;

// A whole number in [low, high], nothing else around it.
bool parseWhole(const std::string& text, long low, long high, long& out) {
    // strtol would accept a sign or a leading space, so "+5" and " 5" are turned away first.
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older error would look like a
    // failure here.
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // In turn: overflow, no digits at all, text after the number as in "12px", and the range. out
    // is written only when all of them pass.
    if (errno != 0 || end == text.c_str() || *end != '\0' || v < low || v > high) return false;
    out = v;
    return true;
}

// apply is a plain function pointer, so the table's lambdas cannot capture anything; what they
// need comes in through their arguments.
struct BuiltIn {
    const char* name;
    const char* valueName;  // empty: a flag
    const char* help;
    std::string (*apply)(const std::string& value, LaunchOptions& out);
};

const BuiltIn kBuiltIns[] = {
    {"--headless", "", "run without a display: dummy video and audio drivers, software renderer",
     [](const std::string&, LaunchOptions& o) { o.runtime.headless = true; return std::string(); }},
    {"--paced", "", "keep real-time frame pacing in a headless run",
     [](const std::string&, LaunchOptions& o) { o.runtime.pacedHeadless = true; return std::string(); }},
    {"--frames", "N", "run N frames, then exit",
     [](const std::string& v, LaunchOptions& o) {
         long n = 0;
         if (!parseWhole(v, 1, 100000000L, n)) return std::string("--frames needs a whole number of at least 1");
         o.runtime.frames = n;
         return std::string();
     }},
    {"--png", "FILE", "write the last frame to FILE as PNG",
     [](const std::string& v, LaunchOptions& o) {
         if (v.empty()) return std::string("--png needs a file name");
         o.runtime.pngPath = v;
         return std::string();
     }},
    {"--fullscreen", "", "fill the whole screen",
     [](const std::string&, LaunchOptions& o) { o.runtime.fullscreen = true; return std::string(); }},
    {"--window", "WxH", "the window's size in pixels, as 1280x720",
     [](const std::string& v, LaunchOptions& o) {
         // Splits at the first x: "1280x720x2" fails because "720x2" is not a number. Both sides
         // are checked before either is stored.
         const auto x = v.find_first_of("xX");
         long w = 0, h = 0;
         if (x == std::string::npos || !parseWhole(v.substr(0, x), 1, kMaxWindowSide, w) ||
             !parseWhole(v.substr(x + 1), 1, kMaxWindowSide, h))
             return std::string("--window needs WIDTHxHEIGHT, as 1280x720");
         o.runtime.windowWidth = int(w);
         o.runtime.windowHeight = int(h);
         return std::string();
     }},
    {"--set", "KEY=VALUE", "override a setting (later sources win)",
     [](const std::string& v, LaunchOptions& o) {
         // Only the first = splits, so the value may be empty or hold more of them: "a=b=c" sets a
         // to "b=c". An empty key is refused.
         const auto eq = v.find('=');
         if (eq == std::string::npos || eq == 0) return std::string("--set needs KEY=VALUE");
         o.settingOverrides.emplace_back(v.substr(0, eq), v.substr(eq + 1));
         return std::string();
     }},
    {"--settings", "FILE", "read settings from FILE instead of settings.conf in the configuration folder",
     [](const std::string& v, LaunchOptions& o) {
         if (v.empty()) return std::string("--settings needs a file name");
         o.settingsFile = v;
         return std::string();
     }},
    {"--help", "", "show this help and exit",
     [](const std::string&, LaunchOptions& o) { o.help = true; return std::string(); }},
};

const BuiltIn* findBuiltIn(const std::string& name) {
    for (const BuiltIn& b : kBuiltIns)
        if (name == b.name) return &b;
    return nullptr;
}

void appendHelpLine(std::string& out, const std::string& name, const std::string& valueName, const std::string& help) {
    std::string left = "  " + name + (valueName.empty() ? "" : " " + valueName);
    // Pads short names so the help texts line up in one column; a name part of 24 characters or
    // more gets two spaces instead.
    if (left.size() < 24) left.resize(24, ' ');
    else left += "  ";
    out += left + help + "\n";
}

} // namespace

void CommandLine::addOption(const std::string& name, const std::string& valueName, const std::string& help,
                            Handler handler) {
    // A refused option is logged and left out, and the program carries on. The length test rejects
    // a bare "--", and a built-in cannot be replaced.
    if (name.rfind("--", 0) != 0 || name.size() < 3 || findBuiltIn(name) || findGameOption(name)) {
        logError("command-line option " + name + " cannot be registered (taken or not --name)");
        return;
    }
    gameOptions_.push_back({name, valueName, help, std::move(handler)});
}

const CommandLine::GameOption* CommandLine::findGameOption(const std::string& name) const {
    for (const GameOption& g : gameOptions_)
        if (g.name == name) return &g;
    return nullptr;
}

CommandLine::Outcome CommandLine::parse(const std::vector<std::string>& args, LaunchOptions& out) const {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg, value;
        bool inlineValue = false;
        // Only words that begin with -- are split, at their first =: "--set=a=b" gives the name
        // "--set" and the value "a=b".
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const BuiltIn* builtIn = findBuiltIn(name);
        const GameOption* game = builtIn ? nullptr : findGameOption(name);
        if (!builtIn && !game) {
            logError((arg.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + arg +
                     " (see --help)");
            return Outcome::Error;
        }
        const bool takesValue = builtIn ? *builtIn->valueName != '\0' : !game->valueName.empty();
        if (!takesValue && inlineValue) {
            logError(name + " takes no value");
            return Outcome::Error;
        }
        // An inline value counts even when empty, so "--png=" reaches its handler, which refuses
        // it.
        if (takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                logError(name + " needs a value (see --help)");
                return Outcome::Error;
            }
            // The next word is taken whatever it looks like: "--png --help" names a file "--help"
            // and shows no help.
            value = args[++i];
        }
        // Values are applied in the order of the words, so a repeated --frames keeps the last
        // number while each --set adds an entry.
        const std::string problem = builtIn ? builtIn->apply(value, out) : game->handler(value);
        if (!problem.empty()) {
            logError(problem);
            return Outcome::Error;
        }
    }
    // Decided only after every word has passed, so a bad option next to --help is still an error.
    return out.help ? Outcome::Help : Outcome::Run;
}

CommandLine::Outcome CommandLine::parse(int argc, const char* const* argv, LaunchOptions& out) const {
    std::vector<std::string> args;
    // Skips argv[0], the program's name. A null entry becomes an empty word, since a std::string
    // cannot be built from null.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return parse(args, out);
}

std::string CommandLine::helpText(const std::string& program) const {
    std::string out = "usage: " + program + " [options]\n\noptions:\n";
    for (const BuiltIn& b : kBuiltIns) appendHelpLine(out, b.name, b.valueName, b.help);
    if (!gameOptions_.empty()) {
        out += "\ngame options:\n";
        for (const GameOption& g : gameOptions_) appendHelpLine(out, g.name, g.valueName, g.help);
    }
    return out;
}

} // namespace px
