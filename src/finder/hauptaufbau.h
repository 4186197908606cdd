#pragma once
// The main window's set-up as the tool windows read it.
#include "core/gear/aufbau.h"

struct Fenster;

tarvolin::Aufbau HauptAufbau(Fenster& fenster);
