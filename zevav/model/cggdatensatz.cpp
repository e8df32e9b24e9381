/*
 * Derives station counts, cable length, transformer ratings and customer totals from the value
 * tables of a yearly network record, where 99999999 stands for a value that is not set. Many
 * results depend on the schema: Schema A reads one ready total, the others add up single types,
 * and Austrian networks have rating keys and a customer matrix of their own. Customer totals can
 * reach beyond the record, since a medium-voltage network may take in the matrices of the
 * low-voltage networks it feeds, found by walking the network list. The table descriptors tell
 * which keys go into messages and which are summed into aggregates.
 */
#include "zevav/model/cggdatensatz.h"

#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/stromglobal.h"

#include "foundation/gui/covmisc.h"

#include <cmath>
#include <optional>

namespace {

// The header compares with the same number as a literal, so both have to change together. A double
// and an int32_t each hold it exactly, which is why == works on the tables and on the customer
// matrix alike.
constexpr double NICHT_GESETZT = 99999999.0;

// A stored value as a term of a sum: not-set counts nothing.
double term(double wert) { return wert == NICHT_GESETZT ? 0.0 : wert; }

// A count: the stored value truncated; 0 when not set.
int anzahl(double wert) { return wert == NICHT_GESETZT ? 0 : static_cast<int>(std::trunc(wert)); }

// Truncates each value before adding, so 1.6 and 1.6 give 2, not 3. With no value set the result
// is 0, not the sentinel.
template <class F>
int summe_anzahl(std::initializer_list<int> schluessel, F gib)
{
    int summe = 0;
    for (int s : schluessel) summe += anzahl(gib(s));
    return summe;
}

// Shared by the station count and the bay count, so a type added here enters both.
const std::initializer_list<int> ortsnetzstationstypen = {7, 8, 10, 11, 13, 14, 15, 16};

// Both ends are included and the extra keys follow: bereich(0, 3, {8}) gives 0, 1, 2, 3, 8.
std::vector<int> bereich(int von, int bis, std::initializer_list<int> dazu = {})
{
    std::vector<int> v;
    for (int i = von; i <= bis; ++i) v.push_back(i);
    v.insert(v.end(), dazu.begin(), dazu.end());
    return v;
}

}  // namespace

// The two key lists differ in three tables: network keys 0, 7 and 8, cable insulation keys 8, 10
// and 11 and station type 5 are sent but not summed. Network key 0 holds the nominal voltage in an
// aggregate, so adding it up would spoil it.
const std::vector<SVDNTabelle>& gib_vdn_tabellen()
{
    static const std::vector<SVDNTabelle> tabellen = {
        {"EVDNNetz", &CGGDatensatz::fnetz, bereich(0, 8), bereich(1, 6)},
        {"EVDNSchutz", &CGGDatensatz::fschutz, {4}, {4}},
        {"EVDNKabelisolierung", &CGGDatensatz::fkabelisolierung, bereich(0, 8, {10, 11}), bereich(0, 7)},
        {"EVDNStromkreis", &CGGDatensatz::fstromkreis, {0, 1}, {0, 1}},
        {"EVDNFreileitung", &CGGDatensatz::ffreileitung, bereich(0, 3), bereich(0, 3)},
        {"EVDNTrennschalter", &CGGDatensatz::ftrennschalter, {0, 1, 2, 4}, {0, 1, 2, 4}},
        {"EVDNMast", &CGGDatensatz::fmast, bereich(0, 4), bereich(0, 4)},
        {"EVDNKabelmuffe", &CGGDatensatz::fkabelmuffe, bereich(0, 6, {8}), bereich(0, 6, {8})},
        {"EVDNEndverschluss", &CGGDatensatz::fendverschluss, bereich(0, 22, {24}), bereich(0, 22, {24})},
        {"EVDNFOrtStationstyp", &CGGDatensatz::fstationstyp, bereich(0, 18, {20, 26}),
         {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 26}},
        {"EVDNLeistungsschalter_KU", &CGGDatensatz::fleistungsschalter_ku, bereich(0, 6, {8}), bereich(0, 6, {8})},
        {"EVDNLeistungsschalter", &CGGDatensatz::fleistungsschalter, bereich(0, 6, {8}), bereich(0, 6, {8})},
        {"EVDNSpule", &CGGDatensatz::fspule, {0, 1, 2, 3, 5}, {0, 1, 2, 3, 5}},
        {"EVDNTransformator", &CGGDatensatz::ftransformator, bereich(0, 6, {8}), bereich(0, 6, {8})},
        {"EVDNSchalter", &CGGDatensatz::fschalter, {0, 1}, {0, 1}},
        {"EVDNAbleiter", &CGGDatensatz::fableiter, bereich(0, 3), bereich(0, 3)},
        {"EVDNWandler", &CGGDatensatz::fwandler, bereich(0, 2), bereich(0, 2)},
        {"EVDNScheinleistung", &CGGDatensatz::fscheinleistung, bereich(0, 17), bereich(0, 17)},
    };
    return tabellen;
}

const std::vector<int>& gib_vdn_feld_typen_gesendet()
{
    static const std::vector<int> typen = bereich(0, 16, {19});
    return typen;
}

// The sent types without 5, the same gap as in the station type table.
const std::vector<int>& gib_vdn_feld_typen_summiert()
{
    static const std::vector<int> typen = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19};
    return typen;
}

CGGDatensatz::CGGDatensatz() : fkommentar("") { fdatensatzart = E_DATENSATZ_NETZ; }

CGGDatensatz::CGGDatensatz(const CGGDatensatz& other) = default;

// Unlike the copy constructor, assignment leaves this object's kind of record and its bound input
// fields alone; the tables, comment, matrix and feeding key are replaced.
CGGDatensatz& CGGDatensatz::operator=(const CGGDatensatz& other) = default;

CGGDatensatz::~CGGDatensatz()
{
    // A destructor is noexcept by default, so an exception leaving it would end the program. The
    // call stands in the body, where the tables and the key of this record still exist.
    try {
        CGGDatensaetze::melde_netz_ab(this);
    } catch (...) {
    }
}

// ---- derived values ----

int CGGDatensatz::gib_ortsnetzstationen() const
{
    if (ist_schema_a()) return anzahl(gib_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN));
    return summe_anzahl(ortsnetzstationstypen, [this](int t) { return gib_vdn_stationstypwert(t); });
}

int CGGDatensatz::gib_schaltanlagen() const
{
    if (ist_schema_a()) return anzahl(gib_vdn_stationstypwert(E_VDN_ST_SCHALTANLAGEN));
    const auto gib = [this](int t) { return gib_vdn_stationstypwert(t); };
    int summe = summe_anzahl({0, 1, 2, 3, 4}, gib);
    if (ist_schema_i()) summe += anzahl(gib(5));
    return summe;
}

int CGGDatensatz::gib_stationen_gesamt() const
{
    int summe = gib_ortsnetzstationen();
    // Customer stations drop out only when both conditions hold: 12 local and 5 customer stations
    // then give 12 instead of 17. Switching stations are no part of this total.
    if (!(ist_schema_a() && ist_unterbrochene_energie()))
        summe += anzahl(gib_vdn_stationstypwert(E_VDN_ST_KUNDENSTATIONEN));
    return summe;
}

int CGGDatensatz::gib_schaltanlagen_felder() const
{
    const auto gib = [this](int t) { return gib_vdn_feldwert(E_VDN_ELEMENT_FELD, t); };
    if (ist_schema_a()) return anzahl(gib(E_VDN_ST_FELDER_UMSPANNWERKE));
    int summe = summe_anzahl({0, 1, 2, 3, 4}, gib);
    if (ist_schema_i()) summe += anzahl(gib(5));
    return summe;
}

int CGGDatensatz::gib_ortsnetzstationen_felder() const
{
    // In Schema A the answer is 0 even if bay values are stored for these types.
    if (ist_schema_a()) return 0;
    return summe_anzahl(ortsnetzstationstypen, [this](int t) { return gib_vdn_feldwert(E_VDN_ELEMENT_FELD, t); });
}

double CGGDatensatz::gib_kabellaenge() const
{
    if (ist_schema_a()) return term(gib_vdn_netzwert(E_VDN_NETZ_SKL_KABEL));
    double summe = 0.0;
    // Lengths keep their fractions, unlike the counts. Keys 0 to 7 are also the summed keys of the
    // table list; 8, 10 and 11 stay out. With nothing set the result is 0.0, not the sentinel.
    for (int k = 0; k <= 7; ++k) summe += term(gib_vdn_kabelisolierungwert(k));
    return summe;
}

bool CGGDatensatz::hat_netztransformatoren() const
{
    const double wert = gib_vdn_transformatorwert(E_VDN_TRAFO_NETZTRANSFORMATOREN);
    // The sentinel is itself not zero, so without the first test an unset value would count as
    // present.
    return wert != NICHT_GESETZT && wert != 0.0;
}

bool CGGDatensatz::hat_netzkunden() const
{
    if (gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN) != 0.0) return true;
    return ist_schema_i() && gib_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE) != 0.0;
}

double CGGDatensatz::gib_netztrafo_leistung() const
{
    // Returned as stored, so a caller has to test for 99999999 before calculating with it.
    return gib_vdn_scheinleistungwert(ist_oe_schema() ? E_VDN_SL_NETZTRAFOS_04 : E_VDN_SL_NETZTRAFOS);
}

double CGGDatensatz::gib_kuppeltrafo_leistung() const
{
    if (!ist_oe_schema()) return gib_vdn_scheinleistungwert(E_VDN_SL_NETZKUPPELTRAFOS);
    double summe = 0.0;
    bool gesetzt = false;
    // A stored 0 counts as set: 0 and 40 give 40, a lone 0 gives 0, and six unset keys give
    // 99999999.
    for (int k = 7; k <= 12; ++k) {
        const double wert = gib_vdn_scheinleistungwert(k);
        if (wert == NICHT_GESETZT) continue;
        summe += wert;
        gesetzt = true;
    }
    return gesetzt ? summe : NICHT_GESETZT;
}

double CGGDatensatz::gib_bemessungsscheinleistung(int s) const
{
    // Not-set values are no term; with no term set at all the result is not set.
    bool gesetzt = false;
    // The flag is captured by reference and follows just the keys the selector asks for. A value
    // stored under another key does not make the result set, while a stored 0 does.
    const auto sl = [this, &gesetzt](int k) {
        const double wert = gib_vdn_scheinleistungwert(k);
        if (wert == NICHT_GESETZT) return 0.0;
        gesetzt = true;
        return wert;
    };
    const double r = bemessungsscheinleistung(s, sl);
    return gesetzt ? r : NICHT_GESETZT;
}

template <class F>
double CGGDatensatz::bemessungsscheinleistung(int s, F sl) const
{
    // Selectors 1, 3 and 4 leave out the customer transformers; selector 2 consists of them alone.
    double r = (s == 1 || s == 3 || s == 4) ? 0.0 : sl(E_VDN_SL_KUNDENTRAFOS);
    if (s == 3) return gilt_ab_2013(false) ? sl(E_VDN_SL_WEITERVERTEILER) : r;
    // Picks the key for the part beside the customer transformers. A high-voltage network of 2010
    // takes the coupling transformers, the same network in 2005 the network transformers.
    const bool ms_oder_alt = schluessel.jahr < 2006 || ist_mittelspannung();
    if (s == 7 || s == 8 || s == 9) return r + sl(ms_oder_alt ? E_VDN_SL_NETZTRAFOS : E_VDN_SL_NETZKUPPELTRAFOS);
    // From here on only 0 and 1 remain. They differ in the customer transformers and, outside the
    // Austrian schemas, in the E_VDN_SL_WEITERVERTEILER term that 0 alone adds.
    if (s != 0 && s != 1) return r;
    if (!ist_oe_schema()) {
        r += sl(ms_oder_alt ? E_VDN_SL_NETZTRAFOS : E_VDN_SL_NETZKUPPELTRAFOS);
        if (s == 0 && gilt_ab_2013(false)) r += sl(E_VDN_SL_WEITERVERTEILER);
        return r;
    }
    // Austrian ratings are split over several keys, and the voltage group decides which belong to
    // the network. In group 5, keys 7 to 10 with 40, 20, 10 and 5 add 75. A group outside 1 to 7
    // adds nothing here.
    switch (static_cast<int>(schluessel.spgruppe)) {
    case 1:
    case 2:
    case 3: r += sl(6); break;
    case 4: r += sl(7) + sl(8) + sl(9); break;
    case 5: r += sl(7) + sl(8) + sl(9) + sl(10); break;
    case 6: r += sl(11); break;
    case 7: r += sl(11) + sl(12); break;
    default: break;
    }
    if (schluessel.spgruppe == E_SPG_20KV || schluessel.spgruppe == E_SPG_30KV) {
        const std::pair<bool, bool> trafos = zaehle_unterlagerte_trafos();
        if (trafos.first) r += sl(7);
        if (trafos.second) r += sl(8);
    }
    return r;
}

// Tells whether keys 7 and 8 join the rating. In group 3 a network evaluated alone gives {true,
// true}; an Austrian group 1 network beside it gives {false, true}, and a group 2 network as well
// gives {false, false}.
std::pair<bool, bool> CGGDatensatz::zaehle_unterlagerte_trafos() const
{
    if (!ist_oe_schema()) return {false, false};
    // The marker settles the answer before the voltage group or the list is looked at.
    if (gib_auswertungsnetze_merker()) return {true, true};
    const int g = schluessel.spgruppe;
    if (g != 2 && g != 3) return {false, false};
    bool erstes = true;
    bool zweites = g == 3;
    const std::vector<CNetzZeiger>& netze = gib_auswertungsnetze();
    // A lone network has no lower one beside it. The network cannot match itself: group 1 is
    // searched when g is 2 or 3, group 2 only when g is 3.
    if (netze.size() > 1) {
        const auto gibt_oe_gruppe = [&netze](int gruppe) {
            for (const CNetzZeiger& n : netze)
                if (n && n->ist_oe_schema() && n->schluessel.spgruppe == gruppe) return true;
            return false;
        };
        if (gibt_oe_gruppe(1)) erstes = false;
        if (zweites && gibt_oe_gruppe(2)) zweites = false;
    }
    return {erstes, zweites};
}

bool CGGDatensatz::braucht_kundenkomponenten() const
{
    // False in one case: a Schema A network that is not Austrian, at high or extra-high voltage.
    return ist_oe_schema() || !ist_schema_a() || !(ist_hochspannung() || ist_hoechstspannung());
}

// ---- customer matrix ----

std::vector<int32_t> CGGDatensatz::gib_komponenten(bool voll) const
{
    // With voll a caller can index 0 to 14 without testing the size; otherwise a list of another
    // length comes back as it is.
    if (voll && fkomponenten.size() != ANZAHL_KOMPONENTEN) return std::vector<int32_t>(ANZAHL_KOMPONENTEN, 0);
    return fkomponenten;
}

// Adds, cell by cell, the matrices of the low-voltage networks fed by this one: an own cell of 10
// with 3 and 4 from two such networks gives 17.
std::vector<int32_t> CGGDatensatz::gib_komponenten_gesamt() const
{
    std::vector<int32_t> summe = gib_komponenten(true);
    if (!ist_mittelspannung()) return summe;
    const std::optional<bool> enthaelt = lies_ms_netz_beinhaltet_ns_kunden();
    // A missing setting acts like true: the own matrix is taken to hold the low-voltage customers
    // already, and adding them would count them twice.
    if (!enthaelt || *enthaelt) return summe;
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        const auto* ns = dynamic_cast<const CGGDatensatz*>(eintrag.get());
        if (!ns || ns == this || !ns->ist_niederspannung()) continue;
        if (ns->schluessel.jahr != schluessel.jahr || ns->schluessel.evunummer != schluessel.evunummer) continue;
        // The feeding key is matched by voltage group and number only; year and operator were
        // compared on the low-voltage network's own key.
        if (ns->fkeyeinspeisenetz.spgruppe != schluessel.spgruppe ||
            ns->fkeyeinspeisenetz.netz_nr != schluessel.netz_nr)
            continue;
        // Guards the index loop below; a network without a full matrix adds nothing.
        if (ns->fkomponenten.size() != ANZAHL_KOMPONENTEN) continue;
        for (int i = 0; i < ANZAHL_KOMPONENTEN; ++i) summe[i] += ns->fkomponenten[i];
    }
    return summe;
}

// Applies the same match as gib_komponenten_gesamt(), so the two have to change together, but asks
// neither for the setting nor for a full matrix.
std::vector<CNetzZeiger> CGGDatensatz::gib_unterlagerte_ns_netze() const
{
    std::vector<CNetzZeiger> netze;
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        const auto* ns = dynamic_cast<const CGGDatensatz*>(eintrag.get());
        if (!ns || ns == this || !ns->ist_niederspannung()) continue;
        if (ns->schluessel.jahr != schluessel.jahr || ns->schluessel.evunummer != schluessel.evunummer) continue;
        if (ns->fkeyeinspeisenetz.spgruppe != schluessel.spgruppe ||
            ns->fkeyeinspeisenetz.netz_nr != schluessel.netz_nr)
            continue;
        netze.push_back(eintrag);
    }
    return netze;
}

void CGGDatensatz::setze_komponenten(const std::vector<int32_t>& komponenten, bool netzkunden)
{
    if (!ist_oe_schema()) return;
    // Stored first, because gib_kunden() reads the member. A list of another length is kept too,
    // but its total is 0 and the network value then stays as it was.
    fkomponenten = komponenten;
    for (int32_t& k : fkomponenten)
        if (k == NICHT_GESETZT) k = 0;
    if (!netzkunden) return;
    // The empty matrix asks for the combined total, so the stored value can exceed the sum of this
    // network's own cells.
    const int gesamt = gib_kunden(0, {});
    if (gesamt > 0) setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, gesamt);
}

int CGGDatensatz::gib_kunden(int auswahl, const std::vector<int32_t>& matrix) const
{
    // The own matrix must be complete even when the caller passes another one. This test comes
    // before the selector is looked at, so an unknown selector gives 0 here, not -1.
    if (!ist_oe_schema() || fkomponenten.size() != ANZAHL_KOMPONENTEN) return 0;
    const std::vector<int32_t> m = matrix.empty() ? gib_komponenten_gesamt() : matrix;
    if (m.size() != ANZAHL_KOMPONENTEN) return 0;
    const auto wert = [&m](int zeile, int spalte) {
        // Row 2, column 1 is index 7. Selector 6 therefore adds indices 6, 7 and 8, selector 2
        // adds 1, 4, 7, 10 and 13.
        const int32_t w = m[zeile * 3 + spalte];
        return w == NICHT_GESETZT ? 0 : w;
    };
    int summe = 0;
    if (auswahl == 0) {
        for (int z = 0; z < 5; ++z)
            for (int s = 0; s < 3; ++s) summe += wert(z, s);
    } else if (auswahl >= 1 && auswahl <= 3) {
        for (int z = 0; z < 5; ++z) summe += wert(z, auswahl - 1);
    } else if (auswahl >= 4 && auswahl <= 8) {
        for (int s = 0; s < 3; ++s) summe += wert(auswahl - 4, s);
    } else {
        return -1;
    }
    return summe;
}

CQString CGGDatensatz::gib_nr_anzeigetext(int modus, bool kv) const
{
    if (modus != 4) return gib_netztext(schluessel, gib_beschreibung(), modus, kv);
    QString text;
    if (kv) {
        QString spannung = gib_spannung_text(schluessel.spgruppe);
        spannung.remove(QLatin1Char(' '));
        text = spannung + QStringLiteral(" kV ") + gib_sternpunkt_kurztext(schluessel.sternpunkt);
    } else {
        // Unlike gib_netztext(), an empty code gets no placeholder text.
        text = QString::fromStdString(gib_vdn_spannungsgruppe_code(schluessel.spgruppe));
    }
    text += QStringLiteral(" Nr. ") + schluessel.netz_nr;
    const CQString beschreibung = gib_beschreibung();
    if (!beschreibung.isEmpty()) text += QLatin1Char(' ') + beschreibung;
    return CQString(text);
}

std::set<std::shared_ptr<CGGDatensatzVirtuell>> CGGDatensatz::gib_virtuelle_netze(const CGGDatensatz* mutter)
{
    std::set<std::shared_ptr<CGGDatensatzVirtuell>> netze;
    // Without this return a virtual network that has no mother would match the null pointer.
    if (!mutter) return netze;
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(eintrag);
        if (virtuell && virtuell->gib_mutternetz().get() == mutter) netze.insert(virtuell);
    }
    return netze;
}

std::optional<bool> lies_ms_netz_beinhaltet_ns_kunden()
{
    CSystemInterface* schnittstelle = gib_daten_interface();
    // Kept apart from a stored false, because gib_komponenten_gesamt() adds the low-voltage
    // matrices only on an explicit false.
    if (!schnittstelle) return std::nullopt;
    return schnittstelle->gib_steuerwert(CQString("/Orvesta/Zevav/VUV/MS_Netz_beinhaltet_NS_Kunden")).toBool();
}
