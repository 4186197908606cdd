#pragma once
// Names for screen readers. A control that shows no text of its own gets one: a picture button
// its hint, an edit field the caption that stands before it (or just above it), a group its title. Panels, buttons
// and boxes with a caption keep their text, which screen readers read as it changes.
class QLabel;
class QString;
class QWidget;

namespace tarvolin::plattform {

// Names the controls of a window that have none yet; run again when hints or captions change.
void Zugaenglich(QWidget& fenster);

// A result panel read with its caption and its current value ("Sekundär: 2,235"): the name follows
// the panel's text as it changes, which a fixed name would hide.
void ErgebnisBenennen(QLabel& panel, const QString& beschriftung);

// A result panel whose accessible name is its caption: the value is its text and its description,
// so a screen reader hears it.
void ErgebnisSetzen(QLabel& panel, const QString& wert);

// A note line: red text for a reason, the window's own colour for a plain note; a line named for
// screen readers carries its text as the description.
void Meldezeile(QLabel& zeile, const QString& text, bool fehler);

}  // namespace tarvolin::plattform
