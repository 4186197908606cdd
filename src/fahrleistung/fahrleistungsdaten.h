#pragma once
// What other windows take of the riding performance: the torque curve, vehicle and road as the
// riding-performance window holds them when it has been opened in this session, else as its
// settings file "fahrleistung.ini" holds them. Nothing while no usable curve is set.
#include <optional>

#include "core/fahrleistung/fahrleistungsdatei.h"

struct Fenster;

std::optional<tarvolin::Fahrleistungseinstellungen> Fahrleistungsdaten(Fenster& fenster);

// The curve, vehicle and road as the input of the riding computation (its drive left empty).
tarvolin::Fahrleistungseingabe Fahrleistungsbasis(const tarvolin::Fahrleistungseinstellungen& daten);
