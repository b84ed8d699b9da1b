// The measuring ruler over both views: what it measures, what clears it, and
// that it never reaches the frame buffers. Run at several device pixel ratios.

#include "lesson/MeasuringRuler.h"

#include "FormFixture.h"
#include "PixelProbes.h"
#include "lesson/GoToYearDialog.h"
#include "lesson/LessonTools.h"
#include "lesson/YearNavigation.h"
#include "window/SkyViewMenu.h"

#include <QLocale>
#include <QShortcut>
#include <QSignalSpy>

namespace sirius {
namespace {

using testing::FormTest;
using testing::pixel;
using testing::WhenDuringRun;

// Device pixels of `shown` that differ from `frame`, over the part both cover.
QRect differences(const QImage& shown, const QImage& frame) {
    QRect box;
    const int width = std::min(shown.width(), frame.width());
    const int height = std::min(shown.height(), frame.height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixel(shown, x, y) != pixel(frame, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

class MeasuringRulerTest : public FormTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FormTest::SetUp();
        tools = form->lessonTools;
    }

    // A left-button drag, moving in steps as a hand would.
    static void drag(QWidget* widget, QPoint from, QPoint to) {
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    }
    void chooseEllipseMode() {
        clickRadio(form->ellipseMode);
        ASSERT_TRUE(form->orbitView->isVisible());
    }
    // The view as the screen shows it: its panel with the paint box and the
    // ruler in front, in device pixels.
    static QImage shown(QWidget* view) {
        return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    LessonTools* tools = nullptr;
};

TEST_F(MeasuringRulerTest, MeasuresByEachViewsScale) {
    // Track view: 3.81 px per arcsecond; 381 px straight up are 100" to the north.
    MeasuringRuler* track = tools->trackRuler;
    drag(track, {50, 600}, {50, 219});
    ASSERT_TRUE(track->hasRuler());
    EXPECT_NEAR(track->measurement()->arcseconds, 100.0, 1e-9);
    EXPECT_NEAR(track->measurement()->positionAngleDegrees, 0.0, 1e-9);
    EXPECT_EQ(track->labelText(), QStringLiteral("100.00″ (263.7 AE)\nPositionswinkel 0.0°"));

    // Orbit view: 45 px per arcsecond; 45 px to the right are 1" to the west.
    chooseEllipseMode();
    MeasuringRuler* orbit = tools->orbitRuler;
    drag(orbit, {430, 240}, {475, 240});
    ASSERT_TRUE(orbit->hasRuler());
    EXPECT_NEAR(orbit->measurement()->arcseconds, 1.0, 1e-9);
    EXPECT_EQ(orbit->labelText(), QStringLiteral("1.00″ (2.6 AE)\nPositionswinkel 270.0°"));
    EXPECT_EQ(orbit->accessibleDescription(), orbit->labelText());
    // 45 px to the left and up: east of north.
    drag(orbit, {100, 100}, {55, 55});
    EXPECT_NEAR(orbit->measurement()->positionAngleDegrees, 45.0, 1e-9);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(orbit->labelText(), QStringLiteral("1,41″ (3,7 AE)\nPositionswinkel 45,0°"));
}

// Shown larger than designed (a zoom of the program's own), the view's own
// scale still holds: the ruler follows the paint box's place and size.
TEST_F(MeasuringRulerTest, AViewShownLargerMeasuresTheSame) {
    chooseEllipseMode();
    form->orbitView->resize(1050, 600);
    form->orbitPaintBox->setGeometry(0, 0, 1050, 600);
    MeasuringRuler* orbit = tools->orbitRuler;
    EXPECT_EQ(orbit->geometry(), form->orbitPaintBox->geometry());
    drag(orbit, {200, 300}, {200, 165}); // 135 px up: 2" at 67.5 px per arcsecond
    EXPECT_NEAR(orbit->measurement()->arcseconds, 2.0, 1e-9);
}

// A plain click takes the ruler away, the next drag replaces it, and a
// movement within the drag distance is still a click.
TEST_F(MeasuringRulerTest, ClickClearsAndTheNextDragReplaces) {
    MeasuringRuler* ruler = tools->trackRuler;
    QSignalSpy changes(ruler, &MeasuringRuler::rulerChanged);
    drag(ruler, {100, 100}, {200, 100});
    ASSERT_TRUE(ruler->hasRuler());
    drag(ruler, {150, 300}, {150, 400});
    EXPECT_EQ(ruler->ruler(), QLineF(150, 300, 150, 400));
    drag(ruler, {10, 10}, {11, 11}); // within the drag distance: a click
    EXPECT_FALSE(ruler->hasRuler());
    drag(ruler, {100, 100}, {200, 100});
    QTest::mouseClick(ruler, Qt::LeftButton, {}, {300, 300});
    EXPECT_FALSE(ruler->hasRuler());
    EXPECT_GE(changes.count(), 4);
}

// Escape is the window's: it clears the ruler whichever control has the
// focus, and is there only while a ruler is.
TEST_F(MeasuringRulerTest, EscapeClearsFromEveryControl) {
    MeasuringRuler* ruler = tools->trackRuler;
    EXPECT_FALSE(tools->clearRulerShortcut->isEnabled());
    for (QWidget* focus : std::initializer_list<QWidget*>{
             form->yearReadout, form->timeBar, form->speedBar, form->properMotionMode,
             form->earlierWindow, form->trackStartButton, form->stopButton}) {
        drag(ruler, {100, 100}, {200, 200});
        ASSERT_TRUE(ruler->hasRuler());
        EXPECT_TRUE(tools->clearRulerShortcut->isEnabled());
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(ruler->hasRuler()) << focus->objectName().toStdString();
    }
    EXPECT_FALSE(tools->clearRulerShortcut->isEnabled());
}

// Dialogs and menus are windows of their own: Escape closes them as usual
// and leaves the ruler.
TEST_F(MeasuringRulerTest, EscapeStillClosesTheDialogAndTheMenu) {
    MeasuringRuler* ruler = tools->trackRuler;
    drag(ruler, {100, 100}, {200, 200});
    QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
    GoToYearDialog* dialog = tools->yearNavigation->dialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog->yearEdit(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(tools->yearNavigation->dialog(), nullptr);
    EXPECT_TRUE(ruler->hasRuler());

    form->skyViewMenu->popup(form->trackView->mapToGlobal(QPoint(50, 50)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->skyViewMenu));
    QTest::keyClick(form->skyViewMenu, Qt::Key_Escape);
    EXPECT_FALSE(form->skyViewMenu->isVisible());
    EXPECT_TRUE(ruler->hasRuler());
}

// The ruler is drawn over the view, never into the frame: the buffers stay
// as the frame step drew them, and after Escape the view shows exactly the
// frame again.
TEST_F(MeasuringRulerTest, NeverInTheFrameBuffers) {
    for (const bool ellipse : {false, true}) {
        SCOPED_TRACE(ellipse ? "orbit view" : "track view");
        if (ellipse)
            chooseEllipseMode();
        QWidget* view = ellipse ? form->orbitView : form->trackView;
        MeasuringRuler* ruler = ellipse ? tools->orbitRuler : tools->trackRuler;
        const QImage& buffer =
            ellipse ? *form->skyViews().orbitBuffer() : *form->skyViews().trackBuffer();
        const QImage frame = buffer.copy();
        ASSERT_TRUE(differences(shown(view), frame).isEmpty());

        drag(ruler, {60, 80}, {300, 250});
        const QRect drawn = differences(shown(view), frame);
        EXPECT_FALSE(drawn.isEmpty());
        // The line and its label, from the press to beyond the end point.
        const double ratio = view->devicePixelRatioF();
        EXPECT_LE(drawn.left(), 60 * ratio);
        EXPECT_GE(drawn.right(), 310 * ratio);
        EXPECT_EQ(buffer, frame);

        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_TRUE(differences(shown(view), frame).isEmpty());
        EXPECT_EQ(buffer, frame);
    }
}

// Near the view's edge the label turns inward and stays whole.
TEST_F(MeasuringRulerTest, TheLabelStaysInsideTheView) {
    MeasuringRuler* ruler = tools->trackRuler;
    const QImage frame = form->skyViews().trackBuffer()->copy();
    drag(ruler, {394, 500}, {394, 690}); // down the right edge, to the bottom
    const QRect drawn = differences(shown(form->trackView), frame);
    const double ratio = form->trackView->devicePixelRatioF();
    // The label's box lies left of the line, as wide as its text.
    EXPECT_LT(drawn.left(), (394 - 80) * ratio);
    EXPECT_LE(drawn.bottom(), 699 * ratio);
}

// During an animation the ruler stays put while the frames go on beneath it,
// and a right click still opens the menu.
TEST_F(MeasuringRulerTest, StaysPutWhileAnimationRuns) {
    MeasuringRuler* ruler = tools->trackRuler;
    QSignalSpy menuRequests(form->trackView, &QWidget::customContextMenuRequested);
    int rowAtDrag = 0;
    WhenDuringRun measure([this] { return state().currentRow >= 50; },
                          [&] {
                              rowAtDrag = state().currentRow;
                              drag(ruler, {100, 100}, {100, 300});
                          });
    bool checked = false;
    WhenDuringRun later(
        [&] { return rowAtDrag > 0 && state().currentRow >= rowAtDrag + 30; },
        [&] {
            checked = true;
            EXPECT_EQ(ruler->ruler(), QLineF(100, 100, 100, 300));
            // The paint box alone shows the frame, untouched.
            const QImage box =
                form->trackPaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(differences(box, *form->skyViews().trackBuffer()).isEmpty());
            // As the window system delivers it, to the ruler in front.
            QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                              ruler->mapTo(form.get(), QPoint(200, 200)));
            form->skyViewMenu->hide();
            click(form->stopButton);
        });
    click(form->trackStartButton);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(ruler->hasRuler());
    EXPECT_EQ(menuRequests.count(), 1);
    EXPECT_GT(form->drawnRows.size(), 30u);
}

// Another mode hides the view, and its ruler goes with it.
TEST_F(MeasuringRulerTest, AHiddenViewDropsItsRuler) {
    drag(tools->trackRuler, {100, 100}, {200, 200});
    chooseEllipseMode();
    EXPECT_FALSE(tools->trackRuler->hasRuler());
    EXPECT_FALSE(tools->clearRulerShortcut->isEnabled());
}

} // namespace
} // namespace sirius
