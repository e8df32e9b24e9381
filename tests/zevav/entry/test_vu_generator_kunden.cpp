// The generator's customer variants of versions 1, 2, 10, 16/22, 20 and
// 36: station rows and cells from the customer sources, rows already taken
// by a stage, the begin and end the bound fault proposes, the extra column
// of version 2 and the asset list of version 10 with its bound key.
#include "zevav/entry/cvu_generator.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/cfehlerorteitem_murvask.h"
#include "zevav/entry/cfehlerorteitem_vadro.h"
#include "zevav/entry/fehlerortitems_plondrek.h"
#include "zevav/entry/fehlerortitems_ruskel.h"
#include "zevav/entry/stationsitem_bolvenk.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <set>

namespace {

using erfassung_test::ErfassungTest;

// Reads the data model and not the model of the view, so the row number is the one in the data,
// whatever the view shows. The cells come as display text, one per column.
QStringList zellen(const CVU_generator& d, int zeile)
{
    QStringList t;
    const QAbstractItemModel* m = d.gib_tabelle()->gib_datenmodell();
    for (int c = 0; c < m->columnCount(); ++c) t << m->index(zeile, c).data().toString();
    return t;
}

QStringList koepfe(const CVU_generator& d)
{
    QStringList t;
    const QAbstractItemModel* m = d.gib_tabelle()->gib_datenmodell();
    for (int c = 0; c < m->columnCount(); ++c) t << m->headerData(c, Qt::Horizontal).toString();
    return t;
}

// A row counts as marked when its first cell supplies a foreground colour. The colour itself is
// not compared.
bool ist_hervorgehoben(const CVU_generator& d, int zeile)
{
    return d.gib_tabelle()->gib_datenmodell()->index(zeile, 0).data(Qt::ForegroundRole).isValid();
}

// Replaces the global station and asset sources with functions that answer from the fields of the
// fixture. A test fills flisten and fbekannt before the dialog is set up, and ffilter tells it
// afterwards what the dialog asked for.
class VuGeneratorKunden : public ErfassungTest {
protected:
    void SetUp() override
    {
        // The old sources and the display setting must be copied before anything is replaced,
        // since TearDown puts these copies back.
        falte_quelle = gib_kundenquelle();
        falte_anlagen = gib_anlagenquelle();
        fanzeige = gib_sv_privat_vuauto_anzeige_stufe().gib_wert();
        // The lists are read at the time of the call, so a test may change flisten after SetUp, as
        // long as it does so before the dialog fills its table.
        gib_kundenquelle().stationen = [this](const SKundenfilter& f, SKundenstationen& l) {
            ffilter.push_back(f);
            l = flisten;
        };
        // The filter is ignored; a station is known if its exact text is in fbekannt, whether the
        // dialog passes a code or a station text.
        gib_kundenquelle().ist_bekannt = [this](const SKundenfilter&, const CQString& station) {
            return fbekannt.count(QString(station)) > 0;
        };
        // By default the asset source is an empty one. The test for version 10 sets its own.
        gib_anlagenquelle() = [] { return SAnlagenquelle(); };
    }
    // The replaced functions hold a pointer to this fixture, so they must be gone before it is
    // destroyed. The display setting is also global and would otherwise carry over into later
    // tests.
    void TearDown() override
    {
        gib_kundenquelle() = falte_quelle;
        gib_anlagenquelle() = falte_anlagen;
        gib_sv_privat_vuauto_anzeige_stufe().setze_wert(fanzeige);
    }

    // A writable fault of the voltage group begun 05.03. 08:00.
    CStoerung* fall(int spgruppe, unsigned jahr = 2024)
    {
        CStoerung* s = stoerung(0, spgruppe, true, jahr);
        s->setze_ta(CZeitVDN(5, 3, static_cast<int>(jahr), 8, 0, 0, 0));
        s->setze_schreibstatus(true);
        return s;
    }

    // The hour identifies the stage: 9 gives 09:10 to 10:20 on the fault's day, so a proposed
    // begin and end show which stage they came from. The end uses the next hour, so the hour
    // passed must not exceed 22.
    static CVersorgungsstufen* stufe(CStoerung* s, const char* kennung, const char* text, int stunde)
    {
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_stkennung(CQString(kennung));
        v->setze_sttext(CQString(text));
        const int jahr = static_cast<int>(s->gib_jahr());
        v->setze_beginn(CZeitVDN(5, 3, jahr, stunde, 10, 0, 0), true, false);
        v->setze_ende(CZeitVDN(5, 3, jahr, stunde + 1, 20, 0, 0), true);
        return v;
    }

    // setze_stoerung fills the table. Customer version, lists, display setting and stages must all
    // be in place before this call. The dialog has no parent, so the unique_ptr alone owns it.
    std::unique_ptr<CVU_generator> dialog(CStoerung* s)
    {
        auto d = std::make_unique<CVU_generator>(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false,
                                                 true);
        d->setze_stoerung(s);
        return d;
    }

    SKundenquelle falte_quelle;
    std::function<SAnlagenquelle()> falte_anlagen;
    EBool fanzeige = E_JA;
    // One list per column with one entry per row; a list may be shorter than the first.
    SKundenstationen flisten;
    std::set<QString> fbekannt;
    // Gets one entry for each call of the station source, so its size counts the reads.
    std::vector<SKundenfilter> ffilter;
};

// Per version: the headers, the rows and cells the source gives (the first
// empty station ends the table), the row a stage already stands for marked
// when "/Privat/vuauto_anzeige_stufe" is set and left out when it is not.
TEST_F(VuGeneratorKunden, ZeilenUndZellenJeKundenversion)
{
    struct Fall {
        const char* name;
        unsigned kv;
        int spgruppe;
        SKundenstationen listen;
        const char* kennung;  // of the stage that takes row 1
        const char* text;
        QStringList koepfe;
        QStringList zeile0;
        QStringList zeile1;
    };
    const Fall faelle[] = {
        {"Murvask 2024",
         2,
         2,
         {{"K-11", "X-9", "", "N-3"}, {"Anger", "Mühle", "", "Rest"}, {"400", "", "", "1"}, {}, {}, {}, {}, {}},
         "X-9",
         "",
         {"Stationskennung", "Stationsname", "inst. Sr [MVA]", "Unterbr.-\nTyp"},
         {"K-11", "Anger", "400", "LV-Trafo"},
         {"X-9", "Mühle", "", "??"}},
        {"Bolvenk",
         16,
         2,
         {{"S1", "S2"}, {"Anger", "Mühle"}, {"0.4", "0.63"}, {"12", "30"}, {"", "J"}, {}, {}, {{"1", "2"}, {"3"}}},
         "UW#+#AB#+#S2",
         "",
         {"Stationskennung", "Stationsname", "inst. Sr [MVA]", "Kunden", "MS-TR", "KEY", "RT_R_S", "RT_R_I",
          "RT_R_L", "RT_K_E", "RT_K_H", "RT_K_G", "RT_K_L", "RT_K_S"},
         {"S1", "Anger", "0.4", "12", "", "#+##+#S1", "1", "2", "", "", "", "", "", ""},
         {"S2", "Mühle", "0.63", "30", "J", "#+##+#S2", "3", "", "", "", "", "", "", ""}},
        {"Ruskel",
         20,
         2,
         {{"0010001", "0010002"}, {"Anger", "Mühle"}, {"630", "250"}, {"Nein", "Ja"}, {}, {}, {}, {}},
         "0010002",
         "",
         {"Stationskennung", "Stationsname", "inst. Sr [kVA]", "LV-\nTransf."},
         {"0010001", "Anger", "630", "Nein"},
         {"0010002", "Mühle", "250", "Ja"}},
        {"Plondrek",
         36,
         2,
         {{"101", "102"}, {"Anger", "Mühle"}, {"630", "250"}, {"G1", "G2"}, {}, {}, {}, {}},
         "102",
         "",
         {"Stationskennung", "Stationsname", "inst. Sr [kVA]", "LV-\nTransf."},
         {"101", "Anger", "630", "G1"},
         {"102", "Mühle", "250", "G2"}},
        {"Pelmora MS",
         1,
         2,
         {{"TS A", "TS B"},
          {"1001", "1002"},
          {"630", "400"},
          {"Kompakt", "Turm"},
          {"T1", "T2"},
          {"DT", "DT"},
          {"0815", "0816"},
          {{"Nord", "UW1", "E1", "20", "K3", "Meier", "77", "Bau", ""}, {"Süd"}}},
         "",
         "T2\tweitere Angaben",
         {"TS-Name", "TS-Nummer", "Inst. Leistung", "TS-Typ", "Transformatorname", "Transformatortyp",
          "Gemeindeschl.", "Gemeinde", "UW Kennung", "E-Gebiet", "Spg.", "Ausgef. Ltg.", "Kundenname",
          "Kundennummer", "Branche"},
         {"TS A", "1001", "630", "Kompakt", "T1", "DT", "0815", "Nord", "UW1", "E1", "20", "K3", "Meier", "77", "Bau"},
         {"TS B", "1002", "400", "Turm", "T2", "DT", "0816", "Süd", "", "", "", "", "", "", ""}},
        {"Pelmora HS",
         1,
         5,
         {{"T1", "T2"}, {"DT", "DT"}, {"40", "63"}, {"UW1", "UW1"}, {"", "20"}, {"F1", "F2"}, {"", ""},
          {{""}, {""}}},
         "",
         "20",
         {"Transformatorname", "Transformatortyp", "Inst. Leistung", "UW Kennung", "Spg.", "Skr./Feld"},
         {"T1", "DT", "40", "UW1", "", "F1"},
         {"T2", "DT", "63", "UW1", "20", "F2"}},
    };
    for (const Fall& f : faelle) {
        for (const bool anzeigen : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (anzeigen ? " angezeigt" : " ausgelassen"));
            // The customer version is set before the fault and the dialog are created, because
            // headers and station source depend on it.
            kunde(f.kv);
            gib_sv_privat_vuauto_anzeige_stufe().setze_wert(anzeigen ? E_JA : E_NEIN);
            flisten = f.listen;
            CStoerung* s = fall(f.spgruppe);
            // Checks the test data itself: group 2 has to count as medium voltage and group 5 not,
            // since version 1 shows different columns for the two.
            ASSERT_EQ(s->ist_mittelspannung(), f.spgruppe == 2);
            stufe(s, f.kennung, f.text, 9);
            // A stage without station takes no row.
            stufe(s, "", "", 11);
            auto d = dialog(s);
            EXPECT_EQ(koepfe(*d), f.koepfe);
            const int zeilen = d->gib_tabelle()->gib_datenmodell()->rowCount();
            if (anzeigen) {
                // With the setting on, the taken row stays in the table and is only marked. With
                // it off, the row is gone and the first one is unchanged.
                ASSERT_EQ(zeilen, 2);
                EXPECT_EQ(zellen(*d, 0), f.zeile0);
                EXPECT_EQ(zellen(*d, 1), f.zeile1);
                EXPECT_FALSE(ist_hervorgehoben(*d, 0));
                EXPECT_TRUE(ist_hervorgehoben(*d, 1));
            } else {
                ASSERT_EQ(zeilen, 1);
                EXPECT_EQ(zellen(*d, 0), f.zeile0);
            }
        }
    }
}

// The sources read by the filter texts of the customer item (customer
// version 2: the two filter combos, filled from the item).
TEST_F(VuGeneratorKunden, QuelleLiestNachDenTextenDesItems)
{
    // Appends the text and selects it by position, so the choice is right even if the box already
    // holds the same text.
    const auto waehle = [](CComboBox* box, const QString& text) {
        box->addItem(text);
        box->setCurrentIndex(box->count() - 1);
    };
    // The texts are expected in the order in which the version passes them, for version 36
    // substation, outgoing circuit and district. Two of the values carry an apostrophe and must
    // arrive unchanged.
    const struct {
        unsigned kv;
        int spgruppe;
        std::function<void(CVU_generator&)> eingabe;
        QStringList texte;
    } faelle[] = {
        {2, 2,
         [&](CVU_generator& d) {
             waehle(d.gib_item_murvask()->cuwswBox, QStringLiteral("UW O'Neil"));
             d.gib_item_murvask()->fstkabkEdit->setText(QStringLiteral("K7"));
         },
         {"UW O'Neil", "K7"}},
        {1, 2,
         [](CVU_generator& d) {
             d.gib_item_vadro()->form.fuwkennEdit->setText(QStringLiteral("N1"));
             d.gib_item_vadro()->form.fstkbezeichnungEdit->setText(QStringLiteral("K'3"));
         },
         {"N1", "K'3"}},
        {20, 2, [&](CVU_generator& d) { waehle(d.gib_item_ruskel()->cortsteil1Box, QStringLiteral("Mitte")); },
         {"Mitte"}},
        {36, 2,
         [&](CVU_generator& d) {
             waehle(d.gib_item_plondrek()->cuwBox, QStringLiteral("Nord"));
             waehle(d.gib_item_plondrek()->cabgangBox, QStringLiteral("A2"));
             waehle(d.gib_item_plondrek()->cortsteil1Box, QStringLiteral("Kern"));
         },
         {"Nord", "A2", "Kern"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kv);
        kunde(f.kv);
        auto d = dialog(fall(f.spgruppe));
        EXPECT_TRUE(d->form.groupBox2->isHidden());
        EXPECT_FALSE(d->form.groupBox3->isHidden());
        f.eingabe(*d);
        // Setting up the dialog has already asked the source, and changing the inputs may do so
        // too. Those calls are dropped here so that the single entry expected below belongs to
        // stat_auswahlCB.
        ffilter.clear();
        d->stat_auswahlCB();
        ASSERT_EQ(ffilter.size(), 1u);
        EXPECT_EQ(ffilter[0].kundenversion, f.kv);
        EXPECT_EQ(ffilter[0].texte, f.texte);
        EXPECT_TRUE(ffilter[0].mittelspannung);
        if (f.kv == 2) {
            // The dialog's own box holds exactly the text selected in the item, not a copy of all
            // its entries.
            EXPECT_EQ(d->form.cuwswBox->count(), 1);
            EXPECT_EQ(d->form.cuwswBox->currentText(), QStringLiteral("UW O'Neil"));
            EXPECT_EQ(d->form.cstkabkBox->currentText(), QStringLiteral("K7"));
        }
    }
}

// Versions 2, 20 and 36 take begin and end from the first stage whose
// station the customer lookup knows (36 by the station text), 16 from the
// fault's first stage.
TEST_F(VuGeneratorKunden, VorschlagAusErsterBekannterStufe)
{
    // The four stages begin at 9, 10, 12 and 13. Versions 2 and 20 ask for the code and stop at
    // 12, so they propose 12:10 to 13:20. Version 36 asks for the station text, which is empty at
    // 12, and stops at 13. Versions 16 and 22 take the stage at 9 although it has no station.
    const struct {
        unsigned kv;
        int erwartete_stunde;
    } faelle[] = {{2, 12}, {20, 12}, {36, 13}, {16, 9}, {22, 9}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kv);
        kunde(f.kv);
        CStoerung* s = fall(2);
        stufe(s, "", "", 9);
        stufe(s, "unbekannt", "T-unbekannt", 10);
        stufe(s, "bekannt", "", 12);
        stufe(s, "bekannt", "T-bekannt", 13);
        // Both the code and the text are known, so the hour alone shows which of the two a version
        // looks up.
        fbekannt = {"bekannt", "T-bekannt"};
        auto d = dialog(s);
        EXPECT_EQ(d->gib_zeit_beginn(), CZeitVDN(5, 3, 2024, f.erwartete_stunde, 10, 0, 0));
        EXPECT_EQ(d->gib_zeit_ende(), CZeitVDN(5, 3, 2024, f.erwartete_stunde + 1, 20, 0, 0));
    }
}

TEST_F(VuGeneratorKunden, UnterbrechungstypSpalteNurNach2005)
{
    kunde(2);
    // Only the first list is filled. The row has to appear all the same, with its other cells made
    // up for the missing entries.
    flisten.l0 = QStringList{"K-11"};
    // The two years lie on either side of the limit: 2005 gives three columns, 2006 adds the
    // fourth.
    for (const unsigned jahr : {2005u, 2006u}) {
        SCOPED_TRACE(jahr);
        auto d = dialog(fall(2, jahr));
        const QStringList k = koepfe(*d);
        EXPECT_EQ(k.size(), jahr > 2005 ? 4 : 3);
        EXPECT_EQ(k.contains(QStringLiteral("Unterbr.-\nTyp")), jahr > 2005);
        ASSERT_EQ(d->gib_tabelle()->gib_datenmodell()->rowCount(), 1);
        // Headers and cells have to grow together; a header without its cell would shift or lose a
        // value.
        EXPECT_EQ(zellen(*d, 0).size(), k.size());
        // A second set-up does not append the column again.
        d->setze_stoerung(fall(2, jahr));
        EXPECT_EQ(koepfe(*d).size(), k.size());
    }
}

// Station selection of a stage and fault-location selection: the row of
// the stored station or equipment is preselected and a taken row is never
// left out; fault-location selection writes only the station cells.
TEST_F(VuGeneratorKunden, AuswahlMarkiertGespeicherteZeile)
{
    // With the setting off a fault's table would leave the taken row out. Three rows below show
    // that the selection modes do not follow it.
    gib_sv_privat_vuauto_anzeige_stufe().setze_wert(E_NEIN);
    for (const bool fehlerort : {false, true}) {
        SCOPED_TRACE(fehlerort ? "Fehlerort" : "Station");
        kunde(20);
        flisten = {{"0010001", "0010002", "0010003"}, {"A", "B", "C"}, {"1", "2", "3"}, {"x", "y", "z"}, {}, {}, {},
                   {}};
        CStoerung* s = fall(2);
        // In the fault-location run the stage has no station, so the marking can come only from
        // the equipment code stored at the location.
        CVersorgungsstufen* v = stufe(s, fehlerort ? "" : "0010002", "", 9);
        CVDNFehlerort* fo = s->neuer_fehlerort(true);
        fo->setze_betriebsmittelkenn(CQString(fehlerort ? "0010002" : ""));
        // Built directly, because dialog() would bind the whole fault instead of one stage or one
        // fault location.
        CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, true);
        if (fehlerort)
            d.setze_fehlerort(fo);
        else
            d.setze_versorgungsstufe(v);
        ASSERT_EQ(d.gib_tabelle()->gib_datenmodell()->rowCount(), 3);
        // The selection gives indices of the view's model, so the station is read through model().
        // The row in the data model can be a different one.
        const QModelIndexList gewaehlt = d.gib_tabelle()->selectionModel()->selectedRows();
        ASSERT_EQ(gewaehlt.size(), 1);
        EXPECT_EQ(d.gib_tabelle()->model()->index(gewaehlt[0].row(), 0).data().toString(), QStringLiteral("0010002"));
        EXPECT_FALSE(ist_hervorgehoben(d, 0));
        EXPECT_TRUE(ist_hervorgehoben(d, 1));
        // For a fault location the rating and the last column stay empty although the source
        // supplies "2" and "y".
        EXPECT_EQ(zellen(d, 1),
                  fehlerort ? QStringList({"0010002", "B", "", ""}) : QStringList({"0010002", "B", "2", "y"}));
    }
}

// Version 10: the asset list of the fault's network key without its first
// four characters, bound into the statement; a failing statement and a
// fault without network give an empty table.
TEST_F(VuGeneratorKunden, TrasvelAnlagenliste)
{
    kunde(10);
    // Declared before the connection, so the folder is removed after it; the database file lies
    // inside.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    auto db = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("MAXIMO"), CQString("vu_generator_maximo"),
                                           false);
    db->setze_datenbankname(CQString(ordner.filePath(QStringLiteral("maximo.sqlite"))));
    QString fehler;
    ASSERT_TRUE(db->oeffne_datenbank(fehler, 0, true)) << fehler.toStdString();
    QSqlQuery q(db->gib_qsqldatabase());
    // The statement selects five columns but the dialog shows three: UA, BEZ and SR. The "x" and
    // "y" of ORT and TYP must not turn up in the cells.
    ASSERT_TRUE(q.exec("CREATE TABLE ANLAGEN (UA TEXT, BEZ TEXT, ORT TEXT, TYP TEXT, SR TEXT, NETZ TEXT)"));
    // UA2 goes in before UA1, so the expected order comes from the statement and not from the
    // inserts.
    ASSERT_TRUE(q.exec("INSERT INTO ANLAGEN VALUES ('UA2', 'Zollhaus', 'x', 'y', '630', 'O''Neil')"));
    ASSERT_TRUE(q.exec("INSERT INTO ANLAGEN VALUES ('UA1', 'Anger', 'x', 'y', '400', 'O''Neil')"));
    ASSERT_TRUE(q.exec("INSERT INTO ANLAGEN VALUES ('UA9', 'Fremd', 'x', 'y', '1', 'Nord')"));
    // %1 marks the place of the network key and stands without quotes. Pasting O'Neil in as plain
    // text would break the statement, so the two rows found below show that it is bound.
    CQString statement("SELECT UA, BEZ, ORT, TYP, SR FROM ANLAGEN WHERE NETZ = %1 ORDER BY UA");
    CCDataBase* verbindung = db.get();
    // Captures by reference, so the statement assigned further down is used by the next dialog
    // without setting the source again. The captured locals must outlive each dialog that asks the
    // source.
    gib_anlagenquelle() = [&] {
        SAnlagenquelle a;
        a.db = verbindung;
        a.select_ua = statement;
        return a;
    };
    // The key is copied, changed and written back as a whole. From "TRV-O'Neil" the first four
    // characters are cut, which leaves O'Neil, the value in NETZ.
    const auto mit_netz = [this](const char* netz_nr) {
        CStoerung* s = fall(2);
        CSchluessel k = s->gib_gg()->schluessel;
        k.netz_nr = CQString(netz_nr);
        s->gib_gg()->schluessel = k;
        return s;
    };
    {
        auto d = dialog(mit_netz("TRV-O'Neil"));
        EXPECT_EQ(koepfe(*d), QStringList({"Umspannanlage", "Bezeichung", "inst. Sr [kVA]"}));
        EXPECT_TRUE(d->form.groupBox2->isHidden());
        EXPECT_TRUE(d->form.groupBox3->isHidden());
        ASSERT_EQ(d->gib_tabelle()->gib_datenmodell()->rowCount(), 2);
        EXPECT_EQ(zellen(*d, 0), QStringList({"UA1", "Anger", "400"}));
        EXPECT_EQ(zellen(*d, 1), QStringList({"UA2", "Zollhaus", "630"}));
    }
    {
        // The table ANLAGEN has three rows, yet none may appear: a fault without a network must
        // not lead to an unfiltered list.
        auto d = dialog(stoerung(0, 2, false));
        EXPECT_EQ(d->gib_tabelle()->gib_datenmodell()->rowCount(), 0);
    }
    // The table FEHLT does not exist, so the statement fails. The dialog still opens with an empty
    // table, and the failure is logged exactly once.
    statement = CQString("SELECT UA FROM FEHLT WHERE NETZ = %1");
    {
        orvesta::test::CLogMitschnitt log;
        auto d = dialog(mit_netz("TRV-O'Neil"));
        EXPECT_EQ(d->gib_tabelle()->gib_datenmodell()->rowCount(), 0);
        EXPECT_EQ(log.zeilen.filter("gib_trasvel_anlagenliste: Fehler beim Zugriff auf Tabelle MAXIMO").size(), 1)
            << log.zeilen.join("\n").toStdString();
    }
    // The query is finished first so that no statement is active when the connection is removed.
    // release() ends the ownership of the unique_ptr, which would otherwise delete the connection
    // once more at the end of the test.
    q.finish();
    loesche_verbindung(db.release());
}

TEST_F(VuGeneratorKunden, FormTexteUndBilder)
{
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Creates missing parent folders too and succeeds if the folder already exists, so repeated
    // runs simply write the pictures again.
    QDir().mkpath(ablage);
    const struct {
        unsigned kv;
        const char* datei;
    } faelle[] = {{2, "vu_generator_kunde2.png"}, {20, "vu_generator_kunde20.png"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kv);
        kunde(f.kv);
        flisten = {{"K-11", "N-3"}, {"Anger", "Mühle"}, {"400", "250"}, {"Ja", "Nein"}, {}, {}, {}, {}};
        auto d = dialog(fall(2, 2024));
        // Checks that the texts fit before the dialog is shown; the picture is taken after show().
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(d.get()));
        d->show();
        EXPECT_TRUE(d->grab().save(ablage + QStringLiteral("/") + QString::fromLatin1(f.datei)));
    }
}

}  // namespace
