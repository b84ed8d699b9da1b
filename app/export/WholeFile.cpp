#include "export/WholeFile.h"

#include "PendingFile.h"

#include <QFile>

namespace sirius {

bool writeWholeFile(const QString& path, const QByteArray& contents, QString& reason) {
    // PendingFile, not QSaveFile: QSaveFile replaces whatever has the name,
    // a device such as /dev/full included when the user may replace it.
    PendingFile pending;
    if (!pending.create(path, reason))
        return false;
    QFile file(pending.temporaryPath());
    // Without commit() the temporary file is removed when `pending` goes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents) != contents.size() || !file.flush()) {
        reason = file.errorString();
        return false;
    }
    file.close();
    return pending.commit(reason);
}

} // namespace sirius
