#pragma once
// The gear chart of the main window: grid, one line per gear, operating point, shift mark and
// red zone, drawn onto any canvas in pixels of the chart area.
#include <array>
#include <cstdint>
#include <string>

#include "core/canvas/canvas.h"

namespace tarvolin {

struct DiagrammEingabe {
    int W = 571, H = 351;                           // size of the chart area
    std::array<std::int64_t, 6> VDiagramm{};        // km/h of each gear at the right end
    std::int64_t Geschwindigkeit = 0;               // km/h at the operating point
    std::string Drehzahl, Schaltpunkt, RoterBereich;  // Edit14, EditMarke, EditRotBereich
    std::array<bool, 6> GangSichtbar{true, true, true, true, true, true};  // CB_Gang1..6
    bool Marke = true, RotBereich = true;           // CBMarke, CBRotBereich
};

// The controls the chart switches on and off while it draws.
class DiagrammSteuerung {
public:
    virtual ~DiagrammSteuerung() = default;
    virtual void MarkeAktiv(bool aktiv) = 0;      // EditMarke and its label "bei"
    virtual void RotBereichAktiv(bool aktiv) = 0;  // EditRotBereich and its label "ab"
};

// Draws the chart in a fixed order. An unparsable Schaltpunkt throws EConvertError once grid,
// gear lines and operating point are drawn, before either control is switched. Coordinates may
// lie outside the area; clipping is the surface's job.
void DiagrammZeichnen(Canvas& canvas, const DiagrammEingabe& eingabe, DiagrammSteuerung& steuerung);

}  // namespace tarvolin
