#include "InformationPicture.h"

#include "ViewMapping.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace sirius {

const char* const kCreditLine = "Daten: Bond et al. (2017)";

namespace {

// ---------------------------------------------------------------------------
// Page geometry [px]

constexpr int kDotsPerMeterAt96Dpi = 3780;

constexpr double kMarginLeft = 38;
constexpr double kMarginRight = 38;
constexpr double kColumnGap = 36;
constexpr double kTitleTop = 20;    // the window hides rows 0 to 2
constexpr double kColumnTop = 80;   // first text line of both columns
constexpr double kPageBottom = 628; // the start button's plate covers rows 653 and below

constexpr double kColumnWidth =
    (kInformationPictureWidth - kMarginLeft - kMarginRight - kColumnGap) / 2.0;
constexpr double kLeftColumnX = kMarginLeft;
constexpr double kRightColumnX = kMarginLeft + kColumnWidth + kColumnGap;

// Type sizes [px]
constexpr int kTitleSize = 31;
constexpr int kBodySize = 15;
constexpr int kFormulaSize = 20;
constexpr int kTableSize = 15;
constexpr int kFootnoteSize = 13;

const QString kSerif = QStringLiteral("Liberation Serif");
const QString kSans = QStringLiteral("Liberation Sans");

QFont MakeFont(const QString& family, int pixelSize, bool bold = false, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// ---------------------------------------------------------------------------
// A small formula setter: boxes with a width and an ink extent above and below
// the baseline, combined into rows, fractions, roots, delimiters and scripts,
// the way a math typesetter builds a formula. Each box paints itself at the
// left end of its baseline.

struct Box {
    double width = 0;
    double ascent = 0;
    double descent = 0;
    std::function<void(QPainter&, QPointF)> paint = [](QPainter&, QPointF) {};
};

class FormulaSetter {
public:
    FormulaSetter(const QPaintDevice* device, int pixelSize)
        : device_(device), em_(pixelSize), roman_(MakeFont(kSerif, pixelSize)),
          italic_(MakeFont(kSerif, pixelSize, false, true)),
          script_(MakeFont(kSerif, static_cast<int>(std::nearbyint(pixelSize * 0.7)))) {
        // The fraction bar sits on the maths axis, the middle of the minus sign.
        const QRectF minus = QFontMetricsF(roman_, device_).tightBoundingRect(QStringLiteral("−"));
        axis_ = -minus.center().y();
        rule_ = std::max(1.0, std::round(em_ * 0.06));
        const QRectF paren = QFontMetricsF(roman_, device_).tightBoundingRect(QStringLiteral("("));
        parenAscent_ = -paren.top();
        parenDescent_ = paren.bottom();
    }

    // Upright text: digits, function names, Greek letters, parentheses.
    Box Text(const QString& text) const { return Glyphs(text, roman_); }
    // A variable in italics.
    Box Var(const QString& text) const { return Glyphs(text, italic_); }
    // Upright text at script size: exponents and indices.
    Box ScriptText(const QString& text) const { return Glyphs(text, script_); }

    Box Space(double ems) const {
        Box box;
        box.width = ems * em_;
        return box;
    }

    // A binary operator (+, −, ·) or a relation (=) with the usual space around it.
    Box BinaryOp(const QString& op) const { return Row({Space(0.2), Text(op), Space(0.2)}); }
    Box Relation(const QString& rel) const { return Row({Space(0.3), Text(rel), Space(0.3)}); }

    Box Row(std::vector<Box> items) const {
        Box box;
        for (const Box& item : items) {
            box.width += item.width;
            box.ascent = std::max(box.ascent, item.ascent);
            box.descent = std::max(box.descent, item.descent);
        }
        box.paint = [items = std::move(items)](QPainter& painter, QPointF origin) {
            for (const Box& item : items) {
                item.paint(painter, origin);
                origin.rx() += item.width;
            }
        };
        return box;
    }

    Box Fraction(Box numerator, Box denominator) const {
        const double gap = 0.17 * em_;
        const double overhang = 0.1 * em_;
        const double side = 0.1 * em_; // space between the bar and its neighbours
        const double barWidth = std::max(numerator.width, denominator.width) + 2 * overhang;
        const double axis = axis_;
        const double rule = rule_;
        Box box;
        box.width = barWidth + 2 * side;
        box.ascent = axis + rule / 2 + gap + numerator.descent + numerator.ascent;
        box.descent = denominator.ascent + denominator.descent + gap + rule / 2 - axis;
        box.paint = [=](QPainter& painter, QPointF origin) {
            const double left = origin.x() + side;
            // Snapped to whole pixels so that the bar stays crisp.
            const double barTop = std::round(origin.y() - axis - rule / 2);
            painter.fillRect(QRectF(left, barTop, barWidth, rule), Qt::black);
            const double barMiddle = barTop + rule / 2;
            numerator.paint(painter, {left + (barWidth - numerator.width) / 2,
                                      barMiddle - rule / 2 - gap - numerator.descent});
            denominator.paint(painter, {left + (barWidth - denominator.width) / 2,
                                        barMiddle + rule / 2 + gap + denominator.ascent});
        };
        return box;
    }

    // A square root: the radical sign with its vinculum over the radicand.
    Box SquareRoot(Box radicand) const {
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

    // Round parentheses: the font's glyphs where the content is no taller than
    // they are, otherwise drawn to the content's height.
    Box Parens(Box content) const {
        const double tolerance = 0.03 * em_;
        if (content.ascent <= parenAscent_ + tolerance &&
            content.descent <= parenDescent_ + tolerance) {
            return Row({Text(QStringLiteral("(")), content, Text(QStringLiteral(")"))});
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
        box.paint = [=](QPainter& painter, QPointF origin) {
            const double top = origin.y() - ascent;
            const double bottom = origin.y() + descent;
            const double middle = (top + bottom) / 2;
            // A bow from top to bottom whose ends lie at x = ends and whose
            // outer edge reaches x = bulge halfway down; the inner edge runs
            // inside it, thick in the middle and thin at the tips.
            auto bow = [&](double ends, double bulge, double direction) {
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

    Box Superscript(Box base, Box exponent) const {
        const double raise = std::max(0.36 * em_, base.ascent - 0.3 * em_);
        const double gap = 0.04 * em_;
        Box box;
        box.width = base.width + gap + exponent.width;
        box.ascent = std::max(base.ascent, raise + exponent.ascent);
        box.descent = std::max(base.descent, exponent.descent - raise);
        box.paint = [=](QPainter& painter, QPointF origin) {
            base.paint(painter, origin);
            exponent.paint(painter, {origin.x() + base.width + gap, origin.y() - raise});
        };
        return box;
    }

    Box Subscript(Box base, Box index) const {
        const double drop = 0.18 * em_;
        Box box;
        box.width = base.width + index.width;
        box.ascent = std::max(base.ascent, index.ascent - drop);
        box.descent = std::max(base.descent, index.descent + drop);
        box.paint = [=](QPainter& painter, QPointF origin) {
            base.paint(painter, origin);
            index.paint(painter, {origin.x() + base.width, origin.y() + drop});
        };
        return box;
    }

    double em() const { return em_; }

private:
    Box Glyphs(const QString& text, const QFont& font) const {
        const QFontMetricsF metrics(font, device_);
        const QRectF ink = metrics.tightBoundingRect(text);
        Box box;
        // An italic letter leans out of its advance; keep the lean inside the box.
        box.width = std::max(metrics.horizontalAdvance(text), ink.right());
        box.ascent = std::max(0.0, -ink.top());
        box.descent = std::max(0.0, ink.bottom());
        box.paint = [text, font](QPainter& painter, QPointF origin) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(origin, text);
        };
        return box;
    }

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

// The formulas of the orbit model. φ(t) is the angle from the periastron,
// r(t) the distance from the centre of mass, e the eccentricity, a the
// semi-major axis and T the period.
class OrbitFormulas {
public:
    explicit OrbitFormulas(const FormulaSetter& f) : f_(f) {}

    Box OfT(Box symbol) const {
        return f_.Row({std::move(symbol), f_.Text(QStringLiteral("(")), f_.Var(QStringLiteral("t")),
                       f_.Text(QStringLiteral(")"))});
    }
    Box Phi() const { return OfT(f_.Text(QStringLiteral("φ"))); }
    Box R() const { return OfT(f_.Var(QStringLiteral("r"))); }
    Box Function(const QString& name) const {
        return f_.Row({f_.Text(name), f_.Space(0.17), Phi()});
    }
    Box Dot() const { return f_.BinaryOp(QStringLiteral("·")); }
    Box ESquared() const {
        return f_.Superscript(f_.Var(QStringLiteral("e")), f_.ScriptText(QStringLiteral("2")));
    }
    Box OneMinusESquared() const {
        return f_.Row({f_.Text(QStringLiteral("1")), f_.BinaryOp(QStringLiteral("−")), ESquared()});
    }
    Box OnePlusECosPhi() const {
        return f_.Row({f_.Text(QStringLiteral("1")), f_.BinaryOp(QStringLiteral("+")),
                       f_.Var(QStringLiteral("e")), Dot(), Function(QStringLiteral("cos"))});
    }

    // x(t) = r(t) · cos φ(t), y(t) = r(t) · sin φ(t)
    std::pair<Box, Box> Coordinate(const QString& variable, const QString& function) const {
        return {OfT(f_.Var(variable)), f_.Row({R(), Dot(), Function(function)})};
    }

    // r(t) = (1 − e²) · a / (1 + e · cos φ(t))
    std::pair<Box, Box> Radius() const {
        Box numerator = f_.Row({f_.Parens(OneMinusESquared()), Dot(), f_.Var(QStringLiteral("a"))});
        return {R(), f_.Fraction(std::move(numerator), OnePlusECosPhi())};
    }

    // dφ/dt = 2π/T · (1 + e · cos φ(t))² / (√(1 − e²))³
    std::pair<Box, Box> AngleRate() const {
        Box derivative = f_.Fraction(
            f_.Row({f_.Text(QStringLiteral("d")), f_.Space(0.04), f_.Text(QStringLiteral("φ"))}),
            f_.Row({f_.Text(QStringLiteral("d")), f_.Space(0.02), f_.Var(QStringLiteral("t"))}));
        Box factor = f_.Fraction(f_.Text(QStringLiteral("2π")), f_.Var(QStringLiteral("T")));
        Box numerator =
            f_.Superscript(f_.Parens(OnePlusECosPhi()), f_.ScriptText(QStringLiteral("2")));
        Box denominator = f_.Superscript(f_.Parens(f_.SquareRoot(OneMinusESquared())),
                                         f_.ScriptText(QStringLiteral("3")));
        return {std::move(derivative),
                f_.Row({std::move(factor), Dot(),
                        f_.Fraction(std::move(numerator), std::move(denominator))})};
    }

private:
    const FormulaSetter& f_;
};

// ---------------------------------------------------------------------------
// Text flow in one column

// Lays out rich text (Qt's HTML subset) in the given width and paints it with
// its top left corner at topLeft; returns its height.
double PaintRichText(QPainter& painter, const QString& html, QPointF topLeft, double width,
                     const QFont& font, bool paint = true) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(painter.device());
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral("p { margin: 0; line-height: 120%; }"));
    document.setHtml(html);
    document.setTextWidth(width);
    if (paint) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.save();
        painter.translate(topLeft);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return document.size().height();
}

class Column {
public:
    Column(QPainter& painter, double left, double top, double width)
        : painter_(painter), left_(left), width_(width), y_(top) {}

    void Paragraph(const QString& html, double spaceBefore = 0) {
        y_ += spaceBefore;
        y_ += PaintRichText(painter_, QStringLiteral("<p align=\"justify\">%1</p>").arg(html),
                            {left_, y_}, width_, MakeFont(kSerif, kBodySize));
    }

    // Equations set one below the other, centred as a group in the column and
    // aligned on their equals signs.
    void Equations(const FormulaSetter& f, const std::vector<std::pair<Box, Box>>& equations,
                   double spaceBefore, double spaceAfter) {
        const Box equals = f.Relation(QStringLiteral("="));
        double leftWidth = 0;
        double rightWidth = 0;
        for (const auto& [lhs, rhs] : equations) {
            leftWidth = std::max(leftWidth, lhs.width);
            rightWidth = std::max(rightWidth, rhs.width);
        }
        const double equalsX =
            left_ + (width_ - (leftWidth + equals.width + rightWidth)) / 2 + leftWidth;
        const double rowGap = 0.45 * f.em();
        y_ += spaceBefore;
        bool first = true;
        for (const auto& [lhs, rhs] : equations) {
            if (!first) {
                y_ += rowGap;
            }
            first = false;
            const double ascent = std::max({lhs.ascent, equals.ascent, rhs.ascent});
            const double descent = std::max({lhs.descent, equals.descent, rhs.descent});
            const double baseline = std::round(y_ + ascent);
            lhs.paint(painter_, {equalsX - lhs.width, baseline});
            equals.paint(painter_, {equalsX, baseline});
            rhs.paint(painter_, {equalsX + equals.width, baseline});
            y_ = baseline + descent;
        }
        y_ += spaceAfter;
    }

    void Skip(double pixels) { y_ += pixels; }
    double Left() const { return left_; }
    double Width() const { return width_; }
    double Y() const { return y_; }

private:
    QPainter& painter_;
    double left_;
    double width_;
    double y_;
};

// ---------------------------------------------------------------------------
// Contents

void PaintTitle(QPainter& painter) {
    const QFont font = MakeFont(kSans, kTitleSize, true);
    const QFontMetricsF metrics(font, painter.device());
    const QString title = QStringLiteral("Die Dynamik des Sirius-Systems");
    const double baseline = std::round(kTitleTop + metrics.ascent());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(
        QPointF((kInformationPictureWidth - metrics.horizontalAdvance(title)) / 2, baseline),
        title);
    const double ruleY = std::round(baseline + metrics.descent() + 10);
    painter.fillRect(
        QRectF(kMarginLeft, ruleY, kInformationPictureWidth - kMarginLeft - kMarginRight, 1),
        Qt::black);
}

void PaintLeftColumn(QPainter& painter) {
    Column column(painter, kLeftColumnX, kColumnTop, kColumnWidth);
    column.Paragraph(QStringLiteral(
        "<b>Sirius</b> im Sternbild Gro&szlig;er Hund ist der hellste Stern am Nachthimmel. "
        "Seine Eigen&shy;bewegung von etwa 1,35&nbsp;Bogen&shy;sekunden pro Jahr f&uuml;hrt "
        "ihn aber nicht auf einer geraden Linie &uuml;ber den Himmel: Seine Bahn pendelt mit "
        "einer Periode von 50&nbsp;Jahren um eine Gerade."));
    column.Paragraph(
        QStringLiteral(
            "Schon 1844 erkl&auml;rte Friedrich Wilhelm Bessel dieses Schwanken mit "
            "einem un&shy;sicht&shy;baren Begleit&shy;stern. Heute wissen wir: Der Begleiter "
            "Sirius&nbsp;B ist ein Wei&szlig;er Zwerg, der neben dem gleißend hellen "
            "Sirius&nbsp;A fast unsichtbar bleibt."),
        7);
    column.Paragraph(
        QStringLiteral(
            "Das Programm zeigt die scheinbare Bewegung von Sirius&nbsp;A und Sirius&nbsp;B, "
            "wie man sie von der Erde aus sieht, in den Jahren 1894 bis 2044 &ndash; &uuml;ber "
            "drei Umlauf&shy;perioden. Schaltet man die Eigen&shy;bewegung ab, so treten die "
            "beiden Bahn&shy;ellipsen hervor. Zeitlicher Ablauf und Ma&szlig;&shy;stab der "
            "Dar&shy;stellungen stimmen mit den Beob&shy;achtungen &uuml;berein."),
        7);
    column.Paragraph(
        QStringLiteral("<b>Die Computersimulation</b> berechnet die Bahn jedes Sterns um den "
                       "gemeinsamen Schwer&shy;punkt in der Bahn&shy;ebene, mit der gro&szlig;en "
                       "Halb&shy;achse <i>a</i> und der Ex&shy;zen&shy;tri&shy;zi&shy;t&auml;t "
                       "<i>e</i> seiner Ellipse:"),
        14);

    const FormulaSetter f(painter.device(), kFormulaSize);
    const OrbitFormulas formulas(f);
    column.Equations(f,
                     {formulas.Coordinate(QStringLiteral("x"), QStringLiteral("cos")),
                      formulas.Coordinate(QStringLiteral("y"), QStringLiteral("sin")),
                      formulas.Radius()},
                     14, 0);
}

// One row of the table of orbital elements.
struct ElementRow {
    QStringView name;
    QStringView symbol;      // a Latin letter (italic) or a Greek one (upright)
    QStringView symbolIndex; // subscript, may be empty
    bool italicSymbol;
    QStringView whole;    // digits before the decimal comma, right-aligned
    QStringView fraction; // the comma, the decimals and the unit
};

// The orbital elements, set in a three-column table with the values aligned
// on their decimal commas. Returns the table's height.
double PaintElementTable(QPainter& painter, double left, double top, double width) {
    const std::vector<ElementRow> rows = {
        {u"Umlaufzeit", u"T", u"", true, u"50", u",1284 Jahre"},
        {u"Exzentrizität", u"e", u"", true, u"0", u",59142"},
        {u"Große Halbachse von Sirius A", u"a", u"A", true, u"2", u",4761 Bogensekunden"},
        {u"Große Halbachse von Sirius B", u"a", u"B", true, u"5", u",0196 Bogensekunden"},
        {u"Bahnneigung", u"i", u"", true, u"136", u",336°"},
        {u"Winkel der Knotenlinie", u"Ω", u"", false, u"45", u",4°"},
        {u"Winkel des Periastrons", u"ω", u"", false, u"149", u",161°"},
        {u"Periastrondurchgang", u"T", u"0", true, u"1994", u",5715"},
    };
    const QString motionName = QStringLiteral("Eigenbewegung");
    const QString motionValue = QStringLiteral("RA −0,54601, Dec −1,22307");
    const QString motionUnit = QStringLiteral("Bogensekunden pro Jahr");

    const QFont text = MakeFont(kSerif, kTableSize);
    const QFont head = MakeFont(kSerif, kTableSize, true);
    const QFontMetricsF metrics(text, painter.device());
    const FormulaSetter symbols(painter.device(), kTableSize + 1);
    const double rowHeight = std::round(kTableSize * 1.3);
    const double padding = 6;

    double nameWidth = metrics.horizontalAdvance(motionName);
    double wholeWidth = 0;
    for (const ElementRow& row : rows) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(row.name.toString()));
        wholeWidth = std::max(wholeWidth, metrics.horizontalAdvance(row.whole.toString()));
    }
    const double symbolX = left + padding + nameWidth + 16;
    const double valueX = symbolX + 34;
    const double commaX = valueX + wholeWidth;

    auto symbolBox = [&](const ElementRow& row) {
        const QString symbol = row.symbol.toString();
        Box letter = row.italicSymbol ? symbols.Var(symbol) : symbols.Text(symbol);
        if (row.symbolIndex.isEmpty()) {
            return letter;
        }
        return symbols.Subscript(std::move(letter), symbols.ScriptText(row.symbolIndex.toString()));
    };
    auto ruleAt = [&](double y, double thickness) {
        painter.fillRect(QRectF(left, std::round(y), width, thickness), Qt::black);
    };

    painter.setPen(Qt::black);
    double y = top;
    ruleAt(y, 1.5);
    y += 4;
    double baseline = std::round(y + metrics.ascent());
    painter.setFont(head);
    painter.drawText(QPointF(left + padding, baseline), QStringLiteral("Bahnelement"));
    painter.drawText(QPointF(valueX, baseline), QStringLiteral("Wert"));
    y = baseline + metrics.descent() + 4;
    ruleAt(y, 1);
    y += 4;

    painter.setFont(text);
    for (const ElementRow& row : rows) {
        baseline = std::round(y + metrics.ascent());
        painter.setFont(text);
        const QString whole = row.whole.toString();
        painter.drawText(QPointF(left + padding, baseline), row.name.toString());
        painter.drawText(QPointF(commaX - metrics.horizontalAdvance(whole), baseline), whole);
        painter.drawText(QPointF(commaX, baseline), row.fraction.toString());
        symbolBox(row).paint(painter, {symbolX, baseline});
        y += rowHeight;
    }
    baseline = std::round(y + metrics.ascent());
    painter.setFont(text);
    painter.drawText(QPointF(left + padding, baseline), motionName);
    painter.drawText(QPointF(valueX, baseline), motionValue);
    painter.drawText(QPointF(valueX, baseline + rowHeight), motionUnit);
    symbols.Text(QStringLiteral("μ")).paint(painter, {symbolX, baseline});
    y += 2 * rowHeight + 3;
    ruleAt(y, 1.5);
    return y + 1.5 - top;
}

void PaintRightColumn(QPainter& painter) {
    Column column(painter, kRightColumnX, kColumnTop, kColumnWidth);
    column.Paragraph(QStringLiteral(
        "Den Winkel &phi;(<i>t</i>), gemessen vom Periastron aus, liefert die Gleichung"));

    const FormulaSetter f(painter.device(), kFormulaSize);
    const OrbitFormulas formulas(f);
    column.Equations(f, {formulas.AngleRate()}, 12, 8);

    column.Paragraph(QStringLiteral("die das Programm numerisch l&ouml;st; <i>T</i> ist die "
                                    "Umlauf&shy;zeit. Wie die Bahnen am Himmel erscheinen, ergibt "
                                    "sich aus der Lage der Bahn&shy;ebene im Raum und der Lage "
                                    "der Ellipsen in dieser Ebene."));
    column.Paragraph(
        QStringLiteral(
            "Die Bahn&shy;parameter stammen aus einem astro&shy;physi&shy;ka&shy;lischen "
            "Fach&shy;artikel aus dem Jahr 2017<sup>1</sup>:"),
        7);
    column.Skip(8);
    column.Skip(PaintElementTable(painter, column.Left(), column.Y(), column.Width()));
    column.Paragraph(QStringLiteral("Das Sirius-System ist 8,6&nbsp;Lichtjahre von uns entfernt."),
                     10);
}

// The source of the orbital elements, as a footnote across the foot of the page.
void PaintFootnote(QPainter& painter) {
    const QString footnote = QStringLiteral(
        "<p style=\"line-height: 115%;\"><sup>1</sup> H.&nbsp;E. Bond et al.: &bdquo;The Sirius "
        "System and Its Astrophysical Puzzles: Hubble Space Telescope and Ground-based "
        "Astrometry&ldquo;. <i>The Astrophysical Journal</i> 840:70, 2017.</p>");
    const QFont font = MakeFont(kSerif, kFootnoteSize);
    const double width = kInformationPictureWidth - kMarginLeft - kMarginRight;
    const double height = PaintRichText(painter, footnote, {}, width, font, false);
    const double top = kPageBottom - height;
    painter.fillRect(QRectF(kMarginLeft, std::round(top - 6), 140, 1), Qt::black);
    PaintRichText(painter, footnote, {kMarginLeft, top}, width, font);
}

} // namespace

QImage DrawInformationPicture(double devicePixelRatio) {
    const int ratio = DrawingPixelRatio(devicePixelRatio);
    QImage picture(kInformationPictureWidth * ratio, kInformationPictureHeight * ratio,
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    picture.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    picture.fill(Qt::white);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    PaintTitle(painter);
    PaintLeftColumn(painter);
    PaintRightColumn(painter);
    PaintFootnote(painter);
    painter.end();
    return picture;
}

} // namespace sirius
