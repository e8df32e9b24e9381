/*
 * Checks the gas nets in memory and lists what the checks report. The constructor offers columns
 * and groupings; auswerten runs between starte_lauf and beende_lauf, checks the nets that count,
 * splits the message text into findings and passes them to fuege_befunde_ein with a callback that
 * supplies cells by column id. zeige_maske reads year, operator and net number back from a row to
 * open the net's form.
 */
#include "gas/evaluations/cgasauswertplausi_netz.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

ORV_KLASSE_DEF(CGasAuswertPlausi_Netz, CGasAuswertPlausiBasis)

CGasAuswertPlausi_Netz::CGasAuswertPlausi_Netz(QObject* parent, const CQString& name)
    : CGasAuswertPlausiBasis(parent, name)
{
    setze_auswertungsnummer(NUMMER);
    uebernimm_spalten({CGasmisc::evall_evuname, e_gn_s_netzname, CGasmisc::evall_serrtxt}, {CGasmisc::evall_serrtxt},
                      true);
    loesche_auswahl_zwei();
    std::vector<SVariation> variationen{{2, false, false}, {1, true, true}, {5, true, true}};
    if (!ist_oesterreich_variante()) variationen.push_back({4, true, true});
    baue_variationen(variationen);
}

CGasAuswertPlausi_Netz::~CGasAuswertPlausi_Netz() = default;

bool CGasAuswertPlausi_Netz::auswerten(int*)
{
    starte_lauf(true);
    const std::vector<int> spalten = gib_gezeigte_spalten();
    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        if (fabbruch) break;
        if (!netz) continue;
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = gib_netz_zeilenschluessel(k, netz, zaehlt);
        if (!zaehlt) continue;
        // Set whatever grouping is chosen, so that the key names this one net.
        k.fnetznr = netz->gib_schluessel().gib_netznummer();
        CQString text;
        // Only the collected text is used; the return value is dropped.
        pruefe_plausibilitaet(*netz, text);
        fuege_befunde_ein(k, zerlege_befunde(text), spalten, [this, netz](int id) -> QVariant {
            // Net checks answer true when a rule failed; the cell is
            // whether the class found nothing.
            CQString t;
            // The checks run again here for their result alone; the messages in t are not used.
            if (id == fspalten_basis) return !plausi_bna(*netz, t);
            if (id == fspalten_basis + 1) return !plausi_dvgw_netz(*netz, t);
            if (id == CGasmisc::evall_evuname)
                return QString(CGasNetzBetreiberData::gib_netzbetreibername(netz->gib_schluessel().gib_evunummer()));
            if (id == e_gn_s_netzname) return QString(netz->gib_string(e_gn_s_netzname));
            // Any other id gets an empty value from here, evall_serrtxt included.
            return QVariant();
        });
    }
    // Also reached after an abort, so a run begun with starte_lauf is closed either way.
    beende_lauf();
    return true;
}

CQString CGasAuswertPlausi_Netz::lese_konfiguration() { return gib_sv_gas_auswertkonf_plausinetz().gib_qwert(); }

void CGasAuswertPlausi_Netz::schreibe_konfiguration(CQString text) { gib_sv_gas_auswertkonf_plausinetz().setze_qwert(text); }

CQString CGasAuswertPlausi_Netz::gib_text_maske() { return tr("Maske des Netzes aufschalten"); }

void CGasAuswertPlausi_Netz::zeige_maske(int zeile)
{
    const SGasZeilenidentitaet z = lies_zeilenidentitaet(zeile);
    gas_netzzellen::zeige_netzmaske(z.jahr, z.evu, z.netznr);
}
