#pragma once
// Companion windows ("Vergleich", "Ritzelsuche", "Fahrleistung", ...) stay open beside the main
// window while the user types there, so they are placed beside it rather than over it.
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace tarvolin::plattform {

// Where the main window and its companion go, both as outer frames in screen coordinates.
struct Nebeneinander {
    QRect haupt;
    QRect begleiter;
};

// What a companion is placed by, all in screen coordinates. `frei` is the part of the main window
// no companion may cover (its input column, marks, title and "Berechnen"), where its layout really
// stands; it moves with the main window. `offen` are the outer frames of the companions already
// open. A maximised main window (`hauptFest`) does not move.
struct Platzbedarf {
    QRect verfuegbar;
    QRect haupt;
    QRect frei;
    bool hauptFest = false;
    std::vector<QRect> offen;
    QSize begleiter;     // the companion's wanted outer size
    int mindestbreite;   // the narrowest the companion may become (it scrolls)
};

// The geometry alone, in this order of preference: the companion at its wanted width beside the
// whole main window (moved the shorter way if that makes room) and beside the other companions;
// narrowed to the widest room beside the main window; narrowed to the widest room beside the
// clear part of the main window; over other companions, a title bar lower for each one below
// it; narrower than its minimum. The clear part is never covered where the screen is wider than
// it; the companion lies inside the available area.
Nebeneinander NebeneinanderPlatzieren(const Platzbedarf& bedarf);

// Marks a control of the main window that a companion follows, so that no companion covers it.
void Freihalten(QWidget& steuerelement);

// Places `begleiter` beside `haupt` on the main window's screen, moving and sizing both as
// NebeneinanderPlatzieren says, clear of the controls marked by Freihalten and of the other
// companions open. Call it before the companion is shown for the first time. A main window moved
// aside goes back when the last companion closes, unless the user has moved it since.
void NebenHauptfenster(QWidget& begleiter, QWidget& haupt);

// Puts the window's controls into a scroll area that fills the window, so that a window taller
// or wider than a small screen can shrink and still reach every control. The controls keep their
// places; the window keeps its size until someone makes it smaller.
void Rollbar(QWidget& fenster);

}  // namespace tarvolin::plattform
