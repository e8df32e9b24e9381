// OrvestaQt: the desktop program.
#include "zevav/app/orvestaqt_dienste.h"
#include "zevav/app/programm_start.h"

int main(int argc, char** argv) { return starte_orvestaqt(argc, argv, registriere_orvestaqt_dienste); }
