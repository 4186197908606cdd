/*
 * Gives the tool windows their view of the main window: the set-up as the fields hold it, a few
 * actions passed on, and a signal when the set-up changes. Changes arrive at AenderungMelden(),
 * which emits at once or, while a Buendel is alive, only notes the change in offen_. The outermost
 * Buendel then reports once from its destructor. tiefe_ counts the living bundles, so they may
 * nest.
 */
#include "app/hauptfensteranbindung.h"

#include <exception>

#include "app/tform1.h"
#include "platform/regional.h"
#include "ui_tform1.h"

using namespace tarvolin;

namespace {

std::string text(const QLineEdit* feld) { return feld->text().toStdString(); }

}  // namespace

HauptfensterAnbindung::HauptfensterAnbindung(TForm1& form1) : form1_(form1) {}

// Reads the fields as they stand, not the last computed state, so values typed but not yet
// computed are included.
Aufbau HauptfensterAnbindung::AktuellerAufbau() const {
    const Ui::TForm1& h = *form1_.ui;
    const char trenner = plattform::Regional().dezimaltrenner;
    const auto komma = [trenner](const QLineEdit* feld) { return Kommazahlfeld(text(feld), trenner); };
    const auto ganz = [](const QLineEdit* feld) { return Ganzzahlfeld(text(feld)); };

    Aufbau a;
    a.Titel = text(h.Edit15);
    a.Datei = h.P_Datei->text().toStdString();
    a.DateiPfad = form1_.DateiPfad.toStdString();
    a.Felge = komma(h.Edit1);
    a.Breite = komma(h.Edit2);
    a.Hoehe = komma(h.Edit3);
    a.Schlupf = ganz(h.E_Schlupf);
    a.UmfangGetippt = h.CB_Umfangedit->isChecked();
    a.Umfang = ganz(h.E_Umfang);
    a.Ritzel = ganz(h.Edit4);
    a.Kettenrad = ganz(h.Edit5);
    a.Primaer = komma(h.Edit6);
    const QLineEdit* gaenge[] = {h.Edit7, h.Edit8, h.Edit9, h.Edit10, h.Edit11, h.Edit12};
    const QCheckBox* boxen[] = {h.CheckBox1, h.CheckBox2, h.CheckBox3, h.CheckBox4, h.CheckBox5, h.CheckBox6};
    for (std::size_t i = 0; i < 6; ++i) {
        a.Gaenge[i] = komma(gaenge[i]);
        a.GangSichtbar[i] = boxen[i]->isChecked();
    }
    a.Marke = h.CBMarke->isChecked();
    a.Schaltpunkt = ganz(h.EditMarke);
    a.RotBereich = h.CBRotBereich->isChecked();
    a.RoterBereich = ganz(h.EditRotBereich);
    a.Gang = ganz(h.Edit13);
    a.Drehzahl = ganz(h.Edit14);
    return a;
}

void HauptfensterAnbindung::DiagrammLoeschen() { form1_.DiagrammLoeschen(); }

void HauptfensterAnbindung::RitzelUebernehmen(int ritzel, int kettenrad) {
    form1_.RitzelUebernehmen(ritzel, kettenrad);
}

QWidget* HauptfensterAnbindung::Rahmen() { return &form1_; }

void HauptfensterAnbindung::AenderungMelden() {
    if (tiefe_ > 0) {
        offen_ = true;
        return;
    }
    emit AufbauGeaendert();
}

HauptfensterAnbindung::Buendel::Buendel(HauptfensterAnbindung& anbindung)
    : anbindung_(anbindung), ausnahmen_(std::uncaught_exceptions()) {
    ++anbindung_.tiefe_;
}

HauptfensterAnbindung::Buendel::~Buendel() {
    // Only the outermost bundle reports, and only if something changed: with two nested, tiefe_
    // goes from 2 to 1 and the inner end returns here, leaving offen_ set for the outer one.
    if (--anbindung_.tiefe_ > 0 || !anbindung_.offen_) return;
    // Cleared before the signal, so that a bundle opened by a receiver starts without an old
    // change.
    anbindung_.offen_ = false;
    // Compared with the count at construction, not with 0: a bundle opened while another exception
    // unwinds starts at 1 and still counts as successful if the count is 1 at its end.
    if (std::uncaught_exceptions() > ausnahmen_) {
        // A step that failed half-way still changed fields; the tool windows hear of it once the
        // error box of that step has been shown.
        QMetaObject::invokeMethod(
            &anbindung_, [a = &anbindung_] { emit a->AufbauGeaendert(); }, Qt::QueuedConnection);
        return;
    }
    emit anbindung_.AufbauGeaendert();
}
