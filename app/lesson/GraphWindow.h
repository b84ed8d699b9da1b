#pragma once

#include "EphemerisTable.h"
#include "PlaybackState.h"
#include "RowObserver.h"

#include <QWidget>
#include <functional>

class QLabel;
class QScrollBar;

namespace sirius {

class FileSaver;
class GraphMenu;
class GraphView;
class TimeNavigation;

// "Verlauf – Bewegung des Sirius-Systems": the graph over time in a window of
// its own beside the main window, not modal, which Escape and the close box
// close (hide: opened again, it is where it was).
//
// While it is shown it is the time navigation's row observer: its cursor
// follows every row the main window shows, each frame of an animation
// included, and its plots follow the time window. A click or drag in the
// plots, and the time bar's keys, set the time as the time bar would, through
// the time bar itself, and only while the time bar is enabled. Below the
// plots, a line names the year and the values under the pointer.
class GraphWindow : public QWidget, public RowObserver {
    Q_OBJECT

public:
    // What the graph reads and whom it asks to change the time.
    struct Links {
        const EphemerisTable& table;
        const PlaybackState& state;     // the year offset of the time window
        TimeNavigation& navigation;     // tells the window of each row shown
        QScrollBar& timeBar;            // takes the rows the graph picks
        FileSaver& fileSaver;           // shared with the sky views' menu
        std::function<int()> rowOnShow; // the row of the frame on show
    };

    static constexpr QSize kDefaultSize{900, 600}; // [logical px]
    static constexpr QSize kMinimumSize{640, 480};

    // A window of its own with `parent` (the main window): it closes when
    // the main window closes, and goes with it.
    GraphWindow(const Links& links, QWidget* parent);
    ~GraphWindow() override;

    GraphView* view = nullptr;
    QLabel* hoverLine = nullptr; // the values under the pointer, or a hint
    GraphMenu* menu = nullptr;

    void rowShown(int row, double yearOffset) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickRow(int row);
    void showHover(int row);
    void retranslate();

    Links links_;
    int hoveredRow_ = -1;
};

} // namespace sirius
