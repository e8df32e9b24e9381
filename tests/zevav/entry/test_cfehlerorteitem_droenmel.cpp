// The Droenmel fault-location item: the three modes, showing a record
// without writing into it, the cascading location boxes, stations with
// their SAP numbers, the protection data, read-only faults, and the item in
// the container with the station-chain split.
#include "huvanto_morbrin_droenmel_testhilfe.h"

#include "zevav/entry/cfehlerorteitem_droenmel.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Test network that SetUp loads for each DroenmelItem test. A feeder row with NULL as
// schaltstation belongs to the substation itself and is expected in the first feeder box, a row
// with a switching station in the second: UA Nord gives A1 and A2, its SS Mitte gives B1. UA Nord
// has one 20kV line group and UA Süd has two, which decides whether the network group is filled in
// by itself. The expected box lists below depend on these rows.
const std::initializer_list<const char*> NETZ = {
    "CREATE TABLE droenmel_sa (spgebene VARCHAR(10), umspannanlage VARCHAR(40), schaltstation VARCHAR(40), "
    "abgang VARCHAR(40))",
    "INSERT INTO droenmel_sa VALUES ('20kV','UA Nord',NULL,'A1'),('20kV','UA Nord',NULL,'A2'),"
    "('20kV','UA Nord','SS Mitte','B1'),('20kV','UA Süd',NULL,'C1'),('20kV','UA Süd','SS Ost','D1'),"
    "('110kV','UA Hoch',NULL,'H1')",
    "CREATE TABLE droenmel_stat (umspannanlage VARCHAR(40), stationsname VARCHAR(40), SAPNr VARCHAR(20))",
    "INSERT INTO droenmel_stat VALUES ('UA Nord','Stat 1','4711'),('UA Nord','Stat 2','4712'),"
    "('UA Süd','Stat 9','4719')",
    "CREATE TABLE droenmel_ltg (spgebene VARCHAR(10), ltggruppe VARCHAR(40), leitung VARCHAR(40), "
    "umspannanlage VARCHAR(40), EVU_nr INTEGER)",
    "INSERT INTO droenmel_ltg VALUES ('110kV','LG1','L1',NULL,1),('110kV','LG1','L2','UA Hoch',1),"
    "('110kV','LG2','L3',NULL,1),('20kV','NG Nord',NULL,'UA Nord',1),('20kV','NG Süd 1',NULL,'UA Süd',1),"
    "('20kV','NG Süd 2',NULL,'UA Süd',1)",
};

// Fixture that puts the network tables in place before each test and adds helpers to build a
// location, read a box and imitate a user's choice. A test normally gets a location from
// ort_nord() or fall(), wraps it with droenmel() and then compares the widgets with the record.
class DroenmelItem : public orvesta::test::FehlerortitemTest {
protected:
    void SetUp() override
    {
        FehlerortitemTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so it has to be asked for
        // here before the tables are loaded on top of an incomplete setup.
        if (HasFatalFailure()) return;
        tabellen(NETZ);
    }
    CFehlerorteItem_droenmel* droenmel(CVDNFehlerort* f) { return item<CFehlerorteItem_droenmel>(f); }
    static QStringList eintraege(const CComboBox* b)
    {
        QStringList t;
        for (int i = 0; i < b->count(); ++i) t << b->itemText(i);
        return t;
    }
    // Picks an entry the way a user would. The ASSERT returns from this helper only, so after a
    // missing entry the calling test still runs on, already marked as failed.
    static void waehle(CComboBox* b, const QString& text)
    {
        const int i = b->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        b->setCurrentIndex(i);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so a
        // slot connected to it would not run without this emit.
        emit b->activated(i);
    }
    // A medium-voltage fault whose first location is at substation Nord.
    CVDNFehlerort* ort_nord(bool schreibbar = true)
    {
        CStoerung* s = fall(2, {"010"});
        CVDNFehlerort* f = s->gib_erster_fehlerort();
        f->setze_uwsw(CQString("UA Nord"));
        f->setze_stknam(CQString("A1"));
        f->setze_netzgrp(CQString("SS Mitte"));
        f->setze_zwischenstat(CQString("B1"));
        // Three station places separated by semicolons: "Stat 1", an empty one and "Stat alt". The
        // SAP numbers in the next field use the same places, so 4711 belongs to "Stat 1" and "Stat
        // alt" has none.
        f->setze_betriebsmittelname(CQString("Stat 1;;Stat alt"));
        f->setze_betriebsmittelkenn(CQString("4711;;"));
        // The two variants differ in the write status alone; the data is the same, so a test can
        // run both and expect the same display.
        s->setze_schreibstatus(schreibbar);
        return f;
    }
};

TEST_F(DroenmelItem, UmspannanlagenModusZeigtDenDatensatz)
{
    // Display must be the same for a changeable and a read-only fault; the stored network group
    // and the enabled state are what may differ.
    for (bool schreibbar : {true, false}) {
        SCOPED_TRACE(schreibbar);
        CVDNFehlerort* f = ort_nord(schreibbar);
        CFehlerorteItem_droenmel* i = droenmel(f);
        i->show();
        EXPECT_EQ(i->gib_modus(), CFehlerorteItem_droenmel::EModus::Umspannanlage);
        EXPECT_EQ(i->ffeldnamen1Label->text(), QStringLiteral("Umspannanlage"));
        EXPECT_EQ(i->ffeldnamen2Label->text(), QStringLiteral("Schaltstation"));
        // The box leaves out the prefix "UA " that the record carries; typing into the box puts it
        // back on the way to the record.
        EXPECT_EQ(i->ffeldname1Combo->currentText(), QStringLiteral("Nord"));
        // B1 is missing here because its row names a switching station; the blank first entry lets
        // the user choose nothing.
        EXPECT_EQ(eintraege(i->ffeldname12Combo), (QStringList{"", "A1", "A2"}));
        EXPECT_EQ(i->ffeldname12Combo->currentText(), QStringLiteral("A1"));
        EXPECT_EQ(i->ffeldname2Combo->currentText(), QStringLiteral("SS Mitte"));
        EXPECT_EQ(i->ffeldname22Combo->currentText(), QStringLiteral("B1"));
        // The station the table does not know stays, added to the box.
        EXPECT_EQ(eintraege(i->fstat3Combo), (QStringList{"", "Stat 1", "Stat 2", "Stat alt"}));
        EXPECT_EQ(i->fstat3Combo->currentText(), QStringLiteral("Stat alt"));
        EXPECT_EQ(i->fSAPstat1Label->text(), QStringLiteral("4711"));
        // The substation's only line group is shown, and stored only into a
        // fault that may be changed.
        EXPECT_EQ(i->fnetzgruppeCombo->currentText(), QStringLiteral("NG Nord"));
        EXPECT_EQ(QString(f->gib_stkabk()), schreibbar ? QStringLiteral("NG Nord") : QString());
        EXPECT_EQ(QString(f->gib_uwsw()), QStringLiteral("UA Nord"));
        // Filling the boxes changes their texts, which must not be written back: the list keeps
        // its empty middle place.
        EXPECT_EQ(QString(f->gib_betriebsmittelname()), QStringLiteral("Stat 1;;Stat alt"));
        EXPECT_TRUE(i->schutz->isVisible());
        EXPECT_EQ(i->ffeldname1Combo->isEnabled(), schreibbar);
    }
}

// A location without a substation of its own shows the one set at the fault, and merely shows it.
TEST_F(DroenmelItem, BetriebsstelleStehtFuerLeeresUwsw)
{
    CVDNFehlerort* erster = ort_nord();
    CStoerung* s = erster->gib_stoerung();
    // Set on the fault and not on a location, so the new location below has nothing but this value
    // to display.
    s->setze_droenmel_betriebsstelle(CQString("UA Süd"));
    CVDNFehlerort* zweiter = s->neuer_fehlerort(true);
    CFehlerorteItem_droenmel* i = droenmel(zweiter);
    EXPECT_EQ(i->ffeldname1Combo->currentText(), QStringLiteral("Süd"));
    // The shown value is a suggestion: it must not slip into the record just because the item was
    // built.
    EXPECT_TRUE(zweiter->gib_uwsw().isEmpty());
    // Two line groups: the network group is left to the user.
    EXPECT_TRUE(i->fnetzgruppeCombo->currentText().isEmpty());
    EXPECT_TRUE(zweiter->gib_stkabk().isEmpty());
}

// Follows the cascade from the substation down to the feeders: a choice empties what depended on
// the old one and refills the boxes below it, while stations and network group are left alone.
TEST_F(DroenmelItem, UmspannanlageWaehlen)
{
    CVDNFehlerort* f = ort_nord();
    CFehlerorteItem_droenmel* i = droenmel(f);
    waehle(i->ffeldname1Combo, QStringLiteral("Süd"));
    EXPECT_EQ(QString(f->gib_uwsw()), QStringLiteral("UA Süd"));
    // A1 is a feeder of UA Nord and would be wrong under UA Süd, so the choice clears it in the
    // record.
    EXPECT_TRUE(f->gib_stknam().isEmpty());
    // The switching-station box showed one: emptied with its feeder.
    EXPECT_TRUE(f->gib_netzgrp().isEmpty());
    EXPECT_TRUE(f->gib_zwischenstat().isEmpty());
    EXPECT_EQ(eintraege(i->ffeldname12Combo), (QStringList{"", "C1"}));
    EXPECT_EQ(eintraege(i->ffeldname2Combo), (QStringList{"", "SS Ost"}));
    // Süd's own station comes first, then the record's "Stat 1", which Süd does not know. It is
    // appended because the record still holds it and the box must be able to show it.
    EXPECT_EQ(eintraege(i->fstat1Combo), (QStringList{"", "Stat 9", "Stat 1"}));
    // Stations and network group stay in the record.
    EXPECT_EQ(QString(f->gib_betriebsmittelname()), QStringLiteral("Stat 1;;Stat alt"));
    // NG Nord was stored when the item was built, as the only group of UA Nord. Süd offers two
    // groups, so nothing replaces it.
    EXPECT_EQ(QString(f->gib_stkabk()), QStringLiteral("NG Nord"));
    waehle(i->ffeldname2Combo, QStringLiteral("SS Ost"));
    EXPECT_EQ(QString(f->gib_netzgrp()), QStringLiteral("SS Ost"));
    EXPECT_EQ(eintraege(i->ffeldname22Combo), (QStringList{"", "D1"}));
    waehle(i->ffeldname22Combo, QStringLiteral("D1"));
    EXPECT_EQ(QString(f->gib_zwischenstat()), QStringLiteral("D1"));
    waehle(i->ffeldname12Combo, QStringLiteral("C1"));
    EXPECT_EQ(QString(f->gib_stknam()), QStringLiteral("C1"));
    // Typing into the box; emptying it leaves the prefix.
    i->ffeldname1Combo->setEditText(QStringLiteral("Nor"));
    // The record follows the typed text at once, even when it matches no entry: "Nor" becomes "UA
    // Nor".
    EXPECT_EQ(QString(f->gib_uwsw()), QStringLiteral("UA Nor"));
    i->ffeldname1Combo->setEditText(QString());
    // An emptied box therefore does not give an empty field; code that tests uwsw for emptiness
    // sees the three characters of the prefix.
    EXPECT_EQ(QString(f->gib_uwsw()), QStringLiteral("UA "));
    i->fnetzgruppeCombo->setEditText(QStringLiteral("NG x' OR '1'='1"));
    // Quotes in a typed text must arrive in the record character for character.
    EXPECT_EQ(QString(f->gib_stkabk()), QStringLiteral("NG x' OR '1'='1"));
}

// Each station box owns one place in the name list and the same place in the number list; a change
// in one box must leave the other two places as they were.
TEST_F(DroenmelItem, StationenMitSapNummer)
{
    CStoerung* s = fall(2, {"010", "010"});
    s->gib_erster_fehlerort()->setze_uwsw(CQString("UA Nord"));
    // The item is tested on the second location, not the first one.
    CVDNFehlerort* f = s->gib_fehlerorte()[1];
    f->setze_uwsw(CQString("UA Nord"));
    CFehlerorteItem_droenmel* i = droenmel(f);
    // The box is given as a pointer to member, so one loop can run the same check on different
    // boxes.
    struct SFall {
        CComboBox* CFehlerorteItem_droenmel::*box;
        const char* station;
        const char *namen, *kennungen;
    };
    // The rows build on each other, as they all edit the same location. Box 2 gives ";Stat 2;"
    // with ";4712;", box 3 then adds "Stat 1" with 4711 in the last place. Box 1 gets a name the
    // table does not have, so its number place stays empty: ";4712;4711". Reordering the rows
    // would break the expected texts.
    const SFall faelle[] = {
        {&CFehlerorteItem_droenmel::fstat2Combo, "Stat 2", ";Stat 2;", ";4712;"},
        {&CFehlerorteItem_droenmel::fstat3Combo, "Stat 1", ";Stat 2;Stat 1", ";4712;4711"},
        {&CFehlerorteItem_droenmel::fstat1Combo, "Stat x' OR '1'='1", "Stat x' OR '1'='1;Stat 2;Stat 1", ";4712;4711"},
    };
    for (const SFall& c : faelle) {
        (i->*c.box)->setEditText(QString::fromUtf8(c.station));
        EXPECT_EQ(QString(f->gib_betriebsmittelname()), QString::fromUtf8(c.namen));
        EXPECT_EQ(QString(f->gib_betriebsmittelkenn()), QString::fromUtf8(c.kennungen));
    }
    // An unknown station shows no number at all, and no leftover from another place.
    EXPECT_TRUE(i->fSAPstat1Label->text().isEmpty());
    EXPECT_EQ(i->fSAPstat2Label->text(), QStringLiteral("4712"));
}

// In this mode betriebsmittelkenn holds one free text instead of the number list, and a single
// edit takes the place of the station boxes.
TEST_F(DroenmelItem, ZwischenstationsModus)
{
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    f->setze_betriebsmittelkenn(CQString("Mast 17"));
    CFehlerorteItem_droenmel* i = droenmel(f);
    i->show();
    // No event loop runs in the test, so deletions put off with deleteLater are carried out here
    // before the widgets are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(i->gib_modus(), CFehlerorteItem_droenmel::EModus::Zwischenstation);
    ASSERT_NE(i->fzwStationEdit, nullptr);
    // The station box does not exist in this mode, so code that touches it has to check the
    // pointer first.
    EXPECT_EQ(i->fstat1Combo, nullptr);
    EXPECT_TRUE(i->fzwStationEdit->isVisible());
    EXPECT_TRUE(i->fstat1Label->isVisible());
    EXPECT_FALSE(i->ffeldname1Combo->isVisible());
    EXPECT_FALSE(i->schutz->isVisible());
    EXPECT_EQ(i->fzwStationEdit->text(), QStringLiteral("Mast 17"));
    i->fzwStationEdit->setText(QStringLiteral("zwischen Mast 17 und 18"));
    EXPECT_EQ(QString(f->gib_betriebsmittelkenn()), QStringLiteral("zwischen Mast 17 und 18"));
    bild(i, "fehlerortitem_droenmel_zwischenstation.png");
}

// The line mode uses the same record fields for other things: uwsw holds the line group, stknam
// the line, netzgrp a second line group or a substation, and zwischenstat the line or feeder that
// goes with it.
TEST_F(DroenmelItem, LeitungsModus)
{
    CStoerung* s = fall(5, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    f->setze_uwsw(CQString("LG1"));
    f->setze_stknam(CQString("L1"));
    f->setze_netzgrp(CQString("UA Hoch"));
    f->setze_zwischenstat(CQString("H1"));
    CFehlerorteItem_droenmel* i = droenmel(f);
    i->show();
    EXPECT_EQ(i->gib_modus(), CFehlerorteItem_droenmel::EModus::Leitung);
    EXPECT_EQ(i->ffeldnamen1Label->text(), QStringLiteral("Leitungsgruppe"));
    EXPECT_EQ(i->ffeldnamen2Label->text(), QStringLiteral("Ltg.gruppe/UA"));
    EXPECT_EQ(i->ffeldname1Combo->currentText(), QStringLiteral("LG1"));
    // L2 is in LG1 too, but its row names a substation, and it is not offered here.
    EXPECT_EQ(eintraege(i->ffeldname12Combo), (QStringList{"", "L1"}));
    // Line groups come first, then the substation; the 20kV groups NG Nord and NG Süd must not
    // appear.
    EXPECT_EQ(eintraege(i->ffeldname2Combo), (QStringList{"", "LG1", "LG2", "UA Hoch"}));
    EXPECT_EQ(i->ffeldname2Combo->currentText(), QStringLiteral("UA Hoch"));
    // With a substation chosen, the last box lists its feeders, here H1; with a line group it
    // lists lines instead.
    EXPECT_EQ(eintraege(i->ffeldname22Combo), (QStringList{"", "H1"}));
    EXPECT_FALSE(i->fstat1Combo->isVisible());
    EXPECT_FALSE(i->fnetzgruppeCombo->isVisible());
    // A second line group offers its lines.
    waehle(i->ffeldname2Combo, QStringLiteral("LG2"));
    EXPECT_EQ(eintraege(i->ffeldname22Combo), (QStringList{"", "L3"}));
    // H1 belonged to UA Hoch and is cleared with the change to LG2.
    EXPECT_TRUE(f->gib_zwischenstat().isEmpty());
    waehle(i->ffeldname1Combo, QStringLiteral("LG2"));
    EXPECT_EQ(QString(f->gib_uwsw()), QStringLiteral("LG2"));
    EXPECT_EQ(eintraege(i->ffeldname12Combo), (QStringList{"", "L3"}));
    EXPECT_TRUE(f->gib_stknam().isEmpty());
}

// Checks how numbers pass between edits and record. 99999999 is the record's mark for "no value",
// and it appears as an empty edit.
TEST_F(DroenmelItem, SchutzdatenUndZaehler)
{
    CVDNFehlerort* f = ort_nord();
    f->setze_impedanz(1.23456789);
    f->setze_int1(7);
    CFehlerorteItem_droenmel* i = droenmel(f);
    EXPECT_EQ(i->fimpedanzEdit->text(), QStringLiteral("1.23457"));
    // The edit shows six significant digits, so writing its text back while showing would cut the
    // stored value to 1.23457.
    EXPECT_EQ(f->gib_impedanz(), 1.23456789);
    EXPECT_TRUE(i->AnzahlAWEEdit->text().isEmpty());
    EXPECT_EQ(i->AnzahlAuslEdit->text(), QStringLiteral("7"));
    struct SZahl {
        const char* text;
        int32_t wert;
    };
    // A negative or unreadable count does not keep the previous number but sets the field to "no
    // value". Both edits run through the same texts, which also shows that each writes to its own
    // field.
    for (const SZahl& z : {SZahl{"3", 3}, SZahl{"", 99999999}, SZahl{"-3", 99999999}, SZahl{"abc", 99999999}}) {
        i->AnzahlAWEEdit->setText(QString::fromUtf8(z.text));
        EXPECT_EQ(f->gib_int0(), z.wert) << z.text;
        i->AnzahlAuslEdit->setText(QString::fromUtf8(z.text));
        EXPECT_EQ(f->gib_int1(), z.wert) << z.text;
    }
    struct SImpedanz {
        const char* text;
        double wert;
    };
    for (const SImpedanz& z : {SImpedanz{"1.5", 1.5}, SImpedanz{"", 99999999.0}, SImpedanz{"nan", 99999999.0},
                               SImpedanz{"inf", 99999999.0}, SImpedanz{"x", 99999999.0}}) {
        i->fimpedanzEdit->setText(QString::fromUtf8(z.text));
        EXPECT_EQ(f->gib_impedanz(), z.wert) << z.text;
    }
    i->show();
    QCheckBox* boxen[] = {i->checkL1, i->checkN, i->checkDiffSchutz, i->checkBuchholz, i->checkGeneralanregung};
    for (QCheckBox* b : boxen) b->click();
    EXPECT_TRUE(f->ist_phase_l1());
    EXPECT_TRUE(f->ist_phase_n());
    EXPECT_TRUE(f->ist_diffschutz());
    EXPECT_TRUE(f->ist_buchholzschutz());
    EXPECT_TRUE(f->ist_generalanregung());
    // This box was not clicked; a slot wired to the wrong flag would show up here.
    EXPECT_FALSE(f->ist_ssschutz());
}

// Input can be barred in two ways: by the fault's own write status, or by setze_bearbeitbar(false)
// on the item of a changeable fault. Both have to hold in the slots.
TEST_F(DroenmelItem, SchreibgeschuetzterFehlerNimmtKeineEingabe)
{
    for (bool ueber_fehler : {true, false}) {
        SCOPED_TRACE(ueber_fehler);
        CVDNFehlerort* f = ort_nord(!ueber_fehler);
        CFehlerorteItem_droenmel* i = droenmel(f);
        if (!ueber_fehler) i->setze_bearbeitbar(false);
        // Read after the item is built, because building it already stores NG Nord in the
        // changeable fault, while the read-only one stays empty.
        const QString stkabk(f->gib_stkabk());
        EXPECT_FALSE(i->ffeldname1Combo->isEnabled());
        EXPECT_FALSE(i->schutz->isEnabled());
        // A disabled widget still sends its signals when code changes its text, so disabling alone
        // does not protect the record.
        i->ffeldname1Combo->setEditText(QStringLiteral("Süd"));
        i->feldnamen1Slot();
        i->ffeldname2Combo->setEditText(QStringLiteral("SS Ost"));
        i->fstat1Combo->setEditText(QStringLiteral("Stat 2"));
        i->fnetzgruppeCombo->setEditText(QStringLiteral("NG"));
        i->AnzahlAWEEdit->setText(QStringLiteral("3"));
        i->fimpedanzEdit->setText(QStringLiteral("2.5"));
        i->L1Slot();
        EXPECT_EQ(QString(f->gib_uwsw()), QStringLiteral("UA Nord"));
        EXPECT_EQ(QString(f->gib_netzgrp()), QStringLiteral("SS Mitte"));
        EXPECT_EQ(QString(f->gib_stknam()), QStringLiteral("A1"));
        EXPECT_EQ(QString(f->gib_betriebsmittelname()), QStringLiteral("Stat 1;;Stat alt"));
        EXPECT_EQ(QString(f->gib_stkabk()), stkabk);
        EXPECT_EQ(f->gib_int0(), 99999999);
        EXPECT_EQ(f->gib_impedanz(), 99999999.0);
    }
}

// An item without a record must survive every slot called here, both through signals and directly.
TEST_F(DroenmelItem, OhneDatensatzTutKeinSlotEtwas)
{
    CFehlerorteItem_droenmel i(nullptr);
    i.ffeldname1Combo->setEditText(QStringLiteral("Nord"));
    i.fstat1Combo->setEditText(QStringLiteral("Stat 1"));
    i.AnzahlAWEEdit->setText(QStringLiteral("3"));
    i.fimpedanzEdit->setText(QStringLiteral("1.5"));
    // Called directly, so that each slot runs even if no signal reaches it in this state.
    for (void (CFehlerorteItem_droenmel::*slot)() :
         {&CFehlerorteItem_droenmel::feldnamen1Slot, &CFehlerorteItem_droenmel::feldnamen2Slot,
          &CFehlerorteItem_droenmel::feldnamen12Slot, &CFehlerorteItem_droenmel::feldnamen22Slot,
          &CFehlerorteItem_droenmel::netzgruppeSlot, &CFehlerorteItem_droenmel::stat2Slot,
          &CFehlerorteItem_droenmel::zwStationSlot, &CFehlerorteItem_droenmel::L1Slot,
          &CFehlerorteItem_droenmel::GereralanregungSlot})
        (i.*slot)();
    // The label still has its initial text, so the station slots did not overwrite it.
    EXPECT_TRUE(i.fSAPstat2Label->text().startsWith(QStringLiteral("SAP-Nr")));
}

TEST_F(DroenmelItem, FormPasstUndImContainer)
{
    for (int spgruppe : {0, 2, 5}) {
        CStoerung* s = fall(spgruppe, {"010", "030"});
        s->gib_erster_fehlerort()->setze_uwsw(CQString("UA Nord"));
        CFehlerortContainerWidget* c = container(3, s);
        // Group 0 gets no items of this kind; groups 2 and 5 get one for each of the two
        // locations.
        EXPECT_EQ(c->gib_kundenitems().size(), spgruppe == 0 ? 0u : 2u) << spgruppe;
    }
    // The class's preparation splits the station chain before the items
    // are built.
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* erster = s->gib_erster_fehlerort();
    erster->setze_uwsw(CQString("UA Nord"));
    // Four stations are one more than the three places of an item, so the preparation has to add a
    // second location.
    erster->setze_betriebsmittelname(CQString("Stat 1;Stat 2;Stat 3;Stat 4"));
    erster->setze_betriebsmittelkenn(CQString("4711;4712;4713;4714"));
    // Registration has to come before the lookup of the item kind below.
    registriere_fehlerortitems_huvanto_morbrin_droenmel();
    const SKundenitemArt* art = gib_kundenitem_art(EKundenitem::droenmel);
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(art->vorbereiten(*s, nullptr).isEmpty());
    ASSERT_EQ(s->gib_fehlerorte().size(), 2u);
    // Built after the split, because the container makes its items from the locations present at
    // that time.
    CFehlerortContainerWidget* c = container(3, s);
    ASSERT_EQ(c->gib_kundenitems().size(), 2u);
    auto* i = dynamic_cast<CFehlerorteItem_droenmel*>(c->gib_kundenitems().front());
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->fstat2Combo->currentText(), QStringLiteral("Stat 2"));
    EXPECT_EQ(i->fSAPstat2Label->text(), QStringLiteral("4712"));
    EXPECT_EQ(i->fnrLabel->text(), QStringLiteral("1"));
    CFehlerorteItem_droenmel* einzeln = droenmel(s->gib_fehlerorte()[1]);
    // An item built outside a container gets no number from one, so the test sets it.
    einzeln->setze_nummer(2);
    einzeln->resize(einzeln->sizeHint());
    bild(einzeln, "fehlerortitem_droenmel.png");
}

}  // namespace
