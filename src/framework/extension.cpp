#include "framework/extension.h"

#include <atomic>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/page_renderer.h"

namespace natal::framework {
namespace {

enum class State { Unloaded, Starting, Running, Refused, Terminating, Terminated };

std::mutex g_lifecycle;
std::atomic<State> g_state{State::Unloaded};
std::atomic<int> g_requests_inside{0};
Application* g_application = nullptr;  // owned; set before Running, deleted after Terminating
std::function<void()> g_finalize;

void CopyDescription(ExtVersionInfo* info, const std::string& text) {
    std::size_t length = std::min(text.size(), sizeof info->description - 1);
    std::memcpy(info->description, text.data(), length);
    info->description[length] = '\0';
}

// A start-up failure goes into the error file; a failure to write it is ignored.
void WriteErrorFile(const std::string& path, const std::string& text) {
    if (path.empty()) return;
    if (FILE* file = std::fopen(path.c_str(), "w")) {
        std::fputs(text.c_str(), file);
        std::fputc('\n', file);
        std::fclose(file);
    }
}

const char* OrEmpty(const char* text) { return text ? text : ""; }

Request ToRequest(const ExtControlBlock& ecb) {
    Request request;
    request.method = OrEmpty(ecb.method);
    request.script_name = OrEmpty(ecb.script_name);
    request.path_info = OrEmpty(ecb.path_info);
    request.query_string = OrEmpty(ecb.query_string);
    request.remote_addr = OrEmpty(ecb.remote_addr);
    for (std::size_t i = 0; i < ecb.header_count; ++i)
        if (ecb.headers[i].name && ecb.headers[i].value)
            request.headers.emplace_back(ecb.headers[i].name, ecb.headers[i].value);
    if (ecb.body && ecb.body_len)
        request.body.assign(reinterpret_cast<const char*>(ecb.body), ecb.body_len);
    return request;
}

std::uint32_t Respond(ExtControlBlock& ecb, const Response& response) {
    std::vector<ExtPair> headers;
    headers.reserve(response.headers.size());
    for (const auto& [name, value] : response.headers)
        headers.push_back({name.c_str(), value.c_str()});
    int refused = ecb.respond(ecb.host_ctx, response.status, headers.data(), headers.size(),
                              response.body.data(), response.body.size());
    return refused == 0 ? EXT_STATUS_SUCCESS : EXT_STATUS_ERROR;
}

Response SimpleResponse(int status, const std::string& text) {
    return PageResponse(status, RenderMessagePage("Error", text), {});
}

}  // namespace

int ExtensionGetVersion(ExtVersionInfo* info, ExtensionDefinition (*define)()) {
    if (!info || info->struct_size < sizeof(ExtVersionInfo)) return 0;
    std::lock_guard lock(g_lifecycle);
    info->abi_version = EXT_ABI_VERSION;
    if (g_state.load() != State::Unloaded) {
        CopyDescription(info, "The extension has already been started.");
        return 0;
    }
    g_state = State::Starting;
    InstallationSettings settings;
    for (std::size_t i = 0; i < info->setting_count; ++i)
        if (info->settings[i].name && info->settings[i].value)
            settings.Set(info->settings[i].name, info->settings[i].value);
    ExtensionDefinition definition;
    bool initialized = false;
    try {
        definition = define();
        if (definition.initialize) definition.initialize(settings);
        initialized = true;
        std::unique_ptr<Application> application = definition.start(settings);
        application->start_sweeper();
        g_application = application.release();
    } catch (...) {
        std::string text;
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const std::exception& failure) {
            text = failure.what();
        } catch (...) {
            text = "The extension failed to start.";
        }
        if (initialized && definition.finalize) {
            try {
                definition.finalize();
            } catch (...) {
            }
        }
        WriteErrorFile(settings.Get(EXT_SETTING_ERROR_FILE), text);
        CopyDescription(info, text);
        g_state = State::Refused;
        return 0;
    }
    g_finalize = definition.finalize;
    CopyDescription(info, definition.description);
    g_state = State::Running;
    return 1;
}

std::uint32_t ExtensionHttpProc(ExtControlBlock* ecb) {
    if (!ecb || ecb->struct_size < sizeof(ExtControlBlock) || ecb->abi_version != EXT_ABI_VERSION ||
        !ecb->respond)
        return EXT_STATUS_ERROR;
    g_requests_inside.fetch_add(1);
    std::uint32_t status;
    try {
        if (g_state.load() != State::Running) {
            status = Respond(*ecb, SimpleResponse(503, "The application is not running."));
        } else {
            Response response;
            try {
                response = g_application->handle(ToRequest(*ecb));
            } catch (...) {
                response = SimpleResponse(500, "The request failed.");
            }
            status = Respond(*ecb, response);
        }
    } catch (...) {
        status = EXT_STATUS_ERROR;
    }
    g_requests_inside.fetch_sub(1);
    return status;
}

int ExtensionTerminate(std::uint32_t /*flags*/) {
    std::lock_guard lock(g_lifecycle);
    if (g_state.load() != State::Running) {
        if (g_state.load() == State::Refused) g_state = State::Terminated;
        return 1;
    }
    g_state = State::Terminating;
    try {
        g_application->shutdown();
    } catch (...) {
    }
    while (g_requests_inside.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    delete g_application;
    g_application = nullptr;
    if (g_finalize) {
        try {
            g_finalize();
        } catch (...) {
        }
        g_finalize = nullptr;
    }
    g_state = State::Terminated;
    return 1;
}

}  // namespace natal::framework
