#pragma once
// The program's windows: the main window made at start, every other one when it is first needed
// (a menu item, a button), and all of them living until the program ends.
#include <functional>
#include <memory>

#include "fenster/fahrleistungsdaten.h"
#include "fenster/heutigerantrieb.h"
#include "fenster/rundendaten.h"
#include "fenster/suchbereich.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TVergleich;
class TRitzelsuche;
class TFahrleistung;
class TStrecke;
class Hauptfenster;

// A window made on first access, ready as if made at start (its settings loaded, the desktop's
// settings applied). Testing it as a truth value asks whether it was made, and makes nothing.
template <class T>
class BeiBedarf {
public:
    T* get() {
        if (!fenster_ && machen_) fenster_ = machen_();
        return fenster_.get();
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    explicit operator bool() const { return fenster_ != nullptr; }
    void reset() { fenster_.reset(); }
    void setzeHersteller(std::function<std::unique_ptr<T>()> machen) { machen_ = std::move(machen); }

private:
    std::function<std::unique_ptr<T>()> machen_;
    std::unique_ptr<T> fenster_;
};

struct Fenster {
    Fenster();
    ~Fenster();
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

    // Makes the main window, which loads its settings; the others follow when first used.
    void erzeugen();

    // Shared by the chain tool and the finder; made first, so it outlives every window.
    HeutigerAntrieb Heute;
    // Values the companions share, made before them and so outliving each: the riding set-up (written by
    // the riding-performance window), the chosen lap (by the lap window) and the finder's ranges.
    Fahrleistungsdaten Fahrdaten;
    Rundendaten Runde;
    Suchbereich Suche;
    std::unique_ptr<TForm1> Form1;
    // What every other window sees of the main window; a test may point it to a stand-in.
    Hauptfenster* Haupt = nullptr;
    BeiBedarf<TForm2> Form2;    // info
    BeiBedarf<TForm3> Form3;    // PS-kW
    BeiBedarf<TForm4> Form4;    // km/h-mph
    BeiBedarf<TForm5> Form5;    // help
    BeiBedarf<TForm6> Form6;    // chain tool
    BeiBedarf<TForm7> Form7;    // race sheet
    BeiBedarf<TForm8> Form8;    // chain tool info
    BeiBedarf<TForm9> Form9;    // race sheet info
    BeiBedarf<TForm10> Form10;  // metric-inch
    BeiBedarf<TVergleich> Vergleich;      // the comparison of two set-ups
    BeiBedarf<TRitzelsuche> Ritzelsuche;  // the sprocket finder
    BeiBedarf<TFahrleistung> Fahrleistung;  // riding performance from the torque curve
    BeiBedarf<TStrecke> Strecke;  // the lap time on the rider's own track

    // What the main window's menu opens, so that it needs none of the other windows' classes:
    // the tools modal, the companions beside it.
    enum class Art { Info, PsKw, KmhMph, Hilfe, Kette, Rennblatt, MetrischZoll, Vergleich, Ritzelsuche, Fahrleistung, Strecke };
    void Oeffnen(Art art);
    // Makes the chain tool if it was not made yet: its settings file holds today's drive.
    void KetteBereitstellen();

    // Shows the help window at a topic, named by its entry in the help window's list.
    void Hilfe(const char* thema);
};
