#pragma once
// The race sheet as its window holds it: every field's text exactly as typed, the captions that
// name the fields, and the notes line by line as the notes field shows them. The sheet computes
// nothing; its file and its print-out are built from these texts alone.
#include <string>
#include <vector>

namespace tarvolin {

// Captions as the window shows them. From the engine group on they are also the file's keys.
struct RennblattBeschriftung {
    // Group captions: the print-out's headings.
    std::string Reifen = "Reifen", Uebersetzung = "Übersetzung", Bremsen = "Bremsen",
                Fahrwerk = "Fahrwerk", Strecke = "Strecke";
    // Row captions of the grids.
    std::string vorn = "vorn: ", hinten = "hinten: ";
    // Column captions of the grids.
    std::string Groesse = "Größe", Hersteller = "Hersteller", Typ = "Typ", Mischung = "Mischung",
                Druck = "Druck";
    std::string Vorspannung = "Vorspannung", Federrate = "Federrate", Druckstufe = "Druckst. low/high",
                Zugstufe = "Zugstufe", Hoehe = "Höhe/Niveau";
    std::string Scheibe = "Scheibe", Belaege = "Beläge";
    // Captions of the single fields.
    std::string Vergaser = "Vergaser: ", Hauptduese = "Hauptdüse: ", Nadelposition = "Nadelposition: ",
                Luftfilter = "Luftfilter: ", Einspritzung = "Einspritzung: ", Eprom = "Eprom: ",
                Mapping = "Mapping: ";
    std::string Ritzel = "Ritzel (Z): ", Kettenrad = "Kettenrad (Z): ", Primaer = "Primär: ";
    std::string Name = "Name: ", Lufttemperatur = "Lufttemperatur (°C): ",
                Streckentemperatur = "Streckentemperatur (°C): ", Witterung = "Witterung: ",
                Datum = "Datum: ", Rundenzeit = "Rundenzeit: ";
    std::string TvnDatei = "tvn-Datei: ";
};

// Field texts, named after the window's controls.
struct Rennblatt {
    std::string Edit5;                                   // motorcycle
    std::string Edit6, Edit7, Edit8, Edit9, Edit10;      // front tyre: size, maker, model, compound, pressure
    std::string Edit11, Edit12, Edit13, Edit14, Edit15;  // rear tyre
    std::string Edit16, Edit17, Edit18, Edit19, Edit20;  // front suspension: preload, rate, compression, rebound, height
    std::string Edit22, Edit21, Edit23, Edit24, Edit25;  // rear suspension, same order
    std::string Edit26, Edit27, Edit28, Edit29;          // carburettor, main jet, needle, air filter
    std::string Edit30, Edit31, Edit32;                  // injection, chip, map
    std::string Edit35, Edit36, Edit37;                  // sprockets, primary ratio
    std::string Edit38, Edit39, Edit40, Edit41;          // discs and pads front, discs and pads rear
    std::string Edit1, Edit2, Edit3, CBox_Witterung, Edit4, Edit34;  // track
    std::string Panel1;                                  // data set file name
    std::vector<std::string> Memo1;                      // the notes' lines as the field shows them

    RennblattBeschriftung beschriftung;
};

// One entry of the race sheet file.
struct Rennblatteintrag {
    std::string abschnitt, schluessel, wert;
    friend bool operator==(const Rennblatteintrag&, const Rennblatteintrag&) = default;
};

// The 44 entries in the order they are written, values taken from the sheet.
std::vector<Rennblatteintrag> Eintraege(const Rennblatt& blatt);

// The notes as one value: each line followed by one blank; no lines give "".
std::string Notizenwert(const std::vector<std::string>& zeilen);

}  // namespace tarvolin
