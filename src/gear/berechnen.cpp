// The main window's gear computation and chart: the handlers behind "&Berechnen" and "Ändern".
#include "app/tform1.h"
#include "app/hauptfensteranbindung.h"
#include "core/gear/diagramm.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "ui_tform1.h"

using namespace tarvolin;

namespace {

// The two overloads are opposite directions: this one turns a result into display text, the next
// reads a field as the plain string the core works with.
QString text(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QLineEdit* feld) { return feld->text().toStdString(); }

// Shows each result in its field as soon as its step is done.
class Ergebnisfelder : public TErgebnisAnzeige {
public:
    explicit Ergebnisfelder(Ui::TForm1& ui) : ui_(ui) {}
    void Umfang(const std::string& s) override { ui_.E_Umfang->setText(text(s)); }
    void Sekundaer(const std::string& s) override { ui_.Panel2->setText(text(s)); }
    // Gears count from 1, so gear 1 goes to Panel3 and gear 6 to Panel8. A gear outside 1 to 6
    // would index past the array.
    void GesUebers(int gang, const std::string& s) override {
        QLabel* panels[] = {ui_.Panel3, ui_.Panel4, ui_.Panel5, ui_.Panel6, ui_.Panel7, ui_.Panel8};
        panels[gang - 1]->setText(text(s));
    }
    void Geschwindigkeit(const std::string& s) override { ui_.Panel9->setText(text(s)); }
    // Same counting as in GesUebers: gear 1 is P_Vmax1, and gear must lie within 1 to 6.
    void Vmax(int gang, const std::string& s) override {
        QLabel* panels[] = {ui_.P_Vmax1, ui_.P_Vmax2, ui_.P_Vmax3, ui_.P_Vmax4, ui_.P_Vmax5, ui_.P_Vmax6};
        panels[gang - 1]->setText(text(s));
    }

private:
    Ui::TForm1& ui_;
};

// The chart switches the shift-mark and red-zone fields on and off with their boxes.
class Diagrammfelder : public DiagrammSteuerung {
public:
    explicit Diagrammfelder(Ui::TForm1& ui) : ui_(ui) {}
    // The label beside the field is switched together with it, so both look disabled at once.
    void MarkeAktiv(bool aktiv) override {
        ui_.EditMarke->setEnabled(aktiv);
        ui_.LabelBei->setEnabled(aktiv);
    }
    void RotBereichAktiv(bool aktiv) override {
        ui_.EditRotBereich->setEnabled(aktiv);
        ui_.LabelAb->setEnabled(aktiv);
    }

private:
    Ui::TForm1& ui_;
};

}  // namespace

void TForm1::Button_BerechnenClick() {
    // The tool windows hear of it once the results stand, or once the failed step has been shown.
    HauptfensterAnbindung::Buendel buendel(*anbindung_);
    anbindung_->AenderungMelden();
    // Cleared before the computation: if a step throws, the chart stays empty instead of showing
    // curves that no longer match the fields.
    DiagrammLoeschen();

    // The fields are handed over as typed. Nothing is converted here; Berechnen gets the regional
    // settings along with the texts.
    TEingabe eingabe;
    eingabe.Felge = text(ui->Edit1);
    eingabe.Breite = text(ui->Edit2);
    eingabe.Hoehe = text(ui->Edit3);
    eingabe.Schlupf = text(ui->E_Schlupf);
    eingabe.CB_Edit = ui->CB_Umfangedit->isChecked();
    eingabe.Umfang = text(ui->E_Umfang);
    eingabe.Ritzel = text(ui->Edit4);
    eingabe.Kettenrad = text(ui->Edit5);
    eingabe.Primaer = text(ui->Edit6);
    const QLineEdit* gaenge[] = {ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12};
    for (int i = 0; i < 6; ++i) eingabe.Gaenge[i] = text(gaenge[i]);
    eingabe.RoterBereich = text(ui->EditRotBereich);
    eingabe.Gang = text(ui->Edit13);
    eingabe.Drehzahl = text(ui->Edit14);

    Ergebnisfelder felder(*ui);
    // Results reach the window through felder while the computation runs, so the steps done before
    // a failure stay visible. The state in zustand_ outlives this call; the chart below and
    // CB_UmfangeditClick read it.
    Berechnen(eingabe, zustand_, plattform::Regional(), felder);

    DiagrammEingabe diagramm;
    diagramm.W = ui->PaintBox1->width();
    diagramm.H = ui->PaintBox1->height();
    // These two come from the state just computed, so the block has to follow Berechnen. Speed of
    // rotation and red zone are taken from the same texts the computation used.
    diagramm.VDiagramm = zustand_.VDiagramm;
    diagramm.Geschwindigkeit = zustand_.Geschwindigkeit;
    diagramm.Drehzahl = eingabe.Drehzahl;
    diagramm.Schaltpunkt = text(ui->EditMarke);
    diagramm.RoterBereich = eingabe.RoterBereich;
    const QCheckBox* boxen[] = {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3,
                                ui->CheckBox4, ui->CheckBox5, ui->CheckBox6};
    for (int i = 0; i < 6; ++i) diagramm.GangSichtbar[i] = boxen[i]->isChecked();
    diagramm.Marke = ui->CBMarke->isChecked();
    diagramm.RotBereich = ui->CBRotBereich->isChecked();

    Diagrammfelder steuerung(*ui);
    // The drawing code captures local variables by reference, so it may only run while this
    // handler is still active. Drawing also sets the mark and red-zone fields through steuerung.
    ui->PaintBox1->Zeichnen([&](Canvas& canvas) { DiagrammZeichnen(canvas, diagramm, steuerung); });
}

// Ticking the box opens the circumference field and leaves its text as the starting value.
// Unticking overwrites whatever was typed with the value derived from the tyre, then locks the
// field.
void TForm1::CB_UmfangeditClick() {
    if (ui->CB_Umfangedit->isChecked()) {
        plattform::FeldAktiv(ui->E_Umfang, true);
        return;
    }
    // The circumference of the tyre values of the last computation, not of the current texts.
    const auto umfang = Reifenumfang(zustand_.Felge, zustand_.Breite, zustand_.HoeheAnteil);
    ui->E_Umfang->setText(QString::number(umfang));
    plattform::FeldAktiv(ui->E_Umfang, false);
}

void TForm1::DiagrammLoeschen() { ui->PaintBox1->Loeschen(); }
