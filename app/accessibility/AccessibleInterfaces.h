#pragma once

namespace sirius {

// Gives the program's read-outs and pictures of text the interfaces a screen
// reader needs (ReadoutAccessible, ReadablePictureAccessible). Call it once,
// after the QApplication has been made: Qt's own factory, registered when the
// application object is made, would otherwise answer first.
void installAccessibleInterfaces();

} // namespace sirius
