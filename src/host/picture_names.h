#pragma once

#include <string_view>

namespace natal::host {

// The only names served from the picture folder: month "_" day "_nat_ch_"
// number ".gif" or ".jpg" (1-2, 1-2 and 1-4 digits), nothing else.
bool IsServedPictureName(std::string_view name);

}  // namespace natal::host
