// The game's entry point: the command line, the settings, the runtime and the
// scene it drives. Until the application shell's entry `Pellix4` takes over
// the scene, a small placeholder stands in for it.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/FrameClient.h"
#include "engine/core/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/KeyCodes.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Runtime.h"

namespace {

// A ball rolling over a floor, steered by the arrow keys: enough to see the
// window, the stretch, the keys and the pacing at work.
class PlaceholderScene final : public px::FrameClient {
public:
    void key(const px::KeyEvent& e) override {
        if (e.keyCode == px::key::Left) left_ = e.down;
        if (e.keyCode == px::key::Right) right_ = e.down;
    }
    void pointer(const px::PointerEvent& e) override {
        if (e.type == px::PointerEvent::Type::Down) x_ = e.x;
    }
    void app(px::AppEvent) override {}

    void frame() override {
        velocity_ += (right_ ? 0.6 : 0.0) - (left_ ? 0.6 : 0.0);
        velocity_ *= 0.96;
        x_ += velocity_;
        if (x_ < kRadius || x_ > 640 - kRadius) {
            x_ = std::clamp(x_, kRadius, 640 - kRadius);
            velocity_ = -velocity_;
        }
        angle_ += velocity_ / kRadius * 180.0 / M_PI;
    }

    void render(px::Renderer& r) override {
        r.fillPolygon({{0, 0}, {640, 0}, {640, 480}, {0, 480}}, {}, px::Color::fromRgb(0x7EC8E3));
        r.fillPolygon({{0, 400}, {640, 400}, {640, 480}, {0, 480}}, {}, px::Color::fromRgb(0x5B8C3A));
        r.fillPolygon({{420, 340}, {480, 340}, {480, 400}, {420, 400}}, {}, px::Color::fromRgb(0xB5651D));
        std::vector<px::Point> ball;
        for (int i = 0; i < 32; ++i)
            ball.push_back({kRadius * std::cos(i * M_PI / 16), kRadius * std::sin(i * M_PI / 16)});
        const px::Matrix placed = px::Matrix::compose(x_, 400 - kRadius, angle_, 1, 1);
        r.fillPolygon(ball, placed, px::Color::fromRgb(0xE8C547));
        r.drawLine({-kRadius, 0}, {kRadius, 0}, 4, placed, px::Color::fromRgb(0x7A5C00));
    }

private:
    static constexpr double kRadius = 24.0;
    double x_ = 120.0;
    double velocity_ = 2.0;
    double angle_ = 0.0;
    bool left_ = false;
    bool right_ = false;
};

std::string executablePath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0 ? argv0 : "") : self.string();
}

} // namespace

int main(int argc, char** argv) {
    px::CommandLine commandLine;
    px::LaunchOptions launch;
    switch (commandLine.parse(argc, argv, launch)) {
    case px::CommandLine::Outcome::Error:
        return px::CommandLine::kUsageExitCode;
    case px::CommandLine::Outcome::Help:
        std::fputs(commandLine.helpText("pellix4").c_str(), stdout);
        return 0;
    case px::CommandLine::Outcome::Run:
        break;
    }
    const px::Settings settings = px::loadLaunchSettings({}, launch, environ);
    [[maybe_unused]] const px::Paths paths = px::Paths::resolve(settings, executablePath(argv[0]));

    auto runtime = px::Runtime::create(launch.runtime);
    if (!runtime) return 1;
    PlaceholderScene scene;
    return runtime->run(scene);
}
