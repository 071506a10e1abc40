#pragma once
// The extension library, loaded with dlopen and driven through its three exports.

#include <string>
#include <utility>
#include <vector>

#include "framework/extension_abi.h"

namespace natal::host {

class ExtensionLibrary {
public:
    ExtensionLibrary() = default;
    ~ExtensionLibrary();
    ExtensionLibrary(const ExtensionLibrary&) = delete;
    ExtensionLibrary& operator=(const ExtensionLibrary&) = delete;

    // Loads the library and calls GetExtensionVersion with the settings.
    // Returns false with the reason (the library's own message on a refusal).
    bool Load(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& settings, std::string& error);

    std::uint32_t HandleRequest(ExtControlBlock* ecb) const { return http_proc_(ecb); }

    // TerminateExtension, then unloads the library.
    void Unload();

    const std::string& Description() const { return description_; }

private:
    void* handle_ = nullptr;
    ExtGetVersionFn get_version_ = nullptr;
    ExtHttpProcFn http_proc_ = nullptr;
    ExtTerminateFn terminate_ = nullptr;
    bool started_ = false;
    std::string description_;
};

}  // namespace natal::host
