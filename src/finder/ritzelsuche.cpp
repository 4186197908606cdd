#include "finder/ritzelsuche.h"

#include <QHeaderView>
#include <QShowEvent>

#include "app/fenster.h"
#include "app/hauptfenster.h"
#include "chain/zirkola.h"
#include "core/fehler.h"
#include "core/finder/tabelle.h"
#include "platform/fenstergroesse.h"
#include "platform/knopfbilder.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "ui_ritzelsuche.h"
#include "ui_zirkola.h"

using namespace tarvolin;

namespace {

std::string Text(const QLineEdit* feld) { return feld->text().toStdString(); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

// A chain tool field counts as set when it holds something other than its untouched "0".
bool Gesetzt(const QLineEdit* feld) {
    const QString text = feld->text().trimmed();
    return !text.isEmpty() && text != QStringLiteral("0");
}

}  // namespace

TRitzelsuche::TRitzelsuche(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TRitzelsuche>()), fenster_(fenster) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont schrift = font();
    schrift.setStretch(QFont::Condensed);
    setFont(schrift);
    ui->B_Drucken->setIcon(plattform::Druckerbild());
    ui->B_Drucken->setIconSize(QSize(20, 20));

    QTableWidget& tabelle = *ui->TB_Treffer;
    tabelle.setColumnCount(static_cast<int>(Suchspaltentitel.size()));
    QStringList titel;
    for (const char* t : Suchspaltentitel) titel << QString::fromUtf8(t);
    tabelle.setHorizontalHeaderLabels(titel);
    tabelle.verticalHeader()->setVisible(false);
    // Twelve rows fit without scrolling.
    tabelle.verticalHeader()->setDefaultSectionSize(22);
    tabelle.horizontalHeader()->setStretchLastSection(true);
    const int breiten[] = {50, 70, 70, 85, 80, 95, 80, 75};
    for (int i = 0; i < 8; ++i) tabelle.setColumnWidth(i, breiten[i]);

    using plattform::Ereignis;
    for (QLineEdit* feld : {ui->E_Ritzel, ui->E_Kettenrad, ui->E_Umfang, ui->E_Primaer, ui->E_LetzterGang,
                            ui->E_RotBereich, ui->E_Schlupf, ui->E_Glieder, ui->E_Gliedlaenge, ui->E_Durchhang,
                            ui->E_Grenze, ui->E_RitzelVon, ui->E_RitzelBis, ui->E_KettenradVon, ui->E_KettenradBis})
        Ereignis(feld, &QLineEdit::textChanged, this, &TRitzelsuche::EingabeChange);
    Ereignis(ui->E_Aenderung, &QLineEdit::textChanged, this, &TRitzelsuche::E_AenderungChange);
    Ereignis(ui->E_Vmax, &QLineEdit::textChanged, this, &TRitzelsuche::E_VmaxChange);
    Ereignis(ui->RB_Aenderung, &QRadioButton::toggled, this, &TRitzelsuche::EingabeChange);
    Ereignis(ui->TB_Treffer, &QTableWidget::itemDoubleClicked, this, &TRitzelsuche::TB_TrefferDblClick);
    Ereignis(ui->B_Drucken, &QPushButton::clicked, this, &TRitzelsuche::B_DruckenClick);
    Ereignis(ui->B_Close, &QPushButton::clicked, this, &TRitzelsuche::B_CloseClick);
    ui->E_Aenderung->setFocus();
    plattform::InnengroesseBehalten(*this);
}

TRitzelsuche::~TRitzelsuche() = default;

void TRitzelsuche::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // restored by the window system, not opened
    if (QWidget* haupt = fenster_.Haupt ? fenster_.Haupt->Rahmen() : nullptr)
        plattform::UeberFensterZentrieren(*this, *haupt);
    plattform::Schutz([this] { FormShow(); });
}

void TRitzelsuche::FormShow() {
    fuellen_ = true;
    const tarvolin::Aufbau haupt = fenster_.Haupt->AktuellerAufbau();
    const auto text = [](const tarvolin::Feldwert& feld) { return QString::fromStdString(feld.Text); };
    ui->E_Ritzel->setText(text(haupt.Ritzel));
    ui->E_Kettenrad->setText(text(haupt.Kettenrad));
    ui->E_Umfang->setText(text(haupt.Umfang));
    ui->E_Primaer->setText(text(haupt.Primaer));
    ui->E_LetzterGang->setText(text(haupt.Gaenge[5]));
    ui->E_RotBereich->setText(text(haupt.RoterBereich));
    ui->E_Schlupf->setText(text(haupt.Schlupf));
    // The chain tool's values, as its settings file left them if it was not open yet.
    const Ui::TForm6& kette = *fenster_.Form6->ui;
    if (Gesetzt(kette.E_Glieder_alt)) ui->E_Glieder->setText(kette.E_Glieder_alt->text());
    if (Gesetzt(kette.E_Gliedlaenge)) ui->E_Gliedlaenge->setText(kette.E_Gliedlaenge->text());
    if (Gesetzt(kette.E_Solldurchhang)) ui->E_Durchhang->setText(kette.E_Solldurchhang->text());
    fuellen_ = false;
    Suchen();
}

void TRitzelsuche::done(int ergebnis) {
    if (isVisible()) plattform::Schutz([this] { FormClose(); });
    QDialog::done(ergebnis);
}

void TRitzelsuche::FormClose() {
    if (fenster_.Haupt) fenster_.Haupt->DiagrammLoeschen();
}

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
    if (!ui->RB_Vmax->isChecked()) ui->RB_Vmax->setChecked(true);
    else Suchen();
}

void TRitzelsuche::meldung(const QString& text, bool fehler) {
    QPalette palette = ui->L_Meldung->palette();
    palette.setColor(QPalette::WindowText, fehler ? QColor(255, 0, 0) : this->palette().color(QPalette::WindowText));
    ui->L_Meldung->setPalette(palette);
    ui->L_Meldung->setText(text);
}

void TRitzelsuche::Suchen() {
    const Regionaleinstellungen regional = plattform::Regional();
    const bool aenderung = ui->RB_Aenderung->isChecked();
    SuchTexte t;
    t.Ritzel = Text(ui->E_Ritzel), t.Kettenrad = Text(ui->E_Kettenrad);
    t.Umfang = Text(ui->E_Umfang), t.Primaer = Text(ui->E_Primaer), t.LetzterGang = Text(ui->E_LetzterGang);
    t.RoterBereich = Text(ui->E_RotBereich), t.Schlupf = Text(ui->E_Schlupf);
    t.Glieder = Text(ui->E_Glieder), t.Gliedlaenge = Text(ui->E_Gliedlaenge), t.Durchhang = Text(ui->E_Durchhang);
    t.zielart = aenderung ? Zielart::Aenderung : Zielart::Vmax;
    t.Ziel = Text(aenderung ? ui->E_Aenderung : ui->E_Vmax);
    t.RitzelVon = Text(ui->E_RitzelVon), t.RitzelBis = Text(ui->E_RitzelBis);
    t.KettenradVon = Text(ui->E_KettenradVon), t.KettenradBis = Text(ui->E_KettenradBis);
    t.GrenzeMm = Text(ui->E_Grenze);

    QTableWidget& tabelle = *ui->TB_Treffer;
    treffer_.clear();
    tabelle.setRowCount(0);
    SuchErgebnis ergebnis;
    try {
        const SuchEingabe eingabe = SuchEingabeLesen(t, regional);
        ergebnis = RitzelSuchen(eingabe);
        grenzeMm_ = eingabe.grenzeMm;
    } catch (const Fehler& fehler) {
        // Half-typed input is normal while the user types: say what is missing, no box.
        meldung(QString::fromUtf8(fehler.what()), true);
        return;
    }
    treffer_ = std::move(ergebnis.treffer);
    tabelle.setRowCount(static_cast<int>(treffer_.size()));
    for (int zeile = 0; zeile < tabelle.rowCount(); ++zeile) {
        const std::vector<std::string> zellen =
            Trefferzeile(treffer_[static_cast<std::size_t>(zeile)], grenzeMm_, regional.dezimaltrenner);
        for (int spalte = 0; spalte < static_cast<int>(zellen.size()); ++spalte) {
            auto* zelle = new QTableWidgetItem(Text(zellen[static_cast<std::size_t>(spalte)]));
            if (spalte < 8) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (spalte == 8 && !zellen[8].empty()) zelle->setForeground(QColor(255, 0, 0));
            tabelle.setItem(zeile, spalte, zelle);
        }
    }
    meldung(QStringLiteral("%1 Paare geprüft, die %2 nächsten gezeigt.").arg(ergebnis.geprueft).arg(treffer_.size()),
            false);
}

void TRitzelsuche::TB_TrefferDblClick() {
    const int zeile = ui->TB_Treffer->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(treffer_.size())) return;
    const tarvolin::Treffer& t = treffer_[static_cast<std::size_t>(zeile)];
    meldung(QStringLiteral("Ritzel %1 und Kettenrad %2 ins Hauptfenster übernommen.").arg(t.ritzel).arg(t.kettenrad),
            false);
    fenster_.Haupt->RitzelUebernehmen(t.ritzel, t.kettenrad);
}

void TRitzelsuche::B_CloseClick() { close(); }
