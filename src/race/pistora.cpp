/*
 * Runs the race sheet dialog: it fills a few fields from the main window at each show, keeps the
 * rest as typed, and writes the whole sheet to disk when it closes or on request. showEvent and
 * done bracket one showing through offen_, so that FormClose runs once for it. Blatt() collects
 * the window's texts into one record, and both file exports get it by way of Writefile. Label28
 * marks a finished export: B_SpeichernClick shows it and FeldChange hides it at the next edit.
 */
#include "race/pistora.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <utility>

#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "core/race/rennblattdatei.h"
#include "platform/desktop.h"
#include "platform/knopfbilder.h"
#include "platform/memo.h"
#include "platform/programmordner.h"
#include "platform/steuerelemente.h"
#include "platform/tastatur.h"
#include "race/racehelp.h"
#include "ui_pistora.h"

using namespace tarvolin;

namespace {

// Changes one role in a copy of the widget's palette, so its other colours stay as they were.
void Textfarbe(QWidget* w, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, farbe);
    w->setPalette(palette);
}

std::string Text(const QLineEdit* feld) { return feld->text().toStdString(); }
std::string Text(const QLabel* label) { return label->text().toStdString(); }

}  // namespace

TForm7::TForm7(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm7>()), fenster_(fenster) {
    ui->setupUi(this);
    // The weather box's own edit field carries no caption of its own.
    if (QLineEdit* feld = ui->CBox_Witterung->lineEdit()) feld->setAccessibleName(QStringLiteral("Witterung"));
    // CustomizeWindowHint switches off the default title bar hints, which leaves the title and the
    // close button named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Has to follow setupUi, which gives the window the size of the form.
    setFixedSize(size());
    // The stand-in for the narrow system font of the original layout: the captions fit their places.
    QFont schrift = font();
    schrift.setStretch(QFont::Condensed);
    setFont(schrift);
    QFont kopf = ui->Label48->font();
    kopf.setPixelSize(13);
    kopf.setBold(true);
    kopf.setItalic(true);
    ui->Label48->setFont(kopf);
    Textfarbe(ui->Label48, Qt::yellow);
    Textfarbe(ui->Label32, Qt::red);
    Textfarbe(ui->Label28, Qt::red);
    ui->Label28->setVisible(false);
    // An editable box starts with its edit text empty, whatever its list holds.
    ui->CBox_Witterung->setCurrentIndex(-1);
    // A word longer than the line is broken inside, so it stays within the width of the field.
    ui->Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    ui->B_Drucken->setIcon(plattform::Druckerbild());
    ui->B_Speichern->setIcon(plattform::Diskettenbild());
    ui->B_Info->setIcon(plattform::Infobild());
    // The keyboard order starts at "Schließen"; Qt would pass buttons over at the first show.
    ui->B_Close->setFocus();
    // Connected last, so that the changes made above call no handler.
    verbinden();
}

// The base class destructor runs after this body and deletes the children still attached, so the
// info window has to be detached here.
TForm7::~TForm7() {
    // The info window became our child to stay usable beside the modal sheet; it is not ours.
    if (fenster_.Form9 && fenster_.Form9->parentWidget() == this) fenster_.Form9->setParent(nullptr);
}

// Blatt() does not use this list but names its fields one by one. A new edit field belongs in
// both: here so that editing it hides Label28, there so that it is written and printed. The
// numbers are no guide to the order: Edit22 stands before Edit21, and there is no Edit33.
QList<QLineEdit*> TForm7::Eingabefelder() const {
    return {ui->Edit5,  ui->Edit6,  ui->Edit7,  ui->Edit8,  ui->Edit9,  ui->Edit10, ui->Edit11, ui->Edit12,
            ui->Edit13, ui->Edit14, ui->Edit15, ui->Edit16, ui->Edit17, ui->Edit18, ui->Edit19, ui->Edit20,
            ui->Edit22, ui->Edit21, ui->Edit23, ui->Edit24, ui->Edit25, ui->Edit26, ui->Edit27, ui->Edit28,
            ui->Edit29, ui->Edit30, ui->Edit31, ui->Edit32, ui->Edit35, ui->Edit36, ui->Edit37, ui->Edit38,
            ui->Edit39, ui->Edit40, ui->Edit41, ui->Edit1,  ui->Edit2,  ui->Edit3,  ui->Edit4,  ui->Edit34};
}

QList<QWidget*> TForm7::Eingaben() const {
    QList<QWidget*> eingaben;
    for (QLineEdit* feld : Eingabefelder()) eingaben << feld;
    eingaben << ui->CBox_Witterung << ui->Memo1;
    return eingaben;
}

void TForm7::verbinden() {
    using plattform::Ereignis;
    for (QLineEdit* feld : Eingabefelder()) Ereignis(feld, &QLineEdit::textChanged, this, &TForm7::FeldChange);
    // Fires for typed text and for an entry picked from the list.
    Ereignis(ui->CBox_Witterung, &QComboBox::editTextChanged, this, &TForm7::FeldChange);
    Ereignis(ui->Memo1, &QPlainTextEdit::textChanged, this, &TForm7::FeldChange);
    // Only these two fields are filtered, because they fill each other when the focus leaves them.
    ui->Edit7->installEventFilter(this);
    ui->Edit12->installEventFilter(this);
    Ereignis(ui->B_Close, &QPushButton::clicked, this, &TForm7::B_CloseClick);
    Ereignis(ui->B_Info, &QPushButton::clicked, this, &TForm7::B_InfoClick);
    plattform::HilfeTaste(*this, [this] { B_InfoClick(); });
    Ereignis(ui->B_Speichern, &QPushButton::clicked, this, &TForm7::B_SpeichernClick);
    Ereignis(ui->B_Drucken, &QPushButton::clicked, this, &TForm7::B_DruckenClick);
}

// Only watches: the event always goes on to the base class, so the field still handles its own
// loss of focus.
bool TForm7::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Leaving the field for another control; not the window losing the focus or a context menu.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            if (objekt == ui->Edit7) plattform::Schutz([this] { Edit7Change(); });
            if (objekt == ui->Edit12) plattform::Schutz([this] { Edit12Change(); });
        }
    }
    return QDialog::eventFilter(objekt, event);
}

void TForm7::showEvent(QShowEvent* event) {
    // A window restored by the window system is no new show.
    if (!event->spontaneous()) {
        offen_ = true;
        mittigUeberHauptfenster();
        plattform::Schutz([this] { FormShow(); });
    }
    // Comes after the fields are filled and the window is moved; QDialog places a window itself
    // only if it has not been moved before.
    QDialog::showEvent(event);
}

void TForm7::mittigUeberHauptfenster() {
    QWidget* rahmen = fenster_.Haupt ? fenster_.Haupt->Rahmen() : nullptr;
    if (!rahmen) return;
    const QRect haupt = rahmen->frameGeometry();
    const QSize aussen = frameGeometry().size();
    // A main frame of 1000 x 700 at (100, 50) has its centre at (599, 399); a sheet of 600 x 400
    // then goes to (299, 199).
    move(haupt.center() - QPoint(aussen.width() / 2, aussen.height() / 2));
}

void TForm7::done(int ergebnis) {
    // Reads and clears the flag in one step, so a second call for the same showing does not write
    // the file again.
    if (std::exchange(offen_, false)) plattform::Schutz([this] { FormClose(); });
    QDialog::done(ergebnis);
}

// Runs at each show and overwrites the fields set here, also where the user had changed them; the
// other fields keep their text.
void TForm7::FormShow() {
    ui->Label28->setVisible(false);
    const tarvolin::Aufbau haupt = fenster_.Haupt->AktuellerAufbau();
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    ui->Panel1->setText(text(haupt.Datei));
    ui->Edit5->setText(text(haupt.Titel));
    // Width 190, height 50 and rim 17 give "190/50-17".
    ui->Edit11->setText(text(haupt.Breite.Text + "/" + haupt.Hoehe.Text + "-" + haupt.Felge.Text));
    ui->Edit35->setText(text(haupt.Ritzel.Text));
    ui->Edit36->setText(text(haupt.Kettenrad.Text));
    ui->Edit37->setText(text(haupt.Primaer.Text));
}

void TForm7::FeldChange() { ui->Label28->setVisible(false); }

// Called when the focus leaves the field, not at each keystroke, so the whole entry is copied. It
// fills Edit12 only while that is empty; later changes to Edit7 do not reach it.
void TForm7::Edit7Change() {
    if (ui->Edit12->text().isEmpty()) ui->Edit12->setText(ui->Edit7->text());
}

// The mirror of Edit7Change: with Edit7 cleared and Edit12 filled, leaving Edit12 puts its text
// back into Edit7.
void TForm7::Edit12Change() {
    if (ui->Edit7->text().isEmpty()) ui->Edit7->setText(ui->Edit12->text());
}

// close() leads through QDialog's reject() to done(), where FormClose is called.
void TForm7::B_CloseClick() { close(); }

// A failed write is reported and does not stop the closing: the steps after it still run.
void TForm7::FormClose() {
    try {
        Writefile(QStringLiteral("pistora"), QStringLiteral(".ini"));
    } catch (...) {
        plattform::desktop().Meldung(QStringLiteral("Fehler bei Ini-Erstellung."));
    }
    if (fenster_.Form9) fenster_.Form9->close();
    if (fenster_.Haupt) fenster_.Haupt->DiagrammLoeschen();
}

void TForm7::B_InfoClick() {
    TForm9& info = *fenster_.Form9;
    // As our child it stays usable while the sheet runs modally.
    if (info.parentWidget() != this) info.setParent(this, info.windowFlags());
    // setParent hides a window, so show() is needed even if the info window was open before.
    info.show();
    info.raise();
    info.activateWindow();
}

// The sheet is collected anew for each call, so the file holds what the window shows now.
// Exceptions are left to the callers, which have different messages for them.
void TForm7::Writefile(const QString& basis, const QString& endung) {
    RennblattDateiSchreiben(plattform::Programmordner(), basis.toStdString(), endung.toStdString(), Blatt());
}

void TForm7::B_SpeichernClick() {
    const QString strecke = ui->Edit1->text();
    // Edit1 supplies the file name, so an empty one is turned away before anything is written.
    if (strecke.isEmpty()) {
        plattform::desktop().Meldung(QStringLiteral("Bitte Streckenname angeben."));
        return;
    }
    try {
        Writefile(strecke, QStringLiteral(".txt"));
    } catch (...) {
        plattform::desktop().Meldung(QStringLiteral("Fehler beim Speichern."));
        return;
    }
    // Reached only when the write has thrown nothing.
    ui->Label28->setVisible(true);
}

// Copies texts without checking or converting them, so an empty field gives an empty string.
Rennblatt TForm7::Blatt() const {
    Rennblatt b;
    b.Edit5 = Text(ui->Edit5);
    b.Edit6 = Text(ui->Edit6), b.Edit7 = Text(ui->Edit7), b.Edit8 = Text(ui->Edit8);
    b.Edit9 = Text(ui->Edit9), b.Edit10 = Text(ui->Edit10);
    b.Edit11 = Text(ui->Edit11), b.Edit12 = Text(ui->Edit12), b.Edit13 = Text(ui->Edit13);
    b.Edit14 = Text(ui->Edit14), b.Edit15 = Text(ui->Edit15);
    b.Edit16 = Text(ui->Edit16), b.Edit17 = Text(ui->Edit17), b.Edit18 = Text(ui->Edit18);
    b.Edit19 = Text(ui->Edit19), b.Edit20 = Text(ui->Edit20);
    b.Edit22 = Text(ui->Edit22), b.Edit21 = Text(ui->Edit21), b.Edit23 = Text(ui->Edit23);
    b.Edit24 = Text(ui->Edit24), b.Edit25 = Text(ui->Edit25);
    b.Edit26 = Text(ui->Edit26), b.Edit27 = Text(ui->Edit27), b.Edit28 = Text(ui->Edit28);
    b.Edit29 = Text(ui->Edit29);
    b.Edit30 = Text(ui->Edit30), b.Edit31 = Text(ui->Edit31), b.Edit32 = Text(ui->Edit32);
    b.Edit35 = Text(ui->Edit35), b.Edit36 = Text(ui->Edit36), b.Edit37 = Text(ui->Edit37);
    b.Edit38 = Text(ui->Edit38), b.Edit39 = Text(ui->Edit39), b.Edit40 = Text(ui->Edit40);
    b.Edit41 = Text(ui->Edit41);
    b.Edit1 = Text(ui->Edit1), b.Edit2 = Text(ui->Edit2), b.Edit3 = Text(ui->Edit3);
    b.CBox_Witterung = ui->CBox_Witterung->currentText().toStdString();
    b.Edit4 = Text(ui->Edit4), b.Edit34 = Text(ui->Edit34);
    b.Panel1 = Text(ui->Panel1);
    for (const QString& zeile : plattform::Memozeilen(*ui->Memo1)) b.Memo1.push_back(zeile.toStdString());

    // The captions are read from the window's own labels and group titles, so a caption changed in
    // the form changes in the record too. A label put to another use there would also alter what
    // is recorded here.
    RennblattBeschriftung& c = b.beschriftung;
    c.Reifen = ui->GroupBox2->title().toStdString();
    c.Uebersetzung = ui->GroupBox5->title().toStdString();
    c.Bremsen = ui->GroupBox6->title().toStdString();
    c.Fahrwerk = ui->GroupBox3->title().toStdString();
    c.Strecke = ui->GroupBox7->title().toStdString();
    c.vorn = Text(ui->Label7), c.hinten = Text(ui->Label8);
    c.Groesse = Text(ui->Label2), c.Hersteller = Text(ui->Label3), c.Typ = Text(ui->Label4);
    c.Mischung = Text(ui->Label5), c.Druck = Text(ui->Label6);
    c.Vorspannung = Text(ui->Label9), c.Federrate = Text(ui->Label10), c.Druckstufe = Text(ui->Label11);
    c.Zugstufe = Text(ui->Label12), c.Hoehe = Text(ui->Label13);
    c.Scheibe = Text(ui->Label26), c.Belaege = Text(ui->Label27);
    c.Vergaser = Text(ui->Label16), c.Hauptduese = Text(ui->Label17), c.Nadelposition = Text(ui->Label18);
    c.Luftfilter = Text(ui->Label19), c.Einspritzung = Text(ui->Label20), c.Eprom = Text(ui->Label21);
    c.Mapping = Text(ui->Label22);
    c.Ritzel = Text(ui->Label23), c.Kettenrad = Text(ui->Label24), c.Primaer = Text(ui->Label25);
    c.Name = Text(ui->Label32), c.Lufttemperatur = Text(ui->Label33), c.Streckentemperatur = Text(ui->Label34);
    c.Witterung = Text(ui->Label35), c.Datum = Text(ui->Label36), c.Rundenzeit = Text(ui->Label37);
    c.TvnDatei = Text(ui->Label1);
    return b;
}
