#pragma once

#include <QRectF>

class QPainter;

namespace sirius {

// Paints a black rule of the page (under the title, in the table of elements,
// a fraction's bar), `rule` in the painter's logical pixels. Where the page
// has fewer device pixels than logical ones, the rule is snapped to whole
// device pixels and is at least one thick, so that it never vanishes.
void paintRule(QPainter& painter, const QRectF& rule);

} // namespace sirius
