#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/art/ArtDefs.h"
#include "engine/art/JsonRead.h"
#include "engine/art/LevelClip.h"

namespace px::art {

// A level map (Tiled JSON), read once.
struct MapDef {
    struct Child {
        ItemDef item;
        // Shapes, pictures and markers of the map come inside a clip of
        // their own, so a builder can rasterise or fill them like any child.
        bool wrapped = false;
    };
    std::string name;
    std::string file;
    std::string package;  // the map's default package for symbol names
    bool readable = false;
    std::vector<Child> children;
    std::map<std::string, std::vector<Outline>> outlines;
};

// `assetsDir` bounds where the map may take its pictures from.
std::shared_ptr<const MapDef> readMap(const std::string& name, const std::string& path, const std::string& assetsDir);
std::shared_ptr<const MapDef> mapFromJson(const std::string& name, const std::string& fileLabel, const Json& root,
                                          const std::string& mapDir, const std::string& assetsDir);

} // namespace px::art
