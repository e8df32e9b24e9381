/*
 * Keeps the structure records in one collection shared by the whole program: a list that owns
 * them, an index by key and a set of years. neueStruktur adds a record to all three and uses the
 * index to refuse a duplicate key. The searches walk the list instead, so the first match in list
 * order wins. A changed key is reported to schluessel_geaendert, which rebuilds index and years
 * or, while a CIndexAufschub lives, mends only the entries concerned. Nothing here locks, so
 * threads must not change the collection at the same time.
 */
#include "zevav/model/struktur.h"

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <set>

ORV_KLASSE_DEF(CStrukturen, CObjekt)

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

struct SSammlung {
    CStrukturListe liste;
    // By the key's order: voltage group, operator number, network-area
    // number and year; nothing else of the key.
    std::map<CSchluessel, CStruktur*> index;
    // May still hold a year whose last record was removed or given another year, until
    // aktualisiere_index rebuilds it.
    std::set<uint32_t> jahre;
    // Number of living CIndexAufschub objects; at 0 each key change rebuilds the index.
    int aufschub = 0;

    SSammlung() = default;
    // The destructor deletes the records, so a copy would delete them a second time.
    SSammlung(const SSammlung&) = delete;
    SSammlung& operator=(const SSammlung&) = delete;
    ~SSammlung()
    {
        for (CStruktur* s : liste) delete s;
    }
};

SSammlung& sammlung()
{
    static SSammlung s;
    return s;
}

// The voltage group keeps the value a new CSchluessel has; the other three parts of the order are
// copied.
CSchluessel ohne_spannungsgruppe(const CSchluessel& schluessel)
{
    CSchluessel k;
    k.evunummer = schluessel.evunummer;
    k.netz_nr = schluessel.netz_nr;
    k.jahr = schluessel.jahr;
    return k;
}

// Two records can have the same key for a while, and the index then points to only one of them.
// The pointer is compared so that the other record's entry isn't erased.
void loesche_eintrag(const CSchluessel& schluessel, const CStruktur* struktur)
{
    auto& index = sammlung().index;
    const auto it = index.find(schluessel);
    if (it != index.end() && it->second == struktur) index.erase(it);
}

}  // namespace

CStrukturen::CStrukturen(const CStrukturen& andere) : CObjekt(andere)
{
    throw CFehler(E_PROGRAMMIERFEHLER, CStrukturen::klassen_id(), "Copy-Konstruktor",
                  tr("Copy-Konstruktor ist noch nicht implementiert!").toStdString());
}

CStrukturen::~CStrukturen() = default;

void CStrukturen::ausgabe(std::ostream&) const {}

// Throws if the key is already in the index. The new record belongs to the collection, and the
// caller gets a pointer only to work with.
CStruktur* CStrukturen::neueStruktur(const CSchluessel& schluessel)
{
    SSammlung& s = sammlung();
    if (s.index.count(schluessel))
        throw CQFehler(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString("neueStruktur"),
                       CQString(tr("Struktur %1 ist bereits vorhanden !")
                                    .arg(gib_struktur_schluessel_text(schluessel, CQString()))));
    // The unique_ptr holds the record until the list has taken it. If push_back throws, the record
    // is freed instead of lost.
    auto struktur = std::make_unique<CStruktur>(schluessel);
    s.liste.push_back(struktur.get());
    CStruktur* neu = struktur.release();
    s.jahre.insert(schluessel.jahr);
    s.index[schluessel] = neu;
    neu->setze_uint(edbk_i_jahr, static_cast<int>(schluessel.jahr));
    return neu;
}

// Takes the record out without deleting it, so the caller owns it afterwards, as the import's
// rollback does. Null or a record not in the list changes nothing.
void CStrukturen::entferne_struktur(CStruktur* struktur)
{
    if (!struktur) return;
    CStrukturListe& liste = sammlung().liste;
    // A record is in the list once; the import takes out its newest ones.
    const auto it = std::find(liste.rbegin(), liste.rend(), struktur);
    if (it == liste.rend()) return;
    // The base of a reverse iterator lies one element behind it. For the last of five records,
    // next(it) stands on index 3 and its base is index 4, the record to erase.
    liste.erase(std::next(it).base());
    sammlung().index.erase(ohne_spannungsgruppe(struktur->gib_schluessel()));
}

void CStrukturen::loesche_alle()
{
    SSammlung& s = sammlung();
    // The records are deleted from a copy after the collection is empty, so no lookup can meet a
    // deleted record meanwhile.
    const CStrukturListe kopie = s.liste;
    s.liste.clear();
    s.jahre.clear();
    s.index.clear();
    for (CStruktur* struktur : kopie) delete struktur;
}

// If two records have the same key, the later one in the list takes the index entry; both stay in
// the list.
void CStrukturen::aktualisiere_index()
{
    SSammlung& s = sammlung();
    s.jahre.clear();
    s.index.clear();
    for (CStruktur* struktur : s.liste) {
        s.jahre.insert(struktur->gib_jahr());
        s.index[struktur->gib_schluessel()] = struktur;
    }
}

// The record must already have its new key, with alt being the former one. A full rebuild for each
// change is slow for many records, which is what CIndexAufschub avoids. In the short way the old
// year stays in jahre: after a change from 2015 to 2016 both are there until the next rebuild.
void CStrukturen::schluessel_geaendert(CStruktur* struktur, const CSchluessel& alt)
{
    SSammlung& s = sammlung();
    if (s.aufschub == 0) {
        aktualisiere_index();
        return;
    }
    loesche_eintrag(alt, struktur);
    loesche_eintrag(ohne_spannungsgruppe(alt), struktur);
    s.index[struktur->gib_schluessel()] = struktur;
    s.jahre.insert(struktur->gib_jahr());
}

CStrukturen::CIndexAufschub::CIndexAufschub()
{
    // Only the outermost object rebuilds, so that the single changes start from a correct index.
    // With two nested ones the count runs 0, 1, 2, 1, 0, with a rebuild at the first and the last
    // step.
    if (sammlung().aufschub++ == 0) aktualisiere_index();
}

CStrukturen::CIndexAufschub::~CIndexAufschub()
{
    if (--sammlung().aufschub == 0) aktualisiere_index();
}

// ---- lookups ----

CStruktur* CStrukturen::suche_struktur(const CSchluessel& schluessel)
{
    // The second condition ignores the voltage group, which the index can't do because its order
    // includes it. Hence the walk through the list.
    for (CStruktur* s : sammlung().liste) {
        const CSchluessel& k = s->gib_schluessel();
        if (k.passt_zu(schluessel) ||
            (k.jahr == schluessel.jahr && k.evunummer == schluessel.evunummer && k.netz_nr == schluessel.netz_nr))
            return s;
    }
    return nullptr;
}

CStruktur* CStrukturen::suche_struktur_id(int id)
{
    for (CStruktur* s : sammlung().liste)
        if (s->gib_iddatenbank() == id) return s;
    return nullptr;
}

// An empty netz_nr accepts any network area, so the operator's first record of that year is
// returned. The comparison in 64 bits keeps a negative jahr from matching a large unsigned year.
CStruktur* CStrukturen::suche_struktur_evu(int jahr, const CQString& evunummer, const CQString& netz_nr)
{
    for (CStruktur* s : sammlung().liste) {
        const CSchluessel& k = s->gib_schluessel();
        if (static_cast<int64_t>(k.jahr) == jahr && k.evunummer == evunummer &&
            (netz_nr.isEmpty() || k.netz_nr == netz_nr))
            return s;
    }
    return nullptr;
}

CStruktur* CStrukturen::suche_struktur_bna(const CQString& bnanummer, const CQString& netz_nr, int jahr)
{
    for (CStruktur* s : sammlung().liste) {
        const CSchluessel& k = s->gib_schluessel();
        if (s->gib_bnanummer() == bnanummer && static_cast<int64_t>(k.jahr) == jahr &&
            (netz_nr.isEmpty() || k.netz_nr == netz_nr))
            return s;
    }
    return nullptr;
}

CStruktur* CStrukturen::suche_struktur_zu_netz(const CGGDatensatzBasis& netz)
{
    // The voltage group isn't set; suche_struktur finds the record by year, operator and area
    // alone.
    CSchluessel k;
    k.jahr = netz.schluessel.jahr;
    k.evunummer = netz.schluessel.evunummer;
    k.netz_nr = netz.gib_BNA_NetzNr();
    return suche_struktur(k);
}

// ---- lists ----

CStrukturListe CStrukturen::gib_strukturen() { return sammlung().liste; }

// Year 0 stands for all years. The list is a copy, but its pointers lead to the collection's own
// records.
CStrukturListe CStrukturen::gib_strukturen_jahr(int jahr)
{
    if (jahr == 0) return sammlung().liste;
    CStrukturListe ergebnis;
    for (CStruktur* s : sammlung().liste)
        if (static_cast<int64_t>(s->gib_jahr()) == jahr) ergebnis.push_back(s);
    return ergebnis;
}

// Here 0 isn't special and matches only records whose year is 0.
CStrukturListe CStrukturen::gib_strukturen_jahr_evu(int jahr, const CQString& evunummer)
{
    CStrukturListe ergebnis;
    for (CStruktur* s : sammlung().liste)
        if (static_cast<int64_t>(s->gib_jahr()) == jahr && s->gib_schluessel().evunummer == evunummer)
            ergebnis.push_back(s);
    return ergebnis;
}

CStrukturListe CStrukturen::gib_strukturen_je_jahr()
{
    std::map<uint32_t, CStruktur*> erste;
    // emplace keeps the entry already there, so the first record of a year stays, and the map
    // sorts by year. Records of 2018, 2016 and 2018 give the one of 2016, then the first of 2018.
    for (CStruktur* s : sammlung().liste) erste.emplace(s->gib_jahr(), s);
    CStrukturListe ergebnis;
    for (const auto& eintrag : erste) ergebnis.push_back(eintrag.second);
    return ergebnis;
}

int CStrukturen::gib_anzahl() { return static_cast<int>(sammlung().liste.size()); }

uint32_t CStrukturen::gib_letztes_jahr()
{
    const std::set<uint32_t>& jahre = sammlung().jahre;
    // The set is sorted, so its last element is the highest year; 0 means that no year is known.
    return jahre.empty() ? 0u : *jahre.rbegin();
}
