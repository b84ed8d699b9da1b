#pragma once

#include <QList>
#include <QWidget>

namespace sirius {

// Shows the keyboard focus of controls that draw none themselves (the views,
// the information picture): a ring just outside `frame`, in the palette's
// highlight colour, while one of `controls` has the focus. It lies outside the
// frame, so the controls and the frame itself look exactly as without it.
class FocusRing : public QWidget {
public:
    static constexpr int kWidth = 2; // logical pixels

    FocusRing(QWidget& frame, const QList<QWidget*>& controls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followFrame();

    QWidget& frame_;
};

} // namespace sirius
