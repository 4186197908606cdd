#pragma once
// The pictures of the window system's picture buttons, drawn here instead of shipped as files.
#include <QIcon>

namespace tarvolin::plattform {

// A printer, 20 x 20 pixels.
QIcon Druckerbild();
// A yellow question mark, 16 x 16 pixels.
QIcon Fragezeichenbild();
// A floppy disk, 16 x 16 pixels.
QIcon Diskettenbild();
// A white "i" on a blue disc, 16 x 16 pixels.
QIcon Infobild();

}  // namespace tarvolin::plattform
