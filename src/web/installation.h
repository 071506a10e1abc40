#pragma once
// The installation's settings that every page reads: the data folder (atlas,
// wheel styles, palettes), the picture folder and its public address, and the
// texts of the credit line and the site's link.

#include <string>

#include "framework/installation_settings.h"

namespace natal {

struct TInstallation {
    std::string DataDir;     // ends in "/" unless empty
    std::string PictureDir;  // ends in "/"; by default DataDir + "Temp/"
    std::string PictureUrl;  // ends in "/"
    std::string CreditLine;
    std::string LinkCaption;
    std::string LinkUrl;
};

// The credit line names the atlas sources as their licences ask.
inline constexpr const char* DefaultCreditLine = "Atlas: GeoNames (CC BY 4.0), IANA tz database";
inline constexpr const char* DefaultLinkCaption = "www.geonames.org";
inline constexpr const char* DefaultLinkUrl = "https://www.geonames.org/";

// The settings in force for every page of the process.
extern TInstallation Installation;

// The settings from the web server's values ("data_dir", "picture_dir",
// "picture_url", "credit_line", "link_caption", "link_url"), each folder and
// address with a trailing "/"; the texts are UTF-8 as configured and kept in
// code page 1251.
TInstallation ReadInstallation(const framework::InstallationSettings& Settings);

}  // namespace natal
