// The window "Strecke"'s work off its thread: reading a lap file, making the lap's line and riding
// it. Each start makes the running work of its kind stale; a result is shown only while it is the
// newest, so typing on or loading another file never waits for older work.
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include "core/fahrleistung/fahrleistung.h"
#include "core/fahrleistung/unbrauchbarewerte.h"
#include "core/numeric/konvertierung.h"
#include "core/storage/dateizugriff.h"
#include "core/strecke/nachbarhinweis.h"
#include "core/strecke/rundenini.h"
#include "core/strecke/streckentexte.h"
#include "fenster/fahrleistungsdaten.h"
#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "platform/desktop.h"
#include "platform/regional.h"
#include "platform/systemname.h"
#include "platform/zugaenglichkeit.h"
#include "strecke/strecke.h"
#include "ui_strecke.h"

using namespace tarvolin;

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Marks the previous job as stale through the flag its worker still holds, then hands out a fresh
// flag that starts as false. Window and worker share ownership, so an old flag lives until its
// worker lets go of it.
std::shared_ptr<std::atomic<bool>> NeuerAuftrag(std::shared_ptr<std::atomic<bool>>& abbruch) {
    if (abbruch) *abbruch = true;
    abbruch = std::make_shared<std::atomic<bool>>(false);
    return abbruch;
}

// Shown once: the finished signal of stale work, or a second one, finds its flag set.
bool Aktuell(const std::shared_ptr<std::atomic<bool>>& abbruch) { return abbruch && !abbruch->exchange(true); }

}  // namespace

void TStrecke::DateiLaden(const QString& datei, int runde, bool melden) {
    const QString name = QFileInfo(datei).fileName();
    // the note to put back should the file be refused: the one before any reading still running
    const bool liest = ladungAbbruch_ && !*ladungAbbruch_;
    // The label must be read before the next line overwrites it. If file B is started while A is
    // still being read, the label holds A's reading note, so B takes over the text saved for A and
    // a refused B brings that back.
    ladeauftrag_ = {datei, runde, melden, liest ? ladeauftrag_.hinweisVorher : ui->L_Hinweis->text()};
    plattform::Meldezeile(*ui->L_Hinweis, QStringLiteral("„%1“ wird gelesen …").arg(name), false);
    const auto abbruch = NeuerAuftrag(ladungAbbruch_);
    const std::filesystem::path pfad = plattform::Systempfad(datei);
    const std::string nameText = name.toStdString();
    // The worker gets copies of path, name and flag and touches no widget or member, so the window
    // can go on changing meanwhile. A stale job returns neither laps nor an error; LadungFertig
    // drops it by its flag.
    ladung_.setFuture(QtConcurrent::run([pfad, nameText, abbruch] {
        Ladung l;
        if (*abbruch) return l;  // stale before it began
        const auto gelesen = dateizugriff::ImportLesen(pfad, RundendateiMax, "„" + nameText + "“");
        if (gelesen.fehler) {
            l.fehler = *gelesen.fehler;
            return l;
        }
        if (*abbruch) return l;
        // A string in the variant is the reason for refusal. Laps are passed on only if there is
        // at least one, which LadungFertig relies on when it subtracts 1 from their number.
        auto runden = RundenLesen(gelesen.bytes);
        if (const auto* grund = std::get_if<std::string>(&runden))
            l.fehler = "Die Runde in „" + nameText + "“ kann nicht gelesen werden: " + *grund;
        else if (std::get<GeleseneRunden>(runden).Runden.empty())
            l.fehler = "„" + nameText + "“ enthält keine Runde.";
        else
            l.runden = std::make_shared<const GeleseneRunden>(std::move(std::get<GeleseneRunden>(runden)));
        return l;
    }));
}

void TStrecke::LadungFertig() {
    // Aktuell comes first so that the flag is used up even when the worker delivered no result, as
    // after an exception. Otherwise Beschaeftigt would stay true and Abwarten would not end.
    if (!Aktuell(ladungAbbruch_) || ladung_.future().resultCount() == 0) return;
    const Ladung l = ladung_.result();
    const Ladeauftrag& a = ladeauftrag_;
    // A refused file leaves the former lap, line, result and wahl_ as they were.
    if (!l.runden) {
        plattform::Meldezeile(*ui->L_Hinweis, a.hinweisVorher, false);
        if (a.melden) plattform::desktop().Meldung(Text(l.fehler));
        else ui->L_Datei->setText(QStringLiteral("„%1“ kann nicht mehr gelesen werden: %2").arg(a.datei, Text(l.fehler)));
        return;
    }
    runden_ = l.runden;
    // The file's preselection, held within the list, is the starting point; a wanted number above
    // 0 overrides it if found. With laps numbered 4, 5, 6 and runde 5, gewaehlt_ becomes 1; with
    // runde 0 or 9 the preselection stays.
    gewaehlt_ = std::min(runden_->Vorauswahl, runden_->Runden.size() - 1);
    for (std::size_t i = 0; i < runden_->Runden.size(); ++i)
        if (a.runde > 0 && runden_->Runden[i].Nummer == a.runde) gewaehlt_ = i;
    wahl_.Datei = a.datei.toStdString();
    wahl_.Runde = runden_->Runden[gewaehlt_].Nummer;

    const char t = plattform::Regional().dezimaltrenner;
    {
        // Refilling the box would otherwise send its change signals while entries and choice do
        // not match yet.
        const QSignalBlocker still(ui->CB_Runde);
        ui->CB_Runde->clear();
        for (const tarvolin::Runde& r : runden_->Runden) ui->CB_Runde->addItem(Text(Rundenauswahl(r, t)));
        ui->CB_Runde->setCurrentIndex(static_cast<int>(gewaehlt_));
        ui->CB_Runde->setEnabled(runden_->Runden.size() > 1);
    }
    QString zeile = QFileInfo(a.datei).fileName();
    for (const std::string& h : runden_->Hinweise) zeile += QStringLiteral("\n") + Text(h);
    plattform::Meldezeile(*ui->L_Datei, zeile, false);
    ui->L_Datei->setToolTip(a.datei);
    plattform::Meldezeile(*ui->L_Hinweis, QString(), false);
    // Forces Rechnen to make a line from the new lap even when the smoothing is unchanged.
    linie_.reset();
    linienMangel_.reset();
    linieGemacht_ = false;
    Rechnen();
    // Comes after Rechnen, which has read the fields into wahl_. The load from LoadIni passes
    // melden as false and so does not write the file back.
    if (a.melden) SaveIni();
}

void TStrecke::Melden() {
    // Other windows hear only of a new lap or new fields, not of each recomputation.
    const Gemeldet jetzt{linie_ ? linieNummer_ : 0, wahl_.Einstellungen, felderGueltig_};
    if (!gemeldet_ || !(*gemeldet_ == jetzt)) {
        // Stored before Setzen, so a call coming back here with the same state reports nothing
        // more.
        gemeldet_ = jetzt;
        fenster_.Runde.Setzen(Runde());
    }
}

void TStrecke::Rechnen() {
    // LoadIni sets this while it fills the fields; reading them half filled would overwrite the
    // settings just loaded into wahl_.
    if (fuellen_) return;
    FahrleistungVerbinden();

    Rundeneinstellungen e = wahl_.Einstellungen;
    const std::optional<std::string> feldfehler = FelderLesen(e);
    felderGueltig_ = !feldfehler;
    // Each usable field is kept for the settings file even while another is not.
    wahl_.Einstellungen = e;
    plattform::Meldezeile(*ui->L_Feldmeldung,
                          Text(feldfehler ? *feldfehler
                                          : UnbrauchbarHinweis("fahrleistung.ini",
                                                               Unveraendert(unbrauchbar_, Rundenzahlen(), wahl_, geladen_))),
                          true);
    // The old ride turns stale, and the new flag is set at once because no worker follows that
    // could use it up; Beschaeftigt then reports no ride.
    if (!runden_) {
        *NeuerAuftrag(rechnungAbbruch_) = true;
        Melden();
        ergebnis_.reset();
        plattform::Meldezeile(*ui->L_Aufbau, QStringLiteral("Erst eine Runde laden."), true);
        ErgebnisLeeren();
        return;
    }

    // What the ride needs besides the line, found here: it costs nothing.
    std::optional<QString> mangel;
    // Stays empty as long as anything is missing. The worker then still makes the line, if a new
    // one is due, but skips the ride.
    std::optional<Fahrleistungseingabe> eingabe;
    Aufbau aufbau;
    int ritzel = 0, kettenrad = 0;
    if (feldfehler) {
        // An empty text differs from no value: the ride is impossible, but the field message
        // already says why, so RechnungFertig clears the result and leaves L_Aufbau alone.
        mangel = QString();
    } else if (const auto daten = fenster_.Fahrdaten.Wert(); !daten) {
        mangel = QStringLiteral("Erst im Fenster „Fahrleistung“ eine Drehmomentkurve eingeben.");
    } else if (!fenster_.Haupt) {
        mangel = QStringLiteral("Kein Hauptfenster.");
    } else {
        Fahrleistungseingabe basis = Fahrleistungsbasis(*daten);
        const Aufbau a = fenster_.Haupt->AktuellerAufbau();
        const auto antrieb = AntriebAusAufbau(a);
        if (const auto* fehler = std::get_if<std::string>(&antrieb)) {
            mangel = Text(*fehler);
        } else {
            basis.Getriebe = std::get<Antrieb>(antrieb);
            ritzel = static_cast<int>(a.Ritzel.Wert.value_or(0));
            kettenrad = static_cast<int>(a.Kettenrad.Wert.value_or(0));
            plattform::Meldezeile(
                *ui->L_Aufbau,
                QStringLiteral("Aufbau%1: Ritzel %2, Kettenrad %3, roter Bereich ab %4 U/min")
                    .arg(a.Titel.empty() ? QString() : QStringLiteral(" „") + Text(a.Titel) + QStringLiteral("“"))
                    .arg(Text(a.Ritzel.Text), Text(a.Kettenrad.Text),
                         basis.Getriebe.RoterBereich ? Text(a.RoterBereich.Text) : QStringLiteral("–")),
                false);
            if (const auto m = EingabeMangel(basis)) mangel = Text(*m);
            else {
                basis.Ritzel = ritzel;
                basis.Kettenrad = kettenrad;
                eingabe = std::move(basis);
                aufbau = a;
            }
        }
    }
    // Kept until RechnungFertig, since a shortcoming of the line, known only then, may take
    // precedence.
    rechnungsMangel_ = mangel;

    // A line is reused while its smoothing is unchanged: a new lean angle keeps it, a smoothing
    // changed from 5 to 8 makes a new one. An attempt that ended without a line counts as made
    // too, so it is not repeated for each edit.
    const bool linieGilt = linieGemacht_ && linieGlaettung_ == wahl_.Einstellungen.Glaettung;
    if (linieGilt) Melden();  // a new line is reported when it is made
    rechnungGlaettung_ = wahl_.Einstellungen.Glaettung;
    const auto abbruch = NeuerAuftrag(rechnungAbbruch_);
    // The worker works on copies and on shared laps and line that it only reads, so a file loaded
    // meanwhile cannot pull them away. The index belongs to the captured runden, not to the
    // member's later state.
    rechnung_.setFuture(QtConcurrent::run(
        [runden = runden_, index = gewaehlt_, glaettung = rechnungGlaettung_, linie = linieGilt ? linie_ : nullptr,
         neu = !linieGilt, zeittempo = linieGilt ? aufgezeichnetesTempo_ : std::vector<double>(), eingabe, aufbau,
         e = wahl_.Einstellungen, ritzel, kettenrad, t = plattform::Regional().dezimaltrenner, abbruch] {
            Rechnung r;
            if (*abbruch) return r;
            const tarvolin::Runde& runde = runden->Runden[index];
            r.neueLinie = neu;
            if (neu) r.linie = RundenlinieBilden(runde, glaettung);
            const std::shared_ptr<const Streckenlinie> l = neu ? r.linie.Linie : linie;
            // A new line goes back even without a ride, so that RechnungFertig can keep and report
            // it.
            if (*abbruch || !l || !eingabe) return r;
            Rundenergebnis ergebnis = RundeFahren(ModellAus(*eingabe), *l, e, ritzel, kettenrad);
            if (ergebnis.Moeglich) {
                r.warnung = Abweichungswarnung(runde, ergebnis, t);
                if (*abbruch) return r;
                // the direction from the neighbours' lap times, then the facts, then corners the
                // recording contradicts
                std::vector<std::string> teile;
                if (const auto n = SchnellsterNachbar(*eingabe, aufbau, *l, e, ritzel, kettenrad, t))
                    teile.push_back(n->Text);
                if (ergebnis.Hinweis) teile.push_back(*ergebnis.Hinweis);
                for (std::string& v : VerrauschteKurven(ergebnis, neu ? r.linie.Zeittempo : zeittempo))
                    teile.push_back(std::move(v));
                // The ride's own hint is already in teile and would appear twice if it were not
                // cleared. Parts A, B and C become "A; B; C"; with no parts the hint stays empty.
                ergebnis.Hinweis.reset();
                for (const std::string& teil : teile) ergebnis.Hinweis = ergebnis.Hinweis ? *ergebnis.Hinweis + "; " + teil : teil;
            }
            r.ergebnis = std::move(ergebnis);
            return r;
        }));
}

void TStrecke::RechnungFertig() {
    if (!Aktuell(rechnungAbbruch_) || rechnung_.future().resultCount() == 0) return;
    Rechnung r = rechnung_.result();
    if (r.neueLinie) {
        linie_ = r.linie.Linie;
        aufgezeichnet_ = std::move(r.linie.Aufgezeichnet);
        aufgezeichnetesTempo_ = std::move(r.linie.Zeittempo);
        linienMangel_ = r.linie.Mangel;
        // Filed under the smoothing the worker was given; Rechnen compares it with the fields to
        // decide on reuse.
        linieGlaettung_ = rechnungGlaettung_;
        linieGemacht_ = true;
        // the file's line with what the cleaning did and, for a smoothing from the data, the scatter
        QString zeile = QFileInfo(QString::fromStdString(wahl_.Datei)).fileName();
        for (const std::string& h : runden_->Hinweise) zeile += QStringLiteral("\n") + Text(h);
        for (const std::string& h : r.linie.Hinweise) zeile += QStringLiteral("\n") + Text(h);
        // No smoothing value means it was derived from the data. The scatter is rounded to one
        // decimal: 1.26 gives 12.6, then 13, then 1.3.
        if (!linieGlaettung_ && r.linie.Streuung > 0)
            zeile += QStringLiteral("\nGlättung aus den Daten: Streuung der Punkte %1 m.")
                         .arg(Text(FloatToStr(std::round(r.linie.Streuung * 10) / 10, plattform::Regional().dezimaltrenner)));
        plattform::Meldezeile(*ui->L_Datei, zeile, false);
        // The new number makes Melden see a change even when lap settings and fields are the same
        // as before.
        ++linieNummer_;
        Melden();
    }
    ergebnis_.reset();
    // A field error, the empty text, comes first, then the line's shortcoming, then whatever else
    // the ride lacks. With both a missing torque curve and an unusable line, the line's text is
    // shown.
    const std::optional<QString> mangel =
        rechnungsMangel_ && rechnungsMangel_->isEmpty() ? rechnungsMangel_
        : linienMangel_                                 ? std::optional<QString>(Text(*linienMangel_))
                                                        : rechnungsMangel_;
    if (mangel) {
        if (!mangel->isEmpty()) plattform::Meldezeile(*ui->L_Aufbau, *mangel, true);
        ErgebnisLeeren();
        return;
    }
    if (!r.ergebnis || !r.ergebnis->Moeglich) {
        ErgebnisLeeren();
        plattform::Meldezeile(*ui->L_Hinweis, QStringLiteral("Mit dieser Übersetzung kommt das Motorrad nicht um die Runde."),
                              true);
        return;
    }
    ergebnis_ = std::move(r.ergebnis);
    ErgebnisZeigen(*ergebnis_, r.warnung);
}

// A flag is set by a newer job or by the handler that takes the result. A worker that has finished
// but whose result is not yet taken therefore still counts as busy.
bool TStrecke::Beschaeftigt() const {
    return (ladungAbbruch_ && !*ladungAbbruch_) || (rechnungAbbruch_ && !*rechnungAbbruch_);
}

// Blocks the calling thread and runs the finish handlers itself instead of waiting for their
// signals; a signal arriving later finds its flag set and does nothing. Reading comes first
// because LadungFertig calls Rechnen, which may start a new ride for the next pass of the loop.
void TStrecke::Abwarten() {
    while (Beschaeftigt()) {
        if (ladungAbbruch_ && !*ladungAbbruch_) {
            ladung_.waitForFinished();
            LadungFertig();
        } else {
            rechnung_.waitForFinished();
            RechnungFertig();
        }
    }
}
