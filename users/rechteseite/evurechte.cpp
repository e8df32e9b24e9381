// Operator checks on the networks of the rights page in use, and the copy
// of a network's rights.
#include "foundation/core/sessionvars.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/caclright.h"
#include "users/rechteseite/rechteseite_intern.h"
#include "users/rechteseite/seitenhilfen.h"

namespace rechteseite {

namespace {

// In the server the level of the authenticated user (never a value a client
// pushed into its session); in the desktop the level set at log-on. No
// level known: none (the network rights decide).
int rechte_stufe()
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (sv.ist_server_modus()) return gib_sitzungsrechte().recht_stufe;
    const QVariant wert = sv.gib_self().gib_sessionvar(QStringLiteral("CUserMan/my_right"));
    bool ok = false;
    const int stufe = wert.toInt(&ok);
    return wert.isValid() && ok ? stufe : ACL_KEIN;
}

}  // namespace

bool pruefe_evu_recht(const CQString& evu, bool schreiben, const CQString& jahrtext)
{
    switch (rechte_stufe()) {
    case 1:
    case 3:
    case 4:
    case 5: return true;
    case 0:
    case 2:
    case 6:
        if (!schreiben) return true;
        break;
    default: break;
    }
    CBasisRechte* seite = CBasisRechte::gib_aktuelle_rechteseite();
    if (seite == nullptr) return false;
    int jahr = 0;
    if (jahrtext.isEmpty()) {
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        jahr = jetzt.gib_jahr();
    } else {
        jahr = jahrtext.toInt();
    }
    for (const CBasisSchluessel* s : seite->gib_netzschluessel(false)) {
        if (s == nullptr || gib_schluessel_jahr(*s) != jahr || gib_schluessel_evu(*s) != evu)
            continue;
        const int xu = gib_schluessel_xu(*s);
        const CQString nummer = gib_schluessel_nummer(*s);
        const int id = seite->gib_netz_id(jahr, evu, xu, nummer);
        if (id == -1) melde_netz_fehlt(jahr, evu, xu, nummer);
        if (schreiben ? CAclRight::bdarf_sschreiben(id) : CAclRight::bdarf_lesen(id)) return true;
    }
    return false;
}

bool kopiere_netzrechte(int quelle, int ziel)
{
    if (quelle == -1 || ziel == -1) return false;
    return CAclRight::kopiere_rechte(quelle, ziel, gib_sektor());
}

}  // namespace rechteseite
