#include "zevav/entry/erfassungsseiten.h"

SErfassungsseiten& gib_erfassungsseiten()
{
    static SErfassungsseiten seiten;
    return seiten;
}
