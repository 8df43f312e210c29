#pragma once

namespace bench {

// Registers, for every level of chapter 1's level table (NN its number):
//   levelNN/update          one frame of play without rendering: the level's
//                           update alone (step, body walk, creatures, ropes,
//                           camera, parallax, rules), with the physics step's
//                           own share of the same frames (counter step_us) and
//                           their ratio (update_per_step);
//   levelNN/tick            the game screen's whole frame without rendering:
//                           key events and the stage's tick (timelines, the
//                           game screen's update with the level's, the score
//                           counter, wins and losses), with step_us and
//                           tick_per_step;
//   levelNN/frame/WxH       one frame rendered headless (software renderer)
//                           in a WxH window, as the game loop runs it, for
//                           640x480, 960x720 (the game's window) and
//                           1280x720; worst_ms the slowest frame;
//   levelNN/build/cpK       the level built as play rebuilds it, at
//                           checkpoint K (each checkpoint it has), with the
//                           old level's teardown and the first frame after
//                           the build (rendered at 640x480) as counters,
//                           and the build's minor page faults (page_faults);
//   levelNN/build-fresh/cpK the same with the allocator's free memory handed
//                           back to the system before each build, so every
//                           picture takes fresh pages (the worst case).
// Every frame is a frame of the level's walkthroughs, replayed.
void registerLevelBenchmarks();

} // namespace bench
