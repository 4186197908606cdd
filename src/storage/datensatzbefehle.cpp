// Opening and saving a data set file from the main window.
#include "app/tform1.h"

void TForm1::OeffnenClick() {}
void TForm1::Wertespeichern1Click() {}
