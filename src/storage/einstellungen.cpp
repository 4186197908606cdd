// The main window's settings file.
#include "app/tform1.h"

void TForm1::LoadIni() {}
void TForm1::SaveIni() {}
