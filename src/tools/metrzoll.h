#pragma once
// The metric-inch converter.
#include <QDialog>
#include <memory>

namespace Ui {
class TForm10;
}
struct Fenster;

class TForm10 : public QDialog {
    Q_OBJECT

public:
    explicit TForm10(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm10() override;

    std::unique_ptr<Ui::TForm10> ui;

private:
    Fenster& fenster_;
};
