#pragma once
// Unpredictable tokens from the operating system's random source: session ids,
// the tokens of picture names and the per-response script nonce. Never from the
// page's generator or the clock.

#include <string>
#include <string_view>

namespace natal::framework {

// `bytes` random bytes from getrandom(2) as 2 * bytes lower-case hex digits.
std::string RandomHex(std::size_t bytes);

// A session id: the instance tag (none, or two lower-case hex digits), then
// 128 random bits as 32 lower-case hex digits.
std::string NewSessionId(std::string_view instance_tag = {});

// A picture name's token: 128 random bits as 32 lower-case hex digits.
std::string NewPictureToken();

// True for two lower-case hex digits.
bool IsInstanceTag(std::string_view text);

// True when `text` has the form of a session id: 32 lower-case hex digits, or
// 34 when it begins with an instance tag.
bool IsSessionId(std::string_view text);

}  // namespace natal::framework
