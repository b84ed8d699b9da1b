#pragma once

#include <QLineEdit>

namespace sirius {

// A flat read-out field: the user can select and copy its text, never edit it.
class ReadOnlyEdit : public QLineEdit {
public:
    explicit ReadOnlyEdit(QWidget* parent);
};

} // namespace sirius
