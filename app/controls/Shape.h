#pragma once

#include <QColor>
#include <QWidget>

namespace sirius {

// A filled rectangle with a one-pixel black outline, painted on its parent.
// At a zoom the outline is the zoom's pixels rounded up: one pixel up to 100 %,
// never thinner.
class Shape : public QWidget {
public:
    Shape(QWidget* parent, const QColor& fill);

    // The window's zoom; 1 until set.
    void setZoom(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    int outline_ = 1; // [px]
};

} // namespace sirius
