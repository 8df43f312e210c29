/*
 * Turns walkthrough text into a Walkthrough, line by line, and gives up at the first line it
 * cannot read. load reads the file and hands its text to parse, which cuts comments, splits each
 * line into words and takes it as a header or a step; a step's keys go through parseKeys and its
 * conditions through parseConditions. These step helpers answer false and leave the reason in
 * `problem`, to which parse adds the line number and load the path. Checks on the walkthrough as a
 * whole wait until the last line is read.
 */
#include "devtools/Walkthrough.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace devtools {

namespace {

// The largest value count accepts, so it caps level, checkpoint, budget, "for" and "within" alike.
constexpr int kMaxFrames = 100000;

// Splits on whitespace only: a blank line gives no words, and "x>300" stays one word, so a
// comparison must be written with spaces, "x > 300".
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole word must be a finite number. strtod stops at the first character it cannot use, so
// "12px" leaves *end at 'p' and is refused; it also reads "inf" and "nan", which isfinite turns
// away. errno is cleared first because strtod sets it on a range error but never resets it.
std::optional<double> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (errno || !end || *end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A whole number from 0 to kMaxFrames. The range is checked before the cast, so the value always
// fits an int; "1e3" passes as 1000, "2.5" does not. Callers that need more than 0 test for that
// themselves.
std::optional<int> count(const std::string& s) {
    const auto v = number(s);
    if (!v || *v < 0 || *v > kMaxFrames || *v != std::floor(*v)) return std::nullopt;
    return int(*v);
}

std::optional<Walkthrough::Op> op(const std::string& s) {
    using Op = Walkthrough::Op;
    if (s == "<") return Op::Less;
    if (s == "<=") return Op::LessEqual;
    if (s == ">") return Op::Greater;
    if (s == ">=") return Op::GreaterEqual;
    if (s == "=" || s == "==") return Op::Equal;
    if (s == "!=") return Op::NotEqual;
    return std::nullopt;
}

bool knownObservable(const std::string& w) {
    static const char* const plain[] = {"x",     "y",     "vx",     "vy",    "checkpoint", "status",
                                        "score", "stars", "ground", "alive", "health"};
    for (const char* p : plain)
        if (w == p) return true;
    static const char* const boss[] = {"boss.health", "boss.conduct", "boss.mood", "boss.x", "boss.y", "boss.dx"};
    for (const char* b : boss)
        if (w == b) return true;
    // What is left is "child.field", split at the first dot: "box1.rotation" passes for any child
    // name, while ".x" has no name and "a.b.x" has the field "b.x", so both fail. The name "boss"
    // is kept out here, which leaves the list above as its only fields.
    const std::size_t dot = w.find('.');
    if (dot == std::string::npos || dot == 0 || w.compare(0, dot, "boss") == 0) return false;
    const std::string field = w.substr(dot + 1);
    return field == "x" || field == "y" || field == "rotation" || field == "dx";
}

// Reads "a op v [and b op w ...]" or a bare flag ("ground", "air", "dead").
bool parseConditions(const std::vector<std::string>& w, std::size_t from, std::size_t to,
                     std::vector<Walkthrough::Condition>& out, std::string& problem) {
    std::size_t i = from;
    while (i < to) {
        Walkthrough::Condition c;
        const std::string& first = w[i];
        if (first == "ground" || first == "air" || first == "alive" || first == "dead") {
            // A flag becomes an ordinary comparison with 1 or 0, so that the runner needs no
            // special case: "air" is stored as ground = 0 and "dead" as alive = 0. The text keeps
            // the word as written.
            c.what = (first == "ground" || first == "air") ? "ground" : "alive";
            c.op = Walkthrough::Op::Equal;
            c.value = (first == "ground" || first == "alive") ? 1 : 0;
            c.text = first;
            i += 1;
        } else {
            if (to - i < 3) {
                problem = "an unfinished condition after \"" + first + "\"";
                return false;
            }
            if (!knownObservable(first)) {
                problem = "nothing called \"" + first + "\" can be observed";
                return false;
            }
            const auto o = op(w[i + 1]);
            if (!o) {
                problem = "\"" + w[i + 1] + "\" is no comparison (< <= > >= = !=)";
                return false;
            }
            // A number is tried first and a word second, so "status = won" is stored as status =
            // 1. The word is not matched to the observable: wordValue knows nothing of what stands
            // on the left.
            std::optional<double> v = number(w[i + 2]);
            if (!v) v = Walkthrough::wordValue(w[i + 2]);
            if (!v) {
                problem = "\"" + w[i + 2] + "\" is no number";
                return false;
            }
            c.what = first;
            c.op = *o;
            c.value = *v;
            c.text = first + " " + w[i + 1] + " " + w[i + 2];
            i += 3;
        }
        out.push_back(c);
        if (i < to) {
            if (w[i] != "and") {
                problem = "expected \"and\" between conditions, found \"" + w[i] + "\"";
                return false;
            }
            // Steps over "and", which must have something behind it. For "x > 300 and ground" i
            // goes 0, 3, 4, 5 when counted from the first condition, and two conditions come out.
            if (++i == to) {
                problem = "a condition must follow \"and\"";
                return false;
            }
        }
    }
    return true;
}

// Appends the codes of names joined by "+". "none" counts only as the whole text and leaves `keys`
// empty; "none+left" fails, since keyCode does not know "none".
bool parseKeys(const std::string& text, std::vector<int>& keys, std::string& problem) {
    if (text == "none") return true;
    std::size_t start = 0;
    // start may equal the size: after the plus of "left+" one more, empty name is read and
    // refused, so a trailing plus is an error.
    while (start <= text.size()) {
        const std::size_t plus = text.find('+', start);
        const std::string name = text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        const int code = Walkthrough::keyCode(name);
        if (code < 0) {
            problem = "\"" + name + "\" is no key (left, right, jump, pause, reset, none)";
            return false;
        }
        keys.push_back(code);
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return true;
}

bool parseStep(const std::vector<std::string>& w, Walkthrough::Step& step, std::string& problem) {
    if (w.size() < 3) {
        problem = "a step is \"KEYS until CONDITION [within N]\" or \"KEYS for N\"";
        return false;
    }
    step.keysText = w[0];
    if (!parseKeys(w[0], step.keys, problem)) return false;
    if (w[1] == "for") {
        const auto n = count(w[2]);
        if (!n || *n == 0 || w.size() != 3) {
            problem = "\"for\" takes one whole number of frames above 0";
            return false;
        }
        step.forFrames = *n;
        return true;
    }
    if (w[1] != "until") {
        problem = "expected \"until\" or \"for\" after the keys, found \"" + w[1] + "\"";
        return false;
    }
    // "within N" is taken off the end before the conditions are read, since parseConditions would
    // expect "and" there. For "right until x > 300 within 90" the seven words shrink to end = 5,
    // and words 2 to 4 form the condition.
    std::size_t end = w.size();
    if (end >= 2 && w[end - 2] == "within") {
        const auto n = count(w[end - 1]);
        if (!n || *n == 0) {
            problem = "\"within\" takes one whole number of frames above 0";
            return false;
        }
        step.within = *n;
        end -= 2;
    }
    // Catches "right until within 90", where nothing is left between the two words. An empty
    // condition list must not get through: WalkthroughRunner::holds is true for one, and the step
    // would end at once.
    if (end <= 2) {
        problem = "\"until\" needs a condition";
        return false;
    }
    return parseConditions(w, 2, end, step.until, problem);
}

} // namespace

int Walkthrough::keyCode(const std::string& name) {
    if (name == "left") return 37;
    if (name == "right") return 39;
    if (name == "jump") return 38;
    if (name == "pause") return 80;
    if (name == "reset") return 82;
    return -1;
}

// Several words share a value, "won", "calm" and "stay" all being 1; which is meant depends on the
// observable it is compared with. WalkthroughRecorder's kWon and kLost must agree with "won" and
// "lost" here.
std::optional<double> Walkthrough::wordValue(const std::string& word) {
    if (word == "play") return 0;
    if (word == "won") return 1;
    if (word == "lost") return 2;
    // A boss's moods and conducts.
    static const std::pair<const char*, int> bossWords[] = {{"calm", 1}, {"tired", 2}, {"angry", 3}, {"stay", 1},
                                                           {"roll", 2}, {"slaves", 3}, {"hop", 4}};
    for (const auto& [name, value] : bossWords)
        if (word == name) return value;
    return std::nullopt;
}

std::optional<Walkthrough> Walkthrough::parse(const std::string& text, std::string& error) {
    Walkthrough wt;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so that messages and Step::line
        // match the line in the file.
        ++lineNo;
        // A "#" starts a comment anywhere in the line, which is how the notes behind a recorded
        // draft's steps are dropped.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        std::string problem;
        const bool header = w[0] == "level" || w[0] == "checkpoint" || w[0] == "budget";
        if (header) {
            // A wrong word count and a bad number both end up as an empty n, so one message serves
            // for both. A header given twice keeps its last value.
            const auto n = w.size() == 2 ? count(w[1]) : std::nullopt;
            if (!n) problem = "\"" + w[0] + "\" takes one whole number";
            else if (!wt.steps.empty()) problem = "\"" + w[0] + "\" belongs before the first step";
            else if (w[0] == "level") wt.level = *n;
            else if (w[0] == "checkpoint") wt.checkpoint = *n;
            else wt.budget = *n;
        } else {
            Step step;
            step.line = lineNo;
            if (parseStep(w, step, problem)) wt.steps.push_back(std::move(step));
        }
        if (!problem.empty()) {
            error = "line " + std::to_string(lineNo) + ": " + problem;
            return std::nullopt;
        }
    }
    if (wt.steps.empty()) {
        error = "the walkthrough has no step";
        return std::nullopt;
    }
    // The budget starts at 0, so this also catches a walkthrough that never names one; level and
    // checkpoint have usable defaults.
    if (wt.budget <= 0) {
        error = "the walkthrough needs a \"budget\" of frames above 0";
        return std::nullopt;
    }
    if (wt.level < 1 || wt.level > 15) {
        error = "\"level\" must lie between 1 and 15";
        return std::nullopt;
    }
    return wt;
}

std::optional<Walkthrough> Walkthrough::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto wt = parse(text.str(), error);
    if (!wt) {
        error = path + ": " + error;
        return std::nullopt;
    }
    // "walks/level03.txt" is named "level03.txt"; a path without a slash is the name itself.
    const std::size_t slash = path.find_last_of('/');
    wt->name = slash == std::string::npos ? path : path.substr(slash + 1);
    return wt;
}

} // namespace devtools
