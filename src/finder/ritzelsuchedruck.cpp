// The sprocket finder's print-out: its inputs, the target and the table as they stand, on one page.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "core/finder/suchausdruck.h"
#include "core/finder/tabelle.h"
#include "finder/ritzelsuche.h"
#include "platform/desktop.h"
#include "platform/drucker.h"
#include "platform/regional.h"
#include "ui_ritzelsuche.h"

using namespace tarvolin;

namespace {

// A caption as the page shows it: without the keyboard marker and the colon.
std::string Beschriftung(const QString& text) {
    // The colon is cut and then put back, so captions with and without one end alike: "&Umfang:"
    // and "Umfang" both come out as "Umfang:".
    QString t = text;
    t.remove('&');
    if (t.endsWith(':')) t.chop(1);
    return t.toStdString() + ":";
}

}  // namespace

// Gathers the page from the widgets as they stand, not from a new search, and only then opens the
// print job. Nothing is read or waited for when the print dialog is cancelled.
void TRitzelsuche::B_DruckenClick() {
    const auto wahl = plattform::desktop().DruckDialog();
    if (!wahl) return;
    // The ranking runs off the window's thread. Without this wait the page could show the hits
    // still in the order found, and the order could change after the headings were read.
    RangfolgeAbwarten();

    const Ui::TRitzelsuche& u = *ui;
    SuchAusdruck a;
    a.Datum = plattform::KurzesDatum(plattform::Jetzt()).toStdString();
    a.Zeit = plattform::LangeZeit(plattform::Jetzt()).toStdString();
    a.Titel = fenster_.Haupt->AktuellerAufbau().Titel;
    // Each caption is paired with its own field, and the order here is the order of the inputs on
    // the page.
    const std::pair<const QLabel*, const QLineEdit*> felder[] = {
        {u.Label1, u.E_Ritzel},       {u.Label2, u.E_Kettenrad},   {u.Label3, u.E_Umfang},
        {u.Label4, u.E_Primaer},      {u.Label5, u.E_LetzterGang}, {u.Label6, u.E_RotBereich},
        {u.Label7, u.E_Schlupf},      {u.Label8, u.E_Glieder},     {u.Label9, u.E_Gliedlaenge},
        {u.Label10, u.E_Durchhang},   {u.Label11, u.E_GrenzeVorne}, {u.Label20, u.E_GrenzeHinten}};
    for (const auto& [label, feld] : felder) {
        std::string text = feld->text().toStdString();
        // the chain size beside the link length it set
        if (feld == u.E_Gliedlaenge && u.CB_Kettengroesse->currentIndex() < static_cast<int>(Kettengroessenzahl))
            text += " (Kette " + u.CB_Kettengroesse->currentText().toStdString() + ")";
        a.Eingaben.emplace_back(Beschriftung(label->text()), text);
    }
    if (u.CB_KetteBehalten->isChecked()) a.Eingaben.emplace_back("Kette:", "heutige Kette behalten");
    // A list of owned sprockets takes precedence over the two limits. With an empty or blank list
    // and limits 13 and 17 the text is "13 bis 17"; with the list "14, 16" it is "14, 16 (die ich
    // habe)".
    const auto bereich = [](const QLineEdit* liste, const QLineEdit* von, const QLineEdit* bis) {
        return liste->text().trimmed().isEmpty()
                   ? von->text().toStdString() + " bis " + bis->text().toStdString()
                   : liste->text().trimmed().toStdString() + " (die ich habe)";
    };
    a.Eingaben.emplace_back("Suchbereich:", "Ritzel " + bereich(u.E_RitzelListe, u.E_RitzelVon, u.E_RitzelBis) +
                                                ", Kettenrad " +
                                                bereich(u.E_KettenradListe, u.E_KettenradVon, u.E_KettenradBis));
    // Only the target whose radio button is chosen is printed. The direction follows in brackets
    // when its label has text, so no empty brackets appear.
    a.Ziel = u.RB_Aenderung->isChecked()
                 ? "Ziel: " + u.RB_Aenderung->text().toStdString() + " " + u.E_Aenderung->text().toStdString() +
                       (u.L_Richtung->text().isEmpty() ? "" : " (" + u.L_Richtung->text().toStdString() + ")")
                 : "Ziel: " + u.RB_Vmax->text().toStdString() + " " + u.E_Vmax->text().toStdString();
    a.Meldung = u.L_Meldung->text().toStdString();
    for (const std::string& titel : Suchspaltentitel(u.E_Reisetempo->text().toStdString(), echteVmax_))
        a.Spaltentitel.push_back(titel);
    a.Erklaerung = Spaltenerklaerung(echteVmax_);
    const QTableWidget& t = *u.TB_Treffer;
    // A ranked table can have one column more than the search's own headings. Its heading is taken
    // from the table, so that titles and cells stay equal in number.
    if (t.columnCount() > static_cast<int>(a.Spaltentitel.size()))
        a.Spaltentitel.push_back(t.horizontalHeaderItem(t.columnCount() - 1)->text().toStdString());
    // Ranked by a time: the search's own line, then one line on the order.
    if (Ordnung() != Paarordnung::Ziel) {
        // This replaces the label's text read above. The search's line is kept only when it is a
        // warning, because the order gets its own line next.
        a.Meldung = meldungWarnung_ ? meldung_ : std::string();
        a.Ordnung = Ordnungszeile(Ordnung(), static_cast<std::size_t>(t.rowCount()));
    }
    const QTableWidget& tabelle = t;
    for (int zeile = 0; zeile < tabelle.rowCount(); ++zeile) {
        std::vector<std::string> zellen;
        for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte) {
            const QTableWidgetItem* zelle = tabelle.item(zeile, spalte);
            // A cell without an item becomes an empty string; skipping it would shift the rest of
            // the row to the left.
            zellen.push_back(zelle ? zelle->text().toStdString() : std::string());
        }
        a.Zeilen.push_back(std::move(zellen));
    }

    plattform::Drucker& drucker = plattform::Printer();
    try {
        // Drawing has to lie between BeginDoc and EndDoc. An exception from any of the three calls
        // ends in the handler below and goes no further.
        drucker.BeginDoc(*wahl);
        SuchSeiteZeichnen(drucker.Zeichenflaeche(), a);
        drucker.EndDoc();
    } catch (...) {
        // A job that began is dropped, so that the next print-out can start.
        drucker.Abort();
        plattform::desktop().Meldung(QStringLiteral("Druckerinstallation kontrollieren."));
    }
}
