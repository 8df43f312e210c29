#include "engine/sound/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/sound/VoiceMixer.h"

namespace px {

namespace {

std::atomic<bool> deviceInUse{false};

// Samples per block: about 23 ms at 44.1 kHz, short enough that a played
// effect is heard at once, long enough not to starve on a busy machine.
constexpr int kBlockFrames = 1024;

// A WAV file whose chunks claim more bytes than the file holds is damaged;
// SDL would take the claim at its word and allocate (and clear) gigabytes
// for a file of a hundred bytes. Other formats are left to the decoders.
bool wavChunksFit(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return true;  // the decoder says why
    const std::uint64_t size = std::uint64_t(in.tellg());
    in.seekg(0);
    char head[12] = {};
    if (!in.read(head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return true;
    std::uint64_t at = 12;
    while (at + 8 <= size) {
        unsigned char chunk[8] = {};
        in.seekg(std::streamoff(at));
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) break;
        const std::uint64_t length = chunk[4] | chunk[5] << 8 | chunk[6] << 16 | std::uint64_t(chunk[7]) << 24;
        if (at + 8 + length > size) {
            error = "its header claims " + std::to_string(at + 8 + length) + " bytes, the file holds " +
                    std::to_string(size);
            return false;
        }
        if (std::memcmp(chunk, "data", 4) == 0) break;
        at += 8 + length + (length & 1);
    }
    return true;
}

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
    if (!wavChunksFit(path, error)) return false;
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
