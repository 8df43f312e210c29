/*
 * Feeds an ArtLibrary fixture packages and maps with faults in them, and checks both what it logs
 * and what it returns. The table of ErrorCase rows drives ReportAndGoOn, which asks for one clip
 * per row and then puts it through a stage frame. The plain tests below it cover repeated requests
 * and whole level maps. Each test makes its own library first and its LogCapture next, ahead of
 * the calls whose lines it reads.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ArtFixtures.h"
#include "engine/art/LevelClip.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"

using namespace px;

namespace {

struct ErrorCase {
    const char* name;
    const char* package;
    const char* symbol;
    // Each fragment is looked for on its own, so neither their order nor further lines matter to a
    // row.
    std::vector<const char*> expect;  // fragments of the lines on stderr
};

// Names the case in test listings.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class LoaderErrors : public ::testing::TestWithParam<ErrorCase> {};

// Every bad input gives a line naming the file and the element, and a
// usable object that the game can go on with.
TEST_P(LoaderErrors, ReportAndGoOn) {
    const ErrorCase& c = GetParam();
    ArtLibrary art{pxtest::fixtures()};
    LogCapture log;
    auto made = art.createClip(c.package, c.symbol);
    // An ASSERT, since the clip goes on to the stage below and a null one would end the whole run
    // instead of this case.
    ASSERT_TRUE(made);
    for (const char* fragment : c.expect) EXPECT_TRUE(log.contains(fragment)) << fragment;
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // test. It runs over every captured line, so an unexpected message without the prefix fails
    // the case too.
    for (const auto& line : log.lines()) EXPECT_EQ(line.rfind("art: ", 0), 0u) << line;
    // It can be shown and ticked like any clip.
    auto stage = Stage::create();
    stage->addChild(made);
    stage->frame();
}

// The lambda at the end turns the name field into the test's name. GoogleTest accepts only
// letters, digits and underscores there and wants no duplicates, so a new row needs a unique name
// without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Table, LoaderErrors,
    ::testing::Values(
        ErrorCase{"MissingPackage", "nosuch", "thing", {"nosuch.json cannot be opened", "no symbol \"thing\""}},
        ErrorCase{"MalformedPackage", "malformed", "a", {"malformed.json is not valid JSON", "parse_error"}},
        ErrorCase{"MissingSymbol", "demo", "nothing", {"demo.json has no symbol \"nothing\""}},
        ErrorCase{"BadColour", "broken", "badColour", {"broken.json: symbol \"badColour\" path 1", "\"#zz0000\" is not a colour"}},
        ErrorCase{"BadPathData", "broken", "badPath", {"symbol \"badPath\" path 1: path data: unknown command 'X'"}},
        ErrorCase{"BadItems", "broken", "badItem",
                  {"symbol \"badItem\" item 1: an item needs one of", "symbol \"badItem\" item 2: \"x\" is not a number"}},
        ErrorCase{"BadTimeline", "broken", "badTimeline",
                  {"keyframes must come in rising frame order", "the label \"late\" needs a frame number"}},
        ErrorCase{"SymbolsElsewhere", "broken", "elsewhere",
                  {"nosuchpackage.json cannot be opened", "broken.json has no symbol \"missing\""}},
        ErrorCase{"PicturesOutsideTheArt", "broken", "escape", {"\"../../secret.png\" is not a path below the art folder"}},
        ErrorCase{"BadNames", "../demo", "box", {"\"../demo\" is not a package name"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoaderErrors, AMissingSymbolIsReportedOnce) {
    ArtLibrary art{pxtest::fixtures()};
    LogCapture log;
    art.create("demo", "ghost");
    art.create("demo", "ghost");
    // The count is taken after two failed requests and before symbol() is called, so it speaks for
    // create() alone: the second request adds no line.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(art.symbol("demo", "ghost").valid());
    // A failed lookup must not spoil the package: another symbol of it still resolves in the same
    // library.
    EXPECT_EQ(art.symbol("demo", "box").fullName(), "demo/box");
}

TEST(LoaderErrors, BrokenMapsGiveWhatTheyCan) {
    ArtLibrary art{pxtest::fixtures()};
    LogCapture log;
    // One map carries all the faults, so each message below also shows that the loader went on
    // past the faults before it.
    auto level = art.createLevel("broken_level");
    EXPECT_TRUE(log.contains("broken_level.tmj: layer \"tiles\": tile layers are not used"));
    EXPECT_TRUE(log.contains("layer \"outside\": the image \"../../../../etc/passwd\" lies outside the assets folder"));
    EXPECT_TRUE(log.contains("object 1 \"tile\": tile objects are not used"));
    EXPECT_TRUE(log.contains("symbol \"nowhere\" names no package"));
    EXPECT_TRUE(log.contains("object 3 \"land\": \"x\" is not a number"));
    EXPECT_TRUE(log.contains("the property \"fill\" \"green\" is not a colour"));
    EXPECT_TRUE(log.contains("an outline of the level data needs a name"));
    EXPECT_TRUE(log.contains("the outline kind \"spiral\""));
    EXPECT_TRUE(log.contains("the property \"symbol\" is not a text"));
    EXPECT_TRUE(log.contains("object 9 \"shape\": a point needs x and y"));
    EXPECT_TRUE(log.contains("an object is not an object"));
    std::vector<std::string> names;
    // Names are gathered in child order, so the comparison below fixes the number of children and
    // their stacking as well as their names.
    for (const auto& c : level->children()) names.push_back(c->name());
    // Objects of the wrong kinds still give what they can: an unnamed marker, a shape, an unnamed object.
    EXPECT_EQ(names, (std::vector<std::string>{"ghost", "land", "", "shape", ""}));
    EXPECT_EQ(level->levelData("odd").size(), 1u);  // kept, with the kind its shape suggests
}

TEST(LoaderErrors, MissingAndMalformedMapsGiveEmptyLevels) {
    ArtLibrary art{pxtest::fixtures()};
    LogCapture log;
    auto none = art.createLevel("nosuch_level");
    auto bad = art.createLevel("malformed");
    auto sneaky = art.createLevel("../art/demo");
    // This name starts with an ordinary folder and climbs out only afterwards, so a check for a
    // leading ".." would let it through.
    auto sneakyInside = art.createLevel("c5/../../art/demo");
    // A refused or unreadable map still yields a level object, which callers can use without
    // testing for null.
    EXPECT_EQ(none->numChildren(), 0);
    EXPECT_EQ(bad->numChildren(), 0);
    EXPECT_EQ(sneaky->numChildren(), 0);
    EXPECT_EQ(sneakyInside->numChildren(), 0);
    EXPECT_TRUE(log.contains("\"c5/../../art/demo\" is not a level map name"));
    EXPECT_TRUE(log.contains("nosuch_level.tmj cannot be opened"));
    EXPECT_TRUE(log.contains("nosuch_level.tmj"));
    EXPECT_TRUE(log.contains("malformed.tmj is not valid JSON"));
    EXPECT_TRUE(log.contains("\"../art/demo\" is not a level map name"));
    EXPECT_FALSE(art.hasMap("nosuch_level"));
}

} // namespace
