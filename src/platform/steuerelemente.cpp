/*
 * Limits typing through a validator and colours a field by its state.
 */
#include "platform/steuerelemente.h"

#include <QApplication>
#include <QPalette>
#include <QValidator>

namespace tarvolin::plattform {

namespace {

class Tippbegrenzer : public QValidator {
public:
    Tippbegrenzer(QLineEdit* feld, int zeichen)
        : QValidator(feld), zeichen_(zeichen), bisher_(static_cast<int>(feld->text().size())) {
        // The field's own text already holds the edit while it is validated: remember the last one.
        connect(feld, &QLineEdit::textChanged, this, [this](const QString& text) { bisher_ = static_cast<int>(text.size()); });
    }
    State validate(QString& eingabe, int&) const override {
        // With a limit of 5 and a program text of 8 characters, deleting one is accepted (7 is not
        // above 8), but typing a ninth is refused.
        return eingabe.size() > zeichen_ && eingabe.size() > bisher_ ? Invalid : Acceptable;
    }

private:
    int zeichen_;
    int bisher_;
};

}  // namespace

void Tippgrenze(QLineEdit* feld, int zeichen) { feld->setValidator(new Tippbegrenzer(feld, zeichen)); }

void FeldAktiv(QLineEdit* feld, bool aktiv) {
    feld->setEnabled(aktiv);
    QPalette palette = feld->palette();
    // Taken from the application, since the field's own Base may already be overwritten by an
    // earlier call.
    const QPalette standard = QApplication::palette(feld);
    const QColor grund = aktiv ? standard.color(QPalette::Active, QPalette::Base)
                               : standard.color(QPalette::Active, QPalette::Button);
    // The same colour in all groups keeps the look independent of window focus.
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(gruppe, QPalette::Base, grund);
    feld->setPalette(palette);
}

}  // namespace tarvolin::plattform
