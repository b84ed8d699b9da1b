// "Video exportieren …" in the window: the dialog's proposal, the video it
// writes on the worker (read back as a player reads it), cancelling, a
// failure's message, and the window closed during an export.

#include "FormFixture.h"
#include "VideoExportSupport.h"
#include "VideoFileReader.h"
#include "lesson/LessonTools.h"
#include "video/VideoExportDialog.h"
#include "video/VideoExporter.h"
#include "window/SkyViewMenu.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace sirius {
namespace {

using testing::FormTest;

// Exports videos through the real window and judges them by the outcome signalled, the file
// written and the folder left behind. An exporting test puts its QSignalSpy on the exporter first,
// since a spy misses what was emitted before it existed, then opens the dialog by the menu action,
// fills it in and clicks OK. The export runs on while the test waits in the event loop for
// finished or framesDone. SetUp takes menu and exporter from the form anew for each test, and they
// must not be used after form.reset().
class VideoExportWindowTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        menu = form->skyViewMenu;
        exporter = &menu->videoExporter();
        // A fatal failure here skips the test's body, which would otherwise write to or look into
        // a folder that does not exist.
        ASSERT_TRUE(folder.isValid());
    }

    // The dialog as the menu entry opens it.
    VideoExportDialog* openDialog() {
        menu->exportVideoAction()->trigger();
        // Relies on a dialog that does not block: trigger() returns while it is still open, and
        // the test goes on to fill it in. Callers check for null before using it.
        return exporter->dialog();
    }
    // Fills in the dialog and clicks "Exportieren".
    void exportVia(VideoExportDialog& dialog, const QString& path, double first, double last,
                   bool fullHeight) {
        dialog.firstYearBox->setValue(first);
        dialog.lastYearBox->setValue(last);
        // Set after the years, because a change of year rewrites a proposed name. setText() does
        // not emit textEdited, so a path set earlier would still count as a proposal and be
        // replaced.
        dialog.fileEdit->setText(path);
        (fullHeight ? dialog.fullHeightButton : dialog.viewSizeButton)->setChecked(true);
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
    }
    // Waits for the export's end and gives its outcome.
    VideoExport::Outcome waitForEnd(QSignalSpy& ended) {
        // wait() sees only a signal that arrives after the call, within two minutes here. The
        // export must therefore not have ended in an event loop run before.
        EXPECT_TRUE(ended.wait(120000));
        // first() on an empty list is not allowed, so a timeout gives Failed. The expectation
        // above has marked the test as failed by then, even where Failed is the outcome asked for.
        return ended.isEmpty() ? VideoExport::Outcome::Failed
                               : ended.first().first().value<VideoExport::Outcome>();
    }

    SkyViewMenu* menu = nullptr;
    VideoExporter* exporter = nullptr;
    QTemporaryDir folder;
};

TEST_F(VideoExportWindowTest, TheDialogProposesTheModeAndTheWholeTimeWindow) {
    clickRadio(form->coupledMode);
    VideoExportDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The later time window, 1894.3 to 2044.6, as the read-out rounds its ends.
    EXPECT_DOUBLE_EQ(dialog->firstYearBox->value(), 1894.3);
    EXPECT_DOUBLE_EQ(dialog->lastYearBox->value(), 2044.6);
    // The name carries the mode and the years cut to whole numbers, not rounded: 2044.6 gives
    // 2044.
    EXPECT_TRUE(dialog->fileEdit->text().endsWith(QStringLiteral("sirius-gekoppelt-1894-2044.mp4")))
        << dialog->fileEdit->text().toStdString();
    dialog->firstYearBox->setValue(1900.0);
    dialog->lastYearBox->setValue(1950.0);
    EXPECT_TRUE(
        dialog->fileEdit->text().endsWith(QStringLiteral("sirius-gekoppelt-1900-1950.mp4")));
    // A name of the user's own stays.
    dialog->fileEdit->setText(QStringLiteral("x.mp4"));
    // setText() emits only textChanged. Typing is what emits textEdited, so the test emits it by
    // hand to make the name count as the user's.
    emit dialog->fileEdit->textEdited(QStringLiteral("x.mp4"));
    dialog->lastYearBox->setValue(1960.0);
    EXPECT_EQ(dialog->fileEdit->text(), QStringLiteral("x.mp4"));
    // The last year never before the first.
    dialog->lastYearBox->setValue(1890.0);
    // The boxes held 1900 and 1960 before 1890 was asked for. Which of them gives way is left
    // open; only their order is checked.
    EXPECT_LE(dialog->firstYearBox->value(), dialog->lastYearBox->value());
    dialog->reject();
}

struct SizeCase {
    bool fullHeight;
    QSize expected;
};

TEST_F(VideoExportWindowTest, WritesOneFramePerRowAtThirtyFramesASecondInBothSizes) {
    clickRadio(form->coupledMode);
    clickRadio(form->siriusAAndB);
    // The larger size keeps the view's proportions: 400 * 1080 / 700 is about 617.1, and the width
    // is 618 because 4:2:0 chroma needs even sides.
    for (const SizeCase& size : {SizeCase{false, {400, 700}}, SizeCase{true, {618, 1080}}}) {
        SCOPED_TRACE(size.fullHeight ? "1080 pixels high" : "the view's size");
        const QString path = folder.filePath(size.fullHeight ? QStringLiteral("coupled-1080.mp4")
                                                             : QStringLiteral("coupled.mp4"));
        // A new spy for each size, so that the first signal in it belongs to this export and not
        // to the one before.
        QSignalSpy ended(exporter, &VideoExporter::finished);
        VideoExportDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        exportVia(*dialog, path, 1900.0, 1902.0, size.fullHeight);
        EXPECT_TRUE(exporter->isRunning());
        // The entry stays disabled while an export runs, so the menu cannot start a second one
        // beside it.
        EXPECT_FALSE(menu->exportVideoAction()->isEnabled());
        ASSERT_EQ(waitForEnd(ended), VideoExport::Outcome::Finished);
        EXPECT_TRUE(menu->exportVideoAction()->isEnabled());

        VideoFacts facts;
        std::string error;
        ASSERT_TRUE(readVideoFacts(path, facts, error)) << error;
        EXPECT_EQ(facts.codec, AV_CODEC_ID_H264);
        EXPECT_EQ(facts.frameTimes.size(), 21u); // 1900.0 to 1902.0, a tenth of a year apart
        EXPECT_DOUBLE_EQ(facts.framesPerSecond, 30.0);
        EXPECT_EQ(QSize(facts.width, facts.height), size.expected);
    }
}

TEST_F(VideoExportWindowTest, TheAnimationGoesOnDuringAnExport) {
    QSignalSpy ended(exporter, &VideoExporter::finished);
    VideoExportDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    exportVia(*dialog, folder.filePath(QStringLiteral("a.mp4")), 1894.3, 1960.0, true);
    // Cleared after the click, so that only rows drawn since the export began are counted.
    form->drawnRows.clear();
    runUntilRow(400);
    EXPECT_GE(form->drawnRows.size(), 399u);
    EXPECT_EQ(waitForEnd(ended), VideoExport::Outcome::Finished);
}

TEST_F(VideoExportWindowTest, CancelLeavesNoFile) {
    QSignalSpy ended(exporter, &VideoExporter::finished);
    QSignalSpy frames(exporter, &VideoExporter::framesDone);
    VideoExportDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    exportVia(*dialog, folder.filePath(QStringLiteral("cancelled.mp4")), 1894.3, 2044.6, true);
    // Waits until frames have been reported, so that the cancel meets an export under way. The
    // whole time window, about 1500 rows a tenth of a year apart, leaves enough still to do.
    ASSERT_TRUE(frames.wait(60000));
    QProgressDialog* progress = exporter->progressDialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->labelText().contains(QStringLiteral("noch etwa")))
        << progress->labelText().toStdString();
    // "Abbrechen", as a user clicks it.
    const QList<QPushButton*> cancelButtons = progress->findChildren<QPushButton*>();
    // With exactly one button in the dialog, first() below can only be the cancel button.
    ASSERT_EQ(cancelButtons.size(), 1);
    QTest::mouseClick(cancelButtons.first(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(ended), VideoExport::Outcome::Cancelled);
    // The progress dialog has to be gone by the time finished has been received.
    EXPECT_EQ(exporter->progressDialog(), nullptr);
    EXPECT_TRUE(testing::folderEntries(folder.path()).isEmpty())
        << testing::folderEntries(folder.path()).join(u' ').toStdString();
}

TEST_F(VideoExportWindowTest, AFailureShowsOneMessageNamingTheFileAndLeavesNoFile) {
    const QString path = folder.filePath(QStringLiteral("missing/video.mp4"));
    QStringList messages;
    QTimer closer;
    // An interval of 0 fires on each pass of the event loop, including the one a modal message box
    // runs itself. Without it the box would wait for a click that never comes.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&messages] {
        // The cast leaves other modal widgets alone; only message boxes are recorded and closed.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start();
    QSignalSpy ended(exporter, &VideoExporter::finished);
    VideoExportDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    exportVia(*dialog, path, 1900.0, 1901.0, false);
    EXPECT_EQ(waitForEnd(ended), VideoExport::Outcome::Failed);
    // Each box is closed as soon as it is recorded, so a second message would show up here as a
    // second entry.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QDir::toNativeSeparators(path)))
        << messages.first().toStdString();
    EXPECT_TRUE(testing::folderEntries(folder.path()).isEmpty());
}

TEST_F(VideoExportWindowTest, ClosingTheWindowStopsTheExportAndLeavesNoFile) {
    QSignalSpy frames(exporter, &VideoExporter::framesDone);
    VideoExportDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    exportVia(*dialog, folder.filePath(QStringLiteral("closed.mp4")), 1894.3, 2044.6, true);
    ASSERT_TRUE(frames.wait(60000));
    form->close();
    // Asked right after close(), with no wait in between: closing has to end the export itself. It
    // also has to come before the reset, while the exporter still exists.
    EXPECT_FALSE(exporter->isRunning());
    form.reset();
    EXPECT_TRUE(testing::folderEntries(folder.path()).isEmpty());
}

} // namespace
} // namespace sirius
