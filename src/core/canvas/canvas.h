#pragma once
// An abstract drawing surface with the window system's semantics: a line leaves out its end point,
// a rectangle or ellipse leaves out its right and bottom edges, a hatched fill is transparent
// between its hatch lines. Text is placed by the top-left corner of its first character; its
// background is the brush colour while the brush is solid, and transparent otherwise.
#include <cstdint>
#include <string>

namespace tarvolin {

struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

namespace farben {
inline constexpr Farbe Schwarz{0, 0, 0};
inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Grau{128, 128, 128};
inline constexpr Farbe Aqua{0, 255, 255};
inline constexpr Farbe Maroon{128, 0, 0};
inline constexpr Farbe Gruen{0, 128, 0};
inline constexpr Farbe Fuchsia{255, 0, 255};
inline constexpr Farbe Rot{255, 0, 0};
inline constexpr Farbe Gelb{255, 255, 0};
inline constexpr Farbe Lime{0, 255, 0};
inline constexpr Farbe Blau{0, 0, 255};
}  // namespace farben

// Gear colours 1..6 (index 0..5), shared by the panels, the chart and the print-out.
inline constexpr Farbe Gangfarben[6] = {farben::Aqua,  farben::Maroon,  farben::Schwarz,
                                        farben::Gruen, farben::Fuchsia, farben::Rot};

enum class Pinselstil { Voll, Kreuzschraffur };

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void StiftFarbe(Farbe) = 0;
    virtual void PinselFarbe(Farbe) = 0;
    virtual void PinselStil(Pinselstil) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void TextOut(int x, int y, const std::string& textUtf8) = 0;
    // Line width and text height in pixels, for a drawing that grows with its picture. A canvas
    // that draws at the window's one size keeps its own and ignores them.
    virtual void StiftBreite(int /*pixel*/) {}
    virtual void Schrifthoehe(int /*pixel*/) {}
};

}  // namespace tarvolin
