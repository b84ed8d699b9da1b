#pragma once

#include "EphemerisTable.h"

#include <QImage>

namespace sirius {

// The seven chart pictures behind the markers, named after what they show and
// after the window's image controls that hold them. Track charts are 400 x 700, orbit charts 700 x
// 400 logical pixels, all opaque in kViewImageFormat on white.
struct ChartPictures {
    QImage centreLineChart, siriusAPathChart, bothPathsChart, bothPathsAndCentreChart; // track view
    QImage compassOnlyChart, ellipsesChart, ellipsesWithAxesChart;                     // orbit view
};

// Draws all seven charts from the computed table: the paths run through rows
// 1 ... 1531 mapped as the markers are, without rounding. Needs a
// QGuiApplication (for the fonts). Called once, before the first frame.
//
// For a screen with more device pixels per logical pixel, each chart holds
// DrawingPixelRatio(devicePixelRatio) device pixels per logical pixel and says
// so in its devicePixelRatio: lines, paths and letters are drawn at the full
// resolution, in the same logical places and sizes. A logical pixel that is
// ink at ratio 1 is a block of ink at a higher ratio.
ChartPictures DrawCharts(const EphemerisTable& table, double devicePixelRatio = 1.0);

} // namespace sirius
