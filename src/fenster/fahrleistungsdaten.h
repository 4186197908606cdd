#pragma once
// The riding set-up other windows take: the torque curve, vehicle and road as the riding-performance
// window last read them in this session, else as its settings file "fahrleistung.ini" holds them.
// That window writes it each time it reads its inputs; the lap window, the comparison and the finder
// follow it. Nothing while no usable curve is set.
#include <QObject>
#include <optional>

#include "core/fahrleistung/fahrleistungsdatei.h"

class Fahrleistungsdaten : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    std::optional<tarvolin::Fahrleistungseinstellungen> Wert() const;
    // Set by the riding-performance window after each reading (nothing: its curve is not usable).
    void Setzen(std::optional<tarvolin::Fahrleistungseinstellungen> wert) {
        wert_ = std::move(wert);
        gesetzt_ = true;
        emit Geaendert();
    }

signals:
    void Geaendert();

private:
    std::optional<tarvolin::Fahrleistungseinstellungen> wert_;
    bool gesetzt_ = false;  // the riding-performance window has read its inputs in this session
};

// The curve, vehicle and road as the input of the riding computation (its drive left empty).
tarvolin::Fahrleistungseingabe Fahrleistungsbasis(const tarvolin::Fahrleistungseinstellungen& daten);
