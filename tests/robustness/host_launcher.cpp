#include "host_launcher.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <regex>

namespace natal::robustness {

namespace fs = std::filesystem;

HostLauncher::HostLauncher(const std::string& name)
    : folder(fs::temp_directory_path() / ("natal_robust_" + name + "_" + std::to_string(getpid()))),
      data(folder / "data"),
      pictures(folder / "pictures"),
      state(folder / "state") {
    fs::remove_all(folder);
    for (const fs::path& path : {data, pictures, state}) fs::create_directories(path);
    for (const auto& entry : fs::directory_iterator(fs::path(NATAL_SOURCE_DIR) / "data"))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), data / entry.path().filename());
}

HostLauncher::~HostLauncher() {
    server_.Kill();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

bool HostLauncher::Start(const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {NATAL_HTTPD,
                                          "--library",
                                          NATAL_PAGE_LIBRARY,
                                          "--port",
                                          "0",
                                          "--data-dir",
                                          data.string(),
                                          "--picture-dir",
                                          pictures.string(),
                                          "--set",
                                          "state_dir=" + state.string(),
                                          "--access-log",
                                          "off"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const fs::path log = folder / ("stderr" + std::to_string(++log_number_) + ".log");
    const std::string line = server_.Start(arguments, log, std::chrono::seconds(10));
    std::smatch match;
    if (!std::regex_search(line, match, std::regex("open http://127\\.0\\.0\\.1:([0-9]+)/")))
        return false;
    port = static_cast<unsigned>(std::stoul(match[1]));
    return true;
}

int HostLauncher::Stop(int signal_number) {
    // At most 70 s: the server's own bound on requests in flight is 60 s.
    return server_.Stop(signal_number, std::chrono::seconds(70));
}

std::string HostLauncher::Log() const {
    std::string all;
    for (int n = 1; n <= log_number_; ++n) {
        std::ifstream file(folder / ("stderr" + std::to_string(n) + ".log"));
        all += std::string(std::istreambuf_iterator<char>(file), {});
    }
    return all;
}

unsigned FreeLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace natal::robustness
