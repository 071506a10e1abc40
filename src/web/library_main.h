#pragma once
// The library's main block: the units' start-up in their order, then the
// framework's start with the page TformMain and the controller
// TIWServerController; at unload the units' finalisations in reverse order.

#include <memory>

#include "framework/application.h"
#include "framework/extension.h"
#include "framework/installation_settings.h"

namespace natal {

framework::ExtensionDefinition LibraryMain();

// The units' start-up: the installation settings, the glyph character tables,
// the outside ephemeris binding marked unloaded, the planetary metrics file
// and the last-picture-name file.
void InitializeUnits(const framework::InstallationSettings& Settings);
// The application with its controller and main page.
std::unique_ptr<framework::Application> StartApplication(
    const framework::InstallationSettings& Settings, framework::Clocks Clocks = {});
// The finalisations in reverse order; failures are not reported.
void FinalizeUnits();

}  // namespace natal
