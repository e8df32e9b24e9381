// Outage figures of a base record from the stored values of its base
// stages: interruption times, the weight of a selection and the sums.
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vu_auswahl.h"

#include <cmath>

using namespace vu_auswahl;

namespace {

// VDN-relevant, valid times, in the class on its own duration and of a
// selected kind.
bool ist_gewaehlt(const CVu_base& vu, int dauerklasse, int auswahl)
{
    return vu.ist_vdnrelevant() && zeiten_gueltig(vu) && vu.ist_dauer_in_klasse(dauerklasse) &&
           passt_art(gib_art(vu), auswahl, false);
}

// Null entries are dropped here, so the helpers that receive the selection see only real stages,
// in the order of the list.
Stufenauswahl gewaehlte(const CSt_base::Basisstufenliste& stufen, int dauerklasse, int auswahl)
{
    Stufenauswahl s;
    for (const CVu_base* vu : stufen)
        if (vu && ist_gewaehlt(*vu, dauerklasse, auswahl)) s.push_back(vu);
    return s;
}

// Only a real network record has the stage-count check; a fault without
// one takes the stage.
bool passt_netz(const CSt_base& st, const CVu_base& vu, int auswahl)
{
    // The network matters only when the capture mode is 2 or 3, the selection is 0 and the stage
    // has type 1. Any other combination passes without a look at the network.
    if (!st.ist_erfassungsmodus_2_oder_3() || auswahl != 0 || vu.gib_vutyp() != 1) return true;
    const std::shared_ptr<CGGDatensatz> netz = std::dynamic_pointer_cast<CGGDatensatz>(st.gib_gg());
    if (!netz) return true;
    const std::pair<bool, bool> flags = netz->zaehle_unterlagerte_trafos();
    return flags.first && flags.second;
}

// Maps the integer marker for unset to the floating-point one, so that summe has to test for a
// single marker.
double zahl(uint32_t wert) { return wert == NG ? NGD : static_cast<double>(wert); }

double mengenwert(int menge, const CVu_base& vu)
{
    switch (menge) {
    case 0: return vu.gib_unterbr_wirkleistung_direkt();
    case 1: return vu.gib_unterbr_scheinleistung_direkt();
    case 2: return zahl(vu.gib_anz_unterbr_kunden_direkt());
    case 3: return zahl(vu.gib_anz_unterbr_stationen_direkt());
    // An unknown quantity number leaves each stage unset, and with that the whole sum.
    default: return NGD;
    }
}

double mvamin(const CVu_base& vu) { return vu.gib_ausgef_mvamin_direkt(); }
double kundenmin(const CVu_base& vu) { return vu.gib_ausgef_kundenmin_direkt(); }

// The weighted sum of a stage value over the selected stages that pass the
// network check; unset values are left out.
template <typename Wert>
double summe(const CSt_base& st, const CSt_base::Basisstufenliste& stufen, int dauerklasse, int auswahl, Wert wert)
{
    const double w = st.gib_gewichtung(auswahl);
    // A weight of zero gives an unset sum, not 0.0, so callers can't tell an excluded fault from
    // one without values.
    if (w == 0.0) return NGD;
    double s = NGD;
    // An empty list stands for the record's own base stages. A caller whose own selection came out
    // empty therefore gets the sum over all of them, not an unset one.
    for (const CVu_base* vu : stufen.empty() ? st.gib_basisvu() : stufen) {
        if (!vu || !ist_gewaehlt(*vu, dauerklasse, auswahl) || !passt_netz(st, *vu, auswahl)) continue;
        const double v = wert(*vu);
        // The first set value replaces the marker instead of being added to it: unset, 3 and 4 run
        // through NGD, 3 and 7.
        if (v != NGD) s = s == NGD ? v : s + v;
    }
    // The weight is applied once, after adding: 7 becomes 3.5. gib_gewichtung returns only 0, 0.5
    // or 1, so 0.5 is the one factor left to apply, and an unset sum must not be halved.
    if (s != NGD && w == 0.5) s *= 0.5;
    return s;
}

int als_anzahl(double wert)
{
    // The 0.1 lifts a sum that rounding left just under a whole number, so 2.9999999 gives 3. It
    // doesn't round halves up: 5 customers at weight 0.5 give 2.5 and then 2.
    return wert == NGD ? static_cast<int>(NG) : static_cast<int>(std::trunc(wert + 0.1));
}

}  // namespace

CZeitVDN CSt_base::gib_vu_beginn(int dauerklasse, int auswahl) const
{
    CZeitVDN beginn;
    fruehester_beginn(gewaehlte(fbasevu, dauerklasse, auswahl), beginn);
    return beginn;
}

CSt_base::Unterbrechungspausen CSt_base::gib_unterbrechungspausen(int dauerklasse, int auswahl) const
{
    return gib_pausen(gewaehlte(fbasevu, dauerklasse, auswahl));
}

CZeitVDN CSt_base::gib_vu_ende_netto(int dauerklasse, int auswahl) const
{
    // One selection serves both the end and the pauses, so the net end is worked out from pauses
    // of the very stages that gave the end.
    const Stufenauswahl s = gewaehlte(fbasevu, dauerklasse, auswahl);
    CZeitVDN ende;
    spaetestes_ende(s, ende);
    return netto(ende, gib_pausen(s));
}

unsigned CSt_base::gib_vu_gesamtdauer(int dauerklasse, int auswahl) const
{
    return sekunden_oder_ng(gib_vu_beginn(dauerklasse, auswahl), gib_vu_ende_netto(dauerklasse, auswahl));
}

double CSt_base::gib_gewichtung(int auswahl) const
{
    if (auswahl != 8) return 1.0;
    // Tested before the cause ranges, so force majeure gives 0 even for a cause that would
    // otherwise count half.
    if (ist_hoehere_gewalt()) return 0.0;
    // Causes 45 to 48 and 75 to 79 count half; 49 lies inside the first range but counts nothing.
    // The check of the first fault location below is reached only by causes outside both ranges.
    if ((fanlass >= 45 && fanlass <= 49) || (fanlass >= 75 && fanlass <= 79)) return fanlass == 49 ? 0.0 : 0.5;
    return ist_erster_fe_rueckwirkung() ? 0.0 : 1.0;
}

double CSt_base::gib_vu_summenwert(int menge, int dauerklasse, int auswahl, Basisstufenliste stufen) const
{
    return summe(*this, stufen, dauerklasse, auswahl, [menge](const CVu_base& vu) { return mengenwert(menge, vu); });
}

double CSt_base::gib_vu_summe(int dauerklasse, int auswahl, Basisstufenliste stufen) const
{
    return gib_vu_summenwert(1, dauerklasse, auswahl, std::move(stufen));
}

int CSt_base::gib_vu_anzahl(int dauerklasse, int auswahl, Basisstufenliste stufen) const
{
    return als_anzahl(gib_vu_summenwert(2, dauerklasse, auswahl, std::move(stufen)));
}

int CSt_base::gib_vu_stationen(int dauerklasse, int auswahl) const
{
    return als_anzahl(gib_vu_summenwert(3, dauerklasse, auswahl));
}

double CSt_base::gib_vu_wert(int dauerklasse, int auswahl, Basisstufenliste stufen) const
{
    return summe(*this, stufen, dauerklasse, auswahl, mvamin);
}

double CSt_base::gib_vu_kundenminuten(int dauerklasse, int auswahl) const
{
    return gib_vu_kundenminuten_liste(dauerklasse, auswahl);
}

double CSt_base::gib_vu_kundenminuten_liste(int dauerklasse, int auswahl, Basisstufenliste stufen) const
{
    return summe(*this, stufen, dauerklasse, auswahl, kundenmin);
}
