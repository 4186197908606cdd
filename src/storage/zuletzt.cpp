#include "storage/zuletzt.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>
#include <algorithm>
#include <string>

#include "core/storage/dateinamenwert.h"
#include "core/storage/inifile.h"
#include "platform/steuerelemente.h"
#include "platform/systemname.h"

namespace tarvolin {
namespace {

std::string Schluessel(int i) { return "Datei" + std::to_string(i + 1); }

// A long name goes on in "Datei1.2", "Datei1.3", ...: each value stays within what the reader
// takes (2047 characters) with room for a pair of quotes.
std::string Fortsetzung(int i, int stueck) { return Schluessel(i) + "." + std::to_string(stueck + 1); }
constexpr qsizetype kStueck = 2000;

// A name the settings file cannot hold as it stands is kept as a file URL of its bytes.
std::string AlsWert(const QString& datei) { return DateinameAlsWert(plattform::AlsSystemname(datei).toStdString()); }

QString AusWert(const std::string& wert) {
    // Another form of file URL ("file:/..."), as a hand-edited file may hold.
    if (wert.starts_with("file:") && !wert.starts_with("file://"))
        return QUrl::fromEncoded(QByteArray::fromStdString(wert)).toLocalFile();
    return plattform::AusSystemname(QByteArray::fromStdString(DateinameAusWert(wert)));
}

// The reader takes blanks around a value and one pair of enclosing quotes away: a piece that
// would lose any of them is put in quotes.
std::string Geschuetzt(const QString& stueck) {
    const auto rand = [](QChar c) { return c == u' ' || c == u'\t' || c == u'"' || c == u'\''; };
    const std::string text = stueck.toStdString();
    if (stueck.isEmpty() || (!rand(stueck.front()) && !rand(stueck.back()))) return text;
    return "\"" + text + "\"";
}

// Entry i of the list in the file: its first key and the pieces that continue it.
QString EintragLesen(const TMemIniFile& ini, int i) {
    std::string wert = ini.ReadString(ZuletztGeoeffnet::Abschnitt, Schluessel(i), "");
    for (int stueck = 1; !wert.empty(); ++stueck) {
        const std::string weiter = ini.ReadString(ZuletztGeoeffnet::Abschnitt, Fortsetzung(i, stueck), "");
        if (weiter.empty()) break;
        wert += weiter;
    }
    return AusWert(wert);
}

void EintragSchreiben(TMemIniFile& ini, int i, const QString& datei) {
    const QString wert = datei.isEmpty() ? QString() : QString::fromStdString(AlsWert(datei));
    int stueck = 0;
    ini.WriteString(ZuletztGeoeffnet::Abschnitt, Schluessel(i), Geschuetzt(wert.left(kStueck)));
    for (qsizetype ab = kStueck; ab < wert.size(); ab += kStueck)
        ini.WriteString(ZuletztGeoeffnet::Abschnitt, Fortsetzung(i, ++stueck), Geschuetzt(wert.mid(ab, kStueck)));
    // Pieces of a longer name written before are emptied, which ends the name there.
    const std::string fehlt = "\x01";
    while (ini.ReadString(ZuletztGeoeffnet::Abschnitt, Fortsetzung(i, ++stueck), fehlt) != fehlt)
        ini.WriteString(ZuletztGeoeffnet::Abschnitt, Fortsetzung(i, stueck), "");
}

// One name per file: the file a link leads to counts; a file that is gone keeps its absolute name.
QString Dateiname(const QString& datei) {
    const QFileInfo info(datei);
    const QString echt = plattform::Undekodierbar(datei) ? QString() : info.canonicalFilePath();
    return echt.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : echt;
}

QStringList ListeLesen(const TMemIniFile& ini) {
    QStringList dateien;
    for (int i = 0; i < ZuletztGeoeffnet::Hoechstzahl; ++i) {
        const QString eintrag = EintragLesen(ini, i);
        if (eintrag.isEmpty()) continue;
        const QString datei = Dateiname(eintrag);
        if (!dateien.contains(datei)) dateien << datei;
    }
    return dateien;
}

QString Menuetext(int i, const QString& datei) {
    QString pfad = QDir::toNativeSeparators(plattform::Anzeigename(datei));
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
    dateien_ = ListeLesen(ini);
    gesehen_ = dateien_;
    Geaendert();
}

void ZuletztGeoeffnet::Speichern(TMemIniFile& ini) {
    // Another instance may have written its files since: those this one has never seen are newer
    // than any this one found at its start, so they join the list behind the files this one opened
    // itself and before those; files it saw and let go (cleared, pushed out) stay gone.
    const QStringList aufDerPlatte = ListeLesen(ini);
    QStringList zusammen;
    for (const QString& datei : dateien_) {
        if (eigene_.contains(datei)) zusammen << datei;
    }
    for (const QString& datei : aufDerPlatte) {
        if (!dateien_.contains(datei) && !gesehen_.contains(datei)) zusammen << datei;
    }
    for (const QString& datei : dateien_) {
        if (!zusammen.contains(datei)) zusammen << datei;
    }
    dateien_ = zusammen;
    while (dateien_.size() > Hoechstzahl) dateien_.removeLast();
    for (const QString& datei : aufDerPlatte) {
        if (!gesehen_.contains(datei)) gesehen_ << datei;
    }
    Geaendert();

    // A file that never had a list gets no empty section.
    const std::string fehlt = "\x01";
    bool vorhanden = false;
    for (int i = 0; i < Hoechstzahl && !vorhanden; ++i) vorhanden = ini.ReadString(Abschnitt, Schluessel(i), fehlt) != fehlt;
    if (dateien_.isEmpty() && !vorhanden) return;
    for (int i = 0; i < Hoechstzahl; ++i) EintragSchreiben(ini, i, i < dateien_.size() ? dateien_[i] : QString());
}

void ZuletztGeoeffnet::Hinzufuegen(const QString& datei) {
    const QString name = Dateiname(datei);
    dateien_.removeAll(name);
    dateien_.prepend(name);
    if (!gesehen_.contains(name)) gesehen_ << name;
    if (!eigene_.contains(name)) eigene_ << name;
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
        std::error_code ec;
        eintrag->setEnabled(std::filesystem::is_regular_file(plattform::Systempfad(datei), ec));
        connect(eintrag, &QAction::triggered, this, [this, datei] { plattform::Schutz([&] { oeffnen_(datei); }); });
    }
    if (!dateien_.isEmpty()) menue_.addSeparator();
    QAction* leeren = menue_.addAction(QStringLiteral("Liste &leeren"));
    leeren->setObjectName(QStringLiteral("ZuletztLeeren"));
    leeren->setEnabled(!dateien_.isEmpty());
    plattform::Ereignis(leeren, &QAction::triggered, this, &ZuletztGeoeffnet::Leeren);
}

}  // namespace tarvolin
