// Opening and saving a data set file from the main window.
#include <QFileInfo>

#include "app/tform1.h"
#include "app/hauptfensteranbindung.h"
#include "fenster/dateidialoge.h"
#include "core/fehler.h"
#include "core/numeric/konvertierung.h"
#include "core/storage/datensatz.h"
#include "core/storage/datensatzpruefung.h"
#include "platform/desktop.h"
#include "platform/regional.h"
#include "platform/systemname.h"
#include "storage/zuletzt.h"
#include "ui_tform1.h"

using namespace tarvolin;

namespace {

std::filesystem::path Pfad(const QString& datei) { return plattform::Systempfad(datei); }
QString Dateiname(const QString& datei) { return plattform::Anzeigename(QFileInfo(datei).fileName()); }

std::string Text(const QLineEdit* feld) { return feld->text().toStdString(); }
void Setzen(QLineEdit* feld, const std::string& text) { feld->setText(QString::fromStdString(text)); }

// "Die Datei „werte.tvn“ <what is wrong>."
EInOutError Dateifehler(const QString& datei, const std::string& was) {
    return EInOutError("Die Datei „" + Dateiname(datei).toStdString() + "“ " + was + ".");
}

}  // namespace

void TForm1::OeffnenClick() {
    if (const auto gewaehlt = plattform::desktop().Oeffnen(DatensatzOeffnenDialog())) DatensatzOeffnen(*gewaehlt);
}

void TForm1::DatensatzOeffnen(const QString& datei) {
    // The file is read and checked before anything changes: a file that cannot be opened or holds
    // no data set leaves the window as it was, "Datei:" included.
    GelesenerDatensatz gelesen;
    try {
        gelesen = DatensatzLesen(Pfad(datei));
    } catch (const EInOutError& fehler) {
        throw Dateifehler(datei, std::string("lässt sich nicht öffnen: ") + fehler.what());
    }
    if (const std::string mangel = DateiMangel(gelesen); !mangel.empty())
        throw Dateifehler(datei, "ist kein gültiger Datensatz: " + mangel);
    if (!AenderungenKlaeren()) return;

    // The fields change one by one; the tool windows hear of the opened set-up once.
    HauptfensterAnbindung::Buendel buendel(*anbindung_);
    ui->P_Datei->setText(Dateiname(datei));
    DateiPfad = QFileInfo(datei).absoluteFilePath();
    TitelZeigen();
    Zuletzt->Hinzufuegen(datei);
    TDatensatz& d = gelesen.datensatz;
    if (!gelesen.vollstaendig) {
        plattform::desktop().Meldung(QStringLiteral(
            "In dieser Datei sind keine Werte für die Schaltmarke und dem roten Bereich abgespeichert."));
        d.Schaltpunkt = 10000;
        d.RoterBereich = 10500;
    }

    // The order counts: the shift mark and the red zone come last, and their change events
    // compute with the fields filled before them.
    const char trenner = plattform::Regional().dezimaltrenner;
    Setzen(ui->Edit15, d.Name);
    Setzen(ui->Edit1, IntToStr(d.Felge));
    Setzen(ui->Edit2, IntToStr(d.Breite));
    Setzen(ui->Edit3, IntToStr(d.Hoehe));
    Setzen(ui->Edit4, IntToStr(d.Ritzel));
    Setzen(ui->Edit5, IntToStr(d.Kettenrad));
    Setzen(ui->Edit6, FloatToStr(d.Primaer, trenner));
    QLineEdit* gaenge[] = {ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12};
    for (std::size_t i = 0; i < d.Gang.size(); ++i) Setzen(gaenge[i], FloatToStr(d.Gang[i], trenner));
    Setzen(ui->EditMarke, IntToStr(d.Schaltpunkt));
    Setzen(ui->EditRotBereich, IntToStr(d.RoterBereich));

    // What the fields give now is what "changed" is measured against.
    datensatzDatei_ = DateiPfad;
    gescheitertesZiel_.clear();
    try {
        datensatzStand_ = DatensatzKodieren(DatensatzAusFeldern());
    } catch (const Fehler&) {
        datensatzStand_.reset();
    }
    Button_BerechnenClick();
}

TDatensatz TForm1::DatensatzAusFeldern() const {
    const char trenner = plattform::Regional().dezimaltrenner;
    TDatensatz d;
    d.Name = Text(ui->Edit15);  // the record keeps its first 100 characters
    d.Ritzel = StrToInt(Text(ui->Edit4));
    d.Kettenrad = StrToInt(Text(ui->Edit5));
    d.Felge = StrToInt(Text(ui->Edit1));
    d.Breite = StrToInt(Text(ui->Edit2));
    d.Hoehe = StrToInt(Text(ui->Edit3));
    d.Primaer = StrToDouble(Text(ui->Edit6), trenner);
    const QLineEdit* gaenge[] = {ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12};
    for (std::size_t i = 0; i < d.Gang.size(); ++i) d.Gang[i] = StrToDouble(Text(gaenge[i]), trenner);
    d.Schaltpunkt = StrToInt(Text(ui->EditMarke));
    d.RoterBereich = StrToInt(Text(ui->EditRotBereich));
    return d;
}

void TForm1::DatensatzSpeichernNach(const QString& datei) {
    // Every field is converted before anything is touched: a bad number leaves no trace.
    const TDatensatz d = DatensatzAusFeldern();
    try {
        DatensatzSchreiben(Pfad(datei), d);
    } catch (const EInOutError& fehler) {
        // Nothing was written: the window keeps naming the file it had, and the fields count as
        // unsaved, also when no data set was opened or saved before.
        if (!datensatzStand_) gescheitertesZiel_ = datei;
        throw EInOutError("„" + Dateiname(datei).toStdString() + "“ konnte nicht gespeichert werden: " + fehler.what());
    }
    ui->P_Datei->setText(Dateiname(datei));
    DateiPfad = QFileInfo(datei).absoluteFilePath();
    TitelZeigen();
    Zuletzt->Hinzufuegen(datei);
    datensatzStand_ = DatensatzKodieren(d);
    datensatzDatei_ = DateiPfad;
    gescheitertesZiel_.clear();
}

void TForm1::Wertespeichern1Click() {
    HauptfensterAnbindung::Buendel buendel(*anbindung_);
    plattform::DateiDialog dialog = DatensatzSpeichernDialog();
    // Starts where the open data set lies, under its name.
    dialog.vorgabe = DateiPfad;
    if (const auto gewaehlt = plattform::desktop().Speichern(dialog)) DatensatzSpeichernNach(*gewaehlt);
    Button_BerechnenClick();
}

bool TForm1::AenderungenKlaeren() {
    if (!datensatzStand_ && gescheitertesZiel_.isEmpty()) return true;
    bool geaendert = true;
    try {
        if (datensatzStand_) geaendert = DatensatzKodieren(DatensatzAusFeldern()) != *datensatzStand_;
    } catch (const Fehler&) {
        // A field that no longer converts was typed in after the data set was opened.
    }
    if (!geaendert) return true;
    const QString ziel = datensatzStand_ ? datensatzDatei_ : gescheitertesZiel_;
    const QString frage = QStringLiteral("Änderungen an „%1“ speichern?").arg(Dateiname(ziel));
    switch (plattform::desktop().Speicherfrage(frage)) {
        case plattform::Antwort::Speichern:
            if (!datensatzStand_) {
                // The only name there is failed: the user picks where, as on "Werte speichern...".
                plattform::DateiDialog dialog = DatensatzSpeichernDialog();
                dialog.vorgabe = ziel;
                const auto gewaehlt = plattform::desktop().Speichern(dialog);
                if (!gewaehlt) return false;
                DatensatzSpeichernNach(*gewaehlt);
                return true;
            }
            DatensatzSpeichernNach(datensatzDatei_);
            return true;
        case plattform::Antwort::Verwerfen:
            return true;
        case plattform::Antwort::Abbrechen:
            break;
    }
    return false;
}
