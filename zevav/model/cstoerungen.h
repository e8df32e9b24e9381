// The five rule sets of the fault checks: rule code -> message text, read
// from the installation's rule files. Filled once at start-up, read
// afterwards from any thread without a lock.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "zevav/model/regeldatei.h"

#include <set>
#include <vector>

class CQLogBase;
class CStoerung;
class QStringList;

// Rule-set kinds of gib_regel.
enum ERegelwerk {
    E_REGELWERK_A = 0,
    E_REGELWERK_B = 1,
    E_REGELWERK_OA = 2,
    E_REGELWERK_OB = 3,
    E_REGELWERK_I = 4,
};

class CStoerungen : public CObjekt {
public:
    ORV_KLASSE

    CStoerungen() = default;
    // Copying is not supported: throws a PROGRAMMIERFEHLER.
    CStoerungen(const CStoerungen& other);
    ~CStoerungen() override = default;
    void ausgabe(std::ostream&) const override {}

    // Without oesterreich the files fill sets A, B and I; with it sets OA
    // and OB (file 3 is opened, not read). An empty name leaves its set
    // empty. A file that cannot be opened throws CQFehler before any set is
    // touched.
    static void importiere_regeln(const CQString& datei_1, const CQString& datei_2, const CQString& datei_3,
                                  bool oesterreich);
    // With mit_code: code and " : " first; then the message (missing: logged,
    // nothing appended; kind outside 0..4: nothing, no log); with
    // mit_zeilenende the four characters \n\n as literal text.
    static CQString gib_regel(int art, const CQString& code, bool mit_zeilenende, bool mit_code);
    // The same for a code in Latin-1; the texts of rules found are kept per
    // thread until the sets change.
    static CQString gib_regel(int art, const char* code, bool mit_zeilenende, bool mit_code);
    static CQString gib_regel(int art, int nummer);

    // The start-up load from the installation folders, reported to log when
    // given; a read error is reported and the rest of the load skipped
    // (false then).
    static bool lade_regelwerke(CQLogBase* log = nullptr);
    // Empties all five sets.
    static void leere();

    // ---- fault list queries over the faults held in memory ----
    // The faults of the networks of the year (of that operator when given)
    // whose first-cause text is one of the codes, in network order.
    static std::vector<CStoerung*> gib_stoerungen_mit_anlass(int jahr, const CQString& netzbetreiber,
                                                             const std::set<CQString>& anlaesse);
    // Gives each fault the cause through its checked setter, in list order.
    // Only faults the user may write and holds open for writing are
    // changed; the others are returned.
    static std::vector<CStoerung*> setze_anlass_fuer_alle(const std::vector<CStoerung*>& stoerungen,
                                                          const CQString& anlass);
    // The report years of the loaded networks (of that operator when given)
    // that have faults, ascending.
    static std::set<int> gib_jahre_mit_stoerungen(const CQString& netzbetreiber);
    // Entry k: the number of faults with more than k VDN-relevant stages.
    static std::vector<int> gib_stufenhaeufigkeit(const std::vector<CStoerung*>& stoerungen);
    // The mean of a value of the stage at the position (from 1, by begin and
    // end) over the faults where it is given: wert 0 interrupted customers,
    // 1 interrupted stations, 2 to 4 regional and 5 to 9 compensation
    // groups (s, i, l; e, h, g, l, s); another wert reads 0. 0 without any.
    static double gib_stufenmittelwert(const std::vector<CStoerung*>& stoerungen, int position, int wert);
    // The integer mean duration in seconds of the stage at the position over
    // the faults that have one; 0 without any.
    static int gib_mittlere_stufendauer(const std::vector<CStoerung*>& stoerungen, int position);
};

// Replaces %1 to %9 by werte[0] to werte[8] in one pass (a value that
// itself holds "%2" stays as it is); placeholders without a value stay.
QString fuelle_platzhalter(const QString& text, const QStringList& werte);
// A run of exactly five decimal digits in the text (a postcode).
bool enthaelt_postleitzahl(const QString& text);

// The fault-data rule sets themselves (filled at start-up, read without a
// lock): the standard A and B files and the Austrian A and B files.
const CRegeltabelle& gib_regelwerk_stoerdaten_fnn_a();
const CRegeltabelle& gib_regelwerk_stoerdaten_fnn_b();
const CRegeltabelle& gib_regelwerk_stoerdaten_xuev_a();
const CRegeltabelle& gib_regelwerk_stoerdaten_xuev_b();
