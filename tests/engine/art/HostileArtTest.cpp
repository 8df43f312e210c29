// Hostile art files written into a scratch assets folder: each is reported in
// one line naming its file and the element, and the level or symbol still
// builds, ticks and draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/art/ArtLibrary.h"
#include "engine/art/LevelClip.h"
#include "engine/core/Log.h"
#include "engine/display/Snapshot.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"
#include "support/TempDir.h"

using namespace px;
using nlohmann::json;

namespace {

// A map of one object layer holding the given objects.
std::string mapOf(const json& objects, bool dataLayer = false) {
    json layer = {{"name", "art"}, {"type", "objectgroup"}, {"objects", objects}};
    if (dataLayer) layer["properties"] = json::array({{{"name", "data"}, {"type", "bool"}, {"value", true}}});
    return json({{"type", "map"}, {"layers", json::array({layer})}}).dump();
}

// Group layers nested `depth` deep around one object layer, written as text:
// a parser without a depth limit recurses once per level.
std::string deepMap(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"name":"g","type":"group","layers":[)";
        close += "]}";
    }
    return R"({"type":"map","layers":[)" + open + R"({"name":"art","type":"objectgroup","objects":[]})" + close + "]}";
}

struct HostileCase {
    const char* name;
    const char* file;  // below the assets folder
    std::function<std::string()> contents;
    std::vector<const char*> says;  // fragments of the first line on stderr
    // Lines in all: a package that cannot be read also says that the symbol
    // asked of it is missing.
    std::size_t lines = 1;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

const json kHugeText = {{"id", 4},        {"name", "title"}, {"x", 0},
                        {"y", 0},         {"width", 1e9},    {"height", 1e9},
                        {"text", {{"text", "HELLO"}, {"wrap", true}, {"halign", "center"}}}};

const HostileCase kCases[] = {
    {"DeepGroupLayers", "levels/hostile.tmj", [] { return deepMap(100000); },
     {"levels/hostile.tmj", "nested deeper than 64"}},
    {"HugeTextObject", "levels/hostile.tmj", [] { return mapOf(json::array({kHugeText})); },
     {"levels/hostile.tmj", "object 4 \"title\"", "8192"}},
    {"GroupOf1e300", "levels/hostile.tmj",
     [] {
         return mapOf(json::array({{{"id", 2}, {"name", "land"}, {"x", 0}, {"y", 0}, {"width", 10}, {"height", 10},
                                    {"properties", json::array({{{"name", "group"}, {"type", "float"},
                                                                 {"value", 1e300}}})}}}),
                      true);
     },
     {"levels/hostile.tmj", "object 2 \"land\"", "the property \"group\" is not a whole number"}},
    {"NegativeSizes", "levels/hostile.tmj",
     [] {
         return mapOf(json::array({{{"id", 7}, {"name", "box"}, {"x", 0}, {"y", 0}, {"width", -40}, {"height", 20},
                                    {"properties", json::array({{{"name", "fill"}, {"type", "color"},
                                                                 {"value", "#ff0000"}}})}}}));
     },
     {"levels/hostile.tmj", "object 7 \"box\"", "negative"}},
    {"DeepPackage", "art/hostile.json",
     [] {
         std::string deep = R"({"symbols":{"thing":{"items":[)";
         for (int i = 0; i < 100000; ++i) deep += "[";
         for (int i = 0; i < 100000; ++i) deep += "]";
         return deep + "]}}}";
     },
     {"art/hostile.json", "nested deeper than 64"}, 2},
    {"HugeTextInAPackage", "art/hostile.json",
     [] {
         return json({{"symbols",
                       {{"thing", {{"items", json::array({{{"name", "caption"},
                                                           {"text", {{"text", "HI"}, {"width", 1e9}, {"height", 1e12},
                                                                     {"align", "right"}}}}})}}}}}})
             .dump();
     },
     {"art/hostile.json", "symbol \"thing\" item 1", "8192"}},
};

class HostileArt : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileArt, IsReportedInOneLineAndStillBuildsAndDraws) {
    const HostileCase& c = GetParam();
    pxtest::TempDir assets;
    std::filesystem::create_directories(assets / "levels");
    std::filesystem::create_directories(assets / "art");
    std::ofstream(assets / c.file) << c.contents();

    ArtLibrary art{assets.path()};
    LogCapture log;
    const bool isMap = std::string(c.file).rfind("levels/", 0) == 0;
    std::shared_ptr<DisplayObject> made;
    if (isMap) made = art.createLevel("hostile");
    else made = art.createClip("hostile", "thing");
    ASSERT_TRUE(made);
    auto stage = Stage::create();
    stage->addChild(made);
    stage->frame();
    auto renderer = Renderer::offscreen(16, 16);
    ASSERT_TRUE(renderer);
    drawToImage(*made, *renderer, 64, 64, Matrix{});

    EXPECT_EQ(log.lines().size(), c.lines);
    if (log.lines().size() != c.lines)
        for (const auto& line : log.lines()) ADD_FAILURE() << line;
    ASSERT_FALSE(log.lines().empty());
    for (const char* fragment : c.says) EXPECT_TRUE(log.contains(fragment)) << fragment << " in " << log.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Table, HostileArt, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A text field makes a picture of its text only, at most 8192 pixels a side:
// a box far larger than any screen costs nothing, and a text larger than the
// cap is cut with one line naming the field.
TEST(HostileArt, ATextFieldsPictureIsCappedWhateverItsBoxOrText) {
    auto renderer = Renderer::offscreen(16, 16);
    ASSERT_TRUE(renderer);
    std::string manyLines;
    for (int i = 0; i < 400; ++i) manyLines += "x\n";
    struct Case {
        const char* name;
        double box, size;
        std::string text;
        bool cut;
    };
    const Case cases[] = {
        {"a box of 1e9", 1e9, 20, "HELLO", false},
        {"a box of 1e300", 1e300, 20, "HELLO", false},
        {"a line wider than the cap", 100, 200, std::string(60, 'W'), true},
        {"more lines than the cap is high", 100, 40, manyLines, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = std::make_shared<TextField>();
        field->setName("huge");
        field->setSize(c.size);
        field->setBox(c.box, c.box);
        field->setText(c.text);
        LogCapture log;
        const Image img = drawToImage(*field, *renderer, 240, 240, Matrix{});
        drawToImage(*field, *renderer, 240, 240, Matrix{});
        EXPECT_EQ(log.lines().size(), c.cut ? 1u : 0u);
        if (c.cut) {
            EXPECT_TRUE(log.contains("huge"));
        }
        int inked = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) inked += img.at(x, y).a > 0;
        EXPECT_GT(inked, 20);  // the text's top-left part still shows
    }
}

} // namespace
