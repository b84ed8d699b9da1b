#pragma once

#include <QColor>
#include <QWidget>

namespace sirius {

// A filled rectangle with a one-pixel black outline, painted on its parent.
class Shape : public QWidget {
public:
    Shape(QWidget* parent, const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

} // namespace sirius
