#pragma once
#include <string>

namespace platform {

// Opens a store page through the host. An address left empty in the
// settings opens nothing, with one line on stderr naming the setting; the
// host refuses what it cannot open.
void openStorePage(const std::string& url, const char* settingKey);

} // namespace platform
