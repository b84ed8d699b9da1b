// The progress bar of the preparation screen shows each new position at
// once, repainting only when its picture changes, and shows exactly what a
// painting of the whole bar shows: in the plain look and in the program's
// visual style, at the screen's device pixel ratio (the runs give 1 and 2),
// also when its colours change on the way.

#include "controls/ProgressBar.h"

#include "controls/VisualStyle.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <climits>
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

// What the screen shows of `area` of the window.
QImage shownPart(QWidget& window, const QRect& area) {
    const QImage whole = window.screen()->grabWindow(window.winId()).toImage();
    const double scale = double(whole.width()) / window.width();
    return whole.copy(
        QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale).toAlignedRect());
}

// The toolkit's own look; the program's visual style; and that style with a
// colour for the filled part, as the preparation screen gives its bar.
enum class Look { Plain, Styled, StyledWithChunkColour };

class ProgressBarTest : public ::testing::TestWithParam<Look> {};

TEST_P(ProgressBarTest, RepaintsAtOnceExactlyWhenThePictureChanges) {
    if (GetParam() != Look::Plain) {
        QString reason;
        ASSERT_TRUE(applyVisualStyle(*qApp, QString::fromLatin1(kVisualStyleSheet), reason))
            << reason.toStdString();
    }
    QWidget window;
    ProgressBar bar(&window);
    bar.setGeometry(8, 8, 217, 17);
    bar.setRange(0, 1530);
    bar.setValue(0);
    if (GetParam() == Look::StyledWithChunkColour)
        bar.setStyleSheet(QStringLiteral("QProgressBar::chunk { background: #804040; }"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    PaintCounter counter;
    bar.installEventFilter(&counter);
    QImage last = bar.grab().toImage();
    int pictureChanges = 0;
    int repaints = 0;
    for (int position = 1; position <= 1531; ++position) {
        if (position == 765) {
            // Halfway the colours change: nothing drawn before may show after.
            QPalette colours = bar.palette();
            for (const QPalette::ColorRole role :
                 {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Highlight})
                colours.setColor(role, colours.color(role).darker(130));
            bar.setPalette(colours);
            QCoreApplication::processEvents();
            last = bar.grab().toImage();
        }
        const int paintsBefore = counter.paints;
        bar.showPosition(position);
        const bool painted = counter.paints != paintsBefore; // synchronously, no event loop
        QImage now = bar.grab().toImage();
        // The screen after the new position shows what it shows after the
        // whole bar is painted again: no step is left unshown.
        const QImage shown = shownPart(window, bar.geometry());
        bar.repaint();
        const QImage whole = shownPart(window, bar.geometry());
        counter.paints = paintsBefore + (painted ? 1 : 0); // grab() and repaint() paint too
        const bool changed = now != last;
        pictureChanges += changed ? 1 : 0;
        repaints += painted ? 1 : 0;
        ASSERT_TRUE(painted || !changed) << "a new picture not shown at position " << position;
        ASSERT_TRUE(shown == whole) << "the screen lags at position " << position;
        last = std::move(now);
    }
    EXPECT_EQ(bar.value(), 1530);
    EXPECT_GT(pictureChanges, 100);
    EXPECT_LE(repaints, pictureChanges + 2); // at most the start and the end besides
}

INSTANTIATE_TEST_SUITE_P(Looks, ProgressBarTest,
                         ::testing::Values(Look::Plain, Look::Styled, Look::StyledWithChunkColour),
                         [](const auto& info) {
                             switch (info.param) {
                             case Look::Plain:
                                 return "Plain";
                             case Look::Styled:
                                 return "Styled";
                             case Look::StyledWithChunkColour:
                                 return "StyledWithChunkColour";
                             }
                             return "";
                         });

// The text is QProgressBar's at every position, for formats with and without
// the value, in locales with other digits, and for ranges with and without
// steps: made once per percentage where it can be.
TEST(ProgressBarTextTest, IsTheToolkitsText) {
    QWidget window;
    ProgressBar bar(&window);
    struct Range {
        int minimum;
        int maximum;
    };
    for (const QString& format : {QStringLiteral("%p%"), QStringLiteral("%v of %m (%p %)"),
                                  QString(), QStringLiteral("done")}) {
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::Arabic, QLocale::Egypt)}) {
            for (const Range range : {Range{0, 1530}, Range{-10, 7}, Range{5, 5}, Range{0, 0},
                                      Range{INT_MIN, INT_MAX}}) {
                bar.setFormat(format);
                bar.setLocale(locale);
                bar.setRange(range.minimum, range.maximum);
                const qint64 steps = qint64(range.maximum) - range.minimum;
                // Neighbouring positions too, which mostly share their percentage.
                for (qint64 k = 0; k <= 80; ++k) {
                    bar.setValue(static_cast<int>(range.minimum + steps * (k / 2) / 40 + k % 2));
                    ASSERT_EQ(bar.text(), bar.QProgressBar::text())
                        << format.toStdString() << " " << locale.name().toStdString() << " "
                        << bar.value() << " of " << range.minimum << " ... " << range.maximum;
                }
            }
        }
    }
}

} // namespace
} // namespace sirius
