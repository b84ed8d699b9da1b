// The views from the keyboard: their place in the tab order, the ring that
// shows their focus, the menu that the Menu key and Shift+F10 open, Ctrl+E.

#include "FormFixture.h"
#include "accessibility/FocusRing.h"
#include "controls/ReadablePicture.h"
#include "window/SkyViewMenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <gtest/gtest.h>

namespace sirius {
namespace {

class KeyboardAccess : public testing::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form->skyViewMenu->hide();
        FormTest::TearDown();
    }
    bool menuOpenWithFirstEntryActive() const {
        QMenu* menu = form->skyViewMenu;
        return QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000) &&
               menu->activeAction() == menu->actions().constFirst();
    }
};

// Tab goes from the time bar to the view on show, in each of its views.
TEST_F(KeyboardAccess, ViewsFollowTheTimeBarInTheTabOrder) {
    const auto tabFromTimeBar = [this] {
        form->timeBar->setFocus();
        QTest::keyClick(form->timeBar, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tabFromTimeBar(), form->trackPaintBox);
    clickRadio(form->ellipseMode);
    EXPECT_EQ(tabFromTimeBar(), form->orbitPaintBox);
}

// The ring lies outside the frame around the views and leaves the view's
// frame picture as it was.
TEST_F(KeyboardAccess, FocusedViewShowsARingOutsideItsFrame) {
    const QImage unfocused = form->trackPaintBox->grab().toImage();
    EXPECT_FALSE(form->viewFocusRing->isVisible());
    form->trackPaintBox->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->viewFocusRing->isVisible(); }, 2000));
    const QRect ring = form->viewFocusRing->geometry();
    const QRect frame = form->viewFrame->geometry();
    EXPECT_EQ(ring, frame.adjusted(-FocusRing::kWidth, -FocusRing::kWidth, FocusRing::kWidth,
                                   FocusRing::kWidth));
    EXPECT_EQ(form->trackPaintBox->grab().toImage(), unfocused);
    // It follows the frame when the frame moves or changes its size.
    form->viewFrame->setGeometry(frame.adjusted(1, 1, 3, 3));
    EXPECT_EQ(form->viewFocusRing->geometry(),
              frame.adjusted(1 - FocusRing::kWidth, 1 - FocusRing::kWidth, 3 + FocusRing::kWidth,
                             3 + FocusRing::kWidth));
    form->viewFrame->setGeometry(frame);
    form->timeBar->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->viewFocusRing->isVisible(); }, 2000));
}

// Tab reaches the information picture, which shows its focus around itself.
TEST_F(KeyboardAccess, InformationPictureShowsItsFocus) {
    click(form->infoButton);
    auto* ring = form->findChild<FocusRing*>(QStringLiteral("informationFocusRing"));
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible());
    form->informationPicture->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([ring] { return ring->isVisible(); }, 2000));
    EXPECT_TRUE(ring->geometry().contains(form->informationPicture->geometry()));
}

TEST_F(KeyboardAccess, MenuKeyOpensTheViewsMenuFromAnyControl) {
    form->yearReadout->setFocus();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2));
    QApplication::sendEvent(form->yearReadout, &menuKey);
    EXPECT_TRUE(menuOpenWithFirstEntryActive());
}

TEST_F(KeyboardAccess, ShiftF10OpensTheViewsMenuOnTheFocusedView) {
    form->trackPaintBox->setFocus();
    QTest::keyClick(form->trackPaintBox, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menuOpenWithFirstEntryActive());
    const QRect view(form->trackPaintBox->mapToGlobal(QPoint(0, 0)), form->trackPaintBox->size());
    EXPECT_TRUE(view.contains(form->skyViewMenu->geometry().topLeft()));
}

TEST_F(KeyboardAccess, CtrlEExportsTheData) {
    EXPECT_EQ(form->skyViewMenu->exportTableAction()->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_E));
    int asked = 0;
    form->skyViewMenu->fileSaver().askSaveFileName =
        [&asked](QWidget*, const QString&, const QString&, const QString&, QString*) {
            ++asked;
            return QString(); // cancelled
        };
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace sirius
