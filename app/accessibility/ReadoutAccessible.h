#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace sirius {

// What a screen reader reads of a read-out: its whole text, selectable, never
// editable. Qt 6.4's own interface of a line edit gives a reader two faults:
// asked for the word or sentence at the very end of the text it loops for
// ever (Orca asks exactly that when the user moves by word), and it answers
// with attribute runs of length zero, from which Orca reads "1894,3" as
// "1894,". This one answers the end of the text as the last character's word
// and gives the whole text as one attribute run.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadoutAccessible(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLineEdit* edit() const;
};

} // namespace sirius
