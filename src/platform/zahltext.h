#pragma once
// Numbers as the window's fields and cells hold them: the user's decimal separator when written;
// when read either separator, since nothing here uses thousands separators.
#include <QString>
#include <optional>
#include <string>

namespace tarvolin::plattform {

enum class Zahlfehler { Leer, KeineZahl };

// The value of a text, or why there is none.
struct Gelesen {
    std::optional<double> wert;
    Zahlfehler fehler = Zahlfehler::Leer;
};
Gelesen ZahlLesen(const QString& text);

// Shortest text of the value rounded to `dezimalen` decimals, with the user's separator.
QString ZahlText(double wert, int dezimalen);

// "'<text>' ist keine Zahl"
std::string KeineZahl(const QString& text);

}  // namespace tarvolin::plattform
