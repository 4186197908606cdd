#pragma once
// The km/h-mph converter.
#include <QDialog>
#include <memory>

namespace Ui {
class TForm4;
}
struct Fenster;

class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm4() override;

    std::unique_ptr<Ui::TForm4> ui;

private:
    Fenster& fenster_;
};
