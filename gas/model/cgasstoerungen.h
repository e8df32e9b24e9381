// Operations on all loaded gas faults at once: the two fault check-rule
// tables, loading faults from the gas database into the registry of loaded
// faults, the exchange XML of all faults and the interruption sums of the
// evaluations. Class-wide state, not locked.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QString>

#include <map>
#include <set>
#include <utility>
#include <vector>

class CBasisSchluessel;
class CGasSchluessel;
class CQLogBase;
class CGasNetz;
class CGasStoerung;
class CZeitVDN;

class CGasStoerungen : public CObjekt {
public:
    ORV_KLASSE

    CGasStoerungen() = default;
    // Copying is not supported: throws a PROGRAMMIERFEHLER.
    CGasStoerungen(const CGasStoerungen& andere);
    ~CGasStoerungen() override = default;
    void ausgabe(std::ostream&) const override {}

    // ---- check rules ----
    // Reads table A and B from the named files (an empty name leaves its
    // table empty). A file that cannot be opened throws CQFehler (FATALER
    // FEHLER) before any table is touched.
    static void importiere_regeln(const QString& datei_a, const QString& datei_b);
    // Table 0 (A) or 1 (B): with mit_code the key and " : " first, then the
    // rule text (missing: logged, nothing appended), with mit_umbruch the
    // four characters \n\n.
    static CQString gib_regel(int tabelle, const CQString& schluessel, bool mit_umbruch, bool mit_code);
    static const std::map<QString, QString>& gib_regeln_a();
    static const std::map<QString, QString>& gib_regeln_b();

    // ---- loading ----
    // Loads the faults of the key (all without one) into the registry of
    // loaded faults; fortschritt may be null.
    static void lese_stoerungen(CQLogBase* fortschritt = nullptr, const CGasSchluessel* schluessel = nullptr);

    // ---- sums for evaluations: (sum, faults counted) ----
    // Faults whose interruption begins in [von, bis) with a value other
    // than 99999999 contribute.
    static std::pair<int, int> summe_lv(const std::set<CGasStoerung*>& stoerungen, const CZeitVDN& von,
                                        const CZeitVDN& bis, unsigned filter);
    static std::pair<double, int> summe_leistung(const std::set<CGasStoerung*>& stoerungen, const CZeitVDN& von,
                                                 const CZeitVDN& bis, unsigned filter);
    static std::pair<double, int> summe_lvmin(const std::set<CGasStoerung*>& stoerungen, const CZeitVDN& von,
                                              const CZeitVDN& bis, unsigned filter);
    static std::pair<double, int> summe_leistungmin(const std::set<CGasStoerung*>& stoerungen,
                                                    const CZeitVDN& von, const CZeitVDN& bis, unsigned filter);
    // The loaded faults of the listed networks, each once.
    static std::set<CGasStoerung*> gib_stoerungen_der_netze(const std::vector<CGasNetz*>& netze);

    // ---- exchange XML (E) ----
    // All loaded faults into one file (format 10 when extended, else 1);
    // details read first where missing, read errors shown at the end. The
    // number written. Throws CQFehler when the file cannot be opened.
    static int exportiere_xml(const QString& datei, int jahr, bool erweitert);
    // Reads faults of an exchange file: (read, skipped). An incomplete last
    // fault is taken out of the list of loaded faults.
    static std::pair<int, int> importiere_xml(const CQString& datei, CQLogBase* log,
                                              bool db_pruefung);
};
