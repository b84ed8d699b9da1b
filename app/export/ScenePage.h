#pragma once

#include "EphemerisTable.h"
#include "FrameLabels.h"
#include "FrameMode.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

class QPagedPaintDevice;

namespace sirius {

// A moment of the sky view as a lesson shows it: the mode, the charts, the
// row, the time window (by the year of its T = 0) and whether the labels are on.
struct SkyScene {
    FrameMode mode = FrameMode::ProperMotion;
    FrameCharts charts;
    int row = EphemerisTable::kFirstRow;
    double yearOffset = 0;
    bool labels = false;
};

// The sky view's frame of `scene` drawn without a window at `ratio` device
// pixels per logical pixel (within the pictures' limits): its chart, markers
// and, where on, labels, as the window composes them.
QImage drawSceneFrame(const EphemerisTable& table, const SkyScene& scene, double ratio);

// One printed page of a scene, for a worksheet: the title, the sky view drawn
// at the device's resolution (one picture pixel per printer dot, as far as
// the pictures' largest ratio allows), and below it in words the mode, the
// year, the apparent and the true separation, the position angle, the legend,
// the scale of the printed view and where the data come from.
class ScenePage {
    Q_DECLARE_TR_FUNCTIONS(ScenePage)

public:
    // Lays the page out on `device` (a printer or a PDF writer) at its page
    // size, resolution and margins. Returns false with the reason when the
    // device cannot be painted on.
    static bool paint(QPagedPaintDevice& device, const EphemerisTable& table, const SkyScene& scene,
                      QString& reason);

    // The page as a PDF file of one page, at 300 dots per inch, on A4 (Letter
    // where the locale measures in US units) with margins of 15 mm, written
    // whole or not at all (writeWholeFile); on failure false with the reason.
    static bool writePdf(const EphemerisTable& table, const SkyScene& scene, const QString& target,
                         QString& reason);
};

} // namespace sirius
