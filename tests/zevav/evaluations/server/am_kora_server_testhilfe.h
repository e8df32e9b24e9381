// An evaluation computed by a desktop in client mode through a kora_server
// process started on the fixture's folder, compared with the rows it gave
// locally.
#pragma once

#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "evaluations/cserverauswertungadapter.h"
#include "zevav/db/auswertung_fassade.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <csignal>
#include <vector>

namespace orvesta::test {

// erzeuge() makes the evaluation as the desktop sets it up; rechner names
// the desktop's session (user "anna").
template <class Erzeuge>
void vergleiche_am_kora_server(const QString& verzeichnis, const char* rechner, Erzeuge erzeuge,
                               const std::vector<QStringList>& lokal)
{
    CKoraProzess kora(verzeichnis, {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    {
        entry_am_server::CDesktopAnmeldung anna(ziel, "anna", "Kennwort-Anna", rechner);
        ASSERT_TRUE(anna.ist_angemeldet());
        auto desktop = erzeuge();
        CServerAuswertungAdapter adapter(*desktop);
        EXPECT_EQ(CAuswertungFassade::gib_instanz().erstelleAuswertung(adapter), QString())
            << kora.ausgabe().toStdString();
        EXPECT_EQ(zeilen_als_text(*desktop), lokal) << kora.ausgabe().toStdString();
    }
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace orvesta::test
