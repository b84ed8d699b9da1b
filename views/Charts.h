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
// For a screen with more device pixels per logical pixel, whole or fractional,
// each chart is a blankPicture for that ratio: lines, paths and letters are
// drawn on its device pixels, in the same logical places and sizes. Lines and
// letters are whole device pixels (at a whole ratio n, a logical pixel that is
// ink at ratio 1 is an n x n block of ink); paths are antialiased at the finer
// resolution.
ChartPictures drawCharts(const EphemerisTable& table, double devicePixelRatio = 1.0);

} // namespace sirius
