#pragma once

#include "FormulaSetter.h"

#include <QString>
#include <vector>

namespace sirius {

// The formulas of the orbit model, as the information page shows them. φ(t)
// is the angle from the periastron, r(t) the distance from the centre of
// mass, e the eccentricity, a the semi-major axis and T the period.
class OrbitFormulas {
public:
    explicit OrbitFormulas(const FormulaSetter& f) : f_(f) {}

    // x(t) = r(t) · cos φ(t), y(t) = r(t) · sin φ(t),
    // r(t) = (1 − e²) · a / (1 + e · cos φ(t))
    std::vector<Equation> positions() const;

    // dφ/dt = 2π/T · (1 + e · cos φ(t))² / (√(1 − e²))³, followed by
    // `punctuation` (if any) on the same line.
    Equation angleRate(const QString& punctuation = {}) const;

private:
    Box ofT(Box symbol) const;
    Box phi() const;
    Box r() const;
    Box function(const QString& name) const;
    Box dot() const;
    Box eSquared() const;
    Box oneMinusESquared() const;
    Box onePlusECosPhi() const;
    Equation coordinate(const QString& variable, const QString& functionName) const;
    Equation radius() const;

    const FormulaSetter& f_;
};

} // namespace sirius
