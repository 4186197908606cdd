#pragma once
// The help window: eight topics and those of the newer windows to pick from a list, one shown at a
// time, and the note on what is new in this version.
#include <QDialog>
#include <QString>
#include <vector>
#include <memory>

namespace Ui {
class TForm5;
}
class QTextEdit;
struct Fenster;

class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm5() override;

    std::unique_ptr<Ui::TForm5> ui;

    // Selects a list entry by its index without showing its topic, as setting the list from the
    // program does; the window's start state at showing does the rest.
    void ThemaWaehlen(int index);
    // Opens with the topic of that list entry shown, as the windows' F1 does.
    void ThemaZeigen(const QString& eintrag);

    // Handlers.
    void FormCreate();
    void ComboBox1Change();
    void Label47Click();
    void Button1Click();

    // Routines.
    void RichEdit_leeren();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Moves a text field onto the text area inside the frame and shows it.
    void insTextfeld(QTextEdit* feld);

    Fenster& fenster_;
    QString thema_;  // the topic the next showing opens with; none for the start page
    std::vector<QTextEdit*> felder_;  // RichEdit0 to RichEdit8, then one per topic of the newer windows
    std::vector<QTextEdit*> themen_;  // the field of each list entry; none for entry 0
};
