// The damage-details page: rows by location family, write-back of every
// field, the keys derived from the fault location and its fault with their
// source numbers, the presets of customer version 3 and the form's texts.
#include "damage/cschadenwidget.h"

#include "tests/damage/ortseiten_testhilfe.h"
#include "tests/support/formpruefung.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace ortseiten_test;

namespace {

// One page serves all cases of a test. Handing it a damage fills the fields from the record, and
// every later input is written straight back to it.
class SchadenSeite : public SchadenSeiten {
protected:
    CSchadenWidget fseite{nullptr, "fviewSchaden", Qt::WindowFlags()};
};

// The plant number decides which rows are on show: 1 and 30 have the number of bays, 16 and 25 the
// height, and the others neither.
TEST_F(SchadenSeite, ZeilenNachOrtsfamilie)
{
    const struct {
        int nummer;
        bool felder;
        bool hoehe;
    } faelle[] = {{1, true, false}, {30, true, false}, {16, false, true}, {25, false, true},
                  {7, false, false}, {11, false, false}, {99999999, false, false}};
    for (const auto& f : faelle) {
        auto s = schaden(f.nummer);
        s->setze_uint(e_d_i_anzfeld, 3);
        fseite.setze_schaden(s.get());
        // isHidden is asked because the page itself is never shown in this test, and isVisible
        // would be false for all its children.
        EXPECT_EQ(!kind(&fseite, "fanzahlfelderlineEdit")->isHidden(), f.felder) << f.nummer;
        EXPECT_EQ(!kind(&fseite, "Lanzahlfelder")->isHidden(), f.felder) << f.nummer;
        EXPECT_EQ(!kind(&fseite, "fhoeheFLlineEdit")->isHidden(), f.hoehe) << f.nummer;
        EXPECT_EQ(!kind(&fseite, "LhoeheFL")->isHidden(), f.hoehe) << f.nummer;
        EXPECT_EQ(s->gib_uint(e_d_i_anzfeld), 3u) << "hidden values stay";
    }
}

// A choice has to reach its own column, announce the change exactly once and have its input
// interface known to the record under that column.
TEST_F(SchadenSeite, AuswahlenSchreibenIhreSpalten)
{
    auto s = schaden(1);
    fseite.setze_schaden(s.get());
    const struct {
        const char* feld;
        unsigned spalte;
    } faelle[] = {{"fanlassAuswahl", e_d_s_sanlass},       {"fmassnahmeAuswahl", e_d_s_massn},
                  {"fursacheAuswahl", e_d_s_ursache},      {"fpotentialAuswahl", e_d_s_potential},
                  {"fletztemassnahmeAuswahl", e_d_s_letztemassn}, {"fnaechstemassnahmeAuswahl", e_d_s_naechstemassn},
                  {"fzeitstoerungAuswahl", e_d_s_geschaetztezeit}};
    for (const auto& f : faelle) {
        // A new spy in each pass starts counting at zero.
        QSignalSpy pruefe(&fseite, SIGNAL(pruefe_daten_signal()));
        waehle(kind<CPopupAuswahl>(&fseite, f.feld), "05");
        EXPECT_EQ(QString(s->gib_string(f.spalte)), "05") << f.feld;
        EXPECT_EQ(pruefe.count(), 1) << f.feld;
        EXPECT_EQ(s->gib_eingabeschnittstelle(f.spalte), kind<CPopupAuswahl>(&fseite, f.feld)->gib_eingabeinterface())
            << f.feld;
    }
}

TEST_F(SchadenSeite, TextUndZahlenfelder)
{
    auto s = schaden(1);
    fseite.setze_schaden(s.get());
    const struct {
        const char* feld;
        const char* eingabe;
        unsigned spalte;
        const char* gespeichert;
    } faelle[] = {{"ffolgeereignisLineEdit", "Blitz", e_d_s_folgeereignis, "Blitz"},
                  {"fanzahlfelderlineEdit", "12", e_d_i_anzfeld, "12"},
                  {"fanzahlfelderlineEdit", "", e_d_i_anzfeld, ""},
                  {"fmassnahmenkostenLineEdit", "1250.5", e_d_d_massnkosten, "1250.5"},
                  {"ffolgekostenLineEdit", "99", e_d_d_folgekosten, "99"},
                  {"ffolgekostenLineEdit", "", e_d_d_folgekosten, ""},
                  {"fhoeheFLlineEdit", "12.25", e_d_d_hoehefl, "12.25"}};
    for (const auto& f : faelle) {
        auto* zeile = kind<QLineEdit>(&fseite, f.feld);
        // QLineEdit reports only real changes. Setting 7 first, before the spy exists, makes sure
        // that the tested input is one, even when it is the empty text.
        zeile->setText("7");
        QSignalSpy pruefe(&fseite, SIGNAL(pruefe_daten_signal()));
        zeile->setText(f.eingabe);
        // An emptied number field is stored as no value and not as 0, so its column text is empty.
        // The height is written for plant 1 too, although its row is hidden there.
        EXPECT_EQ(QString(s->gib_spaltentext(f.spalte)), QString(f.gespeichert)) << f.feld << " " << f.eingabe;
        EXPECT_EQ(pruefe.count(), 1);
    }
}

TEST_F(SchadenSeite, DatumUndLoeschknopf)
{
    auto s = schaden(1);
    fseite.setze_schaden(s.get());
    auto* datum = kind<QDateEdit>(&fseite, "fletztemassnahmeDateEdit");
    datum->setDate(QDate(2019, 5, 3));
    EXPECT_EQ(s->gib_zeit(e_d_v_zeitletztemassn).gib_qdatetime().date(), QDate(2019, 5, 3));
    // Created after the date was set, so that it counts only the click on the clear button.
    QSignalSpy pruefe(&fseite, SIGNAL(pruefe_daten_signal()));
    kind<QPushButton>(&fseite, "fletztemassnahmeC")->click();
    EXPECT_TRUE(s->gib_zeit(e_d_v_zeitletztemassn).ist_ungueltig());
    EXPECT_EQ(datum->date(), QDate(2019, 5, 3)) << "the edit keeps its date";
    EXPECT_EQ(pruefe.count(), 1);
    kind<QDateEdit>(&fseite, "fnaechstemassnahmedateEdit")->setDate(QDate(2030, 1, 2));
    EXPECT_EQ(s->gib_zeit(e_d_v_zeitnaechstemassn).gib_qdatetime().date(), QDate(2030, 1, 2));
    kind<QPushButton>(&fseite, "fnaechstemassnahmeC")->click();
    EXPECT_TRUE(s->gib_zeit(e_d_v_zeitnaechstemassn).ist_ungueltig());
}

TEST_F(SchadenSeite, FuellungZeigtGespeichertes)
{
    auto s = schaden(16);
    s->setze_string(e_d_s_sanlass, "03");
    s->setze_string(e_d_s_ursache, "8a");
    // A key that the catalogue does not have leaves the choice without a selection.
    s->setze_string(e_d_s_potential, "nicht im Katalog");
    s->setze_double(e_d_d_massnkosten, 1234567);
    s->setze_double(e_d_d_hoehefl, 12.5);
    s->setze_zeit(e_d_v_zeitnaechstemassn, CZeitVDN(QDate(2024, 2, 29)));
    // The spy is there before the fill, because showing a record must not trigger a check run.
    QSignalSpy pruefe(&fseite, SIGNAL(pruefe_daten_signal()));
    fseite.setze_schaden(s.get());
    EXPECT_EQ(QString(kind<CPopupAuswahl>(&fseite, "fanlassAuswahl")->gib_schluessel()), "03");
    EXPECT_EQ(QString(kind<CPopupAuswahl>(&fseite, "fursacheAuswahl")->gib_schluessel()), "8a");
    EXPECT_TRUE(kind<CPopupAuswahl>(&fseite, "fpotentialAuswahl")->gib_schluessel().isEmpty());
    // The field shows six significant digits. Written back, 1234567 would turn into 1234570, which
    // is why the last check of this test compares the stored value.
    EXPECT_EQ(kind<QLineEdit>(&fseite, "fmassnahmenkostenLineEdit")->text(), "1.23457e+06");
    EXPECT_EQ(kind<QLineEdit>(&fseite, "fhoeheFLlineEdit")->text(), "12.5");
    EXPECT_EQ(kind<QDateEdit>(&fseite, "fnaechstemassnahmedateEdit")->date(), QDate(2024, 2, 29));
    EXPECT_EQ(pruefe.count(), 0);
    EXPECT_EQ(s->gib_double(e_d_d_massnkosten), 1234567.0) << "showing writes nothing back";
}

TEST_F(SchadenSeite, Kundenversion3SetztMassnahmenVor)
{
    // The customer version is a global setting and goes back to 0 before the second half of the
    // test.
    setze_kundenversion(3);
    const struct {
        int nummer;
        const char* letzte_vorher;
        const char* letzte;
        const char* naechste;
    } faelle[] = {{11, "", "2", "5"}, {16, "", "7", "6"}, {16, "1", "1", "6"}, {7, "", "3", "2"},
                  {2, "", "3", "2"},  {99999999, "", "", ""}};
    for (const auto& f : faelle) {
        auto s = schaden(f.nummer);
        s->setze_string(e_d_s_letztemassn, f.letzte_vorher);
        fseite.setze_schaden(s.get());
        EXPECT_EQ(QString(s->gib_string(e_d_s_letztemassn)), QString(f.letzte)) << f.nummer;
        EXPECT_EQ(QString(s->gib_string(e_d_s_naechstemassn)), QString(f.naechste)) << f.nummer;
    }
    setze_kundenversion(0);
    auto s = schaden(11);
    fseite.setze_schaden(s.get());
    EXPECT_TRUE(s->gib_string(e_d_s_letztemassn).isEmpty()) << "other customer versions preset nothing";
}

// ---- keys derived from the fault location ----

class SchadenAbleitung : public SchadenSeite {
protected:
    // Gives the keys to which a source restricts the choice of a column. The tests read 10000 for
    // the occasion, 10001 for the measure, 10002 for the cause and 10003 for the estimated time.
    QStringList angeboten_unter(unsigned rolle, uint32_t quelle) const
    {
        return beschraenkung(fs->gib_eingabeschnittstelle(rolle), quelle);
    }
    void fuelle()
    {
        // The location has to be attached first, since the keys are derived while the page takes
        // over the damage.
        fs->setze_fehlerort(&ffehlerort);
        fseite.setze_schaden(fs.get());
    }
    std::unique_ptr<CSchaden> fs = schaden(1);
    CStoerung fstoerung;
    // Declared after fstoerung because it takes its address; it is therefore also destroyed before
    // it.
    CVDNFehlerort ffehlerort{&fstoerung};
};

// Shows the common rule of the derivation: a single possible key is written into the record,
// several only narrow the choice. The measure is set to 01, while the occasion is limited to 04,
// 05 and 07 and stays empty.
TEST_F(SchadenAbleitung, NichtVdnRelevant)
{
    fstoerung.setze_vdnrelevant(false);
    ffehlerort.setze_ursache(3);
    fuelle();
    EXPECT_EQ(QString(fs->gib_string(e_d_s_massn)), "01");
    EXPECT_EQ(angeboten_unter(e_d_s_massn, 10001), QStringList{"01"});
    EXPECT_EQ(angeboten_unter(e_d_s_sanlass, 10000), (QStringList{"04", "05", "07"}));
    EXPECT_TRUE(fs->gib_string(e_d_s_sanlass).isEmpty());
    EXPECT_EQ(QString(fs->gib_string(e_d_s_geschaetztezeit)), "0");
    EXPECT_EQ(angeboten_unter(e_d_s_geschaetztezeit, 10003), QStringList{"0"});
    // The cause set above is 3, which gives neither a key nor a restriction.
    EXPECT_TRUE(fs->gib_string(e_d_s_ursache).isEmpty()) << "cause 13 derives nothing";
    EXPECT_TRUE(angeboten_unter(e_d_s_ursache, 10002).isEmpty());
}

TEST_F(SchadenAbleitung, AnlassDerVdnRelevantenStoerung)
{
    fstoerung.setze_vdnrelevant(true);
    // Occasions 24, 25 and 27 lead to 03 whether the fault type is 12 or 0. For occasion 1 the
    // fault type decides: 9 gives the single key 01, and 10 offers three keys and writes none.
    const struct {
        int anlass;
        int fehlerart;
        const char* geschrieben;
        QStringList angeboten;
    } faelle[] = {{24, 12, "03", {"03"}}, {25, 0, "03", {"03"}}, {27, 12, "03", {"03"}},
                  {1, 9, "01", {"01"}},   {1, 10, "", {"03", "06", "08"}}};
    for (const auto& f : faelle) {
        // A fresh damage for each case, so that a key written by the case before cannot pass for a
        // result.
        fs = schaden(1);
        fstoerung.setze_anlass_nr(f.anlass);
        fstoerung.setze_fehlerart(f.fehlerart);
        fuelle();
        EXPECT_EQ(QString(fs->gib_string(e_d_s_sanlass)), QString(f.geschrieben)) << f.anlass << " " << f.fehlerart;
        EXPECT_EQ(angeboten_unter(e_d_s_sanlass, 10000), f.angeboten) << f.anlass << " " << f.fehlerart;
        // The measure 01 belongs to faults that are not VDN relevant and must not appear here.
        EXPECT_TRUE(fs->gib_string(e_d_s_massn).isEmpty());
    }
}

TEST_F(SchadenAbleitung, UrsacheDesFehlerorts)
{
    fstoerung.setze_vdnrelevant(true);
    // Three outcomes are covered: causes such as 0 or 2 stand for exactly one key, which is
    // written; 12 and 13 open a group from 8a to 8g or 7a to 7e and leave the choice to the user;
    // 3, 15 and 99999999 derive nothing.
    const struct {
        int ursache;
        const char* geschrieben;
        QStringList angeboten;
    } faelle[] = {{0, "15", {"15"}},  {2, "10", {"10"}}, {4, "05", {"05"}}, {8, "02", {"02"}},
                  {11, "11", {"11"}}, {14, "06", {"06"}}, {3, "", {}},      {15, "", {}},
                  {99999999, "", {}},
                  {12, "", {"8a", "8b", "8c", "8d", "8e", "8f", "8g"}},
                  {13, "", {"7a", "7b", "7c", "7d", "7e"}}};
    for (const auto& f : faelle) {
        // A restriction outlives the fill: each case on a page of its own.
        CSchadenWidget seite(nullptr, "fviewSchaden", Qt::WindowFlags());
        fs = schaden(1);
        ffehlerort.setze_ursache(f.ursache);
        // Done by hand instead of through fuelle, which would fill the shared page and not the one
        // of this case.
        fs->setze_fehlerort(&ffehlerort);
        seite.setze_schaden(fs.get());
        EXPECT_EQ(QString(fs->gib_string(e_d_s_ursache)), QString(f.geschrieben)) << f.ursache;
        EXPECT_EQ(beschraenkung(fs->gib_ursache_schnittstelle(), 10002), f.angeboten) << f.ursache;
    }
}

TEST_F(SchadenAbleitung, OhneFreienFehlerortNichts)
{
    // With this setting a location of the fault would derive measure 01, so an empty measure
    // proves that the fault was not reached.
    fstoerung.setze_vdnrelevant(false);
    fseite.setze_schaden(fs.get());  // no fault location
    EXPECT_TRUE(fs->gib_string(e_d_s_massn).isEmpty());
    // The cast gives the null pointer the type of the wanted constructor parameter.
    CVDNFehlerort ohne_stoerung(static_cast<CSt_base*>(nullptr));
    fs->setze_fehlerort(&ohne_stoerung);
    fseite.setze_schaden(fs.get());
    EXPECT_TRUE(fs->gib_string(e_d_s_massn).isEmpty()) << "a location of no fault derives nothing";
    EXPECT_TRUE(fs->gib_string(e_d_s_geschaetztezeit).isEmpty());
}

// While a page shows a damage, the record points to the page's input interfaces. The page has to
// withdraw them when it is destroyed, or the record would keep pointers to dead widgets.
TEST_F(SchadenSeite, SeiteNimmtIhreSchnittstellenZurueck)
{
    auto* s = new CSchaden();
    CSchaeden::fuege_schaden_hinzu(s);
    {
        CSchadenWidget seite(nullptr, "fviewSchaden", Qt::WindowFlags());
        seite.setze_schaden(s);
        EXPECT_TRUE(s->gib_ursache_schnittstelle());
    }
    EXPECT_FALSE(s->gib_ursache_schnittstelle());
    EXPECT_FALSE(s->gib_eingabeschnittstelle(e_d_s_sanlass));
    delete s;
    // A page whose damage went first leaves it alone.
    {
        CSchadenWidget seite(nullptr, "fviewSchaden", Qt::WindowFlags());
        auto* weg = new CSchaden();
        CSchaeden::fuege_schaden_hinzu(weg);
        seite.setze_schaden(weg);
        // The reverse order: the record goes first, and the destructor of the page at the end of
        // the block must not reach for it.
        delete weg;
    }
}

TEST_F(SchadenSeite, FormZeigtIhreTexteGanz)
{
    auto s = schaden(1);
    fseite.setze_schaden(s.get());
    EXPECT_EQ(fseite.windowTitle(), "Schaden");
    // The page has to be shown and its events processed before the layout has given the widgets
    // the sizes that the text check measures.
    fseite.show();
    QApplication::processEvents();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&fseite));
    // Saving does not create folders, so the target folder must exist before the picture is
    // written.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(fseite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/schaden_seite.png")));
}

}  // namespace
