#pragma once

#include <QString>

namespace sirius {

// The reason a file operation failed, as a sentence for the user: the common
// causes (a missing folder, no permission, a full disk) in words of their own,
// anything else with the system's description. `errorNumber` is an errno
// value; `folder` is the folder the file was to be written in.
QString fileErrorReason(int errorNumber, const QString& folder);

} // namespace sirius
