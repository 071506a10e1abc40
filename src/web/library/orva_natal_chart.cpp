// The extension library's three entry points: GetExtensionVersion,
// HttpExtensionProc and TerminateExtension, driving LibraryMain's application.
#include "framework/extension.h"
#include "web/library_main.h"

NATAL_EXTENSION_EXPORTS(natal::LibraryMain)
