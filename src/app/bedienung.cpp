// The main window for keyboard and screen-reader users: standard shortcuts, menu mnemonics,
// results named by their captions, the chart as a named picture that takes the focus, the
// window title naming the open data set.
#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QUrl>

#include "app/tform1.h"
#include "core/version.h"
#include "platform/begleiter.h"
#include "platform/desktop.h"
#include "platform/programmordner.h"
#include "platform/steuerelemente.h"
#include "platform/zugaenglichkeit.h"
#include "ui_tform1.h"

void TForm1::BedienungEinrichten() {
    ui->Oeffnen->setShortcut(QKeySequence::Open);
    ui->Wertespeichern1->setShortcut(QKeySequence::Save);
    ui->Drucken2->setShortcut(QKeySequence::Print);
    ui->Beenden1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->HilfeHinweise1->setShortcut(QKeySequence(Qt::Key_F1));
    // Letters no other item of "Tools" takes.
    ui->PSkWRechner1->setText(QStringLiteral("PS - &kW Rechner"));
    ui->kmhmphRechner1->setText(QStringLiteral("km/h - &mph Rechner"));
    ui->metrischZollRechner1->setText(QStringLiteral("me&trisch - Zoll Rechner"));

    // A result is read with what it is; its text stays the value.
    using tarvolin::plattform::ErgebnisBenennen;
    ErgebnisBenennen(*ui->Panel2, QStringLiteral("Sekundär"));
    QLabel* gesamt[] = {ui->Panel3, ui->Panel4, ui->Panel5, ui->Panel6, ui->Panel7, ui->Panel8};
    QLabel* vmax[] = {ui->P_Vmax1, ui->P_Vmax2, ui->P_Vmax3, ui->P_Vmax4, ui->P_Vmax5, ui->P_Vmax6};
    for (int i = 0; i < 6; ++i) {
        ErgebnisBenennen(*gesamt[i], QStringLiteral("Gesamtübersetzung Gang %1").arg(i + 1));
        ErgebnisBenennen(*vmax[i], QStringLiteral("Vmax Gang %1 (km/h)").arg(i + 1));
    }
    ErgebnisBenennen(*ui->Panel9, QStringLiteral("Geschwindigkeit (km/h)"));
    ErgebnisBenennen(*ui->Panel11, QStringLiteral("Uhrzeit"));
    ErgebnisBenennen(*ui->Panel12, QStringLiteral("Datum"));
    ErgebnisBenennen(*ui->P_Datei, QStringLiteral("Datei"));
    // The chart's scale numbers say which scale they belong to.
    for (QLabel* zahl : {ui->Label28, ui->Label29, ui->Label30, ui->Label31, ui->Label32, ui->Label33, ui->Label34,
                         ui->Label35})
        ErgebnisBenennen(*zahl, QStringLiteral("Geschwindigkeitsskala (km/h)"));
    for (QLabel* zahl : {ui->Label36, ui->Label37, ui->Label38, ui->Label39, ui->Label40, ui->Label41, ui->Label42,
                         ui->Label43, ui->Label44, ui->Label45, ui->Label46, ui->Label47, ui->Label48, ui->Label49,
                         ui->Label50, ui->Label51, ui->Label52})
        ErgebnisBenennen(*zahl, QStringLiteral("Drehzahlskala (U/min x 1000)"));

    // Tab reaches the chart, so Ctrl+C copies it without the mouse.
    ui->PaintBox1->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(ui->Edit15, ui->PaintBox1);
    ui->PaintBox1->setAccessibleName(QStringLiteral("Übersetzungsdiagramm"));
    ui->PaintBox1->setAccessibleDescription(
        QStringLiteral("Geschwindigkeit über der Drehzahl, eine Linie je Gang, mit Betriebspunkt, "
                       "Schaltmarke und rotem Bereich; Strg+C kopiert das Diagramm als Bild"));
    ui->Panel10->setAccessibleName(QStringLiteral("Diagrammrahmen"));

    // The user guide beside the FAQ.
    auto* anleitung = new QAction(QStringLiteral("&Anleitung"), this);
    anleitung->setObjectName(QStringLiteral("Anleitung1"));
    const QList<QAction*> hilfe = ui->InfoFAQ1->actions();
    ui->InfoFAQ1->insertAction(hilfe.size() > 1 ? hilfe[1] : nullptr, anleitung);
    tarvolin::plattform::Ereignis(anleitung, &QAction::triggered, this, &TForm1::Anleitung1Click);

    // What a companion window follows stays clear of it: the inputs, the marks, title and "Berechnen".
    for (QWidget* w : std::initializer_list<QWidget*>{ui->GroupBox1, ui->GroupBox2, ui->Bevel1, ui->B_Berechnen,
                                                      ui->CBMarke, ui->EditMarke, ui->UpDown3, ui->CBRotBereich,
                                                      ui->EditRotBereich, ui->UpDown4, ui->Edit15})
        tarvolin::plattform::Freihalten(*w);

    // On a screen smaller than the window every control stays reachable by scrolling.
    tarvolin::plattform::Rollbar(*this);
    ui->B_Berechnen->setFocus();
}

void TForm1::TitelZeigen() {
    const QString programm = QStringLiteral("Tarvolin ") + QString::fromUtf8(tarvolin::Version);
    setWindowTitle(DateiPfad.isEmpty() ? programm
                                       : QFileInfo(DateiPfad).fileName() + QStringLiteral(" – ") + programm);
}

void TForm1::Anleitung1Click() {
    const std::filesystem::path datei = tarvolin::plattform::Anleitungsdatei();
    if (datei.empty()) {
        tarvolin::plattform::desktop().Meldung(QStringLiteral("Die Anleitung wurde nicht gefunden."));
        return;
    }
    tarvolin::plattform::desktop().LinkOeffnen(QUrl::fromLocalFile(QString::fromStdString(datei.string())).toString());
}
