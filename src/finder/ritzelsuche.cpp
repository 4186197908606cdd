/*
 * Runs the sprocket finder's window: a changed field leads to Suchen, which reads the fields as
 * text, searches for pairs and fills the table. If an order by time is ticked and possible,
 * RangfolgeStarten hands the pairs to a worker instead, and RangfolgeZeigen replaces the rows when
 * it ends. gewuenscht_ is the order asked for, ordnung_ the one the table shows. fuellen_ holds
 * back searches while the code itself writes into fields, and abbruch_ marks a ranking as
 * outdated. Today's drive is kept in step with the shared HeutigerAntrieb in both directions.
 */
#include "finder/ritzelsuche.h"

#include <QAction>
#include <QComboBox>

#include <QHeaderView>
#include <QShowEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <array>
#include <numeric>

#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "core/fahrleistung/fahrleistungstexte.h"
#include "core/fahrleistung/paarvmax.h"
#include "core/fahrleistung/geradenrangfolge.h"
#include "core/fehler.h"
#include "core/numeric/konvertierung.h"
#include "fenster/fahrleistungsdaten.h"
#include "core/finder/tabelle.h"
#include "platform/begleiter.h"
#include "platform/fenstergroesse.h"
#include "platform/knopfbilder.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/tastatur.h"
#include "fenster/rundendaten.h"
#include "ui_ritzelsuche.h"

using namespace tarvolin;

namespace {

// Two overloads for the two directions, field to UTF-8 string and string to QString; the
// argument's type picks the one used.
std::string Text(const QLineEdit* feld) { return feld->text().toStdString(); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

using Feld = HeutigerAntrieb::Feld;

// The today fields that the chain tool's old drive shares.
std::array<std::pair<QLineEdit*, Feld>, HeutigerAntrieb::Felderzahl> Heutefelder(Ui::TRitzelsuche& ui) {
    // Has to name every Feld once. If Felderzahl grew without a new row here, the array would be
    // padded with a null field pointer, which the loops over this list would then use.
    return {{{ui.E_Ritzel, Feld::Ritzel},
             {ui.E_Kettenrad, Feld::Kettenrad},
             {ui.E_Glieder, Feld::Glieder},
             {ui.E_Gliedlaenge, Feld::Gliedlaenge},
             {ui.E_Durchhang, Feld::Durchhang}}};
}

}  // namespace

TRitzelsuche::TRitzelsuche(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TRitzelsuche>()), fenster_(fenster) {
    ui->setupUi(this);
    // Just a title, the system menu and a close button. Changing the flags hides a window that is
    // already shown, so this belongs in the constructor.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont schrift = font();
    schrift.setStretch(QFont::Condensed);
    setFont(schrift);
    ui->B_Drucken->setIcon(plattform::Druckerbild());
    ui->B_Drucken->setIconSize(QSize(20, 20));

    QTableWidget& tabelle = *ui->TB_Treffer;
    // The columns must exist before the titles are set, as SpaltentitelSetzen hangs tool tips on
    // header items, and Qt returns null for a column that is not there.
    tabelle.setColumnCount(static_cast<int>(Suchspaltenzahl));
    tabelle.verticalHeader()->setVisible(false);
    // Twelve rows fit without scrolling.
    tabelle.verticalHeader()->setDefaultSectionSize(22);
    tabelle.horizontalHeader()->setStretchLastSection(true);
    // Every column in view: the widths follow the number of columns.
    tabelle.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SpaltenBreiten();
    SpaltentitelSetzen();
    VmaxArtZeigen(false);
    // The item's index equals the index in Kettengroessen, and both combo box handlers rely on
    // that. The entry added after the loop therefore has the index Kettengroessenzahl and means a
    // length of one's own.
    for (std::size_t i = 0; i < Kettengroessenzahl; ++i) {
        ui->CB_Kettengroesse->addItem(QString::fromUtf8(Kettengroessen[i].name));
        ui->CB_Kettengroesse->setItemData(
            static_cast<int>(i),
            QStringLiteral("Teilung %1 mm").arg(Text(FloatToStr(Kettengroessen[i].teilungMm, plattform::Regional().dezimaltrenner))),
            Qt::ToolTipRole);
    }
    ui->CB_Kettengroesse->addItem(QString::fromUtf8(EigeneLaenge));
    // Called by hand because the signal is not connected yet: the combo box now matches the length
    // the form starts with.
    E_GliedlaengeChange();

    using plattform::Ereignis;
    for (QLineEdit* feld : {ui->E_Ritzel, ui->E_Kettenrad, ui->E_Umfang, ui->E_Primaer, ui->E_LetzterGang,
                            ui->E_RotBereich, ui->E_Schlupf, ui->E_Glieder, ui->E_Gliedlaenge, ui->E_Durchhang,
                            ui->E_GrenzeVorne, ui->E_GrenzeHinten, ui->E_RitzelVon, ui->E_RitzelBis, ui->E_KettenradVon, ui->E_KettenradBis,
                            ui->E_RitzelListe, ui->E_KettenradListe, ui->E_Reisetempo})
        Ereignis(feld, &QLineEdit::textChanged, this, &TRitzelsuche::EingabeChange);
    Ereignis(ui->CB_KetteBehalten, &QCheckBox::toggled, this, &TRitzelsuche::EingabeChange);
    plattform::HilfeTaste(*this, [this] { fenster_.Hilfe("Ritzelsuche"); });
    Ereignis(ui->E_Gliedlaenge, &QLineEdit::textChanged, this, &TRitzelsuche::E_GliedlaengeChange);
    // activated comes from a choice by the user and not from setCurrentIndex, so setting the box
    // to match a typed length does not write the length back.
    Ereignis(ui->CB_Kettengroesse, &QComboBox::activated, this, &TRitzelsuche::CB_KettengroesseSelect);
    Ereignis(ui->CB_Gerade, &QCheckBox::toggled, this, &TRitzelsuche::CB_GeradeClick);
    Ereignis(ui->CB_Runde, &QCheckBox::toggled, this, &TRitzelsuche::CB_RundeClick);
    Ereignis(&rangfolge_, &QFutureWatcher<std::vector<PaarZeit>>::finished, this, &TRitzelsuche::RangfolgeZeigen);
    Ereignis(ui->E_Aenderung, &QLineEdit::textChanged, this, &TRitzelsuche::E_AenderungChange);
    Ereignis(ui->E_Vmax, &QLineEdit::textChanged, this, &TRitzelsuche::E_VmaxChange);
    // One of the two radio buttons is enough: choosing the other one switches this one off, which
    // also toggles it. Connecting both would search twice per change.
    Ereignis(ui->RB_Aenderung, &QRadioButton::toggled, this, &TRitzelsuche::EingabeChange);
    Ereignis(ui->TB_Treffer, &QTableWidget::itemDoubleClicked, this, &TRitzelsuche::TB_TrefferDblClick);
    Ereignis(ui->B_Drucken, &QPushButton::clicked, this, &TRitzelsuche::B_DruckenClick);
    Ereignis(ui->B_Close, &QPushButton::clicked, this, &TRitzelsuche::B_CloseClick);
    // The main window's drive followed while the window is open.
    if (fenster_.Haupt)
        Ereignis(fenster_.Haupt, &Hauptfenster::AufbauGeaendert, this, &TRitzelsuche::HauptfensterGeaendert);
    HeuteVerbinden();
    // The riding-performance window's hint keeps to these ranges.
    const auto bereichMelden = [this] {
        fenster_.Suche.Setzen({ui->E_RitzelVon->text(), ui->E_RitzelBis->text(), ui->E_KettenradVon->text(),
                               ui->E_KettenradBis->text()});
    };
    for (QLineEdit* feld : {ui->E_RitzelVon, ui->E_RitzelBis, ui->E_KettenradVon, ui->E_KettenradBis})
        connect(feld, &QLineEdit::textChanged, this, [bereichMelden] { plattform::Schutz(bereichMelden); });
    // Reported once straight away, so the ranges count from the moment the window is made and not
    // from the first edit. Repeats cost nothing, since Setzen ignores equal texts.
    bereichMelden();
    ui->E_Aenderung->setFocus();
    // Return on a row hands the pair over as a double click does.
    auto* uebernehmen = new QAction(ui->TB_Treffer);
    // Qt treats the main Return key and the one on the number pad as different keys, so both are
    // listed.
    uebernehmen->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Limited to the table having the focus; Return in an input field does not hand over a row.
    uebernehmen->setShortcutContext(Qt::WidgetShortcut);
    ui->TB_Treffer->addAction(uebernehmen);
    Ereignis(uebernehmen, &QAction::triggered, this, &TRitzelsuche::TB_TrefferDblClick);
    // Names that tell the two "bis" and the two target fields apart.
    ui->E_Aenderung->setAccessibleName(QStringLiteral("Änderung der Sekundärübersetzung (%)"));
    ui->E_Vmax->setAccessibleName(QStringLiteral("gewünschte Vmax im letzten Gang (km/h)"));
    ui->E_RitzelVon->setAccessibleName(QStringLiteral("Ritzel von"));
    ui->E_RitzelBis->setAccessibleName(QStringLiteral("Ritzel bis"));
    ui->E_KettenradVon->setAccessibleName(QStringLiteral("Kettenrad von"));
    ui->E_KettenradBis->setAccessibleName(QStringLiteral("Kettenrad bis"));
    ui->TB_Treffer->setAccessibleName(QStringLiteral("Treffer"));
    ui->TB_Treffer->setAccessibleDescription(
        QStringLiteral("Return oder Doppelklick übernimmt Ritzel und Kettenrad der Zeile ins Hauptfenster"));
    plattform::Rollbar(*this);
    plattform::InnengroesseBehalten(*this);
}

TRitzelsuche::~TRitzelsuche() {
    // A ranking under way reads nothing of the window, but its result has no place to go.
    if (abbruch_) *abbruch_ = true;
    // The flag is set before the wait, and the worker gets a callback that reads it. The other way
    // round this would sit out the whole ranking.
    rangfolge_.waitForFinished();
}

// Two sets of widths, chosen by whether the time column is there. Without it the first ten columns
// take 748 pixels, with it 666, and the column after them is fixed at 150. In both cases the last
// column has no width here, as it stretches over the rest. Call it after the column count has been
// set.
void TRitzelsuche::SpaltenBreiten() {
    QTableWidget& t = *ui->TB_Treffer;
    if (t.columnCount() > static_cast<int>(Suchspaltenzahl)) {
        const int breiten[] = {40, 58, 54, 76, 90, 54, 80, 86, 66, 62, 150};
        for (int i = 0; i < 11; ++i) t.setColumnWidth(i, breiten[i]);
    } else {
        const int breiten[] = {46, 64, 62, 84, 96, 62, 92, 94, 76, 72};
        for (int i = 0; i < 10; ++i) t.setColumnWidth(i, breiten[i]);
    }
}

// For a hidden window show leads to showEvent and so to FormShow with a fresh search. A window
// already open is just brought to the front and keeps its rows.
void TRitzelsuche::Zeigen() {
    setModal(false);
    show();
    raise();
    activateWindow();
}

void TRitzelsuche::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // restored by the window system, not opened
    if (QWidget* haupt = fenster_.Haupt ? fenster_.Haupt->Rahmen() : nullptr)
        plattform::NebenHauptfenster(*this, *haupt);
    // Runs on each opening, so whatever changed while the window was hidden is picked up here; the
    // handlers for outside changes do nothing until then.
    plattform::Schutz([this] { FormShow(); });
}

// Reads the column count, ordnung_, echteVmax_ and the travel speed field, so these must be up to
// date before the call. ZeilenFuellen calls it on every fill, which is how a newly typed speed
// gets into the titles.
void TRitzelsuche::SpaltentitelSetzen() {
    QStringList titel;
    for (const std::string& t : Suchspaltentitel(Text(ui->E_Reisetempo), echteVmax_)) titel << Text(t);
    if (ui->TB_Treffer->columnCount() > static_cast<int>(Suchspaltenzahl))
        titel << (ordnung_ == Paarordnung::Runde ? QStringLiteral("Runde (s)") : QStringLiteral("Gerade (s)"));
    ui->TB_Treffer->setHorizontalHeaderLabels(titel);
    const std::vector<std::string> erklaerung = Spaltenerklaerung(echteVmax_);
    // The tool tips come after the labels, which create the header items. The explanations are not
    // in column order: the second belongs to column 9, the third to column 7.
    ui->TB_Treffer->horizontalHeaderItem(static_cast<int>(VmaxSpalte))->setToolTip(Text(erklaerung[0]));
    ui->TB_Treffer->horizontalHeaderItem(9)->setToolTip(Text(erklaerung[1]));
    ui->TB_Treffer->horizontalHeaderItem(7)->setToolTip(Text(erklaerung[2]));
}

// Switches the wording between the speed at the red zone and the real top speed. The table's
// titles depend on echteVmax_ too but are not touched here, so Suchen sets them right after this
// call.
void TRitzelsuche::VmaxArtZeigen(bool echt) {
    echteVmax_ = echt;
    ui->RB_Vmax->setText(QString::fromUtf8(echt ? VmaxZielEcht : VmaxZielRot));
    ui->E_Vmax->setAccessibleName(echt ? QStringLiteral("gewünschte echte Vmax (km/h)")
                                       : QStringLiteral("gewünschte Vmax im letzten Gang am roten Bereich (km/h)"));
    QStringList zeilen;
    for (const std::string& z : Spaltenerklaerung(echt)) zeilen << Text(z);
    ui->L_Erklaerung->setText(zeilen.join('\n'));
}

void TRitzelsuche::CB_KettengroesseSelect() {
    const int wahl = ui->CB_Kettengroesse->currentIndex();
    // "eigene Länge" keeps what is typed.
    if (wahl < 0 || wahl >= static_cast<int>(Kettengroessenzahl)) return;
    // Stored before the text is written: setText runs E_GliedlaengeChange at once, and that passes
    // this size on to KettengroesseFuer as the one last chosen.
    kettengroesse_ = static_cast<std::size_t>(wahl);
    ui->E_Gliedlaenge->setText(
        Text(GliedlaengeText(static_cast<std::size_t>(wahl), plattform::Regional().dezimaltrenner)));
}

// Works in the opposite direction to CB_KettengroesseSelect: the typed length selects the matching
// size, or the entry for a length of one's own if none matches. The hint beside it appears just
// for a non-empty length without a match.
void TRitzelsuche::E_GliedlaengeChange() {
    QComboBox& wahl = *ui->CB_Kettengroesse;
    const std::optional<std::size_t> groesse =
        KettengroesseFuer(Text(ui->E_Gliedlaenge), plattform::Regional().dezimaltrenner, kettengroesse_);
    // A length that fits no size leaves the remembered one alone, so it is still known when the
    // user has finished typing.
    if (groesse) kettengroesse_ = groesse;
    const QSignalBlocker still(&wahl);
    wahl.setCurrentIndex(groesse ? static_cast<int>(*groesse) : static_cast<int>(Kettengroessenzahl));
    const bool zahl = !ui->E_Gliedlaenge->text().trimmed().isEmpty();
    ui->L_Kettengroesse->setText(!groesse && zahl ? Text(EigeneLaengeHinweis(Text(ui->E_Gliedlaenge))) : QString());
    const QString teilungen = Text(Kettenteilungen(plattform::Regional().dezimaltrenner));
    ui->L_Kettengroesse->setToolTip(!groesse && zahl ? teilungen : QString());
    wahl.setToolTip(!groesse && zahl ? ui->L_Kettengroesse->text() + QStringLiteral("\n") + teilungen
                                     : QStringLiteral("Kettengröße: setzt die Länge eines Kettengliedes (Teilung)"));
}

void TRitzelsuche::FahrleistungVerbinden() {
    // The flags make sure each source is connected once. This runs with every search that gets as
    // far as the ranking, and a second connection would mean a second search per change.
    if (!fahrleistungVerbunden_) {
        plattform::Ereignis(&fenster_.Fahrdaten, &Fahrleistungsdaten::Geaendert, this, &TRitzelsuche::FahrleistungGeaendert);
        fahrleistungVerbunden_ = true;
    }
    if (!rundeVerbunden_) {
        plattform::Ereignis(&fenster_.Runde, &Rundendaten::Geaendert, this, &TRitzelsuche::RundeGeaendert);
        rundeVerbunden_ = true;
    }
}

void TRitzelsuche::FahrleistungGeaendert() {
    // While hidden there is nothing to do, as FormShow searches anyway on the next opening.
    if (isVisible() && !fuellen_) Suchen();
}

void TRitzelsuche::RundeGeaendert() {
    if (isVisible() && !fuellen_) Suchen();
}

// The two orders exclude each other: ticking one unticks the other.
void TRitzelsuche::CB_GeradeClick() {
    if (ui->CB_Gerade->isChecked()) {
        // Without the blocker, unticking the other box would run its handler as well and search a
        // second time.
        const QSignalBlocker still(ui->CB_Runde);
        ui->CB_Runde->setChecked(false);
    }
    EingabeChange();
}

void TRitzelsuche::CB_RundeClick() {
    if (ui->CB_Runde->isChecked()) {
        const QSignalBlocker still(ui->CB_Gerade);
        ui->CB_Gerade->setChecked(false);
    }
    EingabeChange();
}

// Decides from the data at hand and the ticked boxes whether the pairs are ordered by time, and if
// so starts the worker. Suchen calls it after cancelling the previous ranking and storing the
// message; gewuenscht_ tells it afterwards whether the table is to be filled at once.
void TRitzelsuche::RangfolgeStarten(const SuchEingabe& eingabe) {
    FahrleistungVerbinden();
    const std::optional<Fahrleistungseinstellungen> daten = fenster_.Fahrdaten.Wert();
    // A lap time needs the torque curve as well, so without one the lap is not even asked for.
    // Wert may also return nothing because the line is still being made; RundeGeaendert then
    // starts a new search when it is ready.
    const std::optional<Streckenrunde> runde = daten ? fenster_.Runde.Wert() : std::nullopt;
    ui->CB_Gerade->setEnabled(daten.has_value());
    ui->CB_Gerade->setToolTip(daten ? QStringLiteral("Nach der Zeit auf der Geraden aus dem Fenster „Fahrleistung“")
                                    : QStringLiteral("Erst im Fenster „Fahrleistung“ eine Drehmomentkurve eingeben"));
    ui->CB_Runde->setEnabled(runde.has_value());
    ui->CB_Runde->setToolTip(runde ? QStringLiteral("Nach der Rundenzeit aus dem Fenster „Strecke“")
                                   : QStringLiteral("Erst im Fenster „Strecke“ eine Runde laden und im Fenster "
                                                    "„Fahrleistung“ eine Drehmomentkurve eingeben"));
    // The lap goes before the straight. A box that is still ticked but lacks its data does not
    // count, and the order falls back to the target.
    gewuenscht_ = runde && ui->CB_Runde->isChecked()     ? Paarordnung::Runde
                  : daten && ui->CB_Gerade->isChecked() ? Paarordnung::Gerade
                                                        : Paarordnung::Ziel;
    if (gewuenscht_ == Paarordnung::Ziel || !fenster_.Haupt) return;
    // A new flag for each ranking instead of resetting the old one: a cancelled worker that is
    // still running holds its own share of the old flag, and setting that back to false would
    // revive it.
    abbruch_ = std::make_shared<std::atomic<bool>>(false);
    const Fahrleistungseingabe basis = Fahrleistungsbasis(*daten);
    const Aufbau aufbau = MitFinderAntrieb(fenster_.Haupt->AktuellerAufbau(), eingabe);
    const Paarordnung ordnung = gewuenscht_;
    const std::shared_ptr<const Streckenlinie> linie = runde ? runde->Linie : nullptr;
    const Rundeneinstellungen e = runde ? runde->Einstellungen : Rundeneinstellungen{};
    // Everything is captured by value, so the worker touches no widget and no member. The shared
    // pointer keeps the track line alive even if another lap is chosen meanwhile.
    rangfolge_.setFuture(QtConcurrent::run([eingabe, ordnung, basis, aufbau, linie, e, abbruch = abbruch_] {
        return PaareNachZeit(eingabe, ordnung, basis, aufbau, linie.get(), e, [&abbruch] { return abbruch->load(); });
    }));
    meldung(Text(meldung_) + QStringLiteral(" Die Paare werden nach der Zeit geordnet …"), meldungWarnung_);
}

void TRitzelsuche::RangfolgeZeigen() {
    // Drops what no longer fits the input: a ranking that was cancelled, or one whose order is not
    // wanted any more. The next line covers a signal from an earlier ranking arriving while its
    // successor is still running, and a run that ended without a result.
    if (!abbruch_ || *abbruch_ || gewuenscht_ == Paarordnung::Ziel) return;
    if (!rangfolge_.future().isValid() || !rangfolge_.isFinished() || rangfolge_.future().resultCount() == 0) return;
    // shown once: a later finished signal of the same ranking finds it stale
    *abbruch_ = true;
    const std::vector<PaarZeit> paare = rangfolge_.result();
    // Filled in step with treffer_, so entry i is the time of row i. A pair without a time keeps
    // its row and gets the text for "not reached".
    std::vector<std::optional<double>> zeiten;
    treffer_.clear();
    for (const PaarZeit& p : paare) {
        treffer_.push_back(p.Paar);
        zeiten.push_back(p.Zeit);
    }
    // Set before the rows are filled, because the title of the time column is chosen from it.
    ordnung_ = gewuenscht_;
    ZeilenFuellen(zeiten);
    // The search's count of nearest pairs no longer applies; a warning about the target does.
    const QString ordnung = Text(Ordnungszeile(ordnung_, treffer_.size()));
    meldung(meldungWarnung_ ? Text(meldung_) + QStringLiteral(" ") + ordnung : ordnung, meldungWarnung_);
}

void TRitzelsuche::RangfolgeAbwarten() {
    // Blocks until the worker is done and shows the result in the same call, without waiting for
    // the event loop to deliver the finished signal.
    rangfolge_.waitForFinished();
    RangfolgeZeigen();
}

// Takes over the five drive values but not the pair: the main window's pair may be a trial, while
// the fields here stand for what is fitted today. Needs fenster_.Haupt.
void TRitzelsuche::AntriebUebernehmen() {
    const Aufbau a = fenster_.Haupt->AktuellerAufbau();
    ui->E_Umfang->setText(Text(a.Umfang.Text));
    ui->E_Primaer->setText(Text(a.Primaer.Text));
    // The highest gear the box has; a five-speed box has 0 in gear 6.
    const int letzter = a.LetzterGang();
    // Gears count from 1, the array from 0: with five gears index 4 is read and the label says
    // "(5.)". If no gear is found, the sixth field is shown under the plain label.
    ui->E_LetzterGang->setText(Text(a.Gaenge[static_cast<std::size_t>(letzter > 0 ? letzter - 1 : 5)].Text));
    ui->Label5->setText(letzter > 0 && letzter < 6 ? QStringLiteral("Übersetzung letzter Gang (%1.):").arg(letzter)
                                                   : QStringLiteral("Übersetzung letzter Gang:"));
    ui->E_RotBereich->setText(Text(a.RoterBereich.Text));
    ui->E_Schlupf->setText(Text(a.Schlupf.Text));
}

// Links the five today fields with the shared drive in both directions. This does not run in
// circles: typing "16" calls Setzen, which reports the change, HeuteZeigen then finds the same
// text in the field and writes nothing. A text coming from the chain tool goes into the field, and
// the Setzen that follows stops at the equal value.
void TRitzelsuche::HeuteVerbinden() {
    HeutigerAntrieb& heute = fenster_.Heute;
    for (const auto& [feld, art] : Heutefelder(*ui))
        connect(feld, &QLineEdit::textChanged, this,
                [&heute, art = art](const QString& text) { plattform::Schutz([&] { heute.Setzen(art, text); }); });
    // The search is held back while the field is written and then run here, once the field has its
    // new text.
    connect(&heute, &HeutigerAntrieb::Geaendert, this, [this](Feld art) {
        plattform::Schutz([&] {
            fuellen_ = true;
            HeuteZeigen(art);
            fuellen_ = false;
            if (isVisible()) Suchen();
        });
    });
}

// An empty value or "0" is not shown, so clearing a field elsewhere does not wipe this one. The
// comparison matters while typing: setText moves the cursor to the end and forgets the undo steps,
// even when the text is the same.
void TRitzelsuche::HeuteZeigen(Feld art) {
    for (const auto& [feld, f] : Heutefelder(*ui))
        if (f == art && fenster_.Heute.Gegeben(art) && feld->text() != fenster_.Heute.Wert(art))
            feld->setText(fenster_.Heute.Wert(art));
}

// Compares the five drive fields before and after taking them over. All five are written each
// time, so a value typed here lasts until the main window next reports a change.
void TRitzelsuche::HauptfensterGeaendert() {
    if (!isVisible()) return;
    const QLineEdit* antrieb[] = {ui->E_Umfang, ui->E_Primaer, ui->E_LetzterGang, ui->E_RotBereich, ui->E_Schlupf};
    QStringList vorher;
    for (const QLineEdit* f : antrieb) vorher << f->text();
    fuellen_ = true;
    AntriebUebernehmen();
    fuellen_ = false;
    QStringList nachher;
    for (const QLineEdit* f : antrieb) nachher << f->text();
    // A change elsewhere in the main window (title, chart marks, a trial pair) leaves the table as it is.
    if (nachher != vorher) Suchen();
}

void TRitzelsuche::FormShow() {
    fuellen_ = true;
    // Made now if it was not open yet: its settings file holds today's drive.
    fenster_.KetteBereitstellen();
    // The chain tool comes first because it may fill today's drive from its settings, and only
    // then can the next steps tell whether a pair is given.
    AntriebUebernehmen();
    for (const auto& [feld, art] : Heutefelder(*ui)) HeuteZeigen(art);
    // Nobody has said which pair is fitted: the main window's pair is the best guess, and the chain
    // tool's old drive takes it over.
    if (!fenster_.Heute.Gegeben(Feld::Ritzel) || !fenster_.Heute.Gegeben(Feld::Kettenrad)) {
        // Needed as soon as one half of the pair is missing; then both halves come from the main
        // window, so that no mixed pair arises.
        const Aufbau a = fenster_.Haupt->AktuellerAufbau();
        ui->E_Ritzel->setText(Text(a.Ritzel.Text));
        ui->E_Kettenrad->setText(Text(a.Kettenrad.Text));
        // said even where the fields held these texts already
        fenster_.Heute.Setzen(Feld::Ritzel, ui->E_Ritzel->text());
        fenster_.Heute.Setzen(Feld::Kettenrad, ui->E_Kettenrad->text());
    }
    // The built-in length was put into the locale's format without a change event.
    E_GliedlaengeChange();
    fuellen_ = false;
    Suchen();
}

void TRitzelsuche::done(int ergebnis) {
    // Runs before the base class hides the window; calling done again on a hidden window skips it.
    if (isVisible()) plattform::Schutz([this] { FormClose(); });
    QDialog::done(ergebnis);
}

// A window that stays beside the main one leaves its chart as it is when it closes.
void TRitzelsuche::FormClose() {}

// The common way in for edits by the user. Texts the code writes itself while fuellen_ is set pass
// by here without a search.
void TRitzelsuche::EingabeChange() {
    if (!fuellen_) Suchen();
}

void TRitzelsuche::E_AenderungChange() {
    ui->L_Richtung->setText(
        Text(Aenderungswort(Text(ui->E_Aenderung), plattform::Regional().dezimaltrenner)));
    // Typing a target chooses it.
    if (!ui->RB_Aenderung->isChecked()) ui->RB_Aenderung->setChecked(true);  // searches through toggled
    else Suchen();
}

void TRitzelsuche::E_VmaxChange() {
    // Checking this button unchecks the other, and that one's toggled signal starts the search.
    // Searching here as well would do the work twice.
    if (!ui->RB_Vmax->isChecked()) ui->RB_Vmax->setChecked(true);
    else Suchen();
}

void TRitzelsuche::meldung(const QString& text, bool fehler) {
    QPalette palette = ui->L_Meldung->palette();
    // The ordinary colour is taken from the window and not from the label, whose own palette may
    // still be red from the last message.
    palette.setColor(QPalette::WindowText, fehler ? QColor(255, 0, 0) : this->palette().color(QPalette::WindowText));
    ui->L_Meldung->setPalette(palette);
    ui->L_Meldung->setText(text);
}

// Takes in all fields anew on each call, so no state of a half-typed input is left over. The order
// counts: cancel the old ranking, settle which speed and which orders are possible, read and
// search, store the message, then either leave the table to the ranking or fill it. Any failure in
// reading the input empties the table and explains itself in the message line.
void TRitzelsuche::Suchen() {
    const Regionaleinstellungen regional = plattform::Regional();
    const bool aenderung = ui->RB_Aenderung->isChecked();
    SuchTexte t;
    t.Ritzel = Text(ui->E_Ritzel), t.Kettenrad = Text(ui->E_Kettenrad);
    t.Umfang = Text(ui->E_Umfang), t.Primaer = Text(ui->E_Primaer), t.LetzterGang = Text(ui->E_LetzterGang);
    t.RoterBereich = Text(ui->E_RotBereich), t.Schlupf = Text(ui->E_Schlupf);
    t.Glieder = Text(ui->E_Glieder), t.Gliedlaenge = Text(ui->E_Gliedlaenge), t.Durchhang = Text(ui->E_Durchhang);
    t.zielart = aenderung ? Zielart::Aenderung : Zielart::Vmax;
    // Just the field of the chosen target is read; the other may hold anything.
    t.Ziel = Text(aenderung ? ui->E_Aenderung : ui->E_Vmax);
    t.RitzelVon = Text(ui->E_RitzelVon), t.RitzelBis = Text(ui->E_RitzelBis);
    t.KettenradVon = Text(ui->E_KettenradVon), t.KettenradBis = Text(ui->E_KettenradBis);
    t.GrenzeVorneMm = Text(ui->E_GrenzeVorne), t.GrenzeHintenMm = Text(ui->E_GrenzeHinten);
    t.RitzelListe = Text(ui->E_RitzelListe), t.KettenradListe = Text(ui->E_KettenradListe);
    t.KetteBehalten = ui->CB_KetteBehalten->isChecked();
    t.Reisetempo = Text(ui->E_Reisetempo);

    // A ranking under way belongs to the input as it was.
    if (abbruch_) *abbruch_ = true;
    gewuenscht_ = Paarordnung::Ziel;
    // An empty list of times also removes the time column, so no title of an earlier ranking stays
    // behind.
    const auto leeren = [this] {
        treffer_.clear();
        ordnung_ = Paarordnung::Ziel;
        ZeilenFuellen({});
    };
    // The options follow the curve and the lap even while the input is half typed.
    const std::optional<Fahrleistungseinstellungen> daten = fenster_.Fahrdaten.Wert();
    const bool kurve = daten.has_value();
    // From here on echteVmax_ is true exactly when there is a curve and a main window. The code
    // below relies on this when it uses both without asking again.
    if (echteVmax_ != (kurve && fenster_.Haupt)) {
        VmaxArtZeigen(kurve && fenster_.Haupt);
        SpaltentitelSetzen();
    }
    ui->CB_Gerade->setEnabled(kurve);
    ui->CB_Runde->setEnabled(kurve && fenster_.Runde.Wert().has_value());
    // Ranking every pair by a time needs no target: without one the pairs are ranked all the same.
    const bool nachZeit = (ui->CB_Gerade->isEnabled() && ui->CB_Gerade->isChecked()) ||
                          (ui->CB_Runde->isEnabled() && ui->CB_Runde->isChecked());
    // Stays empty in the usual case. It holds a copy of the hint, since the exception is gone once
    // its handler ends.
    std::optional<std::string> ohneZiel;
    SuchEingabe eingabe;
    SuchErgebnis ergebnis;
    try {
        try {
            eingabe = SuchEingabeLesen(t, regional);
        } catch (const KeinZiel& hinweis) {
            // Without an order by time the hint goes on to the outer handler, which empties the
            // table and shows it.
            if (!nachZeit) throw;
            ohneZiel = hinweis.what();
            t.Ziel = "0";
            eingabe = SuchEingabeLesen(t, regional);
        }
        // the finder's own drive fields count, as they do for the red-zone speeds
        if (echteVmax_)
            eingabe.echteVmax =
                EchteVmaxRechner(Fahrleistungsbasis(*daten), MitFinderAntrieb(fenster_.Haupt->AktuellerAufbau(), eingabe));
        ergebnis = RitzelSuchen(eingabe);
        // Kept as a member because ranked rows are written later, when this input no longer
        // exists.
        achsraum_ = eingabe.achsraum;
    } catch (const KeinZiel& hinweis) {
        // Nothing typed yet: what to type, in the ordinary colour.
        leeren();
        meldung(QString::fromUtf8(hinweis.what()), false);
        return;
    } catch (const Fehler& fehler) {
        // Half-typed input is normal while the user types: say what is missing, no box.
        leeren();
        meldung(QString::fromUtf8(fehler.what()), true);
        return;
    }
    Suchmeldung m = SuchmeldungFuer(eingabe, ergebnis, regional.dezimaltrenner);
    // The message for the made-up target of 0 would mislead, so the hint takes its place, in the
    // ordinary colour.
    if (ohneZiel) m = {*ohneZiel, false};
    // Must be stored before RangfolgeStarten, which adds its note to this text; RangfolgeZeigen
    // later uses it again if it was a warning.
    meldung_ = m.text;
    meldungWarnung_ = m.warnung;
    RangfolgeStarten(eingabe);
    // While the pairs are being ranked the table keeps its rows; the ranking replaces them.
    if (gewuenscht_ != Paarordnung::Ziel) return;
    // Moved out last, after the message has been made from the result.
    treffer_ = std::move(ergebnis.treffer);
    ordnung_ = Paarordnung::Ziel;
    ZeilenFuellen({});
    meldung(Text(m.text), m.warnung);
}

// zeiten is either empty, which means no time column, or has one entry for each row of treffer_.
// Setting the rows to 0 first deletes the old cells, and the column count comes before titles and
// widths, as both go by it.
void TRitzelsuche::ZeilenFuellen(const std::vector<std::optional<double>>& zeiten) {
    const char trenner = plattform::Regional().dezimaltrenner;
    QTableWidget& tabelle = *ui->TB_Treffer;
    tabelle.setRowCount(0);
    tabelle.setColumnCount(static_cast<int>(Suchspaltenzahl) + (zeiten.empty() ? 0 : 1));
    SpaltentitelSetzen();
    SpaltenBreiten();
    tabelle.setRowCount(static_cast<int>(treffer_.size()));
    for (int zeile = 0; zeile < tabelle.rowCount(); ++zeile) {
        const std::vector<std::string> zellen = Trefferzeile(treffer_[static_cast<std::size_t>(zeile)], achsraum_, trenner);
        for (int spalte = 0; spalte < static_cast<int>(zellen.size()); ++spalte) {
            auto* zelle = new QTableWidgetItem(Text(zellen[static_cast<std::size_t>(spalte)]));
            // Columns 0 to 9 are aligned to the right like numbers, while column 10 holds a remark
            // and is shown in red.
            if (spalte < 10) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (spalte == 10 && !zellen[10].empty()) zelle->setForeground(QColor(255, 0, 0));
            // The table owns the cell from here on and deletes it when the rows are cleared.
            tabelle.setItem(zeile, spalte, zelle);
        }
        if (!zeiten.empty()) {
            const std::optional<double>& z = zeiten[static_cast<std::size_t>(zeile)];
            auto* zelle = new QTableWidgetItem(z ? Text(Sekundentext(*z, trenner))
                                                 : QString::fromUtf8(NichtErreicht));
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabelle.setItem(zeile, static_cast<int>(Suchspaltenzahl), zelle);
        }
    }
}

void TRitzelsuche::TB_TrefferDblClick() {
    const int zeile = ui->TB_Treffer->currentRow();
    // There is no current row (-1) until one is chosen, and an empty table has none either.
    if (zeile < 0 || zeile >= static_cast<int>(treffer_.size())) return;
    const tarvolin::Treffer& t = treffer_[static_cast<std::size_t>(zeile)];
    // Copied before the hand-over: the main window reports its change back to this window, and a
    // search started by that would replace treffer_ and leave t dangling.
    const int ritzel = t.ritzel, kettenrad = t.kettenrad;
    fenster_.Haupt->RitzelUebernehmen(ritzel, kettenrad);
    // Announces the pair as the new drive and leaves today's pair as it is, so the next search
    // still compares with what is fitted.
    fenster_.Heute.PaarUebergeben(ritzel, kettenrad);
    // Comes last, so that a message from a search set off by the hand-over does not cover it.
    meldung(QStringLiteral("Ritzel %1 und Kettenrad %2 ins Hauptfenster übernommen.").arg(ritzel).arg(kettenrad),
            false);
}

void TRitzelsuche::B_CloseClick() { close(); }
