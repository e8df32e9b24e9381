// Pick lists of the electricity settings, the operator choice and the
// years: values by input type, preselection and type change, customer
// variants of the municipalities, duplicates, years and operators of the
// networks in memory, regions, region counts by method.
#include "zevav/evaluations/auswahllisten_anbindung.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/katalog_einstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <list>

namespace {

// The region table is copied once per process at its first use: the copy
// is taken here with two regions before any test runs.
class RegionenUmgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        auto& tabelle = CNetzBetreiberData::regionstexte();
        // The function hands out a reference to the live table, so a copy of the old content is
        // needed before the next line overwrites it.
        const CNetzbetreiberMap vorher = tabelle;
        tabelle = {{CQString("R1"), CQString("Nord")}, {CQString("R2"), CQString("Süd")}};
        CAuswertungen a(nullptr, CQString());
        // Method 0 is one of those that report the region count (RegionenzahlNachMethode expects 2
        // for it). Methods such as 25 or 41 report 0.
        a.aktuelle_auswertung = 0;
        (void)a.gib_anzahl_sondereintraege();
        // The table itself gets its old content back. The tests below still find "Nord" and "Süd",
        // because the evaluation answers from the copy taken by the call above.
        tabelle = vorher;
    }
};
// The initialiser runs before main, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object, so it must not be deleted here.
const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new RegionenUmgebung);

class AuswahlTest : public ::testing::Test {
protected:
    // Server mode: the customer version is the session store's.
    AuswahlTest() : fmodus(CSessionVars::gib_instanz().gib_modus()), fnetze(gib_netzliste())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Read after the switch to mode 1, so that the value saved is the one from the store that
        // setze_kundenversion changes in the tests. The destructor therefore writes it back before
        // it restores the mode.
        fkunde = gib_ovmisc_kundenversion();
        gib_netzliste().clear();
    }
    ~AuswahlTest() override
    {
        gib_netzliste() = fnetze;
        // Takes out the callbacks of the test. Some capture local variables of the test body by
        // reference and must not be called once that body has ended.
        gib_auswahllisten_anbindung() = SAuswahllistenAnbindung();
        setze_kundenversion(fkunde);
        for (auto& [katalog, eintraege] : fkataloge) katalog->setze_eintraege(eintraege);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    void netz(uint32_t jahr, const char* evu)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.jahr = jahr;
        n->schluessel.evunummer = CQString(evu);
        gib_netzliste().push_back(n);
    }
    // Replaces the entries of a named catalogue, with codes "1", "2" and so on in the order of the
    // texts. The old entries are saved first. A failed ASSERT leaves only this helper, not the
    // calling test.
    void katalog(const char* name, const QStringList& texte)
    {
        CInfoBasis* k = finde_infobasis(CQString(name));
        ASSERT_NE(k, nullptr) << name;
        fkataloge.emplace_back(k, k->gib_eintraege());
        CInfoEintraege eintraege;
        int i = 0;
        for (const QString& t : texte) {
            CInfoEintrag e;
            e.fcode = CQString(QString::number(++i));
            e.flangtext = CQString(t);
            eintraege.push_back(e);
        }
        k->setze_eintraege(eintraege);
    }
    // The entry the evaluation adds for the type: name, type, pick list.
    struct SEintrag {
        QString name;
        int art;
        QStringList liste;
        QString label;
    };
    // Builds a new evaluation with a single setting and returns what was stored at index 0. The
    // year is set after construction because the constructor may already have chosen one from the
    // networks. value(0) gives an empty value instead of failing if nothing was stored.
    static SEintrag eintrag(int art, int jahr = 0)
    {
        CAuswertungen a(nullptr, CQString());
        a.auswertejahr = jahr;
        a.loesche_auswahl_zwei();
        a.setze_auswahl_zwei(CQString("Vorgabe"), true, 300, art, CQString("Beschriftung"), CQString());
        return {a.name_settings_vector.value(0), a.type_settings_vector.value(0), a.combo_settings_vector.value(0),
                a.label_settings_vector.value(0)};
    }

    int fmodus;
    std::list<CNetzZeiger> fnetze;
    unsigned fkunde = 0;
    std::vector<std::pair<CInfoBasis*, CInfoEintraege>> fkataloge;
};

// Type 12 takes the catalogue texts unchanged, the "#Gruppe" line included, and appends the
// planned meter change. The first text replaces the preset "Vorgabe", and the type becomes 4, the
// pick list.
TEST_F(AuswahlTest, AnlassListeEndetMitZaehlerwechselUndWirdAuswahlliste)
{
    katalog("Stoerungsanlass_B", {"Anlass eins  (1)", "#Gruppe", "Anlass zwei  (2)"});
    const SEintrag e = eintrag(12);
    EXPECT_EQ(e.liste, (QStringList{"Anlass eins  (1)", "#Gruppe", "Anlass zwei  (2)",
                                    QStringLiteral("Gepl. Ausschaltung, Zählerwechsel")}));
    EXPECT_EQ(e.name, QStringLiteral("Anlass eins  (1)"));
    EXPECT_EQ(e.art, 4);
    EXPECT_EQ(e.label, QStringLiteral("Beschriftung"));
}

TEST_F(AuswahlTest, FesteUndGekuerzteListen)
{
    EXPECT_EQ(eintrag(15).liste, (QStringList{"AE", "ED", "ZBN", "RWS", "HG", "ZW", "S"}));
    EXPECT_EQ(eintrag(15).name, QStringLiteral("AE"));
    // Type 19 drops the first 13 characters of each text, which is the length of "Nennspannung "
    // with its blank. "1234567890123Erste" becomes "Erste", and "kurz" with 4 characters leaves an
    // empty entry rather than disappearing.
    katalog("Rueckwirkung aus nicht betrachtetem Netz", {"1234567890123Erste", "abcdefghijklmZweite", "kurz"});
    EXPECT_EQ(eintrag(19).liste, (QStringList{"Erste", "Zweite", ""}));
}

TEST_F(AuswahlTest, LeererKatalogZeigtKeinenPlatzhalter)
{
    // The DISQUAL feedback choice: setting 158 has no label of its own.
    katalog("Rueckwirkung aus nicht betrachtetem Netz", {});
    CAuswertungen a(nullptr, CQString());
    a.loesche_auswahl_zwei();
    a.setze_auswahl_zwei(gib_einstellungs_text(158), false, 158, 19, CQString("nur Rückw."), CQString());
    EXPECT_EQ(a.name_settings_vector.value(0), QString());
    EXPECT_EQ(a.buttname_settings_vector.value(0), QString());
    EXPECT_TRUE(a.combo_settings_vector.value(0).isEmpty());
    EXPECT_EQ(a.label_settings_vector.value(0), QStringLiteral("nur Rückw."));
    // A filled catalogue preselects its first entry.
    katalog("Rueckwirkung aus nicht betrachtetem Netz", {"Nennspannung 10 kV"});
    a.loesche_auswahl_zwei();
    a.setze_auswahl_zwei(gib_einstellungs_text(158), false, 158, 19, CQString("nur Rückw."), CQString());
    EXPECT_EQ(a.name_settings_vector.value(0), QStringLiteral("10 kV"));
}

TEST_F(AuswahlTest, GemeindenNurFuerKundenvarianteEinsUndDreiundvierzig)
{
    int gefragt_jahr = -1;
    // Delivers the municipalities unsorted and with "Zell" twice, so the expected lists show both
    // the sorting and the removal of duplicates. It also records the year it is asked for, which
    // must be the evaluation year 2022.
    gib_auswahllisten_anbindung().gemeinden = [&](unsigned kunde, int jahr) {
        gefragt_jahr = jahr;
        std::vector<std::pair<QString, QString>> g{{"Zell", "Z1"}, {"Au", "A7"}, {"Zell", "Z1"}};
        if (kunde == 43) g.push_back({"Berg", "B2"});
        return g;
    };
    setze_kundenversion(1);
    SEintrag e = eintrag(13, 2022);
    EXPECT_EQ(e.liste, (QStringList{"Au (A7)", "Zell (Z1)"}));
    EXPECT_EQ(e.name, QStringLiteral("Au (A7)"));
    EXPECT_EQ(e.art, 4);
    EXPECT_EQ(gefragt_jahr, 2022);
    setze_kundenversion(43);
    EXPECT_EQ(eintrag(13).liste, (QStringList{"Au (A7)", "Berg (B2)", "Zell (Z1)"}));
    // The source is still connected and would deliver entries, so the empty list comes from the
    // customer version alone. The preset text and type 13 then stay as they were.
    for (unsigned kunde : {0u, 2u, 24u}) {
        setze_kundenversion(kunde);
        e = eintrag(13);
        EXPECT_TRUE(e.liste.isEmpty()) << kunde;
        EXPECT_EQ(e.name, QStringLiteral("Vorgabe")) << kunde;
        EXPECT_EQ(e.art, 13) << kunde;
    }
}

TEST_F(AuswahlTest, GebieteAemterKreiseUndAbzweige)
{
    auto& an = gib_auswahllisten_anbindung();
    an.erdschlussgebiete = [](int) { return QStringList{"Ost", "Nord", "Ost"}; };
    an.aemter = [](int jahr) { return QStringList{"Y", QString::number(jahr)}; };
    an.kreise = [](int) { return QStringList{"K2", "K1"}; };
    an.uw_namen = [] { return QStringList{"UW B", "UW A"}; };
    // Starts with a text that is not empty. The check at the end can then only succeed if the
    // callback was called, and called with an empty filter.
    QString filter = QStringLiteral("ungefragt");
    an.abzweig_namen = [&](const QString& f) {
        filter = f;
        return QStringList{"Abzweig 1"};
    };
    // Areas, offices and districts are sorted and freed of duplicates: "Ost", "Nord", "Ost"
    // becomes "Nord", "Ost". For the offices the year 2021 comes back as a text and sorts before
    // "Y".
    EXPECT_EQ(eintrag(14).liste, (QStringList{"Nord", "Ost"}));
    EXPECT_EQ(eintrag(27, 2021).liste, (QStringList{"2021", "Y"}));
    EXPECT_EQ(eintrag(28).liste, (QStringList{"K1", "K2"}));
    // The station table in its own order.
    EXPECT_EQ(eintrag(25).liste, (QStringList{"UW B", "UW A"}));
    EXPECT_EQ(eintrag(26).liste, (QStringList{"Abzweig 1"}));
    EXPECT_TRUE(filter.isEmpty());
}

// With no callbacks connected these types give an empty list and keep both the preset and their
// own type number. The change to type 4 seen in the other tests needs entries to choose from.
TEST_F(AuswahlTest, OhneQuelleLeerOhneTypwechsel)
{
    for (int art : {14, 25, 26, 27, 28}) {
        const SEintrag e = eintrag(art);
        EXPECT_TRUE(e.liste.isEmpty()) << art;
        EXPECT_EQ(e.art, art);
        EXPECT_EQ(e.name, QStringLiteral("Vorgabe"));
    }
    // Other types keep what the base gives them.
    const SEintrag e = eintrag(4);
    EXPECT_EQ(e.liste, QStringList{"Vorgabe"});
    EXPECT_EQ(e.art, 4);
}

TEST_F(AuswahlTest, BetreiberUndJahreDerNetze)
{
    netz(2021, "100");
    netz(2022, "200");
    netz(2022, "300");
    // Created only after the networks are in the list, because the default year is taken from
    // them.
    CAuswertungen a(nullptr, CQString());
    EXPECT_EQ(a.gib_jahre(), (std::set<int>{2021, 2022}));
    // The latest year is the default.
    EXPECT_EQ(a.auswertejahr, 2022);
    EXPECT_EQ(a.gib_evu_menge(), (std::set<CQString>{CQString("200"), CQString("300")}));
    // Year 0 stands for all years, so operator 100 of 2021 joins 200 and 300 of 2022.
    a.auswertejahr = 0;
    EXPECT_EQ(a.gib_evu_menge(), (std::set<CQString>{CQString("100"), CQString("200"), CQString("300")}));
    a.auswertejahr = 2021;
    const QMap<CQString, CQString> namen = a.gib_evu_liste();
    // Operators without catalogue text map to an empty text; regions to
    // themselves.
    EXPECT_EQ(namen.value(CQString("100"), CQString("fehlt")), CQString(gib_katalogtext(CQString("100"))));
    EXPECT_FALSE(namen.contains(CQString("200")));
    EXPECT_EQ(namen.value(CQString("Nord")), CQString("Nord"));
    EXPECT_EQ(namen.value(CQString("Süd")), CQString("Süd"));
    // One operator of 2021 plus the two regions makes 3.
    EXPECT_EQ(namen.size(), 3);
}

TEST_F(AuswahlTest, OhneNetzeKeineJahre)
{
    CAuswertungen a(nullptr, CQString());
    EXPECT_TRUE(a.gib_jahre().empty());
    EXPECT_TRUE(a.gib_evu_menge().empty());
}

// Methods 25, 26, 27, 31 and 41 report no regions. The second loop checks neighbours such as 24,
// 28, 40 and 42, which report the two regions of the copied table.
TEST_F(AuswahlTest, RegionenzahlNachMethode)
{
    CAuswertungen a(nullptr, CQString());
    for (int m : {25, 26, 27, 31, 41}) {
        a.aktuelle_auswertung = m;
        EXPECT_EQ(a.gib_anzahl_sondereintraege(), 0) << m;
    }
    for (int m : {0, 1, 24, 28, 40, 42}) {
        a.aktuelle_auswertung = m;
        EXPECT_EQ(a.gib_anzahl_sondereintraege(), 2) << m;
    }
}

}  // namespace
