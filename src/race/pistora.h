#pragma once
// The race sheet "Pistora": a form of free-text fields for a track day's set-up, written to
// "pistora.ini" whenever it closes, exported to "<track name>.txt" and printed on request.
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

#include "core/race/rennblatt.h"

namespace Ui {
class TForm7;
}
class QLineEdit;
class QWidget;
struct Fenster;

class TForm7 : public QDialog {
    Q_OBJECT

public:
    explicit TForm7(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm7() override;

    std::unique_ptr<Ui::TForm7> ui;

    // Handlers.
    void FormShow();
    void FeldChange();
    void Edit7Change();   // focus leaves the front tyre maker
    void Edit12Change();  // focus leaves the rear tyre maker
    void B_CloseClick();
    void FormClose();
    void B_InfoClick();
    void B_SpeichernClick();
    void B_DruckenClick();

    // Writes the race sheet file <program folder><basis><endung>; throws when it cannot.
    void Writefile(const QString& basis, const QString& endung);

    // The sheet as the window shows it at this moment: texts, captions, notes as displayed.
    tarvolin::Rennblatt Blatt() const;
    // The 40 edit fields in keyboard order.
    QList<QLineEdit*> Eingabefelder() const;
    // The 42 input controls: the edit fields, the weather box and the notes.
    QList<QWidget*> Eingaben() const;

    // Every way of closing ends here: the close box, "Schließen" and Escape.
    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void verbinden();
    void mittigUeberHauptfenster();

    Fenster& fenster_;
    bool offen_ = false;  // shown and not yet closed: FormClose is still due
};
