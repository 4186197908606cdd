#pragma once
// The size of a picture to be written, asked of the user: width and height in pixels.
#include <QDialog>
#include <QSize>
#include <memory>
#include <optional>

namespace Ui {
class TBildgroesse;
}

namespace tarvolin::plattform {

class TBildgroesse : public QDialog {
    Q_OBJECT

public:
    TBildgroesse(const QString& titel, QSize vorgabe, QWidget* parent = nullptr);
    ~TBildgroesse() override;
    QSize Groesse() const;

    std::unique_ptr<Ui::TBildgroesse> ui;
};

}  // namespace tarvolin::plattform
