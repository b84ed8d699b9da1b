/*
 * Builds the main window: panels, charts, buttons, scroll bars and read-outs at fixed pixel
 * places, with their names, tab order and handlers. The constructor creates the controls first,
 * then sets the names and keyboard order that need their pointers, then makes the view, navigation
 * and animation objects that are handed those controls, and binds the handlers after that. Initial
 * checked states and values are thus set before a handler can answer them. Siblings stack in the
 * order of their creation, so the preparation screen comes last and lies in front until its start
 * button hides it.
 */
#include "TForm1.h"

#include "InformationPicture.h"
#include "PlaybackState.h"
#include "controls/ImageControl.h"
#include "controls/PaintBox.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/ReadOnlyEdit.h"
#include "controls/ScrollBar.h"
#include "controls/Shape.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace sirius {

// Set by the constructor and cleared by the destructor; null while no window exists.
TForm1* Form1 = nullptr;

namespace {

// Layout size: the controls keep their places when the window is larger.
constexpr int kDesignedClientWidth = 1026;
// The lowest control, Panel10, ends at 8 + 705 = 713, so the rest of this height shows the
// background alone.
constexpr int kDesignedClientHeight = 1316;

const QColor kWindowColour(0x46, 0x46, 0x46);
const QColor kBackgroundColour(0x55, 0x55, 0x55);
const QColor kPanelColour(0x82, 0x82, 0x82);
// Face of Panel6, Panel7 and Panel9, which sets them off from the lighter option panels.
const QColor kDarkPanelColour(0x5C, 0x5C, 0x5C);
const QColor kPlateColour(0x74, 0x74, 0x74);
const QColor kProgressColour(0x80, 0x40, 0x40);

// Fonts by character height in pixels, as the layout gives them.
QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    // A pixel size ignores the screen's dots per inch. A point size would grow with them and push
    // captions out of rectangles that are fixed in pixels.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
QFont WindowFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 11, false);
}
// ReadoutFont and PreparationFont have the same values today but are separate functions, so that
// one use can change without the others.
QFont PanelFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
}
QFont HeadingFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 16, true);
}
QFont ReadoutFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
}
QFont CreditFont() {
    return PixelFont(QStringLiteral("Arial"), 12, false);
}
QFont StartButtonFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 16, true);
}
QFont PreparationFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
}

// The window's own text colours win over the visual style. With an
// application style sheet in force, palettes set on a parent no longer reach
// its children, so the colours go into a sheet of the widget itself.
void SetTextColour(QWidget* widget, const QColor& colour) {
    // name() gives the form #rrggbb, so Qt::white becomes "color: #ffffff;". The call replaces any
    // sheet the widget already had.
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

// A panel in the panel font: white bold captions on its own face; its push
// buttons keep the style's dark captions on their light faces.
Panel* MakeCaptionPanel(QWidget* parent, const QColor& face) {
    auto* panel = new Panel(parent, face);
    panel->setFont(PanelFont());
    // A sheet also applies to the panel's descendants: Panel6, made as a plain Panel inside
    // Panel5, falls under the sheet of Panel5.
    panel->setStyleSheet(QStringLiteral("QLabel, QRadioButton { color: #ffffff; }"));
    return panel;
}

// A control without a font of its own takes its parent's. Style sheets stop
// fonts from propagating to children, so each control gets it explicitly.
template <class Control> Control* WithParentFont(Control* control) {
    // The font is copied at this moment, so the parent needs its final font before its children
    // are made; MakeCaptionPanel sees to that by setting it before it returns. The control must
    // have a parent, since the pointer is used unchecked.
    control->setFont(control->parentWidget()->font());
    return control;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, const QRect& place, bool wordWrap) {
    auto* label = WithParentFont(new QLabel(caption, parent));
    label->setGeometry(place);
    label->setWordWrap(wordWrap);
    // QLabel centres its text vertically by default; with this alignment the text starts at the
    // top left corner of the given place.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    // Clicks on the label go to whatever lies under it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& place) {
    auto* button = WithParentFont(new QPushButton(caption, parent));
    button->setGeometry(place);
    // Keeps Qt's auto-default rule, by which Enter presses the focused push button, out of this
    // window.
    button->setAutoDefault(false);
    return button;
}

RadioButton* MakeRadioButton(QWidget* parent, const QString& caption, const QRect& place) {
    auto* button = WithParentFont(new RadioButton(caption, parent));
    button->setGeometry(place);
    return button;
}

ReadOnlyEdit* MakeReadout(QWidget* parent, const QRect& place) {
    auto* edit = new ReadOnlyEdit(parent);
    edit->setGeometry(place);
    edit->setFont(ReadoutFont());
    // The read-out states its own colour, so black digits do not depend on the sheet or palette of
    // the panel around it.
    edit->setStyleSheet(QStringLiteral("QLineEdit { color: #000000; }"));
    return edit;
}

// The control starts without a picture. Image10 gets its own in BuildPreparationScreen, the charts
// theirs in DrawChartPictures once the table is computed.
ImageControl* MakeImage(QWidget* parent, const QRect& place, bool visible = true) {
    auto* image = new ImageControl(parent);
    image->setGeometry(place);
    image->setVisible(visible);
    return image;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Bewegung des Sirius-Systems"));
    // Must come before BuildWindow, because children copy their parent's font when they are made.
    setFont(WindowFont());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    setPalette(palette);
    // Qt holds back the resize event of a window that has not been shown yet. It arrives with the
    // first showing, when Shape2, which resizeEvent uses, already exists.
    resize(kDesignedClientWidth, kDesignedClientHeight);

    BuildWindow();
    NameControls();
    SetTabOrder();

    // Takes the two paint boxes by reference, so BuildWindow must have run. The frame buffers
    // follow later, in FormActivate.
    views_ = std::make_unique<SkyViews>(*PaintBox1, *PaintBox2);
    // The initialisers are matched to the members by position, so their order here must follow the
    // declaration of PlaybackControls.
    const PlaybackControls controls{ScrollBar1, ScrollBar2, RadioButton12, RadioButton13,
                                    Edit1,      Edit2,      Edit3};
    navigation_ = std::make_unique<TimeNavigation>(*this, controls);
    // Animation is given the navigation object itself, so navigation_ has to be created first.
    animation_ = std::make_unique<Animation>(*this, controls, *navigation_);
    // Bound this late, the handlers find views_, navigation_ and animation_ in place, and the
    // setChecked calls made while building have run no handler.
    BindHandlers();
    // Sets only the starting row and the stop flag; the long computation waits for the first
    // showEvent.
    FormCreate();
}

TForm1::~TForm1() {
    // If a second window has taken over the pointer in the meantime, it keeps it.
    if (Form1 == this)
        Form1 = nullptr;
}

// Children of the window, back to front; graphic controls (shapes, pictures,
// labels, paint boxes) are painted behind the windowed controls of the same parent.
void TForm1::BuildWindow() {
    // Qt deletes children with their parent, so the raw pointers set here and in the Build
    // functions need no delete.
    Shape2 = new Shape(this, kBackgroundColour);
    Shape2->setGeometry(0, 0, kDesignedClientWidth, kDesignedClientHeight);
    EmptyImage5 = MakeImage(this, {8, 8, 700, 400});
    EmptyImage9 = MakeImage(this, {8, 8, 400, 700});
    // Image5 and Image9 are not controls of their own but pointers to the background in use;
    // RadioButton5Click, for example, moves Image5 to Image3. They start on the empty images so
    // that they are not null before a chart is chosen.
    Image5 = EmptyImage5;
    Image9 = EmptyImage9;
    Shape1 = new Shape(this, Qt::white);
    // Covers columns 7 to 711 and rows 7 to 707, one pixel beyond Panel1 and Panel2 at the top and
    // left. It also backs the part of the square that the panel on show leaves free.
    Shape1->setGeometry(7, 7, 705, 701);

    BuildTrackView();
    BuildOrbitChartOptions();
    BuildOrbitView();
    BuildModeChoice();
    BuildTrackOptions();
    BuildPlaybackControls();
    BuildTimeControls();
    // Must stay last: Panel10 spans columns 8 to 1008 and rows 8 to 712 and so covers all the
    // panels built before it. It stops the mouse, but the keyboard can still reach the controls
    // behind it.
    BuildPreparationScreen();
}

void TForm1::BuildTrackView() {
    Panel1 = new Panel(this, Qt::white);
    Panel1->setGeometry(8, 8, 400, 699); // one row less than its pictures: the frame's
                                         // bottom line stays visible below it
    const QRect view(0, 0, 400, 700);
    // The four charts share one rectangle, and this one alone starts visible, in keeping with
    // RadioButton1 being checked.
    Image6 = MakeImage(Panel1, view);
    Image7 = MakeImage(Panel1, view, false);
    Image1 = MakeImage(Panel1, view, false);
    Image2 = MakeImage(Panel1, view, false);
    // Created after the charts and therefore in front of them. Its size, 400 by 700, is also what
    // FormActivate passes on for the track buffer.
    PaintBox2 = new PaintBox(Panel1);
    PaintBox2->setGeometry(view);
}

void TForm1::BuildOrbitChartOptions() {
    Panel3 = MakeCaptionPanel(this, kPanelColour);
    // The same rectangle as Panel5. ShowModePanels shows one of the two and hides the other; this
    // one belongs to the ellipse mode and starts hidden.
    Panel3->setGeometry(718, 247, 289, 162);
    Panel3->hide();
    Label8 = MakeLabel(Panel3, QStringLiteral("Darstellung"), {96, 16, 93, 20}, false);
    Label8->setFont(HeadingFont());
    RadioButton4 = MakeRadioButton(Panel3, QStringLiteral("ohne Bahnkurven"), {16, 60, 153, 17});
    // Agrees with Image8, the one chart of Panel2 that starts visible and the one
    // RadioButton4Click selects.
    RadioButton4->setChecked(true);
    RadioButton5 = MakeRadioButton(Panel3, QStringLiteral("mit Bahnkurven"), {16, 87, 129, 17});
    RadioButton6 =
        MakeRadioButton(Panel3, QStringLiteral("mit Koordinatensystem"), {16, 114, 177, 17});
}

void TForm1::BuildOrbitView() {
    Panel2 = new Panel(this, Qt::white);
    Panel2->setGeometry(8, 8, 700, 400);
    // Panel2 overlaps Panel1 at the same corner, so just one of them may be up; the program starts
    // in a mode that uses Panel1.
    Panel2->hide();
    const QRect view(0, 0, 700, 400);
    Image4 = MakeImage(Panel2, view, false);
    Image3 = MakeImage(Panel2, view, false);
    PaintBox1 = new PaintBox(Panel2);
    PaintBox1->setGeometry(view);
    Image8 = MakeImage(Panel2, view);
    // The chart Image8 would hide every frame drawn on the paint box behind it:
    // the paint box goes in front. Until its first frame it is transparent, so
    // the chart still shows there.
    PaintBox1->raise();
}

void TForm1::BuildModeChoice() {
    Panel4 = MakeCaptionPanel(this, kPanelColour);
    Panel4->setGeometry(718, 8, 289, 233);
    Label10 = MakeLabel(Panel4, QStringLiteral("Simulation"), {80, 16, 85, 20}, false);
    Label10->setFont(HeadingFont());
    // The order on the screen differs from the order of creation: RadioButton11 stands on top at
    // 64, then RadioButton7 at 112 and RadioButton8 at 160.
    RadioButton7 = MakeRadioButton(Panel4, QStringLiteral("Gekoppelte Bewegung  (Sirius A+B )"),
                                   {24, 112, 217, 33});
    RadioButton8 = MakeRadioButton(
        Panel4, QStringLiteral("Ellipsen  ( Sirius A+B ) ohne Eigenbewegung"), {24, 160, 209, 33});
    RadioButton11 = MakeRadioButton(
        Panel4, QStringLiteral("Lineare Eigenbewegung ( Sirius-System)"), {24, 64, 201, 33});
    // The long captions break into two lines, for which the height of 33 leaves room.
    for (RadioButton* b : {RadioButton7, RadioButton8, RadioButton11})
        b->setWordWrap(true);
    // ShowModePanels changes nothing when none of the three modes is checked, so one must be
    // checked from the start. FormActivate selects this same mode again after the computation.
    RadioButton11->setChecked(true);
}

void TForm1::BuildTrackOptions() {
    Panel5 = MakeCaptionPanel(this, kPanelColour);
    Panel5->setGeometry(718, 247, 289, 162);
    Label7 = MakeLabel(Panel5, QStringLiteral("Darstellung"), {96, 8, 93, 20}, false);
    Label7->setFont(HeadingFont());
    // The proper-motion mode shows an empty option panel; ShowModePanels brings the heading back
    // in the coupled mode.
    Label7->hide();
    // Panel6 reaches 11 pixels below Panel5; that strip is cut off.
    Panel6 = new Panel(Panel5, kDarkPanelColour, Panel::Bevel::None);
    // The lowest button on it ends at 76 + 54 + 17 = 147, within Panel5's 162 rows, so the part
    // cut off holds no control.
    Panel6->setGeometry(44, 76, 205, 97);
    // Panel6 gives these three a parent of their own. Qt's radio buttons exclude one another
    // within a parent, and the choice of curve must not uncheck the choice of star, RadioButton9
    // or RadioButton10, on Panel5.
    RadioButton1 = MakeRadioButton(Panel6, QStringLiteral("ohne Bahnkurve"), {24, 8, 129, 17});
    RadioButton1->setChecked(true);
    RadioButton2 = MakeRadioButton(Panel6, QStringLiteral("mit Bahnkurven"), {24, 31, 129, 17});
    RadioButton3 = MakeRadioButton(Panel6, QStringLiteral("mit Schwerpunkt"), {24, 54, 137, 17});
    for (RadioButton* b : {RadioButton1, RadioButton2, RadioButton3})
        b->hide();
    RadioButton9 = MakeRadioButton(Panel5, QStringLiteral("Sirius A"), {44, 48, 81, 17});
    // One star at the start, hence Panel7 with the separations starts hidden, and ShowModePanels
    // hides RadioButton3 while this is checked.
    RadioButton9->setChecked(true);
    RadioButton10 = MakeRadioButton(Panel5, QStringLiteral("Sirius A + B"), {144, 48, 105, 17});
    for (RadioButton* b : {RadioButton9, RadioButton10})
        b->setFont(PanelFont());
}

void TForm1::BuildPlaybackControls() {
    Panel8 = MakeCaptionPanel(this, kPanelColour);
    Panel8->setGeometry(718, 415, 289, 293);
    Label5 =
        MakeLabel(Panel8, QStringLiteral("Simulationsgeschwindigkeit"), {48, 112, 192, 16}, false);
    Label6 = MakeLabel(Panel8, QString::fromUtf8(kCreditLine), {130, 270, 148, 15}, false);
    Label6->setFont(CreditFont());
    SetTextColour(Label6, Qt::white);
    // Two START buttons share one place: Button3 serves the ellipse mode, Button5 the two track
    // modes. The mode handlers show one and hide the other, and Button5 is up at the start.
    Button3 = MakeButton(Panel8, QStringLiteral("START"), {72, 24, 145, 33});
    Button3->hide();
    Button5 = MakeButton(Panel8, QStringLiteral("START"), {72, 24, 145, 33});
    // Button1 and Button7 together span the width of START: 72 to 141 and 148 to 217, where START
    // also ends (72 + 145).
    Button1 = MakeButton(Panel8, QStringLiteral("Stopp"), {72, 64, 69, 33});
    Button2 = MakeButton(Panel8, QStringLiteral("Ende"), {72, 224, 145, 25});
    Button4 = MakeButton(Panel8, QStringLiteral("Info"), {72, 192, 145, 25});
    // Runs from 10 to 10000 and starts at 7000. No handler hears of that start, so FormActivate
    // reads the value once and derives DelayCount from it.
    ScrollBar2 = new ScrollBar(Panel8, 10, 10000, 7000, 1, 1);
    ScrollBar2->setGeometry(40, 132, 209, 12);
    Button7 = MakeButton(Panel8, QStringLiteral("Zurück"), {148, 64, 69, 33});
}

void TForm1::BuildTimeControls() {
    Panel9 = MakeCaptionPanel(this, kDarkPanelColour);
    Panel9->setGeometry(416, 416, 293, 289);
    // The edit lies in front of the label's second line: only "Jahreszahl" shows.
    Label1 = MakeLabel(Panel9, QStringLiteral("Jahreszahl           "), {168, 16, 88, 32}, true);
    Edit1 = MakeReadout(Panel9, {168, 36, 57, 22});
    // Positions are row numbers of the table of positions, so CurrentRow can be set on the bar as
    // it is. The start equals the CurrentRow that FormCreate sets.
    ScrollBar1 = new ScrollBar(Panel9, kFirstShownRow, kLastShownRow, kFirstShownRow, 1, 10);
    ScrollBar1->setGeometry(10, 85, 273, 12);
    Panel7 = MakeCaptionPanel(Panel9, kDarkPanelColour);
    Panel7->setGeometry(22, 120, 249, 161);
    // Shown with two stars or in the ellipse mode; see the mode handlers.
    Panel7->hide();
    Label2 = MakeLabel(Panel7, QStringLiteral("Abstand der beiden Sterne in Bogensekunden"),
                       {24, 9, 186, 32}, true);
    Label3 = MakeLabel(Panel7, QStringLiteral("scheinbar (am Himmel)"), {24, 65, 88, 32}, true);
    Label4 =
        MakeLabel(Panel7, QStringLiteral("wirklich       (im Weltraum)"), {24, 113, 97, 40}, true);
    Edit2 = MakeReadout(Panel7, {160, 69, 65, 22});
    Edit3 = MakeReadout(Panel7, {160, 117, 65, 22});
    RadioButton12 = MakeRadioButton(Panel9, QStringLiteral("1744 bis 1894"), {16, 24, 153, 17});
    RadioButton13 = MakeRadioButton(Panel9, QStringLiteral("1894 bis 2044"), {16, 48, 113, 17});
    // Must agree with the YearOffset that FormActivate sets, kYearOffsetLaterWindow; change both
    // together.
    RadioButton13->setChecked(true);
}

void TForm1::BuildPreparationScreen() {
    Panel10 = new Panel(this, kBackgroundColour);
    Panel10->setGeometry(8, 8, 1001, 705);
    // Width and height equal kInformationPictureWidth and kInformationPictureHeight and have to
    // follow them.
    Image10 = MakeImage(Panel10, {14, -3, 971, 656});                 // its top 3 rows are cut off
    // Needs no table, so the page is ready before the computation begins. The language is the
    // default, German.
    Image10->setPicture(DrawInformationPicture(devicePixelRatioF())); // at the screen's ratio
    Shape3 = new Shape(Panel10, kPlateColour);
    // Image10 ends at row 652 (-3 + 656 - 1) and the plate begins at 650, so it covers the
    // picture's last three rows in the middle.
    Shape3->setGeometry(264, 650, 473, 49);
    Button6 = MakeButton(Panel10, QStringLiteral("Simulation"), {432, 664, 169, 29});
    Button6->setFont(StartButtonFont());
    // Stays disabled until PrepareEphemeris has filled the table, so the simulation cannot be
    // uncovered too early by mouse or key.
    Button6->setEnabled(false);
    Panel11 = new Panel(Panel10, palette().color(QPalette::Button));
    // Lies over the start button while the table is computed; PrepareEphemeris then hides it and
    // enables the button.
    Panel11->setGeometry(286, 659, 433, 33);
    Label9 =
        MakeLabel(Panel11, QStringLiteral("Vorbereitung der Simulation"), {9, 8, 193, 16}, false);
    Label9->setFont(PreparationFont());
    SetTextColour(Label9, Qt::black);
    ProgressBar1 = new ProgressBar(Panel11);
    ProgressBar1->setGeometry(208, 8, 217, 17);
    // The bar counts in table rows, as PrepareEphemeris passes the row just computed to
    // showPosition; the end must suit the number of rows.
    ProgressBar1->setRange(0, 1530);
    ProgressBar1->setValue(0);
    QPalette bar = ProgressBar1->palette(); // the bar colour where no style sheet sets it
    bar.setColor(QPalette::Highlight, kProgressColour);
    ProgressBar1->setPalette(bar);
}

// Every control carries its name, for accessibility and for finding it again.
void TForm1::NameControls() {
    // The pointers are read here, so a control added to the window must be created before this
    // runs. The names Image5 and Image9 go to the empty images: a search for "Image5" finds that
    // control, not the chart the pointer Image5 stands on at the time.
    const std::pair<QWidget*, const char*> names[] = {
        {Shape2, "Shape2"},
        {EmptyImage5, "Image5"},
        {EmptyImage9, "Image9"},
        {Shape1, "Shape1"},
        {Panel1, "Panel1"},
        {Image6, "Image6"},
        {Image7, "Image7"},
        {Image1, "Image1"},
        {Image2, "Image2"},
        {PaintBox2, "PaintBox2"},
        {Panel3, "Panel3"},
        {Label8, "Label8"},
        {RadioButton4, "RadioButton4"},
        {RadioButton5, "RadioButton5"},
        {RadioButton6, "RadioButton6"},
        {Panel2, "Panel2"},
        {Image4, "Image4"},
        {Image3, "Image3"},
        {PaintBox1, "PaintBox1"},
        {Image8, "Image8"},
        {Panel4, "Panel4"},
        {Label10, "Label10"},
        {RadioButton7, "RadioButton7"},
        {RadioButton8, "RadioButton8"},
        {RadioButton11, "RadioButton11"},
        {Panel5, "Panel5"},
        {Label7, "Label7"},
        {Panel6, "Panel6"},
        {RadioButton1, "RadioButton1"},
        {RadioButton2, "RadioButton2"},
        {RadioButton3, "RadioButton3"},
        {RadioButton9, "RadioButton9"},
        {RadioButton10, "RadioButton10"},
        {Panel8, "Panel8"},
        {Label5, "Label5"},
        {Label6, "Label6"},
        {Button3, "Button3"},
        {Button5, "Button5"},
        {Button1, "Button1"},
        {Button2, "Button2"},
        {Button4, "Button4"},
        {ScrollBar2, "ScrollBar2"},
        {Button7, "Button7"},
        {Panel9, "Panel9"},
        {Label1, "Label1"},
        {Edit1, "Edit1"},
        {ScrollBar1, "ScrollBar1"},
        {Panel7, "Panel7"},
        {Label2, "Label2"},
        {Label3, "Label3"},
        {Label4, "Label4"},
        {Edit2, "Edit2"},
        {Edit3, "Edit3"},
        {RadioButton12, "RadioButton12"},
        {RadioButton13, "RadioButton13"},
        {Panel10, "Panel10"},
        {Image10, "Image10"},
        {Shape3, "Shape3"},
        {Button6, "Button6"},
        {Panel11, "Panel11"},
        {Label9, "Label9"},
        {ProgressBar1, "ProgressBar1"},
    };
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    NameForAccessibility();
}

// What a screen reader announces. Controls with a caption are known by it;
// the others get a name here, and each read-out is named by its label.
void TForm1::NameForAccessibility() {
    // Separate from the object names above: these are spoken to the user and therefore German, and
    // they contain umlauts, hence fromUtf8 in the loop below.
    const std::pair<QWidget*, const char*> names[] = {
        {Shape2, "Hintergrund"},
        {EmptyImage5, "Hintergrund der Bahnellipsen"},
        {EmptyImage9, "Hintergrund der Bahn am Himmel"},
        {Shape1, "Rahmen der Himmelsansicht"},
        {Panel1, "Bewegung am Himmel"},
        {Image6, "Karte ohne Bahnkurven"},
        {Image7, "Karte mit der Bahn von Sirius A"},
        {Image1, "Karte mit den Bahnen von Sirius A und B"},
        {Image2, "Karte mit den Bahnen und dem Schwerpunkt"},
        {PaintBox2, "Sirius am Himmel"},
        {Panel2, "Bahnellipsen ohne Eigenbewegung"},
        {Image4, "Karte mit Koordinatensystem"},
        {Image3, "Karte mit Bahnellipsen"},
        {PaintBox1, "Sirius A und B auf ihren Bahnellipsen"},
        {Image8, "Karte ohne Bahnellipsen"},
        {Panel3, "Darstellung der Bahnellipsen"},
        {Panel4, "Simulation"},
        {Panel5, "Darstellung"},
        {Panel6, "Bahnkurven"},
        {Panel8, "Ablauf"},
        {ScrollBar2, "Simulationsgeschwindigkeit"},
        {Panel9, "Zeit"},
        {Edit1, "Jahreszahl"},
        {ScrollBar1, "Zeit"},
        {Panel7, "Abstand der beiden Sterne in Bogensekunden"},
        {Edit2, "Abstand scheinbar (am Himmel) in Bogensekunden"},
        {Edit3, "Abstand wirklich (im Weltraum) in Bogensekunden"},
        {Panel10, "Information"},
        {Image10, "Die Dynamik des Sirius-Systems"},
        {Shape3, "Unterlage der Startschaltfläche"},
        {Panel11, "Vorbereitung der Simulation"},
        {ProgressBar1, "Vorbereitung der Simulation"},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(QString::fromUtf8(name));
    // A buddy ties the label to its field for assistive tools. The captions contain no ampersand,
    // so no keyboard shortcut comes with it.
    Label1->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    Label4->setBuddy(Edit3);
}

// Keyboard order: panels in their tab order, controls within each in theirs.
void TForm1::SetTabOrder() {
    // Tab skips hidden and disabled controls, which keep their place in the chain. It may
    // therefore begin with the hidden RadioButton4; showEvent gives the first focus to
    // RadioButton11.
    const QWidget* chain[] = {
        RadioButton4,  RadioButton5, RadioButton6,                               // Panel3
        RadioButton7,  RadioButton8, RadioButton11,                              // Panel4
        RadioButton1,  RadioButton2, RadioButton3,  RadioButton9, RadioButton10, // Panel5
        Button3,       Button5,      Button1,       Button2,      Button4,
        ScrollBar2,    Button7, // Panel8
        Edit1,         ScrollBar1,   Edit2,         Edit3,        RadioButton12,
        RadioButton13,               // Panel9
        Button6,       ProgressBar1, // Panel10
    };
    // Links neighbours pairwise, starting with the second entry. The calls must run from front to
    // back, as each one places a control behind its predecessor. The casts are there because
    // setTabOrder takes non-const pointers.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(chain[i - 1]), const_cast<QWidget*>(chain[i]));
}

void TForm1::BindHandlers() {
    // The radio buttons take a single handler instead of a signal connection; their check() runs
    // it too when the state changes.
    RadioButton11->setClickHandler([this] { RadioButton11Click(); });
    RadioButton7->setClickHandler([this] { RadioButton7Click(); });
    RadioButton8->setClickHandler([this] { RadioButton8Click(); });
    RadioButton9->setClickHandler([this] { RadioButton9Click(); });
    RadioButton10->setClickHandler([this] { RadioButton10Click(); });
    RadioButton1->setClickHandler([this] { RadioButton1Click(); });
    RadioButton2->setClickHandler([this] { RadioButton2Click(); });
    RadioButton3->setClickHandler([this] { RadioButton3Click(); });
    RadioButton4->setClickHandler([this] { RadioButton4Click(); });
    RadioButton5->setClickHandler([this] { RadioButton5Click(); });
    RadioButton6->setClickHandler([this] { RadioButton6Click(); });
    RadioButton12->setClickHandler([this] { RadioButton12Click(); });
    RadioButton13->setClickHandler([this] { RadioButton13Click(); });
    // With this window as context, Qt drops the connection when the window is destroyed, so the
    // captured pointer is not used after that.
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    // Unlike clicked, valueChanged also reports values set by the program, so a scroll bar moved
    // by code can reach this handler as well.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
}

// At 1400 by 900, for example, Shape2 becomes 1400 by 900 while Panel4 stays at column 718; a
// window smaller than the layout cuts controls off.
void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the background follows the window's size; the layout stays in place.
    Shape2->setGeometry(rect());
}

} // namespace sirius
