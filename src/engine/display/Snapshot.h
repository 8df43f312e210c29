#pragma once
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/display/Bitmap.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"

namespace px {

class DisplayObject;
class Renderer;

// Draws `source` and its visible children into a new image of width by
// height pixels on the given ground (transparent by default, or opaque white
// for a picture to blur under a menu). `m` places the source's own
// coordinates in the image; the source's own transform, alpha and visibility
// are not applied, so a hidden object can be photographed where it stood:
// pass its concatenatedMatrix() to get it as the stage shows it. Textures
// are filtered (smoothed). Pixels come back straight, not premultiplied.
Image drawToImage(const DisplayObject& source, Renderer& renderer, int width, int height, const Matrix& m,
                  Color ground = {0, 0, 0, 0});

// A bitmap of `area` (in the source's own coordinates) of the source: the
// picture is `area` cut to whole pixels (at least 1 by 1), and the bitmap is
// placed at the area's top-left corner and scaled to exactly its size, so it
// covers what it shows. Rasterising a sprite is then:
//     auto b = bitmapOf(*s, r, s->localBounds()); s->removeChildren(); s->addChild(b);
BitmapPtr bitmapOf(const DisplayObject& source, Renderer& renderer, const Rect& area, Color ground = {0, 0, 0, 0},
                   bool smoothing = true);

} // namespace px
