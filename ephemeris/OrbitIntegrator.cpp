#include "OrbitIntegrator.h"

#include "AngleTracker.h"
#include "OrbitConstants.h"

#include <cmath>

namespace sirius {

namespace {

using namespace orbit;

// Sines and cosines of the three constant angles of the projection, computed once.
struct Projection {
    long double cosOmega = std::cos(kPeriastronArgument);
    long double sinOmega = std::sin(kPeriastronArgument);
    long double cosIncl = std::cos(kInclination);
    long double cosNode = std::cos(kNodeRotation);
    long double sinNode = std::sin(kNodeRotation);

    // Turn by omega, incline, turn by -Omega; each sky offset is rounded to
    // double the moment it is computed.
    void toSky(long double x, long double y, double& skyX, double& skyY) const {
        const long double xr = x * cosOmega - y * sinOmega;
        long double yr = x * sinOmega + y * cosOmega;
        yr = yr * cosIncl;
        skyX = static_cast<double>(xr * cosNode - yr * sinNode);
        skyY = static_cast<double>(xr * sinNode + yr * cosNode);
    }
};

// One star's true anomaly. Sirius A uses 1 + e cos(phi), Sirius B, which
// stands half a turn ahead, 1 - e cos(phi).
class Anomaly {
public:
    Anomaly(long double phi0, long double eSign) : tracker_(phi0), eSign_(eSign) {}

    // The Euler step of the angle, with the cosine of the angle from before it.
    void advance(long double s3) {
        tracker_.advance([&](long double cosPhi) {
            const long double q = 1.0L + eSign_ * (kEccentricity * cosPhi);
            return q * q * kAngleRateFactor / s3;
        });
    }

    // In-plane position for the current angle, with the library's own sine
    // and cosine, as every stored value is computed from them.
    void position(long double p, long double& x, long double& y) {
        long double sinPhi = 0.0L;
        long double cosPhi = 0.0L;
        tracker_.librarySinCos(sinPhi, cosPhi);
        const long double r = p / (1.0L + eSign_ * (kEccentricity * cosPhi));
        x = r * cosPhi;
        y = r * sinPhi;
    }

private:
    AngleTracker tracker_;
    long double eSign_;
};

} // namespace

void computeEphemeris(EphemerisTable& table, const RowProgress& progress) {
    const Projection projection;
    const long double s = std::sqrt(kOneMinusESquared);
    const long double s3 = (s * s) * s;

    long double t = 0.0L;
    long double driftX = 0.0L;
    long double driftY = 0.0L;
    Anomaly a(0.0L, +1.0L);
    Anomaly b(kPi + 0.0L, -1.0L);

    int step = 0;
    do {
        driftX = driftX + kDriftStepX;
        driftY = driftY - kDriftStepY;
        a.advance(s3);
        b.advance(s3);
        t = t + kTimeStepYears; // the time advances between B's angle and B's radius
        ++step;

        const bool firstStep = step == 1;
        if (!firstStep && step % kStepsPerRow != 0)
            continue; // positions between stored rows influence nothing that is kept

        long double xA, yA, xB, yB;
        a.position(kSemiLatusRectumA, xA, yA);
        b.position(kSemiLatusRectumB, xB, yB);
        EphemerisRow row;
        projection.toSky(xA, yA, row.ax, row.ay);
        projection.toSky(xB, yB, row.bx, row.by);
        const long double dx = static_cast<long double>(row.ax) - row.bx;
        const long double dy = static_cast<long double>(row.ay) - row.by;
        row.apparentSeparation = static_cast<double>(std::sqrt(dx * dx + dy * dy));
        const long double tx = xA - xB;
        const long double ty = yA - yB;
        row.trueSeparation = static_cast<double>(std::sqrt(tx * tx + ty * ty));
        row.t = static_cast<double>(t);
        row.driftX = static_cast<double>(driftX);
        row.driftY = static_cast<double>(driftY);

        const int n = firstStep ? 1 : step / kStepsPerRow + 1;
        table[n] = row;
        if (!firstStep && progress)
            progress(n);
    } while (t <= kEndTimeYears);
}

} // namespace sirius
