// The platform behaviours the window's handlers rely on.

#include "CaptionChecks.h"
#include "MessagePump.h"
#include "ScrollPosition.h"
#include "controls/RadioButton.h"
#include "controls/ScrollBar.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace sirius {
namespace {

TEST(RadioButtons, HandlerRunsWhenTheButtonBecomesCheckedByUserOrCode) {
    QWidget parent;
    RadioButton first(QStringLiteral("first"), &parent);
    RadioButton second(QStringLiteral("second"), &parent);
    first.setChecked(true);
    int firstRuns = 0, secondRuns = 0;
    first.setClickHandler([&] { ++firstRuns; });
    second.setClickHandler([&] { ++secondRuns; });
    parent.show();

    second.check(); // by code
    EXPECT_EQ(secondRuns, 1);
    EXPECT_FALSE(first.isChecked());
    second.check(); // already checked: nothing
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(6, second.height() / 2));
    EXPECT_EQ(secondRuns, 1);
    EXPECT_TRUE(second.isChecked()); // a click cannot uncheck it
    QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(6, first.height() / 2)); // by the user
    EXPECT_EQ(firstRuns, 1);
    EXPECT_FALSE(second.isChecked());
}

// Buttons on a sub-panel form their own group: checking one of the outer
// panel's buttons leaves the sub-panel's choice alone.
TEST(RadioButtons, ExcludeEachOtherOnlyWithinTheirOwnParent) {
    QWidget outer;
    RadioButton a(QStringLiteral("A"), &outer);
    RadioButton b(QStringLiteral("B"), &outer);
    QWidget inner(&outer);
    RadioButton x(QStringLiteral("x"), &inner);
    RadioButton y(QStringLiteral("y"), &inner);
    x.check();
    a.check();
    b.check();
    EXPECT_TRUE(x.isChecked());
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(b.isChecked());
    y.check();
    EXPECT_TRUE(b.isChecked());
    EXPECT_FALSE(x.isChecked());
}

// A wrapping button whose caption needs more lines than its height holds
// grows wider, as far as its parent's right edge, and only then taller.
TEST(RadioButtons, WrappingButtonWidensWithinItsParentBeforeGrowingTaller) {
    QWidget panel;
    panel.resize(400, 200);
    RadioButton button(QStringLiteral("Lineare Eigenbewegung ( Sirius-System)"), &panel);
    button.setObjectName(QStringLiteral("button"));
    button.setWordWrap(true);
    const QRect tooNarrow(24, 10, 100, 33);

    button.place(tooNarrow);
    EXPECT_GT(button.width(), tooNarrow.width());
    EXPECT_EQ(button.height(), tooNarrow.height());
    EXPECT_EQ(testing::linesDifferFrom(button, {QStringLiteral("Lineare Eigenbewegung"),
                                                QStringLiteral("( Sirius-System)")}),
              "");

    // Room for the remark beside the indicator, but not for two lines.
    const int remark = button.fontMetrics().horizontalAdvance(QStringLiteral("( Sirius-System)"));
    panel.resize(tooNarrow.left() + testing::captionArea(button).left() + remark + 4, 200);
    button.place(tooNarrow);
    EXPECT_EQ(button.geometry().right(), panel.width() - 1);
    EXPECT_GT(button.height(), tooNarrow.height());
    EXPECT_EQ(testing::captionOverflow(button, true), "");
    EXPECT_EQ(testing::linesDifferFrom(button,
                                       {QStringLiteral("Lineare"), QStringLiteral("Eigenbewegung"),
                                        QStringLiteral("( Sirius-System)")}),
              "");
}

TEST(ScrollBarPosition, ClampsEnablesFirstThenRunsTheChangeHandler) {
    ScrollBar bar(nullptr, {1, 1504, 1, 1, 10});
    bar.setEnabled(false);
    std::vector<std::pair<int, bool>> changes; // position, enabled when the handler ran
    QObject::connect(&bar, &QScrollBar::valueChanged,
                     [&](int value) { changes.emplace_back(value, bar.isEnabled()); });

    setPosition(bar, 1); // the position it has: nothing at all
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(bar.isEnabled());

    setPosition(bar, 1505); // clamped
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(1504, true));

    bar.setEnabled(false);
    setPosition(bar, 99999); // clamps to where it stands: nothing
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FALSE(bar.isEnabled());
}

TEST(MessagePump, DispatchesEverythingQueuedAndReturns) {
    int posted = 0;
    for (int n = 0; n < 3; ++n)
        QTimer::singleShot(0, [&] { ++posted; });
    processMessages();
    EXPECT_EQ(posted, 3);
}

} // namespace
} // namespace sirius
