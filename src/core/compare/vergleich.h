#pragma once
// Two set-ups side by side: per ticked gear the overall ratios, their change in per cent, the
// top speeds, the engine speeds at a typed road speed and the rpm drop of the upshift at the
// shift mark, worked out as the main window's computation works them out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/regional.h"
#include "core/storage/datensatz.h"
#include "core/storage/datensatzpruefung.h"  // DatensatzMangel: what keeps a file from being side B

namespace tarvolin {

// One set-up as the main window's data set fields hold it: texts, parsed when compared.
struct VergleichsSeite {
    std::string Name;   // Edit15
    std::string Datei;  // file name without folder, empty when none
    std::string Felge = "17", Breite = "190", Hoehe = "50";
    std::string Ritzel = "17", Kettenrad = "38", Primaer = "1,84";
    std::array<std::string, 6> Gaenge = {"2,67", "1,93", "1,50", "1,23", "1,09", "1,00"};
    std::string Schaltpunkt = "7000", RoterBereich = "11000";
    // A circumference in mm typed for this side (the main window's, or kept with A); empty: worked
    // out from the side's own rim, width and aspect.
    std::string Umfang;

    bool operator==(const VergleichsSeite&) const = default;
};

// The shift mark and red zone put in when a data set file is too short to hold them.
inline constexpr std::int32_t ErsatzSchaltpunkt = 10000;
inline constexpr std::int32_t ErsatzRoterBereich = 10500;

// A side from a data set file, its numbers written as the main window writes them when it opens
// the file; a short file gets the fall-back shift mark and red zone.
VergleichsSeite SeiteAusDatensatz(const GelesenerDatensatz& gelesen, const std::string& datei,
                                  char dezimaltrenner);

// Where B came from: a data set file opened as B, the file A was opened from or saved to, or a
// copy of A kept in the window. The last two are A's earlier state, the reference of the change.
enum class BHerkunft { Datei, DateiVonA, Gemerkt };

struct VergleichsEingabe {
    VergleichsSeite A;
    std::optional<VergleichsSeite> B;  // nothing until a file is opened or A is kept as B
    BHerkunft Herkunft = BHerkunft::Datei;
    // B rides on A's tyre (A's typed circumference, or A's rim, width and aspect) instead of its own.
    bool UmfangAFuerB = false;
    // Taken from the main window for both sides, as it would compute either data set.
    std::string Schlupf = "3";
    std::array<bool, 6> GangSichtbar{true, true, true, true, true, true};
    std::string Tempo = "100";      // "bei km/h"
    std::string Drehzahl = "6000";  // "bei U/min": the road speed at this engine speed
};

// Column headings of the table, shared by the window and the print-out.
inline constexpr std::size_t Spaltenzahl = 10;
inline constexpr std::array<const char*, Spaltenzahl> Spaltentitel = {
    "Gang",    "Ges.übers. A", "Ges.übers. B", "Änderung", "Vmax A",
    "Vmax B",  "U/min A",      "U/min B",      "Abfall A", "Abfall B"};

// Shown for a value that does not exist: a gear whose overall ratio is 0 (a gearbox with fewer
// gears), the change against such a gear, the drop into a gear that is missing or after gear 6.
inline constexpr const char* KeinWert = "–";

// Two more columns after those: the road speed at the typed engine speed.
inline constexpr std::array<const char*, 2> TempoSpaltentitel = {"km/h A", "km/h B"};

// One row per ticked gear, each cell as the table shows it. Without B its cells are empty; a side
// whose set-up cannot be computed shows KeinWert in its cells. An engine speed above that side's
// red zone carries RotMarke after its number and is flagged.
struct VergleichsZeile {
    int gang = 0;  // 1..6
    std::array<std::string, Spaltenzahl> zellen;
    std::array<std::string, 2> tempo;  // km/h A, km/h B at the typed engine speed
    std::array<bool, Spaltenzahl> ueberRot{};
};

inline constexpr const char* RotMarke = "*";

// Which tyre a side is computed on.
enum class Reifenquelle { EigenerReifen, Getippt, VonA };

// What the chart needs of one side.
struct SeitenWerte {
    std::array<std::optional<std::int64_t>, 6> VDiagramm{};  // km/h at 15960 rpm; none for a missing gear
    std::int32_t Schaltpunkt = 0, RoterBereich = 0;
    std::string Name, Datei;
    bool gueltig = true;  // false when the side's set-up cannot be computed: nothing to draw
    Reifenquelle Reifen = Reifenquelle::EigenerReifen;
    std::string Reifengroesse;  // "180/55-17", as the fields read
    std::int32_t Umfang = 0;    // mm the side is computed with
};

struct VergleichsErgebnis {
    std::vector<VergleichsZeile> zeilen;
    SeitenWerte A;
    std::optional<SeitenWerte> B;
    std::array<bool, 6> GangSichtbar{};
    BHerkunft Herkunft = BHerkunft::Datei;
    std::string Schlupf, Tempo, Drehzahl;  // texts as typed, for the print-out's notes
    // Why a side or a typed speed gives no values (German, as the error box would say it); empty
    // when it gives them.
    std::string FehlerA, FehlerB, FehlerTempo, FehlerDrehzahl;
    bool ueberRot = false;  // some engine speed lies above its side's red zone
};

// Computes each side on its own: a field that is no number or an arithmetic fault blanks only
// the columns it feeds (slip and a typed circumference feed both sides) and says why. An empty
// or negative typed speed blanks the engine-speed columns, likewise the typed engine speed the
// road-speed columns.
VergleichsErgebnis Vergleichen(const VergleichsEingabe& eingabe, const Regionaleinstellungen& regional);

// B as it is computed: with A's tyre put in when UmfangAFuerB is ticked.
std::optional<VergleichsSeite> BWieGerechnet(const VergleichsEingabe& eingabe);

// Which way the column "Änderung" reads, in words: the change of the current set-up A against a
// kept B ("A gegenüber B (gemerkt): + = kürzer"), of B against A for a file opened as B.
std::string Aenderungsrichtung(BHerkunft herkunft);

// The title of B after "A als B merken": A's title (or "A") with the time it was kept.
std::string GemerktTitel(const std::string& titelA, const std::string& uhrzeit);

// Text colour of a gear in the table: the gear colour, gear 1's cyan darkened so that it reads on
// the grey table.
Farbe Gangtextfarbe(int gang);

// The notes under the table: what the columns mean with this comparison's speeds.
std::vector<std::string> Erlaeuterungen(const VergleichsErgebnis& ergebnis);

}  // namespace tarvolin
