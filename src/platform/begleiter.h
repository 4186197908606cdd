#pragma once
// Companion windows ("Vergleich", "Ritzelsuche", "Fahrleistung", ...) stay open beside the main
// window while the user types there, so they are placed beside it rather than over it.
#include <QRect>
#include <QSize>

class QWidget;

namespace tarvolin::plattform {

// Where the main window and its companion go, both as outer frames in screen coordinates.
struct Nebeneinander {
    QRect haupt;
    QRect begleiter;
};

// The geometry alone: `verfuegbar` is the screen's available area, `haupt` the main window's
// frame, `begleiter` the companion's wanted outer size, `mindestbreite` the narrowest the
// companion may become (it scrolls), `eingabenBreite` how far from the main window's left edge
// its input fields reach. The companion goes right or left of the main window where that has
// room; otherwise the main window moves aside to make it; otherwise the companion narrows to what
// is left. On a screen too small for both it stays clear of the input column. A maximised main
// window (`hauptFest`) does not move. Both always lie inside the available area where they fit.
Nebeneinander NebeneinanderPlatzieren(const QRect& verfuegbar, const QRect& haupt, QSize begleiter, int mindestbreite,
                                      int eingabenBreite, bool hauptFest);

// Places `begleiter` beside `haupt` on the main window's screen, moving and sizing both as
// NebeneinanderPlatzieren says. Call it before the companion is shown for the first time.
void NebenHauptfenster(QWidget& begleiter, QWidget& haupt);

// Puts the window's controls into a scroll area that fills the window, so that a window taller
// or wider than a small screen can shrink and still reach every control. The controls keep their
// places; the window keeps its size until someone makes it smaller.
void Rollbar(QWidget& fenster);

}  // namespace tarvolin::plattform
