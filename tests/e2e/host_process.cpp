#include "host_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace natal::e2e {

namespace fs = std::filesystem;

std::string Reply::Header(const std::string& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

namespace {

int Connect(unsigned port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

std::string Dechunk(const std::string& chunked) {
    std::string decoded;
    std::size_t at = 0;
    while (at < chunked.size()) {
        std::size_t end = chunked.find("\r\n", at);
        if (end == std::string::npos) break;
        std::size_t size = std::stoul(chunked.substr(at, end - at), nullptr, 16);
        if (size == 0) break;
        decoded += chunked.substr(end + 2, size);
        at = end + 2 + size + 2;
    }
    return decoded;
}

}  // namespace

Reply Http(unsigned port, const std::string& method, const std::string& target, const std::string& body) {
    Reply reply;
    int fd = Connect(port);
    if (fd < 0) return reply;
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nUser-Agent: " +
                          Firefox + "\r\n";
    if (method == "POST")
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n";
    request += "\r\n" + body;
    for (std::size_t sent = 0; sent < request.size();) {
        ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string raw;
    char buffer[16384];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 20000) <= 0) break;
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        raw.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    std::size_t head_end = raw.find("\r\n\r\n");
    if (head_end == std::string::npos) return reply;
    std::istringstream head(raw.substr(0, head_end));
    std::string line;
    std::getline(head, line);
    if (line.size() > 12) reply.status = std::stoi(line.substr(9, 3));
    while (std::getline(head, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        reply.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
    }
    reply.body = raw.substr(head_end + 4);
    if (reply.Header("transfer-encoding") == "chunked") reply.body = Dechunk(reply.body);
    return reply;
}

HostProcess::HostProcess()
    : folder(fs::temp_directory_path() / ("natal_page_e2e_" + std::to_string(getpid()))),
      data(folder / "data"),
      pictures(folder / "pictures"),
      state(folder / "state") {
    fs::remove_all(folder);
    for (const fs::path& path : {data, pictures, state}) fs::create_directories(path);
    for (const auto& entry : fs::directory_iterator(fs::path(NATAL_SOURCE_DIR) / "data"))
        if (entry.is_regular_file()) fs::create_symlink(entry.path(), data / entry.path().filename());
}

HostProcess::~HostProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(folder);
}

bool HostProcess::Start() {
    std::vector<std::string> arguments = {NATAL_HTTPD,       "--library",     NATAL_PAGE_LIBRARY,
                                          "--port",          "0",             "--data-dir",
                                          data.string(),     "--picture-dir", pictures.string(),
                                          "--set",           "state_dir=" + state.string()};
    int out[2];
    if (pipe(out) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        int error = open((folder / "stderr.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
    while (poll(&ready, 1, 20000) > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    std::smatch match;
    if (!std::regex_search(line, match, std::regex("open http://127\\.0\\.0\\.1:([0-9]+)/exe/orva_natal_chart$")))
        return false;
    port = static_cast<unsigned>(std::stoul(match[1]));
    return true;
}

int HostProcess::Stop() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string HostProcess::Log() const {
    std::ifstream file(folder / "stderr.log");
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace natal::e2e
