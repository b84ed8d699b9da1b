#pragma once

#include <QLabel>

namespace sirius {

// A caption painted on its parent's surface, left and top aligned, without
// margins, letting clicks through to what lies beneath. When it wraps, it
// wraps the way all the window's captions do (CaptionWrapping.h).
class Label : public QLabel {
public:
    Label(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sirius
