/*
 * Lets a chapter 2 test map be played straight from its art. MapLevel turns the names of the map's
 * children into bodies, buttons and machines, and MapGame is the chapter's game screen with its
 * level maker swapped for one that answers a MapLevel. Building takes three passes, ground,
 * buttons, then machines, because doors and platforms look up their button in buttons_, which the
 * second pass fills. LayAssetsOver works apart from these: it prepares a folder of links in which
 * a test's art and levels take the place of the game's.
 */
#include "devtools/Chapter2Map.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include "chapter2/Game.h"
#include "chapter2/GameObjects/Blade.h"
#include "chapter2/GameObjects/Button.h"
#include "chapter2/Levels/Level.h"
#include "engine/core/Log.h"

namespace devtools {

namespace {

using chapter1::GeomInfo;

// rfind from position 0 can match only at the start, so this tests the prefix without searching
// the rest of the name.
bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }
bool endsWith(const std::string& s, const std::string& tail) {
    // The length is compared first, because the unsigned subtraction would wrap round for a name
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// The digits of a name: what pairs a door or platform with its button.
std::string numberOf(const std::string& name) {
    // Digits are joined from anywhere in the name: "door12L" and "button12" both give "12". Names
    // without digits give an empty string, and so pair with each other.
    std::string digits;
    for (const char c : name)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits;
}
// A name ending in "L" faces (or extends) left.
int orientOf(const std::string& name) { return endsWith(name, "L") ? -1 : 1; }

constexpr double kHoldDelay = 2, kPlatformDelay = 1;  // s
constexpr double kDefaultRun = 300;                   // px either side of a saw without its run
constexpr double kPatrol = 200;                       // px either side of a box

class MapLevel : public chapter2::Level {
public:
    MapLevel(int id, const std::string& map) : Level(id) {
        Build(LevelArt(map));
        camera->SetViewPoint(frame.x, 0.5, 0);
        camera->SetViewPoint(frame.right(), 0.5, 0);
        for (const std::string& name : ChildNames()) BuildGround(name);
        for (const std::string& name : ChildNames()) BuildButton(name);
        for (const std::string& name : ChildNames()) BuildMachine(name);
    }

private:
    // The names are copied out before a pass begins, so building may add or remove children
    // without upsetting the loop. Unnamed children are skipped, as the name is all that says what
    // to build.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < clip->numChildren(); ++i)
            if (const auto child = clip->getChildAt(i); !child->name().empty()) names.push_back(child->name());
        return names;
    }
    // Prefixes are case-sensitive, and a name that matches none of them builds nothing in this
    // pass.
    void BuildGround(const std::string& name) {
        if (startsWith(name, "land")) CreateLand(name);
        else if (startsWith(name, "wood")) CreateWoodBody(Child(name), OutlineOf(name));
        else if (startsWith(name, "box")) CreateArtBody(name, px::BodyType::Dynamic, {0.2, 0.7, 0});
        else if (startsWith(name, "ledge")) CreateOneSide(Child(name), OutlineOf(name));
        else if (startsWith(name, "beam")) CreatePlank(name, {1, 0.4, 0}, GeomInfo::Plank(100, 10), px::BodyType::Static);
        else if (startsWith(name, "rollBox")) {
            // The patrol is centred on the art: a box at x 500 rolls between 300 and 700.
            const auto s = Child(name);
            CreateRollBox(s, s->x() - kPatrol, s->x() + kPatrol);
        }
    }
    void BuildButton(const std::string& name) {
        // A child such as "button1Light" shares its button's prefix and number. Without this test
        // it would be built as a button too and could take the real one's place in buttons_.
        if (endsWith(name, "Light")) return;
        chapter2::Button* button = nullptr;
        if (startsWith(name, "button")) button = CreateButton(Child(name), orientOf(name));
        else if (startsWith(name, "switch")) button = CreateSwitcher(Child(name), orientOf(name));
        // When two buttons share a number, the later child wins. One that could not be built is
        // left out, so its machine finds no button.
        if (button) buttons_[numberOf(name)] = button;
    }
    void BuildMachine(const std::string& name) {
        const auto button = buttons_.find(numberOf(name));
        // No button is a valid outcome: a door is then logged and skipped, while a platform is
        // still built.
        chapter2::Button* own = button == buttons_.end() ? nullptr : button->second;
        if (startsWith(name, "door")) {
            CreateDoor(Child(name), own, own && own->type == chapter2::Button::NEED_TO_HOLD ? kHoldDelay : 0);
        } else if (startsWith(name, "plat")) {
            CreatePlatform(Child(name), orientOf(name), 0, own, kPlatformDelay);
        } else if (startsWith(name, "saw")) {
            const auto s = Child(name);
            // The map is asked whether it has data for the run before the points are fetched. For
            // "saw1L" that name is "saw1LRun".
            const auto run = clip->levelData(name + "Run").empty() ? std::vector<px::Point>{}
                                                                    : clip->points(name + "Run");
            // The two points may come in either order: x 700 and 200 give a run from 200 to 700.
            // Without a run, a saw at x 500 goes from 200 to 800.
            const double x1 = run.size() >= 2 ? std::min(run[0].x, run[1].x) : s->x() - kDefaultRun;
            const double x2 = run.size() >= 2 ? std::max(run[0].x, run[1].x) : s->x() + kDefaultRun;
            CreateBlade(s, x1, x2, orientOf(name) < 0 ? chapter2::Blade::LEFT : chapter2::Blade::RIGHT);
        }
    }

    // Borrowed pointers: the level owns the buttons, which were adopted when created.
    std::map<std::string, chapter2::Button*> buttons_;
};

class MapGame : public chapter2::Game {
public:
    explicit MapGame(const std::string& map) : Game(onMap(map)) {}

private:
    static Chapter onMap(const std::string& map) {
        Chapter c = chapterTwo();
        // The map's name is captured by value, since the function is called long after this one
        // returns. The number still becomes the level's id, so rules that go by id, such as the
        // jump zones, follow it on a test map too.
        c.createLevel = [map](int n) { return MakeChapter2MapLevel(n, map); };
        return c;
    }
};

} // namespace

std::unique_ptr<chapter1::Level> MakeChapter2MapLevel(int id, const std::string& map) {
    return std::make_unique<MapLevel>(id, map);
}

app::ScreenFactory Chapter2MapScreen(const std::string& map) {
    // The screen is built when the factory is called, so each call gives a fresh game.
    return [map] { return std::static_pointer_cast<px::DisplayObject>(std::make_shared<MapGame>(map)); };
}

std::string LayAssetsOver(const std::string& assets, const std::string& over, const std::string& into) {
    namespace fs = std::filesystem;
    // Passing this to the calls below makes them report failure through it and not by throwing.
    std::error_code ec;
    // Checked before anything is deleted, so a wrong `over` leaves an existing `into` as it was.
    if (!fs::is_directory(over, ec)) return over + " is not a folder";
    // Clears what an earlier run left. Links are removed themselves, not followed, so the assets
    // they point to stay.
    fs::remove_all(into, ec);
    // Links to each entry of `from` not yet in `to`; folders named in `deeper` are merged instead.
    const std::function<void(const fs::path&, const fs::path&, int)> merge = [&](const fs::path& from,
                                                                                 const fs::path& to, int depth) {
        fs::create_directories(to, ec);
        if (!fs::is_directory(from, ec)) return;
        for (const auto& entry : fs::directory_iterator(from, ec)) {
            const fs::path target = to / entry.path().filename();
            // While depth lasts, a folder is made for real and merged; at depth 0 it is linked
            // whole. From `assets` at depth 2, levels/c5 becomes a real folder filled with links.
            // The test for a taken name looks at the link itself, so even a link whose target is
            // gone keeps its place.
            if (depth > 0 && entry.is_directory(ec)) merge(entry.path(), target, depth - 1);
            else if (!fs::exists(fs::symlink_status(target, ec))) fs::create_symlink(fs::absolute(entry.path()), target, ec);
        }
    };
    // The shell's own package stays the game's: a fixture's is a stand-in
    // holding only what its tests need.
    fs::create_directories(fs::path(into) / "art", ec);
    // Placed before the merges because they leave a taken name alone, so a root.json in `over`
    // cannot replace it.
    fs::create_symlink(fs::absolute(fs::path(assets) / "art" / "root.json"), fs::path(into) / "art" / "root.json", ec);
    // `over` is merged before `assets`: the first to take a name keeps it, and the game's files
    // then fill the gaps.
    for (const char* part : {"art", "levels"}) merge(fs::path(over) / part, fs::path(into) / part, 2);
    merge(assets, into, 2);
    // Judges by the folder alone; a single link that failed does not change the answer.
    return fs::is_directory(into, ec) ? "" : "cannot make " + into;
}

} // namespace devtools
