/*
 * Finds the network value that counts the same equipment as a fault location, and tells when a
 * network holds only the "other" kind although the fault names a different one.
 * gib_grundgesamtheit_id sorts the location into a class by its own predicates and takes the value
 * from fixed tables, with local station kinds first turned into the combined code. The pruefe_
 * functions set that value against the hat_nur_sonstige_ functions, which read the network's
 * numbers through gib_netzwert_des_netzes. Nothing is kept between calls.
 */
#include "zevav/evaluations/katalog_fehlerorte.h"

#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/model/betriebsmittel_pruefungen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cvdnfehlerort.h"

#include <initializer_list>

namespace {

// Also passes as a station code: kombinierte_stationsart may hand it to stationsart_werte, whose
// default returns it again, so an unknown kind needs no test in between.
constexpr int kUngesetzt = 99999999;
constexpr int kIsolierungLuft = 2;

// Network values.
constexpr int kEinfachleitung = 9;
constexpr int kSummeKabel = 4;
constexpr int kSonstigeKabel = 18;
constexpr int kHausanschluesse = 6;
constexpr int kVerteiler = 85;
constexpr int kNetztransformator = 21;
constexpr int kSummeOrtsnetzstationen = 25;
constexpr int kSonstigeOrtsnetzstationen = 34;
constexpr int kSchaltanlagenSonstige = 40;
constexpr int kFelderUmspannung = 41;
constexpr int kSonstigeStationsfelder = 49;
constexpr int kSonstigeSchaltanlagenfelder = 54;

// Cable equipment-kind number 3 to 11 -> network value.
int kabel_grundgesamtheit(int art)
{
    // The values follow no arithmetic order (4 gives 15, 5 gives 12), so each kind needs its own
    // case. Kind 3 counts against the cable sum 4 instead of a single cable kind.
    switch (art) {
    case 3: return kSummeKabel;
    case 4: return 15;
    case 5: return 12;
    case 6: return 13;
    case 7: return 11;
    case 8: return 14;
    case 9: return 16;
    case 10: return 17;
    case 11: return kSonstigeKabel;
    default: return kUngesetzt;
    }
}

struct SStationsartWerte {
    int anlagen;
    int felder;
};

// Combined station kind code -> network values of installations and fields;
// the codes without stated insulation count with the air-insulated ones.
SStationsartWerte stationsart_werte(int stationsart)
{
    // Reverse of the position column of groups 3 and 4 in katalog_netzwerte.cpp: code 10 gives 30
    // and 45, and both rows there hold position 10. A new kind has to be entered in both places.
    switch (stationsart) {
    case 0: return {40, 54};
    case 1: return {36, 50};
    case 2: return {37, 51};
    case 3: return {38, 52};
    case 4: return {39, 53};
    case 5: return {112, 113};
    case 6:
    case 7: return {32, 47};
    case 8: return {33, 48};
    case 9:
    case 10: return {30, 45};
    case 11: return {31, 46};
    case 12:
    case 13: return {28, 43};
    case 14: return {29, 44};
    case 15: return {27, 42};
    case 16: return {34, 49};
    // Customer stations have an installation value but no field value, so a field query for code
    // 20 ends in 99999999.
    case 20: return {35, kUngesetzt};
    default: return {kUngesetzt, kUngesetzt};
    }
}

// The combined station kind code of a local network station's kind and
// insulation; 99999999 for a kind without one.
int kombinierte_stationsart(int art, int isolierung)
{
    switch (art) {
    case 6:
    case 9:
    // Insulation 2 gives the code after the kind, any other number the one after that: kind 9
    // becomes 10 with insulation 2, otherwise 11. The codes 6, 9 and 12 themselves never leave
    // this function.
    case 12: return art + (isolierung == kIsolierungLuft ? 1 : 2);
    case 15:
    case 16: return art;
    default: return kUngesetzt;
    }
}

int werte_der_art(int stationsart, bool feld)
{
    const SStationsartWerte werte = stationsart_werte(stationsart);
    return feld ? werte.felder : werte.anlagen;
}

bool ist_schema_a(const CGGDatensatzBasis* netz) { return netz && netz->ist_schema_a(); }

// Scheme B network: none of the named kinds above 0, the other kind above 0.
bool nur_sonstige(const std::shared_ptr<CGGDatensatz>& netz, std::initializer_list<unsigned> benannte,
                  unsigned sonstige)
{
    if (!netz || netz->ist_schema_a()) return false;
    for (unsigned wert : benannte)
        if (gib_netzwert_des_netzes(netz, wert) > 0) return false;
    // With 11 to 17 at 0 and 18 at 12.5 the cable check gives true; a single 3.0 at 13 already
    // ends the loop with false. An entirely empty class is false too, because the other kind must
    // be above 0.
    return gib_netzwert_des_netzes(netz, sonstige) > 0;
}

}  // namespace

int gib_grundgesamtheit_id(const CFe_base& fehlerort)
{
    const CSt_base* stoerung = fehlerort.gib_eigentuemer();
    // A location without an owner counts as neither low voltage nor scheme A and still gets a
    // value from the tests below.
    const bool niederspannung =
        stoerung && gib_spannungsebene(static_cast<int>(stoerung->schluessel().spgruppe), 0) == 10;
    const bool schema_a = stoerung && ist_schema_a(stoerung->gib_netz_adresse());

    // The first matching test decides, so the order matters: a location that is both a transformer
    // fault and in a local network station gets 21, not a station value.
    if (fehlerort.ist_freileitung()) return kEinfachleitung;
    if (fehlerort.ist_kabel()) return kabel_grundgesamtheit(fehlerort.gib_leitungsart());
    if (fehlerort.ist_hausanschlussfehler()) return kHausanschluesse;
    if (fehlerort.ist_verteilerfehler()) return kVerteiler;
    if (fehlerort.ist_transformatorfehler()) return kNetztransformator;
    if (fehlerort.ist_ortsnetzstation()) {
        const bool feld = fehlerort.ist_feldfehler();
        // Scheme A has one sum for the stations themselves; a field fault is still resolved by
        // kind and insulation.
        if (!feld && schema_a) return kSummeOrtsnetzstationen;
        return werte_der_art(kombinierte_stationsart(fehlerort.gib_stationstyp(), fehlerort.gib_stationsisolierung()),
                             feld);
    }
    if (!niederspannung && fehlerort.ist_schaltanlage()) {
        if (schema_a) return kFelderUmspannung;
        const int art = fehlerort.gib_stationstyp();
        // The range test keeps local station codes out: kind 7 would otherwise yield 32 from the
        // shared table. Kind 2 gives 37, or 51 for a field.
        return art >= 0 && art <= 5 ? werte_der_art(art, fehlerort.ist_feldfehler()) : kUngesetzt;
    }
    return kUngesetzt;
}

int gib_anlagen_grundgesamtheit_id(int stationsart) { return stationsart_werte(stationsart).anlagen; }

int gib_feld_grundgesamtheit_id(int stationsart) { return stationsart_werte(stationsart).felder; }

bool hat_nur_sonstige_kabel(const std::shared_ptr<CGGDatensatz>& netz)
{
    return nur_sonstige(netz, {11, 12, 13, 14, 15, 16, 17}, kSonstigeKabel);
}

bool hat_nur_sonstige_stationen(const std::shared_ptr<CGGDatensatz>& netz)
{
    return nur_sonstige(netz, {27, 28, 29, 30, 31, 32, 33}, kSonstigeOrtsnetzstationen);
}

bool hat_nur_sonstige_schaltanlagen(const std::shared_ptr<CGGDatensatz>& netz)
{
    // Ring-cable units (112) are no named kind here.
    return nur_sonstige(netz, {36, 37, 38, 39}, kSchaltanlagenSonstige);
}

bool hat_nur_sonstige_stationsfelder(const std::shared_ptr<CGGDatensatz>& netz)
{
    return nur_sonstige(netz, {42, 43, 44, 45, 46, 47, 48}, kSonstigeStationsfelder);
}

bool hat_nur_sonstige_schaltanlagenfelder(const std::shared_ptr<CGGDatensatz>& netz)
{
    // Unlike 112 in the installation check, the ring-cable fields 113 do count as a named kind, so
    // a number above 0 there gives false.
    return nur_sonstige(netz, {50, 51, 52, 53, 113}, kSonstigeSchaltanlagenfelder);
}

bool pruefe_kabel_grundgesamtheit(const CFe_base& fehlerort, std::shared_ptr<CGGDatensatz> netz)
{
    // Does not test that the location is a cable; any value other than 18, 99999999 included,
    // leaves the answer to the network alone.
    return gib_grundgesamtheit_id(fehlerort) != kSonstigeKabel && hat_nur_sonstige_kabel(netz);
}

namespace {

// Fields at component 9, 10 or 11 are not checked against the population.
bool ist_feld_ohne_pruefung(const CFe_base& fehlerort)
{
    return gib_komponente(fehlerort) == 9 || fehlerort.ist_feldfehler_element_10_11();
}

}  // namespace

bool pruefe_stations_grundgesamtheit(const CFe_base& fehlerort, std::shared_ptr<CGGDatensatz> netz)
{
    // The value depends on the scheme of the fault's own network, while the population is read
    // from the network passed in; callers should pass matching ones.
    const int id = gib_grundgesamtheit_id(fehlerort);
    if (fehlerort.ist_feldfehler()) {
        if (ist_feld_ohne_pruefung(fehlerort) || id == kSonstigeStationsfelder) return false;
        return hat_nur_sonstige_stationsfelder(netz);
    }
    if (fehlerort.ist_transformatorfehler() || id == kSonstigeOrtsnetzstationen) return false;
    return hat_nur_sonstige_stationen(netz);
}

bool pruefe_schaltanlagen_grundgesamtheit(const CFe_base& fehlerort, std::shared_ptr<CGGDatensatz> netz)
{
    const int id = gib_grundgesamtheit_id(fehlerort);
    if (fehlerort.ist_feldfehler()) {
        if (ist_feld_ohne_pruefung(fehlerort) || id == kSonstigeSchaltanlagenfelder) return false;
        return hat_nur_sonstige_schaltanlagenfelder(netz);
    }
    // Transformer faults carry value 21, which is no switchgear kind, so the switchgear population
    // says nothing about them.
    if (fehlerort.ist_transformatorfehler() || id == kSchaltanlagenSonstige) return false;
    return hat_nur_sonstige_schaltanlagen(netz);
}
