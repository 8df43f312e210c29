// Renders a symbol of an art package, or a level map, to a PNG for review.
//
//   render_art [options] PACKAGE/SYMBOL
//   render_art [options] --map NAME
//
// Options:
//   --assets DIR     the assets folder (default: the game's own)
//   --frame N        show the clip on frame N (default 1)
//   --label NAME     show the clip on the frame of a label
//   --ticks N        run N frames on a stage first, so nested clips animate
//   --scale S        pixels per art pixel (default 1)
//   --ground G       transparent (default), white, or #rrggbb
//   --out FILE       the PNG to write (default: SYMBOL.png or NAME.png)
//
// The picture covers the object's bounds; their place in the art's own
// coordinates is printed, so a designer can tell where the origin lies.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/art/ArtLibrary.h"
#include "engine/art/LevelClip.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/display/Snapshot.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace {

int usage() {
    std::fputs("usage: render_art [--assets DIR] [--frame N | --label NAME] [--ticks N] [--scale S]\n"
               "                  [--ground transparent|white|#rrggbb] [--out FILE] (PACKAGE/SYMBOL | --map NAME)\n",
               stderr);
    return 2;
}

bool parseGround(const std::string& s, px::Color& out) {
    if (s == "transparent") {
        out = {0, 0, 0, 0};
        return true;
    }
    if (s == "white") {
        out = {255, 255, 255, 255};
        return true;
    }
    if (s.size() == 7 && s[0] == '#') {
        char* end = nullptr;
        const unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
        if (end && !*end) {
            out = px::Color::fromRgb(std::uint32_t(v));
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::string assets, target, map, out, label;
    int frame = 1, ticks = 0;
    double scale = 1.0;
    px::Color ground{0, 0, 0, 0};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--assets") assets = value();
        else if (a == "--map") map = value();
        else if (a == "--out") out = value();
        else if (a == "--label") label = value();
        else if (a == "--frame") frame = std::atoi(value().c_str());
        else if (a == "--ticks") ticks = std::atoi(value().c_str());
        else if (a == "--scale") scale = std::atof(value().c_str());
        else if (a == "--ground") {
            if (!parseGround(value(), ground)) return usage();
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (!a.empty() && a[0] != '-' && target.empty()) target = a;
        else return usage();
    }
    const std::size_t slash = target.find('/');
    if ((map.empty() == target.empty()) || (!target.empty() && slash == std::string::npos) || !(scale > 0) ||
        ticks < 0 || frame < 1)
        return usage();
    if (assets.empty()) assets = px::Paths::resolve(px::Settings(), argv[0]).assetsDir;

    px::ArtLibrary art(assets);
    px::DisplayObjectPtr object;
    if (!map.empty()) {
        object = art.createLevel(map);
        if (out.empty()) out = map + ".png";
    } else {
        object = art.create(target.substr(0, slash), target.substr(slash + 1));
        if (out.empty()) out = target.substr(slash + 1) + ".png";
    }
    if (auto clip = std::dynamic_pointer_cast<px::MovieClip>(object)) {
        if (!label.empty()) clip->gotoAndStop(label);
        else clip->gotoAndStop(frame);
        if (ticks > 0) {
            auto stage = px::Stage::create();
            stage->addChild(clip);
            for (int t = 0; t < ticks; ++t) stage->frame();
            stage->removeChild(clip);
        }
    }
    const px::Rect b = object->getBounds(object.get());
    if (b.empty()) {
        std::fprintf(stderr, "render_art: %s shows nothing\n", map.empty() ? target.c_str() : map.c_str());
        return 1;
    }
    const int w = int(std::ceil(b.width * scale)), h = int(std::ceil(b.height * scale));
    auto renderer = px::Renderer::offscreen(16, 16);
    if (!renderer) return 1;
    const px::Image img = px::drawToImage(*object, *renderer, w, h,
                                          px::Matrix::scaling(scale, scale) * px::Matrix::translation(-b.x, -b.y),
                                          ground);
    if (!px::savePng(img, out)) return 1;
    std::printf("%s: %dx%d pixels, bounds x %g y %g width %g height %g\n", out.c_str(), w, h, b.x, b.y, b.width,
                b.height);
    return 0;
}
