#pragma once
// The info window: freeware note, disclaimer and the author's e-mail and homepage links.
#include <QDialog>
#include <memory>

namespace Ui {
class TForm2;
}
struct Fenster;

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm2() override;

    std::unique_ptr<Ui::TForm2> ui;
    // Makes the button "Hab's gelesen" visible; it closes the window and clears the chart.
    void GelesenZeigen();

    // Handlers.
    void Label8Click();
    void Label47Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Fenster& fenster_;
};
