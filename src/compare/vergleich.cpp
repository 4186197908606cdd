#include "compare/vergleich.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QShowEvent>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "fenster/fenster.h"
#include "fenster/dateidialoge.h"
#include "fenster/hauptfenster.h"
#include "core/compare/vergleichsantrieb.h"
#include "core/compare/vergleichsausdruck.h"
#include "core/fahrleistung/fahrleistungstexte.h"
#include "core/fahrleistung/fahrleistungsvergleich.h"
#include "fenster/fahrleistungsdaten.h"
#include "core/strecke/rundenvergleich.h"
#include "fenster/rundendaten.h"
#include "core/compare/vergleichsdiagramm.h"
#include "core/storage/datensatz.h"
#include "core/storage/datensatzpruefung.h"
#include "platform/begleiter.h"
#include "platform/desktop.h"
#include "platform/drucker.h"
#include "platform/fenstergroesse.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/tastatur.h"
#include "ui_vergleich.h"

using namespace tarvolin;

namespace {

// The chart's top-left corner inside the paint area; scales and titles use the margin.
constexpr int DiagrammLinks = 34, DiagrammOben = 24;

QString text(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QLineEdit* feld) { return feld->text().toStdString(); }

// Each column as wide as its heading, the change as wide as its longest text with the word, what
// is left shared out evenly.
void SpaltenBreiten(QTableWidget& t) {
    const QFontMetrics masse(t.horizontalHeader()->font());
    std::vector<int> breiten;
    int summe = 0;
    for (int s = 0; s < t.columnCount(); ++s) {
        int breite = masse.horizontalAdvance(t.horizontalHeaderItem(s)->text());
        if (s == 3) breite = std::max(breite, QFontMetrics(t.font()).horizontalAdvance(QStringLiteral("+100,00 % kürzer")));
        breiten.push_back(breite + 12);
        summe += breiten.back();
    }
    const int rest = std::max(0, t.width() - 2 * t.frameWidth() - summe);
    for (int s = 0; s < t.columnCount(); ++s)
        t.setColumnWidth(s, breiten[static_cast<std::size_t>(s)] + rest / t.columnCount());
}

}  // namespace

TVergleich::TVergleich(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TVergleich>()), fenster_(fenster) {
    ui->setupUi(this);
    QTableWidget* t = ui->Tabelle;
    t->setColumnCount(static_cast<int>(Spaltenzahl + TempoSpaltentitel.size()));
    QStringList titel;
    for (const char* s : Spaltentitel) titel << QString::fromUtf8(s);
    for (const char* s : TempoSpaltentitel) titel << QString::fromUtf8(s);
    t->setHorizontalHeaderLabels(titel);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(20);
    SpaltenBreiten(*t);
    // The panels' look: results on the button face, in the gear colours.
    QPalette palette = t->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    t->setPalette(palette);

    using plattform::Ereignis;
    Ereignis(ui->B_Oeffnen, &QPushButton::clicked, this, &TVergleich::B_OeffnenClick);
    plattform::HilfeTaste(*this, [this] { fenster_.Hilfe("Vergleich"); });
    Ereignis(ui->B_AalsB, &QPushButton::clicked, this, &TVergleich::B_AalsBClick);
    Ereignis(ui->B_DateiVonA, &QPushButton::clicked, this, &TVergleich::B_DateiVonAClick);
    Ereignis(ui->E_Tempo, &QLineEdit::textChanged, this, &TVergleich::Rechnen);
    Ereignis(ui->E_Drehzahl, &QLineEdit::textChanged, this, &TVergleich::Rechnen);
    Ereignis(ui->CB_UmfangAFuerB, &QCheckBox::toggled, this, &TVergleich::CB_UmfangAFuerBClick);
    Ereignis(ui->B_Drucken, &QPushButton::clicked, this, &TVergleich::B_DruckenClick);
    Ereignis(ui->B_Schliessen, &QPushButton::clicked, this, &TVergleich::B_SchliessenClick);
    // Every way of closing (button, title bar, Escape) ends here.
    Ereignis(this, &QDialog::finished, this, &TVergleich::FormClose);
    if (fenster_.Haupt) Ereignis(fenster_.Haupt, &Hauptfenster::AufbauGeaendert, this, &TVergleich::HauptfensterGeaendert);
    QTableWidget* f = ui->T_Fahrleistung;
    f->setColumnCount(4);
    f->verticalHeader()->setVisible(false);
    f->verticalHeader()->setDefaultSectionSize(20);
    f->setColumnWidth(0, 220);
    for (int s = 1; s < 4; ++s) f->setColumnWidth(s, 110);
    f->setPalette(palette);
    f->hide();
    ui->E_Tempo->setAccessibleName(QStringLiteral("Drehzahl bei Geschwindigkeit (km/h)"));
    ui->E_Drehzahl->setAccessibleName(QStringLiteral("Geschwindigkeit bei Drehzahl (U/min)"));
    t->setAccessibleName(QStringLiteral("Übersetzungen A und B"));
    ui->L_Erlaeuterung->setAccessibleName(QStringLiteral("Erläuterung"));
    ui->PaintBox1->setAccessibleName(QStringLiteral("Vergleichsdiagramm"));
    ui->PaintBox1->setAccessibleDescription(
        QStringLiteral("Geschwindigkeit über der Drehzahl für A und B, eine Linie je Gang"));
    plattform::Rollbar(*this);
    plattform::InnengroesseBehalten(*this);
}

TVergleich::~TVergleich() = default;

void TVergleich::Zeigen() {
    setModal(false);
    show();
    raise();
    activateWindow();
}

void TVergleich::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring a minimised window is no new showing.
    if (event->spontaneous()) return;
    if (QWidget* haupt = fenster_.Haupt ? fenster_.Haupt->Rahmen() : nullptr) plattform::NebenHauptfenster(*this, *haupt);
    plattform::Schutz([this] { FormShow(); });
}

void TVergleich::FormShow() {
    AEinlesen();
    TitelZeigen();
    Leeren();
    Rechnen();
}

// A window that stays beside the main one leaves its chart as it is when it closes.
void TVergleich::FormClose() {}

// A stays the main window's set-up while the window is open; a change elsewhere (chart marks,
// the operating point) leaves the comparison as it is.
void TVergleich::HauptfensterGeaendert() {
    if (!isVisible()) return;
    const VergleichsEingabe vorher = eingabe_;
    AEinlesen();
    if (eingabe_.A == vorher.A && eingabe_.Schlupf == vorher.Schlupf && eingabe_.GangSichtbar == vorher.GangSichtbar)
        return;
    TitelZeigen();
    Rechnen();
}

void TVergleich::B_SchliessenClick() { reject(); }

void TVergleich::AEinlesen() {
    aufbauA_ = fenster_.Haupt->AktuellerAufbau();
    const Aufbau& h = aufbauA_;
    VergleichsSeite& a = eingabe_.A;
    a.Name = h.Titel;
    a.Datei = h.Datei;
    a.Felge = h.Felge.Text;
    a.Breite = h.Breite.Text;
    a.Hoehe = h.Hoehe.Text;
    a.Ritzel = h.Ritzel.Text;
    a.Kettenrad = h.Kettenrad.Text;
    a.Primaer = h.Primaer.Text;
    for (std::size_t i = 0; i < 6; ++i) a.Gaenge[i] = h.Gaenge[i].Text;
    a.Schaltpunkt = h.Schaltpunkt.Text;
    a.RoterBereich = h.RoterBereich.Text;
    // A typed circumference belongs to A alone; B keeps its own tyre unless the box says otherwise.
    a.Umfang = h.UmfangGetippt ? h.Umfang.Text : std::string();

    eingabe_.Schlupf = h.Schlupf.Text;
    eingabe_.GangSichtbar = h.GangSichtbar;
    dateiPfadA_ = h.DateiPfad;
    ui->B_DateiVonA->setEnabled(!dateiPfadA_.empty());
    ui->B_DateiVonA->setToolTip(text(dateiPfadA_));
}

void TVergleich::TitelZeigen() {
    ui->P_TitelA->setText(text(eingabe_.A.Name));
    ui->P_DateiA->setText(text(eingabe_.A.Datei));
    ui->P_TitelB->setText(eingabe_.B ? text(eingabe_.B->Name) : QString());
    ui->P_DateiB->setText(eingabe_.B ? text(eingabe_.B->Datei) : QString());
}

void TVergleich::Leeren() {
    ergebnis_.reset();
    ui->Tabelle->setRowCount(0);
    ui->L_Erlaeuterung->clear();
    ui->PaintBox1->Loeschen();
}

void TVergleich::Rechnen() {
    VergleichsEingabe e = eingabe_;
    e.Tempo = text(ui->E_Tempo);
    e.Drehzahl = text(ui->E_Drehzahl);
    // Each side and each typed speed on its own: what cannot be computed shows "–" and says why.
    VergleichsErgebnis r = Vergleichen(e, plattform::Regional());

    TabelleFuellen(r);
    ui->Tabelle->horizontalHeaderItem(3)->setToolTip(text(Aenderungsrichtung(r.Herkunft)));
    HinweisZeigen(r);
    QStringList notizen;
    for (const std::string& zeile : Erlaeuterungen(r)) notizen << text(zeile);
    ui->L_Erlaeuterung->setText(notizen.join('\n'));
    ui->PaintBox1->Loeschen();
    ui->PaintBox1->Zeichnen([&r](Canvas& c) {
        VergleichsdiagrammZeichnen(c, AufSeitenSkaliert(BildschirmLage(DiagrammLinks, DiagrammOben), r), r);
    });
    ergebnis_ = std::move(r);
    FahrleistungZeigen();
}

void TVergleich::FahrleistungGeaendert() {
    if (isVisible()) FahrleistungZeigen();
}

void TVergleich::FahrleistungVerbinden() {
    if (!fahrleistungVerbunden_) {
        plattform::Ereignis(&fenster_.Fahrdaten, &Fahrleistungsdaten::Geaendert, this, &TVergleich::FahrleistungGeaendert);
        fahrleistungVerbunden_ = true;
    }
    // The lap time follows the lap window's lap and fields as well.
    if (!rundeVerbunden_) {
        plattform::Ereignis(&fenster_.Runde, &Rundendaten::Geaendert, this, &TVergleich::FahrleistungGeaendert);
        rundeVerbunden_ = true;
    }
}

void TVergleich::FahrleistungZeigen() {
    QTableWidget* t = ui->T_Fahrleistung;
    FahrleistungVerbinden();
    const std::optional<Fahrleistungseinstellungen> daten = fenster_.Fahrdaten.Wert();
    fahrleistung_.clear();
    if (!daten) {
        t->hide();
        t->setRowCount(0);
        return;
    }
    const Fahrleistungseingabe basis = Fahrleistungsbasis(*daten);
    const char trenner = plattform::Regional().dezimaltrenner;
    const auto antrieb = [&](const VergleichsSeite& seite) -> std::optional<Antrieb> {
        const auto r = AntriebAusSeite(seite, aufbauA_, trenner);
        if (const auto* a = std::get_if<Antrieb>(&r)) return *a;
        return std::nullopt;
    };
    const std::optional<Antrieb> a = antrieb(eingabe_.A);
    const std::optional<VergleichsSeite> seiteB = BWieGerechnet(eingabe_);
    const std::optional<Antrieb> b = seiteB ? antrieb(*seiteB) : std::nullopt;
    // A side that cannot be driven shows "–" throughout (an empty drive fails the core's checks);
    // without B its cells stay empty, as in the table above.
    std::vector<FahrleistungsVergleichszeile> zeilen =
        FahrleistungVergleichen(basis, a.value_or(Antrieb{}), b, trenner);
    if (const std::optional<Streckenrunde> runde = fenster_.Runde.Wert())
        zeilen.push_back(RundenzeitVergleichen(basis, a.value_or(Antrieb{}), b, *runde->Linie, runde->Einstellungen, trenner));
    for (FahrleistungsVergleichszeile& z : zeilen) {
        if (!eingabe_.B) z.B = z.Differenz = "";
    }
    if (eingabe_.Herkunft != BHerkunft::Datei) DifferenzAGegenB(zeilen);
    QStringList titel;
    for (const std::string& s : FahrleistungSpaltentitel(eingabe_.Herkunft)) titel << text(s);
    t->setHorizontalHeaderLabels(titel);
    fahrleistung_ = zeilen;
    t->setRowCount(static_cast<int>(zeilen.size()));
    // Every row in view: a sixth row (the lap time) makes the rows lower.
    t->verticalHeader()->setDefaultSectionSize(
        std::min(20, (t->height() - t->horizontalHeader()->sizeHint().height() - 2) / std::max(1, t->rowCount())));
    for (int z = 0; z < t->rowCount(); ++z) {
        const FahrleistungsVergleichszeile& zeile = zeilen[static_cast<std::size_t>(z)];
        const std::string* zellen[] = {&zeile.Titel, &zeile.A, &zeile.B, &zeile.Differenz};
        for (int s = 0; s < 4; ++s) {
            auto* zelle = new QTableWidgetItem(text(*zellen[s]));
            zelle->setTextAlignment(s == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            t->setItem(z, s, zelle);
        }
    }
    t->show();
}

void TVergleich::HinweisZeigen(const VergleichsErgebnis& r) {
    QStringList gruende;
    if (!r.FehlerTempo.empty()) gruende << QStringLiteral("km/h: ") + text(r.FehlerTempo);
    if (!r.FehlerDrehzahl.empty()) gruende << QStringLiteral("U/min: ") + text(r.FehlerDrehzahl);
    if (!r.FehlerA.empty()) gruende << QStringLiteral("A ohne Werte: ") + text(r.FehlerA);
    if (r.B && !r.FehlerB.empty()) gruende << QStringLiteral("B ohne Werte: ") + text(r.FehlerB);
    QPalette palette = ui->L_Hinweis->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    ui->L_Hinweis->setPalette(palette);
    ui->L_Hinweis->setText(gruende.join(QStringLiteral("   ")));
}

void TVergleich::TabelleFuellen(const VergleichsErgebnis& r) {
    QTableWidget* t = ui->Tabelle;
    t->setRowCount(static_cast<int>(r.zeilen.size()));
    for (int z = 0; z < t->rowCount(); ++z) {
        const VergleichsZeile& zeile = r.zeilen[static_cast<std::size_t>(z)];
        const Farbe f = Gangtextfarbe(zeile.gang);
        for (int s = 0; s < t->columnCount(); ++s) {
            const std::size_t spalte = static_cast<std::size_t>(s);
            const std::string& inhalt = spalte < Spaltenzahl ? zeile.zellen[spalte] : zeile.tempo[spalte - Spaltenzahl];
            auto* zelle = new QTableWidgetItem(text(inhalt));
            zelle->setTextAlignment(Qt::AlignCenter);
            zelle->setForeground(QColor(f.r, f.g, f.b));
            if (spalte < Spaltenzahl && zeile.ueberRot[spalte]) {
                // Above the red zone: a pale red cell, the star in the text, the note below.
                zelle->setBackground(QColor(255, 200, 200));
                zelle->setToolTip(QStringLiteral("Drehzahl über dem roten Bereich"));
            }
            t->setItem(z, s, zelle);
        }
    }
}

std::optional<VergleichsSeite> TVergleich::BLesen(const QString& datei) {
    const QString name = QFileInfo(datei).fileName();
    const auto unlesbar = [&](const QString& grund) {
        plattform::desktop().Meldung(QStringLiteral("Die Datei „%1“ %2").arg(name, grund));
        return std::nullopt;
    };
    const std::filesystem::path pfad(datei.toStdString());
    std::error_code fehler;
    const auto art = std::filesystem::status(pfad, fehler).type();
    if (art != std::filesystem::file_type::not_found && art != std::filesystem::file_type::regular && !fehler)
        return unlesbar(QStringLiteral("lässt sich nicht lesen: sie ist keine gewöhnliche Datei."));
    // A file that cannot be opened throws with the system's text ("Datei nicht gefunden").
    const GelesenerDatensatz gelesen = DatensatzLesen(pfad);
    if (art == std::filesystem::file_type::regular && std::filesystem::file_size(pfad, fehler) == 0 && !fehler)
        return unlesbar(QStringLiteral("ist leer: kein gültiger Datensatz."));
    // The main window's check: size, title length, values.
    const std::string mangel = DateiMangel(gelesen);
    if (!mangel.empty())
        return unlesbar(QStringLiteral("ist kein gültiger Datensatz: %1.").arg(text(mangel)));
    const char trenner = plattform::Regional().dezimaltrenner;
    VergleichsSeite b = SeiteAusDatensatz(gelesen, name.toStdString(), trenner);
    // What passes the checks must also compute.
    VergleichsEingabe probe = eingabe_;
    probe.B = b;
    const VergleichsErgebnis r = Vergleichen(probe, plattform::Regional());
    if (!r.FehlerB.empty() && r.FehlerB != r.FehlerA)
        return unlesbar(QStringLiteral("ist kein gültiger Datensatz: %1.").arg(text(r.FehlerB)));
    if (!gelesen.vollstaendig)
        plattform::desktop().Meldung(QStringLiteral(
            "In dieser Datei sind keine Werte für die Schaltmarke und dem roten Bereich abgespeichert."));
    return b;
}

void TVergleich::B_OeffnenClick() {
    if (const auto gewaehlt = plattform::desktop().Oeffnen(DatensatzOeffnenDialog()))
        BAusDatei(*gewaehlt, BHerkunft::Datei);
}

void TVergleich::B_DateiVonAClick() {
    // The path as it stands now: a file saved since the window was shown counts.
    AEinlesen();
    if (dateiPfadA_.empty()) return;
    BAusDatei(text(dateiPfadA_), BHerkunft::DateiVonA);
}

void TVergleich::BAusDatei(const QString& datei, BHerkunft herkunft) {
    // Read and checked before anything changes: a file that cannot be compared leaves B as it was.
    std::optional<VergleichsSeite> b = BLesen(datei);
    if (!b) return;
    eingabe_.B = std::move(b);
    eingabe_.Herkunft = herkunft;
    TitelZeigen();
    Leeren();
    Rechnen();
}

void TVergleich::B_AalsBClick() {
    eingabe_.B = eingabe_.A;  // with A's typed circumference, if any: the set-up as it stood
    eingabe_.Herkunft = BHerkunft::Gemerkt;
    // Told apart from A by the time it was kept.
    eingabe_.B->Name = GemerktTitel(eingabe_.A.Name, plattform::Jetzt().toString(QStringLiteral("HH:mm")).toStdString());
    TitelZeigen();
    Leeren();
    Rechnen();
}

void TVergleich::CB_UmfangAFuerBClick() {
    eingabe_.UmfangAFuerB = ui->CB_UmfangAFuerB->isChecked();
    Rechnen();
}

void TVergleich::B_DruckenClick() {
    // The page shows what the window shows; a window without a complete comparison computes first.
    if (!ergebnis_) Rechnen();
    const auto wahl = plattform::desktop().DruckDialog();
    if (!wahl) return;
    plattform::Drucker& drucker = plattform::Printer();
    try {
        drucker.BeginDoc(*wahl);
        const QDateTime jetzt = plattform::Jetzt();
        VergleichsSeiteZeichnen(drucker.Zeichenflaeche(), *ergebnis_, plattform::KurzesDatum(jetzt).toStdString(),
                                plattform::LangeZeit(jetzt).toStdString(), fahrleistung_);
        drucker.EndDoc();
    } catch (...) {
        drucker.Abort();
        plattform::desktop().Meldung(QStringLiteral("Druckerinstallation kontrollieren."));
    }
}
