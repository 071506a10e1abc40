#pragma once
// The fixed item lists of the page's lists. The wheel-style and palette names
// are also the names of their files in the data folder. The house-system and
// ayanamsa lists are the names HouseSystemNames and AyanamsaNames.

#include <string>
#include <vector>

namespace natal {

using TItemList = std::vector<std::string>;

extern const TItemList MonthItems;        // "Jan" .. "Dec"
extern const TItemList PictureSizeItems;  // "450 x 450" "600 x 600" "900 x 900"
extern const TItemList CoordTypeItems;    // "Geo" .. "Helio Lat."
extern const TItemList OrbItems;          // "Orb=1 deg" .. "Orb=10 deg"
extern const TItemList HalfDayItems;      // "AM" "PM"
extern const TItemList StepItems;         // "Step=30 d" .. "Step=1 m"
extern const TItemList ParallaxItems;     // geocentric, topocentric
extern const TItemList NorthSouthItems;   // "N" "S"
extern const TItemList EastWestItems;     // "E" "W"
extern const TItemList BodySetItems;      // "Planets" .. "All"
extern const TItemList WheelStyleItems;   // "Classic" "American" "Russian" "European"
extern const TItemList PaletteItems;      // "No_Color" .. "yellow"

// The item's text, or "" for an index outside the list.
std::string ItemText(const TItemList& Items, int Index);

}  // namespace natal
