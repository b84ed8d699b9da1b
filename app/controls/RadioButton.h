#pragma once

#include <QRadioButton>
#include <functional>

namespace sirius {

// A radio button whose click handler runs exactly when it becomes the checked
// one of its parent's buttons, by the user or by code, and never when it is
// checked already. Buttons of one parent exclude each other.
class RadioButton : public QRadioButton {
public:
    RadioButton(const QString& caption, QWidget* parent);

    void setClickHandler(std::function<void()> handler);
    // Checks the button as a click would, running its handler if it was not checked.
    void check() { setChecked(true); }

    // Wrap the caption onto further lines within the button's width, as the
    // window's captions wrap (CaptionWrapping.h).
    void setWordWrap(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> handler_;
    bool wordWrap_ = false;
};

} // namespace sirius
