// The fault location against the equipment inventory of its fault's
// network record.
#include "zevav/model/cvdnfehlerort.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/infobasis_einstellungen.h"

namespace {

// Decides whether the network record of a fault lists equipment of the kind the fault location
// names. The location is sorted into a class, the class and customer version pick a key of the
// inventory, and the value under that key must be present. Without a network or record, and for
// classes that have no test here, the answer is true, so false means a real contradiction. The
// value 99999999 stands for not filled in.
constexpr double NG_D = 99999999.0;

// Used for values that may be fractions, such as 0.4, which counts as present here but as missing
// in fehlt_anzahl.
bool fehlt(double wert) { return wert == 0.0 || wert == NG_D; }

// Counts: a value below 1 counts as 0.
bool fehlt_anzahl(double wert) { return wert == NG_D || !(wert >= 1.0); }

// Insulation key of a cable kind 4 to 11; -1 for other kinds.
int isolierung_zu_kabel(int art)
{
    // The index is the kind minus 4: kind 7 reads entry 3 and yields key 0. The range test below
    // keeps kinds such as 3 or 99999999 out of the table.
    static const int schluessel[] = {4, 1, 2, 0, 3, 6, 5, 7};
    return art >= 4 && art <= 11 ? schluessel[art - 4] : -1;
}

// Station-type key of the inventory for a station type and insulation.
int stationstyp_schluessel(int typ, int isolierung)
{
    switch (typ) {
    case 6: return isolierung == 2 ? 7 : 8;
    case 9: return isolierung == 2 ? 10 : 11;
    case 12: return isolierung == 2 ? 13 : 14;
    case 15: return 15;
    case 16: return 16;
    default: return -1;
    }
}

}  // namespace

bool CVDNFehlerort::ist_im_netzbestand() const
{
    const auto netz = feigentuemer ? feigentuemer->gib_netz() : nullptr;
    const CGGDatensatz* n = netz ? netz->gib_wertedatensatz() : nullptr;
    if (!n) return true;
    const unsigned v = gib_kundenversion();
    const std::string code = gib_vdn_code();
    const char drittes = code.size() > 2 ? code[2] : '\0';

    if (ist_freileitung()) return !fehlt(n->gib_vdn_freileitungwert(0));
    if (ist_kabel()) {
        const int art = v == 43 ? gib_kabelklasse() : gib_leitungsart();
        double wert = 0.0;
        if (art == 3)
            wert = n->gib_vdn_netzwert(3);
        else if (isolierung_zu_kabel(art) >= 0)
            wert = n->gib_vdn_kabelisolierungwert(isolierung_zu_kabel(art));
        // Version 16 accepts cable kind 3 whatever the record holds, since 1.0 passes the test
        // below.
        if (v == 16 && art == 3) wert = 1.0;
        // In low voltage, versions 17 and 43 ignore the insulation and ask for the same value that
        // kind 3 uses.
        if ((v == 17 || v == 43) && n->ist_niederspannung()) wert = n->gib_vdn_netzwert(3);
        if (fehlt(wert)) return false;
        if (n->ist_schema_i()) {
            if (drittes == '2') return !fehlt_anzahl(n->gib_vdn_kabelisolierungwert(10));
            if (drittes == '3') return !fehlt_anzahl(n->gib_vdn_kabelisolierungwert(11));
        }
        return true;
    }
    if (ist_hausanschlussfehler()) return !fehlt_anzahl(n->gib_vdn_netzwert(4));
    if (ist_verteilerfehler()) return !fehlt_anzahl(n->gib_vdn_netzwert(5));
    // Asked before the station classes, because a transformer fault can also lie in a station; it
    // is then judged by the transformers alone.
    if (ist_transformatorfehler()) return n->hat_netztransformatoren();
    if (ist_ortsnetzstation()) {
        const bool feld = ist_feldfehler();
        const int schluessel = stationstyp_schluessel(gib_stationstyp(), gib_stationsisolierung());
        // Stays 0 when the station type has no key, so such a location is reported as not in the
        // inventory.
        double wert = 0.0;
        if (!feld && n->ist_schema_a())
            wert = n->gib_vdn_stationstypwert(17);
        else if (schluessel >= 0)
            wert = feld ? n->gib_vdn_feldwert(1, schluessel) : n->gib_vdn_stationstypwert(schluessel);
        return !fehlt_anzahl(wert);
    }
    if (ist_schaltanlage() && !n->ist_niederspannung()) {
        const bool feld = ist_feldfehler();
        const int typ = gib_stationstyp();
        double wert = 0.0;
        // Schema A has one value for switchgear, so neither the station type nor the question of a
        // bay fault matters there.
        if (n->ist_schema_a())
            wert = n->gib_vdn_feldwert(1, 19);
        else if (typ >= 0 && typ <= 5)
            wert = feld ? n->gib_vdn_feldwert(1, typ) : n->gib_vdn_stationstypwert(typ);
        if (fehlt_anzahl(wert)) return false;
        if (n->ist_schema_i() && drittes == '8') return !fehlt_anzahl(n->gib_vdn_trennschalterwert(4));
        return true;
    }
    return true;
}
