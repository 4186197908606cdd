#pragma once
// The chosen lap other windows take: the track line and the fields as the window "Strecke" last
// reported them in this session, else as "fahrleistung.ini" section [Runde] names them (the file
// read again only when it changed). The lap window writes it when its lap or a field changes; the
// finder and the comparison follow it. Nothing while no lap is set.
#include <QObject>
#include <memory>
#include <optional>

#include "core/strecke/rundenzeit.h"
#include "core/strecke/streckenlinie.h"

struct Streckenrunde {
    std::shared_ptr<const tarvolin::Streckenlinie> Linie;  // never changed once made: safe to share with a worker
    tarvolin::Rundeneinstellungen Einstellungen;
};

class Rundendaten : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    std::optional<Streckenrunde> Wert() const;
    // Set by the lap window when its lap or a field changed (nothing: no lap or a bad field).
    void Setzen(std::optional<Streckenrunde> wert) {
        wert_ = std::move(wert);
        gesetzt_ = true;
        emit Geaendert();
    }

signals:
    void Geaendert();

private:
    std::optional<Streckenrunde> wert_;
    bool gesetzt_ = false;  // the lap window has reported its lap in this session
};
