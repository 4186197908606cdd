#pragma once
// Window sizes are outer sizes, frame included, as the window system gives them. Where the
// window manager reports a frame, the client area is made smaller by it once the window shows;
// without a frame (no window manager) the client area has the whole size.
#include <QMargins>
#include <QSize>

class QWidget;

namespace tarvolin::plattform {

// The client size that gives a window of `aussen` with the frame `rahmen`.
QSize Innengroesse(QSize aussen, const QMargins& rahmen);

// Sizes a top-level window so that its frame has the outer size `aussen`: the client area gets
// the whole size now and gives up the frame's share when the window manager reports the frame.
void Aussengroesse(QWidget& fenster, QSize aussen);
// The outer size given to a window; an invalid size when none was given.
QSize Aussengroesse(const QWidget& fenster);

// Marks a window whose designed size is its client area (the windows laid out beyond the original
// ten fill theirs to the edge): it gets no outer size, and the frame comes on top.
void InnengroesseBehalten(QWidget& fenster);
bool BehaeltInnengroesse(const QWidget& fenster);

// Places a window so that its outer frame is centred on the screen's available area.
void Zentrieren(QWidget& fenster);

// Places a window so that its outer frame is centred over another window's outer frame.
void UeberFensterZentrieren(QWidget& fenster, const QWidget& ueber);

}  // namespace tarvolin::plattform
