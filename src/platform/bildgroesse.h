#pragma once
// The size of a picture to be written, asked of the user: width and height in pixels. The dialog
// names the allowed range and does not close with a size outside it: it says what is wrong instead.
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
    static constexpr int Kleinste = 16;
    static constexpr int Groesste = 10000;

    TBildgroesse(const QString& titel, QSize vorgabe, QWidget* parent = nullptr);
    ~TBildgroesse() override;
    QSize Groesse() const;
    void accept() override;

    std::unique_ptr<Ui::TBildgroesse> ui;
};

}  // namespace tarvolin::plattform
