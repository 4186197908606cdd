// Every window's controls fit the client area that a window manager's frame leaves: windows with
// an outer size lose the frame's share to it, the others get the frame on top.
#include <QMargins>
#include <QMenuBar>
#include <QRect>
#include <QWidget>

#include "chain/chainhelp.h"
#include "chain/zirkola.h"
#include "compare/vergleich.h"
#include "finder/ritzelsuche.h"
#include "platform/fenstergroesse.h"
#include "race/pistora.h"
#include "race/racehelp.h"
#include "support/fenster_test.h"
#include "tools/hilfe.h"
#include "tools/info.h"
#include "tools/kmmph.h"
#include "tools/metrzoll.h"
#include "tools/pskw.h"

namespace tarvolin::test {
namespace {

using Fenstergroessen = FensterTest;

TEST_F(Fenstergroessen, EveryControlFitsTheClientAreaLeftByATypicalFrame) {
    starten();
    const QMargins rahmen(4, 24, 4, 4);  // borders and a title bar as common window managers draw them
    QWidget* alle[] = {fenster->Form1.get(), fenster->Form2.get(),  fenster->Form3.get(),     fenster->Form4.get(),
                       fenster->Form5.get(), fenster->Form6.get(),  fenster->Form7.get(),     fenster->Form8.get(),
                       fenster->Form9.get(), fenster->Form10.get(), fenster->Vergleich.get(), fenster->Ritzelsuche.get()};
    for (QWidget* f : alle) {
        SCOPED_TRACE(f->objectName().toStdString());
        // A window of fixed size keeps its client area; the frame cannot take from it.
        const QSize aussen = plattform::Aussengroesse(*f);
        const bool fest = f->minimumSize() == f->maximumSize();
        const QSize innen = aussen.isValid() && !fest ? plattform::Innengroesse(aussen, rahmen) : f->size();
        EXPECT_TRUE(aussen.isValid() || plattform::BehaeltInnengroesse(*f)) << "no size rule";
        const QRect client(QPoint(0, 0), innen);
        for (QWidget* kind : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // The menu bar is outside the client layout.
            if (kind->isWindow() || kind->isHidden() || qobject_cast<QMenuBar*>(kind)) continue;
            EXPECT_TRUE(client.contains(kind->geometry()))
                << kind->objectName().toStdString() << " at " << kind->geometry().bottom() << "/"
                << kind->geometry().right() << " outside " << innen.height() << " x " << innen.width();
        }
    }
}

}  // namespace
}  // namespace tarvolin::test
