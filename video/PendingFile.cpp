#include "PendingFile.h"

#include "FileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sirius {

namespace {

constexpr mode_t kOwnerOnlyMode = 0600;
constexpr mode_t kNewFileMode = 0666; // before the umask, as open() and QFile make files
constexpr mode_t kUsualUmask = 022;
constexpr int kSuffixLetters = 8;
constexpr int kNameAttempts = 100;

// The process's umask, read without changing it: umask() can only be read by
// setting it, which would race with every other thread that creates files.
mode_t currentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    // Read whole: a file in /proc has no size, so QFile finds it at its end.
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray& line : lines) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(mask) & 0777;
            }
        }
    }
    return kUsualUmask; // a kernel older than 4.7 does not say
}

QString randomSuffix() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < kSuffixLetters; ++i)
        suffix += QLatin1Char(
            kLetters[QRandomGenerator::system()->bounded(static_cast<int>(sizeof kLetters - 1))]);
    return suffix;
}

// The file a target name stands for: the file a symbolic link points to.
QString resolvedTarget(const QString& target) {
    const QFileInfo info(target);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    if (info.exists())
        return info.canonicalFilePath();
    return info.symLinkTarget(); // a dangling link: its file will be made
}

} // namespace

PendingFile::~PendingFile() {
    discard();
}

bool PendingFile::create(const QString& target, QString& reason) {
    discard();
    targetPath_ = resolvedTarget(target);
    const QFileInfo info(targetPath_);
    folder_ = info.absolutePath();
    const QString shownTarget = QDir::toNativeSeparators(targetPath_);

    struct stat existing {};
    if (::stat(QFile::encodeName(targetPath_).constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            reason = QCoreApplication::translate("VideoEncoder", "„%1“ ist ein Ordner.")
                         .arg(shownTarget);
            return false;
        }
        if (!S_ISREG(existing.st_mode)) {
            reason =
                QCoreApplication::translate("VideoEncoder", "„%1“ ist keine gewöhnliche Datei.")
                    .arg(shownTarget);
            return false;
        }
        if (::access(QFile::encodeName(targetPath_).constData(), W_OK) != 0) {
            reason = QCoreApplication::translate("VideoEncoder",
                                                 "Die vorhandene Datei „%1“ ist schreibgeschützt.")
                         .arg(shownTarget);
            return false;
        }
        finalMode_ = existing.st_mode & 07777;
    } else {
        finalMode_ = kNewFileMode & ~currentUmask();
    }

    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString candidate = targetPath_ + QLatin1Char('.') + randomSuffix();
        const int descriptor = ::open(QFile::encodeName(candidate).constData(),
                                      O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyMode);
        if (descriptor >= 0) {
            descriptor_ = descriptor;
            temporaryPath_ = candidate;
            return true;
        }
        if (errno != EEXIST) {
            reason = fileErrorReason(errno, folder_);
            return false;
        }
    }
    reason = fileErrorReason(EEXIST, folder_);
    return false;
}

bool PendingFile::commit(QString& reason) {
    if (descriptor_ < 0) {
        reason = QCoreApplication::translate("VideoEncoder", "Es ist keine Datei geöffnet.");
        return false;
    }
    // The data on the disk before the name: after a crash the target is then
    // either the old file or the whole new one. A file system that cannot
    // sync (EINVAL) has nothing to wait for.
    int result;
    do
        result = ::fsync(descriptor_);
    while (result != 0 && errno == EINTR);
    if (result != 0 && errno != EINVAL && errno != EROFS) {
        reason = fileErrorReason(errno, folder_);
        discard();
        return false;
    }
    // Failure leaves owner-only permissions, which only keep others out.
    (void)::fchmod(descriptor_, finalMode_);
    // A network file system may report a failed write only here.
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0 && errno != EINTR) {
        reason = fileErrorReason(errno, folder_);
        discard();
        return false;
    }
    if (std::rename(QFile::encodeName(temporaryPath_).constData(),
                    QFile::encodeName(targetPath_).constData()) != 0) {
        reason = fileErrorReason(errno, folder_);
        discard();
        return false;
    }
    temporaryPath_.clear();
    return true;
}

void PendingFile::discard() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporaryPath_.isEmpty()) {
        ::unlink(QFile::encodeName(temporaryPath_).constData());
        temporaryPath_.clear();
    }
}

} // namespace sirius
