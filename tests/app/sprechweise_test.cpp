// Every window speaks one way: a label is read with its text, a result, a note, a number or a
// date with its caption before it ("Datum: 16.12.2026"), and no control the Tab key reaches is
// unnamed. Empty labels get a probe text, so lines filled only later are checked as well.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "chain/chainhelp.h"
#include "chain/zirkola.h"
#include "compare/vergleich.h"
#include "fahrleistung/fahrleistung.h"
#include "fenster/fenster.h"
#include "finder/ritzelsuche.h"
#include "race/pistora.h"
#include "race/racehelp.h"
#include "strecke/strecke.h"
#include "support/fenster_test.h"
#include "tools/hilfe.h"
#include "tools/info.h"
#include "tools/kmmph.h"
#include "tools/metrzoll.h"
#include "tools/pskw.h"

namespace tarvolin::test {
namespace {

using Sprechweise = FensterTest;

QString Name(QObject* o) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(o);
    return zugang ? zugang->text(QAccessible::Name) : QString();
}

// The text as read: without markup, "&x" marks a shortcut.
QString Klartext(const QLabel& l) {
    static const QRegularExpression kuerzel(QStringLiteral("&(.)"));
    const QString text =
        Qt::mightBeRichText(l.text()) ? QTextDocumentFragment::fromHtml(l.text()).toPlainText() : l.text();
    return l.textFormat() == Qt::PlainText ? text : QString(text).replace(kuerzel, QStringLiteral("\\1"));
}

// Numbers, dates and times mean nothing read bare; so do panels and lines given a name.
bool BrauchtBeschriftung(const QLabel& l) {
    static const QRegularExpression zahl(QStringLiteral("^[\\s\\d.,:/%+\\-–−]+$"));
    return l.frameShape() != QFrame::NoFrame || !l.accessibleName().isEmpty() || zahl.match(l.text()).hasMatch();
}

TEST_F(Sprechweise, EveryLabelResultAndNoteIsReadWithItsCaptionAndNoTabStopIsUnnamed) {
    starten();
    QWidget* alle[] = {fenster->Form1.get(), fenster->Form2.get(), fenster->Form3.get(), fenster->Form4.get(),
                       fenster->Form5.get(), fenster->Form6.get(), fenster->Form7.get(), fenster->Form8.get(),
                       fenster->Form9.get(), fenster->Form10.get(), fenster->Vergleich.get(),
                       fenster->Ritzelsuche.get(), fenster->Fahrleistung.get(), fenster->Strecke.get()};
    for (QWidget* f : alle) {
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        const std::string fenstername = f->metaObject()->className();
        for (QLabel* l : f->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(f) || !l->pixmap().isNull()) continue;
            const std::string wo = fenstername + ": " + l->objectName().toStdString();
            const QString vorher = l->text();
            if (vorher.trimmed().isEmpty()) l->setText(QStringLiteral("Probe 7,5"));
            const QString text = Klartext(*l).simplified(), name = Name(l).simplified();
            EXPECT_TRUE(name.endsWith(text)) << wo << " reads \"" << name.toStdString() << "\" for \""
                                             << text.toStdString() << "\"";
            if (BrauchtBeschriftung(*l)) {
                EXPECT_GT(name.size(), text.size() + 2) << wo << " reads \"" << text.toStdString() << "\" bare";
            }
            l->setText(vorher);
        }
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(f) || !w->isEnabled() || w->isWindow()) continue;
            EXPECT_FALSE(Name(w).trimmed().isEmpty())
                << fenstername << ": " << w->objectName().toStdString() << " (" << w->metaObject()->className()
                << ") is an unnamed Tab stop";
        }
        for (QComboBox* box : f->findChildren<QComboBox*>()) {
            if (box->isEditable() || !box->isVisibleTo(f)) continue;
            const QString name = Name(box);
            EXPECT_TRUE(name.endsWith(box->currentText()) && name.size() > box->currentText().size() + 2)
                << fenstername << ": " << box->objectName().toStdString() << " reads \"" << name.toStdString() << "\"";
        }
        f->hide();
    }
}

}  // namespace
}  // namespace tarvolin::test
