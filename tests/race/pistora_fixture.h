#pragma once
// Window tests of the race sheet: the sheet shown as the menu shows it, its files in the test's
// program folder, the reference file of a first opening.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "race/pistora.h"
#include "race/racehelp.h"
#include "support/fenster_test.h"
#include "ui_pistora.h"

namespace tarvolin::test {

class PistoraTest : public FensterTest {
protected:
    TForm7& form7() { return *fenster->Form7; }
    Ui::TForm7& blatt() { return *fenster->Form7->ui; }
    TForm9& info() { return *fenster->Form9; }

    // Shows the sheet; the scripted desktop only records a modal show, so it is shown here.
    void oeffnen() { form7().show(); }
    // Shows it with the keyboard focus inside, for the events that need a focus to leave.
    void oeffnenMitFokus() {
        oeffnen();
        form7().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form7()));
    }
    void schliessen() { QTest::mouseClick(blatt().B_Close, Qt::LeftButton); }
    bool hinweisSichtbar() { return !blatt().Label28->isHidden(); }

    static QByteArray Inhalt(const QString& datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray Referenz() { return Inhalt(QString(TARVOLIN_TEST_DATA) + "/race/pistora.ini"); }
    // The reference with one line replaced; the lines are Windows-1252 bytes.
    static QByteArray ReferenzMit(const QByteArray& alt, const QByteArray& neu) {
        QByteArray inhalt = Referenz();
        EXPECT_TRUE(inhalt.contains(alt)) << alt.toStdString();
        return inhalt.replace(alt, neu);
    }
    void anlegen(const QString& name, const QByteArray& inhalt) {
        QFile f(datei(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

}  // namespace tarvolin::test
