/*
 * Turns the configured values into one TInstallation, filling gaps with defaults and ending
 * folders in a slash so that file names can simply be appended.
 */
#include "web/installation.h"

#include "framework/extension_abi.h"
#include "framework/text_edge.h"

namespace natal {

TInstallation Installation;

namespace {

// "/data" becomes "/data/", while an empty folder stays empty and does not turn into the root.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

TInstallation ReadInstallation(const framework::InstallationSettings& Settings) {
    TInstallation result;
    // Read first, because the default picture folder is built from it.
    result.DataDir = WithSlash(Settings.Get(EXT_SETTING_DATA_DIR));
    result.PictureDir = WithSlash(Settings.Get(EXT_SETTING_PICTURE_DIR, result.DataDir + "Temp/"));
    result.PictureUrl = WithSlash(Settings.Get(EXT_SETTING_PICTURE_URL, "/exe/Temp/"));
    result.CreditLine = framework::PostedText(Settings.Get("credit_line", DefaultCreditLine));
    result.LinkCaption = framework::PostedText(Settings.Get("link_caption", DefaultLinkCaption));
    result.LinkUrl = Settings.Get("link_url", DefaultLinkUrl);
    return result;
}

}  // namespace natal
