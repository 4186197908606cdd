#pragma once
// The chain-length tool.
#include <QDialog>
#include <memory>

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

private:
    Fenster& fenster_;
};
