/*
 * Runs a server as a child process and reports how it ended. Start forks, ties the child's output
 * to a pipe and a log file, and returns the first line printed; the stopping methods send a signal
 * and collect the child with waitpid. After that pid goes back to -1, which marks that no child is
 * left to wait for.
 */
#include "support/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace natal::test_support {

namespace {

int ExitCode(int status) {
    // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

void ServerProcess::Kill() {
    // A pid of -1 would make kill address every process the user may signal, so the check must
    // come first.
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
}

std::string ServerProcess::Start(std::vector<std::string> arguments,
                                 const std::filesystem::path& log, std::chrono::milliseconds wait) {
    int out[2];
    if (pipe(out) != 0) return {};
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
        // Reached only when execv failed; _exit leaves without running the exit handlers copied
        // from the test program.
        _exit(127);
    }
    // While the parent held this end open, read would not see the end of the pipe if the child
    // died without printing.
    close(out[1]);
    std::string line;
    char c;
    pollfd ready{out[0], POLLIN, 0};
    // The time-out applies to each byte, and reading one byte at a time stops exactly at the line
    // break.
    while (poll(&ready, 1, static_cast<int>(wait.count())) > 0 && read(out[0], &c, 1) == 1 &&
           c != '\n')
        line += c;
    close(out[0]);
    return line;
}

int ServerProcess::Stop() {
    kill(pid, SIGTERM);
    return Wait();
}

int ServerProcess::Stop(int signal_number, std::chrono::milliseconds limit) {
    if (pid <= 0) return -1;
    kill(pid, signal_number);
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return ExitCode(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The time is up: the child is killed and collected, so that none is left behind.
    Kill();
    return -1;
}

int ServerProcess::Wait() {
    if (pid <= 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return ExitCode(status);
}

}  // namespace natal::test_support
