// The Ledravon customer item: four station/bay rows filled from the
// customer table without writing, picks written into their record members
// and the row's protection entry, the bay or circuit question, read-only
// faults, bound station names, and the item in the container.
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "tests/zevav/entry/fehlerortitem_testhilfe.h"

#include "zevav/entry/auswahl_feldstromkreis.h"
#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/cfehlerorteitem_ledravon.h"
#include "zevav/entry/cfehlerorteitem_murvask.h"
#include "zevav/entry/cfehlerorteitem_ns_murvask.h"
#include "zevav/master/lookups/ledravon_funktionen.h"

#include "tests/support/formpruefung.h"

#include "zevav/model/schutz.h"

#include "foundation/widgets/clineedit.h"

#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

using namespace fehlerortitem_test;
using namespace orvesta::test;

namespace {

const char* const TABELLE =
    "CREATE TABLE ledravon_stationen_felder (stationsname VARCHAR(40), feldnummer VARCHAR(10), "
    "feldbezeichnung VARCHAR(40))";
// The rows carry the awkward cases. 'Nordwerk ' and ' Nordwerk' have to merge with 'Nordwerk', and
// their two 2/Trafo 1 rows have to give one bay. The blank before Abgang/Ost has to go. Bays
// numbered 3 are left out, so Kuppel appears in no list and Nur3, which has no other bay, is no
// station either. The doubled quote is SQL for the name O'Neil.
const char* const ZEILEN =
    "INSERT INTO ledravon_stationen_felder VALUES ('Nordwerk ','2','Trafo 1'),('Nordwerk','41',' Abgang/Ost'),"
    "('Nordwerk','3','Kuppel'),('Altdorf','8','Reserve'),('Nur3','3','X'),(' Nordwerk','2','Trafo 1'),"
    "('O''Neil','4','Feld O')";

// The electricity database with its description (the protection entries
// need it) and the customer table; faults of the network in memory.
class Ledravon : public orvesta::test::CStoerungZugriffTest {
protected:
    Ledravon() : CStoerungZugriffTest("orv_ledr_item") {}

    // Returning early without a database does not stop the test body; the ASSERT_TRUE(fbereit)
    // that opens each test does.
    void SetUp() override
    {
        CStoerungZugriffTest::SetUp();
        if (!fbereit) return;
        // The station names are remembered behind static functions and outlive a test, so they are
        // dropped before the table is created and again in TearDown.
        CLEDRAVON_FUNKTIONEN::vergiss_stationen();
        setze_infobasis_kundenversion(33);
        setze_kundenversion(33);
        sql(QLatin1String(TABELLE));
        sql(QString::fromUtf8(ZEILEN));
        fnetz = netz("N1");
    }
    // The order matters: the widgets point to records of the faults, so they go first, while the
    // fixture of the base class still stands. Objects given to deleteLater are then deleted by
    // hand, because no event loop runs here to do it.
    void TearDown() override
    {
        fwidgets.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CLEDRAVON_FUNKTIONEN::vergiss_stationen();
        CStoerungZugriffTest::TearDown();
    }
    // A writable fault with one record.
    CStoerung* fall(int spgruppe)
    {
        CStoerung* s = neue_stoerung(fnetz, "S0");
        // k is a local variable, so the changed voltage group takes effect only once the key is
        // set again.
        CSchluessel k = s->gib_schluessel();
        k.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        s->setze_schluessel(k);
        s->setze_schreibschutz(false);
        s->setze_schreibstatus(true);
        s->neuer_fehlerort(true);
        return s;
    }
    // Takes ownership until TearDown and hands the pointer back for use. The widget must have no
    // parent that would delete it as well.
    template <class T>
    T* behalte(T* w)
    {
        fwidgets.emplace_back(w);
        return w;
    }
    // Binding the record fills the boxes from it, so a test sets the record's members before it
    // calls this.
    CFehlerorteItem_ledravon* item(CVDNFehlerort* fo)
    {
        auto* i = behalte(new CFehlerorteItem_ledravon(nullptr));
        i->setze_fehlerort(fo);
        return i;
    }
    // Picks the entry of the box and runs its slot as a user's pick does.
    static void waehle(CComboBox* box, const QString& text)
    {
        // An entry that is missing ends only this helper, not the calling test: the failure is
        // recorded, no slot runs and the checks that follow in the test still execute.
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        // Qt emits activated only for a pick by the user, not for setCurrentIndex, so the signal
        // is raised by hand after the index is set.
        box->activated(i);
    }

    CNetzZeiger fnetz;
    std::vector<std::unique_ptr<QWidget>> fwidgets;
};

// What a station box offers from the table alone: the empty choice first, then the trimmed names
// in sorted order, each once.
const QStringList STATIONEN{"", "Altdorf", "Nordwerk", "O'Neil"};

TEST_P(Ledravon, ZeigenFuelltDieVierZeilenOhneZuSchreiben)
{
    ASSERT_TRUE(fbereit);
    CStoerung* s = fall(2);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    fo->setze_uwsw(CQString("Nordwerk"));
    fo->setze_stknam(CQString("2/Trafo 1"));
    fo->setze_netzgrp(CQString("Südwerk"));
    fo->setze_zwischenstat(CQString("7/Alt"));
    fo->setze_stkabk(CQString("Altdorf"));
    // Row 4 gets a bay but no station. Its box stays empty, yet the text must survive in the
    // record, which the comparison with vorher proves.
    fo->setze_betriebsmittelname(CQString("nur Feld"));
    // Taken before the item is bound, so that a write made while the boxes are being filled would
    // show up as a difference.
    const QStringList vorher = inhalt(*fo);
    CFehlerorteItem_ledravon* i = item(fo);
    EXPECT_EQ(inhalt(*fo), vorher);
    EXPECT_TRUE(s->gib_schutz().empty());

    // Row 1: known station and bay.
    EXPECT_EQ(eintraege(i->cUABox1), STATIONEN);
    EXPECT_EQ(i->cUABox1->currentText(), QString("Nordwerk"));
    // No empty entry is added here, unlike row 3, because the record's bay is itself in the list.
    EXPECT_EQ(eintraege(i->cFeldBox1), (QStringList{"2/Trafo 1", "41/Abgang/Ost"}));
    EXPECT_EQ(i->cFeldBox1->currentText(), QString("2/Trafo 1"));
    // Row 2: a station the table lacks is appended; its bay box holds the
    // record's bay alone.
    EXPECT_EQ(eintraege(i->cUABox2), STATIONEN + QStringList{"Südwerk"});
    EXPECT_EQ(i->cUABox2->currentText(), QString("Südwerk"));
    EXPECT_EQ(eintraege(i->cFeldBox2), QStringList{"7/Alt"});
    // Row 3: a station without bay: its bays, then an empty entry, selected.
    EXPECT_EQ(eintraege(i->cFeldBox3), (QStringList{"8/Reserve", ""}));
    EXPECT_EQ(i->cFeldBox3->currentIndex(), 1);
    // Row 4: no station, so no bay list.
    EXPECT_EQ(i->cUABox4->currentText(), QString());
    EXPECT_EQ(i->cFeldBox4->count(), 0);
    i->setze_nummer(4);
    EXPECT_EQ(i->gib_nummer(), 4);
    // Even with number 4 set, the item shows no number in its label.
    EXPECT_EQ(i->fnrLabel->text(), QString());
}

TEST_P(Ledravon, StationWaehlenLeertDasFeld)
{
    ASSERT_TRUE(fbereit);
    CStoerung* s = fall(2);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    fo->setze_betriebsmittelkenn(CQString("Nordwerk"));
    fo->setze_betriebsmittelname(CQString("2/Trafo 1"));
    // Row 1 is filled as a control: the pick in row 4 must leave its list and its record members
    // alone.
    fo->setze_uwsw(CQString("Altdorf"));
    fo->setze_stknam(CQString("8/Reserve"));
    CFehlerorteItem_ledravon* i = item(fo);
    waehle(i->cUABox4, QStringLiteral("O'Neil"));
    EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("O'Neil"));
    EXPECT_EQ(fo->gib_betriebsmittelname(), CQString());
    // The old bay 2/Trafo 1 belonged to Nordwerk, so it is gone from the list as well; the empty
    // entry stands for the bay that is still to be picked.
    EXPECT_EQ(eintraege(i->cFeldBox4), (QStringList{"4/Feld O", ""}));
    EXPECT_EQ(i->cFeldBox4->currentText(), QString());
    // Only row 4 changed.
    EXPECT_EQ(eintraege(i->cFeldBox1), (QStringList{"8/Reserve"}));
    EXPECT_EQ(fo->gib_stknam(), CQString("8/Reserve"));
    // The empty station clears station and bay of its row.
    waehle(i->cUABox1, QString());
    EXPECT_EQ(fo->gib_uwsw(), CQString());
    EXPECT_EQ(fo->gib_stknam(), CQString());
    EXPECT_EQ(i->cFeldBox1->currentText(), QString());
    // Two station picks have run by now, and neither made a protection entry; that happens only
    // with a bay.
    EXPECT_TRUE(s->gib_schutz().empty());
}

TEST_P(Ledravon, FeldOderStromkreisUndSchutzeintrag)
{
    ASSERT_TRUE(fbereit);
    // One pick per row: feld is the answer given to the question, true for bay and false for
    // circuit, and gespeichert is the text that must then be in the record.
    struct SFall {
        int zeile;
        const char* station;
        const char* eintrag;
        bool feld;
        const char* gespeichert;
    };
    const SFall faelle[] = {
        {1, "Nordwerk", "2/Trafo 1", true, "2/Trafo 1"},
        {2, "Nordwerk", "41/Abgang/Ost", false, "Abgang/Ost"},
        {3, "Altdorf", "8/Reserve", false, "Reserve"},
        {4, "O'Neil", "4/Feld O", true, "4/Feld O"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        CStoerung* s = fall(2);
        // The fault needs a known start time, because the new protection entry is expected to take
        // it over as its own beginning.
        s->setze_ta(CZeitVDN(5, 3, 2024, 9, 0, 0, 0));
        CVDNFehlerort* fo = s->gib_erster_fehlerort();
        CFehlerorteItem_ledravon* i = item(fo);
        waehle(i->gib_stationsbox(f.zeile), QString::fromUtf8(f.station));
        // Must exist before the bay is picked, since the question comes up inside that pick. It
        // supplies the answer, and gefragt counts how often it was asked.
        CFeldAntwort antwort(f.feld);
        waehle(i->gib_feldbox(f.zeile), QString::fromUtf8(f.eintrag));
        EXPECT_EQ(antwort.gefragt, 1);
        const QStringList werte = inhalt(*fo);
        // Bay members of rows 1 to 4: fstknam, fzwischenstat, fundstat,
        // fbetriebsmittelname.
        const int spalte[] = {3, 4, 5, 11};
        EXPECT_EQ(werte[spalte[f.zeile - 1]], QString::fromUtf8(f.gespeichert));
        // For a circuit the stored text differs from the entry that was picked, so the box has to
        // change to the shortened text too.
        EXPECT_EQ(i->gib_feldbox(f.zeile)->currentText(), QString::fromUtf8(f.gespeichert));
        // A fault without protection entries gets its first one.
        ASSERT_EQ(s->gib_schutz().size(), 1u);
        CSchutz* schutz = s->gib_schutz(1);
        EXPECT_EQ(schutz->gib_string(CSchutz::SPALTE_STATION), CQString(f.station));
        EXPECT_EQ(schutz->gib_string(CSchutz::SPALTE_FELD), CQString(f.gespeichert));
        EXPECT_EQ(schutz->gib_zeit(CSchutz::SPALTE_BEGINN).gib_qdatetime(), s->gib_ta().gib_qdatetime());
        EXPECT_EQ(schutz->gib_int(CSchutz::SPALTE_ID), -1);
    }
    // Row 2 of a fault with two entries fills the second.
    CStoerung* s = fall(2);
    s->neuer_schutz()->initialisiere(s->gib_ta(), CQString("A"), CQString("1"));
    s->neuer_schutz()->initialisiere(s->gib_ta(), CQString("B"), CQString("2"));
    CFehlerorteItem_ledravon* i = item(s->gib_erster_fehlerort());
    waehle(i->cUABox2, QStringLiteral("Altdorf"));
    CFeldAntwort antwort(true);
    waehle(i->cFeldBox2, QStringLiteral("8/Reserve"));
    ASSERT_EQ(s->gib_schutz().size(), 2u);
    EXPECT_EQ(s->gib_schutz(1)->gib_string(CSchutz::SPALTE_STATION), CQString("A"));
    EXPECT_EQ(s->gib_schutz(2)->gib_string(CSchutz::SPALTE_STATION), CQString("Altdorf"));
    EXPECT_EQ(s->gib_schutz(2)->gib_string(CSchutz::SPALTE_FELD), CQString("8/Reserve"));
    // The empty bay asks nothing and clears the member.
    i->cFeldBox2->addItem(QString());
    CFeldAntwort keine(true);
    waehle(i->cFeldBox2, QString());
    EXPECT_EQ(keine.gefragt, 0);
    EXPECT_EQ(s->gib_erster_fehlerort()->gib_zwischenstat(), CQString());
}

TEST_P(Ledravon, SchreibgeschuetztNimmtNichtsAn)
{
    ASSERT_TRUE(fbereit);
    for (bool per_fehler : {true, false}) {
        SCOPED_TRACE(per_fehler ? "Fehler schreibgeschützt" : "setze_bearbeitbar(false)");
        CStoerung* s = fall(2);
        CVDNFehlerort* fo = s->gib_erster_fehlerort();
        // With a station in row 1 its bay box lists the bays of Nordwerk, so the pick of
        // 41/Abgang/Ost below finds its entry even though the box is disabled.
        fo->setze_uwsw(CQString("Nordwerk"));
        // The two ways differ in order: the fault is locked before the item is bound, whereas
        // setze_bearbeitbar acts on an item that is already bound and filled.
        if (per_fehler) s->setze_schreibstatus(false);
        CFehlerorteItem_ledravon* i = item(fo);
        if (!per_fehler) i->setze_bearbeitbar(false);
        const QStringList vorher = inhalt(*fo);
        for (int z = 1; z <= 4; ++z) {
            EXPECT_FALSE(i->gib_stationsbox(z)->isEnabled());
            EXPECT_FALSE(i->gib_feldbox(z)->isEnabled());
        }
        // A disabled box still accepts setCurrentIndex and a signal raised by hand, so these picks
        // do reach the slots. It is the slots that must refuse, not just the greyed-out boxes.
        CFeldAntwort keine(true);
        waehle(i->cUABox2, QStringLiteral("Altdorf"));
        waehle(i->cFeldBox1, QStringLiteral("41/Abgang/Ost"));
        EXPECT_EQ(keine.gefragt, 0);
        EXPECT_EQ(inhalt(*fo), vorher);
        EXPECT_TRUE(s->gib_schutz().empty());
    }
}

TEST_P(Ledravon, StationsnamenSindGebundeneWerte)
{
    ASSERT_TRUE(fbereit);
    CStoerung* s = fall(2);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    // Pasted into the statement as text, this name would make the condition true for every row and
    // fill the box with bays of other stations. As a bound value it matches no row, which leaves
    // only the record's own 9/Eigen.
    fo->setze_uwsw(CQString("x' OR '1'='1"));
    fo->setze_stknam(CQString("9/Eigen"));
    CFehlerorteItem_ledravon* i = item(fo);
    EXPECT_EQ(eintraege(i->cFeldBox1), QStringList{"9/Eigen"});
    EXPECT_EQ(CLEDRAVON_FUNKTIONEN::gib_felder(CQString("O'Neil")), QStringList{"4/Feld O"});
    // Pasted in as text, the quote would end the name and the dashes would cut off the rest,
    // giving the bays of Nordwerk. Bound, it is just an unknown station with an empty list.
    EXPECT_EQ(CLEDRAVON_FUNKTIONEN::gib_felder(CQString("Nordwerk' --")), QStringList());
}

TEST_P(Ledravon, FeldStromkreisDialog)
{
    ASSERT_TRUE(fbereit);
    // handlung plays the user on the open dialog, and feld is what ist_feld must report
    // afterwards.
    struct SFall {
        const char* name;
        std::function<void(CAuswahl_FeldStromkreis&)> handlung;
        bool feld;
    };
    const SFall faelle[] = {
        {"Übernehmen ohne Wahl", [](CAuswahl_FeldStromkreis& d) { d.form.bNNOk->click(); }, true},
        {"Stromkreis",
         [](CAuswahl_FeldStromkreis& d) {
             d.form.rStromkreis->setChecked(true);
             d.form.bNNOk->click();
         },
         false},
        {"Enter auf dem Standardknopf",
         [](CAuswahl_FeldStromkreis& d) {
             // The key goes to the dialog itself, not to the button. QDialog answers Return by
             // clicking its default button, so this also proves that bNNOk really is the default.
             d.form.rStromkreis->setChecked(true);
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QCoreApplication::sendEvent(&d, &enter);
         },
         false},
        // Closed without "Übernehmen": the caller keeps the whole text.
        {"geschlossen",
         [](CAuswahl_FeldStromkreis& d) {
             d.form.rStromkreis->setChecked(true);
             d.reject();
         },
         true},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CAuswahl_FeldStromkreis d(nullptr, CQString("Auswahl Feld/Stromkreis"));
        EXPECT_EQ(d.objectName(), QString("ui_Auswahl_FeldStromkreis"));
        // The window title has no slash, although the text passed to the constructor has one.
        EXPECT_EQ(d.windowTitle(), QString("Auswahl Feld Stromkreis"));
        EXPECT_EQ(d.form.Auswahl->title(), QString("Auswahl Feld oder Stromkreis"));
        EXPECT_TRUE(d.form.rFeld->isChecked());
        EXPECT_TRUE(d.form.bNNOk->isDefault());
        // Shown without exec, so the test is not blocked and can drive the dialog itself; the
        // layout has its real sizes for the text check.
        d.show();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
        f.handlung(d);
        EXPECT_EQ(d.ist_feld(), f.feld);
    }
}

TEST_P(Ledravon, FormPasstUndBild)
{
    ASSERT_TRUE(fbereit);
    CStoerung* s = fall(2);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    fo->setze_uwsw(CQString("Nordwerk"));
    fo->setze_stknam(CQString("41/Abgang/Ost"));
    fo->setze_netzgrp(CQString("Altdorf"));
    fo->setze_zwischenstat(CQString("8/Reserve"));
    CFehlerorteItem_ledravon* i = item(fo);
    i->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(i));
    // Saving a pixmap does not create directories and would return false without this one. The
    // file name is fixed, so a run on the second database overwrites the picture of the first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(i->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/fehlerortitem_ledravon.png")));
}

TEST_P(Ledravon, ImContainerBeiKundenversion33)
{
    ASSERT_TRUE(fbereit);
    // The registration has to come before the container is given its fault, since the container
    // then builds its items from what is registered.
    registriere_fehlerortitems_ledravon();
    for (int spgruppe : {0, 2, 5}) {
        SCOPED_TRACE(spgruppe);
        CStoerung* s = fall(spgruppe);
        s->gib_erster_fehlerort()->setze_uwsw(CQString("Altdorf"));
        // Together with the record made in fall this gives two, hence two items, numbered by their
        // position.
        s->neuer_fehlerort(true);
        auto* c = behalte(new CFehlerortContainerWidget(nullptr, CQString("CFehlerortContainerWidget")));
        c->setze_stoerung(s);
        const std::vector<CFehlerortKundenitem*> items = c->gib_kundenitems();
        ASSERT_EQ(items.size(), 2u);
        auto* erstes = dynamic_cast<CFehlerorteItem_ledravon*>(items[0]);
        ASSERT_NE(erstes, nullptr);
        EXPECT_EQ(erstes->cUABox1->currentText(), QString("Altdorf"));
        EXPECT_EQ(dynamic_cast<CFehlerorteItem_ledravon*>(items[1])->gib_nummer(), 2);
        // The container has to pass the lock on to the items it holds.
        c->setze_bearbeitbar(false);
        EXPECT_FALSE(erstes->cUABox1->isEnabled());
    }
    // The registration belongs to no container and would otherwise still apply in the tests that
    // follow.
    entferne_kundenitem_registrierung(EKundenitem::ledravon);
}

// Runs each test of the fixture once per database, so the trimming, sorting and binding are
// checked on both.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Ledravon,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace

namespace {

// Slots that run before a record is bound change nothing and do not crash.
TEST(FehlerortitemsOhneFehlerort, SlotsVorDemBindenTunNichts)
{
    CFehlerorteItem_ledravon l(nullptr);
    // Guarantees an entry at index 0 for the slot call below.
    for (int z = 1; z <= 4; ++z) l.gib_stationsbox(z)->addItem(QStringLiteral("X"));
    l.UA1Slot(0);
    l.Feld4Slot(0);
    l.setze_bearbeitbar(false);
    // Switching editing back on is the harder half, because there is no record to ask whether it
    // may be written.
    l.setze_bearbeitbar(true);
    CFehlerorteItem_ns_murvask n(nullptr);
    // Setting the text raises the box's change signals, so slots connected to them run as well,
    // not only those called directly below.
    n.cortBox->setEditText(QStringLiteral("Ort"));
    n.cteilortSlot(0);
    n.cstrasseSlot(0);
    n.fortskuerzel->setText(QStringLiteral("K"));
    CFehlerorteItem_murvask m(nullptr);
    m.cuwswBox->setEditText(QStringLiteral("UW"));
    m.fstkabkEdit->setText(QStringLiteral("A"));
    m.fzwischenstatEdit->setText(QStringLiteral("S"));
    m.cstkbezeichnungSlot(0);
    m.czwischenstatSlot(0);
    m.bundstatSlot();
    m.fstkabkButtonSlot();
    m.fnetzgrpButtonSlot();
    m.setze_strategie_vorgabe();
    // Without a record the button slots must not have opened a selection either.
    EXPECT_EQ(m.gib_auswahl(), nullptr);
}

}  // namespace
