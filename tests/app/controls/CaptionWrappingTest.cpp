// Wrapped captions end a line before a remark in parentheses, never inside it;
// checked on the lines the controls paint.

#include "CaptionChecks.h"
#include "controls/Label.h"
#include "controls/RadioButton.h"
#include "window/MainWindow.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace sirius {
namespace {

using testing::captionArea;
using testing::linesDifferFrom;

struct WrappedCaption {
    const char* control;
    QStringList lines;
};

TEST(CaptionWrapping, WindowCaptionsBreakBeforeTheirRemarks) {
    MainWindow form;
    const WrappedCaption captions[] = {
        {"RadioButton11", {"Lineare Eigenbewegung", "( Sirius-System)"}},
        {"RadioButton7", {"Gekoppelte Bewegung", "(Sirius A+B )"}},
        {"RadioButton8", {"Ellipsen  ( Sirius A+B ) ohne", "Eigenbewegung"}},
        {"Label3", {"scheinbar", "(am Himmel)"}},
        {"Label4", {"wirklich", "(im Weltraum)"}},
    };
    for (const WrappedCaption& caption : captions) {
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(caption.control));
        ASSERT_NE(control, nullptr) << caption.control;
        EXPECT_EQ(linesDifferFrom(*control, caption.lines), "");
    }
}

// Where the line is wide enough to end after the hyphen of "Sirius-System",
// the remark still moves to the next line whole.
TEST(CaptionWrapping, RemarkStaysWholeWhereItsHyphenCouldEndALine) {
    const QString caption = QStringLiteral("Lineare Eigenbewegung ( Sirius-System)");
    const QStringList wanted = {QStringLiteral("Lineare Eigenbewegung"),
                                QStringLiteral("( Sirius-System)")};
    QWidget panel;
    QFont font = panel.font();
    font.setPixelSize(13);
    font.setBold(true);
    panel.setFont(font);
    const int upToHyphen =
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Lineare Eigenbewegung ( Sirius-")) + 4;
    ASSERT_LT(upToHyphen, QFontMetrics(font).horizontalAdvance(caption));

    Label label(caption, &panel);
    label.setObjectName(QStringLiteral("label"));
    label.setWordWrap(true);
    label.setGeometry(0, 0, upToHyphen, 60);
    EXPECT_EQ(linesDifferFrom(label, wanted), "");

    RadioButton button(caption, &panel);
    button.setObjectName(QStringLiteral("radio button"));
    button.setWordWrap(true);
    button.setGeometry(0, 0, captionArea(button).left() + upToHyphen, 40);
    EXPECT_EQ(linesDifferFrom(button, wanted), "");
}

} // namespace
} // namespace sirius
