/*
 * Creates a renderer only for offscreen drawing, and records each address before checking it,
 * refused ones included.
 */
#include "HeadlessHost.h"

#include "engine/render/Renderer.h"

namespace px {

HeadlessHost::HeadlessHost(Drawing drawing) {
    if (drawing == Drawing::Offscreen) renderer_ = Renderer::offscreen(640, 480);
}

HeadlessHost::~HeadlessHost() = default;

bool HeadlessHost::openUrl(const std::string& url) {
    opened.push_back(url);
    return isWebAddress(url);
}

} // namespace px
