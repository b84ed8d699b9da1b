#include "accessibility/AccessibleInterfaces.h"

#include "accessibility/ReadablePictureAccessible.h"
#include "accessibility/ReadoutAccessible.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ReadablePicture.h"

#include <QAccessible>

namespace sirius {

namespace {

// Decided by the object's class: Qt makes and keeps a widget's interface at
// its first accessibility event, which can come from its own constructor,
// before any property set later is there to be asked.
QAccessibleInterface* programInterface(const QString&, QObject* object) {
    if (auto* readout = dynamic_cast<ReadOnlyEdit*>(object))
        return new ReadoutAccessible(readout);
    if (auto* picture = dynamic_cast<ReadablePicture*>(object))
        return new ReadablePictureAccessible(picture);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::removeFactory(programInterface); // installed once, however often called
    QAccessible::installFactory(programInterface);
}

} // namespace sirius
