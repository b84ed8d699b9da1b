/*
 * Presents a line edit to assistive technology as a text field with a value, caret and selection.
 * Clients reach the text methods through interface_cast. Each answer is read from the widget when
 * asked, so nothing here can go stale, and caret and selection requests act on the widget itself.
 */
#include "accessibility/ReadoutAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace sirius {

ReadoutAccessible::ReadoutAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* ReadoutAccessible::edit() const {
    return static_cast<QLineEdit*>(widget());
}

void* ReadoutAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReadoutAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString ReadoutAccessible::text(QAccessible::Text kind) const {
    // The content counts as the value; other kinds, such as the name, are left to the base class.
    if (kind == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(kind);
}

void ReadoutAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    // A line edit holds at most one selection, so any index but 0 gets the empty range 0 to 0.
    if (selectionIndex == 0 && edit()->hasSelectedText()) {
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
    }
}

int ReadoutAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void ReadoutAccessible::addSelection(int startOffset, int endOffset) {
    // Replaces an existing selection, since the line edit cannot hold a second.
    setSelection(0, startOffset, endOffset);
}

void ReadoutAccessible::removeSelection(int) {
    edit()->deselect();
}

void ReadoutAccessible::setSelection(int, int startOffset, int endOffset) {
    // The interface gives an end offset, the line edit wants a length: 2 to 5 selects three
    // characters from index 2.
    edit()->setSelection(startOffset, endOffset - startOffset);
}

int ReadoutAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void ReadoutAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString ReadoutAccessible::text(int startOffset, int endOffset) const {
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

QString ReadoutAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    // The caret is resolved first, so that a caret at the end is moved back too. In a
    // five-character text, a word request at 5 becomes 4, while a character request stays at 5; in
    // an empty text the offset stays 0.
    const int length = characterCount();
    if (offset == -2) // the caret's position, as AT-SPI asks for it
        offset = cursorPosition();
    // At the end of the text Qt 6.4's search for the boundary never ends: the
    // end belongs to the last character's word, line or sentence.
    if (offset == length && length > 0 && boundaryType != QAccessible::CharBoundary)
        offset = length - 1;
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int ReadoutAccessible::characterCount() const {
    return static_cast<int>(edit()->text().size());
}

QRect ReadoutAccessible::characterRect(int offset) const {
    const QString text = edit()->text();
    // The offset just past the last character has no character to measure and gives an empty
    // rectangle.
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(edit()->font());
    const QRect contents = edit()->contentsRect();
    // The width of the text before the character is its left edge: for offset 3, that of the first
    // three characters.
    const int left = metrics.horizontalAdvance(text.left(offset));
    const QRect local(contents.left() + left, contents.top(),
                      metrics.horizontalAdvance(text.at(offset)), contents.height());
    // Callers work in screen coordinates, which offsetAtPoint converts back.
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int ReadoutAccessible::offsetAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void ReadoutAccessible::scrollToSubstring(int, int) {
    // The read-outs are wide enough for their text: there is nothing to scroll.
}

QString ReadoutAccessible::attributes(int, int* startOffset, int* endOffset) const {
    // One run over the whole text: a reader reads it in one piece.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace sirius
