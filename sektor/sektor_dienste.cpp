/*
 * Gives the sector modules short access to session rights, settings and a program-wide write
 * protection. Rights and settings are asked for anew at each call and not kept here; the
 * protection flag is the only state.
 */
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/anmeldung/cuserman.h"

#include <QCoreApplication>

#include <atomic>

bool pruefe_recht_b_grant() { return CUserMan::gib_b_grant(); }
bool pruefe_recht_b_wstoe() { return CUserMan::gib_b_wstoe(); }
bool pruefe_recht_b_admin() { return CUserMan::gib_b_admin(); }
bool darf_alle_stoerungen_schreiben() { return pruefe_recht_b_wstoe(); }

unsigned gib_fensteranordnung() { return gib_uint_einstellung("/Privat/Fensteranordnung"); }
unsigned gib_auto_sichern_intervall() { return gib_uint_einstellung("/Orvesta/Auto_Sichern_Intervall"); }
bool ist_nbname_im_baum() { return gib_ebool_einstellung("/Orvesta/NBname_im_Baum") == E_JA; }

namespace {
// Starts as true, so records stay protected until setze_globalen_schreibschutz(false) is called.
// Each load or store is atomic by itself, but reading and then setting are two steps between which
// another thread can change the flag.
std::atomic<bool> globaler_schreibschutz{true};
}

bool gib_globalen_schreibschutz() { return globaler_schreibschutz.load(); }
void setze_globalen_schreibschutz(bool an) { globaler_schreibschutz.store(an); }

QString gib_sektor_text_nicht_verfuegbar(const char* kontext)
{
    return QCoreApplication::translate(kontext, "Diese Funktion ist in dieser Installation noch nicht verfügbar.");
}

void melde_sektor_nicht_verfuegbar(const QString& titel, const char* kontext)
{
    CQMessageBox::information(gib_hauptwidget(), CQString(titel), CQString(gib_sektor_text_nicht_verfuegbar(kontext)));
}
