#pragma once

namespace sirius {

// The annual parallax of Sirius [arcsec]: Hipparcos, new reduction
// (F. van Leeuwen, A&A 474, 653, 2007), 379.21 ± 1.58 mas, the value Bond et
// al. (2017) take for the masses. The distance is 1 / 0.37921 parsec.
constexpr long double kParallaxArcsec = 0.37921L;

// A length on the sky at the distance of Sirius, in astronomical units: an
// angle of one parallax spans 1 AU, so 1″ spans 1 / 0.37921 = 2.637 AU.
constexpr long double arcsecToAu(long double arcsec) {
    return arcsec / kParallaxArcsec;
}

} // namespace sirius
