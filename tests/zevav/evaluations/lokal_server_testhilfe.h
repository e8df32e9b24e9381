// The same evaluation computed locally and as kora_server computes it for a
// desktop client: the client object writes the request, the server's
// factory builds its own object from it and computes, the client reads the
// answer back. Both must give the same rows.
#pragma once

#include "evaluations/auswertungsfabrik.h"
#include "zevav/evaluations/causwertungen.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvesta::test {

// The rows of a computed evaluation as texts, through its row walk.
inline std::vector<QStringList> zeilen_als_text(CAuswertungen& a)
{
    std::vector<QStringList> zeilen;
    if (a.num_of_rows <= 0 || !a.erste_zeile()) return zeilen;
    do {
        QStringList z;
        for (const QVariant& v : a.value_vector) z << v.toString();
        zeilen.push_back(z);
    } while (a.naechste_zeile());
    return zeilen;
}

// Makes the evaluation with the test's settings (called for the local, the
// client and the server object alike).
using FErzeugeAuswertung = std::function<std::unique_ptr<CAuswertungen>()>;

struct SLokalUndServer {
    std::vector<QStringList> lokal;
    std::vector<QStringList> server;
};

// Computes locally (werte_aus(false), no session) and through the server's
// factory under the session; a session without read right given may read
// every network.
inline SLokalUndServer rechne_lokal_und_am_server(const FErzeugeAuswertung& erzeuge,
                                                  SAuswertungsSitzung sitzung = {})
{
    if (!sitzung.darf_lesen) sitzung.darf_lesen = [](int32_t) { return true; };
    SLokalUndServer r;
    std::unique_ptr<CAuswertungen> lokal = erzeuge();
    lokal->werte_aus(false);
    r.lokal = zeilen_als_text(*lokal);

    constexpr uint32_t kKlasse = 4699;
    CAuswertungsfabrik::registriere(kKlasse, [&erzeuge](const SAuswertungsSitzung&) {
        return std::unique_ptr<CBasisAuswertungen>(erzeuge().release());
    });
    std::unique_ptr<CAuswertungen> client = erzeuge();
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.set_class_id(kKlasse);
    client->rpcSerialize(&anfrage);
    o2_zevav::MAuswertungAntwort antwort;
    const bool gerechnet = CAuswertungsfabrik::rechne(anfrage, sitzung, antwort);
    CAuswertungsfabrik::registriere(kKlasse, {});
    EXPECT_TRUE(gerechnet);
    client->rpcDeserialize(antwort);
    r.server = zeilen_als_text(*client);
    return r;
}

}  // namespace orvesta::test
