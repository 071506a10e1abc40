/*
 * Opens an extension library, looks up its three entry points and runs the version handshake
 * before requests may be passed to it. started_ records whether the library accepted, which
 * decides if Unload calls its terminate function.
 */
#include "host/extension_library.h"

#include <dlfcn.h>

namespace natal::host {

ExtensionLibrary::~ExtensionLibrary() { Unload(); }

bool ExtensionLibrary::Load(const std::string& path,
                            const std::vector<std::pair<std::string, std::string>>& settings,
                            std::string& error) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // dlerror clears its message when read, so the result is kept instead of calling it twice.
        const char* reason = dlerror();
        error = "cannot load " + path + ": " + (reason ? reason : "unknown reason");
        return false;
    }
    get_version_ = reinterpret_cast<ExtGetVersionFn>(dlsym(handle_, "GetExtensionVersion"));
    http_proc_ = reinterpret_cast<ExtHttpProcFn>(dlsym(handle_, "HttpExtensionProc"));
    terminate_ = reinterpret_cast<ExtTerminateFn>(dlsym(handle_, "TerminateExtension"));
    if (!get_version_ || !http_proc_ || !terminate_) {
        error =
            path + " does not export GetExtensionVersion, HttpExtensionProc and TerminateExtension";
        Unload();
        return false;
    }
    std::vector<ExtPair> pairs;
    // The pairs point into the caller's strings, so they are valid only while this call lasts.
    for (const auto& [name, value] : settings) pairs.push_back({name.c_str(), value.c_str()});
    ExtVersionInfo info{};
    info.struct_size = sizeof info;
    info.settings = pairs.data();
    info.setting_count = pairs.size();
    int accepted = get_version_(&info);
    // Ends the text even if the library filled the whole array.
    info.description[sizeof info.description - 1] = '\0';
    description_ = info.description;
    if (!accepted || info.abi_version != EXT_ABI_VERSION) {
        error = accepted ? "the library speaks another version of the extension interface"
                         : "the library refused to start: " + description_;
        // A library that accepted has started and must be terminated despite the version mismatch;
        // one that refused is only closed.
        if (accepted) {
            started_ = true;
        }
        Unload();
        return false;
    }
    started_ = true;
    return true;
}

void ExtensionLibrary::Unload() {
    // Terminate runs before dlclose, since its code lies in the library. Cleared fields make a
    // second Unload do nothing.
    if (started_ && terminate_) terminate_(EXT_TERM_MUST_UNLOAD);
    started_ = false;
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
    get_version_ = nullptr;
    http_proc_ = nullptr;
    terminate_ = nullptr;
}

}  // namespace natal::host
