#include "wasser/model/cwasserinfobasis.h"

#include "wasser/model/registrierung_wasser.h"

#include "foundation/core/cfehler.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using orvesta::test::ImTempVerzeichnis;

class WasserKatalog : public ImTempVerzeichnis {
protected:
    void SetUp() override { falte_datei = CWasserInfoBasis::gib_katalogdatei(); }
    void TearDown() override { CWasserInfoBasis::setze_katalogdatei(falte_datei); }

    CQString datei(const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad("katalog.inf"), inhalt);
        return CQString(fverz.qpfad("katalog.inf"));
    }

    std::unique_ptr<CWasserInfoBasis> lies(const char* name, const std::string& inhalt)
    {
        const CQString pfad = datei(inhalt);
        auto k = std::make_unique<CWasserInfoBasis>(CQString(name));
        k->lese(pfad);
        return k;
    }

    static std::string codes(const CInfoPaarListe& liste)
    {
        std::string s;
        for (const CInfoPaar& p : liste) s += (s.empty() ? "" : ",") + p.first.toStdString();
        return s;
    }

    static std::string vater(const CWasserInfoBasis& k, const char* code)
    {
        for (const CWasserInfoEintrag& e : k.gib_eintragsliste())
            if (e.fcode == CQString(code)) return e.fvater.toStdString();
        return "?";
    }

    CQString falte_datei;
};

TEST_F(WasserKatalog, KopfzeileOhneCodeUndEintraegeDarunter)
{
    auto k = lies("Ort", "[Ort]\n+Rohre\nGuss;1;11;kurz;html\nStahl;2;11\n");
    const auto e = k->gib_eintragsliste();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].fcode, CQString("#0"));
    EXPECT_EQ(e[0].ftext, CQString("Rohre"));
    EXPECT_EQ(e[0].fvater, CQString());
    EXPECT_EQ(e[1].fvater, CQString("#0"));
    EXPECT_EQ(e[1].ftext, CQString("Guss  (1)"));
    EXPECT_EQ(e[1].ftext2, CQString("kurz"));
    EXPECT_EQ(e[1].ftext3, CQString("html"));
    EXPECT_EQ(e[2].ftext2, CQString("Stahl"));
    EXPECT_EQ(codes(k->gib_liste(false)), "1,2");
    EXPECT_EQ(codes(k->gib_liste(true)), "#0,1,2");
    EXPECT_EQ(codes(k->gib_liste_zu_vater(CQString("#0"))), "1,2");
    EXPECT_TRUE(k->ist_vorhanden(CQString("2")));
    EXPECT_FALSE(k->ist_vorhanden(CQString("3")));
    EXPECT_EQ(k->gib_text2_zu_text1(CQString("9")), CQString());
}

TEST_F(WasserKatalog, KopfzeilenSchachtelnUndNachEintragOben)
{
    auto k = lies("B", "[B]\n+Eins;10;11\n+Zwei;20;11\nE;E;11\n+Drei;30;11\nF;F;11\n");
    EXPECT_EQ(vater(*k, "10"), "");
    EXPECT_EQ(vater(*k, "20"), "10");
    EXPECT_EQ(vater(*k, "E"), "20");
    EXPECT_EQ(vater(*k, "30"), "");
    EXPECT_EQ(vater(*k, "F"), "30");
    // Repeating a heading's display text makes it current again.
    auto w = lies("W", "[W]\n+Eins;10;11\nA;A;11\n+Eins  (10)\nB;B;11\n");
    EXPECT_EQ(vater(*w, "B"), "10");
    EXPECT_EQ(w->gib_eintragsliste().size(), 3u);
}

TEST_F(WasserKatalog, VarianteNachNamensendung)
{
    const std::string inhalt = "[Schadensort]\nNur A;1;10\nNur B;2;01\nBeide;3;11\nKeine;4;00\n";
    struct Fall {
        const char* name;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{"Schadensort_A", "1,3"}, Fall{"Schadensort_B", "2,3"}, Fall{"Schadensort", "1,2,3,4"}}) {
        auto k = lies(f.name, inhalt);
        EXPECT_EQ(codes(k->gib_liste(true)), f.erwartet) << f.name;
    }
    CWasserInfoBasis a(CQString("X_A"));
    EXPECT_TRUE(a.ist_eintrag_gueltig(CQString("1")));
    EXPECT_FALSE(a.ist_eintrag_gueltig(CQString("")));
    CWasserInfoBasis b(CQString("X_B"));
    EXPECT_FALSE(b.ist_eintrag_gueltig(CQString("1")));
    EXPECT_TRUE(b.ist_eintrag_gueltig(CQString("01")));
}

TEST_F(WasserKatalog, KurzeZeileMitPhysischerZeilennummerGemeldet)
{
    orvesta::test::CLogMitschnitt log;
    auto k = lies("K", "! Kopf\n\nZwei;Z\n[K]\n! x\nZwei;Z\nGut;G;11 ! Rest\n[L]\nX;X;11\n[K]\nY;Y;11\n");
    EXPECT_EQ(codes(k->gib_liste(true)), "G");
    EXPECT_EQ(k->gib_text_zu_text1(CQString("G")), CQString("Gut  (G)"));
    int meldungen = 0;
    for (const QString& z : log.zeilen)
        if (z.contains(QStringLiteral("Fehlerhafte Zeile"))) {
            ++meldungen;
            EXPECT_TRUE(z.contains(QStringLiteral("Fehlerhafte Zeile (6) in Datei"))) << z.toStdString();
        }
    EXPECT_EQ(meldungen, 1);
}

TEST_F(WasserKatalog, FehlendeDateiWirftUndZweitesLesenAendertNichts)
{
    CWasserInfoBasis k(CQString("Fehlt"));
    const CQString pfad(fverz.qpfad("gibtesnicht.inf"));
    try {
        k.lese(pfad);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_text(), "Kann Datei " + pfad.toStdString() + " nicht zum Lesen oeffnen");
    }
    EXPECT_FALSE(k.ist_geladen());
    k.lese(datei("[Fehlt]\nX;X;11\n"));
    orvesta::test::schreibe_datei(fverz.pfad("b.inf"), "[Fehlt]\nY;Y;11\n");
    k.lese(CQString(fverz.qpfad("b.inf")));
    EXPECT_EQ(codes(k.gib_liste(true)), "X");
}

TEST_F(WasserKatalog, EigenerVorgaengerWirdGemeldetUndAusgabeEndet)
{
    orvesta::test::CLogMitschnitt log;
    // "G" is a heading and, as a line below it, its own child.
    auto k = lies("Z", "[Z]\n+Gruppe;G;11\nSelbst;G;11\n");
    std::ostringstream os;
    k->ausgabe(os);
    EXPECT_LT(os.str().size(), 200u);
    EXPECT_NE(os.str().find("G - Gruppe  (G)\n"), std::string::npos) << os.str();
    bool gemeldet = false;
    for (const QString& z : log.zeilen)
        if (z.contains(QStringLiteral("eigener Vorgaenger"))) gemeldet = true;
    EXPECT_TRUE(gemeldet) << log.zeilen.join('\n').toStdString();
}

TEST_F(WasserKatalog, VerweisFuegtAndereGruppeMitKombiniertenCodesEin)
{
    CWasserInfoBasis::setze_katalogdatei(
        datei("[Haupt]\nLeitung;L;1111+Teil;kurzL;htmlL\n[Teil]\nRohr;R;11;kR;hR\n+Kopf\nMuffe;M;11;kM;hM\n"));
    auto k = std::make_unique<CWasserInfoBasis>(CQString("Haupt"));
    CWasserInfoBasis::lese_alle_gruppen();
    std::unique_ptr<CWasserInfoBasis> teil(CWasserInfoBasis::finde_katalog(CQString("Teil")));
    ASSERT_TRUE(teil);
    const auto e = k->gib_eintragsliste();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].fcode, CQString("#L"));
    EXPECT_EQ(e[1].fvater, CQString("#L"));
    EXPECT_EQ(e[1].fcode, CQString("LR"));
    EXPECT_EQ(e[1].ftext, CQString("Rohr  (LR)"));
    EXPECT_EQ(e[1].ftext2, CQString("kurzL, kR"));
    EXPECT_EQ(e[1].ftext3, CQString("htmlL - hR"));
    EXPECT_EQ(e[2].fcode, CQString("#L#0"));
    EXPECT_EQ(e[3].fcode, CQString("LM"));
    EXPECT_EQ(e[3].fvater, CQString("#L#0"));
    EXPECT_EQ(e[3].ftext2, CQString("kurzL kM"));
}

TEST_F(WasserKatalog, MitgelieferteDateiFuelltJedeGruppe)
{
    registriere_wasser_einstellungen();
    CWasserInfoBasis::setze_katalogdatei(
        CQString(QString::fromStdString(orvesta::test::quellpfad("support/wasser_statistik.inf"))));
    CWasserInfoBasis::lese_alle_gruppen();
    for (CWasserInfoBasis* k : CWasserInfoBasis::gib_kataloge())
        EXPECT_FALSE(k->gib_liste(false).empty()) << k->gib_name().toStdString();
    EXPECT_EQ(gib_wasserkatalog_druckstufe().gib_text2_zu_text1(CQString("3")), CQString("DS 3"));
    EXPECT_TRUE(gib_wasserkatalog_schadensort_b().ist_vorhanden(CQString("400")));
    EXPECT_FALSE(gib_wasserkatalog_schadensort_a().ist_vorhanden(CQString("400")));
    EXPECT_TRUE(gib_wasserkatalog_schadensort_13().ist_vorhanden(CQString("459")));
    EXPECT_TRUE(gib_wasserkatalog_schadensursache().ist_vorhanden(CQString("80")));
}

}  // namespace
