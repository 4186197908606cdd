#pragma once
// The main window's set-up as the user sees it: every input field's text as it stands and, where
// that text is a valid number, its value. Tool windows read the set-up from here, never from the
// main window's controls.
#include <array>
#include <optional>
#include <string>

namespace tarvolin {

// One field: the text as typed and its value when the text reads as the field's kind of number.
struct Feldwert {
    std::string Text;
    std::optional<double> Wert;

    bool operator==(const Feldwert&) const = default;
};

// A field of whole numbers (sprockets, engine speeds, slip): read as the computation reads it.
Feldwert Ganzzahlfeld(std::string text);
// A field of reals (tyre sizes, ratios) with the user's decimal separator.
Feldwert Kommazahlfeld(std::string text, char dezimaltrenner);

struct Aufbau {
    std::string Titel;  // the data set's title
    std::string Datei;  // the data set's file name as shown, empty when none
    std::string DateiPfad;  // the full path of the file the data set was opened from or saved to, empty when none

    // Tyre.
    Feldwert Felge, Breite, Hoehe;  // rim in inches, width in mm, aspect in per cent
    Feldwert Schlupf;               // per cent
    bool UmfangGetippt = false;     // the circumference is typed, not worked out from the tyre
    Feldwert Umfang;                // mm, as the circumference field shows it

    // Drive.
    Feldwert Ritzel, Kettenrad;  // front and rear sprocket teeth
    Feldwert Primaer;
    std::array<Feldwert, 6> Gaenge;        // gear ratios 1..6; 0 for a gear the box lacks
    std::array<bool, 6> GangSichtbar{};    // which gears the chart shows

    // Chart marks.
    bool Marke = false;  // the shift mark is shown
    Feldwert Schaltpunkt;
    bool RotBereich = false;  // the red zone is shown
    Feldwert RoterBereich;

    // Operating point.
    Feldwert Gang, Drehzahl;

    bool operator==(const Aufbau&) const = default;

    // The highest gear whose ratio is a number other than 0 (1..6), or 0 when none is.
    int LetzterGang() const;
};

}  // namespace tarvolin
