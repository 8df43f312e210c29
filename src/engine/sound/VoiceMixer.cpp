/*
 * Keeps the running plays in reusable slots and either sums them into the card's blocks or, given
 * no output, only moves their positions on. start() fills a slot, mix() advances the active ones,
 * and a play that runs out goes through finish() into ended_, which takeEnded() empties. One mutex
 * guards this state, since the card mixes on its audio thread while the main thread starts, stops
 * and queries; the private helpers do not lock it and rely on their callers holding it.
 */
#include "engine/sound/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace px {

namespace {

// Loud sums clip at the 16-bit limits: 20000 + 20000 gives 32767 instead of wrapping to a negative
// sample.
std::int16_t saturate(float v) {
    if (v >= 32767.f) return 32767;
    if (v <= -32768.f) return -32768;
    return static_cast<std::int16_t>(std::lrint(v));
}

} // namespace

double VoiceMixer::limitVolume(double v) {
    if (!(v >= 0)) return 0;  // also NaN
    return std::min(v, kMaxVolume);
}

double VoiceMixer::limitPan(double p) {
    if (std::isnan(p)) return 0;
    return std::clamp(p, -1.0, 1.0);
}

VoiceMixer::VoiceMixer(int rate, std::size_t maxEffectVoices)
    : rate_(rate > 0 ? rate : 44100), maxEffects_(maxEffectVoices) {
    // Reserved up front so that the audio thread normally has nothing to allocate: accum_ has room
    // for 4096 stereo frames, and ended_ for 16 ends.
    voices_.reserve(16);
    ended_.reserve(16);
    accum_.reserve(2 * 4096);
}

// An id for slot 2, generation 5, finds nothing once that slot has been started again as
// generation 6. The pointer is good only while the lock is held, because start() may grow voices_.
VoiceMixer::Voice* VoiceMixer::find(VoiceId id) {
    if (id.slot >= voices_.size()) return nullptr;
    Voice& v = voices_[id.slot];
    return v.active && v.generation == id.generation ? &v : nullptr;
}

const VoiceMixer::Voice* VoiceMixer::find(VoiceId id) const {
    return const_cast<VoiceMixer*>(this)->find(id);
}

std::optional<VoiceId> VoiceMixer::start(std::shared_ptr<const Sound> sound, double startMs, int repeats,
                                         double volume, double pan, bool reserved) {
    if (!(startMs >= 0)) startMs = 0;
    std::lock_guard<std::mutex> lock(mutex_);

    const double startFrame = sound ? startMs * sound->rate() / 1000.0 : 0;
    // Checked before the effects' limit, so a silent play gets its id even when all effect voices
    // are taken.
    if (!sound || !sound->loaded() || startFrame >= static_cast<double>(sound->frames())) {
        // Nothing to sound: the play is over before it began. Reported once,
        // with the other ends, so a caller that chains on ends sees one end per play.
        const VoiceId id{VoiceId::kSilentSlot, ++silentGeneration_};
        ended_.push_back({id, startMs, std::move(sound)});
        return id;
    }

    if (!reserved) {
        std::size_t effects = 0;
        for (const Voice& v : voices_)
            if (v.active && !v.reserved) ++effects;
        if (effects >= maxEffects_) return std::nullopt;
    }

    // The first free slot is reused, so voices_ grows only to the largest number of plays that ran
    // at once.
    std::uint32_t slot = 0;
    while (slot < voices_.size() && voices_[slot].active) ++slot;
    if (slot == voices_.size()) voices_.emplace_back();

    Voice& v = voices_[slot];
    v.sound = std::move(sound);
    ++v.generation;
    v.active = true;
    v.reserved = reserved;
    v.startFrame = static_cast<std::size_t>(startFrame);
    v.cursor = v.startFrame;
    v.repeatsLeft = std::max(repeats, 0);
    v.volume = limitVolume(volume);
    v.pan = limitPan(pan);
    v.fresh = true;
    return VoiceId{slot, v.generation};
}

std::optional<double> VoiceMixer::stop(VoiceId id) {
    std::shared_ptr<const Sound> release;  // dropped after the lock is let go
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = find(id);
    if (!v) return std::nullopt;
    const double at = static_cast<double>(v->cursor) * 1000.0 / rate_;
    // Unlike finish(), this queues nothing in ended_, so a stopped play reports no end.
    v->active = false;
    release = std::move(v->sound);
    return at;
}

bool VoiceMixer::playing(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return find(id) != nullptr;
}

std::optional<double> VoiceMixer::positionMs(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Voice* v = find(id);
    if (!v) return std::nullopt;
    return static_cast<double>(v->cursor) * 1000.0 / rate_;
}

void VoiceMixer::setVolume(VoiceId id, double volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = find(id)) v->volume = limitVolume(volume);
}

void VoiceMixer::setPan(VoiceId id, double pan) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = find(id)) v->pan = limitPan(pan);
}

void VoiceMixer::setMasterVolume(double volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    // limitVolume() has to come first: it turns NaN into 0, which std::clamp alone would let
    // through.
    master_ = std::clamp(limitVolume(volume), 0.0, 1.0);
}

double VoiceMixer::masterVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return master_;
}

void VoiceMixer::targetGains(const Voice& v, float& l, float& r) const {
    // Balance as the game's callers expect it: the centre plays both sides at
    // full level, and panning fades out the far side only.
    const double g = v.volume * master_;
    // Volume 0.8, master 0.5 and pan 0.25 give 0.4 * 0.75 = 0.3 on the left and 0.4 on the right.
    l = static_cast<float>(g * (v.pan > 0 ? 1 - v.pan : 1));
    r = static_cast<float>(g * (v.pan < 0 ? 1 + v.pan : 1));
}

void VoiceMixer::finish(std::uint32_t slot, Voice& v) {
    // The sound moves into the ended_ entry, so the audio thread does not free it here; that is
    // left to whoever takes the entry.
    ended_.push_back({VoiceId{slot, v.generation}, static_cast<double>(v.cursor) * 1000.0 / rate_, std::move(v.sound)});
    v.sound.reset();
    v.active = false;
}

void VoiceMixer::mixVoice(std::uint32_t slot, Voice& v, int frames) {
    float tl, tr;
    targetGains(v, tl, tr);
    // A new play begins at its target gains, not with a fade from whatever the slot's previous
    // play left behind.
    if (v.fresh) {
        v.gainL = tl;
        v.gainR = tr;
        v.fresh = false;
    }
    const float l0 = v.gainL, r0 = v.gainR;
    // A changed volume or pan is spread over the block to avoid a click. From gain 1 to 0.5 over
    // 1000 frames, each frame drops by 0.0005 and the last one reaches 0.5.
    const float dl = (tl - l0) / static_cast<float>(frames), dr = (tr - r0) / static_cast<float>(frames);
    const Sound& s = *v.sound;
    const std::size_t total = s.frames();

    int done = 0;
    while (done < frames) {
        // With 1000 frames, offset 400 and one repeat, a block of 1024 takes 600 frames, returns
        // to 400, takes 424 more and leaves the cursor at 824.
        if (v.cursor >= total) {
            if (v.repeatsLeft <= 0) break;
            --v.repeatsLeft;
            v.cursor = v.startFrame;  // every repeat starts again at the play's offset
        }
        const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(frames - done), total - v.cursor));
        const std::int16_t* src = s.frame(v.cursor);
        float* dst = accum_.data() + 2 * done;
        for (int k = 0; k < n; ++k) {
            const float step = static_cast<float>(done + k + 1);
            dst[2 * k] += src[2 * k] * (l0 + dl * step);
            dst[2 * k + 1] += src[2 * k + 1] * (r0 + dr * step);
        }
        v.cursor += static_cast<std::size_t>(n);
        done += n;
    }
    v.gainL = tl;
    v.gainR = tr;
    // Tested after the loop, so a play whose last frame falls exactly on the block's end finishes
    // now and not one block later.
    if (v.cursor >= total && v.repeatsLeft <= 0) finish(slot, v);
}

void VoiceMixer::advanceVoice(std::uint32_t slot, Voice& v, long long frames) {
    const std::size_t total = v.sound->frames();
    // start() gives a voice only to an offset before the end, so length is at least 1 and the
    // division below is defined.
    const long long length = static_cast<long long>(total - v.startFrame);
    long long left = frames;
    while (left > 0) {
        if (v.cursor >= total) {
            if (v.repeatsLeft <= 0) break;
            --v.repeatsLeft;
            v.cursor = v.startFrame;
        }
        const long long available = static_cast<long long>(total - v.cursor);
        if (left < available) {
            v.cursor += static_cast<std::size_t>(left);
            left = 0;
            break;
        }
        left -= available;
        v.cursor = total;
        // Whole repeats are skipped at once: a long wait over a short loop
        // must not cost a turn of this loop per repeat.
        const long long whole = std::min(left / length, v.repeatsLeft);
        v.repeatsLeft -= whole;
        left -= whole * length;
    }
    if (v.cursor >= total && v.repeatsLeft <= 0) finish(slot, v);
}

void VoiceMixer::mix(std::int16_t* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!out) {
        for (std::uint32_t slot = 0; slot < voices_.size(); ++slot)
            if (voices_[slot].active) advanceVoice(slot, voices_[slot], frames);
        return;
    }
    accum_.assign(2 * static_cast<std::size_t>(frames), 0.f);
    for (std::uint32_t slot = 0; slot < voices_.size(); ++slot) {
        Voice& v = voices_[slot];
        if (v.active) mixVoice(slot, v, frames);
    }
    // The voices are added to what the block already holds, and clipping waits for the full sum,
    // so voices that cancel each other out are not distorted.
    for (std::size_t i = 0; i < accum_.size(); ++i) out[i] = saturate(static_cast<float>(out[i]) + accum_[i]);
}

std::vector<VoiceEnd> VoiceMixer::takeEnded() {
    std::vector<VoiceEnd> out;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        out.swap(ended_);
        // The swap leaves ended_ without capacity; reserving again here spares the audio thread
        // that allocation.
        ended_.reserve(16);
    }
    return out;
}

std::size_t VoiceMixer::playingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Music counts here too, while a silent play holds no slot and is left out.
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

std::size_t VoiceMixer::slotCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return voices_.size();
}

} // namespace px
