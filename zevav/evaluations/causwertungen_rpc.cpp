#include "zevav/evaluations/causwertungen.h"

// Writing and reading the electricity state follow the base for now.
void CAuswertungen::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) { CBasisAuswertungen::rpcSerialize(anfrage); }
void CAuswertungen::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    CBasisAuswertungen::rpcDeserialize(antwort);
}
