#pragma once

// Checks of a control's caption, shared by the window tests under every font
// setup: the lines it is painted in, read off its pixels, and whether it fits.

#include "DesignedLayout.h"
#include "controls/CaptionWrapping.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace sirius::testing {

// One painted line: the rows from its topmost to its bottommost ink, and the
// columns from its leftmost to its rightmost.
struct InkLine {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    int width() const { return right - left + 1; }
};

// The colour most pixels of `area` have.
inline QRgb backgroundOf(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (const auto& [colour, count] : counts) {
        if (count > mostCount) {
            most = colour;
            mostCount = count;
        }
    }
    return most;
}

// The lines of text within `area`: bands of rows holding pixels other than
// the background, separated by rows without any.
inline std::vector<InkLine> inkLines(const QImage& image, const QRect& area) {
    const QRgb background = backgroundOf(image, area);
    std::vector<InkLine> lines;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int left = area.right() + 1, right = area.left() - 1;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const bool ink = right >= left;
        if (ink && !inLine)
            lines.push_back({y, y, left, right});
        if (ink) {
            InkLine& line = lines.back();
            line.bottom = y;
            line.left = std::min(line.left, left);
            line.right = std::max(line.right, right);
        }
        inLine = ink;
    }
    return lines;
}

// Where a control paints its caption: a radio button beside its indicator,
// anything else on its whole face.
inline QRect captionArea(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return control.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    }
    return control.rect();
}

// The lines of the caption as the control paints it.
inline std::vector<InkLine> paintedLines(QWidget& control) {
    const QImage image = control.grab().toImage();
    return inkLines(image, captionArea(control) & image.rect());
}

// How wide `text` comes out in `font` when painted as one line on its own.
inline int inkWidth(const QFont& font, const QString& text) {
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 20, QFontMetrics(font).height() + 10,
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect().adjusted(10, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }
    const std::vector<InkLine> lines = inkLines(image, image.rect());
    return lines.empty() ? 0 : lines.front().width();
}

// Empty when `control` paints its caption in exactly the lines `expected`
// (each as wide as that text painted alone, give or take a pixel), else what
// it paints instead.
inline std::string linesDifferFrom(QWidget& control, const QStringList& expected) {
    const std::vector<InkLine> painted = paintedLines(control);
    bool same = painted.size() == static_cast<std::size_t>(expected.size());
    for (std::size_t i = 0; same && i < painted.size(); ++i)
        same = std::abs(painted[i].width() - inkWidth(control.font(), expected[i])) <= 1;
    if (same)
        return {};
    std::string report = control.objectName().toStdString() + " paints " +
                         std::to_string(painted.size()) + " lines, ink widths";
    for (const InkLine& line : painted)
        report += " " + std::to_string(line.width());
    report += "; expected";
    for (const QString& line : expected)
        report +=
            " \"" + line.toStdString() + "\" " + std::to_string(inkWidth(control.font(), line));
    return report;
}

inline QString captionOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    return {};
}

// Empty when the caption of `control` lies inside the control and the control
// inside its parent, else what sticks out. The caption is measured as one
// line, or as it wraps when `wraps`, within the room the control gives it.
inline std::string captionOverflow(const QWidget& control, bool wraps) {
    const QRect room = captionArea(control);
    const QString caption = captionOf(control);
    const QFontMetrics metrics(control.font());
    const QSize needed =
        wraps ? wrappedSize(metrics, caption, room.width()) : metrics.size(0, caption);
    std::string report;
    if (needed.width() > room.width() || needed.height() > room.height())
        report += "caption needs " + std::to_string(needed.width()) + " x " +
                  std::to_string(needed.height()) + ", has " + std::to_string(room.width()) +
                  " x " + std::to_string(room.height()) + ". ";
    const QRect place = control.geometry();
    if (!control.parentWidget()->rect().contains(place))
        report += "reaches out of its parent to " + std::to_string(place.right()) + ", " +
                  std::to_string(place.bottom()) + ".";
    return report.empty() ? report : control.objectName().toStdString() + ": " + report + "\n";
}

// Empty when every label and radio button in `window` shows its whole
// caption, else what each one that does not sticks out by.
inline std::string captionsCutOff(const QWidget& window) {
    std::string report;
    for (const QWidget* control : window.findChildren<QWidget*>())
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QRadioButton*>(control))
            report += captionOverflow(*control, wrapsItsCaption(control->objectName()));
    return report;
}

} // namespace sirius::testing
