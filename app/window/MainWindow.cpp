// The window's control tree: every control with its place, caption, colour,
// font and initial state, and which handler each control calls.
// Each control is made in one place, and there it gets the name it has in the
// window's layout tables as its objectName.

#include "window/MainWindow.h"

#include "InformationPicture.h"
#include "InformationText.h"
#include "PlaybackState.h"
#include "ReadingText.h"
#include "accessibility/SkyViewDescription.h"
#include "controls/ImageControl.h"
#include "controls/Label.h"
#include "controls/PaintBox.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/PushButton.h"
#include "controls/RadioButton.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ReadablePicture.h"
#include "controls/ScrollBar.h"
#include "controls/Shape.h"
#include "lesson/GraphWindow.h"
#include "lesson/LessonTools.h"
#include "startup/LanguageSwitch.h"
#include "startup/WorkerThread.h"
#include "window/LanguageMenu.h"
#include "window/SkyViewMenu.h"
#include "window/WindowCharts.h"
#include "window/WindowZoom.h"
#include "window/ZoomMenu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace sirius {

namespace {

// Layout size: the controls keep their places when the window is larger.
constexpr int kDesignedClientWidth = 1026;
constexpr int kDesignedClientHeight = 1316;

// The window's own colours.
//
// The visual style is an application style sheet, and only a control's own
// style sheet outranks it: a palette set on a control gives way to the sheet's
// rules and no longer reaches the control's children. So every colour the
// window gives a standard control (captions, read-out text, the progress bar)
// is a rule in the sheet of that control or of the panel it sits on. Panels
// and shapes are the program's own controls and paint their faces themselves
// in the colour they are made with.
const QColor kWindowColour(0x46, 0x46, 0x46);
const QColor kBackgroundColour(0x55, 0x55, 0x55);
const QColor kPanelColour(0x82, 0x82, 0x82);
const QColor kDarkPanelColour(0x5C, 0x5C, 0x5C);
const QColor kPlateColour(0x74, 0x74, 0x74);
const QColor kCaptionColour(Qt::white);
const QColor kReadoutTextColour(Qt::black);
const QColor kProgressLabelColour(Qt::black);
const QColor kProgressBarColour(0x80, 0x40, 0x40);

// A style-sheet rule giving `property` the colour, for the widgets that
// `selector` picks (the widget itself and everything in it when empty).
QString colourRule(const QString& selector, const char* property, const QColor& colour) {
    const QString declaration =
        QStringLiteral("%1: %2;").arg(QLatin1String(property), colour.name());
    return selector.isEmpty() ? declaration
                              : QStringLiteral("%1 { %2 }").arg(selector, declaration);
}

// Fonts by character height in pixels, as the layout gives them.
QFont pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
QFont windowFont() {
    return pixelFont(QStringLiteral("MS Sans Serif"), 11, false);
}
QFont panelFont() {
    return pixelFont(QStringLiteral("MS Sans Serif"), 13, true);
}
QFont headingFont() {
    return pixelFont(QStringLiteral("MS Sans Serif"), 16, true);
}
QFont readoutFont() {
    return pixelFont(QStringLiteral("MS Sans Serif"), 13, true);
}
QFont creditFont() {
    return pixelFont(QStringLiteral("Arial"), 12, false);
}
QFont startButtonFont() {
    return pixelFont(QStringLiteral("MS Sans Serif"), 16, true);
}
QFont preparationFont() {
    return pixelFont(QStringLiteral("MS Sans Serif"), 13, true);
}

// Gives a newly made control its name from the layout tables.
template <class Control> Control* named(Control* control, const char* designName) {
    control->setObjectName(QLatin1String(designName));
    return control;
}

Panel* makePanel(QWidget* parent, const char* designName, const QColor& face, const QRect& place,
                 Panel::Bevel bevel = Panel::Bevel::Raised) {
    auto* panel = named(new Panel(parent, face, bevel), designName);
    panel->setGeometry(place);
    return panel;
}

// A panel in the panel font: white bold captions on its own face; its push
// buttons keep the style's dark captions on their light faces.
Panel* makeCaptionPanel(QWidget* parent, const char* designName, const QColor& face,
                        const QRect& place) {
    Panel* panel = makePanel(parent, designName, face, place);
    panel->setFont(panelFont());
    panel->setStyleSheet(
        colourRule(QStringLiteral("QLabel, QRadioButton"), "color", kCaptionColour));
    return panel;
}

Shape* makeShape(QWidget* parent, const char* designName, const QColor& fill, const QRect& place) {
    auto* shape = named(new Shape(parent, fill), designName);
    shape->setGeometry(place);
    return shape;
}

// A control without a font of its own takes its parent's. Style sheets stop
// fonts from propagating to children, so each control gets it explicitly.
template <class Control> Control* withParentFont(Control* control) {
    control->setFont(control->parentWidget()->font());
    return control;
}

// Labels and radio buttons take their designed places and size themselves to
// their captions there (Label.h, RadioButton.h).
Label* makeLabel(QWidget* parent, const char* designName, const QRect& place,
                 Label::Sizing sizing = Label::Sizing::OneLine) {
    auto* label = named(withParentFont(new Label(QString(), parent, sizing)), designName);
    label->place(place);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* designName, const QRect& place) {
    auto* button = named(withParentFont(new PushButton(QString(), parent)), designName);
    button->setGeometry(place);
    return button;
}

RadioButton* makeRadioButton(QWidget* parent, const char* designName, const QRect& place) {
    auto* button = named(withParentFont(new RadioButton(QString(), parent)), designName);
    button->place(place);
    return button;
}

ScrollBar* makeScrollBar(QWidget* parent, const char* designName, const QRect& place,
                         const ScrollBar::Range& range) {
    auto* bar = named(new ScrollBar(parent, range), designName);
    bar->setGeometry(place);
    return bar;
}

ReadOnlyEdit* makeReadout(QWidget* parent, const char* designName, const QRect& place) {
    auto* edit = named(new ReadOnlyEdit(parent), designName);
    edit->setGeometry(place);
    edit->setFont(readoutFont());
    edit->setStyleSheet(colourRule(QStringLiteral("QLineEdit"), "color", kReadoutTextColour));
    return edit;
}

ImageControl* makeImage(QWidget* parent, const char* designName, const QRect& place,
                        bool visible = true) {
    auto* image = named(new ImageControl(parent), designName);
    image->setGeometry(place);
    image->setVisible(visible);
    return image;
}

PaintBox* makePaintBox(QWidget* parent, const char* designName, const QRect& place) {
    auto* box = named(new PaintBox(parent), designName);
    box->setGeometry(place);
    return box;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), table_(std::make_unique<EphemerisTable>()),
      worker_(WorkerThread::of(*QCoreApplication::instance())) {
    setObjectName(QStringLiteral("Form1"));
    setFont(windowFont());
    // The one colour that is not a sheet rule: a sheet paints a plain QWidget's
    // background only with WA_StyledBackground, and a sheet on the window would
    // take part in styling every control in it. The background shape covers
    // this colour anyway.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    setPalette(palette);
    resize(kDesignedClientWidth, kDesignedClientHeight);

    buildWindow();
    retranslate();
    buildTabOrder();

    views_ = std::make_unique<SkyViews>(*orbitPaintBox, *trackPaintBox);
    const PlaybackControls controls{timeBar,
                                    speedBar,
                                    earlierWindow,
                                    laterWindow,
                                    yearReadout,
                                    apparentSeparationReadout,
                                    trueSeparationReadout};
    navigation_ = std::make_unique<TimeNavigation>(*this, controls, playback_, *table_);
    animation_ = std::make_unique<Animation>(*this, controls, *navigation_, playback_);
    bindHandlers();
    skyViewMenu = new SkyViewMenu(
        *this, {trackView, orbitView}, *table_, [this] { return shownFrame(); });
    connect(
        skyViewMenu->labelsAction(), &QAction::toggled, this,
        [this](bool on) { setLabelsShown(on); });
    connect(skyViewMenu->showGraphAction(), &QAction::triggered, this,
            [this] { openGraphWindow(); });
    lessonTools = new LessonTools(*this);
    buildKeyboardAccess();
    describeForAccessibility();
    charts_ = std::make_unique<WindowCharts>(
        *table_,
        std::vector<WindowCharts::Chart>{
            {centreLineChart, TrackChart::CentreLine},
            {siriusAPathChart, TrackChart::SiriusAPath},
            {bothPathsChart, TrackChart::BothPaths},
            {bothPathsAndCentreChart, TrackChart::BothPathsAndCentre},
            {compassOnlyChart, OrbitChart::CompassOnly},
            {ellipsesChart, OrbitChart::Ellipses},
            {ellipsesWithAxesChart, OrbitChart::EllipsesWithAxes},
        },
        worker_);

    // The layout is recorded as designed, before anything is fitted to the
    // fonts at hand; only the background follows the window's size.
    zoom_ = std::make_unique<WindowZoom>(*this, std::initializer_list<const QWidget*>{background});
    connect(zoom_.get(), &WindowZoom::factorChanged, this, &MainWindow::onZoomChanged);
    zoomMenu = new ZoomMenu(*this, *zoom_);
    skyViewMenu->addSeparator();
    skyViewMenu->addMenu(zoomMenu);
    languageMenu = new LanguageMenu(LanguageSwitch::of(*QCoreApplication::instance()), this);
    skyViewMenu->addMenu(languageMenu);
    fitProgressCaption();
}

// The graph window reads the table and the playback state and is the time
// navigation's observer: it goes before them.
MainWindow::~MainWindow() {
    delete graphWindow;
}

// Children of the window, back to front; graphic controls (shapes, pictures,
// labels, paint boxes) are painted behind the windowed controls of the same parent.
void MainWindow::buildWindow() {
    background = makeShape(this, "Shape2", kBackgroundColour,
                           {0, 0, kDesignedClientWidth, kDesignedClientHeight});
    emptyOrbitImage = makeImage(this, "Image5", {8, 8, 700, 400});
    emptyTrackImage = makeImage(this, "Image9", {8, 8, 400, 700});
    currentOrbitChart = emptyOrbitImage;
    currentTrackChart = emptyTrackImage;
    viewFrame = makeShape(this, "Shape1", Qt::white, {7, 7, 705, 701});

    buildTrackView();
    buildOrbitChartOptions();
    buildOrbitView();
    buildModeChoice();
    buildTrackOptions();
    buildPlaybackControls();
    buildTimeControls();
    buildPreparationScreen();
}

void MainWindow::buildTrackView() {
    // One row less than its pictures: the frame's bottom line stays visible below it.
    trackView = makePanel(this, "Panel1", Qt::white, {8, 8, 400, 699});
    const QRect view(0, 0, 400, 700);
    centreLineChart = makeImage(trackView, "Image6", view);
    siriusAPathChart = makeImage(trackView, "Image7", view, false);
    bothPathsChart = makeImage(trackView, "Image1", view, false);
    bothPathsAndCentreChart = makeImage(trackView, "Image2", view, false);
    trackPaintBox = makePaintBox(trackView, "PaintBox2", view);
}

void MainWindow::buildOrbitChartOptions() {
    orbitOptionsPanel = makeCaptionPanel(this, "Panel3", kPanelColour, {718, 247, 289, 162});
    orbitOptionsPanel->hide();
    orbitOptionsHeading = makeLabel(orbitOptionsPanel, "Label8", {96, 16, 93, 20});
    orbitOptionsHeading->setFont(headingFont());
    orbitWithoutPaths = makeRadioButton(orbitOptionsPanel, "RadioButton4", {16, 60, 153, 17});
    orbitWithoutPaths->setChecked(true);
    orbitWithPaths = makeRadioButton(orbitOptionsPanel, "RadioButton5", {16, 87, 129, 17});
    orbitWithAxes = makeRadioButton(orbitOptionsPanel, "RadioButton6", {16, 114, 177, 17});
}

void MainWindow::buildOrbitView() {
    orbitView = makePanel(this, "Panel2", Qt::white, {8, 8, 700, 400});
    orbitView->hide();
    const QRect view(0, 0, 700, 400);
    ellipsesWithAxesChart = makeImage(orbitView, "Image4", view, false);
    ellipsesChart = makeImage(orbitView, "Image3", view, false);
    orbitPaintBox = makePaintBox(orbitView, "PaintBox1", view);
    compassOnlyChart = makeImage(orbitView, "Image8", view);
    // The chart in front would hide every frame drawn on the paint box behind
    // it: the paint box goes in front. Until its first frame it is
    // transparent, so the chart still shows there.
    orbitPaintBox->raise();
}

void MainWindow::buildModeChoice() {
    modePanel = makeCaptionPanel(this, "Panel4", kPanelColour, {718, 8, 289, 233});
    modeHeading = makeLabel(modePanel, "Label10", {80, 16, 85, 20});
    modeHeading->setFont(headingFont());
    coupledMode = makeRadioButton(modePanel, "RadioButton7", {24, 112, 217, 33});
    ellipseMode = makeRadioButton(modePanel, "RadioButton8", {24, 160, 209, 33});
    properMotionMode = makeRadioButton(modePanel, "RadioButton11", {24, 64, 201, 33});
    for (RadioButton* button : {coupledMode, ellipseMode, properMotionMode})
        button->setWordWrap(true);
    properMotionMode->setChecked(true);
}

void MainWindow::buildTrackOptions() {
    trackOptionsPanel = makeCaptionPanel(this, "Panel5", kPanelColour, {718, 247, 289, 162});
    trackOptionsHeading = makeLabel(trackOptionsPanel, "Label7", {96, 8, 93, 20});
    trackOptionsHeading->setFont(headingFont());
    trackOptionsHeading->hide();
    // It reaches 11 pixels below its panel; that strip is cut off.
    curveOptionsPanel = makePanel(trackOptionsPanel, "Panel6", kDarkPanelColour, {44, 76, 205, 97},
                                  Panel::Bevel::None);
    trackWithoutPaths = makeRadioButton(curveOptionsPanel, "RadioButton1", {24, 8, 129, 17});
    trackWithoutPaths->setChecked(true);
    trackWithPaths = makeRadioButton(curveOptionsPanel, "RadioButton2", {24, 31, 129, 17});
    trackWithCentreOfMass = makeRadioButton(curveOptionsPanel, "RadioButton3", {24, 54, 137, 17});
    for (RadioButton* button : {trackWithoutPaths, trackWithPaths, trackWithCentreOfMass})
        button->hide();
    siriusAOnly = makeRadioButton(trackOptionsPanel, "RadioButton9", {44, 48, 81, 17});
    siriusAOnly->setChecked(true);
    siriusAAndB = makeRadioButton(trackOptionsPanel, "RadioButton10", {144, 48, 105, 17});
    for (RadioButton* button : {siriusAOnly, siriusAAndB})
        button->setFont(panelFont());
}

void MainWindow::buildPlaybackControls() {
    playbackPanel = makeCaptionPanel(this, "Panel8", kPanelColour, {718, 415, 289, 293});
    speedLabel = makeLabel(playbackPanel, "Label5", {48, 112, 192, 16});
    creditLabel = makeLabel(playbackPanel, "Label6", {130, 270, 148, 15});
    creditLabel->setFont(creditFont());
    orbitStartButton = makeButton(playbackPanel, "Button3", {72, 24, 145, 33});
    orbitStartButton->hide();
    trackStartButton = makeButton(playbackPanel, "Button5", {72, 24, 145, 33});
    stopButton = makeButton(playbackPanel, "Button1", {72, 64, 69, 33});
    endButton = makeButton(playbackPanel, "Button2", {72, 224, 145, 25});
    infoButton = makeButton(playbackPanel, "Button4", {72, 192, 145, 25});
    speedBar = makeScrollBar(playbackPanel, "ScrollBar2", {40, 132, 209, 12},
                             {kSlowestSpeed, kFastestSpeed, kInitialSpeed, 1, 1});
    backButton = makeButton(playbackPanel, "Button7", {148, 64, 69, 33});
}

void MainWindow::buildTimeControls() {
    timePanel = makeCaptionPanel(this, "Panel9", kDarkPanelColour, {416, 416, 293, 289});
    yearLabel = makeLabel(timePanel, "Label1", {168, 16, 88, 32}, Label::Sizing::WrapToWidth);
    yearReadout = makeReadout(timePanel, "Edit1", {168, 36, 57, 22});
    timeBar = makeScrollBar(timePanel, "ScrollBar1", {10, 85, 273, 12},
                            {kFirstShownRow, kLastShownRow, kFirstShownRow, 1, 10});
    separationsPanel = makeCaptionPanel(timePanel, "Panel7", kDarkPanelColour, {22, 120, 249, 161});
    separationsPanel->hide();
    separationsHeading =
        makeLabel(separationsPanel, "Label2", {24, 9, 186, 32}, Label::Sizing::WrapToWidth);
    apparentSeparationLabel =
        makeLabel(separationsPanel, "Label3", {24, 65, 88, 32}, Label::Sizing::WrapToWidth);
    trueSeparationLabel =
        makeLabel(separationsPanel, "Label4", {24, 113, 97, 40}, Label::Sizing::FixedWrapping);
    apparentSeparationReadout = makeReadout(separationsPanel, "Edit2", {160, 69, 65, 22});
    trueSeparationReadout = makeReadout(separationsPanel, "Edit3", {160, 117, 65, 22});
    earlierWindow = makeRadioButton(timePanel, "RadioButton12", {16, 24, 153, 17});
    laterWindow = makeRadioButton(timePanel, "RadioButton13", {16, 48, 113, 17});
    laterWindow->setChecked(true);
}

void MainWindow::buildPreparationScreen() {
    preparationScreen = makePanel(this, "Panel10", kBackgroundColour, {8, 8, 1001, 705});
    // Its top 3 rows are cut off.
    informationPicture = named(new ReadablePicture(preparationScreen), "Image10");
    informationPicture->setGeometry(14, -3, 971, 656);
    startPlate = makeShape(preparationScreen, "Shape3", kPlateColour, {264, 650, 473, 49});
    simulationButton = makeButton(preparationScreen, "Button6", {432, 664, 169, 29});
    simulationButton->setFont(startButtonFont());
    simulationButton->setEnabled(false);
    // The system's button face, which the visual style's palette gives.
    progressPanel = makePanel(preparationScreen, "Panel11", palette().color(QPalette::Button),
                              {286, 659, 433, 33});
    progressLabel = makeLabel(progressPanel, "Label9", {9, 8, 193, 16});
    progressLabel->setFont(preparationFont());
    progressLabel->setStyleSheet(colourRule({}, "color", kProgressLabelColour));
    progressBar = named(new ProgressBar(progressPanel), "ProgressBar1");
    progressBar->setGeometry(208, 8, 217, 17);
    progressBar->setRange(0, 1530); // one step per stored row after the first
    progressBar->setValue(0);
    progressBar->setStyleSheet(
        colourRule(QStringLiteral("QProgressBar::chunk"), "background", kProgressBarColour));
}

// In a face wider than the designed one the caption would reach under the
// progress bar: it narrows its letters just enough to end before it, as the
// toolkit stretches the glyphs of a face that has no narrower width of its own.
// Done anew for every zoom, from the font the zoom gives it.
void MainWindow::fitProgressCaption() {
    const int room = progressBar->x() - progressLabel->x() - 1;
    // From the full width: the caption of another language may need less.
    QFont font = progressLabel->font();
    font.setStretch(preparationFont().stretch());
    progressLabel->setFont(font);
    for (int stretch = 99; stretch >= 80 && progressLabel->width() > room; --stretch) {
        font.setStretch(stretch);
        progressLabel->setFont(font); // the label takes the size of its text again
    }
}

void MainWindow::bindHandlers() {
    properMotionMode->setClickHandler([this] { onProperMotionModeChosen(); });
    coupledMode->setClickHandler([this] { onCoupledModeChosen(); });
    ellipseMode->setClickHandler([this] { onEllipseModeChosen(); });
    siriusAOnly->setClickHandler([this] { onSiriusAOnlyChosen(); });
    siriusAAndB->setClickHandler([this] { onSiriusAAndBChosen(); });
    for (RadioButton* option : {trackWithoutPaths, trackWithPaths, trackWithCentreOfMass})
        option->setClickHandler([this] { onTrackChartOptionChosen(); });
    orbitWithoutPaths->setClickHandler([this] { onOrbitChartOptionChosen(compassOnlyChart); });
    orbitWithPaths->setClickHandler([this] { onOrbitChartOptionChosen(ellipsesChart); });
    orbitWithAxes->setClickHandler([this] { onOrbitChartOptionChosen(ellipsesWithAxesChart); });
    earlierWindow->setClickHandler([this] { onEarlierWindowChosen(); });
    laterWindow->setClickHandler([this] { onLaterWindowChosen(); });
    connect(trackStartButton, &QPushButton::clicked, this, &MainWindow::onTrackStartClicked);
    connect(orbitStartButton, &QPushButton::clicked, this, &MainWindow::onOrbitStartClicked);
    connect(stopButton, &QPushButton::clicked, this, &MainWindow::onStopClicked);
    connect(backButton, &QPushButton::clicked, this, &MainWindow::onBackClicked);
    connect(endButton, &QPushButton::clicked, this, &MainWindow::onEndClicked);
    connect(infoButton, &QPushButton::clicked, this, &MainWindow::onInfoClicked);
    connect(simulationButton, &QPushButton::clicked, this, &MainWindow::onSimulationClicked);
    connect(timeBar, &QScrollBar::valueChanged, this, &MainWindow::onTimeBarMoved);
    connect(speedBar, &QScrollBar::valueChanged, this, &MainWindow::onSpeedChanged);
}

// Every text of the window, set again whenever the language changes: the
// captions (each control sizes itself to its caption), the names and
// descriptions a screen reader announces, the information picture and its
// reading text, and the texts of the lesson's tools. Nothing of the playback
// state is touched, so a running animation draws its next frame as before.
void MainWindow::retranslate() {
    setWindowTitle(tr("Bewegung des Sirius-Systems"));
    const std::pair<Label*, QString> labels[] = {
        {orbitOptionsHeading, tr("Darstellung")},
        {modeHeading, tr("Simulation")},
        {trackOptionsHeading, tr("Darstellung")},
        {speedLabel, tr("Simulationsgeschwindigkeit")},
        {creditLabel, tr("Daten: Bond et al. (2017)")},
        // The trailing spaces hang at the end of the one line "Jahreszahl"; the
        // read-out below lies in front of where a second line would be.
        {yearLabel, tr("Jahreszahl           ")},
        {separationsHeading, tr("Abstand der beiden Sterne in Bogensekunden")},
        {apparentSeparationLabel, tr("scheinbar (am Himmel)")},
        {trueSeparationLabel, tr("wirklich       (im Weltraum)")},
        {progressLabel, tr("Vorbereitung der Simulation")},
    };
    for (const auto& [label, caption] : labels)
        label->setCaption(caption);
    const std::pair<RadioButton*, QString> radioButtons[] = {
        {orbitWithoutPaths, tr("ohne Bahnkurven")},
        {orbitWithPaths, tr("mit Bahnkurven", "orbit view: with the ellipses")},
        {orbitWithAxes, tr("mit Koordinatensystem")},
        {coupledMode, tr("Gekoppelte Bewegung  (Sirius A+B )")},
        {ellipseMode, tr("Ellipsen  ( Sirius A+B ) ohne Eigenbewegung")},
        {properMotionMode, tr("Lineare Eigenbewegung ( Sirius-System)")},
        {trackWithoutPaths, tr("ohne Bahnkurve")},
        {trackWithPaths, tr("mit Bahnkurven", "track view: with the paths")},
        {trackWithCentreOfMass, tr("mit Schwerpunkt")},
        {siriusAOnly, tr("Sirius A")},
        {siriusAAndB, tr("Sirius A + B")},
        {earlierWindow, tr("1744 bis 1894")},
        {laterWindow, tr("1894 bis 2044")},
    };
    for (const auto& [button, caption] : radioButtons)
        button->setCaption(caption);
    const std::pair<QPushButton*, QString> pushButtons[] = {
        {orbitStartButton, tr("START")},
        {trackStartButton, tr("START")},
        {stopButton, tr("Stopp")},
        {endButton, tr("Ende")},
        {infoButton, tr("Info")},
        {backButton, tr("Zurück")},
        {simulationButton, tr("Simulation")},
    };
    for (const auto& [button, caption] : pushButtons)
        button->setText(caption);
    nameForAccessibility();
    describeCharts();
    if (!informationLanguage_ || *informationLanguage_ != language()) {
        drawInformationPage();
        // Read from the same file as the picture, so an edit of it changes both.
        informationPicture->setReadingText(
            informationReadingText(informationTextFile(informationLanguageCode())));
    }
    if (zoom_ != nullptr)
        fitProgressCaption(); // made in the constructor after the zoom
    if (lessonTools != nullptr)
        lessonTools->retranslate();
    if (skyViewDescriber != nullptr && activated_)
        skyViewDescriber->describe();
}

Language MainWindow::language() const {
    return LanguageSwitch::of(*QCoreApplication::instance()).language();
}

// Qt sends it to every widget once the language switch has swapped the
// translations; the window's own controls take their texts from retranslate.
void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The background fills the window; the layout keeps its places, centred
    // where the zoom calls for it, and follows the window's size where the zoom
    // does.
    background->setGeometry(rect());
    if (zoom_ != nullptr)
        zoom_->windowResized();
}

} // namespace sirius
