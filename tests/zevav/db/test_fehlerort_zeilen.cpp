/*
 * Writes CVDNFehlerort objects into the table fehlerorte and reads them back, on SQLite and on
 * MariaDB. A source CStoerung creates the objects, CImport::insupFEPrivat stores them under a stid
 * and a fenum, and CImport::leseFEZeile hangs the rows on the CStoerung that the register holds
 * under the same stid, so the target has to be registered before the reading starts. Customer
 * version, export mode, export ids and the register outlive a single call, which is why the order
 * of setting and resetting them matters. The remaining tests cover rows that cannot be assigned or
 * decoded, id counting in export mode, reuse of prepared statements and the texts of failed
 * writes.
 */
#include "tests/zevav/db/unterdaten_testhilfen.h"
#include "zevav/db/fehlerort_zeilen.h"
#include "zevav/db/unterdaten_anweisungen.h"
#include "zevav/db/unterdaten_select.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <QSqlQuery>

#include <functional>
#include <gtest/gtest.h>

using namespace orvesta::test;
using namespace CUnterdatenSpalten;

namespace {

// Every field the rows carry, compared one by one.
void vergleiche(const CVDNFehlerort& a, const CVDNFehlerort& b)
{
// The stringised argument is added to the message, so a failure names the field or getter that
// differs and not just the two values. EXPECT lets the comparison run on to the remaining fields.
#define UD_FELD(f) EXPECT_EQ(a.f, b.f) << #f
    UD_FELD(gib_vdn_code()); UD_FELD(gib_ausfallart_code()); UD_FELD(gib_ursache_code());
    UD_FELD(gib_ausdauer()); UD_FELD(gib_schaden()); UD_FELD(gib_schaedennr());
    UD_FELD(fbetriebsmittel); UD_FELD(fereignisursache); UD_FELD(fbetriebsstelle);
    UD_FELD(fltglaenge); UD_FELD(fltgtyp); UD_FELD(fbetriebsmittelname);
    UD_FELD(fbetriebsmittelkenn); UD_FELD(fuwsw); UD_FELD(fnetzgrp); UD_FELD(fstkabk);
    UD_FELD(fstknam); UD_FELD(fzwischenstat); UD_FELD(fundstat); UD_FELD(fort);
    UD_FELD(fstrasse); UD_FELD(fmeldnum); UD_FELD(fgemeinde); UD_FELD(fgemeindeschluessel);
    UD_FELD(fplz); UD_FELD(fstrategie); UD_FELD(fphase_l1); UD_FELD(fphase_l2);
    UD_FELD(fphase_l3); UD_FELD(fphase_n); UD_FELD(fdiffschutz); UD_FELD(fssschutz);
    UD_FELD(fbuchholzschutz); UD_FELD(fueberstr); UD_FELD(fgeneralanregung);
    UD_FELD(fschutz_aus); UD_FELD(fschutz_t1); UD_FELD(fschutz_zwang); UD_FELD(fschutz_ueber);
    UD_FELD(fschutz_usausl); UD_FELD(fschutz_erflprobesch); UD_FELD(fschutz_awe);
    UD_FELD(fschutz_fehlerorter); UD_FELD(fschutz_uebergriff); UD_FELD(fint);
    UD_FELD(gib_impedanz()); UD_FELD(gib_edfs_code());
    // Damage positions count from 1, so the getters are called with 1 to 5.
    for (int n = 1; n <= 5; ++n) {
        UD_FELD(gib_schadenart(n)); UD_FELD(gib_anzschaden(n)); UD_FELD(gib_baujahrschaden(n));
    }
#undef UD_FELD
}

// The fields common to every customer version.
void fuelle_gemeinsam(CVDNFehlerort& fe, bool schaltversager)
{
    // The two forms exclude each other: with schaltversager the three items are free texts,
    // otherwise they are codes. The half left out keeps its defaults and is compared as well, so a
    // reader that fills the wrong half is noticed.
    if (schaltversager) {
        fe.fbetriebsmittel = CQString("Trenner 4");
        fe.fereignisursache = CQString("Sturm, 'Ast'");
        fe.fbetriebsstelle = CQString("UW Nord");
    } else {
        fe.setze_vdn_code("940", true);
        fe.setze_ausfallart_code("4", true);
        fe.setze_ursache_code("44");
    }
    fe.setze_ausdauer(1.25, true);
    fe.setze_schadenkennung_code("1", true);
    fe.fbetriebsmittelkenn = CQString("K-17");
    // Semicolon and single quotes must arrive in the column unchanged; the round trip test
    // compares this exact text with the raw row.
    fe.fbetriebsmittelname = CQString("Kabel ; Muffe 'alt'");
    fe.setze_schaedennr_text(CQString("12;34;"));
    fe.setze_schadenart_code(1, "101", true);
    fe.setze_anzschaden(1, 2);
    fe.setze_baujahrschaden(1, 1987);
    fe.setze_anzschaden(5, 0);
}

// One case of the round trip. The same version, schaltversager and spgruppe apply to the source
// and to the target, and fuelle runs after fuelle_gemeinsam, so it can add to or replace the
// common values.
struct SFeFall {
    unsigned version;
    bool schaltversager;
    int spgruppe;
    std::function<void(CVDNFehlerort&)> fuelle;
};

// A case may set just those fields that its version stores and reads again. vergleiche looks at
// the full field list, so a field set here without a column in that version would come back with
// its default and fail the test.
const std::vector<SFeFall>& fe_faelle()
{
    static const std::vector<SFeFall> f = {
        {0, false, 2, [](CVDNFehlerort&) {}},
        {0, true, 2, [](CVDNFehlerort&) {}},
        {1, false, 2,
         [](CVDNFehlerort& fe) {
             // The tab is part of the value. The text must come back with both halves and the tab
             // between them, for example "UW Ost", tab, "Station 5".
             fe.fuwsw = CQString("UW Ost\tStation 5");
             fe.fzwischenstat = CQString("Zw\tDorf");
             fe.fundstat = CQString("US\tHauptstr. 1");
             fe.fnetzgrp = CQString("N1");
             fe.fltgtyp = CQString("NA2XS2Y");
             fe.fltglaenge = CQString("1,5");
             fe.fstkabk = CQString("ABK");
             fe.fmeldnum = CQString("M-9");
             fe.setze_impedanz(0.75);
             // Of the phases just L2 is set, and the protection flags are a mixture of true and
             // default. If two of these columns were swapped between writer and reader, a true
             // would turn up in the wrong place.
             fe.fphase_l2 = fe.fdiffschutz = fe.fbuchholzschutz = fe.fschutz_t1 = true;
             fe.fschutz_erflprobesch = fe.fschutz_awe = true;
             fe.fschutz_fehlerorter = CQString("FO");
             fe.fschutz_uebergriff = CQString("UE");
             fe.fgemeinde = CQString("Musterstadt");
             fe.fgemeindeschluessel = CQString("0815");
             fe.fplz = CQString("12345");
         }},
        {2, false, 2,
         [](CVDNFehlerort& fe) {
             // The texts differ from field to field, so a value read from a neighbouring column
             // cannot pass as the right one.
             fe.fuwsw = CQString("UW"); fe.fnetzgrp = CQString("NG"); fe.fstkabk = CQString("SA");
             fe.fstknam = CQString("SN"); fe.fzwischenstat = CQString("ZS");
             fe.fundstat = CQString("US"); fe.fort = CQString("Ort"); fe.fstrasse = CQString("Weg");
             fe.fstrategie = true; fe.fgemeinde = CQString("G"); fe.fgemeindeschluessel = CQString("GS");
         }},
        {3, false, 2,
         [](CVDNFehlerort& fe) {
             fe.fuwsw = CQString("F1"); fe.fnetzgrp = CQString("F2"); fe.fstknam = CQString("F12");
             // The first two elements of fint get values; the other three stay at their default
             // and must come back that way.
             fe.fzwischenstat = CQString("F22"); fe.fint[0] = 3; fe.fint[1] = 4;
             fe.setze_impedanz(2.5); fe.fphase_n = fe.fssschutz = fe.fgeneralanregung = true;
             fe.fueberstr = true;
         }},
        {17, false, 2,
         [](CVDNFehlerort& fe) {
             fe.fstkabk = CQString("SA"); fe.fzwischenstat = CQString("ZS");
             fe.fschutz_fehlerorter = CQString("FO"); fe.fundstat = CQString("US");
             fe.fschutz_uebergriff = CQString("UE"); fe.fmeldnum = CQString("M");
             fe.fstknam = CQString("SN"); fe.fort = CQString("O"); fe.fstrasse = CQString("S");
             fe.fgemeinde = CQString("G"); fe.fgemeindeschluessel = CQString("GS");
             fe.fplz = CQString("PLZ");
         }},
        {24, false, 2,
         [](CVDNFehlerort& fe) {
             fe.fuwsw = CQString("B"); fe.fnetzgrp = CQString("G"); fe.fstkabk = CQString("N");
             fe.fstknam = CQString("BZ"); fe.fzwischenstat = CQString("T");
             fe.fstrasse = CQString("KT"); fe.fundstat = CQString("KF");
             // Five different numbers fill the whole array, so a shifted index shows up in the
             // comparison.
             fe.fint = {{1, 2, 3, 1990, 77}};
         }},
        {33, false, 2,
         [](CVDNFehlerort& fe) {
             fe.fuwsw = CQString("1"); fe.fnetzgrp = CQString("2"); fe.fstkabk = CQString("3");
             fe.fstknam = CQString("12"); fe.fzwischenstat = CQString("22");
             fe.fundstat = CQString("32"); fe.setze_edfs_code(CQString("ED1"));
         }},
        {43, false, 2, [](CVDNFehlerort& fe) { fe.fnetzgrp = CQString("NA2XS(F)2Y"); }},
    };
    return f;
}

class FehlerortZeilen : public CUnterdatenTest {
protected:
    // Reads the table back through the all-faults statement.
    void lies_alle()
    {
        // Needs the target in the register beforehand. selectFE(false, 0) comes without a sort
        // order, so one is appended: sorted by feid, the rows arrive in the order they were
        // written. An ASSERT that fails here leaves just this helper, and the caller continues
        // with its clean-up.
        QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
        const QString sql = CImport::selectFE(false, 0) + QStringLiteral(" ORDER BY feid;");
        ASSERT_TRUE(abfrage.exec(sql)) << sql.toStdString();
        while (abfrage.next()) {
            bool gefunden = false;
            CStoerung* st = nullptr;
            EXPECT_EQ(CImport::leseFEZeile(abfrage, gefunden, st, true), CQString());
        }
    }
};

TEST_P(FehlerortZeilen, SchreibenUndLesenJeKundenversion)
{
    // Both forms of a new row: NeuerDatensatz and UPDATE, the export's INSERT.
    for (const bool exportform : {false, true})
    for (const SFeFall& fall : fe_faelle()) {
        SCOPED_TRACE(testing::Message() << "Version " << fall.version << " SV " << fall.schaltversager
                                        << " Export " << exportform);
        // The table is emptied for each round because the statement below reads all faults and
        // exactly two rows are expected.
        ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM fehlerorte")));
        CImport::setze_exportmodus(exportform);
        CImport::setze_export_id(edbt_fehl, 300);
        // The destructor switches the export mode off at the end of the round, also when an ASSERT
        // returns from the middle of it. Otherwise the mode would carry over into later tests.
        struct SZurueck {
            ~SZurueck() { CImport::setze_exportmodus(false); }
        } zurueck;
        // Lives until the end of the round, so writing, building the SELECT and reading all happen
        // under the same customer version.
        CUdKunde kunde(fall.version);
        CStoerung quelle(1, fall.spgruppe);
        quelle.setze_schaltversager(fall.schaltversager);
        CVDNFehlerort* fe = quelle.neuer_fehlerort(true);
        fuelle_gemeinsam(*fe, fall.schaltversager);
        fall.fuelle(*fe);
        CVDNFehlerort* zweiter = quelle.neuer_fehlerort(true);  // all defaults
        ASSERT_EQ(CImport::insupFEPrivat(71, 1, *fe), CQString());
        ASSERT_EQ(CImport::insupFEPrivat(71, 2, *zweiter), CQString());

        CStoerung ziel(1, fall.spgruppe);
        ziel.setze_schaltversager(fall.schaltversager);
        // The register holds the address of a local object. It is emptied right after reading and
        // before the next ASSERT, which could return and leave a pointer to a destroyed CStoerung
        // behind.
        CImport::gib_stoerungsregister()[71] = &ziel;
        lies_alle();
        CImport::leere_stoerungsregister();
        ASSERT_EQ(ziel.gib_fehlerorte().size(), 2u);
        vergleiche(*ziel.gib_fehlerorte()[0], *fe);
        vergleiche(*ziel.gib_fehlerorte()[1], *zweiter);
        EXPECT_GT(ziel.gib_fehlerorte()[0]->gib_iddatenbank(), 0);
        // The raw columns are checked too, because an error made the same way in writer and reader
        // would cancel out in the round trip.
        const auto zeilen = fdb->zeilen(QStringLiteral("SELECT stid, fenum, EI, anzschaden5, schadennr, "
                                                       "BMname FROM fehlerorte ORDER BY fenum"));
        ASSERT_EQ(zeilen.size(), 2u);
        EXPECT_EQ(zeilen[0], (QStringList{"71", "1", "1", "0", "12;34;", "Kabel ; Muffe 'alt'"}));
        // Unset counts and an empty list are NULL; the damage mark is "2".
        EXPECT_EQ(zeilen[1], (QStringList{"71", "2", "2", "0", "NULL", "NULL"}));
    }
}

TEST_P(FehlerortZeilen, Kunde1NiederspannungNimmtOrtAlsGemeinde)
{
    // Customer 1 with spgruppe 0: setze_gemeinde puts the name into fzwischenstat. The row then
    // has "Dorf" in zwischenstat and gemeinde and NULL in ort, and reading fills both fields of
    // the target.
    CUdKunde kunde(1);
    setze_infobasis_kundenversion(1);
    CStoerung quelle(1, 0);  // low voltage
    CVDNFehlerort* fe = quelle.neuer_fehlerort(true);
    fe->setze_gemeinde(CQString("Dorf"));
    ASSERT_EQ(fe->fzwischenstat, CQString("Dorf"));
    // The result is kept and asserted after the version has been set back to 0; an ASSERT at this
    // point would return before that reset.
    const CQString fehler = CImport::insupFEPrivat(6, 1, *fe);
    CStoerung ziel(1, 0);
    CImport::gib_stoerungsregister()[6] = &ziel;
    lies_alle();
    setze_infobasis_kundenversion(0);
    ASSERT_EQ(fehler, CQString());
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT zwischenstat, ort, gemeinde FROM fehlerorte")),
              (std::vector<QStringList>{{"Dorf", "NULL", "Dorf"}}));
    ASSERT_EQ(ziel.gib_fehlerorte().size(), 1u);
    EXPECT_EQ(ziel.gib_fehlerorte()[0]->fgemeinde, CQString("Dorf"));
    EXPECT_EQ(ziel.gib_fehlerorte()[0]->fzwischenstat, CQString("Dorf"));
}

TEST_P(FehlerortZeilen, NichtAusgewaehlteSpalteBleibtUnberuehrt)
{
    CStoerung quelle(1, 2);
    CVDNFehlerort* fe = quelle.neuer_fehlerort(true);
    fe->fnetzgrp = CQString("nicht lesen");
    {
        // The inner block ends the customer version straight after the write, so the SELECT
        // further down is built without it.
        CUdKunde kunde(43);
        ASSERT_EQ(CImport::insupFEPrivat(5, 1, *fe), CQString());
    }
    // The statement of version 0 lacks edbf_netzgrp; the reader of version
    // 43 must not take another column for it.
    CStoerung ziel(1, 2);
    CImport::gib_stoerungsregister()[5] = &ziel;
    QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(abfrage.exec(CImport::selectFE(false, 0) + QStringLiteral(" ORDER BY feid;")));
    ASSERT_TRUE(abfrage.next());
    // Set after the statement has been executed. Set earlier, the SELECT would contain the netzgrp
    // column and the test would lose its point.
    CUdKunde kunde(43);
    bool gefunden = false;
    CStoerung* st = nullptr;
    EXPECT_EQ(CImport::leseFEZeile(abfrage, gefunden, st, true), CQString());
    // The row found its target through the register entry for stid 5, although the passed pointer
    // stays null.
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(st, nullptr);  // left alone
    ASSERT_EQ(ziel.gib_fehlerorte().size(), 1u);
    EXPECT_EQ(ziel.gib_fehlerorte()[0]->fnetzgrp, CQString());
}

TEST_P(FehlerortZeilen, LeserOhneGueltigeZeileOderOhneStoerung)
{
    CStoerung quelle(1, 2);
    ASSERT_EQ(CImport::insupFEPrivat(9, 1, *quelle.neuer_fehlerort(true)), CQString());
    QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(abfrage.exec(CImport::selectFE(true, 9)));
    // Preset to true so that the reset to false by the reader is visible. The query has been
    // executed but not moved by next(), so it stands before the first row and has no valid record.
    bool gefunden = true;
    CStoerung* st = &quelle;
    EXPECT_EQ(CImport::leseFEZeile(abfrage, gefunden, st, false),
              CQString("Datenbankabfrage (Fehlerorte) ist nicht valid!"));
    EXPECT_FALSE(gefunden);
    ASSERT_TRUE(abfrage.next());
    // The row belongs to stid 9, but this test registers a fault under 10. That is no error: the
    // text stays empty, gefunden is false and neither object gains an entry.
    CStoerung fremd(1, 2);
    CImport::gib_stoerungsregister()[10] = &fremd;
    EXPECT_EQ(CImport::leseFEZeile(abfrage, gefunden, st, true), CQString());
    EXPECT_FALSE(gefunden);
    EXPECT_TRUE(fremd.gib_fehlerorte().empty());
    EXPECT_EQ(quelle.gib_fehlerorte().size(), 1u);
}

TEST_P(FehlerortZeilen, UngueltigerCodeLaesstKeinenHalbenFehlerort)
{
    // Inserted by plain SQL because the row needs a code in RAB that the reader rejects. The
    // reader throws here instead of returning a text, and the registered fault must still have an
    // empty list afterwards.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO fehlerorte (feid, stid, fenum, RAB) VALUES "
                                        "(1, 12, 1, 'X')")));
    CStoerung st(1, 2);
    CImport::gib_stoerungsregister()[12] = &st;
    QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(abfrage.exec(CImport::selectFE(true, 12)));
    ASSERT_TRUE(abfrage.next());
    bool gefunden = false;
    CStoerung* ziel = nullptr;
    EXPECT_ANY_THROW(CImport::leseFEZeile(abfrage, gefunden, ziel, true));
    EXPECT_TRUE(st.gib_fehlerorte().empty());
}

TEST_P(FehlerortZeilen, ExportmodusZaehltIdsOhneAutomatik)
{
    CImport::setze_exportmodus(true);
    CImport::setze_export_id(edbt_fehl, 500);
    CStoerung quelle(1, 2);
    // Two writes from a start value of 500 use the ids 500 and 501 and leave the counter at 502.
    // On MariaDB the counter stays at 500.
    for (uint32_t n = 1; n <= 2; ++n)
        ASSERT_EQ(CImport::insupFEPrivat(3, n, *quelle.neuer_fehlerort(true)), CQString());
    const auto zeilen = fdb->zeilen(QStringLiteral("SELECT feid FROM fehlerorte ORDER BY feid"));
    ASSERT_EQ(zeilen.size(), 2u);
    if (ist_maria()) {  // the database numbers the table itself
        EXPECT_EQ(CImport::gib_export_id(edbt_fehl), 500);
    } else {
        EXPECT_EQ(zeilen[0].at(0), QStringLiteral("500"));
        EXPECT_EQ(zeilen[1].at(0), QStringLiteral("501"));
        EXPECT_EQ(CImport::gib_export_id(edbt_fehl), 502);
    }
}

TEST_P(FehlerortZeilen, GleicherTextBleibtVorbereitet)
{
    CStoerung quelle(1, 2);
    for (int i = 0; i < 3; ++i)
        fuelle_gemeinsam(*quelle.neuer_fehlerort(true), false);
    // The first write may prepare statements, so the counter is taken after it. The next two
    // objects have the same fields filled, give the same statement text and must not raise the
    // count.
    ASSERT_EQ(CImport::insupFEPrivat(4, 1, *quelle.gib_fehlerorte()[0]), CQString());
    const int vorher = CImport::gib_anzahl_vorbereitungen();
    for (uint32_t n = 2; n <= 3; ++n)
        ASSERT_EQ(CImport::insupFEPrivat(4, n, *quelle.gib_fehlerorte()[n - 1]), CQString());
    EXPECT_EQ(CImport::gib_anzahl_vorbereitungen(), vorher);
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT feid FROM fehlerorte WHERE stid=4")).size(), 3u);
}

TEST_P(FehlerortZeilen, FehlgeschlagenesSchreibenNenntNummerUndStoerung)
{
    // Without the table not even the new row can be created, so the general text without numbers
    // is expected. After the table is back, the dropped column lets the failure happen later, and
    // the text then names fault location 3 and fault 4711.
    ASSERT_TRUE(fdb->sql(QStringLiteral("ALTER TABLE fehlerorte RENAME TO fehlerorte_weg")));
    CStoerung quelle(1, 2);
    const CQString text = CImport::insupFEPrivat(4711, 3, *quelle.neuer_fehlerort(true));
    EXPECT_TRUE(text == CQString("Fehler beim Anlegen eines Datensatzes") ||
                text == CQString("Fehler beim Zugriff auf Datenbanktabelle"))
        << text.toStdString();
    ASSERT_TRUE(fdb->sql(QStringLiteral("ALTER TABLE fehlerorte_weg RENAME TO fehlerorte")));
    // The row exists but a column is missing: the statement itself fails.
    ASSERT_TRUE(fdb->sql(QStringLiteral("ALTER TABLE fehlerorte DROP COLUMN schadennr")));
    const CQString fehler = CImport::insupFEPrivat(4711, 3, *quelle.neuer_fehlerort(true));
    EXPECT_TRUE(fehler == CQString("Fehler beim Update Fehlerort 3 Stoerung 4711") ||
                fehler == CQString("Fehler beim Schreiben Fehlerort 3 Stoerung 4711"))
        << fehler.toStdString();
}

// Runs the whole suite once per database kind; zevav_art_name forms the suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Datenbanken, FehlerortZeilen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
