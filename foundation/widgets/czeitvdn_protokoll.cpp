/*
 * Copies the seven integer parts of a CZeitVDN to and from its protocol message, one for one;
 * neither direction checks validity or applies the time format, and reading overwrites all parts.
 */
#include "foundation/widgets/czeitvdn_protokoll.h"

void CZeitVDN::schreibe_message(o2_zevav::MCZeitVDN& message) const
{
    message.set_ftag(ftag);
    message.set_fmonat(fmonat);
    message.set_fjahr(fjahr);
    message.set_fstunde(fstunde);
    message.set_fminute(fminute);
    message.set_fsek(fsek);
    message.set_fmillisek(fmillisek);
}

void CZeitVDN::lese_message(const o2_zevav::MCZeitVDN& message)
{
    ftag = message.ftag();
    fmonat = message.fmonat();
    fjahr = message.fjahr();
    fstunde = message.fstunde();
    fminute = message.fminute();
    fsek = message.fsek();
    fmillisek = message.fmillisek();
}
