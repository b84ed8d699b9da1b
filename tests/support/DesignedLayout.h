/*
 * Holds the expected layout as one constant table and answers questions about it by control name.
 * Each row names its parent, so the rows form a tree whose root, Form1, has no row of its own;
 * lookups that climb the tree stop there. designedControl finds a row, placeInWindow adds up the
 * places along the parents, and wrapsItsCaption keeps a separate list of names that has to stay in
 * step with the table.
 */
#pragma once

// The window's controls as its layout tables design them: parent, place, caption
// and state when the window is built, before start-up changes anything.

#include <QRect>
#include <QString>
#include <algorithm>
#include <iterator>
#include <ostream>

namespace sirius::testing {

// One row of the table. The rows are filled by position, so the order of these fields is part of
// the table's format: swapping two of the flags would still compile and silently change what is
// expected.
struct ControlCase {
    const char* name;
    // Name of the row that `place` is measured from, or Form1 for a control that sits directly in
    // the window.
    const char* parent;
    // Left, top, width and height, with the corner relative to the parent. It may be negative, as
    // for Image10, which starts 3 pixels above the top of Panel10.
    QRect place;
    const char* caption; // nullptr: no caption to check
    // The control's own flag, not whether it can be seen: RadioButton4 has true here although its
    // parent Panel3 has false. Controls may share a place and differ in this flag, as Button3 and
    // Button5 do.
    bool visible;
    bool enabled;
    // Exactly one radio button under each parent that has some is checked. Panel6 lies inside
    // Panel5 but counts as a group of its own, so RadioButton1 and RadioButton9 are both checked.
    bool checked;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the same namespace as
// ControlCase; failures then show the control's name.
inline void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
inline const ControlCase kDesignedControls[] = {
    {"Shape2", "Form1", {0, 0, 1026, 1316}, nullptr, true, true, false},
    {"Image5", "Form1", {8, 8, 700, 400}, nullptr, true, true, false},
    {"Image9", "Form1", {8, 8, 400, 700}, nullptr, true, true, false},
    {"Shape1", "Form1", {7, 7, 705, 701}, nullptr, true, true, false},
    {"Panel1", "Form1", {8, 8, 400, 699}, nullptr, true, true, false},
    {"Image6", "Panel1", {0, 0, 400, 700}, nullptr, true, true, false},
    {"Image7", "Panel1", {0, 0, 400, 700}, nullptr, false, true, false},
    {"Image1", "Panel1", {0, 0, 400, 700}, nullptr, false, true, false},
    {"Image2", "Panel1", {0, 0, 400, 700}, nullptr, false, true, false},
    {"PaintBox2", "Panel1", {0, 0, 400, 700}, nullptr, true, true, false},
    {"Panel3", "Form1", {718, 247, 289, 162}, nullptr, false, true, false},
    {"Label8", "Panel3", {96, 16, 93, 20}, "Darstellung", true, true, false},
    {"RadioButton4", "Panel3", {16, 60, 153, 17}, "ohne Bahnkurven", true, true, true},
    {"RadioButton5", "Panel3", {16, 87, 129, 17}, "mit Bahnkurven", true, true, false},
    {"RadioButton6", "Panel3", {16, 114, 177, 17}, "mit Koordinatensystem", true, true, false},
    {"Panel2", "Form1", {8, 8, 700, 400}, nullptr, false, true, false},
    {"Image4", "Panel2", {0, 0, 700, 400}, nullptr, false, true, false},
    {"Image3", "Panel2", {0, 0, 700, 400}, nullptr, false, true, false},
    {"PaintBox1", "Panel2", {0, 0, 700, 400}, nullptr, true, true, false},
    {"Image8", "Panel2", {0, 0, 700, 400}, nullptr, true, true, false},
    {"Panel4", "Form1", {718, 8, 289, 233}, nullptr, true, true, false},
    {"Label10", "Panel4", {80, 16, 85, 20}, "Simulation", true, true, false},
    {"RadioButton7", "Panel4", {24, 112, 217, 33}, "Gekoppelte Bewegung  (Sirius A+B )", true, true, false},
    {"RadioButton8", "Panel4", {24, 160, 209, 33}, "Ellipsen  ( Sirius A+B ) ohne Eigenbewegung", true, true, false},
    {"RadioButton11", "Panel4", {24, 64, 201, 33}, "Lineare Eigenbewegung ( Sirius-System)", true, true, true},
    {"Panel5", "Form1", {718, 247, 289, 162}, nullptr, true, true, false},
    {"Label7", "Panel5", {96, 8, 93, 20}, "Darstellung", false, true, false},
    {"Panel6", "Panel5", {44, 76, 205, 97}, nullptr, true, true, false},
    {"RadioButton1", "Panel6", {24, 8, 129, 17}, "ohne Bahnkurve", false, true, true},
    {"RadioButton2", "Panel6", {24, 31, 129, 17}, "mit Bahnkurven", false, true, false},
    {"RadioButton3", "Panel6", {24, 54, 137, 17}, "mit Schwerpunkt", false, true, false},
    {"RadioButton9", "Panel5", {44, 48, 81, 17}, "Sirius A", true, true, true},
    {"RadioButton10", "Panel5", {144, 48, 105, 17}, "Sirius A + B", true, true, false},
    {"Panel8", "Form1", {718, 415, 289, 293}, nullptr, true, true, false},
    {"Label5", "Panel8", {48, 112, 192, 16}, "Simulationsgeschwindigkeit", true, true, false},
    {"Label6", "Panel8", {130, 270, 148, 15}, nullptr, true, true, false},
    {"Button3", "Panel8", {72, 24, 145, 33}, "START", false, true, false},
    {"Button5", "Panel8", {72, 24, 145, 33}, "START", true, true, false},
    {"Button1", "Panel8", {72, 64, 69, 33}, "Stopp", true, true, false},
    {"Button2", "Panel8", {72, 224, 145, 25}, "Ende", true, true, false},
    {"Button4", "Panel8", {72, 192, 145, 25}, "Info", true, true, false},
    {"ScrollBar2", "Panel8", {40, 132, 209, 12}, nullptr, true, true, false},
    {"Button7", "Panel8", {148, 64, 69, 33}, "Zurück", true, true, false},
    {"Panel9", "Form1", {416, 416, 293, 289}, nullptr, true, true, false},
    {"Label1", "Panel9", {168, 16, 88, 32}, "Jahreszahl           ", true, true, false},
    {"Edit1", "Panel9", {168, 36, 57, 22}, "", true, true, false},
    {"ScrollBar1", "Panel9", {10, 85, 273, 12}, nullptr, true, true, false},
    {"Panel7", "Panel9", {22, 120, 249, 161}, nullptr, false, true, false},
    {"Label2", "Panel7", {24, 9, 186, 32}, "Abstand der beiden Sterne in Bogensekunden", true, true, false},
    {"Label3", "Panel7", {24, 65, 88, 32}, "scheinbar (am Himmel)", true, true, false},
    {"Label4", "Panel7", {24, 113, 97, 40}, "wirklich       (im Weltraum)", true, true, false},
    {"Edit2", "Panel7", {160, 69, 65, 22}, "", true, true, false},
    {"Edit3", "Panel7", {160, 117, 65, 22}, "", true, true, false},
    {"RadioButton12", "Panel9", {16, 24, 153, 17}, "1744 bis 1894", true, true, false},
    {"RadioButton13", "Panel9", {16, 48, 113, 17}, "1894 bis 2044", true, true, true},
    {"Panel10", "Form1", {8, 8, 1001, 705}, nullptr, true, true, false},
    {"Image10", "Panel10", {14, -3, 971, 656}, nullptr, true, true, false},
    {"Shape3", "Panel10", {264, 650, 473, 49}, nullptr, true, true, false},
    {"Button6", "Panel10", {432, 664, 169, 29}, "Simulation", true, false, false},
    {"Panel11", "Panel10", {286, 659, 433, 33}, nullptr, true, true, false},
    {"Label9", "Panel11", {9, 8, 193, 16}, "Vorbereitung der Simulation", true, true, false},
    {"ProgressBar1", "Panel11", {208, 8, 217, 17}, nullptr, true, true, false},
};
// clang-format on

// The case of the control named `name`; nullptr for a name not in the table.
inline const ControlCase* designedControl(const QString& name) {
    // A linear search by exact, case-sensitive name; if a name stood in the table twice, the first
    // row would win.
    const auto* found =
        std::find_if(std::begin(kDesignedControls), std::end(kDesignedControls),
                     [&](const ControlCase& c) { return QString::fromLatin1(c.name) == name; });
    // Points into the constant table, so the caller never frees it and it stays valid for the
    // whole run.
    return found != std::end(kDesignedControls) ? found : nullptr;
}

// The designed place of a control in the window's coordinates: its place
// moved by the places of its parents up to the window.
inline QRect placeInWindow(const ControlCase& control) {
    // A copy, since the table is constant; translate moves it and leaves its size alone.
    QRect place = control.place;
    // Climbs until a parent has no row, which happens at Form1. RadioButton1 at (24, 8) moves by
    // Panel6's (44, 76) and Panel5's (718, 247) to (786, 331). A row that was its own ancestor
    // would keep this loop running for ever.
    for (const ControlCase* parent = designedControl(QString::fromLatin1(control.parent));
         parent != nullptr; parent = designedControl(QString::fromLatin1(parent->parent)))
        place.translate(parent->place.topLeft());
    return place;
}

// The controls whose captions wrap onto further lines.
inline bool wrapsItsCaption(const QString& name) {
    // Built on the first call and reused afterwards.
    static const QString kWrapping[] = {
        QStringLiteral("RadioButton7"),  QStringLiteral("RadioButton8"),
        QStringLiteral("RadioButton11"), QStringLiteral("Label1"),
        QStringLiteral("Label2"),        QStringLiteral("Label3"),
        QStringLiteral("Label4")};
    // Any name not listed gives false, so a caption meant to wrap must be entered above or
    // captionOverflow measures it as a single line and reports it as too wide.
    return std::find(std::begin(kWrapping), std::end(kWrapping), name) != std::end(kWrapping);
}

} // namespace sirius::testing
