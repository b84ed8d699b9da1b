#include "PageRule.h"

#include "ViewMapping.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sirius {

void paintRule(QPainter& painter, const QRectF& rule) {
    const double ratio = painter.device()->devicePixelRatio();
    if (ratio >= 1.0) {
        painter.fillRect(rule, Qt::black);
        return;
    }
    // The rule's place on the device, whatever else the painter's transform
    // holds (a translation to a formula's origin, say).
    const QRectF device = painter.combinedTransform().mapRect(rule);
    auto whole = [](double value) { return static_cast<int>(std::nearbyint(value)); };
    const int top = whole(device.top());
    const int left = whole(device.left());
    const QRect pixels(left, top, std::max(1, whole(device.right()) - left),
                       std::max(1, whole(device.bottom()) - top));
    painter.save();
    paintInDevicePixels(painter);
    painter.fillRect(pixels, Qt::black);
    painter.restore();
}

} // namespace sirius
