#pragma once
// Window messages to the application's forms. The web system has no desktop
// forms, so nothing receives them; the routine stays for the house
// computation's desktop dialog path, which the web system never takes.

#include <cstdint>

namespace natal {

// Sends nothing: there are no forms to send to.
void BroadcastToForms(std::int32_t Msg, std::int32_t WParam, std::int32_t LParam);

}  // namespace natal
