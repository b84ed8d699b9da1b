#pragma once

// Orbital elements of Sirius A + B and the integration settings of the table.
// Source of the elements: H. E. Bond et al., ApJ 840:70 (2017).
// Every constant is taken in extended precision (long double), as the orbit
// model works with a 64-bit significand throughout.

namespace sirius::orbit {

constexpr long double kPi = 3.141592653589793238462643383279502884L; // nearest long double to pi

constexpr long double kEccentricity = 0.59142L;          // e, dimensionless
constexpr long double kOneMinusESquared = 0.6502223836L; // 1 - e^2, dimensionless
constexpr long double kPeriodYears = 50.1284L;           // orbital period [years]
constexpr long double kTimeStepYears = 0.0001L;          // Euler step [years]
constexpr long double kEndTimeYears = 153.0L; // the loop stops once T exceeds this [years]
constexpr int kStepsPerRow = 1000;            // one stored row every 0.1 year

constexpr long double kSemiMajorAxisA = 2.4761L;             // aA [arcsec]
constexpr long double kSemiMajorAxisB = 5.0196L;             // aB [arcsec]
constexpr long double kSemiLatusRectumA = 1.61001564403196L; // pA = aA (1 - e^2) [arcsec]
constexpr long double kSemiLatusRectumB = 3.26385627671856L; // pB = aB (1 - e^2) [arcsec]

constexpr long double kPeriastronArgumentDeg = 149.161L; // omega [degrees]
constexpr long double kInclinationDeg = 136.336L;        // i [degrees]
constexpr long double kNodeAngleDeg = 45.4L;             // Omega [degrees]

// Angle-rate factor k = 2 pi * dt / P [radians per step], as the expression is written.
constexpr long double kAngleRateFactor = 2.0L * kPi * kTimeStepYears / kPeriodYears;
constexpr long double kPeriastronArgument = kPeriastronArgumentDeg * kPi / 180.0L; // [rad]
constexpr long double kInclination = kInclinationDeg * kPi / 180.0L;               // [rad]
constexpr long double kNodeRotation = -(kNodeAngleDeg * kPi / 180.0L);             // -Omega [rad]

// Proper motion of the centre of mass per step [arcsec]: 0.546"/yr toward west (+x),
// 1.223"/yr toward south (-y).
constexpr long double kDriftStepX = 5.46e-5L;
constexpr long double kDriftStepY = 1.223e-4L;

// Parallax of Sirius: 379.21 mas, Hipparcos, new reduction (F. van Leeuwen,
// A&A 474, 653 (2007)), the value Bond et al. (2017) take for the masses.
constexpr long double kParallaxArcsec = 0.37921L; // [arcsec]
// A length on the sky at Sirius' distance: 1 arcsec is 1 / parallax, about
// 2.637 astronomical units [AU per arcsec].
constexpr long double kAstronomicalUnitsPerArcsecond = 1.0L / kParallaxArcsec;

} // namespace sirius::orbit
