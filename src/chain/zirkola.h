#pragma once
// The chain-length tool: old and new drive in, chain lengths, axle distances and a German result
// text out; its values go to "zirkola.ini" when it closes and come back when it is created.
#include <QDialog>
#include <QStringList>
#include <memory>

#include "fenster/heutigerantrieb.h"

namespace Ui {
class TForm6;
}
struct Fenster;

class TForm6 : public QDialog {
    Q_OBJECT

public:
    explicit TForm6(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm6() override;

    std::unique_ptr<Ui::TForm6> ui;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    void E_Glieder_altChange();
    void B_BerechnenClick();
    void B_DruckenClick();
    void B_InfoClick();
    void B_CloseClick();
    // The finder or the chain tool changed today's drive: the old drive's field follows.
    void HeuteGeaendert(HeutigerAntrieb::Feld feld);
    // The finder handed a pair to the main window: it becomes the new drive here.
    void PaarUebergeben(int ritzel, int kettenrad);

    // Routines.
    void LoadIni();
    void SaveIni();
    // The result memo's lines as it shows them.
    QStringList Ergebniszeilen() const;

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing a dialog ends here: the close box, Escape and B_Close.
    void done(int ergebnis) override;

private:
    // Today's drive is shared with the finder: this window's old drive writes it and follows it.
    void HeuteVerbinden();

    Fenster& fenster_;
};
