// The check-run hook of the damage record, as the evaluations reach it.
#include "damage/schaden_satz_registrierung.h"

#include "zevav/model/cschaden.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/regeldatei.h"

#include <gtest/gtest.h>

namespace {

TEST(SchadenSatzRegistrierung, PruefhakenLaeuftDenPruefungslauf)
{
    // Services, rules and class 4 are global, so they are saved here and put back at the end for
    // the tests that follow.
    const SSchadenssatzDienste alt = gib_schadenssatz_dienste();
    const bool plausi4 = ist_in_steuerliste(4);
    const CRegeltabelle regeln = gib_regelwerk_schadenerfassung();
    // Starting from empty services shows that the registration itself fills in the hook.
    gib_schadenssatz_dienste() = SSchadenssatzDienste();
    setze_plausiklasse(4, false);
    setze_regelwerk_schadenerfassung({{QStringLiteral("SF153"), QStringLiteral("Ort fehlt")}});

    registriere_schadenssatz_dienste();
    ASSERT_TRUE(gib_schadenssatz_dienste().pruefe);
    CSchaden schaden;
    CQString bericht;
    const std::map<int, bool> ergebnis = gib_schadenssatz_dienste().pruefe(schaden, bericht);
    // The single rule SF153 makes class 0 fail, while class 4 is reported as true.
    EXPECT_EQ(ergebnis, (std::map<int, bool>{{0, false}, {4, true}}));
    EXPECT_EQ(schaden.gib_pruefstatus(), 2);
    // The source text holds a backslash followed by n, twice, and not real line breaks.
    EXPECT_TRUE(QString(bericht).startsWith(QStringLiteral("SF153: Ort fehlt\\n\\n"))) << QString(bericht).toStdString();

    setze_regelwerk_schadenerfassung(regeln);
    setze_plausiklasse(4, plausi4);
    gib_schadenssatz_dienste() = alt;
}

}  // namespace
