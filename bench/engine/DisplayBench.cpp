// The display runtime's cost per frame on a level-sized scene, and the cost
// of rasterising land once.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/art/ArtShape.h"
#include "engine/art/SvgPath.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace {

// Builds a closed outline whose top edge is an S-curve and whose other three sides are straight.
// blob(60, 20) parses to "M0 0 C 20 -20 40 20 60 0 L 60 20 L 0 20 Z": the curve is pulled 20 up at
// a third of the width and 20 down at two thirds, whatever h is.
px::art::VectorShapePtr blob(double w, double h) {
    auto s = std::make_shared<px::art::VectorShape>();
    px::art::VectorPath p;
    p.steps = px::art::parseSvgPath("M0 0 C " + std::to_string(w / 3) + " -20 " + std::to_string(2 * w / 3) + " 20 " +
                                    std::to_string(w) + " 0 L " + std::to_string(w) + " " + std::to_string(h) +
                                    " L 0 " + std::to_string(h) + " Z")
                  .steps;
    p.fill.kind = px::art::Paint::Kind::Solid;
    p.fill.color = {90, 140, 60, 255};
    p.stroke.kind = px::art::Paint::Kind::Solid;
    p.strokeWidth = 3;
    s->paths.push_back(p);
    s->finish();
    return s;
}

// A level: 400 pieces of art in clips (many sharing pictures), a rope layer redrawn every frame.
std::shared_ptr<px::Stage> level(std::shared_ptr<px::Sprite>& ropes) {
    auto stage = px::Stage::create();
    auto clip = std::make_shared<px::MovieClip>();
    // The four outlines are built once and shared through their pointers, so with i % 4 each one
    // serves 100 of the 400 pieces.
    const px::art::VectorShapePtr shapes[4] = {blob(40, 40), blob(60, 20), blob(30, 30), blob(80, 15)};
    for (int i = 0; i < 400; ++i) {
        auto holder = std::make_shared<px::MovieClip>();
        holder->addChild(std::make_shared<px::ArtShape>(shapes[i % 4]));
        // Spreads the pieces by a fixed rule, so every run measures the same scene: x lies in -300
        // to 899 and y in -60 to 539. Piece 40 gets 1480 mod 1200 - 300 = -20 and 2120 mod 600 -
        // 60 = 260.
        holder->setPosition(std::fmod(i * 37.0, 1200.0) - 300, std::fmod(i * 53.0, 600.0) - 60);
        holder->setRotation(i * 7.0);
        clip->addChild(holder);
    }
    // Handed back through the reference parameter, because the caller redraws this layer while the
    // clip holds it as a child.
    ropes = std::make_shared<px::Sprite>();
    clip->addChild(ropes);
    stage->addChild(clip);
    return stage;
}

void BM_FrameAndRenderOfALevel(benchmark::State& state) {
    auto r = px::Renderer::offscreen(640, 480);
    std::shared_ptr<px::Sprite> ropes;
    auto stage = level(ropes);
    stage->pointer({px::PointerEvent::Type::Move, 320, 240});
    int t = 0;
    for (auto _ : state) {
        // Without the clear, each iteration would add 20 more lines to the same drawing, and the
        // time per frame would grow with the number of iterations.
        ropes->graphics().clear();
        for (int k = 0; k < 20; ++k) {
            ropes->graphics().lineStyle(6, 0x8C815B);
            // The start point moves through y 100 to 109 with t, so consecutive frames never draw
            // the same lines.
            ropes->graphics().moveTo(k * 30, 100 + (t % 10));
            ropes->graphics().lineTo(k * 30 + 25, 110);
        }
        stage->frame();
        stage->render(*r);
        ++t;
    }
}
BENCHMARK(BM_FrameAndRenderOfALevel)->Unit(benchmark::kMillisecond);

void BM_FrameOfALevel(benchmark::State& state) {
    std::shared_ptr<px::Sprite> ropes;
    auto stage = level(ropes);
    stage->pointer({px::PointerEvent::Type::Move, 320, 240});
    // The rope layer stays empty and nothing is rendered, so this times the stage's own frame
    // work.
    for (auto _ : state) stage->frame();
}
BENCHMARK(BM_FrameOfALevel)->Unit(benchmark::kMicrosecond);

void BM_RasteriseLand(benchmark::State& state) {
    const auto land = blob(double(state.range(0)), 400);
    for (auto _ : state) {
        px::Point origin;
        benchmark::DoNotOptimize(land->rasterize(1.0, origin));
    }
}
// Both widths share the height of 400, so the second run covers four times the area of the first.
BENCHMARK(BM_RasteriseLand)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
