#pragma once
#include <string>
#include <vector>

namespace platform {

struct NetworkInterface {
    std::string name;
    bool active = false;          // up
    std::string hardwareAddress;  // "aa:bb:cc:dd:ee:ff", or "" when it has none
};

// This computer's network interfaces, in the system's order.
std::vector<NetworkInterface> listNetworkInterfaces();

} // namespace platform
