#pragma once
// The sprocket finder: which front/rear pair gives the wanted change of gearing or top speed, and
// which chain it needs at today's axle distance. A double click hands a pair to the main window.
// It stays open beside the main window and follows its set-up as the user types there.
#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/finder/suche.h"
#include "core/strecke/paarrangfolge.h"
#include "fenster/heutigerantrieb.h"

namespace Ui {
class TRitzelsuche;
}
struct Fenster;

class TRitzelsuche : public QDialog {
    Q_OBJECT

public:
    explicit TRitzelsuche(Fenster& fenster, QWidget* parent = nullptr);
    ~TRitzelsuche() override;

    std::unique_ptr<Ui::TRitzelsuche> ui;

    // Shows the window beside the main window without blocking it, or brings it to the front.
    void Zeigen();

    // Handlers.
    void FormShow();
    void FormClose();
    // The main window's set-up changed: take its drive over and search again.
    void HauptfensterGeaendert();
    void EingabeChange();
    // The riding-performance window read its curve or values again: rank again.
    void FahrleistungGeaendert();
    // The window "Strecke" changed its lap or fields: rank again.
    void RundeGeaendert();
    void CB_GeradeClick();
    void CB_RundeClick();
    void E_AenderungChange();
    void E_VmaxChange();
    void TB_TrefferDblClick();
    // A chain size chosen: its pitch goes into the link length field.
    void CB_KettengroesseSelect();
    // The link length field changed: the choice shows its size or "eigene Länge".
    void E_GliedlaengeChange();
    void B_DruckenClick();
    void B_CloseClick();

    // Routines.
    // Runs the search over the fields as they stand; a failure shows its message in the window.
    void Suchen();
    const std::vector<tarvolin::Treffer>& Treffer() const { return treffer_; }
    // Waits for a ranking under way and shows it (tests, the print-out).
    void RangfolgeAbwarten();
    // How the rows are ordered now.
    tarvolin::Paarordnung Ordnung() const { return ordnung_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing ends here: the close box, Escape and B_Close.
    void done(int ergebnis) override;

private:
    void meldung(const QString& text, bool fehler);
    void SpaltentitelSetzen();
    // While a torque curve (and for the lap a lap) is set and an option is ticked: ranks every pair
    // of the search range by its time off the window's thread; the table shows the hits as found
    // until the ranking arrives. A newer search drops an older ranking.
    void RangfolgeStarten(const tarvolin::SuchEingabe& eingabe);
    void RangfolgeZeigen();
    void ZeilenFuellen(const std::vector<std::optional<double>>& zeiten);
    void SpaltenBreiten();
    // The target's caption and the lines under the table for the kind of top speed shown.
    void VmaxArtZeigen(bool echt);
    // Hears of the riding-performance window's and the lap window's changes once they exist.
    void FahrleistungVerbinden();
    // The bike's data from the main window's set-up: tyre, ratios, red zone, slip. Today's pair is
    // not among them: a pair typed or handed over there is a trial, not what is fitted.
    void AntriebUebernehmen();
    // Today's pair and chain shared with the chain tool: this window's today fields write it and
    // follow it.
    void HeuteVerbinden();
    void HeuteZeigen(HeutigerAntrieb::Feld feld);

    Fenster& fenster_;
    std::vector<tarvolin::Treffer> treffer_;
    tarvolin::Achsraum achsraum_;
    bool echteVmax_ = false;  // a torque curve is set: the top speeds are the riding model's
    // The chain size last shown; typing its length again brings it back, not another of that pitch.
    std::optional<std::size_t> kettengroesse_;
    bool fahrleistungVerbunden_ = false;
    bool rundeVerbunden_ = false;
    tarvolin::Paarordnung ordnung_ = tarvolin::Paarordnung::Ziel;
    tarvolin::Paarordnung gewuenscht_ = tarvolin::Paarordnung::Ziel;  // the ranking under way
    std::string meldung_;  // the search's own line
    bool meldungWarnung_ = false;
    QFutureWatcher<std::vector<tarvolin::PaarZeit>> rangfolge_;
    std::shared_ptr<std::atomic<bool>> abbruch_;  // tells the running ranking that it is stale
    bool fuellen_ = false;  // fields being filled from the other windows: search once at the end
};
