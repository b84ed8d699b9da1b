#pragma once

#include "FormulaSetter.h"

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;
class QPaintDevice;

namespace sirius {

// The height of rich text (Qt's HTML subset) laid out in `width` for
// `device`, without a margin.
double richTextHeight(QPaintDevice* device, const QString& html, double width, const QFont& font);

// Lays out rich text the same way and paints it in black with its top left
// corner at `topLeft`; returns its height.
double paintRichText(QPainter& painter, const QString& html, QPointF topLeft, double width,
                     const QFont& font);

// One column of the page, filled from the top: justified paragraphs and
// displayed equations, one below the other.
class TextColumn {
public:
    TextColumn(QPainter& painter, double left, double top, double width)
        : painter_(painter), left_(left), width_(width), y_(top) {}

    // Leaves no trace when the text file has no words for it.
    void paragraph(const QString& html, double spaceBefore = 0);

    // Equations set one below the other, centred as a group in the column
    // and aligned on their equals signs.
    void equations(const FormulaSetter& f, const std::vector<Equation>& equations,
                   double spaceBefore, double spaceAfter);

    void skip(double pixels) { y_ += pixels; }
    double left() const { return left_; }
    double width() const { return width_; }
    double y() const { return y_; }

private:
    QPainter& painter_;
    double left_;
    double width_;
    double y_;
};

} // namespace sirius
