#pragma once
// The pictures on the race sheet's picture buttons, drawn here so they need no image files.
#include <QIcon>

QIcon Druckerbild();
QIcon Diskettenbild();
QIcon Infobild();
