#pragma once
// A canvas that draws nothing and keeps every call instead, so that tests can check what a
// drawing routine drew, where, in which colours and in which order.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas/canvas.h"

namespace tarvolin {

enum class Aufrufart { StiftFarbe, PinselFarbe, PinselStil, MoveTo, Linie, Rechteck, Ellipse, Text };

// One recorded call. The colours and the brush style are those in force after the call.
struct Aufruf {
    Aufrufart art = Aufrufart::MoveTo;
    // Linie: from the current position (x1, y1) to the LineTo point (x2, y2).
    // Rechteck, Ellipse: the two corners exactly as given. MoveTo, Text: the point in (x1, y1).
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Farbe stift;
    Farbe pinsel;
    Pinselstil stil = Pinselstil::Voll;
    std::string text;  // Text only
    int breite = 1;    // the line width in force
    int schrift = 0;   // the text height in force; 0 while none was set
};

class AufzeichnungsCanvas : public Canvas {
public:
    // The starting state of a fresh window-system surface: black pen, white solid brush, at (0, 0).
    AufzeichnungsCanvas() = default;
    AufzeichnungsCanvas(Farbe stift, Farbe pinsel, Pinselstil stil);

    void StiftFarbe(Farbe f) override;
    void PinselFarbe(Farbe f) override;
    void PinselStil(Pinselstil s) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& textUtf8) override;
    void StiftBreite(int pixel) override { breite_ = pixel; }
    void Schrifthoehe(int pixel) override { schrift_ = pixel; }

    // Every call in order, state changes included.
    const std::vector<Aufruf>& Aufrufe() const { return aufrufe_; }
    // The calls of one kind, in order.
    std::vector<Aufruf> Alle(Aufrufart art) const;
    // The drawing calls only (lines, rectangles, ellipses, texts), in order.
    std::vector<Aufruf> Zeichnungen() const;

    std::vector<Aufruf> Linien() const { return Alle(Aufrufart::Linie); }
    std::vector<Aufruf> Linien(Farbe stift) const;
    std::vector<Aufruf> Rechtecke() const { return Alle(Aufrufart::Rechteck); }
    std::vector<Aufruf> Rechtecke(Farbe pinsel) const;
    std::vector<Aufruf> Ellipsen() const { return Alle(Aufrufart::Ellipse); }
    std::vector<Aufruf> Texte() const { return Alle(Aufrufart::Text); }
    // The first text call with exactly this text, or nullptr.
    const Aufruf* TextSuchen(std::string_view text) const;

    void Leeren() { aufrufe_.clear(); }

private:
    void Aufnehmen(Aufrufart art, int x1, int y1, int x2, int y2, std::string text = {});

    Farbe stift_ = farben::Schwarz;
    Farbe pinsel_ = farben::Weiss;
    Pinselstil stil_ = Pinselstil::Voll;
    int posX_ = 0, posY_ = 0;
    int breite_ = 1, schrift_ = 0;
    std::vector<Aufruf> aufrufe_;
};

}  // namespace tarvolin
