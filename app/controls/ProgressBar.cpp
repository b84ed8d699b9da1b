#include "controls/ProgressBar.h"

#include <QEvent>
#include <QPaintEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

namespace sirius {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
}

void ProgressBar::showPosition(int position) {
    const Look before = look(value());
    // QProgressBar repaints the whole bar by itself once the value has moved
    // on far enough from the one it last painted, and it learns that value
    // only from paintings of the whole bar. Here the spans that change are
    // painted instead: it is shown a bar without length meanwhile, which never
    // needs repainting on the way, only at the start and at the end.
    storingPosition_ = true;
    setValue(position);
    storingPosition_ = false;
    const Look after = look(position);
    if (after == before || paintedValue_ == position)
        return; // nothing new to show, or the toolkit's bar has repainted by itself
    const bool fillsRightward = orientation() == Qt::Horizontal && !invertedAppearance() &&
                                layoutDirection() == Qt::LeftToRight;
    if (!fillsRightward || after.started != before.started || after.complete != before.complete) {
        repaint();
        return;
    }
    // Only the end of the fill moves: the styles draw the filled part and the
    // empty one the same on either side of it, and shade its edge within a few
    // pixels of it. Painting just that span is most of the saving: the bar is
    // painted a few hundred times in a row during the computation.
    constexpr int kEdgeShading = 4; // [logical px] on each side of the moving end
    const int from = contents().left() + std::min(before.filledPixels, after.filledPixels);
    const int to = contents().left() + std::max(before.filledPixels, after.filledPixels);
    repaint(QRect(QPoint(from - kEdgeShading, 0), QPoint(to + kEdgeShading, height() - 1)));
}

void ProgressBar::paintEvent(QPaintEvent* event) {
    // Painted with the bar's own length, also where QProgressBar repaints by
    // itself while a position is stored.
    const QScopedValueRollback paintingWholeBar(storingPosition_, false);
    if (event->rect() == rect() || !paintOverKeptGroove(event->rect()))
        QProgressBar::paintEvent(event);
    paintedValue_ = value();
}

void ProgressBar::initStyleOption(QStyleOptionProgressBar* option) const {
    if (storingPosition_) {
        // The bar without length of showPosition: QProgressBar asks for it
        // only to decide whether to repaint.
        option->rect = QRect();
        return;
    }
    QProgressBar::initStyleOption(option);
}

// The groove, with its rounded and shaded border, is most of what painting the
// bar costs, and it is the same at every position. The style draws it under
// the filled part, then the filled part: here the groove comes from a picture
// of it and the style draws the rest. The picture is used only where logical
// pixels are whole device pixels and where it covers every device pixel of the
// area, so that it replaces the style's drawing pixel for pixel.
bool ProgressBar::paintOverKeptGroove(const QRect& area) {
    if (isTextVisible() || !rect().contains(area))
        return false;
    QStylePainter painter(this);
    // The scale to the pixels painted: the screen's ratio where the window is
    // drawn at its full resolution.
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || scale < 1 ||
        scale != std::floor(scale))
        return false;
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const Groove& kept = groove(option, scale);
    const QRect source(area.topLeft() * scale, area.size() * scale);
    for (int column = source.left(); column <= source.right(); ++column)
        if (!kept.coveredColumns[static_cast<std::size_t>(column)])
            return false;
    painter.drawImage(area, kept.picture, source);
    option.rect = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    painter.drawControl(QStyle::CE_ProgressBarContents, option);
    return true;
}

const ProgressBar::Groove& ProgressBar::groove(const QStyleOptionProgressBar& option, qreal scale) {
    if (groove_ && groove_->picture.devicePixelRatio() == scale && groove_->state == option.state &&
        groove_->direction == option.direction && groove_->palette == option.palette)
        return *groove_;
    // The groove drawn over black and over white: where the two agree, in
    // every channel of every pixel of a column, it agrees over whatever lies
    // behind the bar (blending is monotonic in what lies behind).
    const auto drawnOver = [&](QColor behind) {
        QImage picture(size() * scale, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(scale);
        picture.fill(behind);
        QStylePainter painter(&picture, this);
        QStyleOptionProgressBar grooveOption = option;
        grooveOption.rect = style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this);
        painter.drawControl(QStyle::CE_ProgressBarGroove, grooveOption);
        return picture;
    };
    QImage picture = drawnOver(Qt::black);
    const QImage overWhite = drawnOver(Qt::white);
    std::vector<bool> coveredColumns(static_cast<std::size_t>(picture.width()), true);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* overBlack = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* overWhiteLine = reinterpret_cast<const QRgb*>(overWhite.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (overBlack[x] != overWhiteLine[x])
                coveredColumns[static_cast<std::size_t>(x)] = false;
    }
    groove_ = Groove{std::move(picture), std::move(coveredColumns), option.state, option.palette,
                     option.direction};
    return *groove_;
}

void ProgressBar::resizeEvent(QResizeEvent* event) {
    contents_.reset();
    groove_.reset();
    QProgressBar::resizeEvent(event);
}

void ProgressBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        contents_.reset();
    groove_.reset(); // whatever changed may show in the groove
    QProgressBar::changeEvent(event);
}

QRect ProgressBar::contents() const {
    if (!contents_) {
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        contents_ = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    }
    return *contents_;
}

// QProgressBar formats its text for every question its style is asked, also
// whether a new position needs painting at all; with the locale's numbers that
// is most of what a position costs. A format that names neither the value
// (%v) nor the steps (%m) gives the same text for every position of one
// percentage, which QProgressBar works out as here; positions before the
// start, and ranges without steps, are left to it.
QString ProgressBar::text() const {
    const QString form = format();
    if (value() <= minimum() || maximum() <= minimum() || form.contains(QLatin1String("%v")) ||
        form.contains(QLatin1String("%m")))
        return QProgressBar::text();
    const qint64 steps = qint64(maximum()) - minimum();
    const auto percent = static_cast<int>((qint64(value()) - minimum()) * 100.0 / steps);
    TextSource source{percent, minimum(), maximum(), form, locale()};
    if (textSource_ != source) {
        text_ = QProgressBar::text();
        textSource_ = std::move(source);
    }
    return text_;
}

// The styles fill whole logical pixels, at every device pixel ratio.
ProgressBar::Look ProgressBar::look(int position) const {
    const QRect area = contents();
    const qint64 length = orientation() == Qt::Horizontal ? area.width() : area.height();
    const qint64 range = qint64(maximum()) - minimum();
    const qint64 done = qint64(position) - minimum();
    const int filled = range > 0 ? static_cast<int>(done * length / range) : 0;
    return {filled, done > 0, position >= maximum()};
}

} // namespace sirius
