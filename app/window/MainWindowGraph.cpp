// The graph over time, opened from the window.

#include "controls/ScrollBar.h"
#include "lesson/GraphWindow.h"
#include "window/MainWindow.h"
#include "window/SkyViewMenu.h"

namespace sirius {

void MainWindow::openGraphWindow() {
    if (!activated_)
        return; // the table is computed during the start-up
    if (graphWindow == nullptr) {
        graphWindow = new GraphWindow({.table = *table_,
                                       .state = playback_,
                                       .navigation = *navigation_,
                                       .timeBar = *timeBar,
                                       .fileSaver = skyViewMenu->fileSaver(),
                                       .rowOnShow = [this] { return rowOnShow_; }},
                                      this);
    }
    graphWindow->show();
    graphWindow->raise();
    graphWindow->activateWindow();
}

} // namespace sirius
