#pragma once
// The PS-kW converter: PS to kW in row 1, kW to PS in row 2.
#include <memory>

#include "tools/umrechner.h"

namespace Ui {
class TForm3;
}

class TForm3 : public Umrechner {
    Q_OBJECT

public:
    explicit TForm3(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm3() override;

    std::unique_ptr<Ui::TForm3> ui;
};
