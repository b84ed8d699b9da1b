#pragma once

#include <QColor>
#include <QWidget>

namespace sirius {

// A rectangular container that paints its face in one colour, with a raised
// one-pixel bevel unless it is flat.
class Panel : public QWidget {
public:
    enum class Bevel { Raised, None };

    explicit Panel(QWidget* parent, const QColor& face, Bevel bevel = Bevel::Raised);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
    Bevel bevel_;
};

} // namespace sirius
