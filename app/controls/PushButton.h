#pragma once

#include <QPushButton>

namespace sirius {

// A push button that Return and Enter click when it has the focus, as Space
// does: keyboard users expect it from Windows, where they click the focused
// button. Held down, the key clicks once: its auto-repeat is ignored, as
// Space's is.
// (A QPushButton takes Return only as a dialog's default button, and becoming
// one would change its look.)
class PushButton : public QPushButton {
public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace sirius
