/*
 * Gives the two shared globals their storage; TIMESTEP starts at 1/30.
 */
#include "app/Bridge.h"

namespace app {

Share::GameRef Bridge::Game;
double Bridge::TIMESTEP = Bridge::FRAME_TIME;

} // namespace app
