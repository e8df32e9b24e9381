/*
 * Describes the network values by number and reads their figures from a network. One constant
 * table holds key, group, position, precision and summability; the gib_ functions reach it through
 * eintrag, which turns a number past the end into a null pointer that each of them answers with a
 * default of its own. gib_wertname builds on group and position to choose the source of a label.
 * gib_netzwert_des_netzes does not use the table but asks the evaluation's data interface, and
 * reports every failure as 0.0.
 */
#include "zevav/evaluations/katalog_netzwerte.h"

#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stationsarten.h"

#include "foundation/db/enetzwerte.h"
#include "foundation/widgets/rechte.h"

#include <QObject>

namespace {

// Short name to keep the table columns narrow. It marks the gaps, but also rows with a key such as
// "evaln_eregion", so this group alone does not show that a number is unassigned.
constexpr int32_t X = NETZWERT_NICHT_IM_NETZ;

// One row of the table; its index is the network value used across the catalogues, so rows may not
// be moved or removed. A gap such as 89 keeps its place with a null key.
struct SNetzwert {
    const char* schluessel;
    int32_t gruppe;
    // Place within the group, not unique across groups: 30 and 45 both hold 10. In groups 3 and 4
    // it is the combined station kind code that stationsart_werte in katalog_fehlerorte.cpp maps
    // back to the value, apart from 95, whose 19 has no case there.
    int32_t position;
    // Some rows hold -1 or -2, so callers have to expect negative numbers as well.
    int32_t genauigkeit;
    bool summierbar;
};

// Indexed by identifier; a null key is a gap.
const SNetzwert kNetzwerte[ANZAHL_NETZWERTE] = {
    {"evaln_anzahl", 0, 0, 0, true},
    {"evaln_summe_stromkreise", 0, 1, 1, true},
    {"evaln_summe_kabel", 0, 2, 1, true},
    {"evaln_nennspannung", 1, 3, 2, true},
    {"evaln_a_summe_kabel", 1, 3, 1, true},
    {"evaln_energie", 1, 1, 6, true},
    {"evaln_anz_haus", 1, 4, 0, true},
    {"evaln_anz_kunden", 1, 2, 0, true},
    {"evaln_anz_netze", 2, 4, 0, true},
    {"evaln_einfachleitung", 6, 0, 1, true},
    {"evaln_trasse_mfl", 6, 1, 1, true},
    {"evaln_pvc_kabel", 5, 0, 1, true},
    {"evaln_pe_kabel", 5, 1, 1, true},
    {"evaln_vpe_kabel", 5, 2, 1, true},
    {"evaln_oel_kabel", 5, 3, 1, true},
    {"evaln_masse_kabel", 5, 4, 1, true},
    {"evaln_gasaussendruck_kabel", 5, 6, 1, true},
    {"evaln_gasinnendruck_kabel", 5, 5, 1, true},
    {"evaln_sonstige_kabel", 5, 7, 1, true},
    {"evaln_summe_leistungsschalter", 8, 8, 0, true},
    {"evaln_trennschalter", 7, 1, 0, true},
    {"evaln_netztransformator", 9, 5, 0, true},
    {"evaln_kundentransformator", 9, 6, 0, true},
    {"evaln_leistung_netztransformator", 10, 5, 3, true},
    {"evaln_leistung_kundentransformator", 10, 13, 3, true},
    {"evaln_summe_orts", 0, 25, 0, true},
    {"evaln_summe_schalt", 0, 26, 0, true},
    {"evaln_m_maststation", 3, 15, 0, true},
    {"evaln_kl_kompaktstation", 3, 13, 0, true},
    {"evaln_kg_kompaktstation", 3, 14, 0, true},
    {"evaln_gl_gebaeudestation", 3, 10, 0, true},
    {"evaln_gg_gebaeudestation", 3, 11, 0, true},
    {"evaln_el_einbaustation", 3, 7, 0, true},
    {"evaln_eg_einbaustation", 3, 8, 0, true},
    {"evaln_t_sonstige_ortsnetzstation", 3, 16, 0, true},
    {"evaln_u_kunden_station", 3, 20, 0, true},
    {"evaln_freiluftschaltanlage", 3, 1, 0, true},
    {"evaln_innenraumschaltanlage_offen", 3, 2, 0, true},
    {"evaln_innenraumschaltanlage_metall", 3, 3, 0, true},
    {"evaln_schaltanlage", 3, 4, 0, true},
    {"evaln_schaltanlage_sonstige", 3, 0, 0, true},
    {"evaln_felder_umst", 0, 41, 0, true},
    {"evaln_f_m_maststation", 4, 15, 0, true},
    {"evaln_f_kl_kompaktstation", 4, 13, 0, true},
    {"evaln_f_kg_kompaktstation", 4, 14, 0, true},
    {"evaln_f_gl_gebaeudestation", 4, 10, 0, true},
    {"evaln_f_gg_gebaeudestation", 4, 11, 0, true},
    {"evaln_f_el_einbaustation", 4, 7, 0, true},
    {"evaln_f_eg_einbaustation", 4, 8, 0, true},
    {"evaln_f_t_sonstige_ortsnetzstation", 4, 16, 0, true},
    {"evaln_f_freiluftschaltanlage", 4, 1, 0, true},
    {"evaln_f_innenraumschaltanlage_offen", 4, 2, 0, true},
    {"evaln_f_innenraumschaltanlage_metall", 4, 3, 0, true},
    {"evaln_f_schaltanlage", 4, 4, 0, true},
    {"evaln_f_schaltanlage_sonstige", 4, 0, 0, true},
    {"evaln_netzname", 0, 55, -1, false},
    {"evaln_netzid", 0, 56, 0, false},
    {"evaln_lock", 0, 57, -1, false},
    {"evaln_schema", 0, 58, -1, false},
    {"evaln_virtid", 0, 59, 0, false},
    {"evaln_crenam", 0, 60, -1, false},
    {"evaln_credat", 0, 61, -2, false},
    {"evaln_namelock", 0, 62, -1, false},
    {"evaln_aenderung", 0, 63, -2, false},
    {"evaln_sanzahl", 11, 64, 0, true},
    {"evaln_svu", 11, 65, 0, true},
    {"evaln_sgvu", 11, 66, 0, true},
    {"evaln_evuname", 0, 67, -1, false},
    {"evaln_sfehler", 11, 68, 0, true},
    {"evaln_summe_orts_feld", 0, 0, 0, true},
    {"evaln_sanznb", 0, 70, 0, false},
    {"evaln_regken", 0, 71, -1, false},
    {"evaln_regnam", 0, 72, -1, false},
    {"evaln_fealle", 11, 73, 0, true},
    {"evaln_so_kabel", 0, 74, 0, true},
    {"evaln_so_ons", 0, 75, 0, true},
    {"evaln_so_sa", 0, 76, 0, true},
    {"evaln_eregion", X, 0, -1, true},
    {"evaln_eregiona", X, 0, -1, true},
    {"evaln_eregionx", X, 0, -1, true},
    {"evaln_epostort", X, 0, -1, true},
    {"evaln_ebland", X, 0, -1, true},
    {"evaln_estatus", X, 0, -1, true},
    {"evaln_edatum", X, 0, -2, true},
    {"evaln_leistung_kuppeltrafo", 10, 16, 3, true},
    {"evaln_anz_verteiler", 1, 5, 0, true},
    {"evaln_eregname", X, 0, -1, true},
    {"evaln_eregtext", X, 0, -1, true},
    {"evaln_betriebsstuetzpunkt", 0, 88, -1, false},
    {nullptr, X, 0, 0, true},
    {"evaln_nfehler", 0, 90, 0, true},
    {"evall_nerrtxt", 0, 91, -1, true},
    {nullptr, X, 0, 0, true},
    {"evaln_lasttrennschalter", 7, 0, 0, true},
    {"evaln_ons_a", 0, 17, 0, true},
    {"evaln_f_sa_a", 4, 19, 0, true},
    {"evaln_BNA_EVUNr", 0, 96, -1, false},
    {"evaln_BNA_NetzNr", 0, 97, -1, false},
    {"evaln_sanztot", 11, 98, 0, true},
    {"evaln_anz_kunden_wv", 1, 6, 0, true},
    {"evaln_leistung_wv", 10, 17, 3, true},
    {"evall_nstrukturname", 0, 101, -1, false},
    {"evaln_leistung_netztrafo_04", 10, 6, 3, true},
    {"evaln_leistung_netztrafo_10", 10, 7, 3, true},
    {"evaln_leistung_netztrafo_20", 10, 8, 3, true},
    {"evaln_leistung_netztrafo_30", 10, 9, 3, true},
    {"evaln_leistung_netztrafo_60", 10, 10, 3, true},
    {"evaln_leistung_netztrafo_110", 10, 11, 3, true},
    {"evaln_leistung_netztrafo_220", 10, 12, 3, true},
    {"evaln_anz_muffen", 5, 10, 0, true},
    {"evaln_anz_endverschluesse", 5, 11, 0, true},
    {nullptr, X, 0, 0, true},
    {"evaln_ringkabelfeld", 3, 5, 0, true},
    {"evaln_f_ringkabelfeld", 4, 5, 0, true},
    {"evaln_anz_lvabgaenge", 1, 7, 0, true},
    {"evaln_industrienetz", 0, 8, -1, true},
    {"evaln_fahrwagenanlage", 7, 4, 0, true},
    {"evaln_standortname", 0, 117, -1, false},
    {"evaln_regionname", 0, 118, -1, false},
    {"evaln_VUV_ATNr", 0, 119, -1, false},
};

// The unsigned parameter makes one comparison enough, since a converted negative number is too
// large as well. A gap still yields a valid pointer, which is why the key has to be tested
// separately.
const SNetzwert* eintrag(uint32_t wert) { return wert < ANZAHL_NETZWERTE ? &kNetzwerte[wert] : nullptr; }

}  // namespace

CQString gib_netzwert_schluessel(uint32_t wert)
{
    // Gaps and numbers past the table both give an empty string; the null test also keeps a null
    // pointer from reaching the CQString constructor.
    const SNetzwert* e = eintrag(wert);
    return e && e->schluessel ? CQString(e->schluessel) : CQString();
}

CQString gib_wertname(uint32_t wert)
{
    // Only variant 23 builds labels from other catalogues; everywhere else the general name
    // applies, whatever the group.
    if (ist_nicht_variante_23()) return gib_netzwert_name(wert);
    switch (gib_netzwert_gruppe(wert)) {
    case E_NWG_STATIONEN:
        // Stations and fields are looked up by position, which is the station kind code: 30 and 45
        // both ask for the text of kind 10, and the word "Feld" in front tells them apart.
        return gib_stationsart_text(gib_netzwert_index(wert));
    case E_NWG_FELDER:
        return CQString(QObject::tr("Feld") + QStringLiteral(" ") + gib_stationsart_text(gib_netzwert_index(wert)));
    case E_NWG_KABEL:
        // Cables pass the network value itself, not the position: for 13 the call receives 13,
        // although its position is 2.
        return gib_leitungsart_text(static_cast<int>(wert));
    default:
        return gib_netzwert_name(wert);
    }
}

int32_t gib_netzwert_gruppe(uint32_t wert)
{
    const SNetzwert* e = eintrag(wert);
    // The group, unlike the position, has a distinct answer for a number past the table, so test
    // this one to recognise an unknown value.
    return e ? e->gruppe : NETZWERT_NICHT_IM_NETZ;
}

int32_t gib_netzwert_index(uint32_t wert)
{
    const SNetzwert* e = eintrag(wert);
    // 0 is also a real position, for example that of 11 and 40, so it does not prove that the
    // value is unknown.
    return e ? e->position : 0;
}

// Overload for signed callers: a negative number gets 0, the same answer as one past the table.
int32_t gib_netzwert_index(int32_t wert) { return wert < 0 ? 0 : gib_netzwert_index(static_cast<uint32_t>(wert)); }

int32_t gib_netzwert_genauigkeit(uint32_t wert)
{
    const SNetzwert* e = eintrag(wert);
    return e ? e->genauigkeit : 0;
}

bool ist_netzwert_summierbar(uint32_t wert)
{
    const SNetzwert* e = eintrag(wert);
    // Gaps and unknown numbers count as summable, so true does not show that the value exists.
    return e ? e->summierbar : true;
}

double gib_netzwert_des_netzes(std::shared_ptr<CGGDatensatzBasis> netz, uint32_t wert)
{
    CDatenInterface* daten = gib_auswertungs_daten_interface();
    // The interface takes a signed int, so numbers above INT32_MAX are turned away before the cast
    // could make them negative. The table's size is not checked here.
    if (!daten || !netz || wert > static_cast<uint32_t>(INT32_MAX)) return 0.0;
    const QVariant v = daten->gib_netzwert(*netz, static_cast<int>(wert));
    bool ok = false;
    const double zahl = v.toDouble(&ok);
    // A variant that is invalid or holds text that is no number fails the conversion and gives
    // 0.0. Callers cannot tell this from a recorded 0; nur_sonstige in katalog_fehlerorte.cpp
    // relies on it and treats both as not present.
    return ok ? wert_oder_null(zahl) : 0.0;
}
