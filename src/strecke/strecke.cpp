#include "strecke/strecke.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QShowEvent>

#include "core/fahrleistung/fahrleistung.h"
#include "core/numeric/konvertierung.h"
#include "core/strecke/nachbarhinweis.h"
#include "core/strecke/rundenlinie.h"
#include "core/strecke/streckentexte.h"
#include "fenster/fahrleistungsdaten.h"
#include "platform/zahltext.h"
#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "platform/zugaenglichkeit.h"
#include "platform/begleiter.h"
#include "platform/desktop.h"
#include "platform/fenstergroesse.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "ui_strecke.h"

using namespace tarvolin;
using namespace tarvolin::plattform;

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

using plattform::ErgebnisSetzen;
using plattform::Meldezeile;

}  // namespace

TStrecke::TStrecke(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TStrecke>()), fenster_(fenster) {
    ui->setupUi(this);
    QTableWidget& t = *ui->T_Abschnitte;
    QStringList titel;
    for (const char* s : Abschnittstitel) titel << QString::fromUtf8(s);
    t.setColumnCount(titel.size());
    t.setHorizontalHeaderLabels(titel);
    t.verticalHeader()->setVisible(false);
    t.verticalHeader()->setDefaultSectionSize(20);
    const int breiten[] = {70, 52, 46, 40, 56};
    for (int s = 0; s < 5; ++s) t.setColumnWidth(s, breiten[s]);
    t.horizontalHeader()->setStretchLastSection(true);
    ui->PB_Diagramm->setAccessibleDescription(
        QStringLiteral("Tempo des Modells, aufgezeichnetes Tempo und Drehzahl in der Farbe des Gangs über der Strecke"));
    ui->PB_Karte->setAccessibleDescription(QStringLiteral("Die Strecke von oben, Norden oben, die Kurven nummeriert"));

    using plattform::Ereignis;
    Ereignis(ui->B_Laden, &QPushButton::clicked, this, &TStrecke::B_LadenClick);
    Ereignis(ui->CB_Runde, &QComboBox::activated, this, &TStrecke::CB_RundeChange);
    for (QLineEdit* feld : {ui->E_Schraeglage, ui->E_Bremsverzoegerung, ui->E_Glaettung})
        Ereignis(feld, &QLineEdit::textChanged, this, &TStrecke::FeldChange);
    Ereignis(ui->B_Drucken, &QPushButton::clicked, this, &TStrecke::B_DruckenClick);
    Ereignis(ui->B_Hilfe, &QPushButton::clicked, this, &TStrecke::B_HilfeClick);
    Ereignis(ui->B_Schliessen, &QPushButton::clicked, this, &TStrecke::B_SchliessenClick);
    // Every way of closing (button, title bar, Escape) ends here.
    Ereignis(this, &QDialog::finished, this, &TStrecke::FormClose);
    if (fenster_.Haupt)
        Ereignis(fenster_.Haupt, &Hauptfenster::AufbauGeaendert, this, &TStrecke::HauptfensterGeaendert);
    plattform::Rollbar(*this);
    plattform::InnengroesseBehalten(*this);
    LoadIni();
}

TStrecke::~TStrecke() {
    // Closing the program with the window open keeps its values as closing the window does.
    if (isVisible()) {
        try {
            SaveIni();
        } catch (...) {
        }
    }
}

void TStrecke::Zeigen() {
    setModal(false);
    show();
    raise();
    activateWindow();
}

void TStrecke::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) plattform::Schutz([this] { FormShow(); });
}

void TStrecke::FormShow() {
    if (QWidget* haupt = fenster_.Haupt ? fenster_.Haupt->Rahmen() : nullptr) plattform::NebenHauptfenster(*this, *haupt);
    Rechnen();
}

void TStrecke::FormClose() { SaveIni(); }

void TStrecke::B_SchliessenClick() { reject(); }

void TStrecke::HauptfensterGeaendert() {
    // A hidden window computes when it is shown again.
    if (isVisible()) Rechnen();
}

void TStrecke::FahrleistungGeaendert() {
    if (isVisible()) Rechnen();
}

void TStrecke::FahrleistungVerbinden() {
    if (fahrleistungVerbunden_) return;
    plattform::Ereignis(&fenster_.Fahrdaten, &Fahrleistungsdaten::Geaendert, this, &TStrecke::FahrleistungGeaendert);
    fahrleistungVerbunden_ = true;
}

std::optional<Streckenrunde> TStrecke::Runde() const {
    if (!linie_ || linie_->Punkte.empty() || !felderGueltig_) return std::nullopt;
    return Streckenrunde{linie_, wahl_.Einstellungen};
}

void TStrecke::B_LadenClick() {
    const std::optional<QString> datei = plattform::desktop().Oeffnen(
        {.titel = QStringLiteral("Runde laden ..."),
         .filterBeschreibung = QStringLiteral("Runden [*.csv *.txt *.gpx]"),
         .filterMuster = QStringLiteral("*.csv *.txt *.gpx"),
         .standardEndung = {}});
    if (!datei) return;
    if (DateiLaden(*datei, 0, true)) SaveIni();
}

bool TStrecke::DateiLaden(const QString& datei, int runde, bool melden) {
    const QString name = QFileInfo(datei).fileName();
    const auto fehler = [&](const QString& text) {
        if (melden) plattform::desktop().Meldung(text);
        return false;
    };
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return fehler(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2").arg(datei, f.errorString()));
    const QByteArray inhalt = f.readAll();
    auto gelesen = RundenLesen(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
    if (const auto* grund = std::get_if<std::string>(&gelesen))
        return fehler(QStringLiteral("Die Runde in „%1“ kann nicht gelesen werden: %2").arg(name, Text(*grund)));
    GeleseneRunden& neu = std::get<GeleseneRunden>(gelesen);
    if (neu.Runden.empty()) return fehler(QStringLiteral("„%1“ enthält keine Runde.").arg(name));

    runden_ = std::move(neu);
    gewaehlt_ = std::min(runden_->Vorauswahl, runden_->Runden.size() - 1);
    for (std::size_t i = 0; i < runden_->Runden.size(); ++i)
        if (runde > 0 && runden_->Runden[i].Nummer == runde) gewaehlt_ = i;
    wahl_.Datei = datei.toStdString();
    wahl_.Runde = runden_->Runden[gewaehlt_].Nummer;

    const char t = plattform::Regional().dezimaltrenner;
    {
        const QSignalBlocker still(ui->CB_Runde);
        ui->CB_Runde->clear();
        for (const tarvolin::Runde& r : runden_->Runden) ui->CB_Runde->addItem(Text(Rundenauswahl(r, t)));
        ui->CB_Runde->setCurrentIndex(static_cast<int>(gewaehlt_));
        ui->CB_Runde->setEnabled(runden_->Runden.size() > 1);
    }
    QString zeile = name;
    for (const std::string& h : runden_->Hinweise) zeile += QStringLiteral("\n") + Text(h);
    Meldezeile(*ui->L_Datei, zeile, false);
    ui->L_Datei->setToolTip(datei);
    linie_.reset();
    Rechnen();
    return true;
}

void TStrecke::CB_RundeChange() {
    const int i = ui->CB_Runde->currentIndex();
    if (!runden_ || i < 0 || i >= static_cast<int>(runden_->Runden.size())) return;
    gewaehlt_ = static_cast<std::size_t>(i);
    wahl_.Runde = runden_->Runden[gewaehlt_].Nummer;
    linie_.reset();
    Rechnen();
}

void TStrecke::FeldChange() {
    if (!fuellen_) Rechnen();
}

void TStrecke::FeldMarkieren(QLineEdit* feld, const std::optional<std::string>& fehler) {
    feld->setStyleSheet(fehler ? QStringLiteral("QLineEdit { background: #ffd8d8; }") : QString());
    feld->setToolTip(fehler ? Text(*fehler) : QString());
}

std::optional<std::string> TStrecke::FelderLesen(Rundeneinstellungen& e) {
    struct Feld {
        QLineEdit* edit;
        Rundenfeld feld;
        double* ziel;
        std::optional<double>* leerErlaubt;  // an empty field leaves the value to the data
    };
    const Feld felder[] = {{ui->E_Schraeglage, Rundenfeld::Schraeglage, &e.Schraeglage, nullptr},
                           {ui->E_Bremsverzoegerung, Rundenfeld::Bremsverzoegerung, &e.Bremsverzoegerung, nullptr},
                           {ui->E_Glaettung, Rundenfeld::Glaettung, nullptr, &e.Glaettung}};
    const char trenner = plattform::Regional().dezimaltrenner;
    std::optional<std::string> erster;
    for (const Feld& f : felder) {
        if (f.leerErlaubt && f.edit->text().trimmed().isEmpty()) {
            FeldMarkieren(f.edit, std::nullopt);
            f.leerErlaubt->reset();
            continue;
        }
        const Gelesen gelesen = ZahlLesen(f.edit->text());
        std::optional<std::string> fehler;
        if (!gelesen.wert)
            fehler = gelesen.fehler == Zahlfehler::Leer ? std::string("bitte einen Wert eingeben") : KeineZahl(f.edit->text());
        else
            fehler = WertMangel(f.feld, *gelesen.wert, trenner);
        FeldMarkieren(f.edit, fehler);
        if (fehler && !erster) erster = f.edit->accessibleName().toStdString() + ": " + *fehler + ".";
        if (!fehler && f.ziel) *f.ziel = *gelesen.wert;
        if (!fehler && f.leerErlaubt) *f.leerErlaubt = *gelesen.wert;
    }
    return erster;
}

void TStrecke::LinieBilden() {
    if (!runden_) return;
    if (linie_ && linieGlaettung_ == wahl_.Einstellungen.Glaettung) return;
    const tarvolin::Runde& r = runden_->Runden[gewaehlt_];
    Rundenlinie gebaut = LinieAusRunde(r, wahl_.Einstellungen.Glaettung);
    linie_ = std::make_shared<const Streckenlinie>(std::move(gebaut.Linie));
    linieGlaettung_ = wahl_.Einstellungen.Glaettung;
    ++linieNummer_;
    aufgezeichnet_ = AufgezeichnetesTempo(r, *linie_);
    aufgezeichnetesTempo_ = TempoAusZeit(gebaut);
    if (aufgezeichnet_.empty())
        for (std::size_t i = 0; i < aufgezeichnetesTempo_.size(); i += 5)
            aufgezeichnet_.push_back({static_cast<double>(i) * linie_->Laenge / static_cast<double>(aufgezeichnetesTempo_.size()),
                                      aufgezeichnetesTempo_[i]});
    const char t = plattform::Regional().dezimaltrenner;
    QString zeile = QFileInfo(QString::fromStdString(wahl_.Datei)).fileName();
    for (const std::string& h : runden_->Hinweise) zeile += QStringLiteral("\n") + Text(h);
    for (const std::string& h : gebaut.Hinweise) zeile += QStringLiteral("\n") + Text(h);
    if (!linieGlaettung_ && gebaut.Streuung > 0)
        zeile += QStringLiteral("\nGlättung aus den Daten: Streuung der Punkte %1 m.").arg(Text(FloatToStr(std::round(gebaut.Streuung * 10) / 10, t)));
    Meldezeile(*ui->L_Datei, zeile, false);
}

void TStrecke::Rechnen() {
    if (fuellen_) return;
    ergebnis_.reset();
    FahrleistungVerbinden();

    Rundeneinstellungen e = wahl_.Einstellungen;
    const std::optional<std::string> feldfehler = FelderLesen(e);
    Meldezeile(*ui->L_Feldmeldung, feldfehler ? Text(*feldfehler) : QString(), true);
    felderGueltig_ = !feldfehler;
    // Each usable field is kept for the settings file even while another is not.
    wahl_.Einstellungen = e;
    LinieBilden();
    // Other windows hear only of a new lap or new fields, not of each recomputation.
    const Gemeldet jetzt{linie_ ? linieNummer_ : 0, wahl_.Einstellungen, felderGueltig_};
    if (!gemeldet_ || !(*gemeldet_ == jetzt)) {
        gemeldet_ = jetzt;
        fenster_.Runde.Setzen(Runde());
    }

    std::optional<QString> mangel;
    Fahrleistungseingabe eingabe;
    if (!runden_) {
        mangel = QStringLiteral("Erst eine Runde laden.");
    } else if (feldfehler) {
        mangel = QString();
    } else if (!linie_ || linie_->Punkte.empty()) {
        mangel = QStringLiteral("Die Runde ist zu kurz für eine Rechnung.");
    } else if (const auto daten = fenster_.Fahrdaten.Wert(); !daten) {
        mangel = QStringLiteral("Erst im Fenster „Fahrleistung“ eine Drehmomentkurve eingeben.");
    } else if (!fenster_.Haupt) {
        mangel = QStringLiteral("Kein Hauptfenster.");
    } else {
        eingabe = Fahrleistungsbasis(*daten);
        const Aufbau a = fenster_.Haupt->AktuellerAufbau();
        const auto antrieb = AntriebAusAufbau(a);
        if (const auto* fehler = std::get_if<std::string>(&antrieb)) {
            mangel = Text(*fehler);
        } else {
            eingabe.Getriebe = std::get<Antrieb>(antrieb);
            eingabe.Ritzel = static_cast<int>(a.Ritzel.Wert.value_or(0));
            eingabe.Kettenrad = static_cast<int>(a.Kettenrad.Wert.value_or(0));
            Meldezeile(*ui->L_Aufbau,
                       QStringLiteral("Aufbau%1: Ritzel %2, Kettenrad %3, roter Bereich ab %4 U/min")
                           .arg(a.Titel.empty() ? QString() : QStringLiteral(" „") + Text(a.Titel) + QStringLiteral("“"))
                           .arg(Text(a.Ritzel.Text), Text(a.Kettenrad.Text),
                                eingabe.Getriebe.RoterBereich ? Text(a.RoterBereich.Text) : QStringLiteral("–")),
                       false);
            if (const auto m = EingabeMangel(eingabe)) mangel = Text(*m);
        }
    }
    if (mangel) {
        if (!mangel->isEmpty()) Meldezeile(*ui->L_Aufbau, *mangel, true);
        ErgebnisLeeren();
        return;
    }
    Rundenergebnis r = RundeFahren(ModellAus(eingabe), *linie_, wahl_.Einstellungen, eingabe.Ritzel, eingabe.Kettenrad);
    if (!r.Moeglich) {
        ErgebnisLeeren();
        Meldezeile(*ui->L_Hinweis, QStringLiteral("Mit dieser Übersetzung kommt das Motorrad nicht um die Runde."), true);
        return;
    }
    // the direction from the neighbours' lap times, then the facts, then corners the recording contradicts
    std::vector<std::string> teile;
    if (const auto n = SchnellsterNachbar(eingabe, fenster_.Haupt->AktuellerAufbau(), *linie_, wahl_.Einstellungen,
                                          eingabe.Ritzel, eingabe.Kettenrad, plattform::Regional().dezimaltrenner))
        teile.push_back(n->Text);
    if (r.Hinweis) teile.push_back(*r.Hinweis);
    for (std::string& v : VerrauschteKurven(r, aufgezeichnetesTempo_)) teile.push_back(std::move(v));
    r.Hinweis.reset();
    for (const std::string& t : teile) r.Hinweis = r.Hinweis ? *r.Hinweis + "; " + t : t;
    ergebnis_ = std::move(r);
    ErgebnisZeigen(*ergebnis_);
}

void TStrecke::ErgebnisLeeren() {
    for (QLabel* p : {ui->P_Rundenzeit, ui->P_Aufgezeichnet, ui->P_Laenge, ui->P_Hoechst})
        ErgebnisSetzen(*p, QString::fromUtf8(NichtErreicht));
    ui->T_Abschnitte->setRowCount(0);
    Meldezeile(*ui->L_Hinweis, QString(), false);
    ui->PB_Diagramm->Loeschen();
    ui->PB_Karte->Loeschen();
}

void TStrecke::ErgebnisZeigen(const Rundenergebnis& r) {
    const char t = plattform::Regional().dezimaltrenner;
    QLabel* panels[] = {ui->P_Rundenzeit, ui->P_Aufgezeichnet, ui->P_Laenge, ui->P_Hoechst};
    const auto zeilen = Rundenzeilen(r, runden_->Runden[gewaehlt_].AufgezeichneteZeit, t);
    for (std::size_t i = 0; i < zeilen.size(); ++i) ErgebnisSetzen(*panels[i], Text(zeilen[i].Wert));

    QTableWidget* tabelle = ui->T_Abschnitte;
    const auto abschnitte = Abschnittszeilen(r);
    tabelle->setRowCount(static_cast<int>(abschnitte.size()));
    for (int z = 0; z < tabelle->rowCount(); ++z) {
        const auto& zeile = abschnitte[static_cast<std::size_t>(z)];
        for (int s = 0; s < tabelle->columnCount(); ++s) {
            auto* zelle = new QTableWidgetItem(Text(zeile[static_cast<std::size_t>(s)]));
            zelle->setTextAlignment(s == 0 || s == 5 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (s == 5 && !zeile[5].empty()) zelle->setForeground(QColor(192, 0, 0));
            tabelle->setItem(z, s, zelle);
        }
    }
    Meldezeile(*ui->L_Hinweis, r.Hinweis ? Text(*r.Hinweis) : QString(), false);

    const QSize d = ui->PB_Diagramm->size();
    ui->PB_Diagramm->Loeschen();
    ui->PB_Diagramm->Zeichnen([&](Canvas& c) {
        StreckendiagrammZeichnen(c, StreckendiagrammBildschirm(d.width(), d.height()), r, aufgezeichnet_);
    });
    const QSize k = ui->PB_Karte->size();
    ui->PB_Karte->Loeschen();
    ui->PB_Karte->Zeichnen([&](Canvas& c) { StreckenkarteZeichnen(c, StreckenkarteBildschirm(k.width(), k.height()), *linie_, r); });
}
