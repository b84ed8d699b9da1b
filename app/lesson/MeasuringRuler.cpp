#include "lesson/MeasuringRuler.h"

#include "ReadoutFormat.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace sirius {

namespace {

const QColor kRulerColour(0x00, 0x60, 0x30); // dark green: apart from markers and charts
const QColor kHaloColour(Qt::white);         // keeps the line visible on dark chart lines
const QColor kLabelTextColour(0x10, 0x10, 0x10);
const QColor kLabelBoxColour(Qt::white);
constexpr double kLineWidth = 1.5;     // [logical px]
constexpr double kHaloWidth = 4.0;     // [logical px]
constexpr double kEndTickLength = 9.0; // across each end [logical px]
constexpr double kLabelGap = 10.0;     // between the end point and the label [logical px]
constexpr double kLabelPadding = 4.0;  // inside the label's box [logical px]
constexpr int kLabelFontPixels = 13;

QString number(double value, int decimals) {
    return formatFixed(value, decimals, 9, QLocale().decimalPoint());
}

} // namespace

MeasuringRuler::MeasuringRuler(SkyView view, QWidget& paintBox)
    : QWidget(paintBox.parentWidget()), view_(view), paintBox_(paintBox) {
    setObjectName(view == SkyView::Track ? QStringLiteral("trackRuler")
                                         : QStringLiteral("orbitRuler"));
    retranslate();
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::NoFocus);
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(kLabelFontPixels);
    setFont(labelFont);
    setGeometry(paintBox_.geometry());
    raise();
    paintBox_.installEventFilter(this);
}

void MeasuringRuler::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MeasuringRuler::retranslate() {
    setAccessibleName(tr("Messlineal"));
    update();
}

std::optional<SkyMeasurement> MeasuringRuler::measurement() const {
    if (!ruler_)
        return std::nullopt;
    return measureOnView(view_, size(), ruler_->p1(), ruler_->p2());
}

QString MeasuringRuler::labelText() const {
    const std::optional<SkyMeasurement> measured = measurement();
    if (!measured)
        return {};
    return tr("%1″ (%2 AE)\nPositionswinkel %3°")
        .arg(number(measured->arcseconds, 2), number(measured->astronomicalUnits, 1),
             number(measured->positionAngleDegrees, 1));
}

void MeasuringRuler::clear() {
    setRuler(std::nullopt);
}

void MeasuringRuler::setRuler(std::optional<QLineF> ruler) {
    if (ruler == ruler_)
        return;
    ruler_ = ruler;
    setAccessibleDescription(labelText());
    update();
    emit rulerChanged();
}

void MeasuringRuler::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore(); // through to the view
        return;
    }
    press_ = event->position();
    dragging_ = false;
}

void MeasuringRuler::mouseMoveEvent(QMouseEvent* event) {
    if (!press_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    const QPointF at = event->position();
    if (!dragging_ && (at - *press_).manhattanLength() < QApplication::startDragDistance())
        return;       // not yet a drag: it may still be a plain click
    dragging_ = true; // the next drag replaces the ruler there was
    setRuler(QLineF(*press_, at));
}

void MeasuringRuler::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !press_) {
        event->ignore();
        return;
    }
    if (!dragging_)
        clear(); // a plain click takes the ruler away
    press_.reset();
    dragging_ = false;
}

void MeasuringRuler::hideEvent(QHideEvent* event) {
    // The view has gone (another mode): its ruler measured that view's
    // picture. A window minimised by the window system keeps it.
    if (!event->spontaneous()) {
        press_.reset();
        dragging_ = false;
        clear();
    }
    QWidget::hideEvent(event);
}

bool MeasuringRuler::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &paintBox_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        setGeometry(paintBox_.geometry());
    return QWidget::eventFilter(watched, event);
}

QRectF MeasuringRuler::labelBox(const QSizeF& textSize) const {
    const QSizeF boxSize = textSize + QSizeF(2 * kLabelPadding, 2 * kLabelPadding);
    const QPointF end = ruler_->p2();
    // Beside the end point, on the side away from the line, and inside the view.
    const bool leftward = ruler_->dx() < 0;
    const bool upward = ruler_->dy() < 0;
    QPointF corner(leftward ? end.x() - kLabelGap - boxSize.width() : end.x() + kLabelGap,
                   upward ? end.y() - kLabelGap - boxSize.height() : end.y() + kLabelGap);
    corner.setX(std::clamp(corner.x(), 0.0, std::max(0.0, width() - boxSize.width())));
    corner.setY(std::clamp(corner.y(), 0.0, std::max(0.0, height() - boxSize.height())));
    return {corner, boxSize};
}

void MeasuringRuler::paintEvent(QPaintEvent*) {
    if (!ruler_)
        return; // transparent: the frame beneath shows as it is
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLineF line = *ruler_;

    // Short ticks across both ends mark where the measure begins and ends.
    QList<QLineF> strokes{line};
    if (line.length() > 0) {
        const QLineF across = line.normalVector().unitVector();
        const QPointF half = (across.p2() - across.p1()) * (kEndTickLength / 2);
        for (const QPointF& end : {line.p1(), line.p2()})
            strokes.append(QLineF(end - half, end + half));
    }
    painter.setPen(QPen(kHaloColour, kHaloWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(strokes);
    painter.setPen(QPen(kRulerColour, kLineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(strokes);

    const QString text = labelText();
    const QFontMetricsF metrics(font());
    const QSizeF textSize =
        metrics.boundingRect(QRectF(0, 0, width(), height()), Qt::AlignLeft | Qt::AlignTop, text)
            .size();
    const QRectF box = labelBox(textSize);
    painter.setPen(QPen(kRulerColour, 1.0));
    painter.setBrush(kLabelBoxColour);
    painter.drawRect(box);
    painter.setPen(kLabelTextColour);
    painter.drawText(box.adjusted(kLabelPadding, kLabelPadding, -kLabelPadding, -kLabelPadding),
                     Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace sirius
