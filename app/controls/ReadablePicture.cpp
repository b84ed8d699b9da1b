#include "controls/ReadablePicture.h"

#include <QAccessible>

namespace sirius {

ReadablePicture::ReadablePicture(QWidget* parent) : ImageControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ReadablePicture::setReadingText(QString text) {
    if (text == readingText_)
        return;
    // A reader that has read the old text keeps it unless told. The bridge to
    // the reader takes a TextUpdated event as the event type that carries the
    // old and the new text, and reads both from it.
    QAccessibleTextUpdateEvent event(this, 0, readingText_, text);
    readingText_ = std::move(text);
    QAccessible::updateAccessibility(&event);
}

} // namespace sirius
