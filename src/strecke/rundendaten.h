#pragma once
// What other windows take of the lap: the track line and the fields as the window "Strecke" holds
// them when it has been made in this session, else as "fahrleistung.ini" section [Runde] names
// them (the file read again only when it changed). Nothing while no lap is set.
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
