/*
 * Ties the page and its controller to the extension framework. LibraryMain hands over three
 * callbacks: InitializeUnits prepares process-wide data, StartApplication builds the application,
 * and FinalizeUnits saves the picture name and releases the data.
 */
#include "web/library_main.h"

#include "chart/planetary_metrics.h"
#include "drawing/picture.h"
#include "ephemeris/outside_ephemeris.h"
#include "foundations/glyph_tables.h"
#include "framework/extension_abi.h"
#include "web/installation.h"
#include "web/main_form.h"
#include "web/server_controller.h"

namespace natal {

void InitializeUnits(const framework::InstallationSettings& Settings) {
    // Comes before any page exists, since the TformMain constructor copies texts from
    // Installation.
    Installation = ReadInstallation(Settings);
    InitAstroTables();
    ExtEphInit();
    LoadPlanetaryMetrics();
    // The last-picture-name file lives in the installation's state folder,
    // by default beside the web server's program.
    PictureNameDir = Settings.Get("state_dir", Settings.Get(EXT_SETTING_HOST_EXE_DIR));
    LoadPictureName();
}

std::unique_ptr<framework::Application> StartApplication(
    const framework::InstallationSettings& Settings, framework::Clocks Clocks) {
    // The controller is created once here, whereas the page is passed as a factory, so each call
    // of it yields a separate TformMain.
    return std::make_unique<framework::Application>(
        std::make_unique<TIWServerController>(), [] { return std::make_unique<TformMain>(); },
        Settings.ForApplication(), std::move(Clocks));
}

void FinalizeUnits() {
    SavePictureName();
    FreePlanetaryMetrics();
    ExtEphDone();
}

framework::ExtensionDefinition LibraryMain() {
    framework::ExtensionDefinition definition;
    // A temporary controller is built just to read its description.
    definition.description = TIWServerController().Description;
    definition.initialize = InitializeUnits;
    definition.start = [](const framework::InstallationSettings& Settings) {
        return StartApplication(Settings);
    };
    definition.finalize = FinalizeUnits;
    return definition;
}

}  // namespace natal
