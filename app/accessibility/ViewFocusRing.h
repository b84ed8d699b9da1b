#pragma once

#include <QList>
#include <QWidget>

namespace sirius {

// Shows which view has the keyboard focus: a ring just outside the frame
// around the views, in the palette's highlight colour, while one of `views`
// has the focus. It lies outside the frame, so the views and the frame itself
// look exactly as without it.
class ViewFocusRing : public QWidget {
public:
    static constexpr int kWidth = 2; // logical pixels

    ViewFocusRing(QWidget& frame, const QList<QWidget*>& views);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sirius
