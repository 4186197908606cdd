#pragma once
// The platform's controls under the plain names the window layouts (.ui files) use.
#include "platform/paintbox.h"
#include "platform/updown.h"

using TUpDown = tarvolin::plattform::TUpDown;
using TPaintBox = tarvolin::plattform::TPaintBox;
