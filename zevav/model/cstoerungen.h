// The five rule sets of the fault checks: rule code -> message text, read
// from the installation's rule files. Filled once at start-up, read
// afterwards from any thread without a lock.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

class CQLogBase;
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
    static CQString gib_regel(int art, int nummer);

    // The start-up load from the installation folders, reported to log when
    // given; a read error is reported and the rest of the load skipped
    // (false then).
    static bool lade_regelwerke(CQLogBase* log = nullptr);
    // Empties all five sets.
    static void leere();
};

// Replaces %1 to %9 by werte[0] to werte[8] in one pass (a value that
// itself holds "%2" stays as it is); placeholders without a value stay.
QString fuelle_platzhalter(const QString& text, const QStringList& werte);
