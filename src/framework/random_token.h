#pragma once
// Unpredictable tokens from the operating system's random source: session ids
// and the per-response script nonce. Never from the page's generator or the clock.

#include <string>

namespace natal::framework {

// `bytes` random bytes from getrandom(2) as 2 * bytes lower-case hex digits.
std::string RandomHex(std::size_t bytes);

// A session id: 128 random bits, 32 lower-case hex digits.
std::string NewSessionId();

// True when `text` has the form of a session id.
bool IsSessionId(std::string_view text);

}  // namespace natal::framework
