// With DejaVu Sans in place of Liberation Sans (FallbackFontMain.cpp) every
// caption still shows whole: labels grow to their text, radio buttons grow
// wide enough for their captions, and nothing else moves.

#include "CaptionChecks.h"
#include "DesignedLayout.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "window/MainWindow.h"

#include <QFontInfo>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace sirius {
namespace {

using testing::captionsCutOff;
using testing::ControlCase;
using testing::kDesignedControls;
using testing::linesDifferFrom;

class FallbackFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Otherwise the tests below would prove nothing.
        ASSERT_EQ(QFontInfo(form.speedLabel->font()).family().toStdString(), "DejaVu Sans")
            << "the DejaVu fonts (fonts-dejavu-core) are needed";
    }
    QWidget* controlFor(const ControlCase& c) {
        return form.findChild<QWidget*>(QString::fromLatin1(c.name));
    }

    MainWindow form;
};

TEST_F(FallbackFontTest, EveryCaptionFitsItsControlAndItsPanel) {
    EXPECT_EQ(captionsCutOff(form), "");
}

// Every control keeps its designed place; only labels and radio buttons take
// another size, and a radio button grows without reaching a neighbour it
// was apart from.
TEST_F(FallbackFontTest, NothingButTheCaptionsMoves) {
    for (const ControlCase& c : kDesignedControls) {
        const QWidget* control = controlFor(c);
        EXPECT_EQ(control->pos(), c.place.topLeft()) << c.name;
        if (qobject_cast<const QLabel*>(control))
            continue;
        if (!qobject_cast<const QRadioButton*>(control)) {
            EXPECT_EQ(control->size(), c.place.size()) << c.name;
            continue;
        }
        EXPECT_GE(control->width(), c.place.width()) << c.name;
        EXPECT_GE(control->height(), c.place.height()) << c.name;
        for (const ControlCase& other : kDesignedControls) {
            if (&other == &c || std::string(other.parent) != c.parent ||
                other.place.intersects(c.place))
                continue;
            EXPECT_FALSE(control->geometry().intersects(controlFor(other)->geometry()))
                << c.name << " reaches " << other.name;
        }
    }
}

// The wider face would run "Vorbereitung der Simulation" under the progress
// bar beside it; its letters narrow instead.
TEST_F(FallbackFontTest, ProgressCaptionEndsBeforeTheProgressBar) {
    EXPECT_LT(form.progressLabel->geometry().right(), form.progressBar->x());
    EXPECT_LE(form.progressLabel->fontMetrics().horizontalAdvance(form.progressLabel->text()),
              form.progressLabel->width());
    EXPECT_LT(form.progressLabel->font().stretch(), 100); // narrowed, not cut
}

// DejaVu Sans wraps some captions elsewhere, but never inside a remark in
// parentheses.
TEST_F(FallbackFontTest, WrappedCaptionsKeepTheirRemarksWhole) {
    const struct {
        QWidget* control;
        QStringList lines;
    } captions[] = {
        {form.properMotionMode, {"Lineare Eigenbewegung", "( Sirius-System)"}},
        {form.coupledMode, {"Gekoppelte Bewegung", "(Sirius A+B )"}},
        {form.ellipseMode, {"Ellipsen  ( Sirius A+B )", "ohne Eigenbewegung"}},
        {form.apparentSeparationLabel, {"scheinbar", "(am Himmel)"}},
        {form.trueSeparationLabel, {"wirklich", "(im Weltraum)"}},
    };
    for (const auto& [control, lines] : captions)
        EXPECT_EQ(linesDifferFrom(*control, lines), "");
}

} // namespace
} // namespace sirius
