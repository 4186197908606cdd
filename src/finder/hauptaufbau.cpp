/*
 * Copies the main window's fields and check boxes, as they stand at the moment of the call, into
 * one plain Aufbau value that tool windows can work on without touching the widgets.
 */
#include "finder/hauptaufbau.h"

#include "app/fenster.h"
#include "app/tform1.h"
#include "platform/regional.h"
#include "ui_tform1.h"

using namespace tarvolin;

Aufbau HauptAufbau(Fenster& fenster) {
    // Form1 and its ui must already exist; both are dereferenced here without a test.
    const Ui::TForm1& h = *fenster.Form1->ui;
    const char trenner = plattform::Regional().dezimaltrenner;
    const auto ganz = [](const QLineEdit* f) { return Ganzzahlfeld(f->text().toStdString()); };
    // The separator is fetched once, so all decimal fields of one set-up are read alike.
    const auto reell = [trenner](const QLineEdit* f) { return Kommazahlfeld(f->text().toStdString(), trenner); };
    Aufbau a;
    a.Titel = h.Edit15->text().toStdString();
    a.Datei = h.P_Datei->text().toStdString();
    a.Felge = reell(h.Edit1);
    a.Breite = reell(h.Edit2);
    a.Hoehe = reell(h.Edit3);
    a.Schlupf = ganz(h.E_Schlupf);
    a.UmfangGetippt = h.CB_Umfangedit->isChecked();
    a.Umfang = ganz(h.E_Umfang);
    a.Ritzel = ganz(h.Edit4);
    a.Kettenrad = ganz(h.Edit5);
    a.Primaer = reell(h.Edit6);
    // Both arrays run in gear order and must stay parallel: index 0 pairs Edit7 with CheckBox1,
    // index 5 Edit12 with CheckBox6.
    const QLineEdit* gaenge[] = {h.Edit7, h.Edit8, h.Edit9, h.Edit10, h.Edit11, h.Edit12};
    const QCheckBox* boxen[] = {h.CheckBox1, h.CheckBox2, h.CheckBox3, h.CheckBox4, h.CheckBox5, h.CheckBox6};
    for (std::size_t i = 0; i < 6; ++i) {
        a.Gaenge[i] = reell(gaenge[i]);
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
