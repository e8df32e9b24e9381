// Creation of networks and virtual networks, the index rebuild and the
// carry-over of a network's master data into a new year.
#include "zevav/model/cggdatensaetze.h"

#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

CQString netztext(const CSchluessel& schluessel) { return gib_netztext(schluessel, CQString(""), 3, false); }

// Since it never returns, callers can rely on the tested condition afterwards, as neuesNetz does
// when it dereferences the server's answer.
[[noreturn]] void wirf(const char* methode, const CQString& text)
{
    throw CQFehler(E_EINGABEFEHLER, nullptr, CQString(methode), text);
}

// Index keys hold none of the input fields bound to a form's key.
CSchluessel ohne_eingaben(CSchluessel schluessel)
{
    for (int i = 0; i < CSchluessel::ANZAHL_EINGABEN; ++i) schluessel.setze_eingabe(i, nullptr);
    return schluessel;
}

// Names a table by pointer to member, so one static list serves any record: the carry-over reads
// the source and writes the target through the same entry.
struct STabelle {
    CVDNWerte CGGDatensatz::*tabelle;
    std::vector<int> schluessel;
};

// Both ends are included and weitere follows unsorted: bereich(0, 7, {10, 11, 8}) gives 0 to 7,
// then 10, 11, 8.
std::vector<int> bereich(int von, int bis, std::initializer_list<int> weitere = {})
{
    std::vector<int> werte;
    for (int i = von; i <= bis; ++i) werte.push_back(i);
    werte.insert(werte.end(), weitere);
    return werte;
}

// The entries a new network is created with, in creation order.
const std::vector<STabelle>& neue_eintraege()
{
    static const std::vector<STabelle> tabellen = {
        {&CGGDatensatz::fnetz, {8, 0, 1, 2, 6, 7, 3, 4, 5}},
        {&CGGDatensatz::fschutz, {4}},
        {&CGGDatensatz::fstationstyp, {17, 18, 15, 12, 13, 14, 9, 10, 11, 6, 7, 8, 16, 20, 26, 1, 2, 3, 4, 0, 5}},
        {&CGGDatensatz::ffreileitung, {0, 1, 2, 3}},
        {&CGGDatensatz::fmast, {0, 1, 2, 3, 4}},
        {&CGGDatensatz::fkabelisolierung, {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}},
        {&CGGDatensatz::fstromkreis, {0, 1}},
        {&CGGDatensatz::ftrennschalter, {1, 0, 2, 4}},
        {&CGGDatensatz::fkabelmuffe, {0, 1, 2, 3, 4, 5, 6, 8}},
        {&CGGDatensatz::fendverschluss, bereich(0, 22, {24})},
        {&CGGDatensatz::fleistungsschalter_ku, {0, 1, 2, 3, 4, 5, 6, 8}},
        {&CGGDatensatz::fleistungsschalter, {0, 1, 2, 3, 4, 5, 6, 8}},
        {&CGGDatensatz::ftransformator, {0, 1, 2, 3, 4, 5, 6, 8}},
        {&CGGDatensatz::fspule, {0, 1, 2, 3, 5}},
        {&CGGDatensatz::fableiter, {0, 1, 2, 3}},
        {&CGGDatensatz::fscheinleistung, {0, 1, 2, 3, 4, 5, 17, 6, 7, 8, 9, 10, 11, 12, 13, 16, 14, 15}},
        {&CGGDatensatz::fwandler, {0, 1, 2}},
        {&CGGDatensatz::fschalter, {0, 1}},
    };
    return tabellen;
}

// Types for ffelder, which is keyed by the pair of E_VDN_ELEMENT_FELD and type and therefore does
// not fit into STabelle.
const std::vector<int>& neue_feldtypen()
{
    static const std::vector<int> typen = {19, 15, 12, 13, 14, 9, 10, 11, 6, 7, 8, 16, 1, 2, 3, 4, 0, 5};
    return typen;
}

// The entries the carry-over copies, in copy order.
const std::vector<STabelle>& uebernommene_eintraege()
{
    static const std::vector<STabelle> tabellen = {
        {&CGGDatensatz::fnetz, {0, 1, 8, 3, 4, 2, 6, 5, 7}},
        {&CGGDatensatz::fschutz, {4}},
        {&CGGDatensatz::fstationstyp, {17, 18, 15, 13, 14, 10, 11, 7, 8, 16, 20, 26, 1, 2, 3, 4, 0, 12, 9, 6}},
        {&CGGDatensatz::ffreileitung, {0, 1, 2, 3}},
        {&CGGDatensatz::fkabelisolierung, bereich(0, 7, {10, 11, 8})},
        {&CGGDatensatz::fleistungsschalter, {8, 0, 1, 2, 3, 4, 5, 6}},
        {&CGGDatensatz::ftrennschalter, {1, 4, 0, 2}},
        {&CGGDatensatz::ftransformator, {5, 6, 0, 1, 2, 3, 4, 8}},
        {&CGGDatensatz::fscheinleistung, {16, 5, 17, 6, 7, 8, 9, 10, 11, 12, 13, 0, 1, 2, 3, 4, 14, 15}},
        {&CGGDatensatz::fmast, bereich(0, 4)},
        {&CGGDatensatz::fstromkreis, {0, 1}},
        {&CGGDatensatz::fkabelmuffe, bereich(0, 6, {8})},
        {&CGGDatensatz::fendverschluss, bereich(0, 22, {24})},
        {&CGGDatensatz::fleistungsschalter_ku, bereich(0, 6, {8})},
        {&CGGDatensatz::fspule, {0, 1, 2, 3, 5}},
        {&CGGDatensatz::fableiter, bereich(0, 3)},
        {&CGGDatensatz::fwandler, {0, 1, 2}},
        {&CGGDatensatz::fschalter, {0, 1}},
    };
    return tabellen;
}

// Type 5 is created in a new network but is not in this list, nor is key 5 of fstationstyp in the
// one above; the target keeps its own values for both.
const std::vector<int>& uebernommene_feldtypen()
{
    static const std::vector<int> typen = {19, 15, 13, 14, 10, 11, 7, 8, 16, 1, 2, 3, 4, 0, 12, 9, 6};
    return typen;
}

// Capture mode of a new network under the setting.
uint32_t neuer_erfassungsmodus(const CGGDatensatz& netz)
{
    // Settings 2 and 3 stay as they are except at 0.4 kV, which gives E_SCHEMA_OE_A. Setting 4
    // stays for every voltage. Any other setting stays too, unless the network is low voltage,
    // which gives E_SCHEMA_FNN_A. The voltage group in the key must be filled in before the call.
    const unsigned einstellung = gib_erfassungsmodus();
    const bool oesterreich = einstellung == 2 || einstellung == 3;
    if (oesterreich && netz.schluessel.spgruppe == E_SPG_0_4KV) return E_SCHEMA_OE_A;
    if (!oesterreich && einstellung != 4 && netz.ist_niederspannung()) return E_SCHEMA_FNN_A;
    return einstellung;
}

// Total over the network's own components and those of the low-voltage networks it feeds. If its
// own list does not have full length the result is 0, whatever the fed networks hold.
int komponentensumme(const CGGDatensatz& netz)
{
    if (netz.fkomponenten.size() != CGGDatensatz::ANZAHL_KOMPONENTEN) return 0;
    // A not-set entry is no term.
    const auto summe = [](const std::vector<int32_t>& liste) {
        int gesamt = 0;
        for (int32_t wert : liste)
            if (wert != CGGDatensatzBasis::NICHT_GESETZT) gesamt += wert;
        return gesamt;
    };
    int gesamt = summe(netz.fkomponenten);
    // The network itself is skipped should it be among the fed ones, so that it is not counted
    // twice; fed networks without a full-length list add nothing.
    for (const auto& ns : gib_gespeiste_ns_netze(netz))
        if (ns.get() != &netz && ns->fkomponenten.size() == CGGDatensatz::ANZAHL_KOMPONENTEN)
            gesamt += summe(ns->fkomponenten);
    return gesamt;
}

}  // namespace

// Creates a network with zero entries and enters it in the year set, index and list. The session
// mode decides where duplicates are looked for: mode 2 asks the server, mode 1 the local index,
// and any other mode creates nothing and returns null. An existing network ends in an exception
// before anything is changed.
std::shared_ptr<CGGDatensatz> CGGDatensaetze::neuesNetz(const CSchluessel& schluessel)
{
    const int modus = CSessionVars::gib_instanz().gib_modus();
    if (modus == 2) {
        // Three outcomes: no value when the service is not installed or gives no answer, which
        // must not pass for "does not exist", otherwise true or false.
        const std::optional<bool> vorhanden = gib_netz_server_dienste().ist_netz_vorhanden
                                                  ? gib_netz_server_dienste().ist_netz_vorhanden(schluessel)
                                                  : std::nullopt;
        if (!vorhanden) wirf("neuesNetz", CQString("keine Antwort vom Server, Anfrage istNetzVorhanden()"));
        if (*vorhanden) wirf("neuesNetz", tr("Netz ist bereits vorhanden !"));
    } else if (modus == 1) {
        if (gib_netz_index().count(schluessel))
            wirf("neuesNetz", CQString(tr("Netz %1 ist bereits vorhanden !").arg(netztext(schluessel))));
    } else {
        return nullptr;
    }

    auto netz = std::make_shared<CGGDatensatz>();
    // Copied member by member, so input fields bound to the caller's key do not get into the
    // index. The key has to be complete before the emplace below, because the index stores its own
    // copy of it.
    CSchluessel& k = netz->schluessel;
    k.spgruppe = schluessel.spgruppe;
    k.sternpunkt = schluessel.sternpunkt;
    k.evunummer = schluessel.evunummer;
    k.netz_nr = schluessel.netz_nr;
    k.netzart = schluessel.netzart;
    k.erdseil = schluessel.erdseil;
    k.erdschluss = schluessel.erdschluss;
    k.jahr = schluessel.jahr;
    gib_netzjahre_aenderbar().insert(k.jahr);
    gib_netz_index().emplace(k, netz);
    gib_netzliste().push_back(netz);

    for (const STabelle& t : neue_eintraege())
        for (int s : t.schluessel) ((*netz).*(t.tabelle)).addiere(s, 0);
    for (int typ : neue_feldtypen()) netz->ffelder.addiere({E_VDN_ELEMENT_FELD, typ}, 0);

    // Comes after the key is filled, since the mode depends on the voltage group.
    netz->fschema = neuer_erfassungsmodus(*netz);
    return netz;
}

// Identity is the mother's key plus netz_nr, so the same number may occur under different mothers.
// The mother is passed only as a key; linking the record itself is left to erzeuge_virtuelles_netz
// or verknuepfe_mutternetze.
std::shared_ptr<CGGDatensatzVirtuell> CGGDatensaetze::neuesVirtNetz(const CSchluessel& mutter_schluessel,
                                                                     const CQString& netz_nr,
                                                                     const CQString& beschreibung)
{
    const CVirtNetzSchluessel indexschluessel(ohne_eingaben(mutter_schluessel), netz_nr);
    if (gib_virtnetz_index().count(indexschluessel))
        wirf("neuesVirtNetz",
             CQString(tr("virtuelles Netz %1 ist bereits vorhanden !").arg(netztext(mutter_schluessel))));
    auto netz = std::make_shared<CGGDatensatzVirtuell>(mutter_schluessel, netz_nr, beschreibung);
    gib_netzjahre_aenderbar().insert(mutter_schluessel.jahr);
    gib_virtnetz_index().emplace(indexschluessel, netz);
    gib_netzliste().push_back(netz);
    return netz;
}

// Returns null without a mother. A duplicate number throws from neuesVirtNetz before anything is
// linked.
std::shared_ptr<CGGDatensatzVirtuell> CGGDatensaetze::erzeuge_virtuelles_netz(
    const std::shared_ptr<CGGDatensatz>& mutter, const CQString& netz_nr, const CQString& beschreibung)
{
    if (!mutter) return nullptr;
    auto netz = neuesVirtNetz(mutter->schluessel, netz_nr, beschreibung);
    netz->setze_mutternetz(mutter);
    return netz;
}

// Looks up each mother by the key part of the virtual index, so the real networks must be indexed
// before this runs.
void CGGDatensaetze::verknuepfe_mutternetze()
{
    for (auto& eintrag : gib_virtnetz_index())
        if (eintrag.second) eintrag.second->setze_mutternetz(gib_netz_zu_schluessel(eintrag.first.first));
}

// Rebuilds the year set and both indexes from the network list, which is the authority here and is
// not changed. Needed when keys of listed records have changed, because the indexes hold copies of
// the keys.
void CGGDatensaetze::aktualisiere_felder()
{
    auto& jahre = gib_netzjahre_aenderbar();
    auto& index = gib_netz_index();
    auto& virtuell = gib_virtnetz_index();
    // The old entries are released only when the function ends, so that a
    // record released with them finds consistent containers.
    jahre.clear();
    CVirtNetzIndex alt_virtuell;
    alt_virtuell.swap(virtuell);
    CNetzIndex alt_index;
    alt_index.swap(index);
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        if (auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag)) {
            jahre.insert(netz->schluessel.jahr);
            // emplace does not overwrite, so a second record with an equal key shows up as false
            // and throws. The containers then hold just the entries handled up to that point.
            if (!index.emplace(ohne_eingaben(netz->schluessel), netz).second)
                wirf("aktualisiere_felder",
                     CQString(tr("Netz %1 ist bereits vorhanden !").arg(netztext(netz->schluessel))));
        } else if (auto v = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(eintrag)) {
            // The index key is built from the mother's present key, so without a mother there is
            // none: such a record stays in the list but enters neither the index nor the year set.
            const auto mutter = v->gib_mutternetz();
            if (!mutter) continue;
            jahre.insert(mutter->schluessel.jahr);
            if (!virtuell.emplace(CVirtNetzSchluessel(ohne_eingaben(mutter->schluessel), v->schluessel.netz_nr), v)
                     .second)
                wirf("aktualisiere_felder",
                     CQString(tr("virtuelles Netz %1 ist bereits vorhanden !").arg(netztext(mutter->schluessel))));
        }
    }
}

// Overwrites the target's master data with the source's, while the target keeps its own voltage
// group, company number, network number and year. Does nothing if either is null. The steps build
// on each other: copy first, then the corrections that depend on schema and year.
void CGGDatensaetze::uebernimm_netzdaten(const std::shared_ptr<CGGDatensatz>& quelle,
                                         const std::shared_ptr<CGGDatensatz>& ziel)
{
    if (!quelle || !ziel) return;
    const CGGDatensatz& s = *quelle;
    CGGDatensatz& t = *ziel;

    // These are key members, and the index still holds the key it was given earlier;
    // aktualisiere_felder brings it back in step.
    t.schluessel.netzart = s.schluessel.netzart;
    t.schluessel.sternpunkt = s.schluessel.sternpunkt;
    t.schluessel.erdschluss = s.schluessel.erdschluss;
    t.schluessel.erdseil = s.schluessel.erdseil;

    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // Stamps are in whole seconds, and both times and both users get the same value: the target
    // counts as created now by the current user, not by the source's.
    jetzt.setze_millisek(0);
    t.setze_zeitersteaenderung(jetzt);
    t.setze_zeitletzteaenderung(jetzt);
    const CQString anwender = gib_infobasis_anwender();
    t.setze_userersteaenderung(anwender);
    t.setze_userletzteaenderung(anwender);

    t.fschema = s.fschema;
    t.fbeschr = s.fbeschr;
    t.fbetriebsstuetzpunkt = s.fbetriebsstuetzpunkt;

    for (const STabelle& tab : uebernommene_eintraege())
        for (int k : tab.schluessel) (t.*(tab.tabelle)).setze(k, (s.*(tab.tabelle)).gib(k));
    for (int typ : uebernommene_feldtypen())
        t.ffelder.setze({E_VDN_ELEMENT_FELD, typ}, s.ffelder.gib({E_VDN_ELEMENT_FELD, typ}));

    t.fkommentar = s.fkommentar;

    const bool oe = s.ist_oe_schema();
    // Decided by the target's year: carried into 2010 the two numbers are copied, into 2009 they
    // are not.
    if (!oe && t.schluessel.jahr > 2009) {
        t.fBNA_EVUNr = s.fBNA_EVUNr;
        t.fBNA_NetzNr = s.fBNA_NetzNr;
    }
    if (verwendet_standort() || verwendet_region()) t.fstandort = s.fstandort;

    if (oe) {
        std::vector<int32_t> komponenten = s.gib_komponenten(false);
        // A list of the wrong length is replaced by zeros as a whole; komponentensumme accepts
        // only full-length lists.
        if (komponenten.size() != CGGDatensatz::ANZAHL_KOMPONENTEN)
            komponenten.assign(CGGDatensatz::ANZAHL_KOMPONENTEN, 0);
        t.setze_komponenten(komponenten, false);
        if (t.ist_niederspannung()) {
            CSchluessel einspeisung = s.fkeyeinspeisenetz;
            einspeisung.jahr = s.schluessel.jahr;
            t.fkeyeinspeisenetz = einspeisung;
        }
        // An absent setting counts as "no", so the customer number is then computed. It is summed
        // from the target and must therefore follow setze_komponenten.
        if (t.ist_mittelspannung() && !lies_ms_netz_beinhaltet_ns_kunden().value_or(false))
            t.setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, komponentensumme(t));
        // The year corrections below do not apply to this schema.
        return;
    }

    // Corrects for the boundary between 2005 and 2006 and must follow the copy loops, which would
    // overwrite the zeros. From 2005 to 2006 transmitted energy, customer transformers and
    // customer stations become 0; from 2006 back to 2005 it is the two values of the first branch;
    // from 2007 to 2008 nothing changes.
    const uint32_t tj = t.schluessel.jahr;
    const uint32_t sj = s.schluessel.jahr;
    if (tj == sj) return;
    if (tj < 2006 && sj > 2005) {
        t.setze_vdn_netzwert(E_VDN_NETZ_NS_VERTEILER, 0);
        t.fscheinleistung.setze(E_VDN_SL_NETZKUPPELTRAFOS, 0);
    } else if (tj > 2005 && sj < 2006) {
        t.setze_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE, 0);
        t.ftransformator.setze(E_VDN_TRAFO_KUNDENTRANSFORMATOREN, 0);
        t.fstationstyp.setze(E_VDN_ST_KUNDENSTATIONEN, 0);
    }
}
