#pragma once
// The PS-kW converter.
#include <QDialog>
#include <memory>

namespace Ui {
class TForm3;
}
struct Fenster;

class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm3() override;

    std::unique_ptr<Ui::TForm3> ui;

private:
    Fenster& fenster_;
};
