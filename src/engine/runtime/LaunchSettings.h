#pragma once
#include <string>

#include "engine/core/Settings.h"

namespace px {

struct LaunchOptions;

// The settings a run uses, from every source in order, later ones winning:
// `defaults`, the settings file (--settings FILE, else settings.conf in the
// configuration folder), the environment (PELLIX_<KEY>), then --set. The
// configuration folder itself may be moved by CONFIG_DIR from the
// environment or --set. A --settings file that cannot be read is reported;
// a missing default file is not (it is optional).
Settings loadLaunchSettings(const Settings& defaults, const LaunchOptions& launch, char** environment);

// Where the settings file is looked for when --settings is not given.
std::string defaultSettingsFile(const Settings& settings);

} // namespace px
