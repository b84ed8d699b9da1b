// The window's own zoom: every control's place and font the designed ones
// times the zoom, every caption whole, every picture drawn for the device
// pixels it is shown on, the layout centred in a larger window, and a zoom
// change that keeps everything else as it was, a running animation included.

#include "CaptionChecks.h"
#include "Charts.h"
#include "ComputedTable.h"
#include "DesignedLayout.h"
#include "FormFixture.h"
#include "InformationPicture.h"
#include "PixelProbes.h"
#include "ViewMapping.h"
#include "controls/ImageControl.h"
#include "controls/ReadablePicture.h"
#include "startup/WorkerThread.h"
#include "window/SkyViewMenu.h"
#include "window/WindowCharts.h"
#include "window/WindowZoom.h"
#include "window/ZoomMenu.h"
#include "window/ZoomSteps.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace sirius {
namespace {

using testing::captionsCutOff;
using testing::ControlCase;
using testing::designedControl;
using testing::kDesignedControls;
using testing::paintedLines;
using testing::placeInWindow;
using testing::wrapsItsCaption;

// The zoom's one rounding, stated here on its own: a designed coordinate times
// the zoom, to the nearest whole pixel, halves to even.
int zoomed(double designed, double zoom) {
    return static_cast<int>(std::nearbyint(designed * zoom));
}

// A shape's outline frames other controls one designed pixel outside them:
// its edges are rounded outward (down at the top left, up at the bottom
// right), so that the outline is not hidden under what it frames.
bool isFrame(const ControlCase& control) {
    return QString::fromLatin1(control.name).startsWith(u"Shape");
}

// Where a control lies in its parent at `zoom`, the layout at the window's top
// left: its edges rounded in the window's coordinates, then taken relative to
// its parent's rounded corner, so that neighbours stay neighbours.
QRect zoomedPlace(const ControlCase& control, double zoom) {
    const QRect place = placeInWindow(control);
    const ControlCase* parent = designedControl(QString::fromLatin1(control.parent));
    const QPoint corner = parent != nullptr ? placeInWindow(*parent).topLeft() : QPoint(0, 0);
    const bool frame = isFrame(control);
    auto near = [&](int designed) {
        return frame ? int(std::floor(designed * zoom)) : zoomed(designed, zoom);
    };
    auto far = [&](int designed) {
        return frame ? int(std::ceil(designed * zoom)) : zoomed(designed, zoom);
    };
    const int left = near(place.left()) - zoomed(corner.x(), zoom);
    const int top = near(place.top()) - zoomed(corner.y(), zoom);
    const int right = far(place.left() + place.width()) - zoomed(corner.x(), zoom);
    const int bottom = far(place.top() + place.height()) - zoomed(corner.y(), zoom);
    return {left, top, right - left, bottom - top};
}

QWidget* controlNamed(QWidget& window, const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

std::string zoomName(const ::testing::TestParamInfo<double>& info) {
    return "Percent" + std::to_string(static_cast<int>(std::nearbyint(100 * info.param)));
}

// --- The layout at a zoom ----------------------------------------------------
//
// One window for each zoom, as large as its zoomed layout, so that the layout
// lies at the top left; the fonts of a window at 100 % to compare with.

class ZoomedLayoutTest : public ::testing::TestWithParam<double> {
protected:
    static void SetUpTestSuite() { designed_ = new MainWindow; }
    static void TearDownTestSuite() {
        delete designed_;
        designed_ = nullptr;
    }
    void SetUp() override {
        form.resize(zoomed(kLayoutContentSize.width(), zoom()),
                    zoomed(kLayoutContentSize.height(), zoom()));
        form.zoom().setFactor(zoom());
        form.show(); // the style polishes the controls as they are first shown
        ASSERT_EQ(form.zoom().factor(), zoom());
        ASSERT_EQ(form.zoom().origin(), QPoint(0, 0));
    }
    double zoom() const { return GetParam(); }
    static const MainWindow& designed() { return *designed_; }

    MainWindow form;

private:
    static inline MainWindow* designed_ = nullptr;
};

TEST_P(ZoomedLayoutTest, EveryControlHasItsDesignedPlaceTimesTheZoom) {
    for (const ControlCase& c : kDesignedControls) {
        if (QString::fromLatin1(c.name) == u"Shape2")
            continue; // the background fills the window
        SCOPED_TRACE(c.name);
        const QWidget* control = controlNamed(form, c.name);
        ASSERT_NE(control, nullptr);
        const QRect expected = zoomedPlace(c, zoom());
        // Labels keep their corner and take their size from their captions.
        if (qobject_cast<const QLabel*>(control))
            EXPECT_EQ(control->pos(), expected.topLeft());
        else
            EXPECT_EQ(control->geometry(), expected);
    }
}

// The views' black outline shows beside them at every zoom, as at 100 %, and
// is the zoom's pixels thick, rounded up.
TEST_P(ZoomedLayoutTest, TheViewsOutlineShowsBesideThem) {
    const QImage window = form.grab().toImage();
    const QRect view = form.trackView->geometry();
    const int thickness = std::max(1, int(std::ceil(zoom() - 1e-9)));
    for (int step = 1; step <= thickness; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(window.pixelColor(view.left() - step, view.top() + view.height() / 2), Qt::black);
        EXPECT_EQ(window.pixelColor(view.left() + view.width() / 2, view.top() - step), Qt::black);
    }
    EXPECT_NE(window.pixelColor(view.left() - thickness - 1, view.top() + view.height() / 2),
              Qt::black);
}

// The fonts the window gives its controls (a control without a font of its
// own, such as a scroll bar, shows no text).
TEST_P(ZoomedLayoutTest, EveryFontIsTheDesignedOneTimesTheZoom) {
    EXPECT_EQ(form.font().pixelSize(), zoomed(designed().font().pixelSize(), zoom()));
    for (const ControlCase& c : kDesignedControls) {
        const QWidget* control = controlNamed(const_cast<MainWindow&>(designed()), c.name);
        if (!control->testAttribute(Qt::WA_SetFont))
            continue;
        SCOPED_TRACE(c.name);
        const QFont& at100 = control->font();
        const QFont& font = controlNamed(form, c.name)->font();
        EXPECT_EQ(font.pixelSize(), zoomed(at100.pixelSize(), zoom()));
        EXPECT_EQ(font.bold(), at100.bold());
        EXPECT_EQ(font.family(), at100.family());
    }
}

TEST_P(ZoomedLayoutTest, EveryCaptionFitsItsControlAndItsPanel) {
    EXPECT_EQ(captionsCutOff(form), "");
}

// A label is as large as its text, at every zoom as at 100 %.
TEST_P(ZoomedLayoutTest, LabelsTakeTheirSizeFromTheirCaptions) {
    for (const ControlCase& c : kDesignedControls) {
        auto* label = qobject_cast<QLabel*>(controlNamed(form, c.name));
        if (label == nullptr)
            continue;
        const QFontMetrics metrics(label->font());
        const QSize place = zoomedPlace(c, zoom()).size();
        if (label == form.trueSeparationLabel) {
            EXPECT_EQ(label->size(), place);
        } else if (wrapsItsCaption(QString::fromLatin1(c.name))) {
            const int lines = static_cast<int>(paintedLines(*label).size());
            const QString block = QStringList(lines, QStringLiteral("X")).join(u'\n');
            EXPECT_EQ(label->size(), QSize(place.width(), metrics.size(0, block).height()))
                << c.name << ", " << lines << " lines";
        } else {
            EXPECT_EQ(label->size(), metrics.size(0, label->text())) << c.name;
        }
    }
}

// A push button's caption fits inside the button's frame and padding.
TEST_P(ZoomedLayoutTest, EveryButtonShowsItsWholeCaption) {
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        EXPECT_LE(caption.width(), room.width()) << button->objectName().toStdString();
        EXPECT_LE(caption.height(), button->height()) << button->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedLayoutTest, ::testing::Values(0.5, 0.8, 1.0, 1.25, 2.5),
                         zoomName);

// --- Pictures at a zoom ------------------------------------------------------
//
// A window started at each zoom, its main view uncovered: the pictures are
// drawn for the device pixels they are shown on, and shown one to one.

// What a widget shows, in device pixels.
QImage shownImage(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether `shown` holds `picture` pixel for pixel where both reach.
bool sameWhereBothReach(const QImage& shown, const QImage& picture) {
    const QRect both = shown.rect() & picture.rect();
    return shown.copy(both) == picture.copy(both).convertToFormat(shown.format());
}

// Device pixels where two pictures of one size differ, within `area`.
int differingPixels(const QImage& a, const QImage& b, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += testing::pixel(a, x, y) != testing::pixel(b, x, y);
    return count;
}

class ZoomedPicturesTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        form = std::make_unique<MainWindow>();
        form->resize(zoomed(kLayoutContentSize.width(), zoom()),
                     zoomed(kLayoutContentSize.height(), zoom()));
        form->zoom().setFactor(zoom());
        form->show();
        ASSERT_TRUE(testing::waitForStartUp(*form));
        QTest::mouseClick(form->simulationButton, Qt::LeftButton);
        ASSERT_FALSE(form->preparationScreen->isVisible());
    }
    double zoom() const { return GetParam(); }

    std::unique_ptr<MainWindow> form;
};

TEST_P(ZoomedPicturesTest, AreDrawnForTheirDevicePixels) {
    EXPECT_DOUBLE_EQ(form->drawingRatio(), zoom()); // a screen of one device pixel per pixel
    const QSize track(kTrackViewWidth, kTrackViewHeight), orbit(kOrbitViewWidth, kOrbitViewHeight);
    const struct {
        const char* name;
        const QImage& picture;
        QSize designed;
    } pictures[] = {
        {"informationPicture", form->informationPicture->picture(), QSize(971, 656)},
        {"centreLineChart", form->centreLineChart->picture(), track},
        {"compassOnlyChart", form->compassOnlyChart->picture(), orbit},
        {"trackBuffer", *form->skyViews().trackBuffer(), track},
        {"orbitBuffer", *form->skyViews().orbitBuffer(), orbit},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.picture.size(), pictureDeviceSize(p.designed, zoom()));
        EXPECT_EQ(p.picture.devicePixelRatio(), zoom());
    }
}

// The views and the information picture show their pictures one to one.
TEST_P(ZoomedPicturesTest, AreShownOneToOne) {
    const QImage& buffer = *form->skyViews().trackBuffer();
    const QImage shown = shownImage(form->trackPaintBox);
    EXPECT_GE(shown.width(), buffer.width() - 1);
    EXPECT_TRUE(sameWhereBothReach(shown, buffer)) << "the frame is its buffer";

    QTest::mouseClick(form->infoButton, Qt::LeftButton);
    ASSERT_TRUE(form->preparationScreen->isVisible());
    const QImage& information = form->informationPicture->picture();
    EXPECT_TRUE(sameWhereBothReach(shownImage(form->informationPicture), information));
}

// Letters drawn for the device pixels, not the letters of 100 % enlarged or
// reduced: a nearest-neighbour copy repeats or drops whole rows and columns,
// and most of its glyph pixels disagree with native ones.
TEST_P(ZoomedPicturesTest, LettersAreDrawnAtTheirRatioNotScaled) {
    struct Text {
        const char* name;
        QImage picture;
        QImage designed;
        QRect area; // designed pixels
    };
    const Text texts[] = {
        {"title and first lines", form->informationPicture->picture(), drawInformationPicture(1.0),
         QRect(38, 20, 430, 110)},
        // The scale's unit alone: the bar and its ticks are lines, which an
        // enlargement keeps.
        {"scale unit", form->centreLineChart->picture(),
         drawCharts(form->ephemeris(), 1.0).centreLineChart, QRect(81, 649, 51, 20)},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        const QImage scaled =
            t.designed.scaled(t.picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QRect area(zoomed(t.area.left(), zoom()), zoomed(t.area.top(), zoom()),
                         zoomed(t.area.width(), zoom()), zoomed(t.area.height(), zoom()));
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += !testing::isWhite(testing::pixel(t.picture, x, y)) ||
                       !testing::isWhite(testing::pixel(scaled, x, y));
        ASSERT_GT(ink, 50);
        EXPECT_GT(differingPixels(t.picture, scaled, area), ink / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedPicturesTest, ::testing::Values(0.5, 0.8, 1.25, 2.5),
                         zoomName);

// --- Placement -----------------------------------------------------------------

TEST(ZoomPlacementTest, TheLayoutStandsCentredExceptAt100Percent) {
    MainWindow form;
    form.resize(1600, 1200);
    form.show();
    form.zoom().setFactor(1.25); // 1270 x 900
    EXPECT_EQ(form.zoom().origin(), QPoint(165, 150));
    EXPECT_EQ(
        form.preparationScreen->geometry(),
        QRect(QPoint(165, 150) + QPoint(10, 10), QPoint(165 + 1261, 150 + 891) - QPoint(1, 1)));
    form.zoom().setFactor(1.0);
    EXPECT_EQ(form.zoom().origin(), QPoint(0, 0));
    EXPECT_EQ(form.preparationScreen->geometry(), QRect(8, 8, 1001, 705));
    form.zoom().setFactor(4.0); // larger than the window: at the top left
    EXPECT_EQ(form.zoom().origin(), QPoint(0, 0));
    EXPECT_EQ(form.background->geometry(), QRect(0, 0, 1600, 1200));
}

// Without a choice the window shows the layout at 100 %, smaller only where
// the client area is too small for it; "An Fenster anpassen" follows the
// window's size both ways.
TEST(ZoomPlacementTest, TheWindowsSizeDecidesWhereTheUserHasNotChosen) {
    MainWindow form;
    form.resize(1280, 1024);
    form.show();
    EXPECT_EQ(form.zoom().choice(), WindowZoom::Choice::AsDesigned);
    EXPECT_EQ(form.zoom().factor(), 1.0);
    form.resize(1024, 600); // 600 / 720
    EXPECT_EQ(form.zoom().factor(), 0.83);
    EXPECT_LE(form.preparationScreen->geometry().bottom(), 599);
    form.resize(1920, 1080);
    EXPECT_EQ(form.zoom().factor(), 1.0);
    EXPECT_EQ(form.zoom().origin(), QPoint(0, 0));

    form.zoom().fitToWindow();
    EXPECT_EQ(form.zoom().factor(), 1.5);
    form.resize(1280, 661); // a 720-pixel screen without a taskbar and a title bar
    EXPECT_EQ(form.zoom().factor(), 0.91);
    form.zoom().setFactor(2.0); // a factor of the user's stays
    form.resize(1600, 1000);
    EXPECT_EQ(form.zoom().factor(), 2.0);
}

// A screen too small for the layout and the window's frame: the maximised
// window starts fitted, and follows its size both ways from then on.
TEST(ZoomPlacementTest, AMaximisedWindowTooSmallForTheLayoutStartsFitted) {
    // The window stays hidden: the offscreen platform would make a maximised
    // window as large as its own screen. The window manager's sizes are told
    // to the zoom as the window's resize event tells them.
    MainWindow form;
    form.resize(1280, 661); // a resize of our own ends the maximised state
    form.setWindowState(Qt::WindowMaximized);
    form.zoom().windowResized();
    EXPECT_EQ(form.zoom().choice(), WindowZoom::Choice::FitWindow);
    EXPECT_EQ(form.zoom().factor(), 0.91);
    form.resize(1920, 1080); // e.g. moved to a larger screen
    form.zoom().windowResized();
    EXPECT_EQ(form.zoom().factor(), 1.5);
}

// --- The menu "Größe" and its shortcuts ----------------------------------------

TEST(ZoomMenuTest, TheSkyViewMenuHoldsTheSizes) {
    MainWindow form;
    QAction* size = form.zoomMenu->menuAction();
    EXPECT_TRUE(form.skyViewMenu->actions().contains(size));
    EXPECT_EQ(form.zoomMenu->title(), QStringLiteral("G&röße"));
    const std::pair<QAction*, const char*> entries[] = {
        {form.zoomMenu->largerAction(), "&Größer"},
        {form.zoomMenu->smallerAction(), "&Kleiner"},
        {form.zoomMenu->designedSizeAction(), "&Originalgröße 100 %"},
        {form.zoomMenu->fitToWindowAction(), "An &Fenster anpassen"},
    };
    for (const auto& [action, text] : entries) {
        EXPECT_EQ(action->text(), QString::fromUtf8(text));
        EXPECT_TRUE(form.actions().contains(action)) << text << ": a shortcut of the window";
    }
}

TEST(ZoomMenuTest, ShortcutsStepThroughTheSizes) {
    MainWindow form;
    form.resize(1280, 1024);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const struct {
        Qt::Key key;
        double factor;
    } steps[] = {
        {Qt::Key_Plus, 1.1}, {Qt::Key_Equal, 1.25}, {Qt::Key_Plus, 1.5},  {Qt::Key_Minus, 1.25},
        {Qt::Key_0, 1.0},    {Qt::Key_Minus, 0.9},  {Qt::Key_Minus, 0.8}, {Qt::Key_9, 1.25},
        {Qt::Key_Plus, 1.5}, {Qt::Key_0, 1.0},
    }; // 1280 / 1016 = 1.2598 fits
    for (const auto& step : steps) {
        QTest::keyClick(form.timeBar, step.key, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(form.zoom().factor(), step.factor)
            << QKeySequence(step.key).toString().toStdString();
    }
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form.zoom().factor(), 4.0);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form.zoom().factor(), 0.5);
}

// The charts' letters and grounds are made for the ratio of the moment before
// the table, the track charts drawn on the other thread as the rows come (or
// all after the table, where none are told), and the rest on two threads
// after it; a zoom chosen in the message processing before the table asks for
// another ratio. Either way every chart is the one a painter of the ratio
// asked for at the end draws.
TEST(ChartsAfterTheTableTest, AreDrawnAtTheRatioOfTheEndAsOnePainterDrawsThem) {
    QWidget parent;
    std::vector<std::unique_ptr<ImageControl>> images;
    std::vector<WindowCharts::Chart> charts;
    const std::vector<std::variant<TrackChart, OrbitChart>> contents = {
        TrackChart::CentreLine,         TrackChart::SiriusAPath, TrackChart::BothPaths,
        TrackChart::BothPathsAndCentre, OrbitChart::CompassOnly, OrbitChart::Ellipses,
        OrbitChart::EllipsesWithAxes};
    for (const auto& chart : contents) {
        images.push_back(std::make_unique<ImageControl>(&parent));
        charts.push_back({images.back().get(), chart});
    }
    WindowCharts windowCharts(testing::computedTable(), charts, WorkerThread::of(*qApp));
    struct Case {
        double prepared;
        double drawn;
        bool rowsTold;
    };
    for (const auto& [prepared, drawn, rowsTold] : {Case{1.0, 1.0, true}, Case{2.0, 2.0, true},
                                                    Case{2.0, 2.0, false}, Case{1.0, 1.25, true}}) {
        SCOPED_TRACE(::testing::Message() << drawn << (rowsTold ? ", rows told" : ""));
        windowCharts.prepare(prepared);
        for (int row = EphemerisTable::kFirstRow + 1;
             rowsTold && row <= EphemerisTable::kLastFilledRow; ++row)
            windowCharts.rowsComputed(row);
        windowCharts.drawAll(drawn);
        const ChartPainter painter(testing::computedTable(), drawn);
        for (std::size_t i = 0; i < charts.size(); ++i) {
            const QImage expected =
                std::visit([&](auto chart) { return painter.draw(chart); }, contents[i]);
            EXPECT_EQ(images[i]->picture().devicePixelRatio(), pictureRatio(drawn)) << i;
            EXPECT_TRUE(images[i]->picture() == expected) << "chart " << i;
        }
    }
}

// The other thread waits for rows as they come: a preparation given up before
// the table is complete (the window closed, or prepared anew) lets it go on
// without them, and what is prepared anew draws the charts as ever.
TEST(ChartsAfterTheTableTest, LetTheOtherThreadGoWhereTheRowsStopComing) {
    QWidget parent;
    ImageControl trackImage(&parent);
    ImageControl orbitImage(&parent);
    const std::vector<WindowCharts::Chart> charts = {{&trackImage, TrackChart::BothPathsAndCentre},
                                                     {&orbitImage, OrbitChart::Ellipses}};
    {
        WindowCharts closedEarly(testing::computedTable(), charts, WorkerThread::of(*qApp));
        closedEarly.prepare(2.0);
        closedEarly.rowsComputed(300);
    }
    WindowCharts windowCharts(testing::computedTable(), charts, WorkerThread::of(*qApp));
    windowCharts.prepare(2.0);
    windowCharts.rowsComputed(700);
    windowCharts.prepare(2.0);
    for (int row = EphemerisTable::kFirstRow + 1; row <= EphemerisTable::kLastFilledRow; ++row)
        windowCharts.rowsComputed(row);
    windowCharts.drawAll(2.0);
    const ChartPainter painter(testing::computedTable(), 2.0);
    EXPECT_TRUE(trackImage.picture() == painter.draw(TrackChart::BothPathsAndCentre));
    EXPECT_TRUE(orbitImage.picture() == painter.draw(OrbitChart::Ellipses));
}

// --- A zoom change keeps everything -------------------------------------------

class LiveZoomTest : public testing::FormTest {};

TEST_F(LiveZoomTest, KeepsModeTimeAndFocus) {
    clickRadio(form->coupledMode);
    clickRadio(form->siriusAAndB);
    form->timeBar->setFocus();
    QTest::keyClick(form->timeBar, Qt::Key_PageDown);
    QTest::keyClick(form->timeBar, Qt::Key_PageDown);
    ASSERT_EQ(state().currentRow, 21);
    form->drawnRows.clear();

    QTest::keyClick(form->timeBar, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(form->zoom().factor(), 1.1);
    EXPECT_EQ(state().currentRow, 21);
    EXPECT_TRUE(form->coupledMode->isChecked() && form->siriusAAndB->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form->timeBar);
    EXPECT_TRUE(form->drawnRows.empty()) << "the frame on show is drawn again, no other row";
    EXPECT_EQ(form->shownFrame().row, 21);
    const QImage& buffer = *form->skyViews().trackBuffer();
    EXPECT_EQ(buffer.devicePixelRatio(), 1.1);
    EXPECT_TRUE(sameWhereBothReach(shownImage(form->trackPaintBox), buffer));
    // The chart of the frame is drawn at the new ratio, under the markers; a
    // chart not on show waits until it is needed.
    const QImage& chart = form->currentTrackChart->picture();
    EXPECT_EQ(chart.devicePixelRatio(), 1.1);
    EXPECT_GT(differingPixels(buffer, chart, buffer.rect()), 50) << "the markers";
    EXPECT_FALSE(form->ellipsesChart->hasPicture());

    // Time moves on as before.
    QTest::keyClick(form->timeBar, Qt::Key_Right);
    EXPECT_EQ(state().currentRow, 22);
    EXPECT_EQ(form->drawnRows, std::vector<int>{22});
}

// The zoom chosen from inside a frame step's message processing: the pass
// goes on at the new size, row after row.
TEST_F(LiveZoomTest, AnAnimationGoesOnWithItsRowsInSequence) {
    clickRadio(form->ellipseMode);
    form->drawnRows.clear();
    testing::WhenDuringRun zoomIn(
        [this] { return state().currentRow == 40; },
        [this] { QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier); });
    runUntilRow(80);
    ASSERT_TRUE(zoomIn.fired());
    EXPECT_EQ(form->zoom().factor(), 1.1);
    ASSERT_GE(form->drawnRows.size(), 70u);
    // "Stopp" moves the time bar to row 80, which shows it.
    EXPECT_EQ(form->drawnRows.back(), 80);
    for (std::size_t i = 1; i < form->drawnRows.size(); ++i)
        ASSERT_EQ(form->drawnRows[i], form->drawnRows[i - 1] + 1)
            << "after row " << form->drawnRows[i - 1];
    const QImage& buffer = *form->skyViews().orbitBuffer();
    EXPECT_EQ(buffer.devicePixelRatio(), 1.1);
    EXPECT_TRUE(sameWhereBothReach(shownImage(form->orbitPaintBox), buffer));
    EXPECT_EQ(form->shownFrame().row, 80);
}

} // namespace
} // namespace sirius
