#pragma once
// The lap time on the rider's own track: a lap read from a data logger's or phone's file or a
// drawn track line, ridden under the riding-performance model with the main window's gearing;
// results, corners and straights, a chart over the distance, a track map and a hint. The window
// stays open beside the main window and follows it and the riding-performance data. Reading the
// file, making the line and riding the lap run off the window's thread; newer work makes the
// older stale, and only the newest is shown.
#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "core/fahrleistung/fahrmodell.h"
#include "core/strecke/rundendatei.h"
#include "core/strecke/rundengrenzen.h"
#include "core/strecke/rundenini.h"
#include "core/strecke/rundenzeit.h"
#include "core/strecke/streckendiagramm.h"
#include "fenster/rundendaten.h"

namespace Ui {
class TStrecke;
}
struct Fenster;
class QLineEdit;

class TStrecke : public QDialog {
    Q_OBJECT

public:
    explicit TStrecke(Fenster& fenster, QWidget* parent = nullptr);
    ~TStrecke() override;

    std::unique_ptr<Ui::TStrecke> ui;

    // Shows the window beside the main window without blocking it, or brings it to the front.
    void Zeigen();

    // Handlers.
    void FormShow();
    void FormClose();
    void HauptfensterGeaendert();
    // The riding-performance window read its curve or values again.
    void FahrleistungGeaendert();
    void B_LadenClick();
    void CB_RundeChange();
    void FeldChange();
    void B_DruckenClick();
    void B_HilfeClick();
    void B_SchliessenClick();

    // Routines.
    void LoadIni();
    void SaveIni();
    // Reads a lap file off the window's thread and then takes the lap with that number (0: the
    // file's preselection). A file that cannot be read leaves the loaded lap as it was; with
    // `melden` a message names file and line and the lap is written to the settings file, without
    // it the window names the file that cannot be read any more.
    void DateiLaden(const QString& datei, int runde, bool melden);
    // Reads the fields and starts the lap's computation (its line where needed) off the thread.
    void Rechnen();
    // Waits for the running work, the computation a loaded file starts included, and shows it:
    // for the print-out and tests.
    void Abwarten();
    // True while a file is read or a lap computed.
    bool Beschaeftigt() const;

    // The lap and the fields as the window holds them, for other windows; nothing without a lap or
    // while a field is not usable.
    std::optional<Streckenrunde> Runde() const;
    const std::optional<tarvolin::Rundenergebnis>& Ergebnis() const { return ergebnis_; }
    const tarvolin::Rundenwahl& Wahl() const { return wahl_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<std::string> FelderLesen(tarvolin::Rundeneinstellungen& e);
    void FeldMarkieren(QLineEdit* feld, const std::optional<std::string>& fehler);
    void ErgebnisLeeren();
    void ErgebnisZeigen(const tarvolin::Rundenergebnis& r, const std::optional<std::string>& warnung);
    void FahrleistungVerbinden();
    void Melden();

    // The work off the thread and what it gives back.
    struct Ladung {
        std::shared_ptr<const tarvolin::GeleseneRunden> runden;  // null when the file was refused
        std::string fehler;
    };
    struct Rechnung {
        tarvolin::Rundenlinie linie;  // made anew, or empty where the held line was used
        bool neueLinie = false;
        std::optional<tarvolin::Rundenergebnis> ergebnis;
        std::optional<std::string> warnung;  // the lap far from its recording
    };
    void LadungFertig();
    void RechnungFertig();

    Fenster& fenster_;
    tarvolin::Rundenwahl wahl_;  // the file, the lap and the last usable fields, kept at close
    std::shared_ptr<const tarvolin::GeleseneRunden> runden_;
    tarvolin::Rundenwahl geladen_;  // as read when the window opened
    std::vector<tarvolin::UnbrauchbarerEintrag> unbrauchbar_;  // stored numbers it could not use
    std::size_t gewaehlt_ = 0;  // index of the lap in runden_
    std::shared_ptr<const tarvolin::Streckenlinie> linie_;
    bool linieGemacht_ = false;             // linie_ (null when refused) is made for the lap loaded
    std::optional<double> linieGlaettung_;  // the smoothing linie_ was made with (nothing: from the data)
    std::optional<std::string> linienMangel_;  // why the lap has no line (too long, too short)
    unsigned linieNummer_ = 0;    // counts the lines made
    std::vector<tarvolin::Tempopunkt> aufgezeichnet_;
    std::vector<double> aufgezeichnetesTempo_;  // m/s at each metre of the line from the cleaned times
    bool felderGueltig_ = true;
    std::optional<tarvolin::Rundenergebnis> ergebnis_;
    bool fahrleistungVerbunden_ = false;
    bool fuellen_ = false;
    struct Gemeldet {
        unsigned linie;  // linieNummer_, 0 for none
        tarvolin::Rundeneinstellungen einstellungen;
        bool gueltig;
        bool operator==(const Gemeldet&) const = default;
    };
    std::optional<Gemeldet> gemeldet_;  // what other windows last heard of

    QFutureWatcher<Ladung> ladung_;
    QFutureWatcher<Rechnung> rechnung_;
    // Each tells its running work that it is stale; set too once its result has been shown.
    std::shared_ptr<std::atomic<bool>> ladungAbbruch_, rechnungAbbruch_;
    struct Ladeauftrag {
        QString datei;
        int runde = 0;
        bool melden = false;
        QString hinweisVorher;
    } ladeauftrag_;
    // What the computation started found missing before the ride (a field, the curve, the main
    // window's set-up): empty text for a field, whose line names it already.
    std::optional<QString> rechnungsMangel_;
    std::optional<double> rechnungGlaettung_;
};
