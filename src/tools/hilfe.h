#pragma once
// The help window with its questions and answers.
#include <QDialog>
#include <memory>

namespace Ui {
class TForm5;
}
struct Fenster;

class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm5() override;

    std::unique_ptr<Ui::TForm5> ui;
    // Selects a topic of the list by its index, if the list holds it.
    void ThemaWaehlen(int index);

private:
    Fenster& fenster_;
};
