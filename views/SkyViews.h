#pragma once

#include "EphemerisTable.h"
#include "FrameLabels.h"
#include "FrameMode.h"
#include "FrameSurface.h"
#include "MarkerShape.h"
#include "ViewMapping.h"

#include <QImage>
#include <optional>

namespace sirius {

// The markers' colours and radii (a marker covers 2r + 1 logical pixels).
inline constexpr QRgb kSiriusAColour = qRgb(0, 0, 255); // also the single marker
inline constexpr QRgb kSiriusBColour = qRgb(255, 0, 0);
inline constexpr int kTrackRadiusA = 4; // also the single marker [logical px]
inline constexpr int kTrackRadiusB = 2;
inline constexpr int kOrbitRadiusA = 9;
inline constexpr int kOrbitRadiusB = 4;

// What a view's buffer starts from, made beforehand (on another thread, say):
// its blank picture and the markers of Sirius A and B, for one size and ratio.
struct ViewParts {
    QImage blank;
    MarkerShape markerA{-1}; // none
    MarkerShape markerB{-1};
};
ViewParts makeOrbitViewParts(int width, int height, double devicePixelRatio);
ViewParts makeTrackViewParts(int width, int height, double devicePixelRatio);

// The two sky views' off-screen buffers and the routines that compose a frame
// in them: the chart copied unscaled at (0, 0), then Sirius A's (or the single)
// blue marker, then Sirius B's red one over it, and the finished buffer handed
// to the view's surface in one piece, so the screen never shows a chart without
// its markers.
//
// Charts are expected in kViewImageFormat at the buffer's size and pixel ratio;
// then a frame is two plain copies of the image and a few small stamps, with
// nothing allocated.
//
// Places and sizes are in logical pixels. A buffer made for another ratio of
// device pixels to logical pixels than one is a blankPicture for that ratio
// (fractional ones and those below one included), and its markers are drawn at
// that resolution, centred on the device pixels centredDeviceStart gives for
// their logical centres.
class SkyViews {
public:
    SkyViews(FrameSurface& orbitSurface, FrameSurface& trackSurface);
    SkyViews(const SkyViews&) = delete; // a copy would share, then detach, the buffers
    SkyViews& operator=(const SkyViews&) = delete;

    // Created at start-up, from the sizes (logical pixels) of the views that
    // show them and the ratio of device pixels to logical pixels they are shown
    // at; made anew, blank, whenever that ratio changes. Of `parts`, what was
    // made for that size and ratio is taken, the rest is made here.
    void createOrbitBuffer(int width, int height, double devicePixelRatio = 1.0,
                           ViewParts parts = {});
    void createTrackBuffer(int width, int height, double devicePixelRatio = 1.0,
                           ViewParts parts = {});
    // At program end; from then on the draw routines draw nothing.
    void releaseBuffers();
    // Null while the buffer does not exist.
    const QImage* trackBuffer() const;
    const QImage* orbitBuffer() const;

    // Each composes one frame and shows it; without the view's buffer (during
    // start-up, or after release) they do nothing at all. Labels, where given,
    // are drawn over the markers, so that the buffer holds them too.
    void drawTrackPair(const QImage& chart, int ax, int ay, int bx, int by,
                       const FrameLabels* labels = nullptr);
    void drawTrackSingle(const QImage& chart, int x, int y, const FrameLabels* labels = nullptr);
    void drawOrbitPair(const QImage& chart, int ax, int ay, int bx, int by,
                       const FrameLabels* labels = nullptr);

    // The frame rule: one row drawn in the view of the mode, with the points the
    // mode calls for. orbitChart is null until the ellipse mode has been chosen
    // once; only that mode draws into the orbit view, so then nothing is drawn.
    void drawRowFrame(const EphemerisRow& row, FrameMode mode, const QImage& trackChart,
                      const QImage* orbitChart, const FrameLabels* labels = nullptr);

    // Where the frame rule puts the markers of a row (logical pixels of the
    // mode's view): Sirius A's or the single one, and Sirius B's where the
    // mode shows it.
    struct MarkerCentres {
        PixelPoint first;
        std::optional<PixelPoint> second;
    };
    static MarkerCentres markerCentres(const EphemerisRow& row, FrameMode mode);
    // Half the side of the mode's largest marker, without its centre pixel
    // (logical pixels): the marker covers its centre plus this on every side.
    static int largestMarkerRadius(FrameMode mode);

private:
    static void copyChart(QImage& buffer, const QImage& chart);

    FrameSurface& orbitSurface_;
    FrameSurface& trackSurface_;
    QImage trackBuffer_;
    QImage orbitBuffer_;

    // Made with their view's buffer, at its pixel ratio.
    MarkerShape trackMarkerA_; // 9 x 9, also the single marker
    MarkerShape trackMarkerB_; // 5 x 5
    MarkerShape orbitMarkerA_; // 19 x 19
    MarkerShape orbitMarkerB_; // 9 x 9
};

} // namespace sirius
