// The VDN check of capture schemes B, OB and I: the values of one run, the
// fault-level rules, the loop over the stages and the rules after it.
#include "zevav/model/plausi_b.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_vdn.h"

#include <memory>
#include <vector>

bool plausi_vdn_b(CStoerung& stoerung, CQString& meldungen, bool mit_netzpruefung)
{
    // Held here: a re-checking setter inside the run must not free it.
    const std::shared_ptr<CGGDatensatzBasis> netz = stoerung.gib_gg();
    if (!netz) return true;

    SPlausiB p(stoerung, meldungen, mit_netzpruefung);
    p.netz = netz.get();
    p.ab_2006 = stoerung.ist_schema_2006();
    p.ab_2012 = stoerung.ist_schema_2012();
    p.modusregel = stoerung.gilt_modusregel(true);
    p.ab_2020 = stoerung.ist_schema_2020();
    p.niederspannung_schluessel = stoerung.schluessel().gib_vdn_spannungsgruppe_text() == "0";
    p.netz_basis = gib_netzdaten_zu_schluessel(stoerung.schluessel());

    stoerung.aktualisiere_auswahllisten();
    if ((!stoerung.ist_vdnrelevant(false) && gib_kundenversion() != 2) || stoerung.ist_schaltversager()) {
        stoerung.setze_pruefstatus(1, false);
        return true;
    }
    p.anlassgruppen_text = p.modusregel ? QStringLiteral("G3, G4, G5, G6, G7, G8, G9") : QStringLiteral("G0, G1, G2, G3");
    p.erste_stufe = stoerung.gib_versorgungsstufe_sortiert_nr(1);

    pruefe_b_katalog_und_schluessel(p);
    pruefe_b_beginn_ns_anlass_energie(p);

    // A copy: the rules may run the fault's whole check again.
    const std::vector<CVersorgungsstufen*> stufen = stoerung.gib_versorgungsstufen();
    for (CVersorgungsstufen* stufe : stufen) {
        if (!stufe) continue;
        stufe->setze_status(true);
        if (!stufe->ist_vdnrelevant()) continue;
        p.keine_relevante_stufe = false;
        bool stufe_ok = true;
        pruefe_b_stufe_leistung_energie_kunden(p, *stufe, stufe_ok);
        pruefe_b_stufe_zeiten_unterbrechung(p, *stufe, stufe_ok);
        pruefe_b_stufe_wertgruppen(p, *stufe, stufe_ok);
        pruefe_b_stufe_reihenfolge_oe_abschluss(p, *stufe, stufe_ok);
    }

    pruefe_b_nach_stufen(p);

    stoerung.setze_schreibschutz(stoerung.ist_schreibgeschuetzt());
    return p.ergebnis;
}
