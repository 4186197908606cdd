#include "platform/zugaenglichkeit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractSpinBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTableView>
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

// "caption: value", or the caption alone while there is no value.
QString MitBeschriftung(const QObject& objekt, const QString& wert) {
    const QString beschriftung = objekt.property(BeschriftungName).toString();
    return wert.trimmed().isEmpty() ? beschriftung : beschriftung + QStringLiteral(": ") + wert;
}

class Ergebniszugang : public QAccessibleWidget {
public:
    explicit Ergebniszugang(QLabel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}
    QString text(QAccessible::Text art) const override {
        const auto* panel = static_cast<const QLabel*>(object());
        if (art == QAccessible::Name) return MitBeschriftung(*panel, panel->text());
        if (art == QAccessible::Value) return panel->text();
        return QAccessibleWidget::text(art);
    }
};

// On Linux Qt reads a combo box by its current text alone ("eigene Länge"); this one is read with
// its caption, the text stays its value.
class Auswahlzugang : public QAccessibleWidget {
public:
    explicit Auswahlzugang(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text art) const override {
        const auto* box = static_cast<const QComboBox*>(object());
        if (art == QAccessible::Name) return MitBeschriftung(*box, box->currentText());
        if (art == QAccessible::Value) return box->currentText();
        return QAccessibleWidget::text(art);
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction();
    }
    void doAction(const QString& aktion) override {
        if (aktion == QAccessibleActionInterface::showMenuAction())
            static_cast<QComboBox*>(object())->showPopup();
        else
            QAccessibleWidget::doAction(aktion);
    }
};

QAccessibleInterface* Ergebnisfabrik(const QString& klasse, QObject* objekt) {
    if (!objekt || !objekt->property(BeschriftungName).isValid()) return nullptr;
    if (klasse == QLatin1String("QLabel")) return new Ergebniszugang(static_cast<QLabel*>(objekt));
    if (klasse == QLatin1String("QComboBox")) return new Auswahlzugang(static_cast<QComboBox*>(objekt));
    return nullptr;
}

void Beschriften(QObject& objekt, const QString& beschriftung) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Ergebnisfabrik);
        return true;
    }();
    (void)eingerichtet;
    objekt.setProperty(BeschriftungName, beschriftung);
}

// A label given a name (a note line, a panel whose caption is its name) is read as a result.
void BenanntesLabel(QLabel& label) {
    if (!label.accessibleName().isEmpty() && !label.property(BeschriftungName).isValid())
        Beschriften(label, label.accessibleName());
}

// A display panel without a name is read with the caption before it (or just above it).
void PanelBenennen(QLabel& panel) {
    if (panel.frameShape() == QFrame::NoFrame || panel.property(BeschriftungName).isValid() ||
        !panel.accessibleName().isEmpty() || !panel.parentWidget())
        return;
    if (const QLabel* label = BeschriftungSuchen(panel))
        Beschriften(panel, OhneKuerzel(label->text()).remove(u':').trimmed());
}

// A combo box is read with its caption: the name given to it, else the label before it.
void AuswahlBenennen(QComboBox& box) {
    if (box.isEditable() || box.property(BeschriftungName).isValid()) return;
    QString beschriftung = box.accessibleName();
    if (beschriftung.isEmpty() && box.parentWidget())
        for (const QLabel* label : box.parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->buddy() == &box) beschriftung = OhneKuerzel(label->text()).remove(u':').trimmed();
    if (!beschriftung.isEmpty()) Beschriften(box, beschriftung);
}

// A table's header takes the focus only by a click: as a Tab stop it is an extra, unnamed stop.
void TabelleOhneKopfstopp(QTableView& tabelle) {
    tabelle.horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    tabelle.verticalHeader()->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

void ErgebnisBenennen(QLabel& panel, const QString& beschriftung) { Beschriften(panel, beschriftung); }

void Zugaenglich(QWidget& fenster) {
    for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) PictureButtonBenennen(*knopf);
    for (QGroupBox* gruppe : fenster.findChildren<QGroupBox*>()) GruppeBenennen(*gruppe);
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (!w->isWindow() && Eingabefeld(*w)) FeldBenennen(*w);
    for (TUpDown* spinner : fenster.findChildren<TUpDown*>()) SpinnerBenennen(*spinner);
    for (QLabel* label : fenster.findChildren<QLabel*>()) {
        BenanntesLabel(*label);
        PanelBenennen(*label);
    }
    for (QComboBox* box : fenster.findChildren<QComboBox*>()) AuswahlBenennen(*box);
    for (QTableView* tabelle : fenster.findChildren<QTableView*>()) TabelleOhneKopfstopp(*tabelle);
}

void ErgebnisSetzen(QLabel& panel, const QString& wert) {
    BenanntesLabel(panel);
    panel.setText(wert);
}

void Meldezeile(QLabel& l, const QString& text, bool fehler) {
    BenanntesLabel(l);
    l.setText(text);
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, fehler ? QColor(192, 0, 0) : l.parentWidget()->palette().color(QPalette::WindowText));
    l.setPalette(p);
}

}  // namespace tarvolin::plattform
