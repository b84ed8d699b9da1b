#include "lesson/GraphWindow.h"

#include "CalendarYear.h"
#include "FormFixture.h"
#include "ReadoutFormat.h"
#include "export/TableExport.h"
#include "lesson/GraphMenu.h"
#include "lesson/GraphView.h"
#include "window/SkyViewMenu.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

namespace sirius {
namespace {

using testing::FormTest;
using testing::WhenDuringRun;

// The window after start-up and "Simulation", with the graph opened by Ctrl+D.
class GraphWindowTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
        ASSERT_NE(form->graphWindow, nullptr);
        graph = form->graphWindow;
        view = graph->view;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(graph));
    }

    // Rows lie about half a pixel apart: a click picks the row nearest to the
    // middle of its pixel. A row near `row` whose instant lies near the middle
    // of a pixel, which a click there picks for certain.
    int clickableRow(int row) const {
        for (;; ++row) {
            const double x = view->plot().xOfRow(row);
            if (std::abs(x - std::floor(x) - 0.5) < 0.15)
                return row;
        }
    }
    // The middle of the plots at the row's instant, in the view.
    QPoint placeOf(int row) const {
        return {static_cast<int>(std::floor(view->plot().xOfRow(row))),
                static_cast<int>(view->plot().plotsArea().center().y())};
    }
    // The main window active again, as when the user goes back to it.
    void activateMainWindow() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void clickAt(int row) { QTest::mouseClick(view, Qt::LeftButton, {}, placeOf(row)); }
    void moveTo(QPoint place, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, place, view->mapToGlobal(place), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }

    GraphWindow* graph = nullptr;
    GraphView* view = nullptr;
};

TEST_F(GraphWindowTest, CtrlDOpensAWindowOfItsOwnAndRaisesTheOpenOne) {
    EXPECT_EQ(graph->windowTitle(), QStringLiteral("Verlauf – Bewegung des Sirius-Systems"));
    EXPECT_TRUE(graph->isWindow());
    EXPECT_EQ(graph->parentWidget(), form.get());
    EXPECT_EQ(graph->windowModality(), Qt::NonModal);
    EXPECT_EQ(graph->size(), QSize(900, 600));
    EXPECT_EQ(graph->minimumSize(), QSize(640, 480));
    EXPECT_TRUE(form->isEnabled()); // the main window goes on taking input

    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(graph->isVisible());
    // From a read-out too, which keeps Ctrl+C for itself: the same window again.
    activateMainWindow();
    form->yearReadout->setFocus();
    QTest::keyClick(form->yearReadout, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(form->graphWindow, graph);
    EXPECT_TRUE(graph->isVisible());
    graph->close();
    form->skyViewMenu->showGraphAction()->trigger();
    EXPECT_TRUE(graph->isVisible());

    // It goes with the main window.
    form->close();
    EXPECT_FALSE(graph->isVisible());
}

TEST(GraphWindowBeforeStartUpTest, NothingOpensBeforeTheTableIsComputed) {
    MainWindow form;
    form.openGraphWindow();
    EXPECT_EQ(form.graphWindow, nullptr);
}

TEST_F(GraphWindowTest, TheCursorFollowsEveryWayOfShowingARow) {
    EXPECT_EQ(view->cursorRow(), 1);
    EXPECT_EQ(view->yearOffset(), kYearOffsetLaterWindow);
    form->timeBar->setValue(300);
    EXPECT_EQ(view->cursorRow(), 300);
    form->timeBar->setFocus();
    QTest::keyClick(form->timeBar, Qt::Key_PageDown);
    EXPECT_EQ(view->cursorRow(), 310);
    clickRadio(form->earlierWindow);
    EXPECT_EQ(view->cursorRow(), 310);
    EXPECT_EQ(view->yearOffset(), kYearOffsetEarlierWindow);
    clickRadio(form->coupledMode);
    EXPECT_EQ(view->cursorRow(), 310);
    click(form->backButton);
    EXPECT_EQ(view->cursorRow(), 1);

    // Closed, it is left alone; opened again, it shows the row on show.
    graph->close();
    form->timeBar->setValue(900);
    EXPECT_EQ(view->cursorRow(), 1);
    activateMainWindow();
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(view->cursorRow(), 900);
}

// The screen shows the cursor of the last row: rows that come faster than
// the screen refreshes are painted together, the last one within a refresh.
TEST_F(GraphWindowTest, TheScreenCatchesUpWithTheLastRowOfAQuickRun) {
    const auto onScreen = [this] {
        return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (int row = 300; row <= 340; ++row)
        view->setCursorRow(row);
    QTRY_VERIFY_WITH_TIMEOUT(onScreen() == view->picture().convertToFormat(QImage::Format_RGB32),
                             1000);
    EXPECT_EQ(view->cursorRow(), 340);
    // A row after a quiet spell is painted at once.
    QTest::qWait(50);
    view->setCursorRow(900);
    EXPECT_EQ(onScreen(), view->picture().convertToFormat(QImage::Format_RGB32));
}

// At every frame step of a run the cursor stands on the row just drawn; after
// "Stopp", on the row shown.
TEST_F(GraphWindowTest, TheCursorFollowsEveryFrameOfAnAnimation) {
    int checkedSteps = 0;
    int strayed = 0;
    QTimer everyStep; // fires once in each frame step's message processing
    everyStep.setInterval(0);
    QObject::connect(&everyStep, &QTimer::timeout, [&] {
        if (form->drawnRows.empty())
            return;
        ++checkedSteps;
        if (view->cursorRow() != form->drawnRows.back())
            ++strayed;
    });
    everyStep.start();
    runUntilRow(120);
    everyStep.stop();
    EXPECT_GT(checkedSteps, 100);
    EXPECT_EQ(strayed, 0);
    EXPECT_EQ(view->cursorRow(), form->drawnRows.back());
    EXPECT_EQ(view->cursorRow(), state().currentRow);
}

TEST_F(GraphWindowTest, AClickOrDragInThePlotsSetsTheTimeAsTheTimeBarWould) {
    const int row = clickableRow(700);
    clickAt(row);
    EXPECT_EQ(form->timeBar->value(), row);
    EXPECT_EQ(state().currentRow, row);
    EXPECT_EQ(form->drawnRows, std::vector<int>{row});
    EXPECT_EQ(view->cursorRow(), row);
    EXPECT_EQ(form->yearReadout->text(),
              formatYear(calendarYear(form->ephemeris()[row].t, kYearOffsetLaterWindow)));

    const int from = clickableRow(100), over = clickableRow(150), to = clickableRow(200);
    QTest::mousePress(view, Qt::LeftButton, {}, placeOf(from));
    moveTo(placeOf(over), Qt::LeftButton);
    moveTo(placeOf(to), Qt::LeftButton);
    moveTo(placeOf(1504) + QPoint(80, 300), Qt::LeftButton); // beyond the plots: the last row
    QTest::mouseRelease(view, Qt::LeftButton, {}, placeOf(1504) + QPoint(80, 300));
    EXPECT_EQ(form->timeBar->value(), 1504);
    EXPECT_EQ(form->drawnRows, (std::vector<int>{row, from, over, to, 1504}));

    // Above the plots, among the event labels, a click picks nothing.
    form->drawnRows.clear();
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(placeOf(300).x(), 5));
    EXPECT_TRUE(form->drawnRows.empty());
}

// The time bar's keys, forwarded to it: one row, ten rows, the ends.
TEST_F(GraphWindowTest, TheTimeBarsKeysWorkInTheGraph) {
    struct KeyCase {
        Qt::Key key;
        int from;
        int to;
    } const cases[] = {
        {Qt::Key_Right, 100, 101}, {Qt::Key_Down, 100, 101},     {Qt::Key_Left, 100, 99},
        {Qt::Key_Up, 100, 99},     {Qt::Key_PageDown, 100, 110}, {Qt::Key_PageUp, 100, 90},
        {Qt::Key_Home, 100, 1},    {Qt::Key_End, 100, 1504},
    };
    for (const KeyCase& c : cases) {
        form->timeBar->setValue(c.from);
        QTest::keyClick(view, c.key);
        EXPECT_EQ(state().currentRow, c.to) << "key " << c.key;
        EXPECT_EQ(view->cursorRow(), c.to) << "key " << c.key;
    }
}

// During a run the time bar is disabled: neither a click nor a key in the
// graph moves the time; the run goes on from where it was.
TEST_F(GraphWindowTest, NothingMovesTheTimeWhileTheTimeBarIsDisabled) {
    bool barDisabled = false;
    WhenDuringRun meddle([this] { return state().currentRow == 40; },
                         [&] {
                             barDisabled = !form->timeBar->isEnabled();
                             clickAt(900);
                             QTest::keyClick(view, Qt::Key_End);
                         });
    runUntilRow(60);
    ASSERT_TRUE(meddle.fired());
    EXPECT_TRUE(barDisabled);
    EXPECT_EQ(form->drawnRows.back(), 60);
    EXPECT_LT(*std::max_element(form->drawnRows.begin(), form->drawnRows.end()), 61);
}

TEST_F(GraphWindowTest, HoveringNamesTheYearAndTheValuesUnderThePointer) {
    const QString hint = graph->hoverLine->text();
    const int hovered = clickableRow(700);
    moveTo(placeOf(hovered));
    const EphemerisRow& row = form->ephemeris()[hovered];
    const QString text = graph->hoverLine->text();
    const auto yearIn = [&](double yearOffset) {
        return QStringLiteral("Jahr %1 · ").arg(formatYear(calendarYear(row.t, yearOffset)));
    };
    EXPECT_TRUE(text.startsWith(yearIn(kYearOffsetLaterWindow))) << text.toStdString();
    EXPECT_TRUE(text.contains(formatSeparation(row.apparentSeparation))) << text.toStdString();
    EXPECT_TRUE(text.contains(formatSeparation(row.trueSeparation))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" AE)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("°"))) << text.toStdString();

    clickRadio(form->earlierWindow); // the same place, the year of the other window
    EXPECT_TRUE(graph->hoverLine->text().startsWith(yearIn(kYearOffsetEarlierWindow)))
        << graph->hoverLine->text().toStdString();

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    EXPECT_EQ(graph->hoverLine->text(), hint);
}

// The file dialog stood in for: answers with `answer` and keeps what it was asked.
struct FileDialogStub {
    QString answer;
    QString proposed;
    QWidget* parent = nullptr;
    FileSaver::SaveFileNameAsker asker() {
        return [this](QWidget* dialogParent, const QString&, const QString& proposedPath,
                      const QString&, QString*) {
            parent = dialogParent;
            proposed = proposedPath;
            return answer;
        };
    }
};

TEST_F(GraphWindowTest, ItsMenuCopiesAndSavesTheGraphAndExportsTheTable) {
    FileDialogStub dialog;
    form->skyViewMenu->fileSaver().askSaveFileName = dialog.asker();
    QTemporaryDir folder;
    form->timeBar->setValue(502); // the periastron of 1944.4

    const QPoint place = view->mapTo(graph, placeOf(300));
    QTest::mouseClick(graph->windowHandle(), Qt::RightButton, {}, place);
    ASSERT_TRUE(graph->menu->isVisible());
    EXPECT_EQ(graph->menu->actions().size(), 3);
    QTest::mouseClick(graph->menu, Qt::LeftButton, {},
                      graph->menu->actionGeometry(graph->menu->copyPictureAction()).center());
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage shown = view->picture();
    EXPECT_EQ(copied.size(), shown.size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(form->drawnRows.back(), 502); // the right click moved no time

    dialog.answer = folder.filePath(QStringLiteral("verlauf.png"));
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialog.parent, graph);
    EXPECT_EQ(QFileInfo(dialog.proposed).fileName(), QStringLiteral("sirius-verlauf-1944.4.png"));
    QImage saved;
    ASSERT_TRUE(saved.load(dialog.answer, "PNG"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));

    dialog.answer = folder.filePath(QStringLiteral("tabelle.csv"));
    graph->menu->exportTableAction()->trigger();
    EXPECT_EQ(QFileInfo(dialog.proposed).fileName(), QStringLiteral("sirius-tabelle.csv"));
    // Where the graph was saved, the table's dialog begins: one folder for both menus.
    EXPECT_EQ(QFileInfo(dialog.proposed).absolutePath(), QDir(folder.path()).absolutePath());
    QFile written(dialog.answer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), tableCsv(form->ephemeris(), csvFormFor(QLocale())));
}

} // namespace
} // namespace sirius
