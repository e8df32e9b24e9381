/*
 * Passes one registration call on to both row kinds, low voltage first.
 */
#include "zevav/entry/unterbrechungszeilen_ns_hs.h"

#include "zevav/entry/cunterbrhsitem.h"
#include "zevav/entry/cunterbrnsitem.h"

void registriere_unterbrechungszeilen_ns_hs()
{
    registriere_unterbrechungszeile_ns();
    registriere_unterbrechungszeile_hs();
}
