#pragma once
// The client group of an address, shared by the framework's fair shares of
// sessions and request places and the web server's share of connections.
// Header-only, so that the web server, which links no framework code, can
// use it.

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdio>
#include <string>

namespace natal::framework {

// "a.b.c.0/24" for an IPv4 address (also one written as IPv4-mapped IPv6),
// "h:h:h:h::/64" for an IPv6 address; text that is no numeric address is a
// group of its own.
inline std::string ClientGroup(const std::string& address) {
    in_addr v4;
    in6_addr v6;
    const unsigned char* ipv4 = nullptr;
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1)
        ipv4 = reinterpret_cast<const unsigned char*>(&v4);
    else if (inet_pton(AF_INET6, address.c_str(), &v6) != 1)
        return address;
    else if (IN6_IS_ADDR_V4MAPPED(&v6))
        ipv4 = &v6.s6_addr[12];
    char text[64];
    if (ipv4) {
        std::snprintf(text, sizeof text, "%u.%u.%u.0/24", ipv4[0], ipv4[1], ipv4[2]);
    } else {
        const unsigned char* b = v6.s6_addr;
        std::snprintf(text, sizeof text, "%x:%x:%x:%x::/64", b[0] << 8 | b[1], b[2] << 8 | b[3],
                      b[4] << 8 | b[5], b[6] << 8 | b[7]);
    }
    return text;
}

}  // namespace natal::framework
