// The gear chart print-out.
#include "app/tform1.h"

void TForm1::Drucken2Click() { Button_BerechnenClick(); }
