/*
 * Runs the page server as a child process for the end-to-end tests, inside a temporary folder of
 * its own. The constructor builds the folder, Start launches the server and learns its port, and
 * the destructor kills it and deletes everything, the log included.
 */
#include "host_process.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <vector>

namespace natal::e2e {

namespace fs = std::filesystem;

HostProcess::HostProcess()
    : folder(fs::temp_directory_path() / ("natal_page_e2e_" + std::to_string(getpid()))),
      data(folder / "data"),
      pictures(folder / "pictures"),
      state(folder / "state") {
    // The name holds only the process id, so a second object in the same process would wipe the
    // first one's folder.
    fs::remove_all(folder);
    for (const fs::path& path : {data, pictures, state}) fs::create_directories(path);
    // Links, not copies: remove_all later deletes the links and leaves the source data alone.
    for (const auto& entry : fs::directory_iterator(fs::path(NATAL_SOURCE_DIR) / "data"))
        if (entry.is_regular_file())
            fs::create_symlink(entry.path(), data / entry.path().filename());
}

HostProcess::~HostProcess() {
    server_.Kill();
    fs::remove_all(folder);
}

bool HostProcess::Start() {
    // Port 0 lets the system pick a free port, so the real one must be read from the server's
    // line.
    std::vector<std::string> arguments = {
        NATAL_HTTPD, "--library", NATAL_PAGE_LIBRARY, "--port", "0", "--data-dir", data.string(),
        "--picture-dir", pictures.string(), "--set", "state_dir=" + state.string(),
        // Every test client is 127.0.0.1: the whole request layer and room
        // for every session a run opens are theirs.
        "--sessions-per-address", "1000", "--requests-per-address", "32"};
    std::string line =
        server_.Start(std::move(arguments), folder / "stderr.log", std::chrono::seconds(20));
    std::smatch match;
    if (!std::regex_search(
            line, match, std::regex("open http://127\\.0\\.0\\.1:([0-9]+)/exe/orva_natal_chart$")))
        return false;
    port = static_cast<unsigned>(std::stoul(match[1]));
    return true;
}

int HostProcess::Stop() { return server_.Stop(); }

// Gives an empty string when the log cannot be opened.
std::string HostProcess::Log() const {
    std::ifstream file(folder / "stderr.log");
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace natal::e2e
