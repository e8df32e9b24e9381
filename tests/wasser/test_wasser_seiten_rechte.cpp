// The water rights page: the networks in memory, their keys (with the
// pressure stage) and operator names, the shared key list, the pressure
// stage's visibility and the copy of a network's rights.
#include "wasser/cwasserrechte.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/registrierung_wasser.h"
#include "tests/sektor/sektor_rechtetest.h"

#include "foundation/einstellungen/anmeldung.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace rstest;

namespace {

// Puts networks with chosen ids into the process-wide collection and checks what the rights page
// derives from them: keys, operator names, ids and the permission to copy rights. The page answers
// from a key list that its instances share and that is filled only on a request to reload, so a
// case adds its networks first and reloads afterwards. Destroying one page empties that list for
// the others too. The helper hands its new network to the collection, and leere_netze() removes
// networks and operator names again.
CWasserNetz* netz(int id, int druckstufe, const char* evu, const char* nummer, int jahr = 2024)
{
    auto* n = new CWasserNetz(CWasserSchluessel(druckstufe, CQString(evu), CQString(nummer), jahr));
    n->setze_id(id);
    CWasserNetze::haenge_an(n);
    return n;
}

class WasserRechte : public orvesta::test::CSektorRechteTest<CWasserRechte> {
protected:
    void SetUp() override
    {
        CSektorRechteTest::SetUp();
        registriere_wasser_einstellungen();
    }
    // The pressure stage setting is put back along with the networks, because it outlives a page
    // and decides whether the stage is visible.
    void leere_netze() override
    {
        CWasserNetze::loesche_alle();
        CWasserNetze::loesche_netzbetreibernamen();
        gib_sv_wasser_druckstufe().setze_wert(E_NEIN);
    }
};

TEST_F(WasserRechte, OhneNetzeIstNichtsBekannt)
{
    CWasserRechte& s = seite();
    EXPECT_TRUE(s.gib_netzschluessel(true).isEmpty());
    EXPECT_FALSE(s.ist_netz(1));
    const CBasisSchluessel leer = s.gib_schluessel(1);
    // An unknown id gives a filler key instead of an error: number 99999999, empty texts and value
    // 0. Callers that must tell the difference can ask ist_netz().
    EXPECT_EQ(leer.gib_nummer(), 99999999);
    EXPECT_TRUE(leer.gib_text().isEmpty());
    EXPECT_TRUE(leer.gib_text2().isEmpty());
    EXPECT_EQ(leer.gib_wert(), 0);
    EXPECT_TRUE(s.gib_netzbetreibername(1).isEmpty());
    // The search in the other direction reports a missing network as -1.
    EXPECT_EQ(s.gib_netzid(2024, CQString("4711"), 1, CQString("01")), -1);
}

TEST_F(WasserRechte, NetzeMitSchluesselnDruckstufenUndBetreibernamen)
{
    netz(10, 1, "4711", "01");
    // Same operator, number and year as the network before; only the pressure stage differs, 2
    // instead of 1.
    netz(11, 2, "4711", "01");
    netz(20, 1, "0815", "02", 2023);
    CWasserNetze::setze_netzbetreibername(CQString("4711"), CQString("Stadtwerke Nord"));
    CWasserRechte& s = seite();
    // The list is read only on request, in collection order.
    EXPECT_TRUE(s.gib_netzschluessel(false).isEmpty());
    // The static call reloads for all pages: the instance, whose list was empty just above, then
    // returns three entries without reloading.
    const QList<const CBasisSchluessel*> liste = CWasserRechte::erneuere_netzliste(true);
    ASSERT_EQ(liste.size(), 3);
    // In these keys the number carries the pressure stage and the value carries the year. Entry 1
    // is network 11 with stage 2, entry 2 is network 20 from 2023.
    EXPECT_EQ(liste.at(1)->gib_nummer(), 2);
    EXPECT_EQ(liste.at(2)->gib_wert(), 2023);
    EXPECT_EQ(s.gib_netzschluessel(false).size(), 3);

    EXPECT_TRUE(s.ist_netz(20));
    EXPECT_EQ(QString(s.gib_schluessel(11).gib_text2()), QStringLiteral("01"));
    EXPECT_EQ(s.gib_schluessel(11).gib_nummer(), 2);
    EXPECT_EQ(QString(s.gib_netzbetreibername(10)), QStringLiteral("Stadtwerke Nord"));
    // Network 20 belongs to operator 0815, for which no name was set, so the answer is empty.
    EXPECT_TRUE(s.gib_netzbetreibername(20).isEmpty());
    // Networks that differ only in the pressure stage have their own ids.
    struct SFall {
        int jahr;
        const char* evu;
        int druckstufe;
        const char* nummer;
        int id;
    };
    // All four parts must match. Stage 3 does not exist for 4711, that operator has nothing in
    // 2023, and "1" does not find "01" because the number is compared as text.
    const SFall faelle[] = {
        {2024, "4711", 1, "01", 10}, {2024, "4711", 2, "01", 11}, {2024, "4711", 3, "01", -1},
        {2023, "4711", 1, "01", -1}, {2024, "4711", 1, "1", -1},  {2023, "0815", 1, "02", 20},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(s.gib_netzid(f.jahr, CQString(f.evu), f.druckstufe, CQString(f.nummer)), f.id)
            << f.jahr << " " << f.evu << " " << f.druckstufe << " " << f.nummer;
}

TEST_F(WasserRechte, DruckstufeNurMitDerEinstellungSichtbar)
{
    CWasserRechte& s = seite();
    EXPECT_FALSE(s.ist_druckstufe_sichtbar());
    // The page built before the change follows it, so the setting is read at each query and not
    // kept from construction.
    gib_sv_wasser_druckstufe().setze_wert(E_JA);
    EXPECT_TRUE(s.ist_druckstufe_sichtbar());
}

TEST_F(WasserRechte, EineZerstoerteSeiteLeertDieGemeinsameListe)
{
    netz(10, 1, "4711", "01");
    fzweite = std::make_unique<CWasserRechte>(nullptr, CQString());
    ASSERT_EQ(fzweite->gib_netzschluessel(true).size(), 1);
    // Makes sure the first page exists, so that the reset below has a page to destroy.
    seite();
    fseite.reset();
    EXPECT_TRUE(fzweite->gib_netzschluessel(false).isEmpty());
    // Only the shared list was emptied. The network is still in the collection, and a reload finds
    // it again.
    EXPECT_EQ(fzweite->gib_netzschluessel(true).size(), 1);
}

TEST_F(WasserRechte, NichtGespeicherteNetzeBekommenKeineRechteKopie)
{
    // The id -1 marks a network that is not stored yet, so there is nothing to which rights could
    // be tied.
    const CWasserNetz* neu = netz(-1, 1, "4711", "01");
    const CWasserNetz* alt = netz(12, 1, "4711", "02");
    setze_mit_benutzerverwaltung(false);
    // Without user administration the copy reports success even for the network that is not
    // stored.
    EXPECT_TRUE(kopiere_wassernetzrechte(*alt, *neu));
    setze_mit_benutzerverwaltung(true);
    EXPECT_FALSE(kopiere_wassernetzrechte(*alt, *neu));
    // The id is required on both sides: neither as target nor as source may the network be without
    // one.
    EXPECT_FALSE(kopiere_wassernetzrechte(*neu, *alt));
    // The switch is process-wide and has to be off again for the cases that follow.
    setze_mit_benutzerverwaltung(false);
}

TEST_F(WasserRechte, BildschirmfotoDerSeite)
{
    netz(10, 1, "4711", "01");
    CWasserNetze::setze_netzbetreibername(CQString("4711"), CQString("Stadtwerke Nord"));
    CWasserRechte& s = seite();
    zeige_netzrechte(&s, -1, CWasserSchluessel());
    s.resize(720, 420);
    s.show();
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    EXPECT_TRUE(s.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/wasser_netzrechte.png")));
}

}  // namespace
