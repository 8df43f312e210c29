/*
 * Builds fresh chapter records and mends stored ones in place. The helpers work on single JSON
 * values: each validator accepts or refuses an entry and hands back its normalised form, and
 * repairList applies one to a whole list. The score caps come from a small table filled at
 * start-up, and repair takes them as an optional pointer. Its answer is a comma-separated list of
 * what was mended.
 */
#include "app/ChapterSave.h"

#include <cmath>
#include <limits>

namespace app {

namespace {

using nlohmann::json;

// A whole number that fits an int, stored as an integer or as a float with
// no fraction (some JSON writers give 300.0).
bool wholeNumber(const json& v, long long& out) {
    if (v.is_number_integer()) {
        out = v.get<long long>();
        return out >= std::numeric_limits<int>::min() && out <= std::numeric_limits<int>::max();
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The finite test comes first, and the range test keeps the cast below defined: 300.0
        // passes as 300, while 300.5 and 1e12 are refused.
        if (!std::isfinite(d) || d != std::floor(d) || std::abs(d) > std::numeric_limits<int>::max()) return false;
        out = static_cast<long long>(d);
        return true;
    }
    return false;
}

bool validScore(const json& v, json& normalised) {
    long long n = 0;
    if (!wholeNumber(v, n) || n < 0) return false;
    normalised = n;
    return true;
}

// Won entries are true; 0 and false mean not won. Other numbers count as won
// (the game's readers took anything but 0 and false as won).
bool validAchievement(const json& v, json& normalised) {
    if (v.is_boolean()) {
        normalised = v;
        return true;
    }
    if (v.is_number()) {
        normalised = v.get<double>() == 0 ? json(0) : json(true);
        return true;
    }
    return false;
}

// Mends a list to `size` entries, keeping every valid entry at its place.
// Answers whether anything changed.
template <class Valid>
bool repairList(json& list, std::size_t size, const json& fallback, Valid valid) {
    if (!list.is_array()) {
        list = json::array();
        for (std::size_t i = 0; i < size; ++i) list.push_back(fallback);
        return true;
    }
    // A wrong length alone counts as a change, so a list of 12 valid scores is padded with three
    // zeros and reported.
    bool changed = list.size() != size;
    json mended = json::array();
    for (std::size_t i = 0; i < size; ++i) {
        json entry;
        if (i < list.size() && valid(list[i], entry)) {
            // JSON numbers compare by value across types: 300.0 becomes 300 without counting as a
            // change, whereas an achievement stored as 1 becomes true and does count.
            changed = changed || entry != list[i];
            mended.push_back(std::move(entry));
        } else {
            changed = changed || i < list.size();
            mended.push_back(fallback);
        }
    }
    list = std::move(mended);
    return changed;
}

// Sets every score above its level's maximum to it; answers whether any was.
bool capScores(json& scores, const std::array<int, ChapterSave::LEVELS>& maximum) {
    // Reads each score as an integer without checking its type, so the list must have been through
    // repairList first.
    bool capped = false;
    for (std::size_t i = 0; i < scores.size() && i < maximum.size(); ++i)
        if (scores[i].get<long long>() > maximum[i]) {
            scores[i] = maximum[i];
            capped = true;
        }
    return capped;
}

void append(std::string& out, const std::string& what) {
    if (!out.empty()) out += ", ";
    out += what;
}

} // namespace

json ChapterSave::defaults() {
    json record = json::object();
    record["currentLevel"] = 1;
    record["scores"] = json::array();
    for (int i = 0; i < LEVELS; ++i) record["scores"].push_back(0);
    record["achievements"] = json::array();
    for (int i = 0; i < ACHIEVEMENTS; ++i) record["achievements"].push_back(0);
    return record;
}

std::string ChapterSave::key(int chapter) { return "chapter" + std::to_string(chapter); }

namespace {
// Starts with null pointers, so a chapter that has registered nothing gets no cap. The table keeps
// addresses, not copies: a registered array must outlive every lookup.
std::array<const ChapterSave::LevelMaxima*, 3>& registeredMaxima() {
    static std::array<const ChapterSave::LevelMaxima*, 3> maxima{};
    return maxima;
}
} // namespace

void ChapterSave::SetLevelMaxima(int chapter, const LevelMaxima& maxScores) {
    // Chapter n sits at index n - 1; a number outside 1 to 3 is ignored here and answers null in
    // levelMaxima.
    if (chapter >= 1 && chapter <= 3) registeredMaxima()[std::size_t(chapter - 1)] = &maxScores;
}

const ChapterSave::LevelMaxima* ChapterSave::levelMaxima(int chapter) {
    return chapter >= 1 && chapter <= 3 ? registeredMaxima()[std::size_t(chapter - 1)] : nullptr;
}

std::string ChapterSave::repair(json& record, const LevelMaxima* maxScores) {
    if (!record.is_object()) {
        record = defaults();
        return "the record was missing or not an object";
    }
    std::string mended;
    long long level = 0;
    // The order matters: contains guards the lookup, and wholeNumber fills level before its range
    // is tested. A level of 0 or 17 goes back to 1.
    if (!record.contains("currentLevel") || !wholeNumber(record["currentLevel"], level) || level < 1 ||
        level > FINISHED) {
        record["currentLevel"] = 1;
        append(mended, "currentLevel");
    } else if (!record["currentLevel"].is_number_integer()) {
        // A level such as 7.0 is valid and is only rewritten as the integer 7, so it is not
        // reported.
        record["currentLevel"] = level;
    }
    // Looking up a missing key inserts null, which repairList replaces with a full default list.
    if (repairList(record["scores"], LEVELS, json(0), validScore)) append(mended, "scores");
    if (maxScores && capScores(record["scores"], *maxScores)) append(mended, "scores above their level's maximum");
    if (repairList(record["achievements"], ACHIEVEMENTS, json(0), validAchievement)) append(mended, "achievements");
    return mended;
}

} // namespace app
