#include "fenster/rundendaten.h"

#include <QFile>
#include <QFileInfo>

#include "core/storage/inifile.h"
#include "core/strecke/rundenini.h"
#include "core/strecke/rundenlinie.h"
#include "platform/programmordner.h"

using namespace tarvolin;

namespace {

// The line last made from the settings file, and what it was made from.
struct Zwischenspeicher {
    QString datei;
    QDateTime geaendert;
    qint64 groesse = -1;
    int runde = 0;
    std::optional<double> glaettung;
    std::shared_ptr<const Streckenlinie> linie;
};

std::shared_ptr<const Streckenlinie> LinieAusDatei(const QString& datei, int runde, std::optional<double> glaettung) {
    static Zwischenspeicher speicher;
    const QFileInfo info(datei);
    if (!info.isFile()) return nullptr;
    if (speicher.linie && speicher.datei == datei && speicher.geaendert == info.lastModified() &&
        speicher.groesse == info.size() && speicher.runde == runde && speicher.glaettung == glaettung)
        return speicher.linie;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray inhalt = f.readAll();
    const auto gelesen = RundenLesen(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
    const auto* runden = std::get_if<GeleseneRunden>(&gelesen);
    if (!runden || runden->Runden.empty()) return nullptr;
    std::size_t index = runden->Vorauswahl;
    for (std::size_t i = 0; i < runden->Runden.size(); ++i)
        if (runde > 0 && runden->Runden[i].Nummer == runde) index = i;
    auto linie = std::make_shared<const Streckenlinie>(
        LinieAusRunde(runden->Runden[std::min(index, runden->Runden.size() - 1)], glaettung).Linie);
    speicher = {datei, info.lastModified(), info.size(), runde, glaettung, linie};
    return linie;
}

}  // namespace

std::optional<Streckenrunde> Rundendaten::Wert() const {
    if (gesetzt_) return wert_;
    const Rundenwahl wahl = RundenwahlLesen(TMemIniFile(plattform::Programmdatei("fahrleistung.ini")));
    if (wahl.Datei.empty()) return std::nullopt;
    auto linie = LinieAusDatei(QString::fromStdString(wahl.Datei), wahl.Runde, wahl.Einstellungen.Glaettung);
    if (!linie || linie->Punkte.empty()) return std::nullopt;
    return Streckenrunde{std::move(linie), wahl.Einstellungen};
}
