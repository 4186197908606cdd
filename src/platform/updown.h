#pragma once
// An up-down spinner bound to an edit field: a click steps the number in the field by the step,
// within the bounds, without wrapping, and writes plain digits. The field may hold any text.
// The arrow keys Up and Down in the field step it as the buttons do.
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace tarvolin::plattform {

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(int Position READ Position WRITE setPosition)

public:
    explicit TUpDown(QWidget* parent = nullptr);

    void setAssociate(QLineEdit* feld);
    QLineEdit* associate() const { return feld_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Increment() const { return increment_; }
    int Position() const { return position_; }
    void setMin(int v) { min_ = v; }
    void setMax(int v) { max_ = v; }
    void setIncrement(int v) { increment_ = v; }
    void setPosition(int v) { position_ = v; }

    void hoch() { schritt(+1); }
    void runter() { schritt(-1); }
    QToolButton* knopfHoch() const { return hoch_; }
    QToolButton* knopfRunter() const { return runter_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void schritt(int richtung);

    QPointer<QLineEdit> feld_;
    QToolButton* hoch_;
    QToolButton* runter_;
    int min_ = 0, max_ = 100, increment_ = 1, position_ = 0;
};

}  // namespace tarvolin::plattform
