// The code lists that the entry form's input slots of a fault and of its
// fault locations offer, by capture mode, voltage level, linked network,
// customer version and settings.
#include "zevav/model/cstoerung.h"

#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "zevav/model/erfassungsmodus.h"

#include <initializer_list>

namespace {

// Restricts which codes the entry form offers for a fault and its locations.
// aktualisiere_auswahllisten collects the deciding conditions in SBedingungen, clears slots and
// then hands them code sets built by the helper functions, each set under one of these numeric
// keys. Clearing comes before setting, as the reverse order would wipe the new restriction. The
// slots are plain pointers that are null while no form is attached, and
// loese_eingabeschnittstellen puts them back to null.
constexpr uint32_t STRASSENBELEUCHTUNG = 15555;
constexpr uint32_t REDUZIERTER_ANLASS = 55555;
constexpr uint32_t REDUZIERTE_AUSWIRKUNG = 55556;
constexpr uint32_t FEHLERORT_OHNE_V00_H00 = 71101;
constexpr uint32_t FEHLERURSACHE_2 = 80000;
constexpr uint32_t ANLASS = 80010;
constexpr uint32_t AUSWIRKUNG_HS = 80011;
constexpr uint32_t AUSWIRKUNG_1 = 80110;

void fuege_an(CEingabeAuswahl& menge, std::initializer_list<const char*> codes)
{
    for (const char* c : codes) menge.insert(CQString(c));
}

// A null slot is skipped here and in setze, so callers can pass slots without testing them first.
void leere(CEingabeInterface* e)
{
    if (e) e->leere();
}

void setze(CEingabeInterface* e, uint32_t schluessel, const CEingabeAuswahl& codes)
{
    if (e) e->setze_auswahlbeschraenkung(schluessel, codes);
}

bool ist_eine_von(unsigned wert, std::initializer_list<unsigned> werte)
{
    for (unsigned w : werte)
        if (w == wert) return true;
    return false;
}

const CInfoBasis* katalog(const char* name) { return finde_infobasis(CQString(name)); }

// Every code of the catalogue, or an empty set if the catalogue is not found.
CEingabeAuswahl alle_codes(const char* name)
{
    CEingabeAuswahl codes;
    if (const CInfoBasis* k = katalog(name))
        for (const CInfoEintrag& e : k->eintraege()) codes.insert(e.fcode);
    return codes;
}

// Only the codes the catalogue itself marks; empty if the catalogue is not found.
CEingabeAuswahl markierte_codes(const char* name)
{
    CEingabeAuswahl codes;
    if (const CInfoBasis* k = katalog(name))
        for (const CQString& c : k->gib_red_codes()) codes.insert(c);
    return codes;
}

CEingabeAuswahl fehlerursachen_2()
{
    CEingabeAuswahl codes;
    fuege_an(codes, {"00", "11", "12", "20", "30", "41", "42", "43", "61", "62", "70", "80", "90"});
    return codes;
}

// The conditions are determined once per update and then passed around, so that all list builders
// decide on the same values.
struct SBedingungen {
    bool ns;
    unsigned kunde;
    bool r2006;
    bool r2013;
    bool r2020;
    bool gvu_detail;
    bool modus_2_3;
    bool hs_netz;
    bool reduziert;
    bool beleuchtung;
    int modus;
};

// G4 is offered only when ns is set. Besides it, r2013 with gvu_detail offers G5 to G9, r2013
// alone offers G3, and otherwise G1 to G3 are offered.
void fuege_g_codes_an(CEingabeAuswahl& codes, const SBedingungen& b)
{
    if (b.r2013 && b.gvu_detail) {
        if (b.ns) fuege_an(codes, {"G4"});
        fuege_an(codes, {"G5", "G6", "G7", "G8", "G9"});
    } else if (b.r2013) {
        fuege_an(codes, {"G3"});
        if (b.ns) fuege_an(codes, {"G4"});
    } else {
        fuege_an(codes, {"G1", "G2", "G3"});
        if (b.ns) fuege_an(codes, {"G4"});
    }
}

// Customer version 2 under r2013 gets the finer codes instead of "60", not in addition to it.
void fuege_60er_an(CEingabeAuswahl& codes, const SBedingungen& b)
{
    if (b.kunde == 2 && b.r2013)
        fuege_an(codes, {"6A", "6B", "61", "62", "63", "64"});
    else
        fuege_an(codes, {"60"});
}

// The cause list for capture modes 0 and 2. Most customer versions get only the main codes; the
// listed ones also get subdivisions.
CEingabeAuswahl anlaesse_a(const SBedingungen& b)
{
    CEingabeAuswahl c;
    fuege_an(c, {"00"});
    if (ist_eine_von(b.kunde, {2, 17, 43})) fuege_an(c, {"01", "02"});
    fuege_an(c, {"10"});
    if (ist_eine_von(b.kunde, {1, 11, 17, 20, 43})) fuege_an(c, {"11", "12", "13", "14", "15", "16", "17", "18", "19"});
    fuege_an(c, {"20"});
    if (ist_eine_von(b.kunde, {11, 17, 20, 43}))
        fuege_an(c, {"21", "2A", "22", "B0", "29", "12", "13", "11", "23", "24", "27", "2B", "2C"});
    else if (b.kunde == 1)
        fuege_an(c, {"21", "2A", "22", "B0", "29", "12", "13", "11", "24", "27", "2B", "2C"});
    fuege_an(c, {"30", "40", "50"});
    fuege_60er_an(c, b);
    fuege_an(c, {"70", "90"});
    fuege_g_codes_an(c, b);
    return c;
}

// The cause list for the remaining capture modes. The subdivisions that anlaesse_a gives only to
// some customers are offered to all here, and mode 4 adds "81" and "97".
CEingabeAuswahl anlaesse_b(const SBedingungen& b)
{
    CEingabeAuswahl c;
    fuege_an(c, {"00"});
    if (ist_eine_von(b.kunde, {1, 2, 17, 43})) fuege_an(c, {"01", "02"});
    fuege_an(c, {"10", "11", "12", "13", "14", "15", "16", "17", "18", "19"});
    if (b.modus_2_3) fuege_an(c, {"25", "28"});
    fuege_an(c, {"20", "21", "2A", "22", "B0", "29", "12", "13", "11", "23", "2F", "24", "27", "2B", "2C", "30", "40",
                 "50"});
    if (b.kunde == 2) fuege_an(c, {"51", "52", "53", "54", "55", "56", "57", "58"});
    fuege_60er_an(c, b);
    fuege_an(c, {"70", "72", "73", "74"});
    if (b.modus == 4) fuege_an(c, {"81"});
    fuege_an(c, {"82", "89"});
    // r2020 offers "94" and "95" where the earlier rule offers "96".
    if (b.r2020)
        fuege_an(c, {"90", "91", "92", "94", "95"});
    else
        fuege_an(c, {"90", "91", "92", "96"});
    if (b.modus == 4) fuege_an(c, {"97"});
    fuege_g_codes_an(c, b);
    return c;
}

}  // namespace

// Only forgets the pointers and deletes nothing. Later updates then pass over this location,
// because its slots are null.
void CVDNFehlerort::loese_eingabeschnittstellen()
{
    feingabe_fehlerort = nullptr;
    feingabe_ausfallart = nullptr;
    feingabe_fehlerursache = nullptr;
    feingabe_ereignisursache = nullptr;
    feingabe_betriebsstelle = nullptr;
    feingabe_zusatz = nullptr;
    fschadeneditoren.fill(nullptr);
}

void CStoerung::loese_eingabeschnittstellen()
{
    // The list holds the addresses of the members, so that the assignment clears the members
    // themselves and not copies of the pointers.
    for (CEingabeInterface** slot : {&feingabe_zusatz, &feingabe_anlass, &feingabe_anlass_edfs, &feingabe_auswirkung,
                                     &feingabe_fehlerart, &feingabe_unterbrechung, &feingabe_rueckwirkung,
                                     &feingabe_hoehere_gewalt, &feingabe_ereignisart, &feingabe_einsatz})
        *slot = nullptr;
    for (CVDNFehlerort* fe : ffehlerorte)
        if (fe) fe->loese_eingabeschnittstellen();
}

// Has to run again whenever one of the conditions changes, since the restrictions are calculated
// here and not followed up on their own. Modes 0 and 2 are handled in the first block, which
// always returns; all other modes use the part below it.
void CStoerung::aktualisiere_auswahllisten()
{
    // The braces set every field to false or 0, so hs_netz stays false for a fault without a
    // linked network.
    SBedingungen b{};
    b.ns = gib_vdn_spannungsgruppe_code(fschluessel.spgruppe) == "0";
    b.kunde = gib_kundenversion();
    b.r2006 = ist_schema_2006();
    b.r2013 = gilt_modusregel(true);
    b.r2020 = ist_schema_2020();
    b.gvu_detail = ist_detaillierte_behandlung_gvu();
    // This asks the global capture mode, whereas b.modus below takes the fault's own. The two are
    // separate values.
    b.modus_2_3 = ::gib_erfassungsmodus() == 2 || ::gib_erfassungsmodus() == 3;
    if (const std::shared_ptr<CGGDatensatz> netz = gib_ggdatensatz()) {
        const int g = netz->schluessel.spgruppe;
        // Group 5 always qualifies, group 4 only for customer versions 19 and 23. An Austrian
        // network or a year before 2006 qualifies whatever the group.
        b.hs_netz = g == 5 || (g == 4 && (b.kunde == 19 || b.kunde == 23)) || netz->ist_oe_schema() ||
                    netz->schluessel.jahr < 2006;
    }
    b.reduziert = freduzierte_auswahlliste;
    b.beleuchtung = QString(fnetzbereich) == QStringLiteral("Straßenbeleuchtung");
    b.modus = ferfassungsmodus;

    if (ferfassungsmodus == 0 || ferfassungsmodus == 2) {
        leere(feingabe_anlass);
        leere(feingabe_rueckwirkung);
        // The code lists are built only for slots that are there (an
        // entry form is open).
        const auto hat_ortslot = [this] {
            for (CVDNFehlerort* fe : ffehlerorte)
                if (fe && fe->feingabe_fehlerort) return true;
            return false;
        };
        // Outside ns the codes V00 and H00 are taken off the location list. The set is built once
        // and given to each location.
        if (!b.ns && hat_ortslot()) {
            CEingabeAuswahl orte = alle_codes("Fehlerort_A");
            orte.erase(CQString("V00"));
            orte.erase(CQString("H00"));
            for (CVDNFehlerort* fe : ffehlerorte) {
                if (!fe) continue;
                leere(fe->feingabe_fehlerort);
                setze(fe->feingabe_fehlerort, FEHLERORT_OHNE_V00_H00, orte);
            }
        }
        if (b.r2006 && feingabe_anlass) setze(feingabe_anlass, ANLASS, anlaesse_a(b));
        if (b.kunde == 2 || b.kunde == 20) {
            for (CVDNFehlerort* fe : ffehlerorte) {
                if (!fe || !fe->feingabe_fehlerort) continue;
                // Version 20 replaces the restriction set above: the slot is cleared again and
                // gets a list that depends on the street-lighting area.
                if (b.kunde == 20) {
                    CEingabeAuswahl orte;
                    const CEingabeAuswahl markiert = markierte_codes("Fehlerort_A");
                    if (b.beleuchtung) {
                        orte = markiert;
                    } else {
                        // Drops a code only if it is both marked and begins with "S". A marked
                        // code with another first letter stays, and so does an unmarked one with
                        // "S".
                        for (const CQString& c : alle_codes("Fehlerort_A"))
                            if (!markiert.count(c) || !c.startsWith(QLatin1Char('S'))) orte.insert(c);
                    }
                    leere(fe->feingabe_fehlerort);
                    setze(fe->feingabe_fehlerort, STRASSENBELEUCHTUNG, orte);
                } else {
                    setze(fe->feingabe_fehlerursache, FEHLERURSACHE_2, fehlerursachen_2());
                }
            }
            return;
        }
        if (b.kunde == 1 && feingabe_auswirkung) {
            CEingabeAuswahl c;
            fuege_an(c, {"82", "83", "84"});
            setze(feingabe_auswirkung, AUSWIRKUNG_1, c);
        }
        return;
    }

    // These modes also clear effect, fault type and interruption, which the first block leaves as
    // they are.
    for (CEingabeInterface* e : {feingabe_anlass, feingabe_rueckwirkung, feingabe_auswirkung, feingabe_fehlerart,
                                 feingabe_unterbrechung})
        leere(e);
    for (CVDNFehlerort* fe : ffehlerorte) {
        if (!fe) continue;
        leere(fe->feingabe_fehlerort);
        leere(fe->feingabe_ausfallart);
    }
    if (b.r2006 || b.r2020) {
        if (feingabe_anlass) setze(feingabe_anlass, ANLASS, anlaesse_b(b));
        // The effect list is restricted only for networks that meet hs_netz; for others the slot
        // stays cleared at this point.
        if (b.hs_netz && feingabe_auswirkung) {
            CEingabeAuswahl c;
            fuege_an(c, {"11", "21", "23", "22", "24", "25", "26", "42", "44", "46", "62", "64", "98"});
            if (ferfassungsmodus == 4) fuege_an(c, {"97"});
            setze(feingabe_auswirkung, AUSWIRKUNG_HS, c);
        }
    }
    // The reduced lists go to the slots after the general ones, under their own keys and without
    // clearing in between, so this order matters if the keys are changed.
    if ((b.kunde == 10 || b.kunde == 20) && b.reduziert) {
        if (feingabe_anlass)
            setze(feingabe_anlass, REDUZIERTER_ANLASS,
                  markierte_codes(b.r2006 ? "Stoerungsanlass_B_2006" : "Stoerungsanlass_B"));
        if (feingabe_auswirkung)
            setze(feingabe_auswirkung, REDUZIERTE_AUSWIRKUNG, markierte_codes("Stoerungsauswirkung"));
    }
    // The cause list is set only where the location slot is attached as well, the same condition
    // as in the first block.
    if (b.kunde == 2)
        for (CVDNFehlerort* fe : ffehlerorte)
            if (fe && fe->feingabe_fehlerort && fe->feingabe_fehlerursache)
                setze(fe->feingabe_fehlerursache, FEHLERURSACHE_2, fehlerursachen_2());
}
