/*
 * Supplies the fixed German texts of the help window as constant data. TForm5's constructor
 * fetches the topics from Hilfetexte, writes them line by line into its text fields, and puts the
 * note from NeuInDieserVersion into a field of its own. The strings are read there as UTF-8, so
 * the source has to keep that encoding.
 */
#include "tools/hilfetexte.h"

namespace tarvolin {

// The position decides the field: text i goes to RichEdit i+1. The order is that of the fields,
// not of the list, where themen_ swaps the last two. A ninth text needs a larger array here and in
// the header, and another entry in felder_ before the constructor's loop, which would otherwise
// index past its nine fields.
const std::array<Hilfetext, 8>& Hilfetexte() {
    // Each inner entry becomes a paragraph: true makes it a bold heading, an empty string gives a
    // blank line. The text for RichEdit2 has five entries and so five paragraphs, two of them
    // bold. Adjacent literals are joined without a gap, so the space before each closing quote is
    // needed.
    static const std::array<Hilfetext, 8> texte{{
        // RichEdit1
        {{"Dateneingabe:", true},
         {""},
         {"Die Übersetzungen der sechs Gänge, die Primärübersetzung und die Zähnezahlen von Ritzel und "
          "Kettenrad stehen im Fahrer- oder Werkstatthandbuch des Motorrads. Fehlen sie dort, kann der "
          "Händler sie nennen."},
         {""},
         {"Die Werte des Hinterrads (Felgendurchmesser in Zoll, Reifenbreite in mm und Querschnitt in %) "
          "stehen in den Fahrzeugpapieren oder auf der Flanke des Reifens selbst: 180/55 ZR 17 heißt "
          "180 mm breit, 55 % Querschnitt, 17 Zoll Felge."},
         {""},
         {"Sind alle Werte eingetragen, auf „Berechnen“ klicken."}},
        // RichEdit2
        {{"Öffnen:", true},
         {"Einen gespeicherten Datensatz öffnet man über „Datei“ und „Öffnen“."},
         {""},
         {"Speichern:", true},
         {"Über „Datei“ und „Werte speichern“ wird der aktuelle Datensatz in eine Datei mit der Endung "
          "„tvn“ geschrieben. Die Datei ist so klein, dass sie bequem auf einer Diskette oder per E-Mail "
          "weitergegeben werden kann."}},
        // RichEdit3
        {{"Drucken:", true},
         {""},
         {"Über „Datei“ und „Drucken“ öffnet sich der gewohnte Druckdialog. Gedruckt werden das "
          "Getriebediagramm, die eingegebenen Werte und der Kommentar."}},
        // RichEdit4
        {{"Fehler bei der Darstellung:", true},
         {""},
         {"Das Programm wird ab einer Bildschirmauflösung von 800 × 600 Bildpunkten richtig dargestellt."},
         {""},
         {"Ist das Gitter des Diagramms verschoben, muss in den Anzeigeeinstellungen des Systems auf "
          "kleine Schriftarten umgestellt werden."}},
        // RichEdit5
        {{"Fehler beim Öffnen eines Datensatz:", true},
         {""},
         {"Meldet das Programm beim Öffnen eines Datensatzes einen Zugriffsfehler, zum Beispiel "
          "„Dateizugriff verweigert“, kann die Datei nicht gelesen werden."},
         {""},
         {"Datensätze werden nur zum Lesen geöffnet, ein Schreibschutz der Datei stört also nicht. "
          "Abhilfe: in den Eigenschaften der Datei prüfen, ob sie gelesen werden darf, und darauf achten, "
          "dass kein anderes Programm sie gesperrt hält."}},
        // RichEdit6
        {{"Fehler beim Drucken:", true},
         {""},
         {"Der Druckertreiber muss richtig installiert sein."},
         {""},
         {"Dass die Linien der oberen Gänge über das gedruckte Diagramm hinausreichen, ist harmlos."}},
        // RichEdit7
        {{"Allgemeine Hinweise:", true},
         {""},
         {"Die Ergebnisse sind theoretische Werte: Luftwiderstand und Reibung bleiben unberücksichtigt. "
          "Der Abrollumfang des Reifens wächst mit der Geschwindigkeit und ist von Hersteller zu "
          "Hersteller verschieden, dazu kommt der Schlupf des Hinterrads."},
         {""},
         {"Das Programm soll vor allem zeigen, wie sich ein Wechsel von Ritzel oder Kettenrad auswirkt. "
          "Ein Rennteam nutzt es auch, um die Abstufung der Gänge abzustimmen."},
         {""},
         {"Genaue Geschwindigkeiten liefert nur ein Messgerät."}},
        // RichEdit8
        {{"Fehler bei Programmstart:", true},
         {""},
         {"Erscheint beim Start die Meldung „1,84 ist kein gültiger Gleitkommawert“, müssen die "
          "Ländereinstellungen des Systems geprüft werden: Als Dezimaltrennzeichen muss das Komma "
          "eingestellt sein."}},
    }};
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    return texte;
}

// Returns a string literal, which the caller must not free. The line feeds become separate
// paragraphs when the constructor sets it as plain text.
const char* NeuInDieserVersion() {
    return "Neu in dieser Version:\n"
           "\n"
           "- Zirkola ermittelt die benötigte Kettenlänge.\n"
           "- Pistora speichert weitere Informationen.\n"
           "- Diverse Kleinigkeiten.";
}

}  // namespace tarvolin
