#pragma once

#include <QMenu>

namespace sirius {

class WindowZoom;

// The sky views' submenu "Größe": "Größer" (Ctrl++ and Ctrl+=), "Kleiner"
// (Ctrl+−), "Originalgröße 100 %" (Ctrl+0) and "An Fenster anpassen" (Ctrl+9).
// The shortcuts belong to the window, so they work wherever its focus lies, and
// during an animation, which goes on at the new size.
class ZoomMenu : public QMenu {
    Q_OBJECT

public:
    // A child of `window`, which gets the shortcuts.
    ZoomMenu(QWidget& window, WindowZoom& zoom);

    QAction* largerAction() const { return larger_; }
    QAction* smallerAction() const { return smaller_; }
    QAction* designedSizeAction() const { return designedSize_; }
    QAction* fitToWindowAction() const { return fitToWindow_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QAction* larger_ = nullptr; // children of the menu
    QAction* smaller_ = nullptr;
    QAction* designedSize_ = nullptr;
    QAction* fitToWindow_ = nullptr;
};

} // namespace sirius
