#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace sirius {

// How tightly a formula's linear form holds together, loosest first: what a
// fraction, a power or an index has to put in parentheses around it.
enum class Binding {
    Relation, // a = b
    Sum,      // a + b, a − b
    Product,  // a · b, a / b, cos φ
    Atom,     // a letter, a number, x(t), (…), e², √(…)
};

// A piece of a formula: a width and an ink extent above and below the
// baseline, and how to paint it at the left end of its baseline. Beside the
// picture each box carries its formula written out on one line, so that what
// a screen reader says and what the page shows come from the same place.
struct Box {
    double width = 0;
    double ascent = 0;
    double descent = 0;
    QString linear; // e.g. "(1 − e²) · a / (1 + e · cos φ(t))"
    Binding binding = Binding::Atom;
    std::function<void(QPainter&, QPointF)> paint = [](QPainter&, QPointF) {};
};

// A displayed equation: its two sides, set aligned on the equals sign.
struct Equation {
    Box left;
    Box right;

    // "left = right" on one line.
    QString linear() const;
};

// The equals sign between the sides of an equation.
inline constexpr QStringView kEqualsSign = u"=";

// The linear form of an exponent or an index after its base: digits raised
// as Unicode superscripts ("²"), anything else after "^" or "_", in
// parentheses when it is more than one character.
QString superscriptSuffix(const QString& exponent);
QString subscriptSuffix(const QString& index);

// A small formula setter: boxes combined into rows, fractions, roots,
// delimiters and scripts, the way a maths typesetter builds a formula. Sizes
// follow the type size `pixelSize`, measured on `device` (none: the screen's).
class FormulaSetter {
public:
    FormulaSetter(const QPaintDevice* device, int pixelSize);

    // Upright text: digits, function names, Greek letters, parentheses.
    Box text(const QString& text) const;
    // A variable in italics.
    Box variable(const QString& text) const;
    // Upright text at script size: exponents and indices.
    Box scriptText(const QString& text) const;

    // Space that only the eye sees: the thin gap inside "dφ".
    Box space(double ems) const;
    // Space that separates words: between a function's name and its argument.
    Box wordSpace(double ems) const;

    // A binary operator (+, −, ·) with the usual space around it; `binding`
    // is how tightly the operator holds (Sum for + and −, Product for ·).
    Box binaryOp(const QString& op, Binding binding) const;
    // A relation (=) with the wider space around it.
    Box relation(const QString& rel) const;

    Box row(std::vector<Box> items) const;
    Box fraction(const Box& numerator, const Box& denominator) const;
    // A square root: the radical sign with its vinculum over the radicand.
    Box squareRoot(const Box& radicand) const;
    // Round parentheses: the font's glyphs where the content is no taller
    // than they are, otherwise drawn to the content's height.
    Box parens(Box content) const;
    Box superscript(const Box& base, const Box& exponent) const;
    Box subscript(const Box& base, const Box& index) const;

    double em() const { return em_; }

private:
    Box glyphs(const QString& text, const QFont& font) const;

    const QPaintDevice* device_;
    double em_;
    QFont roman_;
    QFont italic_;
    QFont script_;
    double axis_ = 0;
    double rule_ = 1;
    double parenAscent_ = 0;
    double parenDescent_ = 0;
};

} // namespace sirius
