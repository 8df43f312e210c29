#pragma once

namespace chapter1 {

// Sets the runtime's frame rate for the movies (24 for the intro, 30 for
// play); nothing when no host runs the frames.
void setMovieFrameRate(double fps);

} // namespace chapter1
