#pragma once

#include <QString>
#include <sys/types.h>

namespace sirius {

// A file written under a temporary name in its target's folder, which takes
// the target's name only once it is complete: so an unfinished, cancelled or
// failed file never shows under the target's name, and an existing target
// stays as it was until then. The rename is atomic because it stays in one
// folder, and so on one file system.
//
// The temporary file is made with a unique name and owner-only permissions,
// so no one else reads a half-written file; on commit it gets the permissions
// of the file it replaces, or those of a new file (0666 less the umask).
// A target that is a symbolic link is followed: the link keeps pointing at the
// new file.
class PendingFile {
public:
    PendingFile() = default;
    ~PendingFile(); // removes an uncommitted temporary file
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Creates the empty temporary file for `target`. Fails with the reason
    // when the target is a folder or another non-regular file (a device such
    // as /dev/full must not be replaced), is write-protected, or when the
    // folder is missing or not writable.
    bool create(const QString& target, QString& reason);

    // Empty until create() succeeds and again after commit() or discard().
    const QString& temporaryPath() const { return temporaryPath_; }
    // The folder the file goes to, for messages.
    const QString& folder() const { return folder_; }

    // Once the temporary file is written and closed by its writer: forces it
    // to the disk, gives it its permissions and renames it to the target.
    // On failure the temporary file is removed and the target left as it was.
    bool commit(QString& reason);
    // Removes the temporary file; the target stays as it was.
    void discard();

private:
    QString targetPath_;
    QString temporaryPath_;
    QString folder_;
    int descriptor_ = -1;
    mode_t finalMode_ = 0;
};

} // namespace sirius
