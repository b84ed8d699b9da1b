// The read-outs' and the information picture's interfaces, asked as a screen
// reader asks them through AT-SPI.

#include "accessibility/AccessibleInterfaces.h"

#include "controls/ReadOnlyEdit.h"
#include "controls/ReadablePicture.h"

#include <QAccessible>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace sirius {
namespace {

class AccessibleInterfaces : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installAccessibleInterfaces(); }
};

QAccessibleTextInterface* textOf(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface != nullptr ? interface->textInterface() : nullptr;
}

// Qt 6.4's own line-edit interface never returns from this question: it
// would hang the test, so it is asked on a thread of its own and a test that
// gets no answer in time ends the program as failed. (The main thread only
// waits meanwhile, so the widget is never used from two threads at once.)
QString textAtOffsetOrFail(QAccessibleTextInterface* text, int offset,
                           QAccessible::TextBoundaryType boundary, int* start, int* end) {
    std::packaged_task<QString()> ask(
        [=] { return text->textAtOffset(offset, boundary, start, end); });
    std::future<QString> answer = ask.get_future();
    std::thread(std::move(ask)).detach();
    if (answer.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        std::fprintf(stderr,
                     "FAILED: textAtOffset(%d, boundary %d) gave no answer in 5 s: "
                     "the read-out's interface loops at the end of its text\n",
                     offset, static_cast<int>(boundary));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return answer.get();
}

TEST_F(AccessibleInterfaces, ReadoutAnswersEveryBoundaryAtTheEndOfItsText) {
    QWidget window;
    auto* readout = new ReadOnlyEdit(&window);
    readout->setText(QStringLiteral("1894,3"));
    QAccessibleTextInterface* text = textOf(readout);
    ASSERT_NE(text, nullptr);
    const int length = text->characterCount();
    ASSERT_EQ(length, 6);
    for (const auto boundary : {QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
        int start = -1;
        int end = -1;
        const QString answer = textAtOffsetOrFail(text, length, boundary, &start, &end);
        EXPECT_EQ(answer, QStringLiteral("1894,3")) << "boundary " << boundary;
        EXPECT_EQ(start, 0) << "boundary " << boundary;
        EXPECT_EQ(end, length) << "boundary " << boundary;
    }
    int start = -1;
    int end = -1;
    EXPECT_EQ(textAtOffsetOrFail(text, length - 1, QAccessible::CharBoundary, &start, &end),
              QStringLiteral("3"));
}

// Runs of length zero make Orca drop the last digit.
TEST_F(AccessibleInterfaces, ReadoutTextIsOneAttributeRunAndItsValue) {
    QWidget window;
    auto* readout = new ReadOnlyEdit(&window);
    readout->setText(QStringLiteral("2,8644"));
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(readout);
    ASSERT_NE(interface, nullptr);
    QAccessibleTextInterface* text = interface->textInterface();
    ASSERT_NE(text, nullptr);
    for (const int offset : {0, 3, 5, 6}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << "offset " << offset;
        EXPECT_EQ(end, 6) << "offset " << offset;
    }
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("2,8644"));
    EXPECT_EQ(interface->text(QAccessible::Value), QStringLiteral("2,8644"));
    EXPECT_TRUE(interface->state().readOnly);
    EXPECT_TRUE(interface->state().selectableText);
}

TEST_F(AccessibleInterfaces, PictureOfTextIsStaticMultiLineTextWithItsReadingText) {
    QWidget window;
    auto* picture = new ReadablePicture(&window);
    const QString words = QStringLiteral("Die Dynamik des Sirius-Systems\nBessel, 1844");
    picture->setReadingText(words);
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(picture);
    ASSERT_NE(interface, nullptr);
    EXPECT_EQ(interface->role(), QAccessible::StaticText);
    EXPECT_TRUE(interface->state().readOnly);
    EXPECT_TRUE(interface->state().multiLine);
    EXPECT_EQ(picture->focusPolicy(), Qt::StrongFocus);
    QAccessibleTextInterface* text = interface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), words);
    int start = -1;
    int end = -1;
    text->attributes(10, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, words.size());
    // A new text (another language) is what the reader then gets.
    picture->setReadingText(QStringLiteral("The dynamics"));
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("The dynamics"));
}

} // namespace
} // namespace sirius
