#pragma once
// New moons and solar eclipses around a chart's moment.

namespace natal {

// Estimated moment of new moon number (first lunation after T) + Offset.
double NewMoonTime(int Offset, double T);
// Refined moment of the Moon-Sun conjunction near the estimate T.
double ConjunctionTime(double T);
// The Moon's longitude at the prenatal new moon; its moment goes to NewMoonT.
double PrenatalNewMoon(double T, double& NewMoonT);
// Ecliptic longitude of the Ascendant for a moment and a place (east positive).
double AscendantAt(double T, double Latitude, double Longitude);
// Whether the new moon estimated at T is a solar eclipse by the settings.
bool IsSolarEclipse(double T, double PlaceLatitude, double PlaceLongitude);
// The previous and next solar eclipses: moments and Moon longitudes, NoValue
// for a direction without one.
void FindEclipses(double T, double PlaceLatitude, double PlaceLongitude, double& PrevT,
                  double& NextT, double& PrevMoonLon, double& NextMoonLon);

// Places of the grid of the eclipse test anywhere.
int EclipseGridLongitudes();
double EclipseGridLongitude(int a);

}  // namespace natal
