/*
 * Keeps drawing calls as entries in a list instead of painting them. The state setters and MoveTo
 * update the members first, and Aufnehmen then stamps the current colours, style, width and text
 * height onto the new entry. An entry can therefore be judged without replaying the ones before
 * it, and the queries simply filter the list in recorded order.
 */
#include "core/canvas/aufzeichnung.h"

#include <utility>

namespace tarvolin {

AufzeichnungsCanvas::AufzeichnungsCanvas(Farbe stift, Farbe pinsel, Pinselstil stil)
    : stift_(stift), pinsel_(pinsel), stil_(stil) {}

// Width and text height changes make no entry of their own; they show only in entries recorded
// afterwards.
void AufzeichnungsCanvas::Aufnehmen(Aufrufart art, int x1, int y1, int x2, int y2, std::string text) {
    aufrufe_.push_back(Aufruf{art, x1, y1, x2, y2, stift_, pinsel_, stil_, std::move(text), breite_, schrift_});
}

void AufzeichnungsCanvas::StiftFarbe(Farbe f) {
    stift_ = f;
    Aufnehmen(Aufrufart::StiftFarbe, 0, 0, 0, 0);
}

void AufzeichnungsCanvas::PinselFarbe(Farbe f) {
    pinsel_ = f;
    Aufnehmen(Aufrufart::PinselFarbe, 0, 0, 0, 0);
}

void AufzeichnungsCanvas::PinselStil(Pinselstil s) {
    stil_ = s;
    Aufnehmen(Aufrufart::PinselStil, 0, 0, 0, 0);
}

void AufzeichnungsCanvas::MoveTo(int x, int y) {
    posX_ = x;
    posY_ = y;
    Aufnehmen(Aufrufart::MoveTo, x, y, 0, 0);
}

void AufzeichnungsCanvas::LineTo(int x, int y) {
    // Recorded before the position moves, since the old position is the line's start: MoveTo(10,
    // 20), LineTo(30, 20), LineTo(30, 40) gives (10, 20)-(30, 20), then (30, 20)-(30, 40).
    Aufnehmen(Aufrufart::Linie, posX_, posY_, x, y);
    posX_ = x;
    posY_ = y;
}

void AufzeichnungsCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Aufnehmen(Aufrufart::Rechteck, x1, y1, x2, y2);
}

void AufzeichnungsCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Aufnehmen(Aufrufart::Ellipse, x1, y1, x2, y2);
}

void AufzeichnungsCanvas::TextOut(int x, int y, const std::string& textUtf8) {
    Aufnehmen(Aufrufart::Text, x, y, 0, 0, textUtf8);
}

std::vector<Aufruf> AufzeichnungsCanvas::Alle(Aufrufart art) const {
    std::vector<Aufruf> treffer;
    for (const Aufruf& a : aufrufe_)
        if (a.art == art) treffer.push_back(a);
    return treffer;
}

std::vector<Aufruf> AufzeichnungsCanvas::Zeichnungen() const {
    std::vector<Aufruf> treffer;
    for (const Aufruf& a : aufrufe_)
        if (a.art == Aufrufart::Linie || a.art == Aufrufart::Rechteck || a.art == Aufrufart::Ellipse ||
            a.art == Aufrufart::Text)
            treffer.push_back(a);
    return treffer;
}

std::vector<Aufruf> AufzeichnungsCanvas::Linien(Farbe stift) const {
    std::vector<Aufruf> treffer;
    for (const Aufruf& a : aufrufe_)
        if (a.art == Aufrufart::Linie && a.stift == stift) treffer.push_back(a);
    return treffer;
}

// Compares the brush colour alone, so hatched rectangles of that colour count too.
std::vector<Aufruf> AufzeichnungsCanvas::Rechtecke(Farbe pinsel) const {
    std::vector<Aufruf> treffer;
    for (const Aufruf& a : aufrufe_)
        if (a.art == Aufrufart::Rechteck && a.pinsel == pinsel) treffer.push_back(a);
    return treffer;
}

// The pointer refers into the list itself: the next recorded call or Leeren can invalidate it.
const Aufruf* AufzeichnungsCanvas::TextSuchen(std::string_view text) const {
    for (const Aufruf& a : aufrufe_)
        if (a.art == Aufrufart::Text && a.text == text) return &a;
    return nullptr;
}

}  // namespace tarvolin
