/*
 * Checks the main window as it is built, without a zoom chosen, against the table of designed
 * controls and a few fixed values. The table-driven tests run once per control and share one
 * window, because they only read it. The remaining tests each get a window of their own, since
 * several of them show it, resize it or write into its readouts. Controls are looked up by object
 * name, so a name in the table has to match the one the window sets.
 */
#include "CaptionChecks.h"
#include "DesignedLayout.h"
#include "FormFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace sirius {
namespace {

using testing::captionOf;
using testing::captionsCutOff;
using testing::ControlCase;
using testing::kDesignedControls;
using testing::paintedLines;
using testing::wrapsItsCaption;

class ControlTreeTest : public ::testing::TestWithParam<ControlCase> {
protected:
    // Built once for the whole suite, so a test that changed this window would alter what the
    // later parameters see.
    static void SetUpTestSuite() { form_ = new MainWindow; }
    static void TearDownTestSuite() {
        delete form_;
        form_ = nullptr;
    }
    static inline MainWindow* form_ = nullptr;
};

TEST_P(ControlTreeTest, HasItsPlaceCaptionAndInitialState) {
    const ControlCase& c = GetParam();
    const auto* w = form_->findChild<QWidget*>(QString::fromLatin1(c.name));
    // Stops this control's test here, because the lines below dereference the pointer.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
    // Labels keep their place and take their size from their captions (below).
    if (qobject_cast<const QLabel*>(w))
        EXPECT_EQ(w->pos(), c.place.topLeft());
    else
        EXPECT_EQ(w->geometry(), c.place);
    // A null caption in the table means that the control's caption is not compared.
    if (c.caption)
        EXPECT_EQ(captionOf(*w), QString::fromUtf8(c.caption));
    // The shared window is never shown, so isVisible() would be false for every control.
    // isHidden() tells only whether the control itself was hidden.
    EXPECT_EQ(!w->isHidden(), c.visible);
    EXPECT_EQ(w->isEnabled(), c.enabled);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        EXPECT_EQ(b->isChecked(), c.checked);
}

// The control's name becomes part of the test's name, so names in the table must be unique and
// limited to what GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Layout, ControlTreeTest, ::testing::ValuesIn(kDesignedControls),
                         [](const auto& info) { return std::string(info.param.name); });

class WindowTest : public ::testing::Test {
protected:
    MainWindow form;
    // Position of a child among its siblings, back (0) to front.
    static int stackIndex(const QWidget* w) {
        // Qt keeps children in stacking order, and raise() and lower() move them within that list.
        // Other child objects are counted too, so only the order of two indices matters, and only
        // between widgets with the same parent.
        return static_cast<int>(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
    }
};

TEST_F(WindowTest, CaptionFontAndScrollRanges) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Bewegung des Sirius-Systems"));
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.timeBar->minimum(), 1);
    EXPECT_EQ(form.timeBar->maximum(), 1504);
    EXPECT_EQ(form.timeBar->value(), 1);
    EXPECT_EQ(form.timeBar->singleStep(), 1);
    EXPECT_EQ(form.timeBar->pageStep(), 10);
    EXPECT_EQ(form.speedBar->minimum(), 10);
    EXPECT_EQ(form.speedBar->maximum(), 10000);
    EXPECT_EQ(form.speedBar->value(), 7000);
    EXPECT_TRUE(form.yearReadout->isReadOnly() && form.apparentSeparationReadout->isReadOnly() &&
                form.trueSeparationReadout->isReadOnly());
    // Compares pointers, not pictures: a new window's current charts are the empty images
    // themselves.
    EXPECT_EQ(form.currentTrackChart, form.emptyTrackImage);
    EXPECT_EQ(form.currentOrbitChart, form.emptyOrbitImage);
}

// Where controls share a place, the one named later lies in front.
TEST_F(WindowTest, ControlsSharingAPlaceLieInTheirOrder) {
    // Both widgets of a pair must have the same parent, otherwise their indices say nothing about
    // which one lies in front.
    const std::vector<std::pair<const QWidget*, const QWidget*>> backToFront = {
        {form.background, form.viewFrame},
        {form.viewFrame, form.trackView},
        {form.trackView, form.orbitView},
        {form.orbitOptionsPanel, form.trackOptionsPanel},
        {form.orbitStartButton, form.trackStartButton},
        {form.orbitView, form.preparationScreen},
        {form.timePanel, form.preparationScreen},
        {form.playbackPanel, form.preparationScreen},
        {form.simulationButton, form.progressPanel},
        {form.centreLineChart, form.trackPaintBox},
        {form.bothPathsAndCentreChart, form.trackPaintBox},
        {form.yearLabel, form.yearReadout},
        // The orbit view's paint box lies in front of its chart so that its frames show.
        {form.compassOnlyChart, form.orbitPaintBox},
    };
    for (const auto& [back, front] : backToFront)
        EXPECT_LT(stackIndex(back), stackIndex(front))
            << back->objectName().toStdString() << " behind " << front->objectName().toStdString();
}

// A label is as large as its text: one line as Qt measures it, a wrapping
// one as wide as designed and as high as the lines it paints. "wirklich
// (im Weltraum)" keeps its designed size. (Labels paint no background, so
// their size shows only where a wider font would cut them off.)
TEST_F(WindowTest, LabelsTakeTheirSizeFromTheirCaptions) {
    for (const ControlCase& c : kDesignedControls) {
        const QString name = QString::fromLatin1(c.name);
        // The cast also gives null for a name that is not found, so a missing control is skipped
        // here; ControlTreeTest reports it.
        auto* label = qobject_cast<QLabel*>(form.findChild<QWidget*>(name));
        if (label == nullptr)
            continue;
        const QFontMetrics metrics(label->font());
        if (label == form.trueSeparationLabel) {
            EXPECT_EQ(label->size(), c.place.size());
        } else if (wrapsItsCaption(name)) {
            const int lines = static_cast<int>(paintedLines(*label).size());
            // Stands in for the wrapped text to measure its height: three painted lines give
            // "X\nX\nX", which is three lines high including the spacing between them. Its width
            // is not used.
            const QString block = QStringList(lines, QStringLiteral("X")).join(u'\n');
            EXPECT_EQ(label->size(), QSize(c.place.width(), metrics.size(0, block).height()))
                << c.name << ", " << lines << " lines";
        } else {
            EXPECT_EQ(label->size(), metrics.size(0, label->text())) << c.name;
        }
    }
}

TEST_F(WindowTest, EveryCaptionFitsItsControlAndItsPanel) {
    EXPECT_EQ(captionsCutOff(form), "");
}

TEST_F(WindowTest, OnlyTheBackgroundFollowsTheWindowSize) {
    // Shown first, because Qt delivers a resize event at once only to a visible widget and holds
    // it back for a hidden one.
    form.show();
    form.resize(1400, 1000);
    EXPECT_EQ(form.background->geometry(), QRect(0, 0, 1400, 1000));
    EXPECT_EQ(form.playbackPanel->geometry(), QRect(718, 415, 289, 293));
    EXPECT_EQ(form.preparationScreen->geometry(), QRect(8, 8, 1001, 705));
}

// A screen reader can name every control and read the year and separations.
TEST_F(WindowTest, EveryControlHasAnAccessibleName) {
    form.show();
    for (const ControlCase& c : kDesignedControls) {
        QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr) << c.name;
        // Trimmed, so that a name of nothing but spaces fails as well.
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << c.name;
    }
    // Filled first, to show that the text is read as the value while the name stays the same.
    form.yearReadout->setText(QStringLiteral("1894.3"));
    QAccessibleInterface* year = QAccessible::queryAccessibleInterface(form.yearReadout);
    EXPECT_EQ(year->text(QAccessible::Name), QStringLiteral("Jahreszahl"));
    EXPECT_EQ(year->text(QAccessible::Value), QStringLiteral("1894.3"));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.apparentSeparationReadout)
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("scheinbar (am Himmel)")));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.trueSeparationReadout)
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("wirklich (im Weltraum)")));
}

TEST_F(WindowTest, ReadoutsCannotBeEdited) {
    form.show();
    form.yearReadout->setText(QStringLiteral("1894.3"));
    form.yearReadout->setFocus();
    // The keys go straight to the readout, where an editable field would take the digits and no
    // longer hold 1894.3.
    QTest::keyClicks(form.yearReadout, QStringLiteral("99"));
    EXPECT_EQ(form.yearReadout->text(), QStringLiteral("1894.3"));
}

} // namespace
} // namespace sirius
