/*
 * Creates each quantity setting on first access and returns the same object on every later call.
 * Callers therefore share one instance per path, and a change made through one reference is seen
 * by all. Registration simply runs through the accessors once.
 */
#include "asset/mengen_einstellungen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

CQStringSteuer& gib_sv_privat_dirs_expmengengeruestxml()
{
    // The object is never deleted, so the reference stays valid even while other statics are
    // destroyed at exit.
    static auto* variable = new CQStringSteuer(CQString("/Privat/Dirs/ExpMengengeruestXML"), "", CQString(""), false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_schadenerfassung_ausgabeverzeichnis()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/Schadenerfassung/Ausgabeverzeichnis"), "",
                                               CQString("Verzeichnis der CSV- und Bilddateien des Mengengerüstes"),
                                               false);
    return *variable;
}

CQStringSteuer& gib_sv_privat_assetsimulation_ausgabeverzeichnis()
{
    static auto* variable = new CQStringSteuer(CQString("/Privat/AssetSimulation/Ausgabeverzeichnis"), "",
                                               CQString("Verzeichnis der CSV- und Bilddateien der Asset-Simulation"),
                                               false);
    return *variable;
}

void registriere_mengen_einstellungen()
{
    // The returned references are dropped; the calls matter only because they create the objects.
    gib_sv_privat_dirs_expmengengeruestxml();
    gib_sv_privat_schadenerfassung_ausgabeverzeichnis();
    gib_sv_privat_assetsimulation_ausgabeverzeichnis();
}
