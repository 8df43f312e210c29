#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/art/VectorShape.h"
#include "engine/display/TextField.h"
#include "engine/display/Timeline.h"

namespace px::art {

// What the art files say, read once and shared by every instance.

struct TextDef {
    std::string text;
    TextField::Font font = TextField::Font::Sans;
    double size = 12;
    bool bold = false;
    std::uint32_t color = 0;
    TextField::Align align = TextField::Align::Left;
    TextField::AutoSize autoSize = TextField::AutoSize::None;
    bool wordWrap = false;
    double width = 100, height = 20;
};

// One thing placed in a frame, a button state or a map.
struct ItemDef {
    enum class Kind { Symbol, Shape, Text, Image };
    Kind kind = Kind::Shape;
    std::string symbol;                 // Symbol: "Name" (same package) or "package/Name"
    VectorShapePtr shape;               // Shape
    std::shared_ptr<const TextDef> text;  // Text
    std::string image;                  // Image: a PNG below the art folder
    std::string name;                   // the instance name
    std::string key;                    // identity across keyframes of a layer
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
};

struct KeyframeDef {
    int frame = 1;  // first frame
    int end = 1;    // last frame (before the next keyframe)
    std::vector<ItemDef> items;
    bool tween = false;          // items move towards the next keyframe's
    double ease = 0;             // -1 (slow start) .. 1 (slow end)
    std::vector<int> spanStart;  // per item: where its instance was first placed
};

struct LayerDef {
    std::string name;
    std::vector<KeyframeDef> keys;  // by frame
};

struct FrameAction {
    enum class Kind { Stop, Play, GotoAndStop, GotoAndPlay };
    Kind kind = Kind::Stop;
    int frame = 0;      // go-to by number
    std::string label;  // go-to by label
};

struct TimelineDef {
    int totalFrames = 1;
    std::vector<FrameLabel> labels;
    std::map<int, FrameAction> actions;
    std::vector<LayerDef> layers;  // bottom first
};

struct SymbolDef {
    enum class Kind { Clip, Shape, Button, Bitmap, Text, Map };
    Kind kind = Kind::Clip;
    std::string name;
    std::string className;  // a game class registered for it
    std::string baseName;   // a game base class registered for it
    TimelineDef timeline;   // Clip
    VectorShapePtr shape;   // Shape
    // Button: up, over, down, hit; a state that is absent is none.
    std::array<std::vector<ItemDef>, 4> states;
    std::array<bool, 4> hasState{false, false, false, false};
    std::string image;                    // Bitmap
    std::shared_ptr<const TextDef> text;  // Text
    std::string map;                      // Map: a level map's name
};

} // namespace px::art
