// Capture mode texts, check status with its observers, and the relevance
// rules that depend on the capture mode.
#include "zevav/model/cstoerung.h"

#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stoerungsliste.h"

#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqfehler.h"

#include <QCoreApplication>

#include <atomic>

namespace {

// The index is the mode number and both conversions use this table, so changing the order would
// change the meaning of existing numbers. Mode 2 is "OA", mode 4 is "I".
const char* const modustexte[] = {"A", "B", "OA", "OB", "I"};

// The getter and the setter share this one switch through the reference. It starts switched off,
// and being atomic it may be read and set from different threads.
std::atomic<bool>& vuv_melde_ns()
{
    static std::atomic<bool> an{false};
    return an;
}

}  // namespace

// The one program-wide state that the fault's read-only setter switches.
bool ist_stoerung_schreibschutz_global() { return ist_programm_schreibgeschuetzt(); }
void setze_stoerung_schreibschutz_global(bool an) { setze_programm_schreibgeschuetzt(an); }
bool ist_vuv_melde_ns() { return vuv_melde_ns(); }
void setze_vuv_melde_ns(bool an) { vuv_melde_ns() = an; }

CQString CStoerung::gib_erfassungsmodus(int modus)
{
    // The range must be checked before the number is used as an index into the five texts.
    if (modus < 0 || modus > 4)
        throw CQFehler(E_PROGRAMMIERFEHLER, CStoerung::klassen_id(), CQString("gib_erfassungsmodus"),
                       CQString(QCoreApplication::translate("QObject", "Fehlerhafter EModus für Erfassungsmodus!")));
    return CQString(modustexte[modus]);
}

// Needs an exact match, including case; an empty or unknown text throws instead of giving a
// default mode.
int CStoerung::gib_erfassungsmodus(const CQString& text)
{
    // Compared in the order A, B, I, OA, OB.
    for (int modus : {0, 1, 4, 2, 3})
        if (text == QLatin1String(modustexte[modus])) return modus;
    throw CQFehler(E_PROGRAMMIERFEHLER, CStoerung::klassen_id(), CQString("gib_erfassungsmodus"),
                   CQString(QCoreApplication::translate("QObject", "Fehlerhafter Zeichenkette für Erfassungsmodus!")));
}

CQString gib_pruefstatus_text(int status)
{
    const char* text = "Unbekannt";
    switch (status) {
    case 0: text = "Ungeprüft"; break;
    case 1: text = "Ok"; break;
    case 2: text = "Fehlerhaft"; break;
    default: break;
    }
    return CQString(QCoreApplication::translate("QObject", text));
}

// The write protection keeps the stored status unless erzwingen is set. On a worker thread the
// value is stored without telling the views.
void CStoerung::setze_pruefstatus(int status, bool erzwingen)
{
    if (!ist_stoerung_schreibschutz_global() || erzwingen) fpruefstatus_vdn = status;
    if (ist_worker_thread_aktiv()) return;
    if (fansicht) fansicht->zeige_pruefstatus(status, erzwingen);
    if (fbeobachter) fbeobachter->zeige_pruefstatus(status);
}

// With unbedingt the stored flag is returned as it is; otherwise it counts only where the
// relevance applies at all.
bool CStoerung::ist_vdnrelevant(bool unbedingt) const
{
    if (!unbedingt && !ist_vdnrelevanz_anwendbar()) return false;
    return fvdnrelevant;
}

// Rules out just capture mode 0 in groups 5 to 7: mode 0 with group 6 gives false, mode 0 with
// group 4 or mode 1 with group 6 gives true.
bool CStoerung::ist_vdnrelevanz_anwendbar() const
{
    const int g = fschluessel.spgruppe;
    return !(ferfassungsmodus == 0 && g >= 5 && g <= 7);
}

// Requires the stored relevance flag and capture mode 2 or 3. ohne_stufen then ends the test
// early, before group 0 is held against the program-wide switch and before at least one relevant
// stage is demanded.
bool CStoerung::ist_vuv_relevant(bool ohne_stufen) const
{
    if (!ist_vdnrelevant(true) || !ist_erfassungsmodus_2_oder_3()) return false;
    if (ohne_stufen) return true;
    if (fschluessel.spgruppe == 0 && !ist_vuv_melde_ns()) return false;
    for (const CVersorgungsstufen* vu : fversorgungsstufen)
        if (vu && vu->ist_vdnrelevant()) return true;
    return false;
}
