#include "platform/fenstereinrichtung.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

#include "platform/eingebaute_zahlen.h"
#include "platform/fenstergroesse.h"
#include "platform/tastatur.h"
#include "platform/zugaenglichkeit.h"

namespace tarvolin::plattform {
namespace {

constexpr const char* EinrichtungName = "tarvolinFenstereinrichtung";

// Names the window's controls at every show: hints and captions may have changed meanwhile.
class Zugangspflege : public QObject {
public:
    explicit Zugangspflege(QWidget& fenster) : QObject(&fenster), fenster_(fenster) {
        setObjectName(QString::fromLatin1(EinrichtungName));
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == &fenster_ && ereignis->type() == QEvent::Show) Zugaenglich(fenster_);
        return false;
    }

private:
    QWidget& fenster_;
};

}  // namespace

void FensterEinrichten(QWidget& fenster) {
    if (fenster.findChild<QObject*>(QString::fromLatin1(EinrichtungName), Qt::FindDirectChildrenOnly)) return;
    new Zugangspflege(fenster);
    EingebauteZahlenAnpassen(fenster);
    if (!Aussengroesse(fenster).isValid() && !BehaeltInnengroesse(fenster)) Aussengroesse(fenster, fenster.size());
    Zugaenglich(fenster);
    TastaturEinrichten(fenster);
}

void AnwendungEinrichten() {
    QIcon symbol;
    for (int seite : SymbolGroessen)
        symbol.addFile(QStringLiteral(":/tarvolin/symbole/tarvolin-%1.png").arg(seite), QSize(seite, seite));
    QGuiApplication::setWindowIcon(symbol);
    // Lets the desktop find the icon and the entry of a running window (Wayland, task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvolin"));
}

}  // namespace tarvolin::plattform
