#include "controls/ReadablePicture.h"

#include <QAccessible>

namespace sirius {

ReadablePicture::ReadablePicture(QWidget* parent) : ImageControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ReadablePicture::setReadingText(QString text) {
    if (text == readingText_)
        return;
    readingText_ = std::move(text);
    // A reader that has read the old text keeps it unless told.
    QAccessibleEvent event(this, QAccessible::TextUpdated);
    QAccessible::updateAccessibility(&event);
}

} // namespace sirius
