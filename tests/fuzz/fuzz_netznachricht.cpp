// The network record of a peer's protocol messages. The first two bytes
// (little-endian) give the length n of the MCGGDatensatzBasis message, the
// next n bytes are that message, the rest the MCGGDatensatz message; each
// that parses is applied to a fresh record (the basis as from the server
// and as from a client). The basis read is sent again and must give the
// same message.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netznachricht.h"

#include "o2_zevav.pb.h"

#include <google/protobuf/stubs/logging.h>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    // Quiet, as the Qt messages (invalid UTF-8 is logged on every parse).
    static google::protobuf::LogHandler* const vorher = google::protobuf::SetLogHandler(nullptr);
    (void)vorher;
    if (groesse < 2) return 0;
    const size_t n = std::min<size_t>(daten[0] | (static_cast<size_t>(daten[1]) << 8), groesse - 2);
    const uint8_t* basis_daten = daten + 2;
    const uint8_t* werte_daten = basis_daten + n;
    const size_t werte_groesse = groesse - 2 - n;

    o2_zevav::MCGGDatensatzBasis basis;
    if (basis.ParseFromArray(basis_daten, static_cast<int>(n))) {
        CGGDatensatz netz;
        basis_aus_message(netz, basis);
        o2_zevav::MCGGDatensatzBasis wieder;
        basis_in_message(netz, wieder);
        basis.DiscardUnknownFields();
        basis.set_fschreibstatus(false);
        // The sender always sets the key and the two times.
        basis.mutable_schluessel();
        basis.mutable_fzeitletzteaenderung();
        basis.mutable_fzeitersteaenderung();
        if (wieder.SerializeAsString() != basis.SerializeAsString()) __builtin_trap();
        CGGDatensatz vom_client;
        basis_aus_client_message(vom_client, basis);
    }
    o2_zevav::MCGGDatensatz werte;
    if (werte.ParseFromArray(werte_daten, static_cast<int>(werte_groesse))) {
        CGGDatensatz netz;
        werte_aus_message(netz, werte);
        o2_zevav::MCGGDatensatz wieder;
        werte_in_message(netz, wieder);
    }
    return 0;
}
