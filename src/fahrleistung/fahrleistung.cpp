/*
 * Runs the window that works out top speed, acceleration times and shift points from an engine
 * curve, the vehicle's figures and the gearing set in the main window. Edited fields, a changed
 * measuring place and a changed gearing all lead to Rechnen, which reads the inputs anew, marks
 * what is wrong and then either shows a complete result or empties the panels. The last usable
 * inputs live in gespeichert_, apart from the result in eingabe_ and ergebnis_, so a bad field
 * costs the result but not the values to be saved. Settings are loaded at the end of construction
 * and saved when the dialog finishes.
 */
#include "fahrleistung/fahrleistung.h"

#include <QHeaderView>
#include <cmath>
#include <QShowEvent>
#include <QTableWidget>

#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "core/fahrleistung/fahrleistungstexte.h"
#include "core/fahrleistung/kurvendiagramm.h"
#include "core/fahrleistung/zugkraftdiagramm.h"
#include "platform/zahltext.h"
#include "platform/zugaenglichkeit.h"
#include "platform/begleiter.h"
#include "platform/fenstergroesse.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/tastatur.h"
#include "ui_fahrleistung.h"

using namespace tarvolin;
using namespace tarvolin::plattform;

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

void Kopf(QTableWidget& t, std::initializer_list<const char*> titel) {
    QStringList namen;
    for (const char* s : titel) namen << QString::fromUtf8(s);
    // The columns must exist before the labels are set, since Qt labels only columns that are
    // there.
    t.setColumnCount(namen.size());
    t.setHorizontalHeaderLabels(namen);
    t.verticalHeader()->setDefaultSectionSize(20);
    t.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

using plattform::ErgebnisSetzen;
using plattform::Meldezeile;

}  // namespace

TFahrleistung::TFahrleistung(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFahrleistung>()), fenster_(fenster) {
    ui->setupUi(this);
    Kopf(*ui->T_Kurve, {"U/min", "Nm", "kW"});
    Kopf(*ui->T_Schalt, {Schalttitel[0], Schalttitel[1], Schalttitel[2], Schalttitel[3], Schalttitel[4]});
    ui->T_Schalt->verticalHeader()->setVisible(false);
    // Replaces the stretching that Kopf has just set, so these columns follow their contents.
    ui->T_Schalt->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    using plattform::Ereignis;
    // textChanged also fires when the program sets a text, not only when the user types; Rechnen
    // therefore has its fuellen_ check.
    for (QLineEdit* feld : {ui->E_Masse, ui->E_CwA, ui->E_Rollwiderstand, ui->E_Wirkungsgrad, ui->E_Luftdichte,
                            ui->E_Schaltzeit, ui->E_Traktion, ui->E_Einfahrt, ui->E_Laenge, ui->E_Startdrehzahl,
                            ui->E_Tempobegrenzer})
        Ereignis(feld, &QLineEdit::textChanged, this, &TFahrleistung::Rechnen);
    // toggled fires on switching on and on switching off, so this one button reports both choices.
    Ereignis(ui->RB_Kurbelwelle, &QRadioButton::toggled, this, &TFahrleistung::BezugGeaendert);
    QObject::connect(ui->T_Kurve, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* zelle) {
        plattform::Schutz([&] { KurveZelleGeaendert(zelle); });
    });
    Ereignis(ui->B_ZeileNeu, &QPushButton::clicked, this, &TFahrleistung::B_ZeileNeuClick);
    Ereignis(ui->B_ZeileWeg, &QPushButton::clicked, this, &TFahrleistung::B_ZeileWegClick);
    Ereignis(ui->B_Sortieren, &QPushButton::clicked, this, &TFahrleistung::B_SortierenClick);
    Ereignis(ui->B_Importieren, &QPushButton::clicked, this, &TFahrleistung::B_ImportierenClick);
    Ereignis(ui->B_Exportieren, &QPushButton::clicked, this, &TFahrleistung::B_ExportierenClick);
    Ereignis(ui->B_Drucken, &QPushButton::clicked, this, &TFahrleistung::B_DruckenClick);
    Ereignis(ui->B_Hilfe, &QPushButton::clicked, this, &TFahrleistung::B_HilfeClick);
    plattform::HilfeTaste(*this, [this] { B_HilfeClick(); });
    Ereignis(ui->B_Schliessen, &QPushButton::clicked, this, &TFahrleistung::B_SchliessenClick);
    // The close button, Escape and the title bar all end in reject, which emits finished, so the
    // settings are saved on each of these ways out.
    Ereignis(this, &QDialog::finished, this, &TFahrleistung::FormClose);
    if (fenster_.Haupt)
        Ereignis(fenster_.Haupt, &Hauptfenster::AufbauGeaendert, this, &TFahrleistung::HauptfensterGeaendert);
    ui->PaintBox1->setAccessibleDescription(
        QStringLiteral("Zugkraft am Hinterrad über der Geschwindigkeit, eine Kurve je Gang, dazu der Fahrwiderstand und die besten Schaltpunkte"));
    ui->PB_Motorkurve->setAccessibleDescription(
        QStringLiteral("Drehmoment und Leistung der Motorkurve über der Drehzahl, Leistung in kW und PS"));
    plattform::Rollbar(*this);
    plattform::InnengroesseBehalten(*this);
    // Comes last, when the tables have their columns and the signals are connected.
    LoadIni();
}

TFahrleistung::~TFahrleistung() {
    // Closing the program with the window open keeps its values as closing the window does.
    if (isVisible()) {
        // An exception leaving a destructor would end the program, so a failed save is dropped
        // here. A window already closed has saved through finished and is not visible any more.
        try {
            SaveIni();
        } catch (...) {
        }
    }
}

void TFahrleistung::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; they must neither move the window nor compute again.
    if (!event->spontaneous()) plattform::Schutz([this] { FormShow(); });
}

// The computation here also catches up on gearing changes that HauptfensterGeaendert passed over
// while the window was hidden.
void TFahrleistung::FormShow() {
    if (QWidget* haupt = fenster_.Haupt ? fenster_.Haupt->Rahmen() : nullptr) plattform::NebenHauptfenster(*this, *haupt);
    Rechnen();
}

void TFahrleistung::FormClose() { SaveIni(); }

// The order matters: WirkungsgradFreigeben sets the efficiency field's tooltip, and Rechnen may
// then replace it with an error text. The other way round, the error's tooltip would be wiped.
void TFahrleistung::BezugGeaendert() {
    WirkungsgradFreigeben();
    Rechnen();
}

// For a rear-wheel curve the field is locked and the same note goes to tooltip and screen reader;
// for a crankshaft curve the empty note clears both.
void TFahrleistung::WirkungsgradFreigeben() {
    const bool hinterrad = ui->RB_Hinterrad->isChecked();
    const QString notiz = hinterrad ? QStringLiteral("Nicht verwendet: eine am Hinterrad gemessene Kurve enthält die "
                                                     "Verluste des Antriebs schon.")
                                    : QString();
    ui->E_Wirkungsgrad->setEnabled(!hinterrad);
    ui->E_Wirkungsgrad->setToolTip(notiz);
    ui->E_Wirkungsgrad->setAccessibleDescription(notiz);
    ui->L_Wirkungsgrad->setText(hinterrad ? QStringLiteral("Wirkungsgrad (%): entfällt")
                                          : QStringLiteral("Wirkungsgrad Antrieb (%)"));
}

// Gives nothing while the curve is unusable. A bad field does not hold it back: with letters typed
// as the mass, the last good set of vehicle figures goes out together with the current curve.
std::optional<Fahrleistungseinstellungen> TFahrleistung::Einstellungen() const {
    if (!kurveGueltig_) return std::nullopt;
    return gespeichert_;
}

void TFahrleistung::B_SchliessenClick() { reject(); }

void TFahrleistung::HauptfensterGeaendert() {
    // A hidden window computes when it is shown again.
    if (isVisible()) Rechnen();
}

// Without an error the empty style and tooltip take back an earlier mark, so this has to run for
// good values too.
void TFahrleistung::FeldMarkieren(QLineEdit* feld, const std::optional<std::string>& fehler) {
    feld->setStyleSheet(fehler ? QStringLiteral("QLineEdit { background: #ffd8d8; }") : QString());
    feld->setToolTip(fehler ? Text(*fehler) : QString());
}

// Fills f and s and returns the first error in reading order, or nothing. Reading goes on after an
// error so that every bad field gets its mark. After an error the two are only partly filled and
// must not be stored, which Rechnen observes.
std::optional<std::string> TFahrleistung::FelderLesen(Fahrzeug& f, Strecke& s) {
    struct Feld {
        QLineEdit* edit;
        Groesse groesse;
        double* ziel;
    };
    // A curve measured at the rear wheel holds the losses: the efficiency is not used, nor read.
    const bool hinterrad = ui->RB_Hinterrad->isChecked();
    if (hinterrad) {
        ui->E_Wirkungsgrad->setStyleSheet(QString());  // its tooltip keeps the note
        // The stored efficiency is carried over because Rechnen writes f back to gespeichert_;
        // otherwise the default would replace the user's value while the field is locked.
        f.Wirkungsgrad = gespeichert_.Fahrzeugdaten.Wirkungsgrad;
    }
    // The order of the rows decides which error is reported first. The efficiency row has no field
    // when the curve comes from the rear wheel and is then skipped.
    const Feld felder[] = {{ui->E_Masse, Groesse::Masse, &f.Masse},
                           {ui->E_CwA, Groesse::CwA, &f.CwA},
                           {ui->E_Rollwiderstand, Groesse::Rollwiderstand, &f.Rollwiderstand},
                           {hinterrad ? nullptr : ui->E_Wirkungsgrad, Groesse::Wirkungsgrad, &f.Wirkungsgrad},
                           {ui->E_Luftdichte, Groesse::Luftdichte, &f.Luftdichte},
                           {ui->E_Schaltzeit, Groesse::Schaltzeit, &f.Schaltzeit},
                           {ui->E_Einfahrt, Groesse::Einfahrt, &s.Einfahrt},
                           {ui->E_Laenge, Groesse::Laenge, &s.Laenge}};
    const char trenner = plattform::Regional().dezimaltrenner;
    std::optional<std::string> erster;
    // Checks one field, marks it and hands back its value, or none after an error. An empty field
    // counts as an error unless leerErlaubt is set, and then it yields no value and no mark; text
    // that is not a number is an error either way.
    const auto pruefen = [&](QLineEdit* edit, Groesse g, std::optional<double>& wert, bool leerErlaubt) {
        const Gelesen gelesen = ZahlLesen(edit->text());
        std::optional<std::string> fehler;
        if (!gelesen.wert && !(leerErlaubt && gelesen.fehler == Zahlfehler::Leer))
            fehler = gelesen.fehler == Zahlfehler::Leer ? std::string("bitte einen Wert eingeben") : KeineZahl(edit->text());
        else if (gelesen.wert)
            fehler = WertMangel(g, *gelesen.wert, trenner);
        FeldMarkieren(edit, fehler);
        if (fehler && !erster) erster = edit->accessibleName().toStdString() + ": " + *fehler + ".";
        wert = fehler ? std::nullopt : gelesen.wert;
    };
    for (const Feld& feld : felder) {
        if (!feld.edit) continue;
        std::optional<double> wert;
        pruefen(feld.edit, feld.groesse, wert, false);
        if (wert) *feld.ziel = *wert;
    }
    // The three optional fields go over as they are: left empty, they reach f as no value rather
    // than as zero.
    std::optional<double> traktion;
    pruefen(ui->E_Traktion, Groesse::Traktion, traktion, true);
    f.Traktion = traktion;
    std::optional<double> start, begrenzer;
    pruefen(ui->E_Startdrehzahl, Groesse::Startdrehzahl, start, true);
    pruefen(ui->E_Tempobegrenzer, Groesse::Tempobegrenzer, begrenzer, true);
    f.Startdrehzahl = start;
    f.Tempobegrenzer = begrenzer;
    return erster;
}

// Gathers curve, fields and gearing in that order, each with its own message line, and gives up
// only after all three, so that several faults show at once. The result appears only when the
// parts are good and also fit together.
void TFahrleistung::Rechnen() {
    // While fuellen_ is set even the old result stays untouched, so a fresh one needs another call
    // after it is cleared.
    if (fuellen_) return;
    // Cleared first, so that none of the early returns below leaves a result belonging to older
    // inputs.
    eingabe_.reset();
    ergebnis_.reset();

    Fahrleistungseingabe e;
    const Kurvenlesung kurve = KurveLesen();
    e.Kurve.Punkte = kurve.punkte;
    e.Kurve.Bezug = ui->RB_Hinterrad->isChecked() ? Messort::Hinterrad : Messort::Kurbelwelle;
    // An error in the curve takes the place of the import note, which returns once the curve is
    // usable.
    Meldezeile(*ui->L_Kurvenmeldung, kurve.fehler ? Text(*kurve.fehler) : importNotiz_, kurve.fehler.has_value());
    ui->L_Kurvenmeldung->setToolTip(ui->L_Kurvenmeldung->text());

    const std::optional<std::string> feldfehler = FelderLesen(e.Fahrzeugdaten, e.Gerade);
    // What is usable is kept for the settings file even while another part is not.
    if (!feldfehler) {
        gespeichert_.Fahrzeugdaten = e.Fahrzeugdaten;
        gespeichert_.Gerade = e.Gerade;
    }
    Meldezeile(*ui->L_Feldmeldung,
               Text(feldfehler ? *feldfehler
                               : UnbrauchbarHinweis("fahrleistung.ini",
                                                    Unveraendert(unbrauchbar_, Fahrleistungszahlen(), gespeichert_, geladen_))),
               true);
    if (!kurve.fehler) gespeichert_.Kurve = e.Kurve;
    kurveGueltig_ = !kurve.fehler;
    // Drawn before the fields are judged, so a good curve stays visible beside a bad field; a
    // faulty curve passes no points.
    MotorkurveZeigen(kurve.fehler ? std::vector<Kurvenpunkt>{} : kurve.punkte);
    // Must follow the lines that update gespeichert_ and kurveGueltig_, since Einstellungen reads
    // both.
    fenster_.Fahrdaten.Setzen(Einstellungen());

    std::optional<std::string> aufbaufehler;
    if (!fenster_.Haupt) {
        aufbaufehler = "Kein Hauptfenster.";
    } else {
        const Aufbau a = fenster_.Haupt->AktuellerAufbau();
        // Holds either the drive or a text saying why the gearing gives none.
        const auto antrieb = AntriebAusAufbau(a);
        if (const auto* fehler = std::get_if<std::string>(&antrieb)) {
            aufbaufehler = *fehler;
        } else {
            e.Getriebe = std::get<Antrieb>(antrieb);
            e.Ritzel = static_cast<int>(a.Ritzel.Wert.value_or(0));
            e.Kettenrad = static_cast<int>(a.Kettenrad.Wert.value_or(0));
            e.Hauptaufbau = a;
            // Needs Ritzel and Kettenrad in e already, because the chain is taken over only for a
            // matching pair.
            FinderUndKette(e);
            ui->L_Aufbau->setText(
                QStringLiteral("Aufbau%1: Ritzel %2, Kettenrad %3, Umfang %4 mm, roter Bereich ab %5 U/min")
                    .arg(a.Titel.empty() ? QString() : QStringLiteral(" „") + Text(a.Titel) + QStringLiteral("“"))
                    .arg(Text(a.Ritzel.Text), Text(a.Kettenrad.Text), Text(a.Umfang.Text),
                         e.Getriebe.RoterBereich ? Text(a.RoterBereich.Text) : QStringLiteral("–")));
        }
    }
    // Without an error the text set above is handed in again, only to take back the error state of
    // an earlier pass.
    if (aufbaufehler) Meldezeile(*ui->L_Aufbau, Text(*aufbaufehler), true);
    else Meldezeile(*ui->L_Aufbau, ui->L_Aufbau->text(), false);

    if (kurve.fehler || feldfehler || aufbaufehler) {
        ErgebnisLeeren();
        return;
    }
    // Each part is valid by now; this asks whether the input as a whole can be computed.
    if (const auto mangel = EingabeMangel(e)) {
        // Emptying comes first because it also clears L_Hinweis, which would wipe the message.
        ErgebnisLeeren();
        Meldezeile(*ui->L_Hinweis, Text(*mangel), true);
        return;
    }
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    ErgebnisZeigen(e, r);
    // Both are set together and only here, so one is never present without the other once this
    // method has run through.
    eingabe_ = e;
    ergebnis_ = r;
}

// Adds the sprocket ranges and the chain to e where they are usable, and otherwise leaves those
// members as they were.
void TFahrleistung::FinderUndKette(Fahrleistungseingabe& e) {
    // Neither window is made for this: their values count only where the user has opened them.
    const auto zahl = [](const QString& text) { return ZahlLesen(text).wert; };
    if (const auto& s = fenster_.Suche.Wert()) {
        const auto rv = zahl(s->RitzelVon), rb = zahl(s->RitzelBis), kv = zahl(s->KettenradVon), kb = zahl(s->KettenradBis);
        // Only whole numbers within the limits pass, so the casts below lose nothing: 16 is taken,
        // 16.5 is not.
        const auto zaehne = [](std::optional<double> w) { return w && *w >= ZaehneMin && *w <= ZaehneMax && *w == std::floor(*w); };
        // All four bounds count or none: front 15 to 17 with rear 40 to 44 is taken, while front
        // 17 to 15 also drops the rear range.
        if (zaehne(rv) && zaehne(rb) && zaehne(kv) && zaehne(kb) && *rv <= *rb && *kv <= *kb) {
            e.RitzelVon = static_cast<int>(*rv);
            e.RitzelBis = static_cast<int>(*rb);
            e.KettenradVon = static_cast<int>(*kv);
            e.KettenradBis = static_cast<int>(*kb);
        }
    }
    // Today's chain runs on today's pair: a trial pair in the main window gets no chain figures,
    // which would be measured from the wrong axle place.
    using Feld = HeutigerAntrieb::Feld;
    const auto heute = [this](Feld f) { return ZahlLesen(fenster_.Heute.Wert(f)).wert; };
    const auto ritzel = heute(Feld::Ritzel), kettenrad = heute(Feld::Kettenrad);
    const auto glieder = heute(Feld::Glieder), laenge = heute(Feld::Gliedlaenge), durchhang = heute(Feld::Durchhang);
    // With 16 and 43 teeth as today's pair and 17 and 43 in the main window, e gets no chain. The
    // chain's three figures must also all be present and above zero.
    if (ritzel && kettenrad && *ritzel == e.Ritzel && *kettenrad == e.Kettenrad && glieder && laenge && durchhang &&
        *glieder > 0 && *laenge > 0 && *durchhang > 0)
        e.Kette = HeutigeKette{*glieder, *laenge, *durchhang};
}

// Takes every output back to its empty state, the hint line included, so a caller with a message
// sets it afterwards.
void TFahrleistung::ErgebnisLeeren() {
    for (QLabel* p : {ui->P_Hoechst, ui->P_Gang, ui->P_Drehzahl, ui->P_0bis100, ui->P_0bis200, ui->P_400m,
                      ui->P_GeradeZeit, ui->P_GeradeTempo})
        ErgebnisSetzen(*p, QString::fromUtf8(NichtErreicht));
    ui->L_Begrenzung->clear();
    ui->T_Schalt->setRowCount(0);
    Meldezeile(*ui->L_Hinweis, QString(), false);
    ui->PaintBox1->Loeschen();
}

void TFahrleistung::ErgebnisZeigen(const Fahrleistungseingabe& e, const Fahrleistungsergebnis& r) {
    // The order must match the rows of Ergebniszeilen, which are assigned by index; more rows than
    // panels would read past the end of this array.
    QLabel* panels[] = {ui->P_Hoechst, ui->P_Gang, ui->P_Drehzahl, ui->P_0bis100, ui->P_0bis200, ui->P_400m,
                        ui->P_GeradeZeit, ui->P_GeradeTempo};
    const auto zeilen = Ergebniszeilen(r, plattform::Regional().dezimaltrenner);
    for (std::size_t i = 0; i < zeilen.size(); ++i) ErgebnisSetzen(*panels[i], Text(zeilen[i].Wert));
    ui->L_Begrenzung->setText(Text(Begrenzung(r)));

    QTableWidget* t = ui->T_Schalt;
    const auto schalt = Schaltzeilen(r);
    t->setRowCount(static_cast<int>(schalt.size()));
    for (int z = 0; z < t->rowCount(); ++z) {
        // Gears count from 1 and colours from 0. Row z of the table and shift point z must be the
        // same shift, or the row takes the wrong gear's colour.
        const Farbe f = Gangfarben[r.Schaltpunkte[static_cast<std::size_t>(z)].VonGang - 1];
        for (int s = 0; s < t->columnCount(); ++s) {
            auto* zelle = new QTableWidgetItem(Text(schalt[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]));
            // Column 4 is set left as text, the others right so that their digits line up.
            zelle->setTextAlignment(s == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            zelle->setForeground(QColor(f.r, f.g, f.b));
            // The table takes ownership of the item and deletes the one it replaces.
            t->setItem(z, s, zelle);
        }
    }
    // why results show nothing comes before the gearing hint
    if (r.Grund) Meldezeile(*ui->L_Hinweis, Text(*r.Grund + (r.Hinweis ? " " + *r.Hinweis : std::string())), true);
    else Meldezeile(*ui->L_Hinweis, r.Hinweis ? Text(*r.Hinweis) : QString(), false);

    const Fahrmodell modell = ModellAus(e);
    const QSize groesse = ui->PaintBox1->size();
    ui->PaintBox1->Loeschen();
    // The lambda refers to local variables, so it must have run before this method returns.
    ui->PaintBox1->Zeichnen([&](Canvas& c) {
        ZugkraftdiagrammZeichnen(c, ZugkraftBildschirm(groesse.width(), groesse.height()), modell);
    });
}

// The size is read at each call, so the chart fits the box as it is now. With no points the old
// curve is still cleared away.
void TFahrleistung::MotorkurveZeigen(const std::vector<Kurvenpunkt>& punkte) {
    const QSize groesse = ui->PB_Motorkurve->size();
    ui->PB_Motorkurve->Loeschen();
    ui->PB_Motorkurve->Zeichnen([&](Canvas& c) {
        MotorkurveZeichnen(c, MotorkurveBildschirm(groesse.width(), groesse.height()), punkte);
    });
}
