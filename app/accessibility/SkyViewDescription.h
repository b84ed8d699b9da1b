#pragma once

#include "EphemerisTable.h"
#include "FrameMode.h"
#include "window/SkyViewMenu.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace sirius {

// What the sky view shows of `row` in `mode`, in one sentence for a screen
// reader, with the numbers in the user's locale, e.g. "Gekoppelte Bewegung,
// Sirius A und B, Jahr 1911,0: Sirius B 9,24 Bogensekunden von Sirius A,
// Positionswinkel 71,6 Grad." The proper motion tells the centre of mass's
// drift since the start of the time window, Sirius A alone its distance from
// the centre of mass, both stars their separation and position angle.
// `yearOffset`: the calendar year of T = 0 in the chosen time window.
QString skyViewDescription(const EphemerisRow& row, FrameMode mode, double yearOffset);

// Keeps the views' accessible description on the frame on show. Told of every
// frame drawn, it describes the frame at most once in every kInterval, and the
// last frame always: a single step is described at once, a running animation
// a few times a second and where it stops.
class SkyViewDescriber : public QObject {
public:
    using FrameSource = std::function<FrameOnShow()>;

    static constexpr std::chrono::milliseconds kInterval{300};

    // `views` get the description; `frameOnShow` says what they show.
    SkyViewDescriber(const QList<QWidget*>& views, const EphemerisTable& table,
                     FrameSource frameOnShow, QObject* parent);

    // A frame has been drawn. Cheap: it only starts a timer when none runs.
    void frameShown();
    // Describes the frame on show now.
    void describe();

private:
    QList<QPointer<QWidget>> views_;
    const EphemerisTable& table_;
    FrameSource frameOnShow_;
    QElapsedTimer sinceDescribed_;
    QTimer due_;
};

} // namespace sirius
