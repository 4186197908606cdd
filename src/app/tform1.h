#pragma once
// The main window: the gear calculator with its inputs, results, chart, menu and clock.
#include <QMainWindow>
#include <memory>

#include "core/gear/berechnung.h"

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
    void Info1Click();

    // Routines.
    // Opens a data set as "Öffnen..." does after its dialog: from the command line, a drop, the
    // list of recent files. A file that cannot be read leaves the fields and raises the error.
    void DatensatzOeffnen(const QString& datei);
    void LoadIni();
    void SaveIni();
    // The chart's input as the fields and the last computation give it, at the chart area's size.
    tarvolin::DiagrammEingabe Diagrammdaten() const;
    // Clears the chart area; other windows ask for it when they close.
    void DiagrammLoeschen();
    // The sprocket finder hands a pair over on the user's double click: both fields, then a computation.
    void RitzelUebernehmen(int ritzel, int kettenrad);

    const tarvolin::TGetriebeZustand& Zustand() const { return zustand_; }
    // "Zuletzt geöffnet" in the menu "Datei".
    tarvolin::ZuletztGeoeffnet* Zuletzt;
    // What the tool windows see of this window.
    Hauptfenster& Anbindung();
    // The full path of the file the shown data set was last opened from or saved to; empty when none.
    QString DateiPfad;

protected:
    void showEvent(QShowEvent* event) override;
    // A dropped .tvn file opens; other files are refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void verbinden();
    void gangfarbenSetzen();

    Fenster& fenster_;
    std::unique_ptr<HauptfensterAnbindung> anbindung_;
    tarvolin::TGetriebeZustand zustand_;
    QTimer* Timer1;
    bool gezeigt_ = false;
};
