#pragma once
// Names for screen readers. A control that shows no text of its own gets one: a picture button
// its hint, an edit field the caption that stands before it (or just above it), a group its title. Panels, buttons
// and boxes with a caption keep their text, which screen readers read as it changes.
class QLabel;
class QString;
class QWidget;

namespace tarvolin::plattform {

// Names the controls of a window that have none yet; run again when hints or captions change.
// Labels given a name and combo boxes are read with their caption and their text ("Erläuterung:
// ..."); table headers are no Tab stops.
void Zugaenglich(QWidget& fenster);

// A result panel read with its caption and its current value ("Sekundär: 2,235"): the name follows
// the panel's text as it changes, which a fixed name would hide.
void ErgebnisBenennen(QLabel& panel, const QString& beschriftung);

// A result panel whose accessible name is its caption gets the value as its text and is read as
// ErgebnisBenennen's panels are ("Höchstgeschwindigkeit (km/h): 287").
void ErgebnisSetzen(QLabel& panel, const QString& wert);

// A note line: red text for a reason, the window's own colour for a plain note; a line named for
// screen readers is read with that name as its caption.
void Meldezeile(QLabel& zeile, const QString& text, bool fehler);

}  // namespace tarvolin::plattform
