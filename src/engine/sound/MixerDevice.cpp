#include "engine/sound/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/sound/VoiceMixer.h"

namespace px {

namespace {

std::atomic<bool> deviceInUse{false};

// Samples per block: about 23 ms at 44.1 kHz, short enough that a played
// effect is heard at once, long enough not to starve on a busy machine.
constexpr int kBlockFrames = 1024;

void SDLCALL postMix(void* mixer, Uint8* stream, int bytes) {
    static_cast<VoiceMixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
}

} // namespace

MixerDevice::MixerDevice(int rate) {
    if (deviceInUse.exchange(true)) {
        logError("a sound device is already open in this program; this one stays silent");
        return;
    }
    if (tryOpen(rate)) {
        const char* name = SDL_GetCurrentAudioDriver();
        driver_ = name ? name : "";
        // Asked for by the environment (tests, headless runs): nothing to report.
        state_ = driver_ == "dummy" || driver_ == "disk" ? State::Dummy : State::Card;
    } else {
        const std::string reason = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (tryOpen(rate)) {
            driver_ = "dummy";
            state_ = State::Dummy;
            logError("no sound device could be opened (" + reason + "); the game runs without sound");
        } else {
            logError("no sound device could be opened (" + reason + ") and no silent driver either; sound is off");
            deviceInUse = false;
            return;
        }
    }
    // MP3 support may live in a decoder that SDL_mixer loads on demand.
    Mix_Init(MIX_INIT_MP3);
}

MixerDevice::~MixerDevice() {
    if (state_ == State::Closed) return;
    attach(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceInUse = false;
}

bool MixerDevice::tryOpen(int rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format changes allowed: SDL converts for the card, so the frames we
    // decode and mix are always 16-bit stereo at our rate.
    if (Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, kBlockFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool MixerDevice::decode(const std::string& path, std::vector<std::int16_t>& out, std::string& error) const {
    out.clear();
    if (!canDecode()) {
        error = "sound is off";
        return false;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    const std::size_t samples = chunk->alen / sizeof(std::int16_t);
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    out.assign(first, first + samples);
    Mix_FreeChunk(chunk);
    if (out.size() < 2) {
        error = "no sound in it";
        return false;
    }
    return true;
}

void MixerDevice::attach(VoiceMixer* mixer) {
    if (state_ == State::Closed) return;
    if (!mixer && !attached_) return;
    // SDL_mixer swaps the hook under its audio lock: once this returns, the
    // card no longer calls into the old mixer.
    Mix_SetPostMix(mixer ? &postMix : nullptr, mixer);
    attached_ = mixer != nullptr;
}

} // namespace px
