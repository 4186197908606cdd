#pragma once
// Small behaviours of the window system's controls that Qt's do not have by themselves.
#include <QLineEdit>
#include <QObject>
#include <QWidget>

#include "platform/schutz.h"

namespace tarvolin::plattform {

// An edit field that can be typed into shows the window colour, a disabled one the button face.
void FeldAktiv(QLineEdit* feld, bool aktiv);

// Limits what the user can type to a number of characters, like the system edit's limit: a
// longer text set by the program stays whole and can still be shortened.
void Tippgrenze(QLineEdit* feld, int zeichen);

// Connects a control's event to a window's handler through the guard.
template <class Sender, class Signal, class Fenster>
void Ereignis(Sender* sender, Signal signal, Fenster* fenster, void (Fenster::*handler)()) {
    QObject::connect(sender, signal, fenster, [fenster, handler] {
        Schutz([&] { (fenster->*handler)(); });
    });
}

}  // namespace tarvolin::plattform
