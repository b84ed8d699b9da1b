// The progress bar of the preparation screen shows each new position at
// once, repainting only when its picture changes: in the plain look and in
// the program's visual style.

#include "controls/ProgressBar.h"

#include "controls/VisualStyle.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace sirius {
namespace {

// Counts the times a widget is painted.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class ProgressBarTest : public ::testing::TestWithParam<bool> {};

TEST_P(ProgressBarTest, RepaintsAtOnceExactlyWhenThePictureChanges) {
    if (GetParam()) {
        QString reason;
        ASSERT_TRUE(applyVisualStyle(*qApp, QString::fromLatin1(kVisualStyleSheet), reason))
            << reason.toStdString();
    }
    QWidget window;
    ProgressBar bar(&window);
    bar.setGeometry(8, 8, 217, 17);
    bar.setRange(0, 1530);
    bar.setValue(0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    PaintCounter counter;
    bar.installEventFilter(&counter);
    QImage last = bar.grab().toImage();
    int pictureChanges = 0;
    int repaints = 0;
    for (int position = 1; position <= 1531; ++position) {
        const int paintsBefore = counter.paints;
        bar.showPosition(position);
        const bool painted = counter.paints != paintsBefore; // synchronously, no event loop
        QImage now = bar.grab().toImage();
        counter.paints = paintsBefore + (painted ? 1 : 0); // grab() paints too
        const bool changed = now != last;
        pictureChanges += changed ? 1 : 0;
        repaints += painted ? 1 : 0;
        ASSERT_TRUE(painted || !changed) << "a new picture not shown at position " << position;
        last = std::move(now);
    }
    EXPECT_EQ(bar.value(), 1530);
    EXPECT_GT(pictureChanges, 100);
    EXPECT_LE(repaints, pictureChanges + 2); // at most the start and the end besides
}

INSTANTIATE_TEST_SUITE_P(Looks, ProgressBarTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Styled" : "Plain"; });

} // namespace
} // namespace sirius
