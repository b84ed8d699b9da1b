// Return and Enter click the focused push button, as Space does, and so run
// the same handler as a click with the mouse.

#include "FormFixture.h"
#include "controls/PushButton.h"

#include <QKeyEvent>

namespace sirius {
namespace {

using testing::FormTest;
using testing::waitForStartUp;
using testing::WhenDuringRun;

// Gives `button` the keyboard focus and presses `key` on the focused widget.
void pressOn(QPushButton* button, Qt::Key key) {
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button) << button->objectName().toStdString();
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

TEST(PushButtonKeys, ReturnEnterAndSpaceClickOnceOtherKeysAndRepeatsNot) {
    QWidget window;
    PushButton button(QStringLiteral("Stopp"), &window);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        Qt::Key key;
        int clicks;
    } presses[] = {{Qt::Key_Return, 1},
                   {Qt::Key_Enter, 1},
                   {Qt::Key_Space, 1},
                   {Qt::Key_A, 0},
                   {Qt::Key_Escape, 0}};
    for (const auto& press : presses) {
        const int before = clicks;
        pressOn(&button, press.key);
        EXPECT_EQ(clicks - before, press.clicks)
            << QKeySequence(press.key).toString().toStdString();
    }

    // A held key repeats its press; only the first one clicks.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&button, &repeat);
    }
    EXPECT_EQ(clicks, 3);
}

TEST(PushButtonKeys, ReturnAndEnterUncoverAndBringBackTheMainView) {
    MainWindow form;
    form.show();
    ASSERT_TRUE(waitForStartUp(form));
    pressOn(form.simulationButton, Qt::Key_Return);
    EXPECT_FALSE(form.preparationScreen->isVisible());
    pressOn(form.infoButton, Qt::Key_Enter);
    EXPECT_TRUE(form.preparationScreen->isVisible());
    pressOn(form.simulationButton, Qt::Key_Enter);
    EXPECT_FALSE(form.preparationScreen->isVisible());
}

class PlaybackKeysTest : public FormTest {};

TEST_F(PlaybackKeysTest, ReturnStartsStopsAndGoesBackAndEnterEnds) {
    WhenDuringRun stop([this] { return state().currentRow == 30; },
                       [this] { pressOn(form->stopButton, Qt::Key_Return); });
    pressOn(form->trackStartButton, Qt::Key_Return); // returns when the run has stopped
    ASSERT_TRUE(stop.fired());
    EXPECT_EQ(state().currentRow, 30);
    EXPECT_EQ(form->drawnRows.front(), 1);
    EXPECT_EQ(form->drawnRows.back(), 30);

    pressOn(form->backButton, Qt::Key_Return);
    EXPECT_EQ(state().currentRow, 1);
    EXPECT_EQ(form->timeBar->value(), 1);

    pressOn(form->endButton, Qt::Key_Enter);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(state().stopRequested);
}

} // namespace
} // namespace sirius
