// The customer onset page of customer version 24: the order reasons by
// cause (read from the reason table on SQLite and MariaDB), the cause rules,
// the cost-accounting display and its dialog slot.
#include "gas/seiten/ceintritthuvanto_widget.h"

#include "gas/seiten/gas_eintrittsseiten_registrierung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/gas/gas_kundentabellen.h"
#include "tests/gas/seiten/eintritt_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUuid>

using namespace orvesta::test;

namespace {

// The reason and cost-accounting tables.
class CKundentabellen : public CGasKundentabellen {
public:
    // The reason rows cover the filters one by one: blanks around a text, an empty text, the fixed
    // reason "Ereignisvorfall" and a row of another xu value. Only "Wartung" and "Umlegung" are to
    // come through.
    explicit CKundentabellen(bool mariadb)
        : CGasKundentabellen(
              mariadb,
              {"CREATE TABLE ORVESTA_AUFTRAGSGRUND (xu VARCHAR(2), grund VARCHAR(60))",
               "INSERT INTO ORVESTA_AUFTRAGSGRUND VALUES ('G', ' Wartung '), ('G', ''), ('G', 'Ereignisvorfall'),"
               " ('S', 'Strom'), ('G', 'Umlegung')",
               "CREATE TABLE ORVESTA_KONTIERUNG (KOKRS_NR VARCHAR(10), TYP VARCHAR(10), NUMMER VARCHAR(20),"
               " BEZEICHNUNG VARCHAR(60))",
               "INSERT INTO ORVESTA_KONTIERUNG VALUES ('1000', 'KST', '4711', 'Netzbetrieb Süd')"})
    {
    }
};

// The parameter picks the database: true for MariaDB, false for SQLite.
class GasKundeneintrittDb : public GasEintrittTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GasKundeneintrittDb, AuftragsgruendeUndAbrechnungAusDenTabellen)
{
    CKundentabellen db(GetParam());
    // A reason in fgrund means the database can't be used here, and the test is skipped. This must
    // come before the assertion on fbereit, which would turn the skip into a failure.
    if (!db.fgrund.isEmpty()) GTEST_SKIP() << "MariaDB-Test übersprungen: " << db.fgrund.toStdString();
    ASSERT_TRUE(db.fbereit) << db.ffehler.toStdString();
    // The leading empty entry is not the empty table row, which stands between the other two. The
    // reasons follow in the order of insertion and trimmed.
    EXPECT_EQ(lese_gas_auftragsgruende(2, db.fverbindung), (QStringList{QString(), "Wartung", "Umlegung"}));
    // Mode 0 offers just the empty entry, even with a filled table.
    EXPECT_EQ(lese_gas_auftragsgruende(0, db.fverbindung), QStringList{QString()});
    // Mode 1 gives the fixed reason and needs no connection.
    EXPECT_EQ(lese_gas_auftragsgruende(1, nullptr), QStringList{"Ereignisvorfall"});
    // Without a connection modes 0 and 2 give nothing.
    EXPECT_TRUE(lese_gas_auftragsgruende(2, nullptr).isEmpty());
    EXPECT_EQ(gib_gas_abrechnungsbeschreibung(CQString("1000"), CQString("KST"), CQString("4711"), db.fverbindung),
              QString::fromUtf8("Netzbetrieb Süd"));
    // A quote in a value is data, never SQL.
    EXPECT_EQ(gib_gas_abrechnungsbeschreibung(CQString("1000"), CQString("KST"), CQString("4711' OR '1'='1"),
                                              db.fverbindung),
              QString());
    // The type and number match a row, but an empty first key still gives no description.
    EXPECT_EQ(gib_gas_abrechnungsbeschreibung(CQString(), CQString("KST"), CQString("4711"), db.fverbindung),
              QString());
}

// The generator puts the database name in place of the index, so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasKundeneintrittDb, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "MariaDB" : "SQLite"; });

// The chosen cause and what the fault must hold afterwards; b_leer tells whether e_gs_s_b is
// expected to be empty.
struct SKundenfall {
    const char* anlass;
    const char* re;
    const char* us;
    bool b_leer;
};

TEST_F(GasEintrittTest, KundenseiteAnlassregeln)
{
    CGasFormularUmgebung umgebung(24);
    // G9 and 99 set both codes to "0", G1 sets the first to "1", and all three empty e_gs_s_b. The
    // ordinary cause 01 touches nothing, so the starting values 7 and 7 remain.
    const SKundenfall faelle[] = {
        {"G9", "0", "0", true}, {"G1", "1", "0", true}, {"99", "0", "0", true}, {"01", "7", "7", false}};
    for (const SKundenfall& f : faelle) {
        SCOPED_TRACE(f.anlass);
        CGasStoerung* s = stoerung(2023);
        // The starting value 7 is one that no rule here sets, which makes an untouched field
        // recognisable.
        s->setze_string(e_gs_s_re, CQString("7"));
        s->setze_string(e_gs_s_us, CQString("7"));
        s->setze_string(e_gs_s_b, CQString("1"));
        s->setze_string(e_gs_s_auftragsgrund, CQString("Wartung"));
        // The page ends with each pass, before the next call of stoerung() deletes the fault it
        // shows.
        CEintrittHuvanto_widget seite;
        seite.setze_stoerung(s);
        waehle(seite.fanlassAuswahl, f.anlass);
        EXPECT_EQ(s->gib_string(e_gs_s_a), QLatin1String(f.anlass));
        EXPECT_EQ(s->gib_string(e_gs_s_re), QLatin1String(f.re));
        EXPECT_EQ(s->gib_string(e_gs_s_us), QLatin1String(f.us));
        EXPECT_EQ(s->gib_string(e_gs_s_b).isEmpty(), f.b_leer);
        // The reason stays; the box is not refilled.
        EXPECT_EQ(s->gib_string(e_gs_s_auftragsgrund), QLatin1String("Wartung"));
    }
}

TEST_F(GasEintrittTest, KundenseiteGrundUndTexte)
{
    CGasFormularUmgebung umgebung(24);
    CGasStoerung* s = stoerung(2023);
    s->setze_string(e_gs_s_a, CQString("01"));
    s->setze_string(e_gs_s_hge, CQString("Sturmtief"));
    s->setze_string(e_gs_s_kontierung_typ, CQString("KST"));
    s->setze_string(e_gs_s_kontierung_nr, CQString("4711"));
    s->setze_string(e_gs_s_kontierung_bez, CQString("Netzbetrieb"));
    CEintrittHuvanto_widget seite;
    seite.setze_stoerung(s);
    // An ordinary cause forces the fixed reason.
    EXPECT_EQ(s->gib_string(e_gs_s_auftragsgrund), QLatin1String("Ereignisvorfall"));
    // With the reason forced, the box offers nothing else to choose.
    EXPECT_EQ(seite.comboBoxGrund->count(), 1);
    EXPECT_EQ(seite.LKostenstelle->text(), QLatin1String("KST"));
    EXPECT_EQ(seite.LAbrechnungsnr->text(), QLatin1String("4711"));
    EXPECT_EQ(seite.LBeschreibung->text(), QLatin1String("Netzbetrieb"));
    EXPECT_EQ(seite.lineEditHGE->text(), QLatin1String("Sturmtief"));
    // Typing in the field writes through to the fault at once, without a separate save.
    tippe_gas_feld(seite.lineEditHGE, QStringLiteral("Hochwasser"));
    EXPECT_EQ(s->gib_string(e_gs_s_hge), QLatin1String("Hochwasser"));

    // A planned cause without database: the stored reason alone, picked by
    // the user only.
    CGasStoerung* g = stoerung(2023);
    g->setze_string(e_gs_s_a, CQString("G1"));
    g->setze_string(e_gs_s_auftragsgrund, CQString("Umlegung"));
    CEintrittHuvanto_widget planung;
    planung.setze_stoerung(g);
    EXPECT_EQ(planung.comboBoxGrund->currentText(), QLatin1String("Umlegung"));
    // Emptying the stored reason after the page was filled leaves the box showing "Umlegung". The
    // value can then only return through the signal.
    g->setze_string(e_gs_s_auftragsgrund, CQString());
    // Qt sends activated only when a user picks an entry, so the test emits it by hand.
    emit planung.comboBoxGrund->activated(0);
    EXPECT_EQ(g->gib_string(e_gs_s_auftragsgrund), QLatin1String("Umlegung"));
}

TEST_F(GasEintrittTest, KontierungOhneDialogNichtVerfuegbarMitDialogAngezeigt)
{
    CGasFormularUmgebung umgebung(24);
    CGasStoerung* s = stoerung(2023);
    CEintrittHuvanto_widget seite;
    seite.setze_stoerung(s);
    {
        // Takes the message box that the click brings up when no dialog is registered. The inner
        // block ends it before the second click, which must work without a box.
        CBoxAntworten antworten;
        seite.pBKontierung->click();
        EXPECT_EQ(antworten.texte().size(), 1);
        EXPECT_EQ(s->gib_string(e_gs_s_kontierung_nr), QString());
    }
    registriere_gas_kontierungsdialog([](QWidget*, CGasStoerung* st) {
        st->setze_string(e_gs_s_kontierung_nr, CQString("815"));
        st->setze_string(e_gs_s_kontierung_typ, CQString("PSP"));
        st->setze_string(e_gs_s_kontierung_bez, CQString("Neubau"));
        return true;
    });
    seite.pBKontierung->click();
    // The registration is global and would carry over into later tests, so an empty function takes
    // it back.
    registriere_gas_kontierungsdialog(FGasKontierungsdialog());
    EXPECT_EQ(seite.LAbrechnungsnr->text(), QLatin1String("815"));
    EXPECT_EQ(seite.LKostenstelle->text(), QLatin1String("PSP"));
    EXPECT_EQ(seite.LBeschreibung->text(), QLatin1String("Neubau"));
}

TEST_F(GasEintrittTest, KundenseiteAusDemSlotPasstUndBild)
{
    CGasFormularUmgebung umgebung(24);
    registriere_gas_eintrittsseiten();
    CGasStoerung* s = stoerung(2023);
    s->setze_string(e_gs_s_a, CQString("G1"));
    QWidget eltern;
    // The page is created without a host form. It belongs to eltern and is deleted with it at the
    // end of the test, before TearDown() deletes the fault.
    CGasStoerungsseite* seite = gib_gas_stoerungsseite(EGasStoerungsseite::kunden_eintritt)(&eltern, nullptr, s);
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->gib_widget()->objectName(), QLatin1String("CEintrittHuvanto_widget"));
    seite->fuelle(s);
    // Shown before the check, so that the layout has given the widgets their sizes when the texts
    // are measured.
    seite->gib_widget()->show();
    EXPECT_TRUE(pruefe_texte_passen(seite->gib_widget()));
    speichere_gas_bild(seite->gib_widget(), "eintritt_kunde_kv24.png");
    // The page slots outlive this test; empty functions clear them for the tests that follow.
    for (EGasStoerungsseite art :
         {EGasStoerungsseite::eintritt_a, EGasStoerungsseite::eintritt_b, EGasStoerungsseite::kunden_eintritt})
        registriere_gas_stoerungsseite(art, FGasStoerungsseite());
}

}  // namespace
