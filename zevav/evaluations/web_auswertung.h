// The web evaluation: one electricity evaluation for a numbered web session,
// computed in the calling thread and answered as HTML table rows, with its
// result written as HTML page and CSV file below the working directory's
// export folder (or returned inline).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

class CAuswertungen;
class CBasisAuswertKonf;

// The evaluations running for web sessions. One mutex guards the map; an
// entry shares the ownership of its evaluation, so a cancelling call never
// touches an evaluation its run has already released.
class CWebAuswertungen {
public:
    struct SEintrag {
        std::shared_ptr<CAuswertungen> auswertung;
        CQString name;
    };

    // The process-wide map.
    static CWebAuswertungen& gib_instanz();

    // The running entry of the session; empty when none.
    SEintrag gib(int sitzung) const;
    // Enters the entry only while the session has none; false (map
    // unchanged) when another run got there first.
    bool setze_wenn_frei(int sitzung, const SEintrag& eintrag);
    // Removes the entry of the session; with nur_wenn set only while it is
    // still that evaluation's entry (a newer run keeps its own).
    void entferne(int sitzung, const CAuswertungen* nur_wenn = nullptr);
    std::size_t anzahl() const;

private:
    mutable std::mutex fmutex;
    std::map<int, SEintrag> feintraege;
};

namespace CAutoAuswert {

// Marker between the parts of an inline answer (download modes "A", "M").
extern const QString kSplitMarke;

// ordner, basisname: names of the export folder and file (only letters,
// digits, "_", "-" and "." inside a name are accepted); vorlage: the page
// template with "#tabelleninhalt#"; sitzung: the session number as decimal
// text (anything else is refused); konfiguration stays the caller's.
// meldung: "" or an HTML paragraph; starten: start (or cancel a running
// run) / only ask; fertig: no run in progress or the run ended without
// error; ohne_ausgabe: no files and no result rows; kopf: header of the
// CSV; download_modus "A" or "M": the answer carries CSV and page inline.
CQString web_auswertung(const CQString& ordner, const CQString& basisname, const CQString& vorlage,
                        CQString sitzung, CBasisAuswertKonf* konfiguration, CQString& meldung, bool starten,
                        bool& fertig, bool ohne_ausgabe, const CQString& kopf, const QString& download_modus);

// Makes the evaluation of a method number (null: no class); the owner is
// the caller.
using FAuswertungErzeuger = std::function<CAuswertungen*(int methode)>;
// The same with another maker than the factory's.
CQString web_auswertung_mit(const FAuswertungErzeuger& erzeuge, const CQString& ordner, const CQString& basisname,
                            const CQString& vorlage, CQString sitzung, CBasisAuswertKonf* konfiguration,
                            CQString& meldung, bool starten, bool& fertig, bool ohne_ausgabe, const CQString& kopf,
                            const QString& download_modus);

// True for a name that may become one path element below the export
// folder.
bool ist_gueltiger_exportname(const QString& name);

}  // namespace CAutoAuswert
