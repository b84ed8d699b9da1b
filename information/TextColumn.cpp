#include "TextColumn.h"

#include "PageFont.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace sirius {

namespace {

// Rich text laid out as the page sets it: no margin and paragraphs without
// space between them. Lines 105% of the font's own line spacing apart, about
// 1.27 times the type size, a book's usual leading: the page's words fill
// both columns down to the footnote.
void layOut(QTextDocument& document, QPaintDevice* device, const QString& html, double width,
            const QFont& font) {
    // Measured for the device it is painted on, at that device's resolution.
    document.documentLayout()->setPaintDevice(device);
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral("p { margin: 0; line-height: 105%; }"));
    document.setHtml(html);
    document.setTextWidth(width);
}

} // namespace

double richTextHeight(QPaintDevice* device, const QString& html, double width, const QFont& font) {
    QTextDocument document;
    layOut(document, device, html, width, font);
    return document.size().height();
}

double paintRichText(QPainter& painter, const QString& html, QPointF topLeft, double width,
                     const QFont& font) {
    QTextDocument document;
    layOut(document, painter.device(), html, width, font);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.translate(topLeft);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    return document.size().height();
}

void TextColumn::paragraph(const QString& html, double spaceBefore) {
    if (html.isEmpty())
        return;
    y_ += spaceBefore;
    y_ += paintRichText(painter_, QStringLiteral("<p align=\"justify\">%1</p>").arg(html),
                        {left_, y_}, width_, pageFont(kSerifFamily, kBodySize));
}

void TextColumn::equations(const FormulaSetter& f, const std::vector<Equation>& equations,
                           double spaceBefore, double spaceAfter) {
    const Box equals = f.relation(kEqualsSign.toString());
    double leftWidth = 0;
    double rightWidth = 0;
    for (const Equation& equation : equations) {
        leftWidth = std::max(leftWidth, equation.left.width);
        rightWidth = std::max(rightWidth, equation.right.width);
    }
    const double equalsX =
        left_ + (width_ - (leftWidth + equals.width + rightWidth)) / 2 + leftWidth;
    const double rowGap = 0.45 * f.em();
    y_ += spaceBefore;
    bool first = true;
    for (const Equation& equation : equations) {
        if (!first)
            y_ += rowGap;
        first = false;
        const double ascent =
            std::max({equation.left.ascent, equals.ascent, equation.right.ascent});
        const double descent =
            std::max({equation.left.descent, equals.descent, equation.right.descent});
        const double baseline = std::round(y_ + ascent);
        equation.left.paint(painter_, {equalsX - equation.left.width, baseline});
        equals.paint(painter_, {equalsX, baseline});
        equation.right.paint(painter_, {equalsX + equals.width, baseline});
        y_ = baseline + descent;
    }
    y_ += spaceAfter;
}

} // namespace sirius
