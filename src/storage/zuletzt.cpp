#include "storage/zuletzt.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>
#include <string>

#include "core/storage/cp1252.h"
#include "core/storage/inifile.h"
#include "platform/steuerelemente.h"

namespace tarvolin {
namespace {

std::string Schluessel(int i) { return "Datei" + std::to_string(i + 1); }

// The settings file holds Windows-1252: a name it cannot hold is kept as a file URL, all ASCII.
std::string AlsWert(const QString& datei) {
    const std::string utf8 = datei.toStdString();
    if (Cp1252NachUtf8(Utf8NachCp1252(utf8)) == utf8 && !datei.startsWith(QLatin1String("file:"))) return utf8;
    return QUrl::fromLocalFile(datei).toEncoded().toStdString();
}

QString AusWert(const std::string& wert) {
    const QString text = QString::fromStdString(wert);
    if (text.startsWith(QLatin1String("file:"))) return QUrl::fromEncoded(QByteArray::fromStdString(wert)).toLocalFile();
    return text;
}

QString Menuetext(int i, const QString& datei) {
    QString pfad = QDir::toNativeSeparators(datei);
    pfad.replace(u'&', QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(i + 1).arg(pfad);
}

}  // namespace

ZuletztGeoeffnet::ZuletztGeoeffnet(QMenu& menue, std::function<void(const QString&)> oeffnen, QObject* parent)
    : QObject(parent), menue_(menue), oeffnen_(std::move(oeffnen)) {
    plattform::Ereignis(&menue_, &QMenu::aboutToShow, this, &ZuletztGeoeffnet::MenueAufbauen);
    Geaendert();
}

void ZuletztGeoeffnet::Laden(const TMemIniFile& ini) {
    dateien_.clear();
    for (int i = 0; i < Hoechstzahl; ++i) {
        const QString datei = AusWert(ini.ReadString(Abschnitt, Schluessel(i), ""));
        if (!datei.isEmpty() && !dateien_.contains(datei)) dateien_ << datei;
    }
    Geaendert();
}

void ZuletztGeoeffnet::Speichern(TMemIniFile& ini) const {
    // A file that never had a list gets no empty section.
    const std::string fehlt = "\x01";
    bool vorhanden = false;
    for (int i = 0; i < Hoechstzahl && !vorhanden; ++i) vorhanden = ini.ReadString(Abschnitt, Schluessel(i), fehlt) != fehlt;
    if (dateien_.isEmpty() && !vorhanden) return;
    for (int i = 0; i < Hoechstzahl; ++i)
        ini.WriteString(Abschnitt, Schluessel(i), i < dateien_.size() ? AlsWert(dateien_[i]) : std::string());
}

void ZuletztGeoeffnet::Hinzufuegen(const QString& datei) {
    const QString absolut = QFileInfo(datei).absoluteFilePath();
    dateien_.removeAll(absolut);
    dateien_.prepend(absolut);
    while (dateien_.size() > Hoechstzahl) dateien_.removeLast();
    Geaendert();
}

void ZuletztGeoeffnet::Leeren() {
    dateien_.clear();
    Geaendert();
}

void ZuletztGeoeffnet::Geaendert() {
    // The entries are built when the menu opens: an entry may be the one whose click is running.
    menue_.menuAction()->setEnabled(!dateien_.isEmpty());
}

void ZuletztGeoeffnet::MenueAufbauen() {
    menue_.clear();
    for (int i = 0; i < dateien_.size(); ++i) {
        const QString datei = dateien_[i];
        QAction* eintrag = menue_.addAction(Menuetext(i, datei));
        eintrag->setEnabled(QFileInfo(datei).isFile());
        connect(eintrag, &QAction::triggered, this, [this, datei] { plattform::Schutz([&] { oeffnen_(datei); }); });
    }
    if (!dateien_.isEmpty()) menue_.addSeparator();
    QAction* leeren = menue_.addAction(QStringLiteral("Liste &leeren"));
    leeren->setObjectName(QStringLiteral("ZuletztLeeren"));
    leeren->setEnabled(!dateien_.isEmpty());
    plattform::Ereignis(leeren, &QAction::triggered, this, &ZuletztGeoeffnet::Leeren);
}

}  // namespace tarvolin
