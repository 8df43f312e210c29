/*
 * Walks the linked list that getifaddrs allocates and turns its AF_PACKET entries, the ones
 * carrying a link-layer address, into NetworkInterface values; a failed query gives an empty list.
 */
#include "platform/helper/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdio>

namespace platform {

std::vector<NetworkInterface> listNetworkInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return out;
    for (const ifaddrs* a = all; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET) continue;
        NetworkInterface i;
        i.name = a->ifa_name ? a->ifa_name : "";
        i.active = (a->ifa_flags & IFF_UP) != 0;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        for (int k = 0; k < link->sll_halen && k < 8; ++k) {
            char part[4];
            // The colon precedes every byte but the first, so 0a and 1b become "0a:1b"; part holds
            // three characters and the terminator.
            std::snprintf(part, sizeof part, k ? ":%02x" : "%02x", link->sll_addr[k]);
            i.hardwareAddress += part;
        }
        out.push_back(i);
    }
    freeifaddrs(all);
    return out;
}

} // namespace platform
