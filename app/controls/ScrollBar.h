#pragma once

#include <QScrollBar>

namespace sirius {

// A horizontal scroll bar whose keys move it the way a time line is read:
// Right and Down one step forward, Left and Up one step back, Page Down one
// page forward, Page Up one page back, Home and End to the ends. (Qt's own
// horizontal bar turns several of these round.)
class ScrollBar : public QScrollBar {
public:
    struct Range {
        int minimum;
        int maximum;
        int position;
        int smallStep; // arrow keys and arrow buttons
        int largeStep; // Page Up and Page Down
    };

    ScrollBar(QWidget* parent, const Range& range);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace sirius
