#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/sound/VoiceMixer.h"

namespace px {

class Channel;

// What the engine and its channels share. Channels hold it weakly, so a
// channel that outlives its engine turns into a stopped, silent handle.
struct SoundCore {
    SoundCore(int rate, std::size_t maxEffectVoices) : mixer(rate, maxEffectVoices) {}

    VoiceMixer mixer;
    // Main thread only: the channel of each play still running, by its id,
    // so an end can be handed to its channel.
    std::unordered_map<std::uint64_t, std::weak_ptr<Channel>> channels;
};

} // namespace px
