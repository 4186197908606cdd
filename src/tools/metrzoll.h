#pragma once
// The metric-inch converter: centimetres to inches in row 1, inches to centimetres in row 2.
#include <memory>

#include "tools/umrechner.h"

namespace Ui {
class TForm10;
}

class TForm10 : public Umrechner {
    Q_OBJECT

public:
    explicit TForm10(Fenster& fenster, QWidget* parent = nullptr);
    ~TForm10() override;

    std::unique_ptr<Ui::TForm10> ui;
};
