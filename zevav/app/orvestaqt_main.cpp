// OrvestaQt: the desktop program.
#include "zevav/app/programm_start.h"
#include "zevav/entry/erfassung_registrierung.h"

int main(int argc, char** argv)
{
    registriere_zevav_erfassung();
    return starte_orvestaqt(argc, argv);
}
