// The extension's binary interface, through dlopen of the demonstration library.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/extension_abi.h"

namespace natal {
namespace {

namespace fs = std::filesystem;

// A private copy of the library per test, so that every test loads it afresh.
class Library : public ::testing::Test {
protected:
    // The process id and the test name keep test runs at the same time out of each other's
    // folders.
    fs::path folder = fs::temp_directory_path() /
                      ("natal_abi_" + std::to_string(getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void* handle = nullptr;
    ExtGetVersionFn get_version = nullptr;
    ExtHttpProcFn http_proc = nullptr;
    ExtTerminateFn terminate = nullptr;

    void SetUp() override {
        fs::create_directories(folder);
        // Loading the same file twice in a process gives back the object already loaded, with its
        // global state; a separate file avoids that.
        fs::copy_file(NATAL_DEMO_LIBRARY, folder / "libdemo.so",
                      fs::copy_options::overwrite_existing);
        // RTLD_NOW resolves the symbols at once, so a missing one fails here and not in the middle
        // of a test. RTLD_LOCAL keeps them from serving other libraries.
        handle = dlopen((folder / "libdemo.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        // A failure here skips the test body, but TearDown still runs, hence its null checks.
        ASSERT_NE(handle, nullptr) << dlerror();
        get_version = reinterpret_cast<ExtGetVersionFn>(dlsym(handle, "GetExtensionVersion"));
        http_proc = reinterpret_cast<ExtHttpProcFn>(dlsym(handle, "HttpExtensionProc"));
        terminate = reinterpret_cast<ExtTerminateFn>(dlsym(handle, "TerminateExtension"));
    }
    void TearDown() override {
        // Must come before dlclose, which may unmap the code that terminate runs. Tests that have
        // already terminated the library rely on a repeated call being harmless.
        if (terminate) terminate(EXT_TERM_MUST_UNLOAD);
        if (handle) dlclose(handle);
        fs::remove_all(folder);
    }

    // Returns what the library answered, 1 for accepted and 0 for refused, and keeps the
    // description and version for the test. The vector keeps the pairs alive during the call, but
    // the strings they point to belong to the caller.
    int Start(std::vector<ExtPair> settings = {}) {
        ExtVersionInfo info{};
        info.struct_size = sizeof info;
        info.settings = settings.data();
        info.setting_count = settings.size();
        int accepted = get_version(&info);
        // Copied into a string, because info ends with this function.
        description = info.description;
        abi_version = info.abi_version;
        return accepted;
    }
    std::string description;
    std::uint32_t abi_version = 0;
};

// What the library sent back through respond. The count of calls tells no answer from one answer,
// and one from several.
struct Answer {
    int calls = 0;
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string Header(const std::string& name) const {
        for (const auto& [key, value] : headers)
            if (key == name) return value;
        return {};
    }
};

int Record(void* context, int status, const ExtPair* headers, size_t count, const void* body,
           size_t length) {
    // The same pointer that Call put into host_ctx.
    auto* answer = static_cast<Answer*>(context);
    ++answer->calls;
    answer->status = status;
    for (size_t i = 0; i < count; ++i)
        answer->headers.emplace_back(headers[i].name, headers[i].value);
    answer->body.assign(static_cast<const char*>(body), length);
    return 0;
}

// Sends one request and returns what Record collected. The answer is complete only because the
// library responds before proc returns; proc's own status is dropped. The size argument changes
// just the declared size, while the block itself is always whole.
Answer Call(ExtHttpProcFn proc, const char* method, const char* path_info,
            std::uint32_t size = sizeof(ExtControlBlock)) {
    Answer answer;
    ExtPair agent{"user-agent",
                  "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0"};
    ExtControlBlock block{};
    block.struct_size = size;
    block.abi_version = EXT_ABI_VERSION;
    block.host_ctx = &answer;
    block.method = method;
    block.script_name = "/exe/demo";
    block.path_info = path_info;
    block.query_string = "";
    block.remote_addr = "127.0.0.1";
    block.headers = &agent;
    block.header_count = 1;
    block.respond = &Record;
    proc(&block);
    return answer;
}

// The long string below is the mangled name of IsValidUtf8 taking a string_view; dlsym must not
// find it.
TEST_F(Library, ExportsTheThreeEntriesOnly) {
    EXPECT_NE(get_version, nullptr);
    EXPECT_NE(http_proc, nullptr);
    EXPECT_NE(terminate, nullptr);
    // The framework's own routines stay inside the library.
    EXPECT_EQ(dlsym(handle,
                    "_ZN5natal9framework11IsValidUtf8ESt17basic_string_viewIcSt11char_traitsIcEE"),
              nullptr);
}

TEST_F(Library, StartsOnceAndServes) {
    EXPECT_EQ(Start(), 1);
    EXPECT_EQ(description, "Framework demonstration");
    EXPECT_EQ(abi_version, EXT_ABI_VERSION);
    EXPECT_EQ(Start(), 0);  // a second start is refused
    Answer answer = Call(http_proc, "GET", "");
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.status, 303);
    EXPECT_EQ(answer.Header("Location").rfind("/exe/demo/EXEC/0/", 0), 0u);
    // "/exe/demo" has nine characters, so substr(9) leaves "/EXEC/0/" and the id as path_info. The
    // temporary string lives until Call has returned.
    Answer page = Call(http_proc, "GET", answer.Header("Location").substr(9).c_str());
    EXPECT_EQ(page.calls, 1);
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("Say hello"), std::string::npos);
}

TEST_F(Library, RefusesAVersionBlockOfAnotherSize) {
    ExtVersionInfo info{};
    info.struct_size = sizeof info - 8;
    EXPECT_EQ(get_version(&info), 0);
    // The refused call did not use up the single start that a loaded library allows.
    EXPECT_EQ(Start(), 1);  // nothing was started by the bad call
}

TEST_F(Library, RefusesAControlBlockOfAnotherSizeWithoutAnswering) {
    ASSERT_EQ(Start(), 1);
    // With a size the library does not know, it cannot rely on where respond lies, so no answer
    // comes at all.
    Answer answer = Call(http_proc, "GET", "", sizeof(ExtControlBlock) - 8);
    EXPECT_EQ(answer.calls, 0);
}

TEST_F(Library, AStartFailureIsWrittenToTheErrorFile) {
    std::string error_file = (folder / "natal-httpd.err").string();
    // The pair holds a bare pointer into error_file, so that string must live through the call.
    EXPECT_EQ(Start({{"demo_refuse", "1"}, {EXT_SETTING_ERROR_FILE, error_file.c_str()}}), 0);
    EXPECT_EQ(description, "Refused on request");
    std::ifstream file(error_file);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "Refused on request");
    EXPECT_EQ(Call(http_proc, "GET", "").status, 503);  // the library serves nothing
}

// Works without the fixture, so it closes the library itself. It loads the built file directly,
// not a copy.
TEST(MinimalLibrary, TheExportMacroGivesTheThreeEntries) {
    void* handle = dlopen(NATAL_MINIMAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto get_version = reinterpret_cast<ExtGetVersionFn>(dlsym(handle, "GetExtensionVersion"));
    auto http_proc = reinterpret_cast<ExtHttpProcFn>(dlsym(handle, "HttpExtensionProc"));
    auto terminate = reinterpret_cast<ExtTerminateFn>(dlsym(handle, "TerminateExtension"));
    // Stops the test here, because calling a null entry below would crash the whole run.
    ASSERT_TRUE(get_version && http_proc && terminate);
    ExtVersionInfo info{};
    info.struct_size = sizeof info;
    EXPECT_EQ(get_version(&info), 1);
    EXPECT_STREQ(info.description, "Minimal");
    Answer redirect = Call(http_proc, "GET", "");
    EXPECT_EQ(redirect.status, 303);
    Answer page = Call(http_proc, "GET", redirect.Header("Location").substr(9).c_str());
    EXPECT_NE(page.body.find(">Hello</span>"), std::string::npos);
    // Ended before dlclose, in the same order as the fixture's TearDown.
    EXPECT_EQ(terminate(EXT_TERM_MUST_UNLOAD), 1);
    dlclose(handle);
}

TEST_F(Library, TerminationEndsServingAndIsIdempotent) {
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(Call(http_proc, "GET", "").status, 303);
    EXPECT_EQ(terminate(EXT_TERM_MUST_UNLOAD), 1);
    Answer late = Call(http_proc, "GET", "");
    // A late request still gets one proper answer, in contrast to a block of the wrong size, which
    // gets none.
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(late.status, 503);
    // TearDown adds a third call after this one.
    EXPECT_EQ(terminate(EXT_TERM_MUST_UNLOAD), 1);
}

}  // namespace
}  // namespace natal
