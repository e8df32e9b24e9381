/*
 * Keeps the gas sector's odorisation records in one program-wide state behind one lock, with
 * loading, lookup, statistics, rule texts and XML exchange around it. The list owns the records;
 * index and years are derived from it, so a key changed in place calls for a rebuild. Queries walk
 * either the list, in the order of adding, or the index, in key order, and hand out bare pointers
 * that the lock no longer guards. Statistics have to be computed by berechne_statistik before they
 * can be asked for.
 */
#include "gas/model/codorierungen.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektorverbindung.h"
#include "sektor/csektorxml.h"
#include "gas/model/cgasxml.h"
#include "gas/model/cgasxmlparser.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"

#include <QObject>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

ORV_KLASSE_DEF(COdorierungen, CObjekt)

namespace {

// Kind, operator, partial net, year; texts by character codes.
struct SSchluesselOrdnung {
    // Numbers compare as text, so operator "10" comes before "9". The year comes last, so the
    // years of one network follow each other in key order. Parts of the key outside these four do
    // not count.
    bool operator()(const CGasSchluessel& a, const CGasSchluessel& b) const
    {
        return std::make_tuple(a.gib_druckstufe(), a.gib_evunummer().toStdU16String(),
                               a.gib_netznummer().toStdU16String(), a.gib_jahr()) <
               std::make_tuple(b.gib_druckstufe(), b.gib_evunummer().toStdU16String(),
                               b.gib_netznummer().toStdU16String(), b.gib_jahr());
    }
};

// The whole state under one lock: the loading thread adds records while
// the GUI thread lists them.
struct SSammlung {
    // Recursive, since an operation that holds it may call another that locks again.
    std::recursive_mutex sperre;
    std::vector<COdorierung*> liste;
    std::map<CGasSchluessel, COdorierung*, SSchluesselOrdnung> index;
    std::set<unsigned> jahre;
    std::map<int, std::unique_ptr<COdorierungStatistik>> statistik;
    std::map<QString, QString> regeln;
    FOdorPlausi plausi;
};

// Created on first use and never destroyed, so it stays usable while other static objects are torn
// down at program end.
SSammlung& s()
{
    static auto* sammlung = new SSammlung();
    return *sammlung;
}

using Sperre = std::lock_guard<std::recursive_mutex>;

unsigned jahr_von(const CGasSchluessel& k) { return static_cast<unsigned>(k.gib_jahr()); }

// The caller must hold the lock. If two records have equal keys, the later one in the list takes
// the index place and the earlier is then reached only through the list.
void baue_index_ohne_sperre()
{
    s().index.clear();
    s().jahre.clear();
    for (COdorierung* o : s().liste) {
        s().jahre.insert(jahr_von(o->gib_schluessel()));
        s().index[o->gib_schluessel()] = o;
    }
}

// Results come in key order, one record per index place. The condition sees the record's present
// key, not the copy it is filed under.
template <class Bedingung>
COdorierungListe aus_index(Bedingung bedingung)
{
    Sperre sperre(s().sperre);
    COdorierungListe ergebnis;
    for (const auto& eintrag : s().index)
        if (bedingung(eintrag.second->gib_schluessel())) ergebnis.push_back(eintrag.second);
    return ergebnis;
}

// Results come in the order of adding and include records that share a key, of which aus_index
// gives only one.
template <class Bedingung>
COdorierungListe aus_liste(Bedingung bedingung)
{
    Sperre sperre(s().sperre);
    COdorierungListe ergebnis;
    for (COdorierung* o : s().liste)
        if (bedingung(o->gib_schluessel())) ergebnis.push_back(o);
    return ergebnis;
}

}  // namespace

COdorierungStatistik::~COdorierungStatistik() = default;

// Categories 1 to 4 raise two counters, fbestaetigt and one of their own, so the total still grows
// by one per report: categories 0, 1, 1, 3 give 1 not confirmed, 3 confirmed, 2 in finnen, 1 in
// fg600 and a total of 4.
void COdorierungStatistik::zaehle(int kategorie)
{
    switch (kategorie) {
    case 0: ++fnicht_bestaetigt; break;
    case 1: ++fbestaetigt; ++finnen; break;
    case 2: ++fbestaetigt; ++faussen; break;
    case 3: ++fbestaetigt; ++fg600; break;
    case 4: ++fbestaetigt; ++fversorgungsleitung; break;
    default: break;
    }
}

COdorierungen::COdorierungen(const COdorierungen&) : CObjekt()
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor",
                  "Copy-Konstruktor ist noch nicht implementiert!");
}

COdorierungen::~COdorierungen() = default;

void COdorierungen::ausgabe(std::ostream&) const {}

// Test and insertion happen under one lock, so two threads cannot both create the same key. The
// collection owns the new record; index and years are extended directly, without a rebuild.
COdorierung* COdorierungen::neueOdorierung(const CGasSchluessel& schluessel)
{
    Sperre sperre(s().sperre);
    if (s().index.count(schluessel))
        throw CQFehler(E_EINGABEFEHLER, klassen_id(), CQString("neueOdorierung"),
                       CQString(QObject::tr("Odorierung %1 ist bereits vorhanden !")
                                    .arg(COdorierung::gib_anzeigename(schluessel, CQString()))));
    auto* neu = new COdorierung(schluessel);
    s().jahre.insert(jahr_von(schluessel));
    s().index[schluessel] = neu;
    s().liste.push_back(neu);
    neu->setze_uint(e_gno_i_jahr, schluessel.gib_jahr());
    return neu;
}

// Works in three steps: fetch and fill new records without the lock, merge them under it, then
// read the older ones again. An error text from a read is logged and ends further reading, but
// what was merged stays.
void COdorierungen::lese_aus_db(CQLogBase* fortschritt, const CGasSchluessel* filter)
{
    const CSektorThreadVerbindung thread_verbindung(gib_gas_sektorverbindung());
    if (!thread_verbindung.gib_fehler().isEmpty()) {
        protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("lese_aus_db"),
                              CQString(thread_verbindung.gib_fehler()));
        return;
    }
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    if (!db || !db->ist_gas_datenbank_verbunden(false)) return;

    std::vector<COdorierung*> gelesen = db->gib_odorierungen(fortschritt, filter);
    if (fortschritt) {
        if (fortschritt->ist_abgebrochen()) {
            // These records are not in the collection yet, so they have to be freed here.
            for (COdorierung* o : gelesen) delete o;
            return;
        }
        fortschritt->setze_fortschritt(0u);
        fortschritt->setze_gesamtschritte(static_cast<unsigned>(gelesen.size()));
    }
    // New records get their values before the other threads can see them.
    QString fehler;
    unsigned schritt = 0;
    bool abgebrochen = false;
    std::vector<COdorierung*> neu;
    for (COdorierung* o : gelesen) {
        // After a cancel or an error the rest is freed unread; records already taken into neu are
        // still merged below.
        if (abgebrochen || !fehler.isEmpty()) {
            delete o;
            continue;
        }
        fehler = db->read_from_db(*o);
        neu.push_back(o);
        if (fortschritt) {
            abgebrochen = fortschritt->ist_abgebrochen();
            fortschritt->setze_fortschritt(schritt++);
        }
    }
    std::vector<COdorierung*> bisher;
    {
        Sperre sperre(s().sperre);
        // Copied before the merge, so the last loop reads only the older records and not the new
        // ones a second time.
        bisher = s().liste;
        for (COdorierung* o : neu) {
            const CGasSchluessel& k = o->gib_schluessel();
            // Only a complete key can mark a duplicate; a record with an incomplete one is added
            // regardless. The list grows during the loop, so a double within the same fetch is
            // dropped too. On a match the old object stays, so pointers already handed out keep
            // their target.
            const bool schon_da = k.ist_vollstaendig() && std::any_of(s().liste.begin(), s().liste.end(), [&](COdorierung* x) {
                                      return k.passt_zu(x->gib_schluessel());
                                  });
            if (schon_da)
                delete o;
            else
                s().liste.push_back(o);
        }
        baue_index_ohne_sperre();
    }
    // Records that were there already are read again, each under the lock.
    for (COdorierung* o : bisher) {
        if (abgebrochen || !fehler.isEmpty()) break;
        Sperre sperre(s().sperre);
        // The lock is free between two turns, so the record may have been removed or destroyed
        // meanwhile. The search compares pointers only and does not touch the object.
        if (std::find(s().liste.begin(), s().liste.end(), o) == s().liste.end()) continue;
        fehler = db->read_from_db(*o);
    }
    if (!fehler.isEmpty()) {
        setze_wartecursor(false);
        protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("lese_aus_db"), CQString(fehler));
    }
}

// Destroys the records, so pointers from earlier lists must not be used afterwards. Statistics,
// rule texts and the registered check stay.
void COdorierungen::loesche_alle()
{
    Sperre sperre(s().sperre);
    for (COdorierung* o : s().liste) delete o;
    s().liste.clear();
    s().jahre.clear();
    s().index.clear();
}

// Ownership passes to the caller, who may delete the record only after this call, as its key is
// read here.
void COdorierungen::entferne(COdorierung* odorierung)
{
    Sperre sperre(s().sperre);
    auto& liste = s().liste;
    liste.erase(std::remove(liste.begin(), liste.end(), odorierung), liste.end());
    // The index place is cleared only if it points at this record; another record with an equal
    // key keeps it.
    auto it = s().index.find(odorierung->gib_schluessel());
    if (it != s().index.end() && it->second == odorierung) s().index.erase(it);
}

void COdorierungen::baue_index_auf()
{
    Sperre sperre(s().sperre);
    baue_index_ohne_sperre();
}

int COdorierungen::gib_anzahl()
{
    Sperre sperre(s().sperre);
    return static_cast<int>(s().liste.size());
}

COdorierungListe COdorierungen::gib_alle()
{
    return aus_index([](const CGasSchluessel&) { return true; });
}

// Year 0 stands for all years here; in gib_index_jahr it matches only keys whose year is 0.
COdorierungListe COdorierungen::gib_liste_jahr(unsigned jahr)
{
    return aus_liste([jahr](const CGasSchluessel& k) { return jahr == 0 || jahr_von(k) == jahr; });
}

COdorierungListe COdorierungen::gib_liste_jahr_evu(unsigned jahr, const CQString& evu)
{
    return aus_liste([&](const CGasSchluessel& k) { return jahr_von(k) == jahr && k.gib_evunummer() == evu; });
}

COdorierungListe COdorierungen::gib_index_jahr(unsigned jahr)
{
    return aus_index([jahr](const CGasSchluessel& k) { return jahr_von(k) == jahr; });
}

COdorierungListe COdorierungen::gib_index_netzbetreiber(const CQString& evu)
{
    return aus_index([&](const CGasSchluessel& k) { return k.gib_evunummer() == evu; });
}

COdorierungListe COdorierungen::gib_index_jahr_evu(unsigned jahr, const CQString& evu)
{
    return aus_index([&](const CGasSchluessel& k) { return jahr_von(k) == jahr && k.gib_evunummer() == evu; });
}

// emplace leaves an existing entry alone, so the first record in list order stands for its year;
// the map yields the years ascending.
COdorierungListe COdorierungen::gib_odorierung_je_jahr()
{
    Sperre sperre(s().sperre);
    std::map<unsigned, COdorierung*> erste;
    for (COdorierung* o : s().liste) erste.emplace(jahr_von(o->gib_schluessel()), o);
    COdorierungListe ergebnis;
    for (const auto& e : erste) ergebnis.push_back(e.second);
    return ergebnis;
}

// Besides a match by passt_zu, equal year, operator and network suffice, so a key with another
// pressure stage still finds the record. The first hit in the list wins.
COdorierung* COdorierungen::finde(const CGasSchluessel& schluessel)
{
    Sperre sperre(s().sperre);
    for (COdorierung* o : s().liste) {
        const CGasSchluessel& k = o->gib_schluessel();
        if (k.passt_zu(schluessel) ||
            (k.gib_jahr() == schluessel.gib_jahr() && k.gib_evunummer() == schluessel.gib_evunummer() &&
             k.gib_netznummer() == schluessel.gib_netznummer()))
            return o;
    }
    return nullptr;
}

COdorierung* COdorierungen::finde_id(int id)
{
    Sperre sperre(s().sperre);
    for (COdorierung* o : s().liste)
        if (o->gib_id() == id) return o;
    return nullptr;
}

// An empty teilnetz accepts any network and gives the first record of that year and operator.
COdorierung* COdorierungen::finde_teilnetz(unsigned jahr, const CQString& evu, const CQString& teilnetz)
{
    Sperre sperre(s().sperre);
    for (COdorierung* o : s().liste) {
        const CGasSchluessel& k = o->gib_schluessel();
        if (jahr_von(k) == jahr && k.gib_evunummer() == evu && (teilnetz.isEmpty() || k.gib_netznummer() == teilnetz))
            return o;
    }
    return nullptr;
}

CGasSchluessel COdorierungen::gib_schluessel_zu_id(int id)
{
    if (COdorierung* o = finde_id(id)) return o->gib_schluessel();
    CGasSchluessel leer;
    leer.setze_jahr(0);
    return leer;
}

unsigned COdorierungen::gib_letztes_jahr()
{
    Sperre sperre(s().sperre);
    return s().jahre.empty() ? 0u : *s().jahre.rbegin();
}

// Unset counts (99999999) are left out: 120, unset and 30 give 150.
long COdorierungen::gib_summe_hausanschluesse(const COdorierungListe& liste)
{
    long summe = 0;
    for (const COdorierung* o : liste) {
        const int wert = o->gib_uint_roh(e_gno_i_anzahl_ha);
        if (wert != 99999999) summe += wert;
    }
    return summe;
}

// An empty evu takes all operators. Stops at the first record that fails, so the check, which also
// sets the status, does not run on those after it. With a check registered but no matching record
// the answer is true.
bool COdorierungen::sind_plausibel(unsigned jahr, const CQString& evu)
{
    FOdorPlausi pruefung;
    {
        Sperre sperre(s().sperre);
        // Copied so that the lock is free while the check runs.
        pruefung = s().plausi;
    }
    // Without the check nothing counts as checked.
    if (!pruefung) return false;
    for (COdorierung* o : gib_index_jahr(jahr)) {
        if (!evu.isEmpty() && o->gib_schluessel().gib_evunummer() != evu) continue;
        if (!pruefung(*o)) return false;
    }
    return true;
}

// With exactly one record for year and operator an empty network is passed on, otherwise the
// network of the key. The new counts replace those of all odorants, not just the ones found now;
// faults without an odorant (99999999) are not counted.
void COdorierungen::berechne_statistik(const CGasSchluessel& schluessel)
{
    const unsigned jahr = jahr_von(schluessel);
    const CQString teilnetz =
        gib_index_jahr_evu(jahr, schluessel.gib_evunummer()).size() == 1 ? CQString() : schluessel.gib_netznummer();
    const std::vector<CGasStoerung*> stoerungen =
        CGasStoerung::gib_stoerungen_jahr_evu(static_cast<int>(jahr), schluessel.gib_evunummer(), teilnetz);
    Sperre sperre(s().sperre);
    s().statistik.clear();
    for (const CGasStoerung* st : stoerungen) {
        const int odorant = st->gib_odoriermittel();
        if (odorant == 99999999) continue;
        auto& eintrag = s().statistik[odorant];
        if (!eintrag) eintrag = std::make_unique<COdorierungStatistik>();
        eintrag->zaehle(static_cast<int>(st->gib_geruchsmeldung_kategorie()));
    }
}

// Null when no report was counted for the odorant. The pointer is valid only until the next
// berechne_statistik, which clears the map that owns the object.
const COdorierungStatistik* COdorierungen::gib_statistik(int odorant)
{
    Sperre sperre(s().sperre);
    auto it = s().statistik.find(odorant);
    return it == s().statistik.end() ? nullptr : it->second.get();
}

bool COdorierungen::ist_statistik_vorhanden(int odorant)
{
    Sperre sperre(s().sperre);
    return s().statistik.count(odorant) > 0;
}

// The old rules go first: an empty path just clears them, and a file that fails to open leaves
// none.
void COdorierungen::importiere_netzregel(const CQString& datei)
{
    Sperre sperre(s().sperre);
    s().regeln.clear();
    CQIOZeileExcel::setze_trennzeichen(';');
    if (datei.isEmpty()) return;
    CQIODatei eingabe(datei);
    if (!eingabe.oeffne(true, false, true, false, false))
        throw CQFehler(E_FATALER_FEHLER, klassen_id(), CQString("importiere_netzregel"),
                       CQString(QObject::tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(datei)));
    eingabe.setze_sprache_codec(true);
    CQString zeile;
    int zaehler = 0;
    CQIOZeileExcel felder;
    while (eingabe.lese_zeile(zeile, zaehler, true)) {
        felder.lese_zeile(zeile, true);
        // Lines with fewer than two fields are passed over, fields after the second are ignored,
        // and a repeated number keeps its last text.
        if (felder.gib_anzahl() > 1) s().regeln[felder.gib_element(0)] = felder.gib_element(1);
    }
    eingabe.schliesse();
}

// A missing or empty text is logged, yet the caller still gets the number with nothing after the
// colon. The result ends in the characters backslash and n, twice, not in line breaks.
CQString COdorierungen::gib_regel(const CQString& nummer)
{
    QString text;
    {
        Sperre sperre(s().sperre);
        auto it = s().regeln.find(nummer);
        if (it != s().regeln.end()) text = it->second;
    }
    if (text.isEmpty())
        protokolliere_meldung(E_SYNTAXFEHLER, klassen_id(), CQString("gib_regel"),
                              CQString(QObject::tr("Netzprüfregel mit Nummer %1 nicht vorhanden! ").arg(nummer)));
    return CQString(nummer + QStringLiteral(" : ") + text + QStringLiteral("\\n\\n"));
}

CQString COdorierungen::gib_regel(unsigned nummer) { return gib_regel(CQString(QString::number(nummer))); }

// jahr goes only to the file's writer object and does not filter: records of other years are
// written too.
int COdorierungen::exportiere_xml(const CQString& datei, unsigned jahr, int, bool eigenformat)
{
    CGasXml xml(datei, gib_gas_xml_formatart(eigenformat), jahr, CQString(), CQString("Odorierungsdaten"),
                CQString("exportiere_xml"));
    setze_wartecursor(true);
    int anzahl = 0;
    for (const COdorierung* o : gib_alle()) {
        o->schreibe_odorierung_xml();
        ++anzahl;
    }
    xml.beende();
    return anzahl;
}

std::pair<int, int> COdorierungen::importiere_xml(const CQString& datei, CQLogBase* log, bool db_pruefung)
{
    CGasXmlParser parser;
    parser.setze_odorierungsimport();
    parser.setze_db_pruefung(db_pruefung);
    SSektorXmlImport auftrag;
    auftrag.start_text = CQString(QObject::tr("Importiere Odorierungen aus %1").arg(datei));
    auftrag.unvollstaendig_text = CQString(QObject::tr("Odorierungen %1 unvollständig eingelesen! Odorierungen wird entfernt."));
    auftrag.offener_name = [&parser] {
        const COdorierung* o = parser.gib_aktuelle_odorierung();
        return o ? o->gib_schluessel_text() : CQString();
    };
    // entferne only takes the record out, so it is freed here, and in this order, because entferne
    // still reads its key.
    auftrag.entferne_offenen = [&parser] {
        if (COdorierung* o = parser.gib_aktuelle_odorierung()) {
            entferne(o);
            delete o;
        }
    };
    const std::pair<int, int> ergebnis = importiere_sektor_datei(datei, parser, log, auftrag);
    // The reader sets the keys of records that are in the collection already.
    baue_index_auf();
    return ergebnis;
}

// Replaces an earlier check; an empty function withdraws it, and sind_plausibel then answers
// false.
void registriere_odor_plausi(FOdorPlausi pruefung)
{
    Sperre sperre(s().sperre);
    s().plausi = std::move(pruefung);
}

bool ist_odor_plausi_verfuegbar()
{
    Sperre sperre(s().sperre);
    return static_cast<bool>(s().plausi);
}
