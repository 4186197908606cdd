#pragma once
// The main window: the gear calculator with its inputs, results, chart, menu and clock.
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/gear/berechnung.h"
#include "core/storage/datensatz.h"
#include "storage/einstellungsstand.h"

namespace Ui {
class TForm1;
}
class QTimer;
struct Fenster;
namespace tarvolin {
class ZuletztGeoeffnet;
struct DiagrammEingabe;
}
class Hauptfenster;
class HauptfensterAnbindung;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm1() override;

    std::unique_ptr<Ui::TForm1> ui;

    // Handlers.
    void FormCreate();
    void FormDestroy();
    void Button_BerechnenClick();
    void CB_UmfangeditClick();
    void Timer1Timer();
    void OeffnenClick();
    void Wertespeichern1Click();
    void DiagrammalsBitmapspeichern1Click();
    void Diagrammexportieren1Click();
    void DiagrammKopieren();  // Ctrl+C on the chart
    void Drucken2Click();
    void Beenden1Click();
    void PSkWRechner1Click();
    void kmhmphRechner1Click();
    void metrischZollRechner1Click();
    void KettenlaengeRechnerClick();
    void Pistora1Click();
    void Vergleich1Click();
    void Ritzelsuche1Click();
    void Fahrleistung1Click();
    void Strecke1Click();
    void HilfeHinweise1Click();
    void Anleitung1Click();  // the German user guide, opened by the desktop
    void Info1Click();

    // Routines.
    // Opens a data set as "Öffnen..." does after its dialog: from the command line, a drop, the
    // list of recent files. A file that cannot be read or holds no data set leaves the window as it
    // was and raises an error naming the file; unsaved changes are asked about first.
    void DatensatzOeffnen(const QString& datei);
    void LoadIni();
    void SaveIni();
    // Before unsaved changes of the data set last opened or saved would be lost: asks whether to
    // save them (into that file), discard them or stay. False for "Abbrechen"; a failed save raises
    // its error. Asks nothing while the fields give that data set. After a save that failed before
    // any data set was opened or saved, asks as well; saving then picks the file in the dialog.
    bool AenderungenKlaeren();
    // The end the system asks for (SIGTERM, SIGHUP, logging out): the settings written once,
    // without any box, then the application ends. Runs once.
    void Sitzungsende();
    // The chart's input as the fields and the last computation give it, at the chart area's size.
    tarvolin::DiagrammEingabe Diagrammdaten() const;
    // Clears the chart area; other windows ask for it when they close.
    void DiagrammLoeschen();
    // The sprocket finder hands a pair over on the user's double click: both fields, then a computation.
    void RitzelUebernehmen(int ritzel, int kettenrad);
    // The caption: the open data set's file name before the program's name, when there is one.
    void TitelZeigen();

    const tarvolin::TGetriebeZustand& Zustand() const { return zustand_; }
    // "Zuletzt geöffnet" in the menu "Datei".
    tarvolin::ZuletztGeoeffnet* Zuletzt;
    // What the tool windows see of this window.
    Hauptfenster& Anbindung();
    // The full path of the file the shown data set was last opened from or saved to; empty when none.
    QString DateiPfad;

protected:
    void showEvent(QShowEvent* event) override;
    // The title bar's close button: unsaved data set changes are asked about first.
    void closeEvent(QCloseEvent* event) override;
    // A dropped .tvn file opens; other files are refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void verbinden();
    void BedienungEinrichten();  // shortcuts, names for screen readers, scrolling on small screens
    void AblageEinrichten();     // a data set dropped onto any field opens as on the window
    void gangfarbenSetzen();

    Fenster& fenster_;
    std::unique_ptr<HauptfensterAnbindung> anbindung_;
    tarvolin::TGetriebeZustand zustand_;
    QTimer* Timer1;
    bool gezeigt_ = false;

    // Saving a data set to a file as "Werte speichern..." does after its dialog.
    void DatensatzSpeichernNach(const QString& datei);
    // The data set the fields give now; raises the conversion error of a field.
    tarvolin::TDatensatz DatensatzAusFeldern() const;
    tarvolin::Einstellungsstand einstellungsstand_;
    // The record of the data set last opened or saved and its file; nothing before the first.
    std::optional<std::array<std::uint8_t, 192>> datensatzStand_;
    QString datensatzDatei_;
    // Before any data set was opened or saved: the file a save into failed, whose fields quitting
    // asks about.
    QString gescheitertesZiel_;
    bool endeBeschlossen_ = false;         // quitting is decided: closing asks nothing more
    bool einstellungenGesichert_ = false;  // the end already wrote the settings
};
