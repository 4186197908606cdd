/*
 * Builds the main window, wires its fields and menu to handlers, and runs its start and end. The
 * constructor prepares the controls, connects them in verbinden() and calls FormCreate(), which
 * fills zustand_ from the built-in texts before LoadIni() runs. Depending on the field, a later
 * change computes at once or just goes to anbindung_ for the tool windows. On the way out,
 * endeBeschlossen_ keeps the question about unsaved changes from coming twice, and
 * einstellungenGesichert_ keeps FormDestroy() from writing the settings again.
 */
#include "app/tform1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "fenster/fenster.h"
#include "app/hauptfensteranbindung.h"
#include "core/canvas/canvas.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"
#include "core/version.h"
#include "platform/fenstereinrichtung.h"
#include "platform/rahmenstil.h"
#include "platform/regional.h"
#include "platform/schutz.h"
#include "platform/steuerelemente.h"
#include "storage/zuletzt.h"
#include "ui_tform1.h"

using namespace tarvolin;

// anbindung_ receives *this while the window is still being built. That works because its
// constructor only stores the reference; it must not read fields there, since setupUi() has not
// run yet.
TForm1::TForm1(Fenster& fenster, QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TForm1>()),
      fenster_(fenster),
      anbindung_(std::make_unique<HauptfensterAnbindung>(*this)),
      Timer1(new QTimer(this)) {
    ui->setupUi(this);
    // Before the settings are loaded: they must find the built-in texts as this system writes them.
    plattform::FensterEinrichten(*this);
    // The stand-in for the narrow system font of the original layout: the captions fit their places.
    QFont schrift = font();
    // Working on a copy of the current font changes only stretch and hinting; family and size stay
    // as they were.
    schrift.setStretch(QFont::Condensed);
    // The usual slight hinting named outright: the toolkit drops the system's hinting on a scaled
    // screen, and the chart bitmap must come out the same whatever the screen's pixel ratio.
    schrift.setHintingPreference(QFont::PreferVerticalHinting);
    setFont(schrift);
    // The UpDown controls are tied to their fields before verbinden() runs, so a text written in
    // this step would start no computation.
    ui->UpDown1->setAssociate(ui->Edit13);
    ui->UpDown2->setAssociate(ui->Edit14);
    ui->UpDown3->setAssociate(ui->EditMarke);
    ui->UpDown4->setAssociate(ui->EditRotBereich);
    ui->UpDown5->setAssociate(ui->E_Schlupf);
    // The circumference can be typed only while its box is ticked. The first state is set directly
    // because the box's toggled signal is not connected yet.
    plattform::FeldAktiv(ui->E_Umfang, ui->CB_Umfangedit->isChecked());
    gangfarbenSetzen();
    plattform::Tippgrenze(ui->Edit15, 70);
    // The display panels keep their size whatever they show: a new text asks for no relayout.
    for (QLabel* panel : {ui->Panel2, ui->Panel3, ui->Panel4, ui->Panel5, ui->Panel6, ui->Panel7, ui->Panel8,
                          ui->Panel9, ui->P_Vmax1, ui->P_Vmax2, ui->P_Vmax3, ui->P_Vmax4, ui->P_Vmax5,
                          ui->P_Vmax6, ui->Panel11, ui->Panel12, ui->P_Datei})
        panel->setFixedSize(panel->size());
    // The frames inside the chart bitmap's region.
    plattform::RahmenInGanzenPixeln(this, {ui->Panel10, ui->P_Datei});
    ui->B_Berechnen->setFocus();
    Zuletzt = new ZuletztGeoeffnet(*ui->Zuletzt1, [this](const QString& datei) { DatensatzOeffnen(datei); }, this);
    setAcceptDrops(true);
    // Ctrl+C on the chart (reached by a click) or its context menu copies it as a picture.
    auto* kopieren = new QAction(QStringLiteral("Diagramm &kopieren"), ui->PaintBox1);
    kopieren->setShortcut(QKeySequence::Copy);
    // With the shortcut limited to the chart widget, Ctrl+C in a text field still copies that
    // field's text.
    kopieren->setShortcutContext(Qt::WidgetShortcut);
    ui->PaintBox1->addAction(kopieren);
    ui->PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->PaintBox1->setFocusPolicy(Qt::ClickFocus);
    plattform::Ereignis(kopieren, &QAction::triggered, this, &TForm1::DiagrammKopieren);
    verbinden();
    BedienungEinrichten();
    AblageEinrichten();
    Timer1->setInterval(1000);
    Timer1->start();
    // Comes last because FormCreate() needs the finished controls, and its setText() on E_Umfang
    // already passes through the connections. An exception leaving the constructor would destroy
    // the half-built window, hence the Schutz.
    plattform::Schutz([this] { FormCreate(); });
}

// The destructor body runs while ui and the other members still exist, so FormDestroy() can use
// them. An exception leaving a destructor would end the program, hence the Schutz here too.
TForm1::~TForm1() { plattform::Schutz([this] { FormDestroy(); }); }

void TForm1::verbinden() {
    using plattform::Ereignis;
    Ereignis(ui->B_Berechnen, &QPushButton::clicked, this, &TForm1::Button_BerechnenClick);
    // textChanged also fires when code sets a text, so filling these fields from the program
    // computes as well, once for each text that really changes.
    for (QLineEdit* feld : {ui->Edit13, ui->Edit14, ui->E_Schlupf, ui->EditMarke, ui->EditRotBereich})
        Ereignis(feld, &QLineEdit::textChanged, this, &TForm1::Button_BerechnenClick);
    for (QCheckBox* box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5,
                           ui->CheckBox6, ui->CBMarke, ui->CBRotBereich})
        Ereignis(box, &QCheckBox::toggled, this, &TForm1::Button_BerechnenClick);
    Ereignis(ui->CB_Umfangedit, &QCheckBox::toggled, this, &TForm1::CB_UmfangeditClick);
    // Fields that wait for "&Berechnen" still change the set-up the tool windows follow.
    HauptfensterAnbindung* anbindung = anbindung_.get();
    for (QLineEdit* feld : {ui->Edit1, ui->Edit2, ui->Edit3, ui->E_Umfang, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7,
                            ui->Edit8, ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12, ui->Edit15})
        Ereignis(feld, &QLineEdit::textChanged, anbindung, &HauptfensterAnbindung::AenderungMelden);
    // Second connection on this box, made after the one to CB_UmfangeditClick: Qt calls receivers
    // in the order of connecting, so the tool windows hear of the change once that handler has
    // done its work.
    Ereignis(ui->CB_Umfangedit, &QCheckBox::toggled, anbindung, &HauptfensterAnbindung::AenderungMelden);
    Ereignis(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    Ereignis(ui->Oeffnen, &QAction::triggered, this, &TForm1::OeffnenClick);
    Ereignis(ui->Wertespeichern1, &QAction::triggered, this, &TForm1::Wertespeichern1Click);
    Ereignis(ui->DiagrammalsBitmapspeichern1, &QAction::triggered, this,
             &TForm1::DiagrammalsBitmapspeichern1Click);
    Ereignis(ui->Diagrammexportieren1, &QAction::triggered, this, &TForm1::Diagrammexportieren1Click);
    Ereignis(ui->Drucken2, &QAction::triggered, this, &TForm1::Drucken2Click);
    Ereignis(ui->Beenden1, &QAction::triggered, this, &TForm1::Beenden1Click);
    Ereignis(ui->PSkWRechner1, &QAction::triggered, this, &TForm1::PSkWRechner1Click);
    Ereignis(ui->kmhmphRechner1, &QAction::triggered, this, &TForm1::kmhmphRechner1Click);
    Ereignis(ui->metrischZollRechner1, &QAction::triggered, this, &TForm1::metrischZollRechner1Click);
    Ereignis(ui->KettenlaengeRechner, &QAction::triggered, this, &TForm1::KettenlaengeRechnerClick);
    Ereignis(ui->Pistora1, &QAction::triggered, this, &TForm1::Pistora1Click);
    Ereignis(ui->Vergleich1, &QAction::triggered, this, &TForm1::Vergleich1Click);
    Ereignis(ui->Ritzelsuche1, &QAction::triggered, this, &TForm1::Ritzelsuche1Click);
    Ereignis(ui->Fahrleistung1, &QAction::triggered, this, &TForm1::Fahrleistung1Click);
    Ereignis(ui->Strecke1, &QAction::triggered, this, &TForm1::Strecke1Click);
    Ereignis(ui->HilfeHinweise1, &QAction::triggered, this, &TForm1::HilfeHinweise1Click);
    Ereignis(ui->Info1, &QAction::triggered, this, &TForm1::Info1Click);
}

void TForm1::gangfarbenSetzen() {
    QLabel* gesamt[] = {ui->Panel3, ui->Panel4, ui->Panel5, ui->Panel6, ui->Panel7, ui->Panel8};
    QLabel* vmax[] = {ui->P_Vmax1, ui->P_Vmax2, ui->P_Vmax3, ui->P_Vmax4, ui->P_Vmax5, ui->P_Vmax6};
    for (int i = 0; i < 6; ++i) {
        const QColor farbe(Gangfarben[i].r, Gangfarben[i].g, Gangfarben[i].b);
        for (QLabel* panel : {gesamt[i], vmax[i]}) {
            // The palette is copied and changed in one role, so the panel keeps its other colours.
            // Index i means the same gear in both arrays, which gives its two panels one colour.
            QPalette palette = panel->palette();
            palette.setColor(QPalette::WindowText, farbe);
            panel->setPalette(palette);
        }
    }
}

void TForm1::FormCreate() {
    setWindowTitle(QStringLiteral("Tarvolin ") + QString::fromUtf8(Version));
    // The conversions below need texts written with this separator; FensterEinrichten() in the
    // constructor has seen to that for the built-in ones.
    const char trenner = plattform::Regional().dezimaltrenner;
    zustand_.Felge = AlsDouble(StrToFloat(ui->Edit1->text().toStdString(), trenner));
    zustand_.Breite = AlsDouble(StrToFloat(ui->Edit2->text().toStdString(), trenner));
    // The field holds a percentage, zustand_ a fraction: 70 becomes 0.7. The division runs in Ext,
    // and only its result is converted to double.
    zustand_.HoeheAnteil = AlsDouble(Ext(StrToFloat(ui->Edit3->text().toStdString(), trenner)) / 100.0L);
    if (ui->CB_Umfangedit->isChecked()) {
        zustand_.Umfang = StrToInt(ui->E_Umfang->text().toStdString());
    } else {
        // Without a typed circumference it is derived from the three tyre values, so these have to
        // be set first. The field then shows the computed number.
        zustand_.Umfang = Reifenumfang(zustand_.Felge, zustand_.Breite, zustand_.HoeheAnteil);
        ui->E_Umfang->setText(QString::number(zustand_.Umfang));
    }
    // Runs after the built-in values are in place, so that they cannot overwrite what was loaded.
    LoadIni();
}

void TForm1::FormDestroy() {
    if (!einstellungenGesichert_) SaveIni();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // What was drawn while the window was hidden never reached the screen.
    if (!gezeigt_) DiagrammLoeschen();
    // From here on a later show, such as after minimising, leaves the chart as it is.
    gezeigt_ = true;
}

void TForm1::Timer1Timer() {
    // One reading of the clock serves both panels, so time and date belong together even at
    // midnight.
    const QDateTime jetzt = plattform::Jetzt();
    ui->Panel11->setText(plattform::LangeZeit(jetzt));
    ui->Panel12->setText(plattform::KurzesDatum(jetzt));
}

void TForm1::Beenden1Click() {
    if (!AenderungenKlaeren()) return;
    SaveIni();
    // Set before quit(), which may send close events to the windows: closeEvent() would otherwise
    // ask again. Set after SaveIni(), so that if saving raises an error the program stays open and
    // a later close asks as usual.
    endeBeschlossen_ = true;
    QApplication::quit();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!endeBeschlossen_) {
        // Starts as false so that an error inside Schutz, such as a failed save, counts as a
        // refusal: the window stays open and the changes are still there.
        bool weiter = false;
        plattform::Schutz([&] { weiter = AenderungenKlaeren(); });
        if (!weiter) {
            event->ignore();
            return;
        }
        endeBeschlossen_ = true;
    }
    QMainWindow::closeEvent(event);
}

void TForm1::PSkWRechner1Click() { fenster_.Oeffnen(Fenster::Art::PsKw); }
void TForm1::kmhmphRechner1Click() { fenster_.Oeffnen(Fenster::Art::KmhMph); }
void TForm1::metrischZollRechner1Click() { fenster_.Oeffnen(Fenster::Art::MetrischZoll); }
void TForm1::KettenlaengeRechnerClick() { fenster_.Oeffnen(Fenster::Art::Kette); }
void TForm1::Pistora1Click() { fenster_.Oeffnen(Fenster::Art::Rennblatt); }
// Companions that stay open beside the main window and follow the set-up as the user types here.
void TForm1::Vergleich1Click() { fenster_.Oeffnen(Fenster::Art::Vergleich); }
void TForm1::Ritzelsuche1Click() { fenster_.Oeffnen(Fenster::Art::Ritzelsuche); }
void TForm1::Fahrleistung1Click() { fenster_.Oeffnen(Fenster::Art::Fahrleistung); }
void TForm1::Strecke1Click() { fenster_.Oeffnen(Fenster::Art::Strecke); }

// The reference is valid as long as this window lives. Fenster keeps its address in Haupt and
// clears that before destroying the window.
Hauptfenster& TForm1::Anbindung() { return *anbindung_; }

void TForm1::RitzelUebernehmen(int ritzel, int kettenrad) {
    // Without the bundle the tool windows would hear of the change after the first field: going
    // from 15/45 to 16/43, they would see 16/45 for a moment. The object needs its name, as an
    // unnamed temporary would end the bundle on this very line.
    HauptfensterAnbindung::Buendel buendel(*anbindung_);
    ui->Edit4->setText(QString::number(ritzel));
    ui->Edit5->setText(QString::number(kettenrad));
    Button_BerechnenClick();
}

void TForm1::HilfeHinweise1Click() { fenster_.Oeffnen(Fenster::Art::Hilfe); }

void TForm1::Info1Click() { fenster_.Oeffnen(Fenster::Art::Info); }
