#pragma once
#include <optional>
#include <string>
#include <vector>

namespace devtools {

// A scripted way through a level: keys held until a condition on what can
// be observed of play holds, or for a number of frames, within a frame
// budget. The text format is described in docs/walkthroughs.md.
struct Walkthrough {
    enum class Op { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

    // One comparison: `what` is an observable ("x", "vy", "box1.rotation",
    // "checkpoint", "status", "ground" ...), compared with a number.
    struct Condition {
        std::string what;
        Op op = Op::Equal;
        double value = 0.0;
        std::string text;  // as written, for messages
    };

    struct Step {
        int line = 0;
        std::vector<int> keys;  // key codes held during the step
        std::string keysText;
        int forFrames = 0;      // a step "for N" frames; 0 for an "until" step
        std::vector<Condition> until;  // all must hold
        int within = 0;         // the step's own budget; 0 takes what is left
    };

    std::string name;
    int level = 1;
    int checkpoint = 0;
    int budget = 0;  // frames for the whole walkthrough
    std::vector<Step> steps;

    // Parses the text; answers none, with the problem (line number first),
    // when a line cannot be read.
    static std::optional<Walkthrough> parse(const std::string& text, std::string& error);
    // Reads and parses a file; the name becomes the file's.
    static std::optional<Walkthrough> load(const std::string& path, std::string& error);

    // The key code of a key name (left, right, jump, pause, reset), or -1.
    static int keyCode(const std::string& name);
    // The value a word stands for in a condition: won, lost, play.
    static std::optional<double> wordValue(const std::string& word);
};

} // namespace devtools
