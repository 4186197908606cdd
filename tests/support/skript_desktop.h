#pragma once
// A scripted desktop for window tests: records every message box and answers the dialogs from a
// script. A dialog or window that the test did not expect fails the test instead of blocking it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <ostream>
#include <utility>

#include "platform/desktop.h"

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(" | ").toStdString() << ']'; }

namespace tarvolin::test {

class SkriptDesktop : public plattform::Desktop {
public:
    SkriptDesktop() { plattform::setzeDesktop(this); }
    ~SkriptDesktop() override {
        plattform::setzeDesktop(nullptr);
        EXPECT_TRUE(druckAntworten.empty()) << "unused print dialog answers";
        EXPECT_TRUE(groessenAntworten.empty()) << "unused picture size answers";
        EXPECT_TRUE(frageAntworten.empty()) << "unused answers to the save question";
    }

    // Answers for the next file dialogs: a file name, or std::nullopt for "cancel".
    std::deque<std::optional<QString>> dateiAntworten;
    // Dialogs as shown (titles), message boxes and error boxes in order.
    QStringList dialoge, meldungen, fehler;
    QStringList modalGezeigt;  // window titles shown modally
    plattform::DateiDialog letzterDialog;
    // Answers for the next print dialogs: a printer (plattform::PdfDrucker), or std::nullopt for
    // "cancel"; and how many print dialogs were shown.
    std::deque<std::optional<plattform::Druckerwahl>> druckAntworten;
    int druckDialoge = 0;
    QStringList links;  // links handed to the desktop, in order
    // Answers for the next picture size questions: a size, or std::nullopt for "cancel"; and the
    // presets they were asked with.
    std::deque<std::optional<QSize>> groessenAntworten;
    QList<QSize> groessenVorgaben;

    // Answers for the next questions about unsaved changes, and the questions as asked.
    std::deque<plattform::Antwort> frageAntworten;
    QStringList fragen;

    // Takes the boxes shown so far, so the fixture's final check sees only unread ones.
    QStringList nimmFehler() { return std::exchange(fehler, {}); }
    QStringList nimmMeldungen() { return std::exchange(meldungen, {}); }

    void Meldung(const QString& text) override { meldungen << text; }
    void Fehlerbox(const QString& text) override { fehler << text; }
    plattform::Antwort Speicherfrage(const QString& text) override {
        fragen << text;
        if (frageAntworten.empty()) {
            ADD_FAILURE() << "unexpected save question: " << text.toStdString();
            return plattform::Antwort::Abbrechen;
        }
        const plattform::Antwort antwort = frageAntworten.front();
        frageAntworten.pop_front();
        return antwort;
    }
    std::optional<QString> Oeffnen(const plattform::DateiDialog& d) override { return datei(d); }
    std::optional<QString> Speichern(const plattform::DateiDialog& d) override { return datei(d); }
    void ModalZeigen(QDialog& fenster) override { modalGezeigt << fenster.windowTitle(); }
    std::optional<plattform::Druckerwahl> DruckDialog() override {
        ++druckDialoge;
        if (druckAntworten.empty()) {
            ADD_FAILURE() << "unexpected print dialog";
            return std::nullopt;
        }
        auto antwort = std::move(druckAntworten.front());
        druckAntworten.pop_front();
        return antwort;
    }
    void LinkOeffnen(const QString& link) override { links << link; }
    std::optional<QSize> BildgroesseWaehlen(const QString&, QSize vorgabe) override {
        groessenVorgaben << vorgabe;
        if (groessenAntworten.empty()) {
            ADD_FAILURE() << "unexpected picture size question";
            return std::nullopt;
        }
        auto antwort = groessenAntworten.front();
        groessenAntworten.pop_front();
        return antwort;
    }

private:
    std::optional<QString> datei(const plattform::DateiDialog& d) {
        dialoge << d.titel;
        letzterDialog = d;
        if (dateiAntworten.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << d.titel.toStdString();
            return std::nullopt;
        }
        std::optional<QString> antwort;
        antwort.swap(dateiAntworten.front());
        dateiAntworten.pop_front();
        return antwort;
    }
};

}  // namespace tarvolin::test
