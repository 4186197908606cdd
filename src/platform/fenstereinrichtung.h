#pragma once
// What every window of the program gets from the desktop, in one call per window.
class QWidget;

namespace tarvolin::plattform {

// Run once per window, right after its controls exist and before anything is loaded into them
// (a window that loads a file while it is created calls it first thing after its setupUi):
// - built-in reals get the system's decimal separator (eingebaute_zahlen.h);
// - the window's design size becomes its outer size, frame included (fenstergroesse.h), unless
//   the window already gave its outer size;
// - controls without visible text get names for screen readers, again at every show
//   (zugaenglichkeit.h);
// - Return presses the focused button, and Tab leaves every table (tastatur.h).
// A second call for the same window does nothing.
void FensterEinrichten(QWidget& fenster);

// Once per program, after the application object exists: the program's icon for every window
// and the name of its desktop entry.
void AnwendungEinrichten();

// The sizes the icon comes in, pictures of ":/tarvolin/tarvolin.svg" in ":/tarvolin/symbole/".
inline constexpr int SymbolGroessen[] = {16, 24, 32, 48, 64};

}  // namespace tarvolin::plattform
