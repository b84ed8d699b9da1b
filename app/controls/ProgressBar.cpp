#include "controls/ProgressBar.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <algorithm>

namespace sirius {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
}

void ProgressBar::showPosition(int position) {
    const Look before = look(value());
    setValue(position);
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
    QProgressBar::paintEvent(event);
    paintedValue_ = value();
}

void ProgressBar::resizeEvent(QResizeEvent* event) {
    contents_.reset();
    QProgressBar::resizeEvent(event);
}

void ProgressBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        contents_.reset();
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
