/*
 * Builds formulas from boxes that nest: the glyph methods measure a piece of text, the combining
 * methods take finished boxes, work out the size of the whole and wrap the parts' paint functions
 * in a new one. Nothing is drawn until the outermost box is painted, and then the parts get their
 * own baseline origins. Alongside the picture the one-line text grows by the same steps, with the
 * binding deciding where parentheses go. The closures hold copies of their parts, so a box can
 * outlive the setter and the boxes it was made from.
 */
#include "FormulaSetter.h"

#include "PageFont.h"
#include "PageRule.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace sirius {

namespace {

// The part's linear form, in parentheses where it holds together more
// loosely than `loosest` allows.
QString bound(const Box& part, Binding loosest) {
    // The enum runs from loose to tight, so a Sum is less than a Product: "a + b" over a fraction
    // bar becomes "(a + b)", while "a · b" stays bare.
    return part.binding < loosest ? QStringLiteral("(%1)").arg(part.linear) : part.linear;
}

// Empty text must not count as digits, or an empty exponent would vanish from the linear form
// without a trace.
bool isAllDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(
                                  text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// "x" or "(xy)": what follows a ^ or _ in a linear formula.
QString scriptOperand(const QString& script) {
    return script.size() == 1 ? script : QStringLiteral("(%1)").arg(script);
}

} // namespace

QString Equation::linear() const {
    return QStringLiteral("%1 %2 %3").arg(left.linear, kEqualsSign, right.linear);
}

QString superscriptSuffix(const QString& exponent) {
    // "12" is raised to "¹²"; "n" becomes "^n" and "3/2" becomes "^(3/2)", since a mixed exponent
    // is never raised in part.
    if (!isAllDigits(exponent))
        return QLatin1Char('^') + scriptOperand(exponent);
    static constexpr char16_t kRaisedDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString raised;
    for (const QChar digit : exponent)
        raised += QChar(kRaisedDigits[digit.digitValue()]);
    return raised;
}

QString subscriptSuffix(const QString& index) {
    return QLatin1Char('_') + scriptOperand(index);
}

// The metrics taken here are in Qt's coordinates, where y grows downward and ink above the
// baseline has a negative y; the signs are turned so that ascents and the axis count upward.
FormulaSetter::FormulaSetter(const QPaintDevice* device, int pixelSize)
    : device_(device), em_(pixelSize), roman_(pageFont(kSerifFamily, pixelSize)),
      italic_(pageFont(kSerifFamily, pixelSize, FontStyle::Italic)),
      script_(pageFont(kSerifFamily, static_cast<int>(std::nearbyint(pixelSize * 0.7)))) {
    // The fraction bar sits on the maths axis, the middle of the minus sign.
    const QRectF minus = QFontMetricsF(roman_, device_).tightBoundingRect(QStringLiteral("−"));
    axis_ = -minus.center().y();
    rule_ = std::max(1.0, std::round(em_ * 0.06));
    const QRectF paren = QFontMetricsF(roman_, device_).tightBoundingRect(QStringLiteral("("));
    parenAscent_ = -paren.top();
    parenDescent_ = paren.bottom();
}

Box FormulaSetter::text(const QString& text) const {
    return glyphs(text, roman_);
}

Box FormulaSetter::variable(const QString& text) const {
    return glyphs(text, italic_);
}

Box FormulaSetter::scriptText(const QString& text) const {
    return glyphs(text, script_);
}

Box FormulaSetter::space(double ems) const {
    // The linear form stays empty and the binding stays Atom, so a gap changes neither the text
    // nor the parentheses of the row around it.
    Box box;
    box.width = ems * em_;
    return box;
}

Box FormulaSetter::wordSpace(double ems) const {
    Box box = space(ems);
    box.linear = QStringLiteral(" ");
    // A name and its argument hold together like a product, so "cos φ" gets parentheses when it is
    // squared or stands below a fraction bar.
    box.binding = Binding::Product;
    return box;
}

Box FormulaSetter::binaryOp(const QString& op, Binding binding) const {
    Box box = row({space(0.2), text(op), space(0.2)});
    // The row's linear form has no blanks, because its gaps are silent, and its binding is Atom;
    // both are replaced here so that the operator reads well and loosens the formula it joins.
    box.linear = QStringLiteral(" %1 ").arg(op);
    box.binding = binding;
    return box;
}

Box FormulaSetter::relation(const QString& rel) const {
    Box box = row({space(0.3), text(rel), space(0.3)});
    box.linear = QStringLiteral(" %1 ").arg(rel);
    box.binding = Binding::Relation;
    return box;
}

Box FormulaSetter::row(std::vector<Box> items) const {
    Box box;
    for (const Box& item : items) {
        box.width += item.width;
        box.ascent = std::max(box.ascent, item.ascent);
        box.descent = std::max(box.descent, item.descent);
        box.linear += item.linear;
        // The loosest item decides: 1, − and e² bind as Atom, Sum and Atom, so the row is a Sum. A
        // row without items stays an Atom of zero size.
        box.binding = std::min(box.binding, item.binding);
    }
    // The origin is a copy, so advancing it does not shift the caller's next box.
    box.paint = [items = std::move(items)](QPainter& painter, QPointF origin) {
        for (const Box& item : items) {
            item.paint(painter, origin);
            origin.rx() += item.width;
        }
    };
    return box;
}

Box FormulaSetter::fraction(const Box& numerator, const Box& denominator) const {
    const double gap = 0.17 * em_;
    const double overhang = 0.1 * em_;
    const double side = 0.1 * em_; // space between the bar and its neighbours
    const double barWidth = std::max(numerator.width, denominator.width) + 2 * overhang;
    const double axis = axis_;
    const double rule = rule_;
    Box box;
    box.width = barWidth + 2 * side;
    // The bar's middle lies one axis height above the baseline. The numerator's whole height
    // stacks above it, and the denominator's extent is lessened by the axis because it starts from
    // above the baseline.
    box.ascent = axis + rule / 2 + gap + numerator.descent + numerator.ascent;
    box.descent = denominator.ascent + denominator.descent + gap + rule / 2 - axis;
    // Written out, a fraction divides left to right like a product: a sum
    // above the bar needs parentheses, anything but an atom below it.
    const QString over = bound(numerator, Binding::Product);
    const QString under = bound(denominator, Binding::Atom);
    // Blanks around the slash follow those in the parts: "a/b" stays tight, but "a · b / c" is
    // spaced so that the slash does not seem to join just b and c.
    const bool compound = over.contains(QLatin1Char(' ')) || under.contains(QLatin1Char(' '));
    box.linear = over + (compound ? QStringLiteral(" / ") : QStringLiteral("/")) + under;
    box.binding = Binding::Product;
    box.paint = [=](QPainter& painter, QPointF origin) {
        const double left = origin.x() + side;
        // Snapped to whole pixels so that the bar stays crisp.
        const double barTop = std::round(origin.y() - axis - rule / 2);
        paintRule(painter, QRectF(left, barTop, barWidth, rule));
        // Both parts are placed from the snapped bar, not from the baseline, so rounding moves
        // them together and the gaps stay even.
        const double barMiddle = barTop + rule / 2;
        numerator.paint(painter, {left + (barWidth - numerator.width) / 2,
                                  barMiddle - rule / 2 - gap - numerator.descent});
        denominator.paint(painter, {left + (barWidth - denominator.width) / 2,
                                    barMiddle + rule / 2 + gap + denominator.ascent});
    };
    return box;
}

Box FormulaSetter::squareRoot(const Box& radicand) const {
    const double em = em_;
    const double rule = rule_;
    const double gap = 0.16 * em;
    const double signWidth = 0.56 * em;
    const double innerSpace = 0.06 * em;
    const double width = signWidth + innerSpace + radicand.width + 0.08 * em;
    const double ascent = radicand.ascent + gap + rule;
    const double descent = std::max(radicand.descent, 0.16 * em) + 0.04 * em;
    Box box;
    box.width = width;
    box.ascent = ascent;
    box.descent = descent;
    // The vinculum's reach is lost on one line: "√2", but "√(1 − e²)".
    const bool single =
        radicand.binding == Binding::Atom && !radicand.linear.contains(QLatin1Char(' '));
    box.linear = QStringLiteral("√") +
                 (single ? radicand.linear : QStringLiteral("(%1)").arg(radicand.linear));
    box.paint = [=](QPainter& painter, QPointF origin) {
        const double x = origin.x();
        // The vinculum is snapped to a pixel row so that it stays crisp.
        const double top = std::round(origin.y() - ascent) + rule / 2;
        const double bottom = origin.y() + descent;
        const double height = bottom - top;
        const QPointF tickStart(x + 0.03 * em, top + 0.62 * height);
        const QPointF tickTop(x + 0.15 * em, top + 0.54 * height);
        const QPointF foot(x + 0.33 * em, bottom);
        const QPointF crest(x + signWidth, top);
        const QPointF end(x + width, top);

        // The pen and the antialiasing set here are undone before the radicand is painted, so that
        // they do not reach into it.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(Qt::black, rule, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawLine(tickStart, tickTop);
        QPainterPath upstroke(foot);
        upstroke.lineTo(crest);
        upstroke.lineTo(end);
        painter.drawPath(upstroke);
        // The descending stroke is the heavy one, as in a printed radical.
        pen.setWidthF(2.1 * rule);
        painter.setPen(pen);
        painter.drawLine(tickTop, foot);
        painter.restore();

        radicand.paint(painter, {x + signWidth + innerSpace, origin.y()});
    };
    return box;
}

Box FormulaSetter::parens(Box content) const {
    const QString linear = QStringLiteral("(%1)").arg(content.linear);
    // The tolerance lets content that is a hair taller keep the font's parentheses: at 20 px, up
    // to 0.6 px above and below. The row then spells out the parentheses itself, so its binding
    // alone needs setting.
    const double tolerance = 0.03 * em_;
    if (content.ascent <= parenAscent_ + tolerance &&
        content.descent <= parenDescent_ + tolerance) {
        Box box = row({text(QStringLiteral("(")), std::move(content), text(QStringLiteral(")"))});
        box.binding = Binding::Atom;
        return box;
    }
    const double clearance = 0.08 * em_;
    const double ascent = std::max(content.ascent, parenAscent_) + clearance;
    const double descent = std::max(content.descent, parenDescent_) + clearance;
    const double parenWidth = 0.36 * em_;
    const double thickness = 0.085 * em_; // stroke at the middle of the bow
    const double tip = 0.03 * em_;        // stroke at its ends
    Box box;
    box.width = 2 * parenWidth + content.width;
    box.ascent = ascent;
    box.descent = descent;
    box.linear = linear;
    box.paint = [=](QPainter& painter, QPointF origin) {
        const double top = origin.y() - ascent;
        const double bottom = origin.y() + descent;
        const double middle = (top + bottom) / 2;
        // A bow from top to bottom whose ends lie at x = ends and whose
        // outer edge reaches x = bulge halfway down; the inner edge runs
        // inside it, thick in the middle and thin at the tips.
        auto bow = [&](double ends, double bulge, double direction) {
            // On the left side, ends = 0.85 and bulge = 0.2 parenthesis widths put the control at
            // −0.45, and the curve's middle at (0.85 − 0.45) / 2 = 0.2. The direction is 1 on the
            // left and −1 on the right, so the inner edge lies toward the content on both sides.
            const double outerMid = bulge;
            // A quadratic curve passes halfway between its ends and its
            // control point, so the control lies twice as far out.
            const double outerControl = 2 * outerMid - ends;
            const double innerEnds = ends + direction * tip;
            const double innerControl = 2 * (outerMid + direction * thickness) - innerEnds;
            QPainterPath path(QPointF(ends, top));
            path.quadTo(outerControl, middle, ends, bottom);
            path.lineTo(innerEnds, bottom);
            path.quadTo(innerControl, middle, innerEnds, top);
            path.closeSubpath();
            return path;
        };
        const double leftX = origin.x();
        const double rightX = origin.x() + parenWidth + content.width;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(bow(leftX + 0.85 * parenWidth, leftX + 0.2 * parenWidth, 1.0));
        painter.drawPath(bow(rightX + 0.15 * parenWidth, rightX + 0.8 * parenWidth, -1.0));
        painter.restore();
        content.paint(painter, {leftX + parenWidth, origin.y()});
    };
    return box;
}

Box FormulaSetter::superscript(const Box& base, const Box& exponent) const {
    // The exponent is raised by at least 0.36 em; a tall base puts it 0.3 em below the base's top.
    // At 20 px, a base 14 px high gives max(7.2, 8) = 8.
    const double raise = std::max(0.36 * em_, base.ascent - 0.3 * em_);
    const double gap = 0.04 * em_;
    Box box;
    box.width = base.width + gap + exponent.width;
    box.ascent = std::max(base.ascent, raise + exponent.ascent);
    box.descent = std::max(base.descent, exponent.descent - raise);
    box.linear = bound(base, Binding::Atom) + superscriptSuffix(exponent.linear);
    box.paint = [=](QPainter& painter, QPointF origin) {
        base.paint(painter, origin);
        exponent.paint(painter, {origin.x() + base.width + gap, origin.y() - raise});
    };
    return box;
}

Box FormulaSetter::subscript(const Box& base, const Box& index) const {
    const double drop = 0.18 * em_;
    Box box;
    box.width = base.width + index.width;
    box.ascent = std::max(base.ascent, index.ascent - drop);
    box.descent = std::max(base.descent, index.descent + drop);
    box.linear = bound(base, Binding::Atom) + subscriptSuffix(index.linear);
    box.paint = [=](QPainter& painter, QPointF origin) {
        base.paint(painter, origin);
        index.paint(painter, {origin.x() + base.width, origin.y() + drop});
    };
    return box;
}

Box FormulaSetter::glyphs(const QString& text, const QFont& font) const {
    const QFontMetricsF metrics(font, device_);
    const QRectF ink = metrics.tightBoundingRect(text);
    Box box;
    // An italic letter leans out of its advance; keep the lean inside the box.
    box.width = std::max(metrics.horizontalAdvance(text), ink.right());
    box.ascent = std::max(0.0, -ink.top());
    // Ink wholly above the baseline, like a minus sign, has a negative bottom and counts as no
    // descent.
    box.descent = std::max(0.0, ink.bottom());
    box.linear = text;
    // The font is held by value and the pen is set here, so a glyph box does not depend on what
    // was painted before it.
    box.paint = [text, font](QPainter& painter, QPointF origin) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(origin, text);
    };
    return box;
}

} // namespace sirius
