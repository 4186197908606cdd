/*
 * Gives each window test the same surroundings: SetUp points the program at temporary folders, a
 * decimal comma and a fixed clock, and starts a timer that watches for real modal windows. The
 * test then calls starten() itself, so files the windows should find at start can be written
 * before it. TearDown destroys the windows, undoes the settings and fails on anything the scripted
 * desktop still holds.
 */
#include "fenster_test.h"

#include <QApplication>
#include <QTextEdit>

#include "platform/programmordner.h"
#include "platform/regional.h"
#include "tools/hilfe.h"
#include "ui_hilfe.h"

namespace tarvolin::test {

void FensterTest::SetUp() {
    ASSERT_TRUE(programmordner.isValid());
    ASSERT_TRUE(arbeitsordner.isValid());
    plattform::setzeProgrammordner(programmordner.path().toStdString());
    regional(',');
    plattform::setzeJetzt(QDateTime(QDate(2026, 12, 15), QTime(14, 7, 9)));
    vorherigerOrdner_ = QDir::currentPath();
    QDir::setCurrent(arbeitsordner.path());
    // A real modal window would block the test: close it and fail.
    modalWaechter_.setInterval(50);
    // The timer also fires inside the event loop a modal window runs, so closing the window lets
    // the blocked call return.
    QObject::connect(&modalWaechter_, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
            modal->close();
        }
    });
    modalWaechter_.start();
}

void FensterTest::TearDown() {
    // The windows go first, while the folders, clock and regional settings they ran under still
    // hold.
    fenster.reset();
    modalWaechter_.stop();
    QDir::setCurrent(vorherigerOrdner_);
    plattform::setzeProgrammordner({});
    plattform::setzeJetzt(QDateTime());
    plattform::RegionalAusUmgebung();
    EXPECT_TRUE(desktop.fehler.isEmpty()) << "unread error boxes: " << desktop.fehler.join(" | ").toStdString();
    EXPECT_TRUE(desktop.meldungen.isEmpty()) << "unread messages: " << desktop.meldungen.join(" | ").toStdString();
    EXPECT_TRUE(desktop.dateiAntworten.empty()) << "unused dialog answers";
}

QString FensterTest::hilfethema() {
    TForm5& hilfe = *fenster->Form5;
    hilfe.show();
    // Index 0 is the start page and -1 means nothing selected. The loop below relies on show()
    // above, because isVisible() is false for children of a hidden window.
    if (hilfe.ui->ComboBox1->currentIndex() <= 0) return {};
    for (QTextEdit* feld : hilfe.findChildren<QTextEdit*>())
        if (feld->isVisible() && feld != hilfe.ui->RichEdit0) return feld->toPlainText();
    return {};
}

void FensterTest::starten() {
    fenster = std::make_unique<Fenster>();
    fenster->erzeugen();
}

void FensterTest::regional(char dezimaltrenner) {
    Regionaleinstellungen r;
    r.dezimaltrenner = dezimaltrenner;
    plattform::setzeRegional(r);
}

}  // namespace tarvolin::test
