#include "controls/VisualStyle.h"

#include "controls/ProgressBar.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace sirius {
namespace {

const QString kSheet = QString::fromLatin1(kVisualStyleSheet);

// The test main's application object.
QApplication& app() {
    return *qApp;
}

// Applies the style and fails the test if it cannot.
void applyOrFail() {
    QString reason;
    ASSERT_TRUE(applyVisualStyle(app(), kSheet, reason)) << reason.toStdString();
}

int pixelsOfColour(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

TEST(VisualStyleTest, AppliesFusionPaletteAndSheet) {
    app().setStyleSheet(QString());
    applyOrFail();
    EXPECT_FALSE(app().styleSheet().trimmed().isEmpty());
    // Light slate: the faces of controls are light and lean to blue.
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_GT(face.lightness(), 160) << face.name().toStdString();
    EXPECT_GT(face.blue(), face.red()) << face.name().toStdString();
}

TEST(VisualStyleTest, EveryImageTheSheetNamesIsInTheResources) {
    app();
    QFile sheet(kSheet);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sheet.readAll());
    const QRegularExpression url(QStringLiteral(R"(url\(([^)]+)\))"));
    int images = 0;
    for (const QRegularExpressionMatch& match : url.globalMatch(text)) {
        ++images;
        EXPECT_FALSE(QImage(match.captured(1)).isNull()) << match.captured(1).toStdString();
    }
    EXPECT_GT(images, 0) << "the scroll bar arrows are images";
}

// The window gives its controls their own fonts and colours (white bold
// captions on dark panels, black bold read-outs); the style must keep them.
TEST(VisualStyleTest, ControlsKeepTheirOwnFontsAndColours) {
    applyOrFail();
    QWidget panel;
    panel.resize(300, 100);
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setPixelSize(13);
    bold.setBold(true);

    QRadioButton radio(QStringLiteral("1894 bis 2044"), &panel);
    QLabel label(QStringLiteral("Jahreszahl"), &panel);
    QLineEdit readout(QStringLiteral("1894,3"), &panel);
    readout.setReadOnly(true);
    for (QWidget* control : {static_cast<QWidget*>(&radio), static_cast<QWidget*>(&label),
                             static_cast<QWidget*>(&readout)}) {
        control->setFont(bold);
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        control->setPalette(palette);
    }
    panel.show();
    QApplication::processEvents();

    for (QWidget* control : {static_cast<QWidget*>(&radio), static_cast<QWidget*>(&label),
                             static_cast<QWidget*>(&readout)}) {
        const char* kind = control->metaObject()->className();
        EXPECT_EQ(control->palette().color(QPalette::WindowText).name().toStdString(), "#ffffff")
            << kind;
        EXPECT_EQ(control->palette().color(QPalette::Text).name().toStdString(), "#000000") << kind;
        EXPECT_TRUE(control->font().bold()) << kind;
        EXPECT_EQ(control->font().pixelSize(), 13) << kind;
    }
}

// The bar's colour is the window's own; it holds under the style's sheet.
TEST(VisualStyleTest, WindowsProgressBarShowsTheDarkRedBar) {
    applyOrFail();
    MainWindow window;
    QProgressBar& bar = *window.progressBar;
    bar.setValue(765);
    const QImage image = bar.grab().toImage();
    const int red = pixelsOfColour(image, qRgb(0x80, 0x40, 0x40));
    EXPECT_GT(red, 217 * 17 / 4) << "about half the bar is filled";
    EXPECT_LT(red, 217 * 17 * 3 / 4);
}

// At the window's 12 px both arrow buttons and the handle stay visible.
TEST(VisualStyleTest, TwelvePixelScrollBarShowsArrowsAndHandle) {
    applyOrFail();
    QScrollBar bar(Qt::Horizontal);
    bar.setGeometry(0, 0, 209, 12);
    bar.setRange(10, 10000);
    bar.setPageStep(0);
    bar.setValue(5000);
    bar.show();
    const QImage image = bar.grab().toImage();
    ASSERT_EQ(image.height(), 12);
    const QRgb arrow = qRgb(0x1E, 0x3A, 0x56);
    EXPECT_GT(pixelsOfColour(image.copy(0, 0, 12, 12), arrow), 8) << "left arrow";
    EXPECT_GT(pixelsOfColour(image.copy(197, 0, 12, 12), arrow), 8) << "right arrow";
    // The handle's outline lies between the arrow buttons.
    EXPECT_GT(pixelsOfColour(image.copy(12, 0, 185, 12), qRgb(0x3E, 0x5A, 0x75)), 16) << "handle";
}

// Lines for all colour groups and for one; a malformed line leaves the
// palette as it was and is named in the reason.
TEST(VisualStyleTest, PaletteLinesSetTheirGroupsOrNameTheLineAtFault) {
    QPalette palette;
    QString reason;
    ASSERT_TRUE(parsePalette(QStringLiteral("# comment\n\nWindow: #DCE3EB\n"
                                            "Disabled/Text: #7B8896\n"),
                             palette, reason))
        << reason.toStdString();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window), QColor(0xDC, 0xE3, 0xEB));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Window), QColor(0xDC, 0xE3, 0xEB));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), QColor(0x7B, 0x88, 0x96));

    const QPalette before = palette;
    EXPECT_FALSE(parsePalette(QStringLiteral("Base: #FFFFFF\nWindow slate\n"), palette, reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("Window slate"))) << reason.toStdString();
    EXPECT_EQ(palette, before);
}

struct BrokenStyle {
    const char* name;
    const char* sheet;      // contents of the sheet, nullptr: no sheet file
    const char* palette;    // contents of the palette beside it, nullptr: no palette file
    const char* faultyFile; // the file the reason names
};

void PrintTo(const BrokenStyle& style, std::ostream* out) {
    *out << style.name;
}

class VisualStyleFailure : public ::testing::TestWithParam<BrokenStyle> {};

// A style that cannot be loaded says which file is at fault, its message
// names the style, and the application keeps its look.
TEST_P(VisualStyleFailure, IsReportedOnceAndChangesNothing) {
    const BrokenStyle& broken = GetParam();
    app().setStyleSheet(QString());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto write = [&](const QString& fileName, const char* contents) {
        if (contents == nullptr)
            return;
        QFile file(folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    };
    write(QStringLiteral("look.qss"), broken.sheet);
    write(QStringLiteral("look.palette"), broken.palette);

    QString reason;
    const bool applied =
        applyVisualStyle(app(), folder.filePath(QStringLiteral("look.qss")), reason);

    EXPECT_FALSE(applied);
    EXPECT_TRUE(reason.contains(folder.filePath(QLatin1String(broken.faultyFile))))
        << reason.toStdString();
    const QString message = visualStyleFailureMessage(reason);
    EXPECT_TRUE(message.contains(QStringLiteral("Aqua Light Slate"))) << message.toStdString();
    EXPECT_TRUE(message.contains(reason)) << message.toStdString();
    EXPECT_TRUE(app().styleSheet().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisualStyleFailure,
    ::testing::Values(BrokenStyle{"missing_sheet", nullptr, "Window: #DCE3EB\n", "look.qss"},
                      BrokenStyle{"empty_sheet", "", "Window: #DCE3EB\n", "look.qss"},
                      BrokenStyle{"missing_palette", "QPushButton { border: none; }", nullptr,
                                  "look.palette"},
                      BrokenStyle{"unknown_role", "QPushButton { border: none; }",
                                  "Window: #DCE3EB\nWallpaper: #FFFFFF\n", "look.palette"},
                      BrokenStyle{"unknown_group", "QPushButton { border: none; }",
                                  "Sleeping/Window: #DCE3EB\n", "look.palette"},
                      BrokenStyle{"bad_colour", "QPushButton { border: none; }", "Window: slate\n",
                                  "look.palette"},
                      BrokenStyle{"no_colon", "QPushButton { border: none; }", "Window #DCE3EB\n",
                                  "look.palette"}),
    [](const ::testing::TestParamInfo<BrokenStyle>& info) { return info.param.name; });

} // namespace
} // namespace sirius
