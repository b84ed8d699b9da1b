#pragma once

#include <QAccessibleWidget>

namespace sirius {

class ReadablePicture;

// A picture of text as a screen reader meets it: static, read-only,
// multi-line text, as Qt presents its own text browser, over the picture's
// reading text. Orca says its name on focus and reads the whole text with
// "Say All".
class ReadablePictureAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadablePictureAccessible(ReadablePicture* picture);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface: no selection, the caret at the start.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const QString& readingText() const;
};

} // namespace sirius
