#pragma once

#include "ChartSelection.h"
#include "EphemerisTable.h"

#include <QImage>

namespace sirius {

// The seven chart pictures behind the markers, named after the image controls
// that hold them. Track charts are 400 x 700, orbit charts 700 x 400, all opaque
// in kViewImageFormat on white.
struct ChartPictures {
    QImage Image6, Image7, Image1, Image2; // track view
    QImage Image8, Image3, Image4;         // orbit view
};

// Draws all seven charts from the computed table: the paths run through rows
// 1 ... 1531 mapped as the markers are, without rounding. Needs a
// QGuiApplication (for the fonts). Called once, before the first frame.
ChartPictures DrawCharts(const EphemerisTable& table);

const QImage& ChartImage(const ChartPictures& charts, TrackChart chart);
const QImage& ChartImage(const ChartPictures& charts, OrbitChart chart);

} // namespace sirius
