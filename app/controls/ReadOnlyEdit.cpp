/*
 * Sets up a line edit without a frame whose text cannot be edited.
 */
#include "controls/ReadOnlyEdit.h"

namespace sirius {

ReadOnlyEdit::ReadOnlyEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFrame(false);
}

} // namespace sirius
