/*
 * Holds the fixed texts of the page's lists and looks one up by index; an item's position matters
 * as much as its text, since calculating code works with the chosen index.
 */
#include "web/page_lists.h"

namespace natal {

const TItemList MonthItems = {"Jan", "Feb", "Mar", "Apr", "May", "June",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const TItemList PictureSizeItems = {"450 x 450", "600 x 600", "900 x 900"};
// The index is the coordinate type that result_tables.cpp tests: 1, 3 and 10 print as latitudes, 4
// and 10 count as heliocentric.
const TItemList CoordTypeItems = {"Geo",         "Geo Lat",          "R Asc",     "Declination",
                                  "Helio",       "Sidereal",         "Draconic",  "In Mundo",
                                  "Decl. Long.", "Planetary Phases", "Helio Lat."};
const TItemList OrbItems = {"Orb=1 deg", "Orb=3 deg", "Orb=5 deg", "Orb=7 deg", "Orb=10 deg"};
const TItemList HalfDayItems = {"AM", "PM"};
// Runs parallel to StepDays in time_step.cpp: item 3, 6 h, is 0.25 day there.
const TItemList StepItems = {"Step=30 d", "Step=7 d",  "Step=1 d", "Step=6 h",
                             "Step=1 h",  "Step=10 m", "Step=1 m"};
const TItemList ParallaxItems = {"Geocentric (no parallax)", "Topocentric (parallax)"};
const TItemList NorthSouthItems = {"N", "S"};
const TItemList EastWestItems = {"E", "W"};
const TItemList BodySetItems = {"Planets", "Planets+Houses", "Planets+Houses+Vx,Ep",
                                "Planets+Houses+Parses", "All"};
const TItemList WheelStyleItems = {"Classic", "American", "Russian", "European"};
const TItemList PaletteItems = {"No_Color", "Orvantis", "aqua",  "blue",   "Bright",
                                "Fall",     "gray",     "green", "light",  "medium",
                                "pink",     "purple",   "red",   "Spring", "yellow"};

std::string ItemText(const TItemList& Items, int Index) {
    // The sign is tested before the cast, since a negative index would become a huge size_t. With
    // HalfDayItems, 1 gives "PM" and 2 an empty string.
    if (Index < 0 || Index >= static_cast<int>(Items.size())) return {};
    return Items[static_cast<std::size_t>(Index)];
}

}  // namespace natal
