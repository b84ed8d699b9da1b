/*
 * Steps two bodies along ellipses by adding small angle increments, then turns each in-plane
 * position into projected coordinates. Drift, time and both angles carry over from step to step,
 * so every row depends on all steps before it. Every thousandth step is stored in the caller's
 * table, plus the very first.
 */
#include "ReferenceIntegrator.h"

#include "OrbitConstants.h"

#include <cmath>

namespace sirius::testing {

using namespace orbit;

void computeEphemerisReference(EphemerisTable& table) {
    const long double cosOmega = cosl(kPeriastronArgument);
    const long double sinOmega = sinl(kPeriastronArgument);
    const long double cosIncl = cosl(kInclination);
    const long double cosNode = cosl(kNodeRotation);
    const long double sinNode = sinl(kNodeRotation);
    const long double e = kEccentricity;
    const long double k = kAngleRateFactor;

    long double t = 0.0L;
    int counter = 0;
    long double driftX = 0.0L;
    long double driftY = 0.0L;
    long double phiA = 0.0L;
    // Half a turn apart, and with the sign of e flipped below, both factors start at 1 + e, so the
    // bodies stay opposite each other.
    long double phiB = kPi + phiA;
    const long double s = sqrtl(0.6502223836L);

    // Sums grow by repeated addition; computing them as counter times step would round differently
    // and change the last bits.
    do {
        driftX = driftX + 5.46e-5L;
        driftY = driftY - 1.223e-4L;

        const long double dPhiA =
            k * ((1.0L + e * cosl(phiA)) * (1.0L + e * cosl(phiA))) / ((s * s) * s);
        phiA = phiA + dPhiA;
        const long double rA = kSemiLatusRectumA / (1.0L + e * cosl(phiA));
        const long double xA = rA * cosl(phiA);
        const long double yA = rA * sinl(phiA);
        long double xr = xA * cosOmega - yA * sinOmega;
        long double yr = xA * sinOmega + yA * cosOmega;
        yr = yr * cosIncl;
        // Narrowing to double happens before the apparent separation is taken, so that distance
        // comes from the rounded coordinates, while the true one uses the unrounded in-plane
        // values.
        const double ax = static_cast<double>(xr * cosNode - yr * sinNode);
        const double ay = static_cast<double>(xr * sinNode + yr * cosNode);

        const long double dPhiB =
            k * ((1.0L - e * cosl(phiB)) * (1.0L - e * cosl(phiB))) / ((s * s) * s);
        phiB = phiB + dPhiB;
        t = t + 0.0001L;
        const long double rB = kSemiLatusRectumB / (1.0L - e * cosl(phiB));
        const long double xB = rB * cosl(phiB);
        const long double yB = rB * sinl(phiB);
        xr = xB * cosOmega - yB * sinOmega;
        yr = xB * sinOmega + yB * cosOmega;
        yr = yr * cosIncl;
        const double bx = static_cast<double>(xr * cosNode - yr * sinNode);
        const double by = static_cast<double>(xr * sinNode + yr * cosNode);

        const long double sepApparent =
            sqrtl((static_cast<long double>(ax) - bx) * (static_cast<long double>(ax) - bx) +
                  (static_cast<long double>(ay) - by) * (static_cast<long double>(ay) - by));
        const long double sepTrue = sqrtl((xA - xB) * (xA - xB) + (yA - yB) * (yA - yB));

        counter = counter + 1;
        int n = 0;
        if (counter == 1)
            n = 1;
        // Step 1 fills row 1, step 1000 (t about 0.1) row 2, step 1530000 row 1531; row 0 is left
        // untouched.
        if (counter % 1000 == 0)
            n = counter / 1000 + 1;
        if (n != 0) {
            table[n] = {static_cast<double>(t),
                        ax,
                        ay,
                        bx,
                        by,
                        static_cast<double>(driftX),
                        static_cast<double>(driftY),
                        static_cast<double>(sepApparent),
                        static_cast<double>(sepTrue)};
        }
    } while (!(t > 153.0L));
}

} // namespace sirius::testing
