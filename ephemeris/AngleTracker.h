#pragma once

#include <cmath>

namespace sirius {

// Follows an angle that grows by tiny Euler increments, phi += rate(cos phi),
// together with its cosine and sine, without calling the library's sincosl at
// every step (that call would be nearly all of the integration's time).
//
// The increment actually applied, next - phi, is exact in long double (the two
// angles are within a factor of two of each other), so the new cosine and sine
// follow from the old ones by a rotation through that exact increment. Each
// rotation rounds the cosine by at most half an ulp, so after at most
// kStepsBetweenResync steps from a library value it is within about 2^-55 of the
// true cosine; then it starts again from the library's sincosl.
//
// The increment depends on that cosine. Wherever the rounding of phi + increment
// could change with a cosine that far off, the step takes the library's cosine
// instead, so the angles are exactly those that a straightforward
// sincosl-per-step integration produces.
class AngleTracker {
public:
    static constexpr int kStepsBetweenResync = 1000;

    explicit AngleTracker(long double phi0) : phi_(phi0) { resync(); }

    long double angle() const { return phi_; }

    // The library's sine and cosine of the current angle, exactly as a
    // straightforward integration computes them; the rotation restarts from them.
    void librarySinCos(long double& sinPhi, long double& cosPhi) {
        resync();
        sinPhi = sin_;
        cosPhi = cos_;
    }

    // One Euler step: phi += rate(cos(phi)).
    template <class Rate> void advance(const Rate& rate) {
        long double increment = rate(cos_);
        long double next = phi_ + increment;
        long double delta = next - phi_;
        if (!roundingIsSettled(increment, delta, next)) {
            long double s = 0.0L;
            long double c = 0.0L;
            ::sincosl(phi_, &s, &c);
            increment = rate(c);
            next = phi_ + increment;
            delta = next - phi_;
        }
        phi_ = next;
        if (++stepsSinceResync_ >= kStepsBetweenResync)
            resync();
        else
            rotate(delta);
    }

private:
    void resync() {
        ::sincosl(phi_, &sin_, &cos_);
        stepsSinceResync_ = 0;
    }

    // True when every increment within a margin of 2^-52 * increment rounds
    // phi + increment to the same `next`. A cosine off by up to 2^-55 changes
    // the increment by at most 3 * 2^-55 * increment (|d rate / d cos| <=
    // 2e / (1 - e) * rate), well inside the margin.
    bool roundingIsSettled(long double increment, long double delta, long double next) {
        if (next >= binadeTop_)
            enterBinadeOf(next);
        const long double roundingError = increment - delta; // exact: phi + increment - next
        const long double margin = increment * 0x1p-52L;
        return std::fabs(roundingError) + margin < halfUlp_ && next > binadeBottom_;
    }

    // The angle only grows, so the spacing of long doubles near it changes
    // only a few times in a run.
    void enterBinadeOf(long double x) {
        int exponent = 0;
        (void)std::frexp(x, &exponent); // x = m * 2^exponent, 0.5 <= m < 1
        binadeBottom_ = std::ldexp(1.0L, exponent - 1);
        binadeTop_ = std::ldexp(1.0L, exponent);
        halfUlp_ = std::ldexp(1.0L, exponent - 65); // 64-bit significand
    }

    // cos(delta) = 1 - u, sin(delta) = delta + t, with |delta| < 1e-4:
    // u = delta^2/2 - delta^4/24, t = -delta^3/6 + delta^5/120; the next terms
    // are below 1e-28.
    void rotate(long double delta) {
        constexpr long double kInv24 = 1.0L / 24.0L;
        constexpr long double kInv120 = 1.0L / 120.0L;
        const long double d2 = delta * delta;
        const long double u = d2 * (0.5L - d2 * kInv24);
        const long double t = delta * d2 * (-1.0L / 6.0L + d2 * kInv120);
        const long double sinDelta = delta + t;
        const long double c = cos_;
        const long double s = sin_;
        cos_ = c - (s * sinDelta + c * u);
        sin_ = s + (c * sinDelta - s * u);
    }

    long double phi_;
    long double cos_ = 1.0L;
    long double sin_ = 0.0L;
    int stepsSinceResync_ = 0;
    long double binadeBottom_ = 0.0L;
    long double binadeTop_ = 0.0L; // forces the first enterBinadeOf
    long double halfUlp_ = 0.0L;
};

} // namespace sirius
