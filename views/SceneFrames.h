#pragma once

#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "FrameSurface.h"
#include "SkyViews.h"

#include <QImage>
#include <QSize>

namespace sirius {

// The frames of one scene without a window: each row's frame exactly as the
// window's sky view shows it at the same ratio of device pixels to logical
// pixels (same chart, same composition), for a saved picture or a video.
//
// Draws its one chart when it is made and holds it and one frame buffer; the
// table is only read. Needs a QGuiApplication (for the fonts); one object is
// used by one thread, which may be a worker of its own.
class SceneFrames {
public:
    SceneFrames(const EphemerisTable& table, const FrameScene& scene, double devicePixelRatio);
    SceneFrames(const SceneFrames&) = delete;
    SceneFrames& operator=(const SceneFrames&) = delete;

    // The frame of `row`, with `labels` over it where given, valid until the
    // next call. Its devicePixelRatio is the ratio the frames are drawn at.
    const QImage& draw(int row, const FrameLabels* labels = nullptr);

    const FrameScene& scene() const { return scene_; }
    // The frames' size in device pixels.
    QSize deviceSize() const;
    // The frames' size in logical pixels: the view's.
    QSize logicalSize() const;

private:
    // The views' composition, without a screen to show the frames on.
    class NoSurface : public FrameSurface {
    public:
        void showFrame(const QImage&) override {}
    };

    const EphemerisTable& table_;
    FrameScene scene_;
    NoSurface surface_;
    SkyViews views_;
    QImage chart_;
};

} // namespace sirius
