/*
 * Gives the gear tests a display whose list grows with each report, so that a test can compare
 * both the texts and the order of the steps. Komma and Punkt supply regional settings to go with
 * it.
 */
#pragma once
// Records every result the gear computation reports, in order, as "field:text".
#include <string>
#include <vector>

#include "core/gear/berechnung.h"

namespace tarvolin::test {

class AnzeigeProtokoll : public TErgebnisAnzeige {
public:
    std::vector<std::string> eintraege;

    void Umfang(const std::string& t) override { eintraege.push_back("Umfang:" + t); }
    void Sekundaer(const std::string& t) override { eintraege.push_back("Sekundaer:" + t); }
    void GesUebers(int gang, const std::string& t) override {
        eintraege.push_back("GesUebers" + std::to_string(gang) + ":" + t);
    }
    void Geschwindigkeit(const std::string& t) override { eintraege.push_back("Geschwindigkeit:" + t); }
    void Vmax(int gang, const std::string& t) override {
        eintraege.push_back("Vmax" + std::to_string(gang) + ":" + t);
    }
};

// Relies on the comma being the default separator: reports under these settings read
// "Sekundaer:2,235".
inline Regionaleinstellungen Komma() { return Regionaleinstellungen{}; }

inline Regionaleinstellungen Punkt() {
    Regionaleinstellungen r;
    r.dezimaltrenner = '.';
    return r;
}

}  // namespace tarvolin::test
