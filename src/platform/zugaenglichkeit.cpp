#include "platform/zugaenglichkeit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractSpinBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include "platform/updown.h"

namespace tarvolin::plattform {
namespace {

// Marks a name taken from a hint, so that it follows the hint when it changes.
constexpr const char* NameAusHinweis = "tarvolinNameAusHinweis";

// "&x" marks a shortcut, "&&" is a literal ampersand.
QString OhneKuerzel(const QString& text) {
    QString ohne;
    ohne.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size()) break;
        ohne += text[i];
    }
    return ohne.trimmed();
}

void PictureButtonBenennen(QAbstractButton& knopf) {
    if (!OhneKuerzel(knopf.text()).isEmpty()) return;
    if (!knopf.accessibleName().isEmpty() && !knopf.property(NameAusHinweis).toBool()) return;
    const QString hinweis = knopf.toolTip().trimmed();
    if (hinweis.isEmpty()) return;
    knopf.setAccessibleName(hinweis);
    knopf.setProperty(NameAusHinweis, true);
}

bool Eingabefeld(const QWidget& w) {
    // The line edits inside combo and spin boxes belong to those.
    if (qobject_cast<const QLineEdit*>(&w))
        return !qobject_cast<const QComboBox*>(w.parentWidget()) && !qobject_cast<const QAbstractSpinBox*>(w.parentWidget());
    return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QTextEdit*>(&w) || qobject_cast<const QPlainTextEdit*>(&w);
}

// A caption is a plain label with text; framed labels are display panels.
bool Beschriftung(const QLabel& label) {
    return label.frameShape() == QFrame::NoFrame && !label.isHidden() && !OhneKuerzel(label.text()).isEmpty() &&
           label.textFormat() != Qt::RichText && !label.buddy();
}

bool HatBeschriftung(const QWidget& feld) {
    if (!feld.parentWidget()) return false;
    for (const QLabel* label : feld.parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->buddy() == &feld) return true;
    return false;
}

// The caption before the field on its row, else the one just above it.
QLabel* BeschriftungSuchen(const QWidget& feld) {
    constexpr int MaxAbstandLinks = 90, MaxAbstandOben = 24;
    const QRect f = feld.geometry();
    QLabel* links = nullptr;
    QLabel* oben = nullptr;
    for (QLabel* label : feld.parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!Beschriftung(*label)) continue;
        const QRect l = label->geometry();
        const int mitte = l.center().y();
        const int abstandLinks = f.left() - l.right();
        if (mitte >= f.top() - 3 && mitte <= f.bottom() + 3 && abstandLinks >= -2 && abstandLinks <= MaxAbstandLinks) {
            if (!links || l.right() > links->geometry().right()) links = label;
        }
        const int abstandOben = f.top() - l.bottom();
        if (abstandOben >= 0 && abstandOben <= MaxAbstandOben && l.left() >= f.left() - 16 && l.left() < f.right()) {
            if (!oben || l.bottom() > oben->geometry().bottom()) oben = label;
        }
    }
    return links ? links : oben;
}

void FeldBenennen(QWidget& feld) {
    if (!feld.accessibleName().isEmpty() || HatBeschriftung(feld) || !feld.parentWidget()) return;
    // The caption as the field's buddy: screen readers name the field after it and relate both.
    if (QLabel* label = BeschriftungSuchen(feld)) label->setBuddy(&feld);
}

// A group is read by its own title: without a name of its own, Qt reads a group inside another
// group by the outer one's title, as it does for any control inside a group.
void GruppeBenennen(QGroupBox& gruppe) {
    const QString titel = OhneKuerzel(gruppe.title());
    if (gruppe.accessibleName().isEmpty() && !titel.isEmpty()) gruppe.setAccessibleName(titel);
}

// A spinner's buttons say which field they step: five "höher" in one window tell nothing apart.
void SpinnerBenennen(TUpDown& spinner) {
    QLineEdit* feld = spinner.associate();
    if (!feld) return;
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
    const QString name = zugang ? OhneKuerzel(zugang->text(QAccessible::Name)).remove(u':').trimmed() : QString();
    if (name.isEmpty()) return;
    spinner.knopfHoch()->setAccessibleName(name + QStringLiteral(" höher"));
    spinner.knopfRunter()->setAccessibleName(name + QStringLiteral(" tiefer"));
}

constexpr const char* BeschriftungName = "tarvolinBeschriftung";

class Ergebniszugang : public QAccessibleWidget {
public:
    explicit Ergebniszugang(QLabel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}
    QString text(QAccessible::Text art) const override {
        const auto* panel = static_cast<const QLabel*>(object());
        const QString beschriftung = panel->property(BeschriftungName).toString();
        if (art == QAccessible::Name)
            return panel->text().isEmpty() ? beschriftung : beschriftung + QStringLiteral(": ") + panel->text();
        if (art == QAccessible::Value) return panel->text();
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* Ergebnisfabrik(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String("QLabel") || !objekt || !objekt->property(BeschriftungName).isValid()) return nullptr;
    return new Ergebniszugang(static_cast<QLabel*>(objekt));
}

}  // namespace

void ErgebnisBenennen(QLabel& panel, const QString& beschriftung) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Ergebnisfabrik);
        return true;
    }();
    (void)eingerichtet;
    panel.setProperty(BeschriftungName, beschriftung);
}

void Zugaenglich(QWidget& fenster) {
    for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) PictureButtonBenennen(*knopf);
    for (QGroupBox* gruppe : fenster.findChildren<QGroupBox*>()) GruppeBenennen(*gruppe);
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (!w->isWindow() && Eingabefeld(*w)) FeldBenennen(*w);
    for (TUpDown* spinner : fenster.findChildren<TUpDown*>()) SpinnerBenennen(*spinner);
}

void ErgebnisSetzen(QLabel& panel, const QString& wert) {
    panel.setText(wert);
    panel.setAccessibleDescription(wert);
}

void Meldezeile(QLabel& l, const QString& text, bool fehler) {
    l.setText(text);
    if (!l.accessibleName().isEmpty()) l.setAccessibleDescription(text);
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, fehler ? QColor(192, 0, 0) : l.parentWidget()->palette().color(QPalette::WindowText));
    l.setPalette(p);
}

}  // namespace tarvolin::plattform
