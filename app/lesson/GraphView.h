#pragma once

#include "EphemerisTable.h"
#include "OrbitEvents.h"
#include "TimePlot.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace sirius {

// The graph over time on the screen: the plots' picture (TimePlot) and the
// cursor over it. The picture is drawn again only when the size, the time
// window, the language or the device pixel ratio have changed; moving the
// cursor repaints the thin strips it leaves and enters, at most once per
// refresh of the screen: an animation without its pause shows thousands of
// rows a second, and repainting a second window for each of them would slow
// every frame step, while the eye sees no more than the screen shows. A row
// that comes after a quiet spell is painted at once, the last row of a fast
// run one refresh later at the latest. A press or a drag of the left button
// in the plots picks the row under the pointer; the pointer over the plots
// names the row it hovers.
class GraphView : public QWidget {
    Q_OBJECT

public:
    // The rows `rows` of `table`, which must outlive the view.
    GraphView(const EphemerisTable& table, RowRange rows, QWidget* parent = nullptr);

    const TimePlot& plot() const { return plot_; }

    // The calendar year of T = 0 in the time window shown.
    double yearOffset() const { return yearOffset_; }
    void setYearOffset(double yearOffset);
    int cursorRow() const { return cursorRow_; }
    void setCursorRow(int row);

    // The device pixel ratio the picture is drawn at: the screen's.
    double drawingRatio() const { return devicePixelRatioF(); }
    // The graph as it is shown, cursor included, at that ratio.
    QImage picture();

signals:
    // The left button pressed or dragged in the plots, over this row (held
    // within the rows while a drag runs beyond the plots).
    void rowPicked(int row);
    // The pointer has come over the plots at this row, or left them (-1).
    void rowHovered(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The accessible name and the description of what it plots, over which years.
    void describe();
    // The picture, drawn again if anything it depends on has changed.
    const QImage& currentPicture();
    void drawAgain();
    void hover(int row);
    int rowUnder(QPointF place) const;
    // Moves the cursor on the screen to cursorRow_.
    void paintCursorMove();

    const EphemerisTable& table_;
    TimePlot plot_;
    QImage picture_;
    bool pictureStale_ = true;
    double yearOffset_ = 0;
    int cursorRow_;
    // The row whose cursor the screen shows, or will at the next paint.
    int shownCursorRow_;
    QElapsedTimer sinceCursorPaint_;
    QTimer cursorPaintLater_; // single shot, for a row that came too soon
    int hoveredRow_ = -1;
    bool dragging_ = false;
};

} // namespace sirius
