#pragma once
// The race sheet's info window: a short note, shown beside the sheet without blocking it.
#include <QDialog>
#include <memory>

namespace Ui {
class TForm9;
}
struct Fenster;

class TForm9 : public QDialog {
    Q_OBJECT

public:
    explicit TForm9(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm9() override;

    std::unique_ptr<Ui::TForm9> ui;

private:
    Fenster& fenster_;
};
