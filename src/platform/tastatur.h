#pragma once
// The keyboard in every window: Return presses the focused button, Tab walks into and out of
// every table (the arrow keys move inside it).
#include <functional>

class QWidget;

namespace tarvolin::plattform {

// Run once per window, with FensterEinrichten; controls added later are covered by a second call.
void TastaturEinrichten(QWidget& fenster);

// F1 anywhere in the window shows its help (through the handler guard).
void HilfeTaste(QWidget& fenster, std::function<void()> zeigen);

}  // namespace tarvolin::plattform
