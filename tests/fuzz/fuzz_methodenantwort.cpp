// The answer of a peer's evaluation read into the class of its method: each
// method class reads its own part and its rows, which are then walked with
// every heading and format asked. A class may refuse the answer; it must
// not crash, and its row walk must end.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/evaluations/causwertnetz.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/causwertstoe1.h"
#include "zevav/evaluations/causwertstoe2.h"
#include "zevav/evaluations/causwertstoe3.h"
#include "zevav/evaluations/causwertfeort.h"
#include "zevav/evaluations/causwertartfeort.h"
#include "zevav/evaluations/causwertdisqual.h"
#include "zevav/evaluations/causwertdisq1.h"
#include "zevav/evaluations/causwertausdauer.h"
#include "zevav/evaluations/causwerterrlist.h"
#include "zevav/evaluations/causwert_p_netz_fe.h"
#include "zevav/evaluations/causwert_k_netz_fe.h"
#include "zevav/evaluations/causwertbetreiber.h"
#include "zevav/evaluations/causwertdisqtyvok.h"
#include "zevav/evaluations/causwertnerrlist.h"
#include "zevav/evaluations/causwertdisqualegebiet.h"
#include "zevav/evaluations/causwertmeldliste.h"
#include "zevav/evaluations/causwertdisqualgemeinde.h"
#include "zevav/evaluations/causwertbnanetz.h"
#include "zevav/evaluations/causwertbnastoe.h"
#include "zevav/evaluations/causwertdisqualkumuliert.h"
#include "zevav/evaluations/causwertvu1.h"
#include "zevav/evaluations/causwertecgnetz.h"
#include "zevav/evaluations/causwertecgvuliste.h"
#include "zevav/evaluations/causwertqelement.h"
#include "zevav/evaluations/causwertschaderrlist.h"
#include "zevav/evaluations/causwertecgdisqual.h"
#include "zevav/evaluations/causwertdisqualnc.h"
#include "zevav/evaluations/causwertbnacompstoe.h"
#include "zevav/evaluations/causwertfeort2.h"
#include "zevav/evaluations/causwertdisqualgemeinde_oskilnetz.h"
#include "zevav/evaluations/causwertdisqualamt_oskilnetz.h"
#include "zevav/evaluations/causwertdisqualkreis_oskilnetz.h"
#include "zevav/evaluations/causwertvuliste.h"
#include "zevav/evaluations/causwertzuvkenn.h"

#include "o2_zevav_auswertung.pb.h"

#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <memory>

namespace {

// Turns the method number of an answer into an empty object of the matching class, built without a
// parent pointer and with an empty string. The caller owns the result and deletes it through
// CAuswertungen, so that base needs a virtual destructor. A new method class must be added here,
// or its answers are dropped before they are read.
std::unique_ptr<CAuswertungen> erzeuge(uint32_t methode)
{
    switch (methode) {
    case 0: return std::make_unique<CAuswertNetz>(nullptr, CQString());
    case 1: return std::make_unique<CAuswertStoeliste>(nullptr, CQString());
    case 2: return std::make_unique<CAuswertStoe1>(nullptr, CQString());
    case 3: return std::make_unique<CAuswertStoe2>(nullptr, CQString());
    case 4: return std::make_unique<CAuswertStoe3>(nullptr, CQString());
    case 5: return std::make_unique<CAuswertFEort>(nullptr, CQString());
    case 6: return std::make_unique<CAuswertArtFEort>(nullptr, CQString());
    case 7: return std::make_unique<CAuswertDisqual>(nullptr, CQString());
    case 8: return std::make_unique<CAuswertDisq1>(nullptr, CQString());
    case 9: return std::make_unique<CAuswertAusdauer>(nullptr, CQString());
    case 10: return std::make_unique<CAuswertErrlist>(nullptr, CQString());
    case 11: return std::make_unique<CAuswert_p_netz_fe>(nullptr, CQString());
    case 12: return std::make_unique<CAuswert_k_netz_fe>(nullptr, CQString());
    case 13: return std::make_unique<CAuswertZuvkenn>(nullptr, CQString());
    case 14: return std::make_unique<CAuswertBetreiber>(nullptr, CQString());
    // The numbers have gaps: 15 to 17, for instance, have no case and end in the default branch.
    case 18: return std::make_unique<CAuswertVUliste>(nullptr, CQString());
    case 19: return std::make_unique<CAuswertDisqTYVOK>(nullptr, CQString());
    case 21: return std::make_unique<CAuswertNErrlist>(nullptr, CQString());
    case 22: return std::make_unique<CAuswertDisqualEGebiet>(nullptr, CQString());
    case 23: return std::make_unique<CAuswertMeldliste>(nullptr, CQString());
    case 24: return std::make_unique<CAuswertDisqualGemeinde>(nullptr, CQString());
    case 25: return std::make_unique<CAuswertBNANetz>(nullptr, CQString());
    case 26: return std::make_unique<CAuswertBNAStoe>(nullptr, CQString());
    case 27: return std::make_unique<CAuswertDisqualKumuliert>(nullptr, CQString());
    case 28: return std::make_unique<CAuswertVU1>(nullptr, CQString());
    case 29: return std::make_unique<CAuswertECGNetz>(nullptr, CQString());
    case 30: return std::make_unique<CAuswertECGVUListe>(nullptr, CQString());
    case 31: return std::make_unique<CAuswertQElement>(nullptr, CQString());
    case 32: return std::make_unique<CAuswertSchadErrlist>(nullptr, CQString());
    case 33: return std::make_unique<CAuswertECGDisqual>(nullptr, CQString());
    case 37: return std::make_unique<CAuswertDisqualNC>(nullptr, CQString());
    case 41: return std::make_unique<CAuswertBNACompStoe>(nullptr, CQString());
    case 42: return std::make_unique<CAuswertFEort2>(nullptr, CQString());
    case 47: return std::make_unique<CAuswertDisqualGemeinde_OskilNetz>(nullptr, CQString());
    case 48: return std::make_unique<CAuswertDisqualAmt_OskilNetz>(nullptr, CQString());
    case 49: return std::make_unique<CAuswertDisqualKreis_OskilNetz>(nullptr, CQString());
    // Null tells the caller that no class belongs to the number, as with 20 or 34.
    default: return nullptr;
    }
}

}  // namespace

// Parses the input as one answer message, lets its class_id choose the class, hands the message to
// that object and then asks for columns, headings and rows in the way a display would. Input that
// does not parse or names an unknown method ends early without counting as an error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    // A null handler discards protobuf's log output. As a static initialiser the call is made only
    // for the first input, and the handler stays off for the rest of the process.
    static google::protobuf::LogHandler* const vorher = google::protobuf::SetLogHandler(nullptr);
    (void)vorher;
    o2_zevav::MAuswertungAntwort antwort;
    if (!antwort.ParseFromArray(daten, static_cast<int>(groesse))) return 0;
    // An answer without a request part still works here: protobuf then returns the default
    // instance, not a null reference, and class_id gives its default value.
    std::unique_ptr<CAuswertungen> auswertung = erzeuge(antwort.anfrage().class_id());
    if (!auswertung) return 0;
    // Nothing stops the walk after this call, so the queries below also run on an object whose
    // class has refused the answer.
    auswertung->rpcDeserialize(antwort);
    // The limit of 4096 bounds the time spent on one input, as the count may come from the message
    // itself.
    for (int j = 0; j < auswertung->gib_anzahl_spalten() && j < 4096; ++j) {
        (void)auswertung->gib_spaltenname(j);
        (void)auswertung->gib_genauigkeit(j);
        (void)auswertung->ist_summenspalte(j);
    }
    // Deliberately asks one index below and one past the valid range: with 3 active results i runs
    // through -1, 0, 1, 2 and 3, so the methods must cope with both outer values.
    for (int i = -1; i <= auswertung->gib_anzahl_aktive_ergebnisse() && i < 4096; ++i) {
        (void)auswertung->gib_aktive_ueberschrift(i);
        (void)auswertung->gib_aktives_format(i);
        (void)auswertung->ist_summierbar(i);
    }
    // A count of 0 still lets the walk give its first row (the window reads
    // rows only for a count above 0); never more than that.
    const int zeilen_max = std::max(auswertung->gib_anzahl_zeilen(), 1);
    // Counts the rows really delivered, to be compared with the announced number after the loop.
    int zeilen = 0;
    // The condition lets through exactly one row more than allowed, so that an overrun shows in
    // the counter while an endless walk still stops. With zeilen_max 2, a third row raises zeilen
    // to 3, the loop ends and the check below fires.
    for (bool weiter = auswertung->erste_zeile(); weiter && zeilen <= zeilen_max; weiter = auswertung->naechste_zeile()) {
        ++zeilen;
        // value_vector holds the cells of the current row and is read before the next step;
        // toString makes each variant go through its text conversion.
        for (const QVariant& zelle : auswertung->value_vector) (void)zelle.toString();
    }
    // The trap aborts the process, which makes libFuzzer report the input as a crash.
    if (zeilen > zeilen_max) __builtin_trap();
    return 0;
}
