#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/pixfmt.h>
}

// Reads a video file back as a player does, with FFmpeg's libavformat and
// libavcodec: what its first video stream says about itself, and its frames
// decoded in presentation order.

struct VideoFacts {
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
    AVColorSpace colourSpace = AVCOL_SPC_UNSPECIFIED;
    AVColorRange colourRange = AVCOL_RANGE_UNSPECIFIED;
    double framesPerSecond = 0.0; // the stream's average frame rate
    int packetCount = 0;
    std::vector<double> frameTimes; // each decoded frame's presentation time, seconds
};

// false, with a message in `error`, when the file cannot be read or decoded.
bool readVideoFacts(const QString& path, VideoFacts& facts, std::string& error);

// Decodes every frame and hands it over as an RGB32 image, converted with the
// colours the stream is tagged with.
bool decodeVideoFrames(const QString& path,
                       const std::function<void(int index, const QImage& frame)>& take,
                       std::string& error);

// The types of the file's top-level MP4 boxes in file order ("ftyp", "moov",
// "mdat", …); empty when it is no MP4 file.
std::vector<std::string> topLevelBoxes(const QString& path);
