// The HUVANTO fault-location item: what it shows per kind of location,
// showing a record without writing into it, the refresh after a change
// elsewhere, the list and text slots, read-only faults, the element and
// span dialogs, the item in the container and in the entry form.
#include "huvanto_morbrin_droenmel_testhilfe.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/cfehlerorteitem_huvanto.h"
#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/huvanto_auswahl.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cggdatensatz.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using orvesta::test::CTabellenAntwort;

// Test data that SetUp loads for each HuvantoItem test. Numbers 120 and 121 are overhead lines,
// 500 and 501 cables, which shows whether a selection keeps the two apart. The lengths mix point
// and comma and differ in decimals, some years are empty, and the last span ends at mast 0. The
// station lies in Süd but in area VB1, so it can be found by area while the record names another
// district.
const std::initializer_list<const char*> GIS = {
    "CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Nord'),('Süd')",
    "CREATE TABLE ORVESTA_NETZGEMEINDEN (VID INTEGER, REGION VARCHAR(40), DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZGEMEINDEN VALUES (1,'Adorf','Nord'),(2,'Bdorf','Nord'),(3,'Cdorf','Süd')",
    "CREATE TABLE ORVESTA_VERSORGUNGSNETZ (versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), "
    "xu VARCHAR(4))",
    "INSERT INTO ORVESTA_VERSORGUNGSNETZ VALUES ('VB1','SK1','2'),('VB1','SK2','2'),('VB2','SK3','2')",
    "CREATE TABLE ORVESTA_ABGANG (g3e_fid INTEGER, versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40))",
    "INSERT INTO ORVESTA_ABGANG VALUES (7001,'VB1','SK1')",
    "CREATE TABLE ORVESTA_LEITUNGEN (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), bez_ltg VARCHAR(20), bez_abs VARCHAR(20), "
    "typ VARCHAR(20), hersteller VARCHAR(20), laenge_m VARCHAR(20), inbetriebnahme VARCHAR(10), "
    "art VARCHAR(20), XU VARCHAR(2))",
    "INSERT INTO ORVESTA_LEITUNGEN VALUES "
    "(11,'Nord','Adorf','VB1','SK1','120','A1','T1','H1','12.3456','1999','Freileitung','2'),"
    "(12,'Nord','Adorf','VB1','SK1','121','A2','T1','H1','7,891','','Freileitung','2'),"
    "(13,'Nord','Adorf','VB1','SK1','500','K1','NA2XS','Hersteller X','12.3','','Kabel','2'),"
    "(14,'Nord','Adorf','VB1','SK1','501','K2','NA2XS','Hersteller Y','3','2011','Kabel','2')",
    "CREATE TABLE ORVESTA_STATIONEN (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_statio VARCHAR(20), bez_statio VARCHAR(40), leistung VARCHAR(10), kunden VARCHAR(10), "
    "inbetriebnahme VARCHAR(10), versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), art VARCHAR(20))",
    "INSERT INTO ORVESTA_STATIONEN VALUES (21,'Süd','Cdorf','301','ONS 1','0.4','12','1990','VB1','SK1',"
    "'Trafostation')",
    "CREATE TABLE ORVESTA_VERTEILER (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_verteiler VARCHAR(20), bez_verteiler VARCHAR(40), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), art VARCHAR(20))",
    "INSERT INTO ORVESTA_VERTEILER VALUES (31,'Nord','Adorf','55','KVS 55','VB1','SK1','Kabelkasten')",
    "CREATE TABLE ORVESTA_MASTEN (bez_ltg VARCHAR(20), mast_nr INTEGER)",
    "INSERT INTO ORVESTA_MASTEN VALUES ('120',3),('120',4)",
    "CREATE TABLE ORVESTA_SPANNFELDER (bez_ltg VARCHAR(20), von_mast_nr INTEGER, bis_mast_nr INTEGER)",
    "INSERT INTO ORVESTA_SPANNFELDER VALUES ('120',1,2),('120',3,4),('120',5,0)",
};

// Fixture for the tests on the GIS tables. CHUVANTO_fe keeps lists between calls, so they are
// dropped before and after each test; otherwise a test could see the lists of the one before.
class HuvantoItem : public orvesta::test::FehlerortitemTest {
protected:
    void SetUp() override
    {
        FehlerortitemTest::SetUp();
        if (HasFatalFailure()) return;
        // Forgotten first, then the tables, then the districts: the list has to be read from the
        // new tables and not kept from an earlier test.
        CHUVANTO_fe::vergiss_listen();
        tabellen(GIS);
        CHUVANTO_fe::lese_bezirke();
    }
    void TearDown() override
    {
        // Dropped before the base fixture takes its setup down, so no list outlives the data it
        // came from.
        CHUVANTO_fe::vergiss_listen();
        FehlerortitemTest::TearDown();
    }
    CFehlerorteItem_huvanto* huvanto(CVDNFehlerort* f) { return item<CFehlerorteItem_huvanto>(f); }
    static QStringList eintraege(const CComboBox* b)
    {
        QStringList t;
        for (int i = 0; i < b->count(); ++i) t << b->itemText(i);
        return t;
    }
    // The user's choice of an entry in a box.
    static void waehle(CComboBox* b, const QString& text)
    {
        const int i = b->findText(text);
        // Returns from the helper only; the calling test goes on, marked as failed.
        ASSERT_GE(i, 0) << text.toStdString();
        b->setCurrentIndex(i);
        // setCurrentIndex does not send activated, which Qt keeps for choices by the user, so the
        // slots would not run without it.
        emit b->activated(i);
    }
};

// Runs each kind of location through a new item and compares which fields are visible and how the
// button and the station field are labelled.
TEST_F(HuvantoItem, SichtbarkeitUndBeschriftungJeArt)
{
    // One row per code: whether the element fields, the span and mast fields and the year of
    // construction are visible, then the text of the number button and of the station label.
    struct SFall {
        const char* code;
        bool felder, spannfeld, baujahr;
        const char *knopf, *station;
    };
    // In these rows the span fields belong to 010 alone and the year to 030 alone. U00, E00 and
    // 950 are labelled alike; 000 is no element and hides the fields.
    const SFall faelle[] = {
        {"000", false, false, false, "Leitungsnr.", "Stationsbezeichnung"},
        {"010", true, true, false, "Leitungsnr.", "Abschnitt"},
        {"030", true, false, true, "Leitungsnr.", "Kabeltyp"},
        {"U00", true, false, false, "Stationsnr.", "Stationsbezeichnung"},
        {"E00", true, false, false, "Stationsnr.", "Stationsbezeichnung"},
        {"V00", true, false, false, "Nummer", "NS-Verteiler"},
        {"H00", true, false, false, "Nummer", "Hausanschluss"},
        {"01A", true, false, false, "Nr. Einbauort", "Schaltanlage"},
        {"950", true, false, false, "Stationsnr.", "Stationsbezeichnung"},
    };
    for (const SFall& f : faelle) {
        CStoerung* s = fall(2, {f.code});
        CFehlerorteItem_huvanto* i = huvanto(s->gib_erster_fehlerort());
        // isVisible is false for any widget whose window is not shown, so the item has to be shown
        // before the checks.
        i->show();
        SCOPED_TRACE(f.code);
        EXPECT_EQ(i->cnetzbezirkBox->isVisible(), f.felder);
        EXPECT_EQ(i->fltgnrEdit->isVisible(), f.felder);
        EXPECT_EQ(i->spannfeld->isVisible(), f.spannfeld);
        EXPECT_EQ(i->mast->isVisible(), f.spannfeld);
        EXPECT_EQ(i->fkabelbjahrLabel->isVisible(), f.baujahr);
        // The additional text and the closing line stay visible for every code, even for 000.
        EXPECT_TRUE(i->fzusatztextEdit->isVisible());
        EXPECT_TRUE(i->abschlussline->isVisible());
        // With the fields hidden the captions do not matter, so they are not compared for 000.
        if (f.felder) {
            EXPECT_EQ(i->fltgnrButton->text(), QString::fromUtf8(f.knopf));
            EXPECT_EQ(i->fstationLabel->text(), QString::fromUtf8(f.station));
        }
    }
}

// Building an item only displays; aktualisiere() is the step that may change the record. The test
// takes one number through both, first an unconfirmed one, then one the GIS knows.
TEST_F(HuvantoItem, ZeigenSchreibtNichtsAktualisierenVerwirftUnbestaetigteNummer)
{
    // A number without district or area that the GIS does not confirm.
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    // No row of the test data has the number 999.
    f->setze_stkabk(CQString("999"));
    f->setze_zwischenstat(CQString("Zusatz"));
    CFehlerorteItem_huvanto* i = huvanto(f);
    // Still there after the item was built: opening a record with an old number must not lose it.
    EXPECT_EQ(QString(f->gib_stkabk()), QStringLiteral("999"));
    EXPECT_EQ(i->fltgnrEdit->text(), QStringLiteral("999"));
    EXPECT_EQ(i->fzusatztextEdit->text(), QStringLiteral("Zusatz"));
    // The refresh the user caused drops it, in the record too.
    i->aktualisiere();
    EXPECT_TRUE(f->gib_stkabk().isEmpty());
    EXPECT_TRUE(i->fltgnrEdit->text().isEmpty());
    // A confirmed number stays.
    f->setze_stkabk(CQString("120"));
    f->setze_uwsw(CQString("Nord"));
    i->aktualisiere();
    EXPECT_EQ(QString(f->gib_stkabk()), QStringLiteral("120"));
    EXPECT_EQ(i->cnetzbezirkBox->currentText(), QStringLiteral("Nord"));
    EXPECT_EQ(eintraege(i->fmastBox), (QStringList{"", "3", "4"}));
}

// The fault names a feeder, and the GIS gives its supply area and circuit. They may enter the
// record on a refresh only, and only if the fault can be changed.
TEST_F(HuvantoItem, BereichDesAbgangsNurBeimAktualisierenEinesBearbeitbarenFehlers)
{
    for (bool schreibbar : {true, false}) {
        SCOPED_TRACE(schreibbar);
        CStoerung* s = fall(2, {"010"}, schreibbar);
        // Feeder 7001 is in the table with VB1 and SK1, the values expected further down.
        s->setze_vadroidegebiet(7001);
        CVDNFehlerort* f = s->gib_erster_fehlerort();
        CFehlerorteItem_huvanto* i = huvanto(f);
        // The item has been built but not refreshed, so the area is not filled in yet.
        EXPECT_TRUE(f->gib_betriebsmittelname().isEmpty());
        i->aktualisiere();
        EXPECT_EQ(QString(f->gib_betriebsmittelname()), schreibbar ? QStringLiteral("VB1") : QString());
        EXPECT_EQ(QString(f->gib_betriebsmittelkenn()), schreibbar ? QStringLiteral("SK1") : QString());
        if (schreibbar) {
            EXPECT_EQ(i->cversorgungBox->currentText(), QStringLiteral("VB1"));
            // The circuits of VB1; SK3 is left out because it belongs to VB2.
            EXPECT_EQ(eintraege(i->cstromkreisBox), (QStringList{"", "SK1", "SK2"}));
        }
    }
}

TEST_F(HuvantoItem, NummerTippen)
{
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    CFehlerorteItem_huvanto* i = huvanto(f);
    struct SFall {
        const char *text, *gespeichert;
    };
    // The rows run on the same edit, so a refused text leaves the last accepted number: after
    // "12", both "0" and "12a" keep 12. An empty text does clear the field, "-7" is accepted, and
    // the text with quotes leaves -7 standing. The order of the rows matters for this.
    for (const SFall& t : {SFall{"12", "12"}, SFall{"0", "12"}, SFall{"12a", "12"}, SFall{"", ""},
                           SFall{"-7", "-7"}, SFall{"x' OR '1'='1", "-7"}}) {
        i->fltgnrEdit->setText(QString::fromUtf8(t.text));
        EXPECT_EQ(QString(f->gib_stkabk()), QString::fromUtf8(t.gespeichert)) << t.text;
    }
    // Fields outside the FNN format keep their tint with a text.
    EXPECT_EQ(i->fltgnrEdit->palette().color(i->fltgnrEdit->backgroundRole()), QColor(187, 238, 239));
    i->fzusatztextEdit->setText(QStringLiteral("Baum"));
    EXPECT_EQ(QString(f->gib_zwischenstat()), QStringLiteral("Baum"));
    i->fzusatztextEdit->clear();
    EXPECT_TRUE(f->gib_zwischenstat().isEmpty());
}

// District and supply area are two ways to narrow down the element, and choosing one resets the
// other. A district clears the fields in the record, while an area only blanks the district boxes.
TEST_F(HuvantoItem, BezirkUndVersorgungsbereichWaehlen)
{
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    // Filled so that the choice of a district has something to clear in each of the four fields.
    f->setze_netzgrp(CQString("Adorf"));
    f->setze_betriebsmittelname(CQString("VB1"));
    f->setze_betriebsmittelkenn(CQString("SK1"));
    f->setze_stkabk(CQString("120"));
    CFehlerorteItem_huvanto* i = huvanto(f);
    waehle(i->cnetzbezirkBox, QStringLiteral("Nord"));
    EXPECT_EQ(QString(f->gib_uwsw()), QStringLiteral("Nord"));
    // Municipality, number, area and circuit all depended on the old district and must be gone
    // together.
    for (const CQString& leer : {f->gib_netzgrp(), f->gib_stkabk(), f->gib_betriebsmittelname(),
                                 f->gib_betriebsmittelkenn()})
        EXPECT_TRUE(leer.isEmpty()) << QString(leer).toStdString();
    // The municipalities of Nord only; Cdorf belongs to Süd.
    EXPECT_EQ(eintraege(i->cnetzgemeindeBox), (QStringList{"", "Adorf", "Bdorf"}));
    EXPECT_TRUE(i->cversorgungBox->currentText().isEmpty());
    waehle(i->cnetzgemeindeBox, QStringLiteral("Bdorf"));
    EXPECT_EQ(QString(f->gib_netzgrp()), QStringLiteral("Bdorf"));

    // An area blanks the district boxes; the record keeps them.
    i->fltgnrEdit->setText(QStringLiteral("121"));
    waehle(i->cversorgungBox, QStringLiteral("VB1"));
    EXPECT_EQ(QString(f->gib_betriebsmittelname()), QStringLiteral("VB1"));
    // The number typed before was not chosen for this area, so it is dropped in the record and in
    // the edit.
    EXPECT_TRUE(f->gib_stkabk().isEmpty());
    EXPECT_TRUE(i->fltgnrEdit->text().isEmpty());
    EXPECT_TRUE(i->cnetzbezirkBox->currentText().isEmpty());
    EXPECT_TRUE(i->cnetzgemeindeBox->currentText().isEmpty());
    // Boxes and record differ here on purpose: an empty district box does not mean an empty uwsw,
    // so the boxes must not be copied back into the record.
    EXPECT_EQ(QString(f->gib_uwsw()), QStringLiteral("Nord"));
    EXPECT_EQ(QString(f->gib_netzgrp()), QStringLiteral("Bdorf"));
    waehle(i->cstromkreisBox, QStringLiteral("SK2"));
    EXPECT_EQ(QString(f->gib_betriebsmittelkenn()), QStringLiteral("SK2"));
}

TEST_F(HuvantoItem, MastUndBaujahr)
{
    CStoerung* s = fall(2, {"010", "030"});
    CVDNFehlerort* leitung = s->gib_fehlerorte()[0];
    leitung->setze_uwsw(CQString("Nord"));
    leitung->setze_stkabk(CQString("120"));
    leitung->setze_int0(4);
    CFehlerorteItem_huvanto* i = huvanto(leitung);
    EXPECT_EQ(i->fmastBox->currentText(), QStringLiteral("4"));
    waehle(i->fmastBox, QString());
    // The blank entry does not clear the mast; the 4 stored before stays.
    EXPECT_EQ(leitung->gib_int0(), 4);
    waehle(i->fmastBox, QStringLiteral("3"));
    EXPECT_EQ(leitung->gib_int0(), 3);
    i->setze_nummer(3);
    EXPECT_EQ(i->fnrLabel->text(), QStringLiteral("3"));

    CVDNFehlerort* kabel = s->gib_fehlerorte()[1];
    // 99999999 stands for "no value" and is shown as "-", while 0 is printed as a number. A new
    // item is built for each year, since the test reads what an item shows when it is built.
    for (int32_t jahr : {99999999, 0, 1999}) {
        kabel->setze_int3(jahr);
        CFehlerorteItem_huvanto* k = huvanto(kabel);
        EXPECT_EQ(k->fkabelbjahrLabel->text(), jahr == 99999999 ? QStringLiteral("-") : QString::number(jahr));
    }
}

// Covers both ways to bar input, the read-only fault and the item set to not editable, over
// typing, choosing, refreshing and the two dialogs.
TEST_F(HuvantoItem, SchreibgeschuetzterFehlerNimmtKeineEingabe)
{
    for (bool ueber_fehler : {true, false}) {
        SCOPED_TRACE(ueber_fehler);
        CStoerung* s = fall(2, {"010"}, !ueber_fehler);
        CVDNFehlerort* f = s->gib_erster_fehlerort();
        f->setze_uwsw(CQString("Nord"));
        f->setze_stkabk(CQString("120"));
        CFehlerorteItem_huvanto* i = huvanto(f);
        if (!ueber_fehler) i->setze_bearbeitbar(false);
        EXPECT_FALSE(i->cnetzbezirkBox->isEnabled());
        EXPECT_FALSE(i->fltgnrEdit->isEnabled());
        EXPECT_FALSE(i->fltgnrButton->isEnabled());
        // Text changes made by code send their signals even from a disabled edit, so the slots
        // themselves have to refuse.
        i->fltgnrEdit->setText(QStringLiteral("121"));
        i->fzusatztextEdit->setText(QStringLiteral("x"));
        // The helper sends activated by hand, so the slot runs although the box is disabled.
        waehle(i->cnetzbezirkBox, QStringLiteral("Süd"));
        waehle(i->fmastBox, QStringLiteral("3"));
        i->aktualisiere();
        // Answers a table dialog in place of a user and records what it was shown in gezeigt. It
        // has to exist before the slots are called.
        CTabellenAntwort antwort(QStringLiteral("Nord"));
        i->leitungsnrSlot();
        i->spannfeldSlot();
        // Still empty, so neither slot got as far as opening its table.
        EXPECT_FALSE(antwort.gezeigt);
        EXPECT_EQ(QString(f->gib_stkabk()), QStringLiteral("120"));
        EXPECT_EQ(QString(f->gib_uwsw()), QStringLiteral("Nord"));
        EXPECT_TRUE(f->gib_zwischenstat().isEmpty());
        EXPECT_EQ(f->gib_int0(), 99999999);
    }
}

// Takes an overhead line from the selection table and checks both what the table shows and what
// the chosen row leaves in record and widgets.
TEST_F(HuvantoItem, LeitungAusDerAuswahl)
{
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    f->setze_uwsw(CQString("Nord"));
    f->setze_netzgrp(CQString("Adorf"));
    f->setze_stkabk(CQString("120"));
    CFehlerorteItem_huvanto* i = huvanto(f);
    // Replaces the 120 of the record, so the 120 found at the end can only come from the chosen
    // row.
    i->fltgnrEdit->setText(QStringLiteral("12"));
    CTabellenAntwort antwort(QStringLiteral("120"), 4);
    i->leitungsnrSlot();
    // An ASSERT, because the lines below read the optional value.
    ASSERT_TRUE(antwort.gezeigt);
    EXPECT_EQ(antwort.gezeigt->titel, QStringLiteral("Auswahl Leitungen"));
    ASSERT_EQ(antwort.gezeigt->koepfe.size(), 11);
    EXPECT_EQ(antwort.gezeigt->koepfe.value(8), QStringLiteral("Länge"));
    // Cables 500 and 501 lie in the same district and municipality but must not be listed for an
    // overhead line.
    ASSERT_EQ(antwort.gezeigt->zeilen.size(), 3);  // the empty row, 120, 121
    // Lengths are cut after two decimals and not rounded: 12.3456 gives 12.34, not 12.35.
    EXPECT_EQ(antwort.gezeigt->zeilen[1].value(8), QStringLiteral("12.34"));
    // A decimal comma is cut in the same way and stays a comma.
    EXPECT_EQ(antwort.gezeigt->zeilen[2].value(8), QStringLiteral("7,89"));
    // The last column carries the g3e_fid of the row, which ends up in int4 of the record.
    EXPECT_EQ(antwort.gezeigt->zeilen[1].value(10), QStringLiteral("11"));
    // The first row taken: line 120.
    EXPECT_EQ(QString(f->gib_stkabk()), QStringLiteral("120"));
    EXPECT_EQ(QString(f->gib_stknam()), QStringLiteral("A1"));
    EXPECT_EQ(f->gib_int4(), 11);
    EXPECT_EQ(f->gib_int3(), 0);
    EXPECT_EQ(i->fstation->text(), QStringLiteral("A1"));
    EXPECT_EQ(eintraege(i->fmastBox), (QStringList{"", "3", "4"}));
}

// Takes a cable, a station and a distributor in turn, since each kind has its own table and title
// and fills other fields of the record.
TEST_F(HuvantoItem, KabelStationUndVerteiler)
{
    // A cable row without a year keeps fint3 and leaves the year empty.
    CStoerung* s = fall(2, {"030", "E00"});
    CVDNFehlerort* kabel = s->gib_fehlerorte()[0];
    // The cable is searched by supply area and circuit here, with no district set.
    kabel->setze_betriebsmittelname(CQString("VB1"));
    kabel->setze_betriebsmittelkenn(CQString("SK1"));
    // A year that the chosen row cannot replace, as cable 500 has none.
    kabel->setze_int3(1985);
    CFehlerorteItem_huvanto* k = huvanto(kabel);
    k->fltgnrEdit->setText(QStringLiteral("500"));
    CTabellenAntwort kabelwahl(QStringLiteral("500"), 4);
    k->leitungsnrSlot();
    ASSERT_TRUE(kabelwahl.gezeigt);
    EXPECT_EQ(kabelwahl.gezeigt->titel, QStringLiteral("Auswahl Kabel"));
    // One decimal stays one decimal; the text is only cut, never filled up.
    EXPECT_EQ(kabelwahl.gezeigt->zeilen.value(1).value(8), QStringLiteral("12.3"));
    // For a cable the type goes to strasse and the manufacturer to undstat.
    EXPECT_EQ(QString(kabel->gib_strasse()), QStringLiteral("NA2XS"));
    EXPECT_EQ(QString(kabel->gib_undstat()), QStringLiteral("Hersteller X"));
    EXPECT_EQ(kabel->gib_int3(), 1985);
    // The label shows the year of the chosen row, here none, even though the record still holds
    // 1985.
    EXPECT_TRUE(k->fkabelbjahrLabel->text().isEmpty());
    EXPECT_EQ(kabel->gib_int0(), 0);

    // A station in a medium-voltage fault keeps district and municipality.
    CVDNFehlerort* station = s->gib_fehlerorte()[1];
    station->setze_uwsw(CQString("Nord"));
    station->setze_netzgrp(CQString("Adorf"));
    station->setze_betriebsmittelname(CQString("VB1"));
    station->setze_betriebsmittelkenn(CQString("SK1"));
    CFehlerorteItem_huvanto* st = huvanto(station);
    // Blanks the box while the record keeps Nord. The station's row says Süd, so it can be offered
    // through VB1 and SK1 but would not match district Nord.
    st->cnetzbezirkBox->setze_aktuellen_text(CQString());
    CTabellenAntwort stationswahl(QStringLiteral("301"), 2);
    st->leitungsnrSlot();
    ASSERT_TRUE(stationswahl.gezeigt);
    EXPECT_EQ(stationswahl.gezeigt->titel, QStringLiteral("Auswahl Ortsnetzstation"));
    EXPECT_EQ(QString(station->gib_stkabk()), QStringLiteral("301"));
    EXPECT_EQ(QString(station->gib_stknam()), QStringLiteral("ONS 1"));
    // The station's row names Süd, but the district of the record is not overwritten.
    EXPECT_EQ(QString(station->gib_uwsw()), QStringLiteral("Nord"));
    EXPECT_EQ(station->gib_int4(), 21);

    // A distributor: a dialog only for a low-voltage fault.
    for (int spgruppe : {0, 2}) {
        CStoerung* v = fall(spgruppe, {"V00"});
        CVDNFehlerort* verteiler = v->gib_erster_fehlerort();
        verteiler->setze_uwsw(CQString("Nord"));
        verteiler->setze_netzgrp(CQString("Adorf"));
        verteiler->setze_stkabk(CQString("55"));
        CFehlerorteItem_huvanto* vi = huvanto(verteiler);
        CTabellenAntwort wahl(QStringLiteral("55"), 2);
        vi->leitungsnrSlot();
        EXPECT_EQ(wahl.gezeigt.has_value(), spgruppe == 0);
        // Guards the access to the optional, which is empty in group 2.
        if (wahl.gezeigt) {
            EXPECT_EQ(wahl.gezeigt->titel, QStringLiteral("Auswahl NS-Verteiler"));
            EXPECT_EQ(wahl.gezeigt->koepfe.size(), 7);
            EXPECT_EQ(verteiler->gib_int4(), 31);
        }
    }
}

TEST_F(HuvantoItem, SpannfeldAuswahl)
{
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    f->setze_uwsw(CQString("Nord"));
    f->setze_stkabk(CQString("120"));
    f->setze_int1(3);
    f->setze_int2(4);
    CFehlerorteItem_huvanto* i = huvanto(f);
    {
        // Kept in its own block so that this answer is gone before the second one is set up below.
        CTabellenAntwort antwort(QStringLiteral("5"));
        i->spannfeldSlot();
        ASSERT_TRUE(antwort.gezeigt);
        EXPECT_EQ(antwort.gezeigt->titel, QStringLiteral("Auswahl Spannfelder"));
        // The table opens with the current span marked, found by its first mast.
        EXPECT_EQ(antwort.gezeigt->markiert, QStringList{"3"});
    }
    EXPECT_EQ(f->gib_int1(), 5);
    // The chosen row runs from mast 5 to 0. The start replaces the 3, but the end 0 is not taken
    // into the record, which keeps 4; the label shows the 0 of the row.
    EXPECT_EQ(f->gib_int2(), 4);
    EXPECT_EQ(i->fmast1->text(), QStringLiteral("5"));
    EXPECT_EQ(i->fmast2->text(), QStringLiteral("0"));
    // Without a number the span button does nothing.
    i->fltgnrEdit->clear();
    CTabellenAntwort keine(QStringLiteral("1"));
    i->spannfeldSlot();
    EXPECT_FALSE(keine.gezeigt);
}

// A code that matches no kind makes gib_fe_typ() throw. The item has to catch that and fall back
// to 0, the kind without element fields.
TEST_F(HuvantoItem, UnbekannterCodeIstKeinElement)
{
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    f->setze_ltg(99999999);
    f->setze_t1(4711);
    // Makes sure the record really is in the state the item has to cope with.
    EXPECT_ANY_THROW(f->gib_fe_typ());
    CFehlerorteItem_huvanto* i = huvanto(f);
    EXPECT_EQ(i->gib_fehlerortart(), 0);
    i->show();
    EXPECT_FALSE(i->fltgnrEdit->isVisible());
}

// An item without a record must take every slot call without effect, whether called directly or
// through an edit.
TEST_F(HuvantoItem, OhneDatensatzTutKeinSlotEtwas)
{
    CFehlerorteItem_huvanto i(nullptr);
    i.aktualisiere();
    i.netzbezirkSlot(0);
    i.netzgemeindeSlot(0);
    i.versorgungsbereichSlot(0);
    i.stromkreisSlot();
    i.mastSlot(0);
    i.leitungsnrSlot();
    i.spannfeldSlot();
    i.fltgnrEdit->setText(QStringLiteral("12"));
    i.fzusatztextEdit->setText(QStringLiteral("x"));
    EXPECT_EQ(i.gib_fehlerortart(), 0);
    // Without a record there is no line number to look up masts for, which is reported as false.
    EXPECT_FALSE(i.fuelle_masten());
}

// Checks the items as the container builds them: one for each location, in the order of the
// locations and numbered from 1.
TEST_F(HuvantoItem, FormPasstUndImContainer)
{
    CStoerung* s = fall(2, {"010", "030"});
    s->gib_fehlerorte()[0]->setze_uwsw(CQString("Nord"));
    s->gib_fehlerorte()[0]->setze_stkabk(CQString("120"));
    CFehlerortContainerWidget* c = container(24, s);
    const std::vector<CFehlerortKundenitem*> kunden = c->gib_kundenitems();
    ASSERT_EQ(kunden.size(), 2u);
    auto* erstes = dynamic_cast<CFehlerorteItem_huvanto*>(kunden[0]);
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(erstes->fltgnrEdit->text(), QStringLiteral("120"));
    EXPECT_EQ(erstes->fnrLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(dynamic_cast<CFehlerorteItem_huvanto*>(kunden[1])->fnrLabel->text(), QStringLiteral("2"));
    // The preparation reads the districts.
    CHUVANTO_fe::vergiss_listen();
    // The lists were just forgotten, so the districts compared below can only come from the
    // preparation.
    const SKundenitemArt* art = gib_kundenitem_art(EKundenitem::huvanto);
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(art->vorbereiten(*s, nullptr).isEmpty());
    EXPECT_EQ(CHUVANTO_fe::gib_bezirksliste(), (QStringList{"", "Nord", "Süd"}));
    erstes->resize(erstes->sizeHint());
    bild(erstes, "fehlerortitem_huvanto.png");
}

// The entry form: taking a substation refreshes the items of a
// medium-voltage fault, which then drop a number the GIS does not confirm.
TEST_F(HuvantoItem, UmspannwerkDerFormAktualisiertDieItems)
{
    // Adds a substation to the station table that SetUp has already created, and the table of
    // affected municipalities as well. The columns are named because the row gives only six of
    // them.
    tabellen({"INSERT INTO ORVESTA_STATIONEN (num_statio, netzgemeinde, bez_statio, netzbezirk, G3E_FID, art) "
              "VALUES ('200','Adorf','UW Nord','Nord',5001,'Umspannwerk')",
              "CREATE TABLE ORVESTA_STOERUNGSGEMEINDEN (SID INTEGER, GEMEINDE VARCHAR(40))"});
    // The same steps with two outcomes: in group 2 taking the substation refreshes the items and
    // 999 is dropped, in group 5 the number stays.
    for (int spgruppe : {2, 5}) {
        SCOPED_TRACE(spgruppe);
        // Starts each pass with empty lists, so nothing read in the first pass decides the second.
        gib_huvanto_listen() = SHuvantoListen();
        registriere_zevav_erfassung();
        setze_kundenversion(24);
        setze_infobasis_kundenversion(24);
        auto form = std::make_unique<CStoerungserfassungWidgetImpl>(nullptr, CQString("Stoerung"));
        auto* st = new CStoerung(1, spgruppe);
        // Works on a copy of the key; the changes count only once setze_schluessel() stores it.
        // The network record below gets the same key.
        CSchluessel k = st->gib_schluessel();
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("7");
        st->setze_schluessel(k);
        auto netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = k;
        netz->fschema = 1;
        netz->fiddatenbank = 12;
        st->setze_gg(netz);
        st->setze_iddatenbank(17);
        // The fault must be changeable, as a refresh leaves the number of a read-only one alone.
        st->setze_schreibschutz(false);
        // The fixture's list gets the fault; the test does not delete it itself.
        fstoerungen.emplace_back(st);
        st->neuer_fehlerort(true)->setze_vdn_code("010", true);
        // A number the GIS does not know, set before the form shows the fault, so the later
        // refresh has something to drop.
        st->gib_erster_fehlerort()->setze_stkabk(CQString("999"));
        const bool ohne_meldung = true;
        form->zeige_stoerung(st, &ohne_meldung);
        CTabellenAntwort antwort(QStringLiteral("200"));
        // Clicking the button opens the table, which the answer above closes with substation 200.
        form->fUWButton->click();
        ASSERT_TRUE(antwort.gezeigt);
        // The district comes from the substation's row and is set in both groups.
        EXPECT_EQ(QString(st->gib_erster_fehlerort()->gib_uwsw()), QStringLiteral("Nord"));
        EXPECT_EQ(QString(st->gib_erster_fehlerort()->gib_stkabk()),
                  spgruppe == 2 ? QString() : QStringLiteral("999"));
        // The form goes before the next pass, and the second call carries out deletions put off
        // with deleteLater, since no event loop does it here.
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // These are shared by the whole program, so they are set back for the tests that follow.
    gib_huvanto_listen() = SHuvantoListen();
    gib_erfassungsseiten() = SErfassungsseiten();
    gib_zevav_anbindung() = SZevavAnbindung();
}

}  // namespace
