// Turns the JSON output of the benchmarks (bench_engine, bench_game,
// bench_process, written with --benchmark_out_format=json) into the tables of
// docs/performance.md, with each goal checked. scripts/bench.sh runs it.
//
//   bench_report FILE.json...
//
// With repetitions the median of each benchmark is taken; a benchmark run
// once is taken as it is.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Goals: a frame of play costs at most 1.25 physics steps of the same
// world and at most 4 ms whatever the world (a quarter of the frame below),
// the game screen's tick at most 1.5 steps, a level builds in under 20 ms,
// the main menu's first frame comes within 300 ms of the start, and no run
// goes above 150 MB resident. In a real window with the software renderer
// on one core, every frame takes under 16.7 ms at 1920x1080 (half the 33 ms
// of a frame at 30 a second; 33 ms for the two frames after a build) and
// under 8 ms at 1280x720.
constexpr double kMaxUpdatePerStep = 1.25;
constexpr double kMaxUpdateMs = 4.0;
constexpr double kMaxTickPerStep = 1.5;
constexpr double kMaxFrameMs1080 = 16.7;
constexpr double kMaxFrameMs720 = 8.0;
constexpr double kMaxFrameAfterBuildMs = 33.0;
constexpr double kMaxBuildMs = 20.0;
constexpr double kMaxStartupMs = 300.0;
constexpr double kMaxPeakMB = 150.0;
// Peaks are recorded in MiB of 1,048,576 bytes but the memory goal is in MB of 1,000,000, so 150
// MB is compared as 150e6 / 1048576, about 143.05 MiB.
constexpr double kMiB = 1024.0 * 1024.0;

// One benchmark's figure, normalised to microseconds whatever unit the JSON used. A non-empty
// error marks a failed run, whose numbers must not be used; load also takes a zero time with no
// counters to mean that nothing has been stored yet.
struct Result {
    double microseconds = 0;  // per iteration, real (or manual) time
    std::map<std::string, double> counters;
    std::string label;
    std::string error;
    bool median = false;

    // An absent counter is nullopt rather than 0, so a table can show a dash and a goal can skip
    // it instead of counting a false zero.
    std::optional<double> counter(const std::string& name) const {
        const auto found = counters.find(name);
        return found == counters.end() ? std::nullopt : std::optional<double>(found->second);
    }
};

// Microseconds pass through unchanged, and so does any unit not named here. For example 2.5 with
// "ms" gives 2500, and 2500 with "ns" gives 2.5.
double toMicroseconds(double value, const std::string& unit) {
    if (unit == "ns") return value / 1e3;
    if (unit == "ms") return value * 1e3;
    if (unit == "s") return value * 1e6;
    return value;
}

// The benchmark's own name, without what Google Benchmark appends to it.
std::string baseName(const std::string& name) {
    std::string out;
    std::size_t start = 0;
    // Walks the parts between slashes. The bound is <= so that the last part, which ends at
    // name.size(), is handled; start then becomes size + 1 and the loop ends.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        // The last three carry a value after the colon and so are matched by their beginning.
        // "level01/update/iterations:100/manual_time" comes out as "level01/update", the form in
        // which the tables look names up.
        const bool appended = part == "manual_time" || part == "real_time" || part.rfind("iterations:", 0) == 0 ||
                              part.rfind("repeats:", 0) == 0 || part.rfind("min_time:", 0) == 0;
        if (!appended) out += (out.empty() ? "" : "/") + part;
        start = end + 1;
    }
    return out;
}

// The level of a benchmark named levelNN/..., memory/levelNN/... or
// window/levelNN/..., or 0.
int levelOf(const std::string& name) {
    // Works on a copy with the group taken off: "memory/level07/960x720" becomes
    // "level07/960x720", and the digits from index 5 up to the slash give 7.
    std::string prefix = name;
    for (const char* group : {"memory/", "window/"})
        if (prefix.rfind(group, 0) == 0) prefix = prefix.substr(std::string(group).size());
    if (prefix.rfind("level", 0) != 0) return 0;
    std::size_t digits = 5;
    while (digits < prefix.size() && std::isdigit(static_cast<unsigned char>(prefix[digits]))) ++digits;
    // At least one digit and a slash right after the digits are required, so "level/x", "level07"
    // and "level07b/x" all give 0, which callers read as no level.
    if (digits == 5 || digits >= prefix.size() || prefix[digits] != '/') return 0;
    return std::stoi(prefix.substr(5, digits - 5));
}

// Google Benchmark writes user counters as plain keys beside its own fields, so a counter is
// recognised by not being one of those. A further numeric field of the library's would be taken
// for a counter until it is added to this list.
bool isCounterKey(const std::string& key) {
    static const std::set<std::string> known = {
        "name",      "family_index", "per_family_instance_index", "run_name", "run_type",  "repetitions",
        "repetition_index", "threads", "aggregate_name", "aggregate_unit", "iterations", "real_time",
        "cpu_time",  "time_unit",    "label",  "error_occurred", "error_message"};
    return !known.count(key);
}

// Google Benchmark writes a counter that is not a number (the spread of a
// counter that never varies) as NaN, which is no JSON: it becomes null.
std::string withoutNonNumbers(std::string text) {
    for (const char* word : {": -NaN", ": NaN", ": -nan", ": nan", ": -inf", ": inf", ": -Infinity", ": Infinity"}) {
        const std::string w = word;
        // The search resumes at the replaced spot, and ": null" matches none of the words, so the
        // loop moves on and ends. Taking the ": " along limits the match to words that follow a
        // colon and a space.
        for (std::size_t at = text.find(w); at != std::string::npos; at = text.find(w, at)) text.replace(at, w.size(), ": null");
    }
    return text;
}

// Every benchmark's figure, and how many runs the medians are of (1 when
// there are none).
std::map<std::string, Result> load(const std::vector<std::string>& files, int& runs) {
    std::map<std::string, Result> results;
    // Stays 1 unless a median entry reports more repetitions; with several files the largest count
    // is the one kept.
    runs = 1;
    for (const std::string& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        // A file that cannot be opened leaves the text empty, which the parser rejects, so it is
        // reported in the same way as broken JSON. The remaining files are still read.
        text << in.rdbuf();
        json doc;
        try {
            doc = json::parse(withoutNonNumbers(text.str()));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_report: %s: %s\n", file.c_str(), e.what());
            continue;
        }
        if (!doc.contains("benchmarks") || !doc["benchmarks"].is_array()) continue;
        for (const json& b : doc["benchmarks"]) {
            // The run name is shared by the single runs and their aggregates, while the plain name
            // of an aggregate gets a suffix such as "_median". Keying by the run name makes both
            // land in one entry.
            const std::string runName = b.value("run_name", b.value("name", ""));
            const std::string runType = b.value("run_type", "iteration");
            const std::string aggregate = b.value("aggregate_name", "");
            // Means, deviations and other aggregates are dropped here; otherwise they would
            // overwrite the median under the same key.
            if (runType == "aggregate" && aggregate != "median") continue;
            if (runType == "aggregate") runs = std::max(runs, b.value("repetitions", 1));
            const std::string key = baseName(runName);
            // Creates an empty entry on first sight. Both skips below apply to an entry that is
            // already filled, so no blank one is left behind.
            Result& r = results[key];
            if (r.median && runType != "aggregate") continue;  // the median wins over single runs
            // The first single run stands until a median arrives. With runs of 5, 7 and 6 ms
            // followed by their median, 5 is stored, 7 and 6 are skipped, and the median of 6
            // replaces the 5. If two files hold a median for the same name, the later file's wins.
            if (runType == "iteration" && !r.median && (!r.counters.empty() || r.microseconds > 0)) continue;
            Result next;
            next.median = runType == "aggregate";
            next.microseconds = toMicroseconds(b.value("real_time", 0.0), b.value("time_unit", "ns"));
            next.label = b.value("label", "");
            // A failure without a message still gets a text, because the rest of the program tells
            // failed runs by a non-empty error.
            if (b.value("error_occurred", false)) next.error = b.value("error_message", "error");
            // The number check drops text fields and the nulls that withoutNonNumbers put in, so
            // such a counter ends up absent.
            for (const auto& [k, v] : b.items())
                if (isCounterKey(k) && v.is_number()) next.counters[k] = v.get<double>();
            r = next;
        }
    }
    return results;
}

// Formats to a number of significant digits by choosing the decimals from the size of v: 16.66 has
// a logarithm of 1.2, so 3 - 1 - 1 = 1 decimal gives 16.7, and 0.01234 gets 4 decimals and gives
// 0.0123. Whole digits are never cut, so 1234 stays 1234.
std::string number(double v, int significant = 3) {
    if (!std::isfinite(v)) return "?";
    char text[32];
    // Zero is handled apart because its logarithm is minus infinity. The digits are counted before
    // rounding, so 9.996 prints as 10.00.
    const int digits = v == 0 ? 0 : std::max(0, significant - 1 - int(std::floor(std::log10(std::fabs(v)))));
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

std::string duration(double us) {
    if (us < 1000) return number(us) + " µs";
    if (us < 1e6) return number(us / 1e3) + " ms";
    return number(us / 1e6) + " s";
}

std::string mib(double v) { return number(v) + " MiB"; }

// Read-only access to the loaded results. Pointers from find point into results_, which no method
// changes, so they stay valid as long as the report does. Lists come out in the map's name order.
// In table cells a dash means not measured and "error" means the benchmark ran and failed.
class Report {
public:
    explicit Report(std::map<std::string, Result> results) : results_(std::move(results)) {}

    const Result* find(const std::string& name) const {
        const auto found = results_.find(name);
        return found == results_.end() ? nullptr : &found->second;
    }
    // The figure, or why there is none.
    std::string time(const std::string& name) const {
        const Result* r = find(name);
        if (!r) return "–";
        if (!r->error.empty()) return "error";
        return duration(r->microseconds);
    }
    // The format is a plain function pointer, so a lambda passed here must capture nothing.
    // Without one the bare number is printed.
    std::string counter(const std::string& name, const std::string& counter,
                        std::string (*format)(double) = nullptr) const {
        const Result* r = find(name);
        if (!r || !r->error.empty()) return r ? "error" : "–";
        const auto v = r->counter(counter);
        if (!v) return "–";
        return format ? format(*v) : number(*v);
    }

    // Collects the levels from every kind of name, so a level measured only for memory still gets
    // a row in the other tables, filled with dashes. The set removes duplicates and sorts by
    // number.
    std::vector<int> levels() const {
        std::set<int> out;
        for (const auto& [name, r] : results_)
            if (const int n = levelOf(name)) out.insert(n);
        return {out.begin(), out.end()};
    }
    // The prefix is matched as plain text, so its closing slash matters: "level01/build/" leaves
    // out "level01/build-fresh/cp0", while "level01/build" would take it in.
    std::vector<std::string> startingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& [name, r] : results_)
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        return out;
    }
    // Whether every figure is of the game in a real window.
    bool onlyWindow() const {
        // The emptiness check is needed because all_of is true for an empty range; an empty report
        // would otherwise count as window-only and print nothing at all.
        return !results_.empty() && std::all_of(results_.begin(), results_.end(), [](const auto& e) {
            return e.first.rfind("window/", 0) == 0;
        });
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& [name, r] : results_)
            if (!r.error.empty()) out.push_back(name + ": " + r.error);
        return out;
    }

private:
    std::map<std::string, Result> results_;
};

// Turns a number from levelOf back into the start of a benchmark name, so benchmarks must pad to
// two digits: "level07" gives 7 and is found again, while "level7" would give a row without
// figures.
std::string levelName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "level%02d", n);
    return name;
}

std::string verdict(bool met) { return met ? "met" : "**missed**"; }

// One goal's worst figure over everything measured.
struct Worst {
    double value = -1;
    std::string where;
    bool seen = false;
    // The seen flag lets the first figure in whatever its value. A tie keeps the earlier place: 12
    // at level01, 15 at level03 and 15 at level05 leave 15 at level03.
    void offer(double v, const std::string& at) {
        if (!seen || v > value) value = v, where = at, seen = true;
    }
};

// The slowest of a level's builds under a prefix (one per checkpoint).
struct Slowest {
    // Points into the Report that slowestOf was given, so it must not outlive it. Null means that
    // no build was measured or that one failed; the text tells which.
    const Result* result = nullptr;
    std::string checkPoint;
    std::string text = "–";
    std::string faults() const {
        if (!result) return text == "error" ? "error" : "–";
        const auto v = result->counter("page_faults");
        return v ? number(std::round(*v), 4) : "–";
    }
};

Slowest slowestOf(const Report& report, const std::string& prefix) {
    Slowest out;
    for (const std::string& name : report.startingWith(prefix)) {
        const Result* r = report.find(name);
        if (!r || !r->error.empty()) {
            // One failed build voids the whole group, since the failed one might have been the
            // slowest. Starting afresh also drops any result found so far, so callers that test it
            // offer nothing to the goals.
            out = Slowest{};
            out.text = "error";
            return out;
        }
        if (!out.result || r->microseconds > out.result->microseconds) {
            out.result = r;
            // The part after the last slash names the checkpoint: "level03/build/cp2" gives "cp2".
            out.checkPoint = name.substr(name.rfind('/') + 1);
            out.text = duration(r->microseconds) + " (" + out.checkPoint + ")";
        }
    }
    return out;
}

// The figures of the game in a real window (bench_process's window/...),
// printed when there are any, with their goals.
void printWindow(const Report& report, const std::string& of) {
    const std::vector<std::string> measured = report.startingWith("window/");
    if (measured.empty()) return;
    // These spellings are parts of the benchmark names looked up below, so they must match them
    // exactly. Going through the arrays also fixes the row order, with software before OpenGL.
    const char* drivers[] = {"software", "opengl"};
    const char* sizes[] = {"1280x720", "1920x1080"};
    // The counters read with this are in milliseconds and duration takes microseconds.
    const auto ms = [](double v) { return duration(v * 1e3); };
    const auto fps = [](double v) { return number(v); };
    std::printf("\n### In a real window (Xvfb; %s; memory: the largest of the runs)\n\n", of.c_str());
    std::printf("| level | renderer | window | fps held (30) | slowest frame | slowest frame after a build | "
                "processor per frame | peak memory |\n|---|---|---|---|---|---|---|---|\n");
    Worst frame1080, frame720, afterBuild, softwarePeak, glPeak, firstFrame;
    for (int n : report.levels())
        for (const char* driver : drivers)
            for (const char* size : sizes) {
                const std::string name = "window/" + levelName(n) + "/" + driver + "/" + size;
                if (!report.find(name)) continue;
                std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", levelName(n).c_str(), driver, size,
                            report.counter(name, "held_fps", fps).c_str(), report.counter(name, "worst_ms", ms).c_str(),
                            report.counter(name, "worst_after_build_ms", ms).c_str(),
                            report.counter(name, "cpu_ms_per_frame", ms).c_str(),
                            report.counter(name, "peak_rss_MiB", mib).c_str());
                const Result* r = report.find(name);
                // A failed run keeps its table row, with "error" in the cells, but must not enter
                // the goals.
                if (!r->error.empty()) continue;
                const std::string where = levelName(n) + " at " + size;
                // The std::string makes this a comparison of text; two const char pointers would
                // be compared by address.
                const bool software = driver == std::string("software"), large = size == std::string("1920x1080");
                // The frame-time goals are for the software renderer, so OpenGL times appear in
                // the table without being judged. Frames after a build and peak memory are judged
                // at 1920x1080, memory for each renderer apart.
                if (const auto v = r->counter("worst_ms"); v && software) (large ? frame1080 : frame720).offer(*v, where);
                if (const auto v = r->counter("worst_after_build_ms"); v && software && large) afterBuild.offer(*v, where);
                if (const auto v = r->counter("peak_rss_MiB"); v && large) (software ? softwarePeak : glPeak).offer(*v, where);
            }
    std::printf("\n| start to the first frame shown | renderer | window | time | peak memory |\n|---|---|---|---|---|\n");
    for (const char* driver : drivers)
        for (const char* size : sizes) {
            const std::string name = std::string("window/startup/") + driver + "/" + size;
            if (!report.find(name)) continue;
            std::printf("| main menu | %s | %s | %s | %s |\n", driver, size, report.time(name).c_str(),
                        report.counter(name, "peak_rss_MiB", mib).c_str());
            const Result* r = report.find(name);
            if (!r->error.empty()) continue;
            // One goal covers both renderers and both window sizes. The time is turned from
            // microseconds into milliseconds to match its limit.
            firstFrame.offer(r->microseconds / 1e3, std::string(driver) + " at " + size);
            // The menu's peak goes into the same worst figures as the levels', so the memory goals
            // cover both.
            if (const auto v = r->counter("peak_rss_MiB"); v && size == std::string("1920x1080"))
                (driver == std::string("software") ? softwarePeak : glPeak).offer(*v, std::string("main menu at ") + size);
        }
    const double maxPeakMiB = kMaxPeakMB * 1e6 / kMiB;
    std::printf("\n### Goals in a real window\n\n| goal | worst figure | where | |\n|---|---|---|---|\n");
    // The unseen case must come first: a Worst that was offered nothing holds -1, which is below
    // every limit, so the caller's met is already true for a goal that was not measured.
    const auto line = [](const char* goal, const Worst& w, const std::string& figure, bool met) {
        if (!w.seen) std::printf("| %s | – | not measured | |\n", goal);
        else std::printf("| %s | %s | %s | %s |\n", goal, figure.c_str(), w.where.c_str(), verdict(met).c_str());
    };
    line("software, one core, 1920x1080: every frame < 16.7 ms", frame1080, duration(frame1080.value * 1e3),
         frame1080.value < kMaxFrameMs1080);
    line("the same, the two frames after a build < 33 ms", afterBuild, duration(afterBuild.value * 1e3),
         afterBuild.value < kMaxFrameAfterBuildMs);
    line("software, one core, 1280x720: every frame < 8 ms", frame720, duration(frame720.value * 1e3),
         frame720.value < kMaxFrameMs720);
    // The figure is shown in both units: 140 MiB times 1048576 / 1e6 is 146.8 MB. The comparison
    // itself is made in MiB.
    line("peak memory at 1920x1080 < 150 MB (143 MiB), software", softwarePeak,
         mib(softwarePeak.value) + " (" + number(softwarePeak.value * kMiB / 1e6) + " MB)",
         softwarePeak.value < maxPeakMiB);
    line("peak memory at 1920x1080 < 150 MB (143 MiB), OpenGL", glPeak,
         mib(glPeak.value) + " (" + number(glPeak.value * kMiB / 1e6) + " MB)", glPeak.value < maxPeakMiB);
    line("start to the first frame shown < 300 ms", firstFrame, duration(firstFrame.value * 1e3),
         firstFrame.value < kMaxStartupMs);
}

// Prints the whole report and returns the exit code: 1 if any benchmark failed, otherwise 0. A
// missed goal is marked in the table but does not change the code.
int print(const Report& report, int runs) {
    const std::string of = runs > 1 ? "median of " + std::to_string(runs) + " runs" : "one run";
    // With window figures alone, the tables below would hold nothing but dashes, so they are left
    // out.
    if (report.onlyWindow()) {
        printWindow(report, of);
        return report.errors().empty() ? 0 : 1;
    }
    Worst ratio, update, tick, build, freshBuild, startup, memory;

    std::printf("### Frames of play (per frame, %s)\n\n", of.c_str());
    std::printf("| level | physics step | level update | update / step (≤ %.2f) | game screen tick | tick / step | "
                "frame 640x480 | frame 960x720 | frame 1280x720 | slowest frame 1280x720 |\n",
                kMaxUpdatePerStep);
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (int n : report.levels()) {
        const std::string l = levelName(n);
        if (const Result* r = report.find(l + "/update"); r && r->error.empty()) {
            // The ratio is taken as the benchmark recorded it, not worked out here from the two
            // times. The update's own time is offered in milliseconds, the unit of its limit.
            if (const auto v = r->counter("update_per_step")) ratio.offer(*v, l);
            update.offer(r->microseconds / 1e3, l);
        }
        if (const Result* r = report.find(l + "/tick"); r && r->error.empty())
            if (const auto v = r->counter("tick_per_step")) tick.offer(*v, l);
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", l.c_str(),
                    report.counter(l + "/update", "step_us", [](double v) { return duration(v); }).c_str(),
                    report.time(l + "/update").c_str(), report.counter(l + "/update", "update_per_step").c_str(),
                    report.time(l + "/tick").c_str(), report.counter(l + "/tick", "tick_per_step").c_str(),
                    report.time(l + "/frame/640x480").c_str(), report.time(l + "/frame/960x720").c_str(),
                    report.time(l + "/frame/1280x720").c_str(),
                    report.counter(l + "/frame/1280x720", "worst_ms",
                                   [](double v) { return duration(v * 1e3); })
                        .c_str());
    }

    std::printf("\n### Level builds and memory (%s; memory: one run)\n\n", of.c_str());
    std::printf("| level | build at the start | slowest checkpoint build (< %.0f ms) | its page faults | "
                "slowest build, memory fresh from the system | its page faults | old level's teardown | "
                "first frame after the build | peak memory 960x720 | peak memory 1920x1080 |\n",
                kMaxBuildMs);
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (int n : report.levels()) {
        const std::string l = levelName(n);
        // As-played and fresh-memory builds are kept apart by the slash after "build" and judged
        // as two goals against the same limit.
        const Slowest asPlayed = slowestOf(report, l + "/build/"), fresh = slowestOf(report, l + "/build-fresh/");
        if (asPlayed.result) build.offer(asPlayed.result->microseconds / 1e3, l + " (" + asPlayed.checkPoint + ")");
        if (fresh.result) freshBuild.offer(fresh.result->microseconds / 1e3, l + " (" + fresh.checkPoint + ")");
        // Both sizes feed one worst figure, which the main menu's peaks join further down; the
        // place recorded with it tells which of them was the largest.
        for (const char* size : {"960x720", "1920x1080"})
            if (const Result* r = report.find("memory/" + l + "/" + size); r && r->error.empty())
                if (const auto v = r->counter("peak_rss_MiB")) memory.offer(*v, l + " at " + size);
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", l.c_str(),
                    report.time(l + "/build/cp0").c_str(), asPlayed.text.c_str(), asPlayed.faults().c_str(),
                    fresh.text.c_str(), fresh.faults().c_str(),
                    report.counter(l + "/build/cp0", "teardown_ms", [](double v) { return duration(v * 1e3); }).c_str(),
                    report.counter(l + "/build/cp0", "first_frame_ms", [](double v) { return duration(v * 1e3); })
                        .c_str(),
                    report.counter("memory/" + l + "/960x720", "peak_rss_MiB", mib).c_str(),
                    report.counter("memory/" + l + "/1920x1080", "peak_rss_MiB", mib).c_str());
    }

    std::printf("\n### The game as a process (%s; memory: one run)\n\n", of.c_str());
    std::printf("| figure | value |\n|---|---|\n");
    std::printf("| start to the main menu's first frame | %s |\n", report.time("startup/main_menu").c_str());
    std::printf("| the same, first launch (no save store yet) | %s |\n",
                report.time("startup/main_menu_first_launch").c_str());
    std::printf("| start to exit after that one frame | %s |\n",
                report.counter("startup/main_menu", "to_exit_ms", [](double v) { return duration(v * 1e3); }).c_str());
    for (const char* size : {"960x720", "1920x1080"}) {
        const std::string name = std::string("memory/main_menu/") + size;
        std::printf("| peak memory, main menu %s | %s |\n", size, report.counter(name, "peak_rss_MiB", mib).c_str());
        if (const Result* r = report.find(name); r && r->error.empty())
            if (const auto v = r->counter("peak_rss_MiB")) memory.offer(*v, std::string("main menu at ") + size);
    }
    // The slower of the two kinds of launch decides the startup goal, and its label tells which
    // one it was.
    for (const char* name : {"startup/main_menu", "startup/main_menu_first_launch"})
        if (const Result* r = report.find(name); r && r->error.empty())
            startup.offer(r->microseconds / 1e3, name == std::string("startup/main_menu") ? "later launches"
                                                                                            : "first launch");

    // Engine benchmarks are recognised by how their names begin, so one with another beginning
    // gets no row here, though its failure would still be listed at the end.
    const std::vector<std::string> engine = report.startingWith("BM_");
    std::vector<std::string> mixer = report.startingWith("MixOneBlock");
    if (!engine.empty() || !mixer.empty()) {
        std::printf("\n### Engine (%s)\n\n| benchmark | time | note |\n|---|---|---|\n", of.c_str());
        for (const auto& list : {engine, mixer})
            for (const std::string& name : list) {
                const Result* r = report.find(name);
                std::printf("| %s | %s | %s |\n", name.c_str(), report.time(name).c_str(), r ? r->label.c_str() : "");
            }
    }

    const double maxPeakMiB = kMaxPeakMB * 1e6 / kMiB;
    std::printf("\n### Goals\n\n| goal | worst figure | where | |\n|---|---|---|---|\n");
    // As in printWindow, a goal without a figure must be caught before met is looked at, because
    // the starting value of -1 passes every limit.
    const auto line = [](const char* goal, const Worst& w, const std::string& figure, bool met) {
        if (!w.seen) std::printf("| %s | – | not measured | |\n", goal);
        else std::printf("| %s | %s | %s | %s |\n", goal, figure.c_str(), w.where.c_str(), verdict(met).c_str());
    };
    // The goal texts spell out their limits, so changing a kMax constant means changing the text
    // here and in printWindow as well. The two ratio goals accept the exact limit, while the times
    // and memory must stay below theirs.
    line("a frame of play ≤ 1.25 physics steps of its world", ratio, number(ratio.value) + " steps",
         ratio.value <= kMaxUpdatePerStep);
    line("a frame of play < 4 ms, whatever its world", update, duration(update.value * 1e3),
         update.value < kMaxUpdateMs);
    line("the game screen's tick ≤ 1.5 physics steps", tick, number(tick.value) + " steps",
         tick.value <= kMaxTickPerStep);
    line("a level builds in < 20 ms, as play rebuilds it", build, duration(build.value * 1e3),
         build.value < kMaxBuildMs);
    line("the same, every picture on memory fresh from the system", freshBuild, duration(freshBuild.value * 1e3),
         freshBuild.value < kMaxBuildMs);
    line("start to the main menu < 300 ms", startup, duration(startup.value * 1e3), startup.value < kMaxStartupMs);
    line("peak memory < 150 MB (143 MiB)", memory, mib(memory.value) + " (" + number(memory.value * kMiB / 1e6) + " MB)",
         memory.value < maxPeakMiB);

    // Adds the window tables and their own goals when the files hold both kinds of figures;
    // without window figures it prints nothing.
    printWindow(report, of);

    // Goes over all results, so a failed benchmark that has no cell in any table is still named.
    const std::vector<std::string> errors = report.errors();
    if (!errors.empty()) {
        std::printf("\nBenchmarks that failed:\n\n");
        for (const std::string& e : errors) std::printf("- %s\n", e.c_str());
    }
    return errors.empty() ? 0 : 1;
}

} // namespace

// Exit codes are 0 for a report or for help, 1 when a benchmark failed and 2 when no file was
// given. A help option wins wherever it stands among the arguments, as nothing is loaded before
// they have all been read.
int main(int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::puts("usage: bench_report FILE.json...");
            return 0;
        }
        files.push_back(a);
    }
    if (files.empty()) {
        std::fputs("usage: bench_report FILE.json...\n", stderr);
        return 2;
    }
    int runs = 1;
    // Loading is a statement of its own because load sets runs. Inside the call to print the order
    // of evaluating the arguments is not fixed, and runs could be copied while it still holds 1.
    auto results = load(files, runs);
    return print(Report(std::move(results)), runs);
}
