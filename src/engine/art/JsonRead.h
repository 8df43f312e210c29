#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace px::art {

using Json = nlohmann::json;

// Art files nest no deeper than the save store (a deeper file is refused
// before anything recurses over it), and no picture made from their numbers
// is larger than this many pixels a side.
constexpr int kMaxJsonDepth = 64;
constexpr double kMaxPictureSide = 8192;

// Reads values out of art files without ever throwing: a value of the wrong
// kind gets one line on stderr naming the file and the element, and the
// default is used. `where` says which element is being read
// ("symbol \"aMenu\" layer 2 frame 5").
class JsonRead {
public:
    explicit JsonRead(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    // Where picture paths of this file start, relative to the assets folder.
    const std::string& imageBase() const { return imageBase_; }
    void setImageBase(std::string base) { imageBase_ = std::move(base); }
    void error(const std::string& where, const std::string& what) const;

    double number(const Json& j, const char* key, double fallback, const std::string& where) const;
    int integer(const Json& j, const char* key, int fallback, const std::string& where) const;
    // The size in pixels of something drawn as one picture (a text box),
    // from "width" and "height": a negative side reads as 0, one above
    // kMaxPictureSide as that, with one line.
    void pictureSize(const Json& j, double& width, double& height, const std::string& where) const;
    bool flag(const Json& j, const char* key, bool fallback, const std::string& where) const;
    std::string text(const Json& j, const char* key, const std::string& fallback, const std::string& where) const;
    // An object member that must be an object or an array, if present.
    const Json* object(const Json& j, const char* key, const std::string& where) const;
    const Json* array(const Json& j, const char* key, const std::string& where) const;

private:
    std::string file_;
    std::string imageBase_ = "art/";
};

// Reads a whole JSON file. On failure answers false and says why in `error`
// (the file cannot be opened, is not a regular file, is nested deeper than
// kMaxJsonDepth, or where the JSON breaks).
bool readJsonFile(const std::string& path, Json& out, std::string& error);

// "#rrggbb", "#rgb" or "#aarrggbb" (alpha first, as the level editor writes
// colours), or a number 0xRRGGBB. Answers none for anything else.
std::optional<Color> parseColor(const Json& value);
std::optional<Color> parseColor(const std::string& text);

} // namespace px::art
