#include "InformationPicture.h"

#include "ViewMapping.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// The page's words are compiled into the library; in a static library the
// linker keeps them only if something refers to their registration.
static void RegisterInformationResources() {
    Q_INIT_RESOURCE(information);
}

namespace sirius {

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

    // Leaves no trace when the text file has no words for it.
    void Paragraph(const QString& html, double spaceBefore = 0) {
        if (html.isEmpty()) {
            return;
        }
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
// The words, read from the text file

// The text file's sections, in page order.
constexpr std::array<QStringView, 12> kSectionNames = {
    u"title",
    u"left-intro",
    u"left-companion",
    u"left-program",
    u"left-before-positions",
    u"right-before-angle",
    u"right-angle-equation-end",
    u"right-after-angle",
    u"right-source",
    u"right-elements",
    u"right-last-line",
    u"footnote",
};

// A displayed equation need not end in punctuation.
bool MayBeEmpty(QStringView section) {
    return section == u"right-angle-equation-end";
}

bool IsSectionName(QStringView name) {
    return std::find(kSectionNames.begin(), kSectionNames.end(), name) != kSectionNames.end();
}

QString PlainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

using Sections = std::map<QString, QString>;

// Each section runs from its marker, <!-- section: name -->, up to the next
// marker or the end of the file; what comes before the first marker is the
// file's description of itself.
Sections SplitSections(const QString& fileText, QStringList& problems) {
    static const QRegularExpression marker(QStringLiteral(R"(<!--\s*section:\s*(\S*?)\s*-->)"));
    std::vector<QRegularExpressionMatch> markers;
    for (auto match = marker.globalMatch(fileText); match.hasNext();) {
        markers.push_back(match.next());
    }
    Sections sections;
    for (std::size_t index = 0; index < markers.size(); ++index) {
        const QString name = markers[index].captured(1);
        const qsizetype begin = markers[index].capturedEnd();
        const qsizetype end =
            index + 1 < markers.size() ? markers[index + 1].capturedStart() : fileText.size();
        if (!IsSectionName(name)) {
            problems << QStringLiteral("unknown section \"%1\"").arg(name);
        } else if (sections.contains(name)) {
            problems
                << QStringLiteral("section \"%1\" appears twice; the first one counts").arg(name);
        } else {
            sections.emplace(name, fileText.mid(begin, end - begin).trimmed());
        }
    }
    for (const QStringView name : kSectionNames) {
        const auto section = sections.find(name.toString());
        if (section == sections.end()) {
            problems << QStringLiteral("section \"%1\" is missing").arg(name);
        } else if (!MayBeEmpty(name) && PlainText(section->second).isEmpty()) {
            problems << QStringLiteral("section \"%1\" has no words").arg(name);
        }
    }
    return sections;
}

// A stretch of text in a table cell with the look the file gives it.
struct TextRun {
    QString text;
    bool italic = false;
    bool subscript = false;
};

// The runs of a table cell, line by line: a line break (<br>) or a new
// paragraph in the cell starts a new line.
std::vector<std::vector<TextRun>> CellLines(const QTextTableCell& cell) {
    std::vector<std::vector<TextRun>> lines;
    if (!cell.isValid()) {
        return lines;
    }
    for (auto item = cell.begin(); !item.atEnd(); ++item) {
        const QTextBlock block = item.currentBlock();
        if (!block.isValid()) {
            continue;
        }
        lines.emplace_back();
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            const bool italic = format.fontItalic();
            const bool subscript = format.verticalAlignment() == QTextCharFormat::AlignSubScript;
            const QStringList parts = piece.fragment().text().split(QChar::LineSeparator);
            for (qsizetype part = 0; part < parts.size(); ++part) {
                if (part > 0) {
                    lines.emplace_back();
                }
                lines.back().push_back({parts[part], italic, subscript});
            }
        }
    }
    return lines;
}

// The cell's text, one entry for each line that has words.
QStringList CellText(const QTextTableCell& cell) {
    QStringList text;
    for (const std::vector<TextRun>& line : CellLines(cell)) {
        QString joined;
        for (const TextRun& run : line) {
            joined += run.text;
        }
        if (!joined.trimmed().isEmpty()) {
            text << joined.trimmed();
        }
    }
    return text;
}

// The symbol in a cell: its letters and indices, without the spaces between.
std::vector<TextRun> CellSymbol(const QTextTableCell& cell) {
    std::vector<TextRun> symbol;
    for (const std::vector<TextRun>& line : CellLines(cell)) {
        for (TextRun run : line) {
            run.text = run.text.trimmed();
            if (!run.text.isEmpty()) {
                symbol.push_back(std::move(run));
            }
        }
    }
    return symbol;
}

// One orbital element: a row of the table below the headings.
struct ElementRow {
    QStringList nameLines;
    std::vector<TextRun> symbol; // Latin letters in italics, Greek ones upright, indices
    QStringList valueLines;      // the value with its unit
};

struct ElementTable {
    QString nameHeading;
    QString symbolHeading;
    QString valueHeading;
    std::vector<ElementRow> rows;
};

const QTextTable* FirstTable(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
            return table;
        }
    }
    return nullptr;
}

// The table's first row holds the headings, every further row an element:
// its name, its symbol and its value.
ElementTable ReadElementTable(const QString& html, QStringList& problems) {
    QTextDocument document;
    document.setHtml(html);
    const QTextTable* table = FirstTable(document);
    if (table == nullptr) {
        problems << QStringLiteral("section \"right-elements\" holds no <table>");
        return {};
    }
    ElementTable elements;
    elements.nameHeading = CellText(table->cellAt(0, 0)).join(QLatin1Char(' '));
    elements.symbolHeading = CellText(table->cellAt(0, 1)).join(QLatin1Char(' '));
    elements.valueHeading = CellText(table->cellAt(0, 2)).join(QLatin1Char(' '));
    for (int row = 1; row < table->rows(); ++row) {
        ElementRow element{CellText(table->cellAt(row, 0)), CellSymbol(table->cellAt(row, 1)),
                           CellText(table->cellAt(row, 2))};
        if (element.nameLines.isEmpty() || element.symbol.empty() || element.valueLines.isEmpty()) {
            problems << QStringLiteral(
                            "table of elements, row %1: name, symbol or value is missing")
                            .arg(row + 1);
        }
        elements.rows.push_back(std::move(element));
    }
    if (elements.rows.empty()) {
        problems << QStringLiteral("the table of elements has no rows below its headings");
    }
    return elements;
}

// The words of the page.
struct PageText {
    Sections sections;
    ElementTable elements;
    QStringList problems;

    // Empty when the file lacks the section.
    QString Section(QStringView name) const {
        const auto section = sections.find(name.toString());
        return section == sections.end() ? QString() : section->second;
    }
};

PageText ReadPageText(const QString& fileText) {
    PageText page;
    page.sections = SplitSections(fileText, page.problems);
    if (const QString table = page.Section(u"right-elements"); !table.isEmpty()) {
        page.elements = ReadElementTable(table, page.problems);
    }
    return page;
}

// ---------------------------------------------------------------------------
// Contents

void PaintTitle(QPainter& painter, const QString& title) {
    const QFont font = MakeFont(kSans, kTitleSize, true);
    const QFontMetricsF metrics(font, painter.device());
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

void PaintLeftColumn(QPainter& painter, const PageText& page) {
    Column column(painter, kLeftColumnX, kColumnTop, kColumnWidth);
    column.Paragraph(page.Section(u"left-intro"));
    column.Paragraph(page.Section(u"left-companion"), 7);
    column.Paragraph(page.Section(u"left-program"), 7);
    column.Paragraph(page.Section(u"left-before-positions"), 14);

    const FormulaSetter f(painter.device(), kFormulaSize);
    const OrbitFormulas formulas(f);
    column.Equations(f,
                     {formulas.Coordinate(QStringLiteral("x"), QStringLiteral("cos")),
                      formulas.Coordinate(QStringLiteral("y"), QStringLiteral("sin")),
                      formulas.Radius()},
                     14, 0);
}

// The digits before the decimal sign of a value that starts with a number,
// with its sign; nothing for a value that starts otherwise.
QString WholePart(const QString& value) {
    qsizetype end = 0;
    if (end < value.size() && QStringView(u"−-+").contains(value[end])) {
        ++end;
    }
    const qsizetype digits = end;
    while (end < value.size() && value[end].isDigit()) {
        ++end;
    }
    return end > digits ? value.left(end) : QString();
}

// Latin letters in italics, Greek ones upright, the index below at script size.
Box SymbolBox(const FormulaSetter& f, const std::vector<TextRun>& symbol) {
    std::vector<Box> letters;
    std::vector<Box> indices;
    for (const TextRun& run : symbol) {
        if (run.subscript) {
            indices.push_back(f.ScriptText(run.text));
        } else {
            letters.push_back(run.italic ? f.Var(run.text) : f.Text(run.text));
        }
    }
    Box base = letters.size() == 1 ? letters.front() : f.Row(std::move(letters));
    if (indices.empty()) {
        return base;
    }
    return f.Subscript(std::move(base),
                       indices.size() == 1 ? indices.front() : f.Row(std::move(indices)));
}

// The orbital elements, set in a three-column table: names, symbols and
// values. Values that start with a number are aligned on their decimal signs,
// the others start at the value column; further lines of a cell go below.
// Returns the table's height.
double PaintElementTable(QPainter& painter, const ElementTable& table, double left, double top,
                         double width) {
    if (table.rows.empty()) {
        return 0;
    }
    const QFont text = MakeFont(kSerif, kTableSize);
    const QFont head = MakeFont(kSerif, kTableSize, true);
    const QFontMetricsF metrics(text, painter.device());
    const FormulaSetter symbols(painter.device(), kTableSize + 1);
    const double rowHeight = std::round(kTableSize * 1.3);
    const double padding = 6;

    double nameWidth = 0;
    double wholeWidth = 0;
    for (const ElementRow& row : table.rows) {
        for (const QString& line : row.nameLines) {
            nameWidth = std::max(nameWidth, metrics.horizontalAdvance(line));
        }
        if (!row.valueLines.isEmpty()) {
            wholeWidth =
                std::max(wholeWidth, metrics.horizontalAdvance(WholePart(row.valueLines.front())));
        }
    }
    const double symbolX = left + padding + nameWidth + 16;
    const double valueX = symbolX + 34;
    const double commaX = valueX + wholeWidth;

    auto ruleAt = [&](double y, double thickness) {
        painter.fillRect(QRectF(left, std::round(y), width, thickness), Qt::black);
    };
    auto paintLines = [&](const QStringList& lines, double x, double baseline) {
        for (qsizetype line = 0; line < lines.size(); ++line) {
            painter.drawText(QPointF(x, baseline + line * rowHeight), lines[line]);
        }
    };

    painter.setPen(Qt::black);
    double y = top;
    ruleAt(y, 1.5);
    y += 4;
    double baseline = std::round(y + metrics.ascent());
    painter.setFont(head);
    painter.drawText(QPointF(left + padding, baseline), table.nameHeading);
    painter.drawText(QPointF(symbolX, baseline), table.symbolHeading);
    painter.drawText(QPointF(valueX, baseline), table.valueHeading);
    y = baseline + metrics.descent() + 4;
    ruleAt(y, 1);
    y += 4;

    for (const ElementRow& row : table.rows) {
        baseline = std::round(y + metrics.ascent());
        painter.setFont(text);
        paintLines(row.nameLines, left + padding, baseline);
        const QString whole = row.valueLines.isEmpty() ? QString() : WholePart(row.valueLines[0]);
        if (whole.isEmpty()) {
            paintLines(row.valueLines, valueX, baseline);
        } else {
            painter.drawText(QPointF(commaX - metrics.horizontalAdvance(whole), baseline), whole);
            painter.drawText(QPointF(commaX, baseline), row.valueLines[0].mid(whole.size()));
            paintLines(row.valueLines.mid(1), valueX, baseline + rowHeight);
        }
        SymbolBox(symbols, row.symbol).paint(painter, {symbolX, baseline});
        const qsizetype lines =
            std::max<qsizetype>({1, row.nameLines.size(), row.valueLines.size()});
        y += lines * rowHeight;
    }
    y += 3;
    ruleAt(y, 1.5);
    return y + 1.5 - top;
}

void PaintRightColumn(QPainter& painter, const PageText& page) {
    Column column(painter, kRightColumnX, kColumnTop, kColumnWidth);
    column.Paragraph(page.Section(u"right-before-angle"));

    const FormulaSetter f(painter.device(), kFormulaSize);
    const OrbitFormulas formulas(f);
    auto angleRate = formulas.AngleRate();
    // Punctuation after a displayed formula belongs to the formula's line.
    if (const QString end = PlainText(page.Section(u"right-angle-equation-end")); !end.isEmpty()) {
        angleRate.second = f.Row({std::move(angleRate.second), f.Space(0.1), f.Text(end)});
    }
    column.Equations(f, {angleRate}, 12, 8);

    column.Paragraph(page.Section(u"right-after-angle"));
    column.Paragraph(page.Section(u"right-source"), 7);
    column.Skip(8);
    column.Skip(
        PaintElementTable(painter, page.elements, column.Left(), column.Y(), column.Width()));
    column.Paragraph(page.Section(u"right-last-line"), 10);
}

// The source of the orbital elements, as a footnote across the foot of the page.
void PaintFootnote(QPainter& painter, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const QString footnote = QStringLiteral("<p style=\"line-height: 115%;\">%1</p>").arg(text);
    const QFont font = MakeFont(kSerif, kFootnoteSize);
    const double width = kInformationPictureWidth - kMarginLeft - kMarginRight;
    const double height = PaintRichText(painter, footnote, {}, width, font, false);
    const double top = kPageBottom - height;
    painter.fillRect(QRectF(kMarginLeft, std::round(top - 6), 140, 1), Qt::black);
    PaintRichText(painter, footnote, {kMarginLeft, top}, width, font);
}

QString InformationTextPath(Language language) {
    switch (language) {
    case Language::English:
        return QStringLiteral(":/information/en.html");
    case Language::German:
        break;
    }
    return QStringLiteral(":/information/de.html");
}

QImage DrawPage(const PageText& page, double devicePixelRatio) {
    QImage picture =
        BlankPicture(QSize(kInformationPictureWidth, kInformationPictureHeight), devicePixelRatio);
    picture.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    picture.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    picture.fill(Qt::white);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    PaintTitle(painter, PlainText(page.Section(u"title")));
    PaintLeftColumn(painter, page);
    PaintRightColumn(painter, page);
    PaintFootnote(painter, page.Section(u"footnote"));
    painter.end();
    return picture;
}

} // namespace

QString InformationTextFile(Language language) {
    RegisterInformationResources();
    QFile file(InformationTextPath(language));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QStringList InformationTextProblems(const QString& fileText) {
    return ReadPageText(fileText).problems;
}

QImage DrawInformationPictureFrom(const QString& fileText, double devicePixelRatio) {
    return DrawPage(ReadPageText(fileText), devicePixelRatio);
}

QImage DrawInformationPicture(double devicePixelRatio, Language language) {
    const PageText page = ReadPageText(InformationTextFile(language));
    // The page is drawn all the same, with what the file has.
    for (const QString& problem : page.problems) {
        qWarning("%s: %s", qUtf8Printable(InformationTextPath(language)), qUtf8Printable(problem));
    }
    return DrawPage(page, devicePixelRatio);
}

} // namespace sirius
