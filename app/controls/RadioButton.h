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

    // Shows `caption`, sized to it as when the button is placed.
    void setCaption(const QString& caption);

    // Wrap the caption onto further lines within the button's width, as the
    // window's captions wrap (CaptionWrapping.h).
    void setWordWrap(bool on);

    // Puts the button at `designed`, grown where its caption needs more room
    // (in a font wider than the designed one). It keeps its top left corner.
    // A wrapping button first grows wider, up to its parent's right edge,
    // and only then taller. The size follows later changes of font and wrapping.
    void place(const QRect& designed);
    // The place it was last given; it may have grown since for its caption.
    QRect designedPlace() const { return {designedCorner_, designedSize_}; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitCaption();
    QSize wrappedFit() const;
    // The room the caption has beside the indicator in a button of `size`.
    QRect captionRoom(const QSize& size) const;

    std::function<void()> handler_;
    bool wordWrap_ = false;
    QPoint designedCorner_;
    QSize designedSize_; // invalid until placed
};

} // namespace sirius
