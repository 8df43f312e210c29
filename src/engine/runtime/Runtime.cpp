/*
 * Owns the SDL window and renderer and drives a client through the frame loop. Creation either
 * yields a fully opened runtime or nothing, and the destructor releases whatever was acquired.
 * After that, each step runs pumps, delivers events, advances and draws the client, then waits on
 * the pacer. A close request ends the loop before the frame is drawn, whereas a quit or the frame
 * limit lets the current frame finish first.
 */
#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/FrameClient.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace px {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
const char* const kHeadlessHints[][2] = {
    {SDL_HINT_VIDEODRIVER, "dummy"},
    {SDL_HINT_RENDER_DRIVER, "software"},
    // Sound opens its own device later; headless, it must find no card either.
    {SDL_HINT_AUDIODRIVER, "dummy"},
};

void sleepThread(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A refused address is quoted in the log; keep the line short.
std::string shortened(const std::string& text) {
    constexpr std::size_t kMax = 120;
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}
} // namespace

// The pacer reads services_, not the parameter, which has been moved from by then. It keeps a
// reference to the chosen clock, so a clock passed in must outlive the runtime. The translator
// likewise refers to stretch_ and sees every later resize.
Runtime::Runtime(const RuntimeOptions& options, RuntimeServices services)
    : options_(options),
      services_(std::move(services)),
      pacer_(services_.clock ? *services_.clock : systemClock_, services_.sleep ? services_.sleep : sleepThread),
      translator_(stretch_, options.ignoreFocus) {}

std::unique_ptr<Runtime> Runtime::create(const RuntimeOptions& options, RuntimeServices services) {
    std::unique_ptr<Runtime> runtime(new Runtime(options, std::move(services)));
    // On failure the half-open object is destroyed here, and the destructor's checks undo just the
    // steps that succeeded.
    if (!runtime->open()) return nullptr;
    return runtime;
}

bool Runtime::open() {
    if (options_.headless) {
        // Above the environment: a headless run must not find a display
        // even when SDL_VIDEODRIVER names one.
        for (const auto& hint : kHeadlessHints) SDL_SetHintWithPriority(hint[0], hint[1], SDL_HINT_OVERRIDE);
        hintsSet_ = true;
    }
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        logError(std::string("cannot start the video system: ") + SDL_GetError() +
                 (options_.headless ? "" : " (--headless runs without a display)"));
        return false;
    }
    // Set only after success, because SDL counts subsystem starts and an unmatched quit could take
    // them from another user in the process.
    sdlStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.effectiveWidth(), options_.effectiveHeight(), flags);
    if (!window_) {
        logError(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    renderer_ = Renderer::forWindow(window_);
    if (!renderer_) return false;
    refreshStretch();
    // What the window system queued while the window appeared, or what an
    // earlier runtime of this process left, is no input of ours.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return true;
}

Runtime::~Runtime() {
    // Release runs in reverse order of creation: the renderer draws into the window, and the
    // window needs the video subsystem.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(kSubsystems);
    if (hintsSet_)
        for (const auto& hint : kHeadlessHints) SDL_ResetHint(hint[0]);
}

void Runtime::refreshStretch() {
    // Window units and output pixels can differ on high-density displays; the stretch needs the
    // first for the mouse and the second for drawing.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_->raw(), &ow, &oh);
    stretch_.resize(ww, wh, ow, oh);
    renderer_->setViewTransform(stretch_.viewTransform());
}

bool Runtime::touchSupported() const { return SDL_GetNumTouchDevices() > 0; }

bool Runtime::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        logError("refused to open \"" + shortened(url) + "\": not an absolute http or https address");
        return false;
    }
    // The address check comes first, so a replaced opener never receives an address that failed
    // it.
    if (services_.urlOpener) return services_.urlOpener(url);
    if (options_.headless) {
        logInfo("headless run: not opening " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        logError("cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

Runtime::PumpId Runtime::addPump(std::function<void()> pump) {
    const PumpId id = nextPumpId_++;
    (pumping_ ? addedWhilePumping_ : pumps_).push_back({id, std::move(pump)});
    return id;
}

void Runtime::removePump(PumpId id) {
    // Entries are only marked here, since runPumps may be looping over the list and the pump being
    // removed may be the one running. Outside a run they are erased at once.
    for (auto* list : {&pumps_, &addedWhilePumping_})
        for (Pump& p : *list)
            if (p.id == id) p.removed = true;
    if (!pumping_) std::erase_if(pumps_, [](const Pump& p) { return p.removed; });
}

void Runtime::runPumps() {
    pumping_ = true;
    // The vector cannot move while a pump runs: additions wait aside.
    for (Pump& p : pumps_)
        if (!p.removed && p.run) p.run();
    pumping_ = false;
    std::erase_if(pumps_, [](const Pump& p) { return p.removed; });
    // Pumps added and removed again within the same run are dropped here without ever running.
    for (Pump& p : addedWhilePumping_)
        if (!p.removed) pumps_.push_back(std::move(p));
    addedWhilePumping_.clear();
}

bool Runtime::deliverEvents(FrameClient& client) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (translator_.translate(e, client)) {
        case EventTranslator::Outcome::CloseRequested:
            // Events queued behind the close request are left undelivered.
            return false;
        case EventTranslator::Outcome::Resized:
            refreshStretch();
            break;
        default:
            break;
        }
    }
    return true;
}

bool Runtime::isLastFrame() const {
    // frames_ counts completed frames, so the current one is added: with a limit of 3, the third
    // step sees 2 + 1 >= 3. A limit of 0 means no limit.
    return quitRequested_ || (options_.frames > 0 && frames_ + 1 >= options_.frames);
}

void Runtime::renderFrame(FrameClient& client) {
    renderer_->setTarget(nullptr);
    renderer_->setViewTransform(stretch_.viewTransform());
    renderer_->clear({0, 0, 0, 255});
    client.render(*renderer_);
    // Read back before presenting: after it the back buffer's content is undefined.
    if (!options_.pngPath.empty() && (options_.frames == 0 || isLastFrame())) {
        renderer_->setTarget(nullptr);
        lastFrame_ = renderer_->readPixels();
    }
    renderer_->present();
}

void Runtime::end(FrameClient& client) {
    if (ended_) return;
    // Set before the call, so a step made from the client's Exiting handler returns at once
    // instead of announcing the end twice.
    ended_ = true;
    client.app(AppEvent::Exiting);
}

bool Runtime::step(FrameClient& client) {
    if (ended_) return false;
    if (!started_) {
        // Anchored at the first step rather than at creation, so time spent loading in between
        // does not count as lag.
        pacer_.start();
        started_ = true;
    }
    // Measured on the real steady clock even when services_ supplies another clock for pacing.
    const auto began = std::chrono::steady_clock::now();
    runPumps();
    if (!deliverEvents(client)) {
        end(client);
        return false;
    }
    client.frame();
    renderFrame(client);
    lastFrameSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Asked after rendering, so a quit() made during the frame counts, and before the increment,
    // because isLastFrame adds the current frame itself.
    const bool last = isLastFrame();
    ++frames_;
    if (last) {
        end(client);
        return false;
    }
    if (options_.paced()) pacer_.waitForNextFrame();
    return true;
}

int Runtime::writePng() const {
    if (options_.pngPath.empty()) return 0;
    // Happens, for example, when the window is closed before the first frame is drawn.
    if (lastFrame_.empty()) {
        logError("no frame was drawn; " + options_.pngPath + " not written");
        return 1;
    }
    return savePng(lastFrame_, options_.pngPath) ? 0 : 1;
}

int Runtime::run(FrameClient& client) {
    while (step(client)) {
    }
    return writePng();
}

} // namespace px
