#include "platform/tastatur.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include "platform/schutz.h"
#include <QToolButton>

namespace tarvolin::plattform {
namespace {

constexpr const char* KnopfName = "tarvolinReturnKnopf";

// Return and Enter press the focused button as Space does; a dialog's default button would
// otherwise take the key from a button without that role.
class ReturnDrueckt : public QObject {
public:
    explicit ReturnDrueckt(QObject* eltern) : QObject(eltern) { setObjectName(QString::fromLatin1(KnopfName)); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if ((taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter) ||
            (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* knopf = qobject_cast<QAbstractButton*>(objekt);
        if (!knopf || !knopf->isEnabled() || !knopf->isVisible()) return false;
        knopf->click();
        return true;
    }
};

}  // namespace

void TastaturEinrichten(QWidget& fenster) {
    auto* filter = fenster.findChild<ReturnDrueckt*>(QString::fromLatin1(KnopfName), Qt::FindDirectChildrenOnly);
    if (!filter) filter = new ReturnDrueckt(&fenster);
    for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(knopf) && !qobject_cast<QToolButton*>(knopf)) continue;
        knopf->removeEventFilter(filter);
        knopf->installEventFilter(filter);
    }
    for (QAbstractItemView* tabelle : fenster.findChildren<QAbstractItemView*>()) {
        if (tabelle->window() != &fenster) continue;  // a combo box's list pops up on its own
        // Tab leaves the table; inside it the arrow keys move.
        tabelle->setTabKeyNavigation(false);
        if (tabelle->focusPolicy() == Qt::NoFocus) tabelle->setFocusPolicy(Qt::StrongFocus);
    }
}

void HilfeTaste(QWidget& fenster, std::function<void()> zeigen) {
    auto* taste = new QShortcut(QKeySequence(Qt::Key_F1), &fenster);
    taste->setObjectName(QStringLiteral("Hilfetaste"));
    taste->setContext(Qt::WindowShortcut);
    QObject::connect(taste, &QShortcut::activated, &fenster, [zeigen = std::move(zeigen)] { Schutz(zeigen); });
}

}  // namespace tarvolin::plattform
