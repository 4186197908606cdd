#pragma once
// Fixture for window tests: a scripted desktop, fixed German regional settings and clock, a
// temporary program folder and current folder, and a check that no box was left unread and no
// real modal window ever opened.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "fenster/fenster.h"
#include "app/tform1.h"
#include "skript_desktop.h"
#include "ui_tform1.h"

namespace tarvolin::test {

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the windows as the program does at start: the main window now, the others on first use.
    void starten();
    TForm1& form1() { return *fenster->Form1; }
    Ui::TForm1& ui() { return *fenster->Form1->ui; }
    QString ordner() const { return programmordner.path(); }
    QString datei(const QString& name) const { return QDir(programmordner.path()).filePath(name); }

    // The help window as the program opened it last (the scripted desktop only notes a modal
    // window): shown, the text of the topic it shows; empty on its start page.
    QString hilfethema();

    // Regional settings of the test; the default is the German one (decimal comma).
    void regional(char dezimaltrenner);

    SkriptDesktop desktop;
    QTemporaryDir programmordner;
    QTemporaryDir arbeitsordner;
    std::unique_ptr<Fenster> fenster;

private:
    QString vorherigerOrdner_;
    QTimer modalWaechter_;
};

}  // namespace tarvolin::test
