// The option rows of a water network (e_t_wassernetzeopt1, e_t_wassernetzeopt2).
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_intern.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzopt.h"

using wasser_db::tr;

namespace {

// Any variant other than 0 counts as Opt2, the same rule by which the methods below choose part
// and table.
QString optname(int variante) { return variante == 0 ? QStringLiteral("Opt1") : QStringLiteral("Opt2"); }

}  // namespace

// Writes one option row and does not look for an old one; save_in_db clears both option tables
// before it calls this. The network must already have its id, which ties the row to it.
CQString CWasserDataBase::create_in_dbOpt(int variante, CWasserNetz& netz)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank ist nicht verbunden !"));
    // The casts give both branches the same base pointer, so everything after this line is the
    // same for both variants.
    const CWasserNetzOpt* teil = variante == 0 ? static_cast<const CWasserNetzOpt*>(netz.gib_opt1())
                                               : static_cast<const CWasserNetzOpt*>(netz.gib_opt2());
    // A network without this part is no error: the empty text lets the save go on.
    if (!teil)
        return CQString();
    // The part itself names its table, id column and network id column, so no second choice by
    // variant is needed here.
    const wasser_db::Teile teile =
        wasser_db::gib_opt_teile(gib_tabelle(static_cast<unsigned int>(teil->gib_tabelle())),
                                 static_cast<unsigned int>(teil->gib_idspalte()),
                                 static_cast<unsigned int>(teil->gib_netzidspalte()));
    const CQString fehler(tr("Fehler beim Erzeugen/Speichern von Netz (%1)").arg(optname(variante)));
    return wasser_db::schreibe_teil(
        *this, *teil, netz.gib_id(), teile, "create_in_dbOpt", fehler, fehler,
        CQString(tr("Netz (%1)").arg(optname(variante))) + " " +
            gib_netzschluessel_text(netz.gib_schluessel(), CQString(), 3, false));
}

CQString CWasserDataBase::read_from_db_netzOpt(int variante, CWasserNetz& netz)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank ist nicht verbunden!"));
    const CQString fehler(tr("Fehler beim Lesen des %1-Netzes aus der Datenbank").arg(optname(variante)));
    // The integers are stored as read: nothing is added up into the DVGW part.
    std::function<CWasserSatellit&()> neu;
    // neu creates the part on request: it gives the new object to the network and returns a
    // reference to the one the network then holds, so that the values read end up in netz.
    if (variante == 0)
        neu = [&]() -> CWasserSatellit& {
            netz.setze_opt1(new CWasserNetzOpt1(&netz));
            return *netz.gib_opt1();
        };
    else
        neu = [&]() -> CWasserSatellit& {
            netz.setze_opt2(new CWasserNetzOpt2(&netz));
            return *netz.gib_opt2();
        };
    // The variants differ only in table and network id column; neu already fits the chosen one.
    const bool ok = variante == 0 ? wasser_db::lies_teil(*this, e_t_wassernetzeopt1, e_wn2_g_netzid, netz.gib_id(), neu,
                                                         "read_from_db_netzOpt", fehler)
                                  : wasser_db::lies_teil(*this, e_t_wassernetzeopt2, e_wn3_g_netzid, netz.gib_id(), neu,
                                                         "read_from_db_netzOpt", fehler);
    return ok ? CQString() : fehler;
}
