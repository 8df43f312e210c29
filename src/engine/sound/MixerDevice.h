#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace px {

class VoiceMixer;

// The sound card as SDL_mixer opens it, and SDL_mixer's decoders. It opens
// 16-bit stereo at the given rate and lets SDL convert for the card, so every
// decoded sound and every mixed block has that one format. When no card
// opens it falls back to SDL's dummy driver (silent, but it decodes and runs
// in real time), and when even that fails to nothing at all: sounds then do
// not decode and every play is silent. Either fallback is said once on stderr.
//
// SDL_mixer keeps one global device, so only one MixerDevice can be open at a
// time; a second one stays closed and says so.
class MixerDevice {
public:
    enum class State { Card, Dummy, Closed };

    explicit MixerDevice(int rate);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    State state() const { return state_; }
    bool canDecode() const { return state_ != State::Closed; }
    const std::string& driver() const { return driver_; }

    // Decodes a whole file into interleaved stereo frames. Answers false with
    // the decoder's reason when the file cannot be read or holds no sound.
    bool decode(const std::string& path, std::vector<std::int16_t>& out, std::string& error) const;

    // Mixes the voices into every block the card plays; none detaches them.
    // The mixer must outlive the attachment.
    void attach(VoiceMixer* mixer);

private:
    bool tryOpen(int rate);

    State state_ = State::Closed;
    std::string driver_;
    bool attached_ = false;
};

} // namespace px
