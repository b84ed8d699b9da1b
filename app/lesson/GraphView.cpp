#include "lesson/GraphView.h"

#include "CalendarYear.h"
#include "ReadoutFormat.h"
#include "ViewMapping.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace sirius {

namespace {

// The time between two paints of the cursor: one refresh of the screen (a
// screen that reports no sensible rate counts as 60 Hz).
int refreshInterval(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    const double rate = screen != nullptr ? screen->refreshRate() : 0.0;       // [Hz]
    return static_cast<int>(std::ceil(1000.0 / (rate >= 24.0 ? rate : 60.0))); // [ms]
}

} // namespace

GraphView::GraphView(const EphemerisTable& table, RowRange rows, QWidget* parent)
    : QWidget(parent), table_(table),
      plot_(table, rows, [](long double year) { return formatYear(year); }), cursorRow_(rows.first),
      shownCursorRow_(rows.first) {
    setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers every pixel
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    plot_.setSize(size());
    cursorPaintLater_.setSingleShot(true);
    connect(&cursorPaintLater_, &QTimer::timeout, this, [this] { paintCursorMove(); });
    describe();
}

// A screen reader cannot see the curves: it is told what they plot and over
// which years, and the line below the graph reads the values.
void GraphView::describe() {
    setAccessibleName(tr("Verlauf über die Zeit"));
    const RowRange rows = plot_.rows();
    setAccessibleDescription(
        tr("Jahre %1 bis %2: Abstand der beiden Sterne, scheinbar und wirklich, in "
           "Bogensekunden; Positionswinkel von Sirius B in Grad; Versatz von Sirius A vom Weg "
           "des Schwerpunkts in Bogensekunden.")
            .arg(formatYear(calendarYear(table_[rows.first].t, yearOffset_)),
                 formatYear(calendarYear(table_[rows.last].t, yearOffset_))));
}

void GraphView::setYearOffset(double yearOffset) {
    if (yearOffset == yearOffset_)
        return;
    yearOffset_ = yearOffset;
    drawAgain();
    describe();
    if (hoveredRow_ >= 0)
        emit rowHovered(hoveredRow_); // the same row, another year
}

void GraphView::setCursorRow(int row) {
    if (row == cursorRow_)
        return;
    cursorRow_ = row;
    if (cursorPaintLater_.isActive())
        return; // the row is taken up when the timer fires
    const int interval = refreshInterval(*this);
    const qint64 since = sinceCursorPaint_.isValid() ? sinceCursorPaint_.elapsed() : interval;
    if (since >= interval)
        paintCursorMove();
    else
        cursorPaintLater_.start(static_cast<int>(interval - since));
}

void GraphView::paintCursorMove() {
    if (shownCursorRow_ == cursorRow_)
        return;
    update(plot_.cursorBounds(shownCursorRow_));
    shownCursorRow_ = cursorRow_;
    update(plot_.cursorBounds(shownCursorRow_));
    sinceCursorPaint_.start();
}

QImage GraphView::picture() {
    QImage picture = currentPicture().copy();
    QPainter painter(&picture);
    plot_.drawCursor(painter, cursorRow_);
    return picture;
}

const QImage& GraphView::currentPicture() {
    // The ratio changes when the window moves to a screen of another density.
    if (pictureStale_ || picture_.devicePixelRatio() != pictureRatio(drawingRatio())) {
        picture_ = plot_.draw(yearOffset_, drawingRatio());
        pictureStale_ = false;
    }
    return picture_;
}

void GraphView::drawAgain() {
    pictureStale_ = true;
    update();
}

void GraphView::paintEvent(QPaintEvent* event) {
    const QImage& picture = currentPicture();
    QPainter painter(this);
    // Only the exposed part, one picture pixel per device pixel.
    const QRect exposed = event->rect();
    const double ratio = picture.devicePixelRatio();
    painter.drawImage(exposed, picture,
                      QRectF(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                             exposed.height() * ratio));
    if (event->rect().intersects(plot_.cursorBounds(shownCursorRow_)))
        plot_.drawCursor(painter, shownCursorRow_);
}

void GraphView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    plot_.setSize(size());
    drawAgain();
}

// The texts and the numbers' separators are part of the picture.
void GraphView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        drawAgain();
        describe();
    }
    QWidget::changeEvent(event);
}

void GraphView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !plot_.plotsArea().contains(event->position())) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    emit rowPicked(rowUnder(event->position()));
}

void GraphView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF place = event->position();
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        emit rowPicked(rowUnder(place));
    hover(plot_.plotsArea().contains(place) ? rowUnder(place) : -1);
}

// The pointer's place is the corner of the device pixel it points at; the
// row is the one nearest to that pixel's middle, where the cursor of the row
// would be drawn.
int GraphView::rowUnder(QPointF place) const {
    return plot_.rowAt(place.x() + 0.5 / drawingRatio());
}

void GraphView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void GraphView::leaveEvent(QEvent* event) {
    hover(-1);
    QWidget::leaveEvent(event);
}

void GraphView::hover(int row) {
    if (row == hoveredRow_)
        return;
    hoveredRow_ = row;
    emit rowHovered(row);
}

} // namespace sirius
