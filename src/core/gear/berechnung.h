#pragma once
// The gear computation: circumference, secondary and overall ratios, road speed, chart end
// speeds and top speeds, step by step, with state kept from one run to the next.
#include <array>
#include <cstdint>
#include <string>

#include "core/regional.h"

namespace tarvolin {

// Input of one computation, as the texts of the main window's fields.
struct TEingabe {
    std::string Felge = "17", Breite = "190", Hoehe = "50";
    std::string Schlupf = "3";
    bool CB_Edit = false;
    std::string Umfang;  // E_Umfang; parsed only when CB_Edit is set
    std::string Ritzel = "17", Kettenrad = "38", Primaer = "1,84";
    std::array<std::string, 6> Gaenge = {"2,67", "1,93", "1,50", "1,23", "1,09", "1,00"};
    std::string RoterBereich = "12000";
    std::string Gang = "4", Drehzahl = "4500";
};

struct TErgebnis {
    std::int64_t Umfang = 0;
    double Sekundaer = 0;
    std::array<double, 6> GesUebers{};  // as shown (fixed 3)
    double GangUebers = 0;
    std::int64_t Geschwindigkeit = 0;
    std::array<std::int64_t, 6> VDiagramm{};
    std::array<std::int64_t, 6> Vmax{};
};

// State of the gear computation, kept between runs; every value starts at 0.
struct TGetriebeZustand {
    double Felge = 0, Breite = 0, HoeheAnteil = 0;
    std::int32_t Umfang = 0, Ritzel = 0, Kettenrad = 0;
    double Q = 0;  // 1 - Schlupf / 100
    double Primaer = 0, Sekundaer = 0;
    double GangUebers = 0;
    std::int64_t Geschwindigkeit = 0;
    std::array<std::int64_t, 6> VDiagramm{};
};

// Receives each result as soon as its step is done, already formatted for its field.
class TErgebnisAnzeige {
public:
    virtual ~TErgebnisAnzeige() = default;
    virtual void Umfang(const std::string&) {}             // E_Umfang, only when computed
    virtual void Sekundaer(const std::string&) {}          // Panel2
    virtual void GesUebers(int gang, const std::string&) { (void)gang; }  // gang 1..6: Panel3..Panel8
    virtual void Geschwindigkeit(const std::string&) {}    // Panel9
    virtual void Vmax(int gang, const std::string&) { (void)gang; }       // gang 1..6: P_Vmax1..6
};

// rounded(pi * (2 * Breite * HoeheAnteil + 25.4 * Felge)) in mm.
std::int32_t Reifenumfang(double felge, double breite, double hoeheAnteil);

// Runs every step in order; a failure throws at its step and leaves what earlier steps stored
// and reported.
TErgebnis Berechnen(const TEingabe& eingabe, TGetriebeZustand& zustand,
                    const Regionaleinstellungen& regional, TErgebnisAnzeige& anzeige);

}  // namespace tarvolin
