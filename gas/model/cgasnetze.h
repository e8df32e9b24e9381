// Register of the gas networks in memory. All state is class-wide: the
// networks in registration order (owned here), an index by key, the report
// years present, the operator names by operator number and the texts of the
// two network check-rule files. Not locked: the start-up and import jobs
// fill it from their worker while the GUI waits.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

class CBasisSchluessel;
class CQLogBase;
class CGasNetz;
class CGasSchluessel;
class CGasStoerung;
class CZeitVDN;

class CGasNetze : public CObjekt {
public:
    ORV_KLASSE

    CGasNetze() = default;
    // Copying is not supported: throws a PROGRAMMIERFEHLER.
    CGasNetze(const CGasNetze& andere);
    ~CGasNetze() override = default;
    void ausgabe(std::ostream&) const override {}

    // ---- registration ----
    // A new network for the key; a key equal in all four parts to a
    // registered one throws CQFehler (EINGABEFEHLER) and registers nothing.
    static CGasNetz* neuesNetz(const CGasSchluessel& schluessel);
    // Takes the network out of the list and its key out of the index; does
    // not delete it. The network's destructor calls it.
    static void entferne_netz(CGasNetz* netz);
    // Rebuilds year set and key index from the list (the later of two
    // networks with one key is indexed).
    static void indiziere();
    // Deletes every registered network and empties list, years and index.
    static void loesche_alle();
    // Loads the networks of the filter (all without one) from the gas
    // database; fortschritt may be null.
    static void lese_netze(CQLogBase* fortschritt = nullptr, const CGasSchluessel* filter = nullptr);

    // ---- queries (list order = registration order) ----
    static const std::vector<CGasNetz*>& gib_netzliste();
    static int gib_anzahl();
    // Year 0: all networks.
    static std::vector<CGasNetz*> gib_netze_jahr(int jahr);
    static std::vector<CGasNetz*> gib_netze_jahr_evu(int jahr, const CQString& evu);
    // Ascending report year, list order within a year.
    static std::vector<CGasNetz*> gib_netze_nach_jahr();
    static CGasNetz* gib_netz_id(unsigned id);
    // First network whose key passt_zu the given one.
    static CGasNetz* gib_netz(const CBasisSchluessel& schluessel);
    static CGasNetz* gib_netz_jahr_evu_nr(int jahr, const CQString& evu, const CQString& netznummer);
    // Key order (every key part descending).
    static std::vector<CGasNetz*> gib_netze_sortiert();
    static std::vector<CGasNetz*> gib_netze_sortiert_jahr(int jahr);
    static std::vector<CGasNetz*> gib_netze_sortiert_evu(const CQString& evu);
    static std::vector<CGasNetz*> gib_netze_sortiert_jahr_evu(int jahr, const CQString& evu);
    // The BNetzA number of a network counts as "1" when empty.
    static std::vector<CGasNetz*> gib_netze_sortiert_jahr_evu_bna(int jahr, const CQString& evu,
                                                                 const CQString& bnanummer);
    // Year 0 any year; operator empty or "Alle" any operator; stage 99 or
    // 99999999 any stage, 9 every stage but 5, else exactly that stage.
    static std::vector<CGasNetz*> gib_netze_auswahl(int jahr, const CQString& evu, int druckstufe);
    // As gib_netze_auswahl; a non-empty net number must match as well.
    static std::vector<CGasNetz*> gib_netze_auswahl_name(int jahr, const CQString& evu, int druckstufe,
                                                         const CQString& netznummer);
    // Greatest report year present, 0 without networks.
    static int gib_letztes_jahr();
    static std::set<int> gib_jahre();
    // The key of the network with that id; else an empty key of year 0.
    static CGasSchluessel gib_schluessel_zu_id(unsigned id);

    // ---- operator names ----
    static CQString gib_netzbetreibername(const CQString& evu);
    static void setze_netzbetreibername(const CQString& evu, const CQString& name);
    static void loesche_netzbetreibernamen();

    // ---- net numbers for new networks ----
    // Operator number of the network changed last; empty without networks.
    static CQString gib_letzte_evunr();
    // Net number of the network changed last among those of the key's year
    // and operator; empty when there is none.
    static CQString gib_letzte_netznummer(const CGasSchluessel& schluessel);
    // "00001" when there is no network yet; otherwise the last number with
    // its digit suffix counted up until free; empty when it cannot be.
    static CQString schlage_netznummer_vor(const CGasSchluessel& schluessel);
    // False when another network than ausgenommen has the key's year and
    // operator and this net number.
    static bool ist_netznummer_frei(const CQString& netznummer, const CGasSchluessel& schluessel,
                                    const CGasNetz* ausgenommen = nullptr);

    // ---- check rules ----
    // Empties both rule maps and reads each named file (empty name: none).
    // A file that cannot be opened throws CQFehler (FATALER FEHLER).
    static void importiere_netzregel(const CQString& datei_a, const CQString& datei_b);
    // Number, " : ", the rule text of kind 0 (A) or 1 (B) and the four
    // characters \n\n; a missing rule is logged and its text left out.
    static CQString gib_netzregel(int art, const CQString& nummer);
    static CQString gib_netzregel(int art, unsigned nummer);
    // False as soon as one network of the year (and operator when given)
    // violates the DVGW rules; false (and logged) while those checks are
    // not available, since nothing was checked.
    static bool sind_netze_dvgw_fehlerfrei(int jahr, const CQString& evu);

    // ---- sums over networks (raw values, 99999999 skipped) ----
    static int summe_letztverbraucher(const std::vector<CGasNetz*>& netze);
    // The running sum is cut to a whole number after each addition.
    static int summe_leistung(const std::vector<CGasNetz*>& netze);
    static int summe_kapazitaet_vorgelagert(const std::vector<CGasNetz*>& netze);
    static int summe_kapazitaet_nachgelagert(const std::vector<CGasNetz*>& netze);
    // Weighted: value times the network's weight.
    static int summe_letztverbraucher(const std::map<CGasNetz*, int>& netze);
    static int summe_leistung(const std::map<CGasNetz*, int>& netze);
    static int summe_kapazitaet_vorgelagert(const std::map<CGasNetz*, int>& netze);
    static int summe_kapazitaet_nachgelagert(const std::map<CGasNetz*, int>& netze);

    // ---- annualised interruption key figures: (figure, faults counted) ----
    // Kind 1 end consumers, any other kind load; the period is [von, bis).
    static std::pair<double, int> kennzahl_dauer(int art, const std::vector<CGasNetz*>& netze,
                                                 const std::set<CGasStoerung*>& stoerungen, const CZeitVDN& von,
                                                 const CZeitVDN& bis, unsigned filter);
    static std::pair<double, int> kennzahl_haeufigkeit(int art, const std::vector<CGasNetz*>& netze,
                                                       const std::set<CGasStoerung*>& stoerungen,
                                                       const CZeitVDN& von, const CZeitVDN& bis, unsigned filter);
    static std::pair<double, int> kennzahl_dauer_je_unterbrechung(int art, const std::vector<CGasNetz*>& netze,
                                                                  const std::set<CGasStoerung*>& stoerungen,
                                                                  const CZeitVDN& von, const CZeitVDN& bis,
                                                                  unsigned filter);

    // The rule maps themselves (read without a lock).
    static const std::map<QString, QString>& gib_regeln_a();
    static const std::map<QString, QString>& gib_regeln_b();

    // ---- exchange XML (E) ----
    // All networks in key order into one file (format 10 when extended,
    // else 1); details are read first where missing and read errors shown
    // at the end. The number written; 0 when cancelled before the start.
    // Throws CQFehler when the file cannot be opened.
    static int exportiere_xml(const CQString& datei, int jahr, bool erweitert,
                              CQLogBase* fortschritt = nullptr);
    // Reads networks of an exchange file (db_pruefung: also against the
    // database): (taken over, skipped). An incomplete last network is
    // removed.
    static std::pair<int, int> importiere_xml(const CQString& datei, CQLogBase* log,
                                              bool db_pruefung);
};
