/*
 * Converts a network's yearly figures between the coded value tables of a data record and the flat
 * form CNetzWerte, and applies the rules for taking over the previous year. lese_netzwerte fills
 * the flat form and schreibe_netzwerte writes it back under matching numeric keys, so a key
 * changed in one has to be changed in the other. Whole numbers and lengths use 99999999 as the
 * unset marker, while texts are empty instead; the small helpers at the top decide when a value is
 * unset, absent or worth writing. Merging works on flat forms and plain component lists and
 * touches no record. The functions share no state.
 */
#include "zevav/master/netzwerte_umsetzung.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/vdncodes.h"

#include <algorithm>
#include <cmath>

namespace {

// The double twin of NETZWERT_NICHT_GESETZT. Both must stay the same number, because int fields
// are passed to setze as double and are compared with this one; 99999999 is exact in a double, so
// == is reliable here.
constexpr double UNGESETZT = 99999999.0;

// Cuts towards zero, so 2.9 becomes 2 and -2.9 becomes -2. The unset marker passes through
// unchanged as 99999999 and is still recognised as an int. The value must fit into an int.
int ganz(double wert)
{
    return static_cast<int>(std::trunc(wert));
}

double zahl(const CQString& text)
{
    return text.toDouble();
}

// Unset counts as 0 where stored and new values are compared.
double vergleichswert(double wert)
{
    return wert == UNGESETZT ? 0.0 : wert;
}

// The three overloads let misch and hat_quantitative_daten treat int, double and text alike. An
// entered 0 counts as absent, just like the unset marker.
bool vorhanden(int wert)
{
    return wert != 0 && wert != NETZWERT_NICHT_GESETZT;
}

bool vorhanden(double wert)
{
    return wert != 0.0 && wert != UNGESETZT;
}

// A text is judged by its number, so a formatted zero such as "0.000" is as absent as an empty
// text.
bool vorhanden(const CQString& text)
{
    return !text.isEmpty() && vorhanden(zahl(text));
}

// Sets a present key, appends a missing one (an unset value is not
// appended).
template <class K>
void setze(CVDNWertliste<K>& tabelle, const K& schluessel, double wert)
{
    // A key already in the table is overwritten even with the unset marker, which is how a cleared
    // field reaches the record. For a missing key, 0 is appended but 99999999 is not, so reading
    // and writing back an unset value adds no entry.
    for (const auto& e : tabelle.eintraege())
        if (e.first == schluessel) {
            tabelle.setze(schluessel, wert);
            return;
        }
    if (wert != UNGESETZT) tabelle.haenge_an(schluessel, wert);
}

void setze(CVDNFeldwerte& tabelle, std::pair<int, int> schluessel, double wert)
{
    // The explicit template argument selects the template above. A plain setze(tabelle, ...) would
    // prefer this overload and call itself without end.
    setze<std::pair<int, int>>(tabelle, schluessel, wert);
}

void setze(CVDNWerte& tabelle, int schluessel, double wert)
{
    setze<int>(tabelle, schluessel, wert);
}

// The current value wins whenever it is present. Otherwise the previous one is copied as it is,
// even if it is itself 0 or unset: current 0 and previous 12 give 12, current 5 and previous 12
// give 5.
template <class T>
void misch(const T& vorjahr, T& aktuell)
{
    if (!vorhanden(aktuell)) aktuell = vorjahr;
}

// Austrian apparent-power keys for fleistung, fleistung_2, _3, _4 by voltage
// group (0: none).
std::array<int, 4> oe_leistungsschluessel(int spgruppe)
{
    // The position in the array is the field, the number is the key. Group 3 maps fleistung to key
    // 8, fleistung_2 to 7 and fleistung_3 to 6, and leaves fleistung_4 without a key. Reading and
    // writing both use this table, so a change here moves both directions together.
    switch (spgruppe) {
    case 1: return {6, 0, 0, 0};
    case 2: return {7, 6, 0, 0};
    case 3: return {8, 7, 6, 0};
    case 4: return {9, 8, 7, 0};
    case 5: return {10, 9, 8, 7};
    case 6: return {11, 0, 0, 0};
    case 7: return {12, 11, 0, 0};
    default: return {0, 0, 0, 0};
    }
}

}  // namespace

int wert_oder_null(int n)
{
    return n == NETZWERT_NICHT_GESETZT ? 0 : n;
}

// The number of decimals must not be negative, since it is cast to unsigned.
CQString zahl_als_text(double x, int stellen)
{
    if (x == UNGESETZT) return CQString();
    return CQString::formatiere_zahl(x, static_cast<unsigned>(stellen));
}

CQString ganzzahl_als_text(int n)
{
    if (n == NETZWERT_NICHT_GESETZT) return CQString();
    return CQString(QString::number(n));
}

int summe_gesetzter(const int* werte, size_t anzahl)
{
    // Tells "nothing set" apart from a real sum of 0: {3, unset, 4} gives 7, {0, unset} gives 0,
    // and unset entries alone give the unset marker. Adding the markers themselves would produce a
    // huge false total.
    bool gesetzt = false;
    long long summe = 0;
    for (size_t i = 0; i < anzahl; ++i) {
        if (werte[i] == NETZWERT_NICHT_GESETZT) continue;
        gesetzt = true;
        summe += werte[i];
    }
    return gesetzt ? static_cast<int>(summe) : NETZWERT_NICHT_GESETZT;
}

CNetzWerte lese_netzwerte(const CGGDatensatzBasis* rec, const CSchluessel& schluessel)
{
    CNetzWerte w;
    const CGGDatensatz* n = rec ? rec->gib_wertedatensatz() : nullptr;
    // Without a record or its values the default CNetzWerte goes back. Its fjahr is then not
    // filled, and vorjahr_zur_anzeige uses an empty fjahr to recognise this case.
    if (!rec || !n) return w;
    const CSchluessel& k = rec->schluessel;
    const bool vik = rec->ist_schema_i();
    const bool summen = rec->ist_schema_b() || vik;
    // Decimals of the apparent powers at keys 5, 17 and 13. Key 16 is always shown with 3.
    const int d = rec->ist_schema_a() ? 6 : 3;

    w.fjahr = CQString(QString::number(k.jahr));
    w.fspgruppe = static_cast<int>(k.spgruppe);
    w.fsternpunkt = static_cast<int>(k.sternpunkt);
    w.fnetzart = static_cast<int>(k.netzart);
    w.ferdseil = static_cast<int>(k.erdseil);
    w.ferdschluss = static_cast<int>(k.erdschluss);
    w.fanzahl_netze = ganz(n->gib_vdn_schutzwert(4));
    w.fkunden = ganz(n->gib_vdn_netzwert(2));
    // For the Austrian scheme from 2015 on, the customer count is taken from the components and
    // replaces the stored value read just before.
    if (rec->ist_oe_schema() && k.jahr > 2014) w.fkunden = n->gib_kunden(0, n->gib_komponenten(true));
    w.fnetzwert6 = ganz(n->gib_vdn_netzwert(6));
    w.fnetzwert5 = ganz(n->gib_vdn_netzwert(5));
    w.fnetzwert4 = ganz(n->gib_vdn_netzwert(4));
    w.fnetzwert7 = ganz(n->gib_vdn_netzwert(7));
    w.fevunummer = k.evunummer;
    w.fnetznummer = k.netz_nr;
    w.fbetriebsstuetzpunkt = rec->fbetriebsstuetzpunkt;
    w.fspgruppe_code = CQString(QString::fromStdString(gib_vdn_spannungsgruppe_code(k.spgruppe)));
    const double nenn = n->gib_vdn_netzwert(0);
    // A nominal voltage of 0 leaves the field at its default instead of showing "0.000". The unset
    // marker is above 0 and does get through, but zahl_als_text turns it into an empty text.
    if (nenn > 0) w.fnennspannung = zahl_als_text(nenn, 3);
    w.fenergie = zahl_als_text(n->gib_vdn_netzwert(1), 6);

    w.ffreileitung1 = n->gib_vdn_freileitungwert(1);
    w.ffreileitung0 = n->gib_vdn_freileitungwert(0);
    w.fkabel2 = n->gib_vdn_kabelisolierungwert(2);
    w.fkabel4 = n->gib_vdn_kabelisolierungwert(4);
    w.fkabel1 = n->gib_vdn_kabelisolierungwert(1);
    w.fkabel0 = n->gib_vdn_kabelisolierungwert(0);
    w.fkabel3 = n->gib_vdn_kabelisolierungwert(3);
    w.fkabel6 = n->gib_vdn_kabelisolierungwert(6);
    w.fkabel5 = n->gib_vdn_kabelisolierungwert(5);
    w.fkabel7 = n->gib_vdn_kabelisolierungwert(7);
    if (vik) {
        w.fkabel10 = ganz(n->gib_vdn_kabelisolierungwert(10));
        w.fkabel11 = ganz(n->gib_vdn_kabelisolierungwert(11));
    }
    w.fnetzart_industrie = ganz(n->gib_vdn_netzwert(8));
    w.fnetzwert3 = zahl_als_text(n->gib_vdn_netzwert(3), 3);

    // Slot i of both arrays belongs to code i of NETZWERTE_STATIONSCODES, not to the code's own
    // number. The writing loops rely on the same pairing.
    for (size_t i = 0; i < NETZWERTE_STATIONSCODES.size(); ++i) {
        w.fstationen[i] = ganz(n->gib_vdn_stationstypwert(NETZWERTE_STATIONSCODES[i]));
        w.fstationsfelder[i] = ganz(n->gib_vdn_feldwert(1, NETZWERTE_STATIONSCODES[i]));
    }
    if (rec->ist_schema_b()) w.fstationen26 = ganz(n->gib_vdn_stationstypwert(26));
    w.fstationen20 = ganz(n->gib_vdn_stationstypwert(20));
    w.fstationsfelder19 = ganz(n->gib_vdn_feldwert(1, 19));
    for (size_t i = 0; i < NETZWERTE_ANLAGENCODES.size(); ++i) {
        const int code = NETZWERTE_ANLAGENCODES[i];
        // Outside the VIK scheme the slot is skipped, not removed, so it keeps its default and the
        // other slots keep their positions.
        if (code == 5 && !vik) continue;
        w.fanlagen[i] = ganz(n->gib_vdn_stationstypwert(code));
        w.fanlagenfelder[i] = ganz(n->gib_vdn_feldwert(1, code));
    }
    // These schemes get their totals added up from the single values; the others read the stored
    // totals under keys 17 and 18. fstationsfelder_summe is filled only in the first case.
    if (summen) {
        w.fstationen_summe = summe_gesetzter(w.fstationen.data(), w.fstationen.size());
        w.fstationsfelder_summe = summe_gesetzter(w.fstationsfelder.data(), w.fstationsfelder.size());
        // Code 5 (last) only for the VIK scheme.
        w.fanlagen_summe = summe_gesetzter(w.fanlagen.data(), vik ? w.fanlagen.size() : w.fanlagen.size() - 1);
    } else {
        w.fstationen_summe = ganz(n->gib_vdn_stationstypwert(17));
        w.fanlagen_summe = ganz(n->gib_vdn_stationstypwert(18));
    }

    w.fleistungsschalter = ganz(n->gib_vdn_leistungsschalterwert(8));
    w.ftrennschalter0 = ganz(n->gib_vdn_trennschalterwert(0));
    w.ftrennschalter1 = ganz(n->gib_vdn_trennschalterwert(1));
    if (vik) w.ftrennschalter4 = ganz(n->gib_vdn_trennschalterwert(4));
    w.ftrafo5 = ganz(n->gib_vdn_transformatorwert(5));
    w.ftrafo6 = ganz(n->gib_vdn_transformatorwert(6));

    w.fleistung16 = zahl_als_text(n->gib_vdn_scheinleistungwert(16), 3);
    w.fleistung = zahl_als_text(n->gib_vdn_scheinleistungwert(5), d);
    w.fleistung17 = zahl_als_text(n->gib_vdn_scheinleistungwert(17), d);
    w.fleistung13 = zahl_als_text(n->gib_vdn_scheinleistungwert(13), d);
    if (rec->ist_oe_schema()) {
        // The group comes from the key passed in, not from rec->schluessel as everything above
        // does. For a group with keys, fleistung is overwritten here, so this has to follow the
        // general reading of key 5; for a group without keys that value remains.
        const auto s = oe_leistungsschluessel(static_cast<int>(schluessel.spgruppe));
        CQString* ziele[4] = {&w.fleistung, &w.fleistung_2, &w.fleistung_3, &w.fleistung_4};
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] != 0) *ziele[i] = zahl_als_text(n->gib_vdn_scheinleistungwert(s[i]), 3);
    }
    return w;
}

// The result is meant for SNetzSchreibOptionen: where it is true, schreibe_netzwerte leaves the
// stored customer count alone and does not compare it either.
bool kunden_beibehalten(const CGGDatensatzBasis& netz, bool ms_netz_beinhaltet_ns_kunden)
{
    return netz.ist_oe_schema() && netz.ist_mittelspannung() && !ms_netz_beinhaltet_ns_kunden;
}

bool schreibe_netzwerte(const CSchluessel& schluessel, const CNetzWerte& w, CGGDatensatz& n,
                        const SNetzSchreibOptionen& optionen)
{
    bool tarif = false;
    const bool vik = n.ist_schema_i();
    // Only these four parts of the key are taken from w. Year, voltage group, utility number and
    // network number identify the record and are not changed here.
    CSchluessel& k = n.schluessel;
    k.sternpunkt = static_cast<ESternpunkt>(w.fsternpunkt);
    k.netzart = static_cast<ENetzart>(w.fnetzart);
    k.erdseil = static_cast<EErdseil>(w.ferdseil);
    k.erdschluss = static_cast<EErdschlusserfassung>(w.ferdschluss);

    setze(n.fnetz, 8, w.fnetzart_industrie);
    n.fbetriebsstuetzpunkt = w.fbetriebsstuetzpunkt;
    setze(n.fnetz, 0, zahl(w.fnennspannung));
    setze(n.fschutz, 4, w.fanzahl_netze);
    setze(n.fnetz, 1, zahl(w.fenergie));

    if (!optionen.kunden_beibehalten) {
        // The comparison has to come before setze, or the new value would be compared with itself.
        // Stored unset against new 0 is no change, because vergleichswert makes both 0; stored 100
        // against new 120 is one.
        if (vergleichswert(n.gib_vdn_netzwert(2)) != vergleichswert(w.fkunden)) tarif = true;
        setze(n.fnetz, 2, w.fkunden);
    }

    setze(n.fnetz, 6, w.fnetzwert6);
    setze(n.fnetz, 7, w.fnetzwert7);
    setze(n.fnetz, 5, w.fnetzwert5);
    setze(n.fnetz, 3, zahl(w.fnetzwert3));
    setze(n.fstationstyp, 17, w.fstationen_summe);
    setze(n.fstationstyp, 20, w.fstationen20);
    setze(n.fstationstyp, 18, w.fanlagen_summe);
    setze(n.fnetz, 4, w.fnetzwert4);
    // The field counts are keyed by a pair; its first part is 1 throughout this file and the
    // second is the station code.
    setze(n.ffelder, {1, 19}, w.fstationsfelder19);

    setze(n.ffreileitung, 0, w.ffreileitung0);
    setze(n.ffreileitung, 1, w.ffreileitung1);
    setze(n.fkabelisolierung, 0, w.fkabel0);
    setze(n.fkabelisolierung, 1, w.fkabel1);
    setze(n.fkabelisolierung, 2, w.fkabel2);
    setze(n.fkabelisolierung, 3, w.fkabel3);
    setze(n.fkabelisolierung, 4, w.fkabel4);
    setze(n.fkabelisolierung, 5, w.fkabel5);
    setze(n.fkabelisolierung, 6, w.fkabel6);
    setze(n.fkabelisolierung, 7, w.fkabel7);
    if (vik) {
        setze(n.fkabelisolierung, 10, w.fkabel10);
        setze(n.fkabelisolierung, 11, w.fkabel11);
    }

    for (size_t i = 0; i < NETZWERTE_STATIONSCODES.size(); ++i)
        setze(n.fstationstyp, NETZWERTE_STATIONSCODES[i], w.fstationen[i]);
    setze(n.fstationstyp, 20, w.fstationen20);
    setze(n.fstationstyp, 26, w.fstationen26);
    for (size_t i = 0; i < NETZWERTE_STATIONSCODES.size(); ++i)
        setze(n.ffelder, {1, NETZWERTE_STATIONSCODES[i]}, w.fstationsfelder[i]);

    for (size_t i = 0; i < NETZWERTE_ANLAGENCODES.size(); ++i) {
        const int code = NETZWERTE_ANLAGENCODES[i];
        if (code == 5 && !vik) continue;
        setze(n.fstationstyp, code, w.fanlagen[i]);
        setze(n.ffelder, {1, code}, w.fanlagenfelder[i]);
    }

    setze(n.fleistungsschalter, 8, w.fleistungsschalter);
    setze(n.ftrennschalter, 0, w.ftrennschalter0);
    setze(n.ftrennschalter, 1, w.ftrennschalter1);
    if (vik) setze(n.ftrennschalter, 4, w.ftrennschalter4);
    setze(n.ftransformator, 5, w.ftrafo5);
    setze(n.ftransformator, 6, w.ftrafo6);

    setze(n.fscheinleistung, 16, zahl(w.fleistung16));
    // As with the customers, the stored value is compared before the next line replaces it.
    if (vergleichswert(n.gib_vdn_scheinleistungwert(5)) != zahl(w.fleistung)) tarif = true;
    setze(n.fscheinleistung, 5, zahl(w.fleistung));
    setze(n.fscheinleistung, 17, zahl(w.fleistung17));
    if (vergleichswert(n.gib_vdn_scheinleistungwert(13)) != zahl(w.fleistung13)) tarif = true;
    setze(n.fscheinleistung, 13, zahl(w.fleistung13));

    if (n.ist_oe_schema()) {
        // Clears the keys of every voltage group before writing those of the current one. After a
        // change from group 3 to group 4, key 6 would otherwise keep its old power, because group
        // 4 writes only 9, 8 and 7. Keys 17 and 13 are not affected. As 0 is not the unset marker,
        // missing keys are appended with 0.
        setze(n.fscheinleistung, 5, 0);
        setze(n.fscheinleistung, 16, 0);
        for (int s = 6; s <= 12; ++s) setze(n.fscheinleistung, s, 0);
        const auto s = oe_leistungsschluessel(static_cast<int>(schluessel.spgruppe));
        const CQString* quellen[4] = {&w.fleistung, &w.fleistung_2, &w.fleistung_3, &w.fleistung_4};
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] != 0) setze(n.fscheinleistung, s[i], zahl(*quellen[i]));
    }
    return tarif;
}

CQString als_nulltext(const CQString& text)
{
    if (text.isEmpty() || text == QLatin1String("0")) return CQString("0.");
    return text;
}

// Takes its argument by value, so the caller's record keeps the unshifted codes. The result is for
// display only; writing it back would store codes that are one too high.
CNetzWerte vorjahr_zur_anzeige(CNetzWerte w)
{
    // Without a previous year's record its key values are unset, not codes.
    if (w.fjahr.isEmpty()) w.fsternpunkt = w.fnetzart = w.ferdseil = w.ferdschluss = NETZWERT_NICHT_GESETZT;
    // The marker must not be counted up: 99999999 + 1 would no longer be recognised as unset. A
    // code of 2 becomes 3.
    if (w.fnetzart != NETZWERT_NICHT_GESETZT) ++w.fnetzart;
    if (w.ferdschluss != NETZWERT_NICHT_GESETZT) ++w.ferdschluss;
    return w;
}

bool hat_quantitative_daten(const CNetzWerte& w)
{
    // Stops at the first present value. General figures such as customers, energy and nominal
    // voltage are not looked at, so a network with only those counts as having no quantitative
    // data.
    for (double x : {w.ffreileitung1, w.ffreileitung0, w.fkabel2, w.fkabel4, w.fkabel1, w.fkabel0, w.fkabel3,
                     w.fkabel6, w.fkabel5, w.fkabel7})
        if (vorhanden(x)) return true;
    std::vector<int> ganze = {w.fkabel10, w.fkabel11};
    ganze.insert(ganze.end(), w.fstationen.begin(), w.fstationen.end());
    ganze.insert(ganze.end(), {w.fstationen26, w.fstationen20, w.fstationen_summe, w.fanlagen_summe});
    ganze.insert(ganze.end(), w.fstationsfelder.begin(), w.fstationsfelder.end());
    ganze.insert(ganze.end(), {w.fstationsfelder_summe, w.fstationsfelder19});
    ganze.insert(ganze.end(), w.fanlagen.begin(), w.fanlagen.end());
    ganze.insert(ganze.end(), w.fanlagenfelder.begin(), w.fanlagenfelder.end());
    ganze.insert(ganze.end(), {w.fleistungsschalter, w.ftrennschalter0, w.ftrennschalter1, w.ftrennschalter4,
                               w.ftrafo5, w.ftrafo6});
    for (int x : ganze)
        if (vorhanden(x)) return true;
    for (const CQString* t : {&w.fleistung16, &w.fleistung, &w.fleistung17, &w.fleistung_2, &w.fleistung_3,
                              &w.fleistung_4, &w.fleistung13})
        if (vorhanden(*t)) return true;
    return false;
}

// Changes only a; v stays as read. Key values such as fsternpunkt or fnetzart are not merged. The
// totals are merged as values of their own and are not added up again from the merged parts.
void mische_vorjahreswerte(const CNetzWerte& v, CNetzWerte& a, bool vik)
{
    misch(v.fnennspannung, a.fnennspannung);
    misch(v.fenergie, a.fenergie);
    misch(v.fnetzwert3, a.fnetzwert3);
    misch(v.fkunden, a.fkunden);
    misch(v.fnetzwert5, a.fnetzwert5);
    misch(v.fnetzwert6, a.fnetzwert6);
    misch(v.fnetzwert7, a.fnetzwert7);
    misch(v.fanzahl_netze, a.fanzahl_netze);

    misch(v.ffreileitung0, a.ffreileitung0);
    misch(v.ffreileitung1, a.ffreileitung1);
    misch(v.fkabel0, a.fkabel0);
    misch(v.fkabel1, a.fkabel1);
    misch(v.fkabel2, a.fkabel2);
    misch(v.fkabel3, a.fkabel3);
    misch(v.fkabel4, a.fkabel4);
    misch(v.fkabel5, a.fkabel5);
    misch(v.fkabel6, a.fkabel6);
    misch(v.fkabel7, a.fkabel7);
    misch(v.fkabel10, a.fkabel10);
    misch(v.fkabel11, a.fkabel11);

    // One bound serves both arrays, so stations and their fields must keep the same length.
    for (size_t i = 0; i < a.fstationen.size(); ++i) {
        misch(v.fstationen[i], a.fstationen[i]);
        misch(v.fstationsfelder[i], a.fstationsfelder[i]);
    }
    misch(v.fstationen_summe, a.fstationen_summe);
    misch(v.fstationsfelder_summe, a.fstationsfelder_summe);
    misch(v.fanlagen_summe, a.fanlagen_summe);
    misch(v.fstationen20, a.fstationen20);
    for (size_t i = 0; i < a.fanlagen.size(); ++i) {
        if (NETZWERTE_ANLAGENCODES[i] == 5 && !vik) continue;
        misch(v.fanlagen[i], a.fanlagen[i]);
        misch(v.fanlagenfelder[i], a.fanlagenfelder[i]);
    }

    misch(v.fleistungsschalter, a.fleistungsschalter);
    misch(v.ftrennschalter0, a.ftrennschalter0);
    misch(v.ftrennschalter1, a.ftrennschalter1);
    if (vik) misch(v.ftrennschalter4, a.ftrennschalter4);
    misch(v.ftrafo5, a.ftrafo5);
    misch(v.ftrafo6, a.ftrafo6);

    misch(v.fleistung16, a.fleistung16);
    misch(v.fleistung, a.fleistung);
    misch(v.fleistung_2, a.fleistung_2);
    misch(v.fleistung_3, a.fleistung_3);
    misch(v.fleistung_4, a.fleistung_4);
    misch(v.fleistung13, a.fleistung13);
}

std::vector<int32_t> uebernimm_komponenten(const std::vector<int32_t>& aktuell,
                                           const std::vector<int32_t>& vorjahr, bool mischen)
{
    // Both inputs are brought to N entries first: shorter lists are filled up with 0 and longer
    // ones are cut, so the last loop can index all three without checks.
    constexpr size_t N = CGGDatensatz::ANZAHL_KOMPONENTEN;
    std::vector<int32_t> a(N, 0), v(N, 0), ergebnis(N, 0);
    for (size_t i = 0; i < std::min(N, aktuell.size()); ++i)
        if (aktuell[i] != NETZWERT_NICHT_GESETZT) a[i] = aktuell[i];
    for (size_t i = 0; i < std::min(N, vorjahr.size()); ++i)
        if (vorjahr[i] != NETZWERT_NICHT_GESETZT) v[i] = vorjahr[i];
    // With current {5, 0, unset} and previous {1, 2, 3}, merging gives {5, 2, 3}; without merging
    // the current list is ignored and the result is {1, 2, 3}. A negative current entry also gives
    // way to the previous one.
    for (size_t i = 0; i < N; ++i) ergebnis[i] = (mischen && a[i] > 0) ? a[i] : v[i];
    return ergebnis;
}
