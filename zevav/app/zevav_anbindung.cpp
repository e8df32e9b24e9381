/*
 * Hands out the one shared hook table, built on first use.
 */
#include "zevav/app/zevav_anbindung.h"

SZevavAnbindung& gib_zevav_anbindung()
{
    static SZevavAnbindung anbindung;
    return anbindung;
}
