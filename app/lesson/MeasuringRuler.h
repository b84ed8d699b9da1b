#pragma once

#include "ViewMeasurement.h"

#include <QLineF>
#include <QWidget>
#include <optional>

namespace sirius {

// A ruler over one sky view: dragging with the left mouse button draws a line
// from the press to the pointer, labelled with its length in arcseconds and
// astronomical units and its direction as a position angle. The ruler stays
// until clear() (Escape), a plain click in the view or the next drag.
//
// It is a transparent widget in front of the view's paint box, of the same
// size and place: the frames go on being drawn into their buffers and shown
// beneath it, untouched, and the ruler stays put while an animation runs.
// Lengths come from the view's own scale: the box's logical pixels are taken
// back to the view's designed pixels, so any zoom of the window and any
// device pixel ratio give the same measure. Other mouse buttons go through
// to the view (its right-click menu).
class MeasuringRuler : public QWidget {
    Q_OBJECT

public:
    // In front of `paintBox`, in its parent, following its place and size.
    MeasuringRuler(SkyView view, QWidget& paintBox);

    bool hasRuler() const { return ruler_.has_value(); }
    // The ruler's line in this widget's logical pixels, from press to pointer.
    std::optional<QLineF> ruler() const { return ruler_; }
    // Its measure on the sky; nothing without a ruler.
    std::optional<SkyMeasurement> measurement() const;
    // The label's text, as drawn.
    QString labelText() const;

    void clear();

signals:
    // A ruler has appeared, moved or gone.
    void rulerChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Its name, and its label drawn again, in the language in use.
    void retranslate();
    void setRuler(std::optional<QLineF> ruler);
    QRectF labelBox(const QSizeF& textSize) const;

    SkyView view_;
    QWidget& paintBox_;
    std::optional<QPointF> press_; // while the left button is held
    bool dragging_ = false;        // the held button has moved beyond the drag distance
    std::optional<QLineF> ruler_;
};

} // namespace sirius
