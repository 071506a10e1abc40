// The heliocentric series of the planets Mercury to Pluto. Each gives the
// ecliptic longitude L (degrees, [0, 360)), latitude B (degrees) and distance
// R (AU), geometric, mean ecliptic and equinox of date, for T in Julian
// centuries of ephemeris time from J2000.0.
#pragma once

namespace natal {

void MercuryPosition(double T, double& L, double& B, double& R);
void VenusPosition(double T, double& L, double& B, double& R);
void MarsPosition(double T, double& L, double& B, double& R);
void JupiterPosition(double T, double& L, double& B, double& R);
void SaturnPosition(double T, double& L, double& B, double& R);
void UranusPosition(double T, double& L, double& B, double& R);
void NeptunePosition(double T, double& L, double& B, double& R);
void PlutoPosition(double T, double& L, double& B, double& R);

// Turns an ecliptic longitude and latitude (degrees) from the equinox of
// 1950.0 to the equinox of date; T from J2000.0.
void PrecessFrom1950(double& L, double& B, double T);

}  // namespace natal
