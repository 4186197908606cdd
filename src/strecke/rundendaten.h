#pragma once
// What other windows take of the lap: the track line and the fields as the window "Strecke" holds
// them when it has been made in this session, else as "fahrleistung.ini" section [Runde] names
// them. Nothing while no lap is set. The file is read and its line made off the window's thread
// (again only when the file or the choice changed); until then there is nothing, and
// Rundenbereitschaft tells when there is.
#include <QObject>
#include <memory>
#include <optional>

#include "core/strecke/rundenzeit.h"
#include "core/strecke/streckenlinie.h"

struct Fenster;

struct Streckenrunde {
    std::shared_ptr<const tarvolin::Streckenlinie> Linie;  // never changed once made: safe to share with a worker
    tarvolin::Rundeneinstellungen Einstellungen;
};

std::optional<Streckenrunde> Rundendaten(Fenster& fenster);

// Sends Bereit on the window's thread when a line Rundendaten started from the settings file is made
// (or refused): the windows that asked ask again.
class Rundenbereitschaft : public QObject {
    Q_OBJECT

public:
    static Rundenbereitschaft& Instanz();
    // Waits for the line being made and sends Bereit: for tests.
    void Abwarten();
    // True while a line is being made.
    bool Beschaeftigt() const;

signals:
    void Bereit();
};
