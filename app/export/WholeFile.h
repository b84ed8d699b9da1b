#pragma once

#include <QByteArray>
#include <QString>

namespace sirius {

// Writes `contents` to the file `path` through a temporary file that takes the
// file's name only once everything is written: a failed write (no space, no
// permission, a missing folder, a name that is a folder, a device or another
// file that is not a regular one) leaves the file as it
// was, or none, and no partial file beside it. On failure returns false with
// the reason in `reason`.
bool writeWholeFile(const QString& path, const QByteArray& contents, QString& reason);

} // namespace sirius
