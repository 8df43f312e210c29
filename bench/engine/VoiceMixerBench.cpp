// The audio thread's cost: one block of the card (1024 frames, about 23 ms)
// with many voices playing. It must stay far below the block's own length.
#include <benchmark/benchmark.h>

#include <climits>
#include <vector>

#include "engine/sound/VoiceMixer.h"

namespace {

void MixOneBlock(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    std::vector<std::int16_t> samples(2 * 44100);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i * 37) % 2000 - 1000);
    const auto sound = std::make_shared<const px::Sound>("bench", std::move(samples), 44100);
    px::VoiceMixer mixer(44100, 512);
    for (int v = 0; v < voices; ++v) mixer.start(sound, v * 10.0, INT_MAX, 0.5, (v % 3) - 1.0, false);
    std::vector<std::int16_t> block(2 * 1024);
    for (auto _ : state) {
        std::fill(block.begin(), block.end(), 0);
        mixer.mix(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * voices);
}

} // namespace

BENCHMARK(MixOneBlock)->Arg(1)->Arg(16)->Arg(64);
