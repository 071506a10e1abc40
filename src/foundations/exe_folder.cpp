#include "foundations/exe_folder.h"

#include <filesystem>
#include <system_error>

#include "foundations/string_helpers.h"

namespace natal {

namespace {
// The folder of the running program; the current folder when the system does
// not tell.
ShortString HostExeDir() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) return "./";
    return CutTo(exe.parent_path().string());
}
}  // namespace

ShortString ExeSubDir(const ShortString& Name) {
    return AddBackslash(AddBackslash(HostExeDir()) + Name);
}

}  // namespace natal
