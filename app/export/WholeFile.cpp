#include "export/WholeFile.h"

#include <QSaveFile>

namespace sirius {

bool writeWholeFile(const QString& path, const QByteArray& contents, QString& reason) {
    QSaveFile file(path);
    // Without commit() the temporary file is removed when `file` goes.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace sirius
