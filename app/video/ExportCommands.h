#pragma once

#include "ChartSelection.h"
#include "EphemerisTable.h"
#include "lesson/LessonScene.h"

#include <QImage>

namespace sirius {

struct CommandLine;

// The scene a window started with `scene` shows once it is applied: the mode
// with its star choice and the chart, by the window's rules.
FrameScene frameSceneOf(const LessonScene& scene);

// The picture the sky view shows for `scene` (its year included) at `ratio`
// device pixels per logical pixel, as "Bild speichern …" saves it.
QImage scenePicture(const EphemerisTable& table, const LessonScene& scene, double ratio);

// --export-png and --export-video: run under an application object of the
// command line's own (a QGuiApplication on the offscreen platform: no display
// needed). They print nothing on success; on failure one line that names the
// file and the reason, and exit code 1.
int exportPictureCommand(const CommandLine& command);
int exportVideoCommand(const CommandLine& command);

} // namespace sirius
