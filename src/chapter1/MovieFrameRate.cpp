/*
 * Looks the host up on every call, so none is stored.
 */
#include "chapter1/MovieFrameRate.h"

#include "app/Program.h"
#include "engine/core/Host.h"

namespace chapter1 {

void setMovieFrameRate(double fps) {
    if (px::Host* host = app::Program::host()) host->setFrameRate(fps);
}

} // namespace chapter1
