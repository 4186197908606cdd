#include "chain/zirkola.h"

#include <QScreen>
#include <QShowEvent>
#include <array>
#include <utility>

#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "chain/chainhelp.h"
#include "core/chain/rechnung.h"
#include "core/finder/kettenzeile.h"
#include "platform/fenstergroesse.h"
#include "platform/desktop.h"
#include "platform/fenstereinrichtung.h"
#include "platform/knopfbilder.h"
#include "platform/memo.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/tastatur.h"
#include "platform/zugaenglichkeit.h"
#include "ui_zirkola.h"

using namespace tarvolin;

namespace {

std::string Text(const QLineEdit* feld) { return feld->text().toStdString(); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

using Feld = HeutigerAntrieb::Feld;

// The old drive's fields that make today's drive.
std::array<std::pair<QLineEdit*, Feld>, HeutigerAntrieb::Felderzahl> Heutefelder(Ui::TForm6& ui) {
    return {{{ui.E_Ritzel_alt, Feld::Ritzel},
             {ui.E_Kettenrad_alt, Feld::Kettenrad},
             {ui.E_Glieder_alt, Feld::Glieder},
             {ui.E_Gliedlaenge, Feld::Gliedlaenge},
             {ui.E_Solldurchhang, Feld::Durchhang}}};
}

}  // namespace

TForm6::TForm6(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm6>()), fenster_(fenster) {
    ui->setupUi(this);
    ui->Ergebnismemo->setAccessibleName(QStringLiteral("Ergebnis"));
    // The old and the new drive share their captions; the names say which drive a field belongs to.
    ui->E_Ritzel_alt->setAccessibleName(QStringLiteral("Ritzel alt (Z)"));
    ui->E_Kettenrad_alt->setAccessibleName(QStringLiteral("Kettenrad alt (Z)"));
    ui->E_Ritzel_neu->setAccessibleName(QStringLiteral("Ritzel neu (Z)"));
    ui->E_Kettenrad_neu->setAccessibleName(QStringLiteral("Kettenrad neu (Z)"));
    // Each result is read with its caption; its text stays the value.
    for (const auto& [panel, beschriftung] :
         {std::pair{ui->P_Kettenlaenge_alt, ui->Label6}, std::pair{ui->P_Achsabstand_alt, ui->Label10},
          std::pair{ui->P_Kettenlaenge_ist, ui->Label11}, std::pair{ui->P_Kettenlaenge_soll, ui->Label12},
          std::pair{ui->P_Achsabstand_neu, ui->Label13}})
        plattform::ErgebnisBenennen(*panel, beschriftung->text().remove(u':').trimmed());
    // Before the settings file fills the fields: only the built-in texts are adapted.
    plattform::FensterEinrichten(*this);
    // Title bar with the system menu and the close box only; the size is fixed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // The stand-in for the narrow system font: the captions and the result lines fit their places.
    QFont schrift = font();
    schrift.setStretch(QFont::Condensed);
    setFont(schrift);
    ui->B_Drucken->setIcon(plattform::Druckerbild());
    ui->B_Drucken->setIconSize(QSize(20, 20));
    ui->B_Info->setIcon(plattform::Fragezeichenbild());
    ui->B_Info->setIconSize(QSize(16, 16));
    ui->E_Glieder_alt->setFocus();

    using plattform::Ereignis;
    Ereignis(ui->E_Glieder_alt, &QLineEdit::textChanged, this, &TForm6::E_Glieder_altChange);
    Ereignis(ui->B_Berechnen, &QPushButton::clicked, this, &TForm6::B_BerechnenClick);
    Ereignis(ui->B_Drucken, &QPushButton::clicked, this, &TForm6::B_DruckenClick);
    Ereignis(ui->B_Info, &QPushButton::clicked, this, &TForm6::B_InfoClick);
    plattform::HilfeTaste(*this, [this] { B_InfoClick(); });
    Ereignis(ui->B_Close, &QPushButton::clicked, this, &TForm6::B_CloseClick);
    plattform::Schutz([this] { FormCreate(); });
    HeuteVerbinden();
}

void TForm6::HeuteVerbinden() {
    HeutigerAntrieb& heute = fenster_.Heute;
    for (const auto& [feld, art] : Heutefelder(*ui)) {
        // The settings file's values are today's drive until a window changes them.
        heute.Setzen(art, feld->text());
        connect(feld, &QLineEdit::textChanged, this,
                [&heute, art = art](const QString& text) { plattform::Schutz([&] { heute.Setzen(art, text); }); });
    }
    connect(&heute, &HeutigerAntrieb::Geaendert, this,
            [this](Feld art) { plattform::Schutz([&] { HeuteGeaendert(art); }); });
    connect(&heute, &HeutigerAntrieb::PaarUebergebenWorden, this,
            [this](int ritzel, int kettenrad) { plattform::Schutz([&] { PaarUebergeben(ritzel, kettenrad); }); });
}

void TForm6::HeuteGeaendert(Feld art) {
    for (const auto& [feld, f] : Heutefelder(*ui))
        if (f == art && feld->text() != fenster_.Heute.Wert(art)) feld->setText(fenster_.Heute.Wert(art));
}

void TForm6::PaarUebergeben(int ritzel, int kettenrad) {
    ui->E_Ritzel_neu->setText(QString::number(ritzel));
    ui->E_Kettenrad_neu->setText(QString::number(kettenrad));
}

TForm6::~TForm6() {
    // The info window may hang on this one while the chain tool is open; it is not ours to delete.
    if (fenster_.Form8 && fenster_.Form8->parentWidget() == this) fenster_.Form8->setParent(nullptr);
}

void TForm6::FormCreate() { LoadIni(); }

void TForm6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // restored by the window system, not opened
    if (QWidget* haupt = fenster_.Haupt ? fenster_.Haupt->Rahmen() : nullptr)
        plattform::UeberFensterZentrieren(*this, *haupt);
    plattform::Schutz([this] { FormShow(); });
}

void TForm6::FormShow() {
    ui->E_Mopped->setText(QString::fromStdString(fenster_.Haupt->AktuellerAufbau().Titel));
    ui->Ergebnismemo->clear();
    ui->L_Ritzelsuche->clear();
}

void TForm6::done(int ergebnis) {
    if (isVisible()) plattform::Schutz([this] { FormClose(); });
    QDialog::done(ergebnis);
}

void TForm6::FormClose() {
    if (ui->CB_ini->isChecked()) {
        try {
            SaveIni();
        } catch (const std::exception&) {
            plattform::desktop().Meldung(QStringLiteral("Fehler bei Ini-Erstellung."));
        }
    }
    if (fenster_.Form8) fenster_.Form8->hide();
    if (fenster_.Haupt) fenster_.Haupt->DiagrammLoeschen();
}

void TForm6::E_Glieder_altChange() { ui->E_Glieder_neu->setText(ui->E_Glieder_alt->text()); }

void TForm6::B_BerechnenClick() {
    const KettenEingabe eingabe{Text(ui->E_Glieder_alt),   Text(ui->E_Glieder_neu),  Text(ui->E_Gliedlaenge),
                                Text(ui->E_Ritzel_alt),    Text(ui->E_Kettenrad_alt), Text(ui->E_Ritzel_neu),
                                Text(ui->E_Kettenrad_neu), Text(ui->E_Solldurchhang)};
    const KettenErgebnis ergebnis = KetteBerechnen(eingabe, plattform::Regional());
    switch (ergebnis.ausgang) {
        case KettenAusgang::NichtsGetan:
            return;
        case KettenAusgang::Fehlgeschlagen:
            plattform::desktop().Meldung(Text(ergebnis.meldung));
            return;
        case KettenAusgang::Fertig:
            break;
    }
    const KettenPanels& p = ergebnis.panels;
    ui->P_Kettenlaenge_alt->setText(Text(p.Kettenlaenge_alt));
    ui->P_Achsabstand_alt->setText(Text(p.Achsabstand_alt));
    ui->P_Kettenlaenge_ist->setText(Text(p.Kettenlaenge_ist));
    ui->P_Kettenlaenge_soll->setText(Text(p.Kettenlaenge_soll));
    ui->P_Achsabstand_neu->setText(Text(p.Achsabstand_neu));
    QStringList zeilen;
    for (const std::string& zeile : ergebnis.memo) zeilen << Text(zeile);
    ui->Ergebnismemo->setPlainText(zeilen.join('\n'));
    // Beside the result, not in it: what the finder proposes for the same change.
    ui->L_Ritzelsuche->setText(Text(Suchkettenzeile(eingabe, plattform::Regional())));
}

void TForm6::B_InfoClick() {
    TForm8& info = *fenster_.Form8;
    // Hung on the chain tool, the info window stays usable while the chain tool is modal.
    if (info.parentWidget() != this) info.setParent(this, info.windowFlags());
    info.move(195, 206);
    info.show();
}

void TForm6::B_CloseClick() { close(); }

QStringList TForm6::Ergebniszeilen() const { return plattform::Memozeilen(*ui->Ergebnismemo); }
