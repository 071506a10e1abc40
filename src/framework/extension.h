#pragma once
// The three exports of an extension library on top of the framework. A page
// library describes its start-up and shut-down in an ExtensionDefinition and
// puts NATAL_EXTENSION_EXPORTS(name of a function returning it) in one of its files;
// the library is built with hidden visibility so that only these three are exported.

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/application.h"
#include "framework/extension_abi.h"
#include "framework/installation_settings.h"

namespace natal::framework {

struct ExtensionDefinition {
    std::string description;  // e.g. the controller's Description
    // The library's unit initialisations, in their order; a failure throws.
    std::function<void(const InstallationSettings&)> initialize;
    // The framework's start: the application with its controller and main page.
    std::function<std::unique_ptr<Application>(const InstallationSettings&)> start;
    // The units' finalisations, in reverse order; failures are ignored.
    std::function<void()> finalize;
};

// Once after loading: checks the block, reads the settings, runs the
// initialisations and starts the application (and its sweeper). A failure is
// written to the settings' error file and refused (0) with its message.
int ExtensionGetVersion(ExtVersionInfo* info, ExtensionDefinition (*define)());

// Once per request, on any thread: hands the request to the application and
// calls respond exactly once. No exception leaves it.
std::uint32_t ExtensionHttpProc(ExtControlBlock* ecb);

// Once before unloading: stops the application (requests in flight finish,
// every session is freed, the sweeper is joined), then the finalisations.
// Idempotent.
int ExtensionTerminate(std::uint32_t flags);

}  // namespace natal::framework

#define NATAL_EXTENSION_EXPORTS(definition_function)                                           \
    extern "C" __attribute__((visibility("default"))) int GetExtensionVersion(                 \
        ExtVersionInfo* info) {                                                                \
        return ::natal::framework::ExtensionGetVersion(info, &definition_function);            \
    }                                                                                          \
    extern "C" __attribute__((visibility("default"))) uint32_t HttpExtensionProc(              \
        ExtControlBlock* ecb) {                                                                \
        return ::natal::framework::ExtensionHttpProc(ecb);                                     \
    }                                                                                          \
    extern "C" __attribute__((visibility("default"))) int TerminateExtension(uint32_t flags) { \
        return ::natal::framework::ExtensionTerminate(flags);                                  \
    }
