/*
 * Makes session ids and picture tokens by way of RandomHex, and checks the form of ids and
 * instance tags without looking at where they came from.
 */
#include "framework/random_token.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "framework/picture_name.h"

namespace natal::framework {

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    std::size_t filled = 0;
    while (filled < bytes) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on from what is filled; any other error throws, and no partly random token is
        // returned.
        ssize_t got = getrandom(raw.data() + filled, bytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("The system's random source failed");
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes);
    for (unsigned char byte : raw) {
        // The high half comes first, so byte 0xA7 becomes "a7".
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

namespace {

bool IsLowerHex(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::string NewSessionId(std::string_view instance_tag) {
    // A tag of another form would produce an id that IsSessionId rejects.
    if (!instance_tag.empty() && !IsInstanceTag(instance_tag))
        throw std::invalid_argument("An instance tag is two lower-case hex digits");
    return std::string(instance_tag) + RandomHex(16);
}

std::string NewPictureToken() { return RandomHex(PictureTokenBytes); }

bool IsInstanceTag(std::string_view text) { return text.size() == 2 && IsLowerHex(text); }

bool IsSessionId(std::string_view text) {
    return (text.size() == 32 || text.size() == 34) && IsLowerHex(text);
}

}  // namespace natal::framework
