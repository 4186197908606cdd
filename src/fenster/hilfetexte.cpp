/*
 * Holds the German wording of the help window and hands it out as lists of lines, some marked as
 * headings. The list getters build their content in a function-local static on the first call and
 * return a reference, so callers share one copy that lasts to the end of the program. The lines
 * carry bare character pointers: literals live for the whole run anyway, while the paragraphs cut
 * from the model description at run time are kept in a static of their own. The list of extra
 * topics takes in the riding-performance and the track topic, so its first call builds those two
 * as well.
 */
#include "fenster/hilfetexte.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/fahrleistung/fahrleistungstexte.h"

namespace tarvolin {
namespace {

// The riding-performance topic: how to use the window, then how it computes, paragraph by paragraph.
Hilfetext Fahrleistungshilfe() {
    // The fixed part: the title, the paragraphs on use and the blank lines between them, eight
    // lines in all. It ends with a blank line on purpose, because the loop further down puts one
    // before the second and later model paragraphs but not before the first. Dropping that last
    // line would glue the model's heading to the paragraph above it.
    Hilfetext text{
        {"Fahrleistung:", true},
        {""},
        {"„Tools“ und „Fahrleistung...“ rechnet aus der Drehmomentkurve des Motors und der Übersetzung "
         "des Hauptfensters die Zugkraft in jedem Gang, die besten Schaltpunkte, die wirkliche "
         "Höchstgeschwindigkeit und die Zeiten für 0–100 km/h, 0–200 km/h, 400 m und eine Gerade."},
        {""},
        {"Die Kurve eintragen oder mit „Importieren...“ aus einer Prüfstandsdatei (CSV) laden und angeben, "
         "ob sie an der Kurbelwelle oder am Hinterrad gemessen ist; dann Masse mit Fahrer, cw·A und die "
         "Gerade anpassen. Das Fenster bleibt neben dem Hauptfenster offen und rechnet neu, sobald dort "
         "ein Ritzel oder Kettenrad geändert wird."},
        {""},
        {"Die Werte sind gerechnet, nicht gemessen: Wind, Steigung und Fahrer bleiben außen vor."},
        {""}};
    // The model's paragraphs live as long as the program; its first one is a heading.
    static const std::vector<std::string> absaetze = [] {
        // Filled once inside the static's initialiser and not changed afterwards. That matters
        // because the help lines point into these strings: a vector that grew later could move
        // them and leave the pointers dangling.
        std::vector<std::string> teile;
        const std::string ganz = Modellbeschreibung();
        // Cuts the description at blank lines. With "A\n\nBC" (length 5) the first round finds the
        // break at 1 and stores "A", then goes on at 3; the second finds none, stores "BC" and
        // sets von to 7, which ends the loop. The condition is <= and not <, so an empty
        // description still gives one empty paragraph, and so does whatever follows a break at the
        // very end.
        for (std::size_t von = 0; von <= ganz.size();) {
            // Without a further break find returns npos, the largest possible value, so the
            // minimum turns it into the end of the text.
            const std::size_t bis = std::min(ganz.find("\n\n", von), ganz.size());
            teile.push_back(ganz.substr(von, bis - von));
            // Skips the two newline characters of the break. After the last paragraph this lands
            // beyond the end, and the loop stops before substr could be asked for a start outside
            // the string, which would throw.
            von = bis + 2;
        }
        return teile;
    }();
    // Three paragraphs add five lines: the first as a heading, then a blank line and a paragraph
    // twice over. The first one is printed bold because of its position, not its content, so the
    // description has to go on starting with its heading.
    for (std::size_t i = 0; i < absaetze.size(); ++i) {
        if (i > 0) text.push_back({""});
        // Only the pointer is stored, not the characters. It stays good because the string belongs
        // to the static vector above; a pointer into a local string would be dead once this
        // function returned.
        text.push_back({absaetze[i].c_str(), i == 0});
    }
    // Returned by value: the line list is the caller's own, yet copies of it still point at the
    // same literals and static paragraphs.
    return text;
}

}  // namespace

const std::array<Hilfetext, 8>& Hilfetexte() {
    // The position is the link to the field: entry 0 belongs to RichEdit1, entry 7 to RichEdit8,
    // so a new text in the middle would shift the ones after it. The array has a fixed size of
    // eight. A ninth entry does not compile, but a missing one does and leaves the last topic
    // without any lines. The doubled outer braces are needed for the std::array and the plain
    // array inside it.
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
    // A reference to the static, so the pointers and the lines stay valid however long a caller
    // keeps them.
    return texte;
}

// The order here is the order of the list. The finder asks for its help with the word
// "Ritzelsuche", the same spelling as the entry below, so keep the two in step when one is
// renamed.
const std::vector<Zusatzthema>& Zusatzthemen() {
    // Runs on the first call and calls Fahrleistungshilfe and Streckenhilfe on the way. Neither
    // may ever ask for this list in turn: entering a static's initialiser again while it is still
    // running is undefined behaviour. The track topic is copied in from its own static; the copy
    // shares the literals, so nothing can dangle.
    static const std::vector<Zusatzthema> themen{
        {"Vergleich",
         {{"Vergleich:", true},
          {""},
          {"„Tools“ und „Vergleich...“ stellt die Abstimmung des Hauptfensters (A) neben eine zweite (B): "
           "Gesamtübersetzungen, Änderung in Prozent, Endgeschwindigkeiten, Drehzahlen bei einer "
           "Geschwindigkeit, Drehzahlsprünge beim Hochschalten und beide Diagramme übereinander."},
          {""},
          {"B wird mit „A als B merken“ festgehalten oder mit „B öffnen...“ aus einer Datei geladen. Das "
           "Fenster öffnet sich neben dem Hauptfenster und bleibt offen: Ändert man dort Ritzel oder "
           "Kettenrad, folgt A beim Tippen, B bleibt. Ein „+“ in der Spalte „Änderung“ heißt kürzer "
           "übersetzt: nach „A als B merken“ ist A gegenüber dem gemerkten B gemeint, bei einer geöffneten "
           "Datei B gegenüber A; die Differenz der Fahrleistung ebenso (A − B oder B − A). B rechnet mit seinem eigenen Reifen, außer „Umfang von A auch für B“ ist "
           "angehakt; eine Drehzahl über dem roten Bereich ist mit * markiert."},
          {""},
          {"„Drucken“ gibt den Vergleich auf einer Seite aus."}}},
        {"Ritzelsuche",
         {{"Ritzelsuche:", true},
          {""},
          {"„Tools“ und „Ritzelsuche...“ sucht Paare aus Ritzel und Kettenrad für ein Ziel: eine Änderung "
           "der Sekundärübersetzung in Prozent oder eine gewünschte Vmax. Mit einer Drehmomentkurve im Fenster "
           "„Fahrleistung“ ist es die echte Vmax mit Luft- und Rollwiderstand, sonst das Tempo im letzten Gang "
           "am roten Bereich."},
          {""},
          {"Oben stehen die Werte des Hauptfensters, das heutige Paar und die heutige Kette. Heutiges Paar "
           "und Kette teilt sich die Ritzelsuche mit Zirkola („Bisheriger Antrieb“); ein Paar, das man im "
           "Hauptfenster ausprobiert oder von hier übernimmt, ändert sie nicht. Die Kettengröße setzt die "
           "Gliedlänge. Unter „Suchbereich“ die Zähnezahlen eintragen, die in Frage kommen, oder die Ritzel "
           "und Kettenräder, die man hat (etwa „15,16,17“). „heutige Kette behalten“ zeigt nur Paare, zu "
           "denen die heutige Kette passt, mit der Achse innerhalb der Grenzen nach vorne und nach hinten."},
          {""},
          {"„Achse (mm)“: + heißt, das Hinterrad wandert nach hinten, - nach vorne. Die Kette ist die gerade "
           "Gliederzahl, bei der die Achse ihrem heutigen Platz am nächsten bleibt; Zirkola kürzt auf die "
           "nächste gerade Zahl darunter und nennt die Länge der Ritzelsuche in einer eigenen Zeile."},
          {""},
          {"Ein Doppelklick oder die Eingabetaste auf einer Zeile übernimmt Ritzel und Kettenrad ins "
           "Hauptfenster und als „Neuer Antrieb“ in Zirkola; das Fenster bleibt daneben offen."}}},
        {"Fahrleistung", Fahrleistungshilfe()},
        {"Strecke", Streckenhilfe()},
        {"Umrechner",
         {{"Umrechner:", true},
          {""},
          {"„Tools“ bietet drei Umrechner: PS - kW, km/h - mph und metrisch - Zoll. Jede Zeile rechnet die "
           "Zahl ihres Felds in die andere Einheit um, sobald sie sich ändert. Zahlen werden mit dem "
           "Dezimaltrennzeichen der Regionaleinstellungen geschrieben und gelesen."}}},
    };
    return themen;
}

const char* NeuInDieserVersion() {
    // One single literal: the compiler joins the pieces, so each line but the last needs its own
    // \n, or two entries would run together.
    return "Neu in dieser Version:\n"
           "\n"
           "- Vergleich, Ritzelsuche, Fahrleistung und Strecke öffnen sich neben dem Hauptfenster.\n"
           "- Zirkola ermittelt die benötigte Kettenlänge.\n"
           "- Pistora speichert weitere Informationen.\n"
           "- Tastenkürzel, Diagramm als Bild mit Achsen, Anleitung im Hilfemenü.";
}

}  // namespace tarvolin

namespace tarvolin {

// Stands in a second block of the same namespace, below its first use in the topic list; the
// declaration in the header makes that possible. Callers can also fetch it directly, without
// building the other topics.
const Hilfetext& Streckenhilfe() {
    // The figures describe a calculation done elsewhere, so a changed limit or formula has to be
    // carried into the text by hand. Step 3 worked through: a turn of 0.1 rad over 10 m is a
    // curvature of 0.01 per metre, a radius of 100 m; at 45 degrees of lean the tangent is 1 and v
    // = √(9.81 / 0.01), about 31.3 m/s or 113 km/h. The 20 % rule for a recorded lap of 5 km means
    // a warning below 4 km or above 6 km.
    static const Hilfetext text{
        {"Strecke:", true},
        {""},
        {"Das Fenster „Strecke“ (Menü „Tools“) rechnet die Rundenzeit, die die Übersetzung des Hauptfensters "
         "auf der eigenen Strecke ergibt. „Runde laden...“ liest eine Runde aus einer CSV- oder Textdatei eines "
         "Datenloggers oder einer Handy-App (Spalten Zeit, Breite, Länge, wahlweise Tempo und Runde) oder aus einer "
         "GPX-Datei, etwa einer in einem Kartenprogramm gezeichneten Linie. Enthält die Datei mehrere Runden, steht "
         "die schnellste vollständige zur Wahl vor."},
        {"Grenzen: gerechnet werden Runden bis 100 km (die längste Rennstrecke misst etwa 61 km); eine Datei "
         "hat höchstens 200.000 Punkte, 1.000.000 Zeilen und 64 MiB. Eine längere Runde wird mit ihrer Länge "
         "abgelehnt, meist verrät sie einen Ausreißer der GPS-Position. Weicht die Streckenlänge oder die "
         "berechnete Rundenzeit um mehr als 20 % von der Aufzeichnung ab, steht statt des Hinweises eine "
         "Warnung mit der wahrscheinlichen Ursache, die Zahlen mit „≈“. Datei und Rechnung laufen neben dem "
         "Fenster; es bleibt bedienbar."},
        {""},
        {"Das Modell:", true},
        {"1. Die Positionen werden auf die Ebene umgerechnet, die die Erde im ersten Punkt der Runde berührt, mit "
         "den Krümmungsradien des WGS84-Ellipsoids (Meridian und Querkrümmung) dort. Die Runde ist geschlossen: der "
         "letzte Punkt schließt an den ersten an."},
        {"2. Erst wird bereinigt: Punkte nach der Zeit geordnet, doppelte übergangen, unmögliche verworfen (mehr "
         "als 50 km von der Runde, mit mehr als 430 km/h erreicht und verlassen, oder weit abseits einer ersten "
         "glatten Linie), Lücken überbrückt, der Schließfehler der Runde über die Runde verteilt. Dann wird die "
         "Linie geglättet: ein Glättungsspline über der Zeit (ohne Zeiten über dem Weg), dessen Gewicht die Daten "
         "bestimmen (Kreuzvalidierung aus der Streuung und dem Abstand der Punkte; in engen Kurven weniger als auf "
         "der Geraden). Ein Wert in „Glättung“ ersetzt das: dann wird jeder Punkt durch den Mittelwert der Punkte "
         "ersetzt, die höchstens so viele Meter vor oder hinter ihm liegen. Eine Sitzung ohne Rundenspalte wird "
         "dort in Runden geteilt, wo sie die Linie ihres ersten Punkts wieder überquert; „Out“ und „In“ in der "
         "Rundenspalte sind Aus- und Einfahrrunde."},
        {"3. Krümmung eines Punkts: die Richtungsänderung von der Sehne (Punkt 10 m davor → Punkt) zur Sehne "
         "(Punkt → Punkt 10 m danach), geteilt durch 10 m. Höchsttempo dort: v = √(g · tan(Schräglage) / Krümmung) "
         "mit g = 9,81 m/s²; auf der Geraden keines."},
        {"4. Bremsen: mit der festen Verzögerung „Bremsverzögerung“ × g rückwärts von jedem Höchsttempo (v² linear "
         "über dem Weg)."},
        {"5. Fahren: das Modell des Fensters „Fahrleistung“ unverändert (Zugkraft je Gang aus der Drehmomentkurve, "
         "beste Schaltpunkte, Schaltzeit ohne Zugkraft, Traktionsgrenze, Fahrwiderstand). Wo das Tempo das "
         "Höchsttempo oder die Bremskurve erreicht, folgt das Motorrad ihr im besten Gang für dieses Tempo; danach "
         "beschleunigt es von dort in diesem Gang. Im letzten Gang im Begrenzer bleibt das Tempo gleich."},
        {"6. Die Runde wird zweimal ohne Halt gefahren, beginnend am langsamsten Punkt mit dessen Höchsttempo; "
         "es zählt die Zeit der zweiten Runde."},
        {""},
        {"Ergebnisse:", true},
        {"Rundenzeit (Modell, heutige Übersetzung), aufgezeichnete Rundenzeit (aus den Zeiten der Datei), "
         "Streckenlänge und Höchstgeschwindigkeit. Die Tabelle nennt jede Kurve (jede Folge von Punkten mit "
         "Höchsttempo; Folgen weniger als 20 m auseinander zählen als eine Kurve) mit ihrem langsamsten Punkt, Gang "
         "und Drehzahl dort, und jede Gerade (vom Ende einer Kurve bis zu ihrem letzten schnellsten Punkt vor der nächsten, "
         "dem Bremspunkt, auch nach dem Begrenzer) mit Tempo, Gang und Drehzahl dort und den Metern im Begrenzer. Das Diagramm zeigt Tempo und Drehzahl über der "
         "Strecke, die Karte die Kurven mit ihren Nummern."},
        {"Der Hinweis nennt die schnellste Übersetzung unter den Nachbarn der heutigen (Ritzel ±1, Kettenrad ±3, "
         "im Bereich der Ritzelsuche) nach der Rundenzeit des Modells und was sie gewinnt, oder dass die heutige "
         "die schnellste ist. Dazu als Tatsachen: die Gerade mit den meisten Metern im Begrenzer (ab 10 m) oder "
         "eine schnellste Gerade weit unter dem Begrenzer des letzten Gangs, und die langsamste Kurve im 1. Gang "
         "mit ihrer Drehzahl. Liegt das Modell in einer Kurve mehr als 10 km/h unter dem aufgezeichneten Tempo, "
         "steht dort „Linie verrauscht“."},
        {""},
        {"In der Ritzelsuche ordnet „schnellste Runde zuerst“ jedes Paar des Suchbereichs nach der Rundenzeit; "
         "der Vergleich zeigt die Rundenzeit von A und B. Datei und Felder stehen in „fahrleistung.ini“, "
         "Abschnitt [Runde]."},
    };
    return text;
}

}  // namespace tarvolin
