/*
 * Sets the orbit model's formulas as pairs of boxes, a left and a right side without the equals
 * sign, which TextColumn::equations puts between them. Small builders nest: eSquared() goes into
 * oneMinusESquared(), phi() into function() and that into onePlusECosPhi(), so a term shared by
 * several formulas looks the same in each. The boxes come from the one setter f_, held by
 * reference, so it must outlive this object.
 */
#include "OrbitFormulas.h"

#include <utility>

namespace sirius {

std::vector<Equation> OrbitFormulas::positions() const {
    return {coordinate(QStringLiteral("x"), QStringLiteral("cos")),
            coordinate(QStringLiteral("y"), QStringLiteral("sin")), radius()};
}

Equation OrbitFormulas::angleRate(const QString& punctuation) const {
    Box derivative = f_.fraction(
        f_.row({f_.text(QStringLiteral("d")), f_.space(0.04), f_.text(QStringLiteral("φ"))}),
        f_.row({f_.text(QStringLiteral("d")), f_.space(0.02), f_.variable(QStringLiteral("t"))}));
    Box factor = f_.fraction(f_.text(QStringLiteral("2π")), f_.variable(QStringLiteral("T")));
    Box numerator = f_.superscript(f_.parens(onePlusECosPhi()), f_.scriptText(QStringLiteral("2")));
    // The cube applies to the bracketed root, not to 1 − e²: for e = 0.6 the root of 0.64 is 0.8
    // and the denominator 0.512.
    Box denominator = f_.superscript(f_.parens(f_.squareRoot(oneMinusESquared())),
                                     f_.scriptText(QStringLiteral("3")));
    Box rate = f_.row({std::move(factor), dot(), f_.fraction(numerator, denominator)});
    // Punctuation after a displayed formula belongs to the formula's line.
    if (!punctuation.isEmpty())
        rate = f_.row({std::move(rate), f_.space(0.1), f_.text(punctuation)});
    // A punctuation mark is by now part of the right side, so its width counts when the equation
    // is centred.
    return {std::move(derivative), std::move(rate)};
}

Box OrbitFormulas::ofT(Box symbol) const {
    return f_.row({std::move(symbol), f_.text(QStringLiteral("(")),
                   f_.variable(QStringLiteral("t")), f_.text(QStringLiteral(")"))});
}

Box OrbitFormulas::phi() const {
    return ofT(f_.text(QStringLiteral("φ")));
}

Box OrbitFormulas::r() const {
    return ofT(f_.variable(QStringLiteral("r")));
}

Box OrbitFormulas::function(const QString& name) const {
    return f_.row({f_.text(name), f_.wordSpace(0.17), phi()});
}

Box OrbitFormulas::dot() const {
    return f_.binaryOp(QStringLiteral("·"), Binding::Product);
}

Box OrbitFormulas::eSquared() const {
    return f_.superscript(f_.variable(QStringLiteral("e")), f_.scriptText(QStringLiteral("2")));
}

Box OrbitFormulas::oneMinusESquared() const {
    return f_.row(
        {f_.text(QStringLiteral("1")), f_.binaryOp(QStringLiteral("−"), Binding::Sum), eSquared()});
}

Box OrbitFormulas::onePlusECosPhi() const {
    return f_.row({f_.text(QStringLiteral("1")), f_.binaryOp(QStringLiteral("+"), Binding::Sum),
                   f_.variable(QStringLiteral("e")), dot(), function(QStringLiteral("cos"))});
}

Equation OrbitFormulas::coordinate(const QString& variable, const QString& functionName) const {
    return {ofT(f_.variable(variable)), f_.row({r(), dot(), function(functionName)})};
}

Equation OrbitFormulas::radius() const {
    // The difference is bracketed because a multiplies it; the denominator needs no brackets, as
    // the fraction bar groups it.
    Box numerator =
        f_.row({f_.parens(oneMinusESquared()), dot(), f_.variable(QStringLiteral("a"))});
    return {r(), f_.fraction(numerator, onePlusECosPhi())};
}

} // namespace sirius
