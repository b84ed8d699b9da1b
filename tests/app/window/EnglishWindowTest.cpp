// The window in English: every caption translated and still fitting the box
// the layout gives it, the information picture in English.

#include "CaptionChecks.h"
#include "DesignedLayout.h"
#include "InformationPicture.h"
#include "controls/ImageControl.h"
#include "controls/PushButton.h"
#include "controls/RadioButton.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ReadablePicture.h"
#include "lesson/GraphMenu.h"
#include "lesson/GraphWindow.h"
#include "window/MainWindow.h"
#include "window/SkyViewMenu.h"
#include "window/ZoomMenu.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace sirius {
namespace {

using testing::captionsCutOff;
using testing::ControlCase;
using testing::kDesignedControls;
using testing::linesDifferFrom;

class EnglishWindowTest : public ::testing::Test {
protected:
    MainWindow form;
};

TEST_F(EnglishWindowTest, CaptionsAndTitleAreEnglish) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Motion of the Sirius System"));
    const std::pair<QWidget*, const char*> captions[] = {
        {form.properMotionMode, "Linear proper motion (Sirius system)"},
        {form.coupledMode, "Combined motion (Sirius A+B)"},
        {form.ellipseMode, "Ellipses (Sirius A+B) without proper motion"},
        {form.trackWithPaths, "with paths"},
        {form.orbitWithPaths, "with orbits"},
        {form.trackWithCentreOfMass, "with centre of mass"},
        {form.stopButton, "Stop"},
        {form.backButton, "Rewind"},
        {form.endButton, "Quit"},
        {form.speedLabel, "Simulation speed"},
        {form.earlierWindow, "1744 to 1894"},
        {form.trueSeparationLabel, "true (in space)"},
        {form.progressLabel, "Preparing the simulation"},
    };
    for (const auto& [control, english] : captions) {
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const QString text = button ? button->text() : qobject_cast<QLabel*>(control)->text();
        EXPECT_EQ(text, QString::fromUtf8(english)) << control->objectName().toStdString();
    }
    EXPECT_EQ(form.trueSeparationReadout->accessibleName(),
              QStringLiteral("True separation (in space) in arcseconds"));
}

TEST_F(EnglishWindowTest, TheSizeMenuIsEnglish) {
    EXPECT_EQ(form.zoomMenu->title(), QStringLiteral("S&ize"));
    QStringList entries;
    for (const QAction* action : form.zoomMenu->actions())
        entries << action->text();
    EXPECT_EQ(entries, QStringList({QStringLiteral("&Larger"), QStringLiteral("&Smaller"),
                                    QStringLiteral("&Original size 100 %"),
                                    QStringLiteral("&Fit to window")}));
}

// With the fonts the program is made for, no English caption needs more room
// than the layout gives its German one: every control keeps its designed size
// (a label may be smaller, as it takes the size of its text). The one
// exception is "with centre of mass", the program's one term for the
// centre of mass: its button grows a few pixels to the right, within its panel.
TEST_F(EnglishWindowTest, CaptionsFitTheDesignedBoxes) {
    EXPECT_EQ(captionsCutOff(form), "");
    for (const ControlCase& c : kDesignedControls) {
        const QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->pos(), c.place.topLeft()) << c.name;
        if (control == form.trackWithCentreOfMass) {
            EXPECT_EQ(control->height(), c.place.height());
            EXPECT_GE(control->width(), c.place.width());
            EXPECT_LE(control->geometry().right(), control->parentWidget()->width() - 1);
        } else if (qobject_cast<const QLabel*>(control)) {
            EXPECT_LE(control->width(), c.place.width()) << c.name;
            EXPECT_LE(control->height(), c.place.height()) << c.name;
        } else {
            EXPECT_EQ(control->size(), c.place.size()) << c.name;
        }
    }
}

TEST_F(EnglishWindowTest, WrappedCaptionsKeepTheirRemarksWhole) {
    EXPECT_EQ(linesDifferFrom(*form.properMotionMode, {"Linear proper motion", "(Sirius system)"}),
              "");
    EXPECT_EQ(
        linesDifferFrom(*form.ellipseMode, {"Ellipses (Sirius A+B) without", "proper motion"}), "");
}

TEST_F(EnglishWindowTest, InformationPictureIsTheEnglishOne) {
    const QImage english = drawInformationPicture(form.devicePixelRatioF(), u"en");
    EXPECT_TRUE(form.informationPicture->picture() == english);
    EXPECT_FALSE(form.informationPicture->picture() ==
                 drawInformationPicture(form.devicePixelRatioF(), u"de"));
}

// The graph over time and its menu, and the save dialog both menus share.
TEST(EnglishGraphTest, TheGraphAndItsMenuSpeakEnglish) {
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.activated(); }, 10000));
    EXPECT_EQ(form.skyViewMenu->showGraphAction()->text(), QStringLiteral("&Over time…"));
    form.openGraphWindow();
    ASSERT_NE(form.graphWindow, nullptr);
    EXPECT_EQ(form.graphWindow->windowTitle(),
              QStringLiteral("Over time – Motion of the Sirius System"));
    EXPECT_TRUE(form.graphWindow->hoverLine->text().startsWith(QStringLiteral("A click or drag")));
    EXPECT_EQ(form.graphWindow->menu->exportTableAction()->text(), QStringLiteral("&Export data…"));
    QString caption, proposed;
    form.skyViewMenu->fileSaver().askSaveFileName =
        [&](QWidget*, const QString& asked, const QString& path, const QString&, QString*) {
            caption = asked;
            proposed = path;
            return QString();
        };
    form.graphWindow->menu->savePictureAction()->trigger();
    EXPECT_EQ(caption, QStringLiteral("Save picture"));
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("sirius-over-time-1894.3.png")))
        << proposed.toStdString();
}

} // namespace
} // namespace sirius
