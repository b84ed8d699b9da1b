#pragma once

#include "controls/ImageControl.h"

#include <QString>

namespace sirius {

// A picture of text, such as the information page, together with that text in
// reading order, for a screen reader. It takes the keyboard focus, so that a
// reader's user can reach it with Tab and have it read.
class ReadablePicture : public ImageControl {
public:
    explicit ReadablePicture(QWidget* parent);

    // The words the picture shows, as plain text, one paragraph a line.
    void setReadingText(QString text);
    const QString& readingText() const { return readingText_; }

private:
    QString readingText_;
};

} // namespace sirius
