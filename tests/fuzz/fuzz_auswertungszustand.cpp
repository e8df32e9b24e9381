// The electricity evaluation state of a peer's evaluation answer: the
// message that parses is read into an evaluation, whose rows are walked
// cell by cell; written and read once more it must give the same message.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/evaluations/causwertungen.h"

#include "o2_zevav_auswertung.pb.h"

#include <google/protobuf/stubs/logging.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    static google::protobuf::LogHandler* const vorher = google::protobuf::SetLogHandler(nullptr);
    (void)vorher;
    o2_zevav::MAuswertungAntwort antwort;
    if (!antwort.ParseFromArray(daten, static_cast<int>(groesse))) return 0;

    CAuswertungen auswertung(nullptr, CQString());
    auswertung.rpcDeserialize(antwort);
    int zeilen = 0;
    for (bool weiter = auswertung.erste_zeile(); weiter && zeilen <= auswertung.gib_anzahl_zeilen();
         weiter = auswertung.naechste_zeile()) {
        ++zeilen;
        for (int j = 0; j < auswertung.gib_anzahl_spalten(); ++j) (void)auswertung.gib_wert(j);
    }
    if (zeilen > auswertung.gib_anzahl_zeilen()) __builtin_trap();

    o2_zevav::MAuswertungAntwort erste;
    auswertung.rpcSerialize(erste.mutable_anfrage());
    CAuswertungen wieder(nullptr, CQString());
    wieder.rpcDeserialize(erste);
    o2_zevav::MAuswertungAntwort zweite;
    wieder.rpcSerialize(zweite.mutable_anfrage());
    if (erste.anfrage().auswertung().SerializeAsString() != zweite.anfrage().auswertung().SerializeAsString())
        __builtin_trap();
    return 0;
}
