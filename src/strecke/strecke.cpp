/*
 * Connects the lap window's controls and background work to their handlers, checks its number
 * fields and fills or empties its results. A changed field, another lap and, while the window is
 * visible, a change in the main window or the riding-performance data all lead to Rechnen. The
 * handlers share runden_, the index gewaehlt_ into it and linie_, which has to belong to the
 * chosen lap, so choosing another lap drops the line first. Runde passes line and fields on to
 * other windows, and closing the dialog saves the values through FormClose.
 */
#include "strecke/strecke.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QShowEvent>

#include "core/fahrleistung/fahrleistung.h"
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
#include "platform/tastatur.h"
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
    // These widths are for columns 0 to 4; the last column stretches over what is left.
    const int breiten[] = {70, 52, 46, 40, 56};
    for (int s = 0; s < 5; ++s) t.setColumnWidth(s, breiten[s]);
    t.horizontalHeader()->setStretchLastSection(true);
    ui->PB_Diagramm->setAccessibleDescription(
        QStringLiteral("Tempo des Modells, aufgezeichnetes Tempo und Drehzahl in der Farbe des Gangs über der Strecke"));
    ui->PB_Karte->setAccessibleDescription(QStringLiteral("Die Strecke von oben, Norden oben, die Kurven nummeriert"));

    using plattform::Ereignis;
    Ereignis(ui->B_Laden, &QPushButton::clicked, this, &TStrecke::B_LadenClick);
    // activated comes only when the user picks an entry, not when code sets the index. textChanged
    // below comes in both cases, which is why FeldChange has to look at fuellen_.
    Ereignis(ui->CB_Runde, &QComboBox::activated, this, &TStrecke::CB_RundeChange);
    for (QLineEdit* feld : {ui->E_Schraeglage, ui->E_Bremsverzoegerung, ui->E_Glaettung})
        Ereignis(feld, &QLineEdit::textChanged, this, &TStrecke::FeldChange);
    Ereignis(ui->B_Drucken, &QPushButton::clicked, this, &TStrecke::B_DruckenClick);
    Ereignis(ui->B_Hilfe, &QPushButton::clicked, this, &TStrecke::B_HilfeClick);
    plattform::HilfeTaste(*this, [this] { B_HilfeClick(); });
    Ereignis(ui->B_Schliessen, &QPushButton::clicked, this, &TStrecke::B_SchliessenClick);
    // Every way of closing (button, title bar, Escape) ends here.
    Ereignis(this, &QDialog::finished, this, &TStrecke::FormClose);
    // The watchers live on the window's thread, so both handlers run there and may touch the
    // widgets.
    Ereignis(&ladung_, &QFutureWatcher<Ladung>::finished, this, &TStrecke::LadungFertig);
    Ereignis(&rechnung_, &QFutureWatcher<Rechnung>::finished, this, &TStrecke::RechnungFertig);
    if (fenster_.Haupt)
        Ereignis(fenster_.Haupt, &Hauptfenster::AufbauGeaendert, this, &TStrecke::HauptfensterGeaendert);
    plattform::Rollbar(*this);
    plattform::InnengroesseBehalten(*this);
    LoadIni();
}

TStrecke::~TStrecke() {
    // Work still running is stale: it ends at its next step, its result unseen.
    for (const auto& abbruch : {ladungAbbruch_, rechnungAbbruch_})
        if (abbruch) *abbruch = true;
    // Closing the program with the window open keeps its values as closing the window does.
    if (isVisible()) {
        // An exception leaving a destructor would end the program, so a save that fails here is
        // given up silently. A window already closed has saved through FormClose and does not get
        // this far.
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
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; they neither move the window again nor start a computation.
    if (!event->spontaneous()) plattform::Schutz([this] { FormShow(); });
}

void TStrecke::FormShow() {
    if (QWidget* haupt = fenster_.Haupt ? fenster_.Haupt->Rahmen() : nullptr) plattform::NebenHauptfenster(*this, *haupt);
    // Catches up on changes that the handlers passed over while the window was hidden.
    Rechnen();
}

void TStrecke::FormClose() { SaveIni(); }

// reject emits finished, which brings this way out to FormClose as well.
void TStrecke::B_SchliessenClick() { reject(); }

void TStrecke::HauptfensterGeaendert() {
    // A hidden window computes when it is shown again.
    if (isVisible()) Rechnen();
}

void TStrecke::FahrleistungGeaendert() {
    if (isVisible()) Rechnen();
}

void TStrecke::FahrleistungVerbinden() {
    // A second connection would run the handler twice for one change, so the flag lets only the
    // first call through.
    if (fahrleistungVerbunden_) return;
    plattform::Ereignis(&fenster_.Fahrdaten, &Fahrleistungsdaten::Geaendert, this, &TStrecke::FahrleistungGeaendert);
    fahrleistungVerbunden_ = true;
}

std::optional<Streckenrunde> TStrecke::Runde() const {
    // After a change of lap linie_ is null until the new line is there, so other windows get
    // nothing in between rather than the old lap. The fields have to be usable too, as wahl_ keeps
    // the last usable ones while a field is wrong.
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
    DateiLaden(*datei, 0, true);
}

void TStrecke::CB_RundeChange() {
    const int i = ui->CB_Runde->currentIndex();
    // The index is -1 when the box has no current entry.
    if (!runden_ || i < 0 || i >= static_cast<int>(runden_->Runden.size())) return;
    gewaehlt_ = static_cast<std::size_t>(i);
    // The choice is kept as the lap's number, not as its position in the list.
    wahl_.Runde = runden_->Runden[gewaehlt_].Nummer;
    // The old line and the reason for a missing one belong to the previous lap. Clearing
    // linieGemacht_ as well marks the null line as not yet made; left true, it would mean that the
    // line was refused.
    linie_.reset();
    linienMangel_.reset();
    linieGemacht_ = false;
    Rechnen();
}

void TStrecke::FeldChange() {
    if (!fuellen_) Rechnen();
}

void TStrecke::FeldMarkieren(QLineEdit* feld, const std::optional<std::string>& fehler) {
    feld->setStyleSheet(fehler ? QStringLiteral("QLineEdit { background: #ffd8d8; }") : QString());
    feld->setToolTip(fehler ? Text(*fehler) : QString());
}

// Goes through all the fields even after an error, so that each is marked or unmarked, but returns
// only the first error. Usable values go into `e` at once and a wrong field leaves its old value
// there: with "abc" as lean angle and a good braking value, `e` has the new braking value, the old
// lean angle, and the text returned names the lean angle field.
std::optional<std::string> TStrecke::FelderLesen(Rundeneinstellungen& e) {
    struct Feld {
        QLineEdit* edit;
        Rundenfeld feld;
        double* ziel;
        std::optional<double>* leerErlaubt;  // an empty field leaves the value to the data
    };
    // A row has either a plain target or an optional one. Only the smoothing may be left empty,
    // and blanks alone count as empty.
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
        // The limits are checked only once the text has been read as a number; before that the
        // reading error is the message.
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

// Empties the display only; ergebnis_ and linie_ stay as they are.
void TStrecke::ErgebnisLeeren() {
    for (QLabel* p : {ui->P_Rundenzeit, ui->P_Aufgezeichnet, ui->P_Laenge, ui->P_Hoechst})
        ErgebnisSetzen(*p, QString::fromUtf8(NichtErreicht));
    ui->T_Abschnitte->setRowCount(0);
    Meldezeile(*ui->L_Hinweis, QString(), false);
    ui->PB_Diagramm->Loeschen();
    ui->PB_Karte->Loeschen();
}

// Needs runden_ with a valid gewaehlt_ and a linie_ that is not null, as they are used unchecked.
// It has to be the line that `r` was ridden on, since the map draws both together.
void TStrecke::ErgebnisZeigen(const Rundenergebnis& r, const std::optional<std::string>& warnung) {
    const char t = plattform::Regional().dezimaltrenner;
    // The order must match the rows of Rundenzeilen, which are assigned by position; a fifth row
    // would run past the array.
    QLabel* panels[] = {ui->P_Rundenzeit, ui->P_Aufgezeichnet, ui->P_Laenge, ui->P_Hoechst};
    const auto zeilen = Rundenzeilen(r, runden_->Runden[gewaehlt_].AufgezeichneteZeit, t);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // a lap far from its recording gives its model figures as doubtful, not as confident ones
        const bool zweifel = warnung && (panels[i] == ui->P_Rundenzeit || panels[i] == ui->P_Laenge);
        ErgebnisSetzen(*panels[i], (zweifel ? QStringLiteral("≈ ") : QString()) + Text(zeilen[i].Wert));
    }

    QTableWidget* tabelle = ui->T_Abschnitte;
    const auto abschnitte = Abschnittszeilen(r);
    // The rows must exist before setItem, which does not place a cell outside the table.
    tabelle->setRowCount(static_cast<int>(abschnitte.size()));
    for (int z = 0; z < tabelle->rowCount(); ++z) {
        const auto& zeile = abschnitte[static_cast<std::size_t>(z)];
        for (int s = 0; s < tabelle->columnCount(); ++s) {
            auto* zelle = new QTableWidgetItem(Text(zeile[static_cast<std::size_t>(s)]));
            zelle->setTextAlignment(s == 0 || s == 5 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (s == 5 && !zeile[5].empty()) zelle->setForeground(QColor(192, 0, 0));
            // The table takes ownership of the cell and deletes the one it replaces.
            tabelle->setItem(z, s, zelle);
        }
    }
    // A warning displaces the hint of the result, as there is only one line for both.
    if (warnung) Meldezeile(*ui->L_Hinweis, Text(*warnung), true);
    else Meldezeile(*ui->L_Hinweis, r.Hinweis ? Text(*r.Hinweis) : QString(), false);

    const QSize d = ui->PB_Diagramm->size();
    ui->PB_Diagramm->Loeschen();
    // The function refers to `d` and `r` by reference, so it may be used only until this method
    // returns.
    ui->PB_Diagramm->Zeichnen([&](Canvas& c) {
        StreckendiagrammZeichnen(c, StreckendiagrammBildschirm(d.width(), d.height()), r, aufgezeichnet_);
    });
    const QSize k = ui->PB_Karte->size();
    ui->PB_Karte->Loeschen();
    ui->PB_Karte->Zeichnen([&](Canvas& c) { StreckenkarteZeichnen(c, StreckenkarteBildschirm(k.width(), k.height()), *linie_, r); });
}
