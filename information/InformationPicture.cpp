/*
 * Composes the page in logical pixels: title, left column, right column, footnote. The two columns
 * start at the same height and are filled independently, while the footnote is measured first and
 * set upward from the page's lower limit. The parsed text supplies words and table, the formulas
 * come from OrbitFormulas, and everything is painted into one image. Of the two entry points, the
 * one that takes a language also logs what is wrong with the file before drawing.
 */
#include "InformationPicture.h"

#include "ElementTablePainter.h"
#include "FormulaSetter.h"
#include "InformationText.h"
#include "OrbitFormulas.h"
#include "PageFont.h"
#include "PageRule.h"
#include "TextColumn.h"
#include "ViewMapping.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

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

// (971 − 38 − 38 − 36) / 2 = 429.5 px, so the right column starts at 38 + 429.5 + 36 = 503.5.
constexpr double kColumnWidth =
    (kInformationPictureWidth - kMarginLeft - kMarginRight - kColumnGap) / 2.0;
constexpr double kLeftColumnX = kMarginLeft;
constexpr double kRightColumnX = kMarginLeft + kColumnWidth + kColumnGap;

void paintTitle(QPainter& painter, const QString& title) {
    const QFont font = pageFont(kSansFamily, kTitleSize, FontStyle::Bold);
    const QFontMetricsF metrics(font, painter.device());
    const double baseline = std::round(kTitleTop + metrics.ascent());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(
        QPointF((kInformationPictureWidth - metrics.horizontalAdvance(title)) / 2, baseline),
        title);
    const double ruleY = std::round(baseline + metrics.descent() + 10);
    paintRule(painter,
              QRectF(kMarginLeft, ruleY, kInformationPictureWidth - kMarginLeft - kMarginRight, 1));
}

// The introduction, then the position formulas.
void paintLeftColumn(QPainter& painter, const InformationText& text) {
    TextColumn column(painter, kLeftColumnX, kColumnTop, kColumnWidth);
    column.paragraph(text.section(PageSection::LeftIntro));
    column.paragraph(text.section(PageSection::LeftCompanion), 7);
    column.paragraph(text.section(PageSection::LeftProgram), 7);
    column.paragraph(text.section(PageSection::LeftBeforePositions), 14);

    const FormulaSetter f(painter.device(), kFormulaSize);
    column.equations(f, OrbitFormulas(f).positions(), 14, 0);
}

// The equation of the angle, then the table of elements.
void paintRightColumn(QPainter& painter, const InformationText& text) {
    TextColumn column(painter, kRightColumnX, kColumnTop, kColumnWidth);
    column.paragraph(text.section(PageSection::RightBeforeAngle));

    const FormulaSetter f(painter.device(), kFormulaSize);
    const Equation angleRate =
        OrbitFormulas(f).angleRate(text.plainSection(PageSection::RightAngleEquationEnd));
    column.equations(f, {angleRate}, 12, 8);

    column.paragraph(text.section(PageSection::RightAfterAngle));
    column.paragraph(text.section(PageSection::RightSource), 7);
    column.skip(8);
    // The table is painted while the argument is worked out, at the y the column has reached, and
    // its height then moves the column on. A table without rows gives 0, so nothing more is
    // skipped.
    column.skip(
        paintElementTable(painter, text.elements(), column.left(), column.y(), column.width()));
    column.paragraph(text.section(PageSection::RightLastLine), 10);
}

// The source of the orbital elements, as a footnote across the foot of the page.
void paintFootnote(QPainter& painter, const QString& text) {
    // Without a source the short rule above it is left out too.
    if (text.isEmpty())
        return;
    const QString footnote = QStringLiteral("<p style=\"line-height: 115%;\">%1</p>").arg(text);
    const QFont font = pageFont(kSerifFamily, kFootnoteSize);
    const double width = kInformationPictureWidth - kMarginLeft - kMarginRight;
    // The height has to be known before painting, as the text ends at the page's lower limit: 30
    // px of text start at 598, with the rule at 592.
    const double height = richTextHeight(painter.device(), footnote, width, font);
    const double top = kPageBottom - height;
    paintRule(painter, QRectF(kMarginLeft, std::round(top - 6), 140, 1));
    paintRichText(painter, footnote, {kMarginLeft, top}, width, font);
}

QImage drawPage(const InformationText& text, double devicePixelRatio) {
    QImage picture =
        blankPicture(QSize(kInformationPictureWidth, kInformationPictureHeight), devicePixelRatio);
    // 96 dots per inch are 96 / 0.0254 = 3779.5 per metre, rounded up.
    picture.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    picture.setDotsPerMeterY(kDotsPerMeterAt96Dpi);

    QPainter painter(&picture);
    paintInLogicalPixels(painter);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintTitle(painter, text.plainSection(PageSection::Title));
    paintLeftColumn(painter, text);
    paintRightColumn(painter, text);
    paintFootnote(painter, text.section(PageSection::Footnote));
    // The painter must let go of the image before it is returned.
    painter.end();
    return picture;
}

} // namespace

QImage drawInformationPictureFrom(const QString& fileText, double devicePixelRatio) {
    // Problems found in the text are not logged here.
    return drawPage(InformationText(fileText), devicePixelRatio);
}

QImage drawInformationPicture(double devicePixelRatio, QStringView languageCode) {
    const QString fileText = informationTextFile(languageCode);
    const InformationText text(fileText);
    // The page is drawn all the same, with what the file has.
    if (fileText.isEmpty()) {
        // An unknown language and an unreadable file both come back as empty text. One warning
        // stands for that, instead of one for each of the twelve missing sections.
        qWarning("%s",
                 qUtf8Printable(QCoreApplication::translate(
                                    "InformationText", "Kein Informationstext für die Sprache „%1“")
                                    .arg(languageCode)));
    } else {
        const QString path = informationTextPath(languageCode);
        // The "%s" keeps a percent sign in the text from being read as a format.
        for (const QString& problem : text.problems())
            qWarning("%s: %s", qUtf8Printable(path), qUtf8Printable(problem));
    }
    return drawPage(text, devicePixelRatio);
}

} // namespace sirius
