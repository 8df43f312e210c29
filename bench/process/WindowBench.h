#pragma once

namespace bench {

// The game in a real window (an X display: scripts/bench.sh --window starts
// Xvfb), with SDL's software renderer pinned to one core and with its
// OpenGL renderer, at 1280x720 and 1920x1080 (DRIVER is software or
// opengl):
//   window/startup/DRIVER/WxH     pellix4 from its start to its first frame
//                                 shown in the window (the main menu), with
//                                 peak_rss_MiB;
//   window/levelNN/DRIVER/WxH     play_level replaying each of the level's
//                                 walkthroughs paced at 30 frames a second:
//                                 held_fps (the slowest second of any of
//                                 them), worst_ms (the slowest frame but the
//                                 two after a build), worst_after_build_ms,
//                                 cpu_ms_per_frame (the process's processor
//                                 time, every thread, per frame; the most of
//                                 any walkthrough) and peak_rss_MiB (the
//                                 largest of them). The time is the
//                                 walkthroughs' own.
void registerWindowBenchmarks();

} // namespace bench
