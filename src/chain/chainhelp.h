#pragma once
// The chain tool's info window: a fixed note, shown beside the chain tool without blocking it.
#include <QDialog>
#include <memory>

namespace Ui {
class TForm8;
}
struct Fenster;

class TForm8 : public QDialog {
    Q_OBJECT

public:
    explicit TForm8(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm8() override;

    std::unique_ptr<Ui::TForm8> ui;

private:
    Fenster& fenster_;
};
