#pragma once
// Built-in reals are written with a decimal comma; a window shows them with the system's
// decimal separator, so that a first start parses them under any locale. Texts that come from
// files or from the user are never touched.
#include <QString>
#include <string>

class QWidget;

namespace tarvolin::plattform {

// A built-in real such as "1,84" with the system's decimal separator ("1.84" under a point
// locale); any other text unchanged.
std::string EingebauteZahl(const char* text);
QString EingebauteZahl(const QString& text);

// Rewrites every edit field of a window that holds a built-in real. Run once, when the window's
// controls hold their built-in texts and before anything is loaded into them.
void EingebauteZahlenAnpassen(QWidget& fenster);

}  // namespace tarvolin::plattform
