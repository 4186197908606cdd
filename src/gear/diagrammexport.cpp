// Saving the chart as a bitmap file.
#include "app/tform1.h"

void TForm1::DiagrammalsBitmapspeichern1Click() {}
