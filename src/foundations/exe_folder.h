#pragma once
// Folders beside the host process's executable.

#include "rtl/short_string.h"

namespace natal {

// The folder of the host process's executable with a trailing separator,
// followed by Name and a trailing separator; an empty Name gives the folder
// itself. Separators are "/", added only where missing.
ShortString ExeSubDir(const ShortString& Name);

}  // namespace natal
