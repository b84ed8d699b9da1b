#include "window/SkyViewMenu.h"

#include "FormFixture.h"
#include "PendingFile.h"
#include "export/TableExport.h"
#include "window/ZoomMenu.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

namespace sirius {
namespace {

using testing::FormTest;
using testing::WhenDuringRun;

QImage clipboardImage() {
    return QGuiApplication::clipboard()->image();
}

// Pixels and size alike, whatever the formats.
bool samePicture(const QImage& a, const QImage& b) {
    return !a.isNull() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Closes each message box that comes up while it lives and keeps its text.
class MessageBoxes {
public:
    MessageBoxes() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || seen_.contains(box))
                return;
            seen_.append(box);
            texts.append(box->text());
            box->done(QMessageBox::Ok);
        });
        timer_.start();
    }
    QStringList texts;

private:
    QTimer timer_;
    QList<QPointer<QMessageBox>> seen_;
};

// The file dialog stood in for: answers with `answer` and keeps what it was asked.
struct FileDialogStub {
    QString answer;
    QString proposed;
    QString filter;
    QString offeredFilter; // the file type the dialog opens with
    QString chosenFilter;  // the file type the user chooses; empty: the offered one
    int calls = 0;
    FileSaver::SaveFileNameAsker asker() {
        return [this](QWidget*, const QString&, const QString& proposedPath,
                      const QString& filterText, QString* selectedFilter) {
            ++calls;
            proposed = proposedPath;
            filter = filterText;
            offeredFilter = selectedFilter != nullptr ? *selectedFilter : QString();
            if (selectedFilter != nullptr && !chosenFilter.isEmpty())
                *selectedFilter = chosenFilter;
            return answer;
        };
    }
};

class SkyViewMenuTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        menu = form->skyViewMenu;
        menu->fileSaver().askSaveFileName = dialog.asker();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        menu->hide();
        FormTest::TearDown();
    }

    // A right click as the window system delivers it, in the middle of `view`.
    void rightClick(QWidget* view) {
        const QPoint place = view->mapTo(form.get(), view->rect().center());
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, place);
    }
    void choose(QAction* action) {
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    void enter(QAbstractButton* mode) {
        clickRadio(mode);
        form->timeBar->setValue(200);
    }
    QWidget* viewOnShow() const {
        return form->ellipseMode->isChecked() ? static_cast<QWidget*>(form->orbitView)
                                              : form->trackView;
    }
    const QImage& bufferOnShow() const {
        return form->ellipseMode->isChecked() ? *form->skyViews().orbitBuffer()
                                              : *form->skyViews().trackBuffer();
    }

    SkyViewMenu* menu = nullptr;
    FileDialogStub dialog;
    QTemporaryDir folder;
};

// Its own actions; the lesson's entries follow them (LessonTools.h).
TEST_F(SkyViewMenuTest, OffersItsActionsTheWindowHoldsTheShortcutsOf) {
    const QList<QAction*> actions = menu->actions();
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    // The lesson's entries after a separator, then, after another, the
    // window's submenus "Größe" (ZoomWindowTest) and "Sprache" (LanguageSwitchTest).
    ASSERT_EQ(texts,
              (QStringList{QStringLiteral("Bild &kopieren"), QStringLiteral("Bild &speichern …"),
                           QStringLiteral("V&ideo exportieren …"), QStringLiteral("&Drucken …"),
                           QStringLiteral("Daten &exportieren …"), QString(),
                           QStringLiteral("&Beschriftung"), QString(), QStringLiteral("&Verlauf …"),
                           QStringLiteral("&Gehe zu Jahr …"), QStringLiteral("S&pringe zu"),
                           QString(), QStringLiteral("G&röße"), QStringLiteral("Spr&ache")}));
    EXPECT_TRUE(actions[5]->isSeparator());
    EXPECT_TRUE(actions[6]->isCheckable());
    EXPECT_FALSE(actions[6]->isChecked());
    EXPECT_TRUE(actions[7]->isSeparator());
    EXPECT_TRUE(actions[11]->isSeparator());
    EXPECT_EQ(actions[12]->menu(), form->zoomMenu);
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(actions[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(actions[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(actions[8]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    for (QAction* action : {actions[0], actions[1], actions[3], actions[4], actions[8]})
        EXPECT_TRUE(form->actions().contains(action)) << action->text().toStdString();
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(SkyViewMenuTest, CopyPutsTheFrameOnShowOnTheClipboardInEveryMode) {
    for (QAbstractButton* mode : std::initializer_list<QAbstractButton*>{
             form->coupledMode, form->ellipseMode, form->properMotionMode}) {
        SCOPED_TRACE(mode->objectName().toStdString());
        enter(mode);
        if (mode == form->coupledMode)
            clickRadio(form->siriusAAndB);
        QGuiApplication::clipboard()->clear();
        rightClick(viewOnShow());
        choose(menu->copyPictureAction());
        EXPECT_FALSE(menu->isVisible());
        EXPECT_TRUE(samePicture(clipboardImage(), bufferOnShow()));
    }
}

TEST_F(SkyViewMenuTest, PictureNamesCarryModeAndYearWithAFullStopInAnyLocale) {
    struct Case {
        FrameMode mode;
        long double year;
        const char* name;
    } const cases[] = {
        {FrameMode::ProperMotion, 1894.3147L, "sirius-eigenbewegung-1894.3.png"},
        {FrameMode::CoupledSiriusA, 1914.8147L, "sirius-gekoppelt-1914.8.png"},
        {FrameMode::CoupledSiriusAB, 1999.95L, "sirius-gekoppelt-2000.0.png"},
        {FrameMode::Ellipse, 1743.9296L, "sirius-ellipsen-1743.9.png"},
    };
    const QLocale before;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        for (const Case& c : cases)
            EXPECT_EQ(SkyViewMenu::pictureFileName(c.mode, c.year), QLatin1String(c.name))
                << locale.name().toStdString();
    }
    QLocale::setDefault(before);
}

// Coupled mode in the earlier window at row 100 (T = 9.9): the year 1753.8.
TEST_F(SkyViewMenuTest, CtrlSSavesThePictureOnShowAsPng) {
    enter(form->coupledMode);
    clickRadio(form->earlierWindow);
    form->timeBar->setValue(100);
    dialog.answer = folder.filePath(QStringLiteral("bild.png"));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialog.calls, 1);
    EXPECT_EQ(QFileInfo(dialog.proposed).fileName(), QStringLiteral("sirius-gekoppelt-1753.8.png"));
    EXPECT_TRUE(dialog.filter.contains(QStringLiteral("*.png")));
    QImage saved;
    ASSERT_TRUE(saved.load(dialog.answer, "PNG"));
    EXPECT_TRUE(samePicture(saved, bufferOnShow()));

    // The dialog comes back to the folder of the last file.
    dialog.answer.clear();
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QFileInfo(dialog.proposed).absolutePath(), QDir(folder.path()).absolutePath());
}

TEST_F(SkyViewMenuTest, ExportWritesTheWholeTable) {
    dialog.answer = folder.filePath(QStringLiteral("tabelle.csv"));
    rightClick(form->trackView);
    choose(menu->exportTableAction());
    ASSERT_EQ(dialog.calls, 1);
    EXPECT_EQ(QFileInfo(dialog.proposed).fileName(), QStringLiteral("sirius-tabelle.csv"));
    QFile written(dialog.answer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), tableCsv(form->ephemeris(), csvFormFor(QLocale())));
}

// Both forms are offered as file types, the locale's first; the type the user
// chooses decides the form written.
TEST_F(SkyViewMenuTest, ExportWritesTheFormOfTheChosenFileType) {
    const QString comma = QStringLiteral("CSV (Komma, Punkt) (*.csv)");
    const QString semicolon = QStringLiteral("CSV (Semikolon, Dezimalkomma) (*.csv)");
    struct Case {
        QLocale locale;
        QString offered;
        QString chosen; // empty: the one offered
        CsvForm written;
    };
    const Case cases[] = {
        {QLocale::c(), comma, {}, CsvForm::CommaPoint},
        {QLocale(QLocale::German, QLocale::Germany), semicolon, {}, CsvForm::SemicolonDecimalComma},
        {QLocale::c(), comma, semicolon, CsvForm::SemicolonDecimalComma},
        {QLocale(QLocale::German, QLocale::Germany), semicolon, comma, CsvForm::CommaPoint},
    };
    const QLocale before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.chosen.toStdString());
        QLocale::setDefault(c.locale);
        dialog.answer = folder.filePath(QStringLiteral("tabelle.csv"));
        dialog.chosenFilter = c.chosen;
        menu->exportTableAction()->trigger();
        EXPECT_EQ(dialog.filter, comma + QStringLiteral(";;") + semicolon);
        EXPECT_EQ(dialog.offeredFilter, c.offered);
        QFile written(dialog.answer);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), tableCsv(form->ephemeris(), c.written));
    }
    QLocale::setDefault(before);
}

// A failed write does not move the dialog to the folder that failed.
TEST_F(SkyViewMenuTest, AfterAFailedSaveTheDialogOpensInTheLastFolderThatWorked) {
    for (QAction* action : {menu->savePictureAction(), menu->exportTableAction()}) {
        SCOPED_TRACE(action->text().toStdString());
        dialog.answer = folder.filePath(QStringLiteral("gut.csv"));
        action->trigger();
        {
            MessageBoxes messages;
            dialog.answer = folder.filePath(QStringLiteral("fehlt/bild.png"));
            action->trigger();
            ASSERT_EQ(messages.texts.size(), 1);
        }
        dialog.answer.clear();
        action->trigger();
        EXPECT_EQ(QFileInfo(dialog.proposed).absolutePath(), QDir(folder.path()).absolutePath());
    }
}

// "Beschriftung" draws the labels into the frame, so the copied picture has
// them; off again, the frame is the very one drawn without them.
TEST_F(SkyViewMenuTest, LabelsGoIntoTheFrameAndOffLeaveItAsBefore) {
    for (QRadioButton* mode : {form->properMotionMode, form->coupledMode, form->ellipseMode}) {
        SCOPED_TRACE(mode->objectName().toStdString());
        enter(mode);
        const QImage without = bufferOnShow().copy();
        ASSERT_FALSE(menu->labelsAction()->isChecked());
        menu->labelsAction()->trigger();
        ASSERT_TRUE(form->labelsShown());
        EXPECT_FALSE(samePicture(bufferOnShow(), without));
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(samePicture(clipboardImage(), bufferOnShow()));
        // The next frame step carries them too.
        form->timeBar->setValue(form->timeBar->value() + 1);
        const QImage next = bufferOnShow().copy();
        menu->labelsAction()->trigger();
        EXPECT_FALSE(samePicture(bufferOnShow(), next));
        form->timeBar->setValue(form->timeBar->value() - 1);
        EXPECT_TRUE(samePicture(bufferOnShow(), without));
    }
}

TEST_F(SkyViewMenuTest, DialogCancelledWritesNothing) {
    for (QAction* action : {menu->savePictureAction(), menu->exportTableAction()}) {
        action->trigger();
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
    EXPECT_EQ(dialog.calls, 2);
}

// The tests run as root, for whom no permission fails: a missing folder and a
// name taken by a folder make the write fail instead.
TEST_F(SkyViewMenuTest, FailedWriteShowsOneMessageWithFileAndReasonAndLeavesNoFile) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    const QString missing = folder.filePath(QStringLiteral("fehlt/bild.png"));
    const QString taken = folder.filePath(QStringLiteral("taken"));
    const std::pair<QAction*, QString> cases[] = {
        {menu->savePictureAction(), missing},
        {menu->savePictureAction(), taken},
        {menu->exportTableAction(), missing},
    };
    for (const auto& [action, path] : cases) {
        SCOPED_TRACE(path.toStdString());
        PendingFile probe; // the reason every whole-file write gives
        QString reason;
        ASSERT_FALSE(probe.create(path, reason));
        dialog.answer = path;
        MessageBoxes messages;
        action->trigger();
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(messages.texts[0].contains(reason)) << reason.toStdString();
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{QStringLiteral("taken")});
        EXPECT_TRUE(QDir(taken).isEmpty());
    }
    EXPECT_TRUE(form->isVisible()); // the program goes on
}

TEST_F(SkyViewMenuTest, CtrlCInAFocusedReadoutCopiesItsText) {
    QSignalSpy copies(menu->copyPictureAction(), &QAction::triggered);
    form->activateWindow();
    form->yearReadout->setFocus();
    form->yearReadout->selectAll();
    QTest::keyClick(form->yearReadout, Qt::Key_C, Qt::ControlModifier);
    ASSERT_FALSE(form->yearReadout->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), form->yearReadout->text());
    EXPECT_EQ(copies.count(), 0);

    // Elsewhere, Ctrl+C copies the picture.
    form->timeBar->setFocus();
    QTest::keyClick(form->timeBar, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies.count(), 1);
    EXPECT_TRUE(samePicture(clipboardImage(), bufferOnShow()));
}

// The menu opens and stays open under the running animation; the copy taken
// from it and the one by Ctrl+C hold the frames on show at those moments, and
// the run goes on without a gap.
TEST_F(SkyViewMenuTest, MenuAndShortcutsDuringARunLeaveItRunning) {
    clickRadio(form->coupledMode);
    clickRadio(form->siriusAAndB);
    form->drawnRows.clear();
    QImage shownAtMenuCopy, shownAtCtrlC, copiedFromMenu;
    bool menuOpenWhileRunning = false;
    WhenDuringRun open([this] { return state().currentRow == 20; },
                       [&] {
                           // A menu with a loop of its own would hold the run here
                           // until this closes it.
                           QTimer::singleShot(5000, menu, &QMenu::hide);
                           rightClick(form->trackView);
                       });
    WhenDuringRun copy([this] { return state().currentRow == 30; },
                       [&] {
                           menuOpenWhileRunning = menu->isVisible() && !state().stopRequested;
                           shownAtMenuCopy = bufferOnShow().copy();
                           choose(menu->copyPictureAction());
                           copiedFromMenu = clipboardImage();
                       });
    WhenDuringRun shortcut([this] { return state().currentRow == 40; },
                           [&] {
                               shownAtCtrlC = bufferOnShow().copy();
                               QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
                           });
    bool stillRunning = false;
    WhenDuringRun check([this] { return state().currentRow == 60; },
                        [&] {
                            stillRunning = !state().stopRequested;
                            click(form->stopButton);
                        });
    click(form->trackStartButton);
    ASSERT_TRUE(check.fired());
    EXPECT_TRUE(menuOpenWhileRunning);
    EXPECT_TRUE(stillRunning);
    std::vector<int> rows(59);
    std::iota(rows.begin(), rows.end(), 1);
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), form->drawnRows.begin()));
    EXPECT_TRUE(samePicture(copiedFromMenu, shownAtMenuCopy));
    EXPECT_TRUE(samePicture(clipboardImage(), shownAtCtrlC));
    EXPECT_FALSE(samePicture(shownAtMenuCopy, shownAtCtrlC));
}

// Any window and any source of frames: on a screen with two device pixels per
// logical pixel the copy holds all the device pixels of the frame, and its
// dots per metre say so.
TEST(SkyViewMenuPicture, CopyKeepsEveryDevicePixel) {
    QImage frame(80, 140, QImage::Format_RGB32);
    frame.fill(Qt::white);
    frame.setPixel(3, 5, qRgb(0, 0, 255));
    frame.setDevicePixelRatio(2);
    frame.setDotsPerMeterX(3780);
    frame.setDotsPerMeterY(3780);
    QWidget window;
    EphemerisTable table;
    SkyViewMenu menu(window, {}, table,
                     [&] { return FrameOnShow{&frame, {}, 1, 0, {}, {}, false}; });
    menu.copyPictureAction()->trigger();
    const QImage copied = clipboardImage();
    EXPECT_EQ(copied.size(), QSize(80, 140));
    EXPECT_TRUE(samePicture(copied, frame));
    EXPECT_EQ(copied.dotsPerMeterX(), 7560);
    EXPECT_EQ(copied.dotsPerMeterY(), 7560);
}

} // namespace
} // namespace sirius
