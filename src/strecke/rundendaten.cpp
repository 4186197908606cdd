/*
 * Answers other windows with the lap that fenster.Strecke holds or, without that window, with a
 * line made from the file the settings name. For the latter, Rundendaten compares a key with the
 * finished one in Speicher, then with the one in work, and starts a worker if neither matches. The
 * watcher's finished signal leads to ArbeitFertig, which fills the cache and emits Bereit, so that
 * asking again finds the line.
 */
#include "strecke/rundendaten.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "core/storage/dateizugriff.h"
#include "core/storage/inifile.h"
#include "core/strecke/rundengrenzen.h"
#include "core/strecke/rundenini.h"
#include "fenster/fenster.h"
#include "platform/programmordner.h"
#include "platform/schutz.h"
#include "platform/systemname.h"
#include "strecke/strecke.h"

using namespace tarvolin;

namespace {

// What a line is made from: the file as it stands, the lap and the smoothing.
struct Schluessel {
    QString datei;
    QDateTime geaendert;
    qint64 groesse = -1;
    int runde = 0;
    double glaettung = -1;
    bool operator==(const Schluessel&) const = default;
};

// Gives null for a file that cannot be read or holds no laps. A lap number above 0 overrides the
// preselection; if it occurs twice the later lap wins, as the search runs to the end.
std::shared_ptr<const Streckenlinie> LinieAusDatei(const std::filesystem::path& pfad, int runde, double glaettung) {
    const auto gelesen = dateizugriff::ImportLesen(pfad, RundendateiMax, "");
    if (gelesen.fehler) return nullptr;
    const auto runden = RundenLesen(gelesen.bytes);
    const auto* r = std::get_if<GeleseneRunden>(&runden);
    if (!r || r->Runden.empty()) return nullptr;
    std::size_t index = r->Vorauswahl;
    for (std::size_t i = 0; i < r->Runden.size(); ++i)
        if (runde > 0 && r->Runden[i].Nummer == runde) index = i;
    // With three laps and a preselection of 5 the index is cut to 2; size() - 1 cannot wrap, since
    // an empty list has returned above.
    return RundenlinieBilden(r->Runden[std::min(index, r->Runden.size() - 1)], glaettung).Linie;
}

// The line last made (or refused: null) and the one being made.
struct Zwischenspeicher {
    std::optional<Schluessel> fertig;
    std::shared_ptr<const Streckenlinie> linie;
    std::optional<Schluessel> inArbeit;
    QFutureWatcher<std::shared_ptr<const Streckenlinie>> arbeit;
};

Zwischenspeicher& Speicher() {
    static Zwischenspeicher speicher;
    return speicher;
}

// Reached from the finished signal and from Abwarten: the second to come finds inArbeit empty and
// sends no further Bereit. The cache is filled first, so a listener that asks at once is served.
void ArbeitFertig() {
    Zwischenspeicher& s = Speicher();
    if (!s.inArbeit || s.arbeit.future().resultCount() == 0) return;
    s.fertig = s.inArbeit;
    s.inArbeit.reset();
    s.linie = s.arbeit.result();
    emit Rundenbereitschaft::Instanz().Bereit();
}

}  // namespace

Rundenbereitschaft& Rundenbereitschaft::Instanz() {
    static Rundenbereitschaft instanz;
    static const bool verbunden = [] {
        QObject::connect(&Speicher().arbeit, &QFutureWatcherBase::finished, &instanz,
                         [] { plattform::Schutz([] { ArbeitFertig(); }); });
        return true;
    }();
    (void)verbunden;
    return instanz;
}

void Rundenbereitschaft::Abwarten() {
    Speicher().arbeit.waitForFinished();
    ArbeitFertig();
}

bool Rundenbereitschaft::Beschaeftigt() const { return Speicher().inArbeit.has_value(); }

std::optional<Streckenrunde> Rundendaten(Fenster& fenster) {
    // Once the window exists its answer stands, even an empty one.
    if (fenster.Strecke) return fenster.Strecke->Runde();
    const Rundenwahl wahl = RundenwahlLesen(TMemIniFile(plattform::Programmdatei("fahrleistung.ini")));
    if (wahl.Datei.empty()) return std::nullopt;
    const QString datei = QString::fromStdString(wahl.Datei);
    // Asking what the path is never opens it, so a pipe there cannot block.
    const QFileInfo info(datei);
    if (!info.isFile()) return std::nullopt;
    const Schluessel schluessel{datei, info.lastModified(), info.size(), wahl.Runde, wahl.Einstellungen.Glaettung};
    Zwischenspeicher& s = Speicher();
    Rundenbereitschaft::Instanz();
    if (s.fertig == schluessel) {
        // A refused file stays in the cache as null and is not read again until its key changes.
        if (!s.linie || s.linie->Punkte.empty()) return std::nullopt;
        return Streckenrunde{s.linie, wahl.Einstellungen};
    }
    // Asking again while the same key is in work starts nothing; another key takes over the
    // watcher.
    if (s.inArbeit != schluessel) {
        s.inArbeit = schluessel;
        s.arbeit.setFuture(QtConcurrent::run(
            [pfad = plattform::Systempfad(datei), runde = wahl.Runde, glaettung = wahl.Einstellungen.Glaettung] {
                return LinieAusDatei(pfad, runde, glaettung);
            }));
    }
    return std::nullopt;
}
