#include "foundations/form_messages.h"

namespace natal {

void BroadcastToForms(std::int32_t /*Msg*/, std::int32_t /*WParam*/, std::int32_t /*LParam*/) {}

}  // namespace natal
