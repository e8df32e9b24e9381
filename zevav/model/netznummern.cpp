/*
 * Finds and proposes network numbers by scanning the process-wide list, and finds, creates and
 * fills the aggregate networks that sum up other networks. gib_summennetz and erzeuge_summennetz
 * derive the aggregate's operator and number from the given network by the same helpers, so one
 * finds what the other created. erzeuge_summennetz does not search the list itself, so a caller
 * that wants a single aggregate per group asks gib_summennetz first. Values reach an aggregate
 * through addiere_werte, one network per call.
 */
#include "zevav/model/netznummern.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stoerungsnummer_vorschlag.h"
#include "zevav/model/vdncodes.h"

namespace {

bool gleicher_betreiber(const CGGDatensatzBasis& netz, const CSchluessel& s)
{
    return netz.schluessel.jahr == s.jahr && netz.schluessel.evunummer == s.evunummer;
}

// The key of the network's aggregate before operator and number are set.
CSchluessel summen_schluessel(const CGGDatensatzBasis& netz)
{
    CSchluessel s = netz.schluessel;
    // The copied key brings the network's own entries along; each slot is set to null so that the
    // aggregate's key carries none of them.
    for (int i = 0; i < CSchluessel::ANZAHL_EINGABEN; ++i) s.setze_eingabe(i, nullptr);
    // Low-impedance networks share one aggregate whatever their earth-fault setting, because the
    // setting is folded into one value before the number is built.
    if (s.sternpunkt == E_STERNPUNKT_NIEDEROHMIG && s.erdschluss != E_ERDSCHLUSS_KEINE) s.erdschluss = E_ERDSCHLUSS_KEINE;
    return s;
}

}  // namespace

CQString gib_letzte_netznummer(CSchluessel schluessel)
{
    const CGGDatensatzBasis* letztes = nullptr;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || !gleicher_betreiber(*netz, schluessel)) continue;
        if (netz->ist_oe_schema() && netz->ist_niederspannung()) continue;
        // Testing for "not earlier" lets an equal time replace the hit: creation times 10:00,
        // 11:00, 11:00 end with the third network.
        if (!letztes || !(netz->fzeitersteaenderung < letztes->fzeitersteaenderung)) letztes = netz.get();
    }
    return letztes ? letztes->schluessel.netz_nr : CQString("");
}

CQString gib_neue_netznummer(const CSchluessel& schluessel)
{
    // The callback answers whether a number is taken, the reverse of ist_netznummer_frei. It
    // excepts no network, so numbers of the Austrian low-voltage networks skipped above count as
    // taken too.
    return CQString(schlage_nummer_vor(gib_letzte_netznummer(schluessel), [&](const QString& k) {
        return !ist_netznummer_frei(CQString(k), schluessel, nullptr);
    }));
}

bool ist_netznummer_frei(const CQString& nummer, const CSchluessel& schluessel, const CNetzZeiger& ausser)
{
    for (const CNetzZeiger& netz : gib_netzliste()) {
        // The exception goes by object identity, not by key; a null ausser excepts nothing.
        if (!netz || (ausser && netz == ausser)) continue;
        if (gleicher_betreiber(*netz, schluessel) && netz->schluessel.netz_nr == nummer) return false;
    }
    return true;
}

bool ist_summen_evu(const CQString& evunummer)
{
    // These are the values gib_summen_evu can return; both places must change together.
    return evunummer == QLatin1String("9996") || evunummer == QLatin1String("9997") ||
           evunummer == QLatin1String("9998");
}

// ---- aggregate networks ----

CQString CGGDatensatz::gib_summen_evu(const CGGDatensatzBasis& netz)
{
    // Highest voltage is decided before the operator class, so such a network of a class "w"
    // operator still goes to 9996.
    if (netz.ist_hoechstspannung()) return CQString("9996");
    if (gib_betreiberklasse(netz.schluessel.evunummer) == QLatin1String("w")) return CQString("9997");
    return CQString("9998");
}

CQString CGGDatensatz::gib_summennetz_nummer(const CGGDatensatzBasis& netz)
{
    const CSchluessel s = summen_schluessel(netz);
    // With the codes V, N, S and E for the four parts the number is V_NS_E, and for schema A just
    // V_N.
    std::string nummer = gib_vdn_spannungsgruppe_code(s.spgruppe) + "_" + gib_vdn_netzart_code(s.netzart);
    if (!netz.ist_schema_a())
        nummer += gib_vdn_sternpunkt_code(s.sternpunkt) + "_" + gib_vdn_erdschluss_code(s.erdschluss);
    return CQString(nummer);
}

std::shared_ptr<CGGDatensatz> CGGDatensatz::gib_summennetz(const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    if (!netz) return nullptr;
    const CQString evu = gib_summen_evu(*netz);
    const CQString nummer = gib_summennetz_nummer(*netz);
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        // The cast gives null for an empty entry and for a record of another class, so the one
        // test below covers both.
        auto summe = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (summe && summe->schluessel.jahr == netz->schluessel.jahr && summe->schluessel.evunummer == evu &&
            summe->schluessel.netz_nr == nummer)
            return summe;
    }
    return nullptr;
}

std::shared_ptr<CGGDatensatz> CGGDatensatz::erzeuge_summennetz(const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    if (!netz) return nullptr;
    CSchluessel s = summen_schluessel(*netz);
    s.evunummer = gib_summen_evu(*netz);
    s.netz_nr = gib_summennetz_nummer(*netz);
    std::shared_ptr<CGGDatensatz> summe = CGGDatensaetze::neuesNetz(s);
    if (!summe) return nullptr;
    summe->fschema = netz->fschema;
    // Start value that stays for a group outside 0 to 6; group 2, for example, gives 20.0.
    double spannung = 380.0;
    switch (static_cast<int>(s.spgruppe)) {
    case 0: spannung = 0.4; break;
    case 1: spannung = 10.0; break;
    case 2: spannung = 20.0; break;
    case 3: spannung = 30.0; break;
    case 4: spannung = 60.0; break;
    case 5: spannung = 110.0; break;
    case 6: spannung = 220.0; break;
    default: break;
    }
    summe->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, spannung);
    return summe;
}

void CGGDatensatz::addiere_werte(CGGDatensatz& summe, const CGGDatensatz& netz)
{
    for (const SVDNTabelle& t : gib_vdn_tabellen()) {
        for (int schluessel : t.summiert) {
            // A value not set is the number 99999999 and would swamp the sum, so it is skipped:
            // 12.5, not set and 7.5 add up to 20.0.
            const double wert = (netz.*t.tabelle).gib(schluessel);
            if (ist_wert_gesetzt(wert)) (summe.*t.tabelle).addiere(schluessel, wert);
        }
    }
    for (int typ : gib_vdn_feld_typen_summiert()) {
        const double wert = netz.gib_vdn_feldwert(E_VDN_ELEMENT_FELD, typ);
        if (ist_wert_gesetzt(wert)) summe.addiere_vdn_feldwert(E_VDN_ELEMENT_FELD, typ, wert);
    }
}
