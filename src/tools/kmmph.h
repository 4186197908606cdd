#pragma once
// The km/h-mph converter: km/h to mph in row 1, mph to km/h in row 2.
#include <memory>

#include "tools/umrechner.h"

namespace Ui {
class TForm4;
}

class TForm4 : public Umrechner {
    Q_OBJECT

public:
    explicit TForm4(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm4() override;

    std::unique_ptr<Ui::TForm4> ui;
};
