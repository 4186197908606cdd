#pragma once
// The race sheet.
#include <QDialog>
#include <memory>

namespace Ui {
class TForm7;
}
struct Fenster;

class TForm7 : public QDialog {
    Q_OBJECT

public:
    explicit TForm7(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm7() override;

    std::unique_ptr<Ui::TForm7> ui;

private:
    Fenster& fenster_;
};
