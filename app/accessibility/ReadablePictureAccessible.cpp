/*
 * Exposes a picture's reading text through Qt's text interface. A client obtains that interface
 * from interface_cast, then asks for the length and for ranges, both answered from the picture's
 * current string, with no copy kept here.
 */
#include "accessibility/ReadablePictureAccessible.h"

#include "controls/ReadablePicture.h"

namespace sirius {

ReadablePictureAccessible::ReadablePictureAccessible(ReadablePicture* picture)
    : QAccessibleWidget(picture, QAccessible::StaticText) {}

const QString& ReadablePictureAccessible::readingText() const {
    // The cast holds because the constructor accepts nothing but a ReadablePicture.
    return static_cast<const ReadablePicture*>(widget())->readingText();
}

void* ReadablePictureAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReadablePictureAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

void ReadablePictureAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString ReadablePictureAccessible::text(int startOffset, int endOffset) const {
    // Offsets are half-open while mid takes a length: 6 to 11 gives the five characters from index
    // 6.
    return readingText().mid(startOffset, endOffset - startOffset);
}

int ReadablePictureAccessible::characterCount() const {
    return static_cast<int>(readingText().size());
}

QString ReadablePictureAccessible::attributes(int, int* startOffset, int* endOffset) const {
    // One run over the whole text: the picture has no formatting to tell.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace sirius
