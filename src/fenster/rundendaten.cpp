/*
 * Supplies the chosen lap to other windows, either as the lap window reported it or from the
 * settings file. In the second case Wert compares a key of file state, lap and smoothing with the
 * last finished one, starts a worker when it is new and returns nothing meanwhile. When the worker
 * ends, Fertig stores the line and emits Geaendert, upon which listeners ask Wert again.
 */
#include "fenster/rundendaten.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include "core/storage/dateizugriff.h"
#include "core/storage/inifile.h"
#include "core/strecke/rundengrenzen.h"
#include "core/strecke/rundenini.h"
#include "platform/programmordner.h"
#include "platform/schutz.h"
#include "platform/systemname.h"

using namespace tarvolin;

namespace {

// Off the window's thread: the file through the import's reader, the lap, its bounded line.
std::shared_ptr<const Streckenlinie> LinieAusDatei(const std::filesystem::path& pfad, int runde, std::optional<double> glaettung) {
    const auto gelesen = dateizugriff::ImportLesen(pfad, RundendateiMax, "");
    if (gelesen.fehler) return nullptr;
    const auto runden = RundenLesen(gelesen.bytes);
    const auto* r = std::get_if<GeleseneRunden>(&runden);
    if (!r || r->Runden.empty()) return nullptr;
    // The reader's preselected lap stays unless a positive number matches: for laps 3, 4, 5 a
    // choice of 4 gives index 1, a choice of 9 changes nothing.
    std::size_t index = r->Vorauswahl;
    for (std::size_t i = 0; i < r->Runden.size(); ++i)
        if (runde > 0 && r->Runden[i].Nummer == runde) index = i;
    return RundenlinieBilden(r->Runden[std::min(index, r->Runden.size() - 1)], glaettung).Linie;
}

}  // namespace

Rundendaten::Rundendaten(QObject* parent) : QObject(parent) {
    connect(&arbeit_, &QFutureWatcherBase::finished, this, [this] { plattform::Schutz([this] { Fertig(); }); });
}

void Rundendaten::Fertig() {
    // After Abwarten the finished signal may still arrive; inArbeit_ is empty by then and nothing
    // is reported twice.
    if (!inArbeit_ || arbeit_.future().resultCount() == 0) return;
    fertig_ = inArbeit_;
    inArbeit_.reset();
    linie_ = arbeit_.result();
    emit Geaendert();
}

void Rundendaten::Abwarten() {
    arbeit_.waitForFinished();
    Fertig();
}

std::optional<Streckenrunde> Rundendaten::Wert() const {
    // Once the lap window has reported, even "no lap" counts and the settings file is left alone.
    if (gesetzt_) return wert_;
    const Rundenwahl wahl = RundenwahlLesen(TMemIniFile(plattform::Programmdatei("fahrleistung.ini")));
    if (wahl.Datei.empty()) return std::nullopt;
    const QString datei = QString::fromStdString(wahl.Datei);
    // Asking what the path is never opens it, so a pipe there cannot block.
    const QFileInfo info(datei);
    if (!info.isFile()) return std::nullopt;
    const Schluessel schluessel{datei, info.lastModified(), info.size(), wahl.Runde, wahl.Einstellungen.Glaettung};
    if (fertig_ == schluessel) {
        // A refused file is remembered too, so it is not read again until its key changes.
        if (!linie_ || linie_->Punkte.empty()) return std::nullopt;
        return Streckenrunde{linie_, wahl.Einstellungen};
    }
    if (inArbeit_ != schluessel) {
        // Noted before the start, so repeated calls with the same key do not launch a second
        // worker.
        inArbeit_ = schluessel;
        arbeit_.setFuture(QtConcurrent::run(
            [pfad = plattform::Systempfad(datei), runde = wahl.Runde, glaettung = wahl.Einstellungen.Glaettung] {
                return LinieAusDatei(pfad, runde, glaettung);
            }));
    }
    return std::nullopt;
}
