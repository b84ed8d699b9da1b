#include "window/ZoomedLayout.h"

#include "controls/ImageControl.h"
#include "controls/Label.h"
#include "controls/PaintBox.h"
#include "controls/RadioButton.h"
#include "controls/Shape.h"
#include "controls/ZoomedLength.h"

#include <QWidget>
#include <algorithm>

namespace sirius {

namespace {

// The place a control was given: labels and radio buttons may have grown for
// their captions since.
QRect designedPlace(const QWidget& control) {
    if (const auto* label = dynamic_cast<const Label*>(&control))
        return label->designedPlace();
    if (const auto* button = dynamic_cast<const RadioButton*>(&control))
        return button->designedPlace();
    return control.geometry();
}

void place(QWidget& control, const QRect& zoomed) {
    if (auto* label = dynamic_cast<Label*>(&control))
        label->place(zoomed);
    else if (auto* button = dynamic_cast<RadioButton*>(&control))
        button->place(zoomed);
    else
        control.setGeometry(zoomed);
}

void tellZoom(QWidget& control, double zoom) {
    if (auto* image = dynamic_cast<ImageControl*>(&control))
        image->setZoom(zoom);
    else if (auto* box = dynamic_cast<PaintBox*>(&control))
        box->setZoom(zoom);
    else if (auto* shape = dynamic_cast<Shape*>(&control))
        shape->setZoom(zoom);
}

} // namespace

QFont zoomedFont(const QFont& designed, double zoom) {
    QFont font = designed;
    if (designed.pixelSize() > 0)
        font.setPixelSize(std::max(1, zoomedLength(designed.pixelSize(), zoom)));
    else
        font.setPointSizeF(designed.pointSizeF() * zoom);
    return font;
}

ZoomedLayout::ZoomedLayout(QWidget& window,
                           std::initializer_list<const QWidget*> followingTheWindow)
    : window_(window), windowFont_(window.font()) {
    // The style polishes each control once, before its first showing, and
    // from then on gives it back the font it had then whenever it restyles it,
    // unless the font is set anew in a way it sees. Polished now, the controls
    // keep every zoomed font they are given.
    window.ensurePolished();
    // Depth first, so that each parent comes before its children.
    auto record = [&](auto& self, QWidget& parent, QPoint parentCorner) -> void {
        for (QObject* child : parent.children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control == nullptr || control->isWindow() ||
                std::find(followingTheWindow.begin(), followingTheWindow.end(), control) !=
                    followingTheWindow.end())
                continue;
            const QRect place = designedPlace(*control).translated(parentCorner);
            std::optional<QFont> font;
            if (control->testAttribute(Qt::WA_SetFont))
                font = control->font();
            controls_.push_back({control, place, parentCorner, &parent == &window_, font});
            self(self, *control, place.topLeft());
        }
    };
    record(record, window, QPoint(0, 0));
}

void ZoomedLayout::apply(double zoom, QPoint origin) {
    window_.setFont(zoomedFont(windowFont_, zoom));
    for (const Control& control : controls_) {
        // The font first: labels and radio buttons size themselves to their
        // captions in it when they are placed.
        if (control.font)
            control.widget->setFont(zoomedFont(*control.font, zoom));
        const QRect zoomed = dynamic_cast<const Shape*>(control.widget) != nullptr
                                 ? zoomedFrameRect(control.place, zoom)
                                 : zoomedRect(control.place, zoom);
        const QPoint parentCorner = control.onWindow
                                        ? -origin
                                        : QPoint(zoomedLength(control.parentCorner.x(), zoom),
                                                 zoomedLength(control.parentCorner.y(), zoom));
        place(*control.widget, zoomed.translated(-parentCorner));
        tellZoom(*control.widget, zoom);
    }
}

} // namespace sirius
