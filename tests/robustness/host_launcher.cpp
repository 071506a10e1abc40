#include "host_launcher.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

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
    if (pid > 0) Stop(SIGKILL);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

bool HostLauncher::Start(const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {NATAL_HTTPD,      "--library",     NATAL_PAGE_LIBRARY,
                                          "--port",         "0",             "--data-dir",
                                          data.string(),    "--picture-dir", pictures.string(),
                                          "--set",          "state_dir=" + state.string(),
                                          "--access-log",   "off"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    int out[2];
    if (pipe(out) != 0) return false;
    std::string log = (folder / ("stderr" + std::to_string(++log_number_) + ".log")).string();
    pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        int error = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(error, 2);
        close(out[0]);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c;
    pollfd ready{out[0], POLLIN, 0};
    while (poll(&ready, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    std::smatch match;
    if (!std::regex_search(line, match, std::regex("open http://127\\.0\\.0\\.1:([0-9]+)/"))) return false;
    port = static_cast<unsigned>(std::stoul(match[1]));
    return true;
}

int HostLauncher::Stop(int signal_number) {
    if (pid <= 0) return -1;
    kill(pid, signal_number);
    int status = 0;
    // At most 70 s: the server's own bound on requests in flight is 60 s.
    for (int i = 0; i < 7000; ++i) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    pid = -1;
    return -1;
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
