// The switching and protection times: rows of the protection stages, the
// list with its head, the station and field choice and the removal of a
// stored stage.

#include "tests/support/formpruefung.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/auswahl_feldstromkreis.h"
#include "zevav/master/lookups/ledravon_funktionen.h"
#include "zevav/entry/schutz_container.h"
#include "zevav/entry/schutz_item.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/schutz.h"

#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

#include <memory>

using namespace orvesta::test;

namespace {

// A time on 5 March 2024 unless a day is given: zeit(10, 0, 17) is 2024-03-05 10:00:17. CZeitVDN
// itself takes day, month and year before the time.
CZeitVDN zeit(int stunde, int minute, int sekunde = 0, int tag = 5)
{
    return CZeitVDN(tag, 3, 2024, stunde, minute, sekunde, 0);
}

// Comparing texts makes a failed check readable and keeps the seconds visible. Milliseconds are
// left out.
QString text(const CZeitVDN& z) { return z.gib_qdatetime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }

QStringList eintraege(const QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// The process-wide end-follows-begin switch, restored afterwards.
class CAutoEnde {
public:
    // The old value is read in the initialiser, before the body overwrites it. As the destructor
    // restores it, an ASSERT that leaves the test early cannot carry the setting into the next
    // test.
    explicit CAutoEnde(bool an) : falt(ist_auto_vu_ende()) { setze_auto_vu_ende(an); }
    ~CAutoEnde() { setze_auto_vu_ende(falt); }

private:
    bool falt;
};

// Answers the next field/circuit question with "Feld" or "Stromkreis".
class CFeldAntwort {
public:
    // Must be created before the slot that opens the dialog, because that slot does not return
    // until the dialog is closed. The timer keeps running in the dialog's own event loop and
    // answers from there.
    explicit CFeldAntwort(bool feld)
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this, feld] {
            auto* d = dynamic_cast<CAuswahl_FeldStromkreis*>(QApplication::activeModalWidget());
            // No dialog yet, or a different modal window: the timer keeps running and looks again
            // 5 ms later.
            if (!d || !d->isVisible()) return;
            // Stopped before the answer, so one object answers one question. Each further question
            // needs its own CFeldAntwort.
            ftimer.stop();
            ++gefragt;
            pruefe_texte_passen(d);
            (feld ? d->form.rFeld : d->form.rStromkreis)->setChecked(true);
            // Ok ends the dialog's event loop and lets the waiting slot go on with the chosen
            // button.
            d->form.bNNOk->click();
        });
        ftimer.start();
    }
    // Stays 0 when no dialog appeared, so a test can tell a missing question from an answered one.
    int gefragt = 0;

private:
    QTimer ftimer;
};

// The page hooks, customer version and session mode of the entry form,
// restored afterwards.
class CFormUmgebung {
public:
    CFormUmgebung()
        : fhooks(gib_erfassungsseiten()), fversion(gib_kundenversion()),
          fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // Runs after the initialiser list has saved the old mode, version and hooks.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Empty hooks, so that the form gets only the pages which the test registers afterwards.
        gib_erfassungsseiten() = SErfassungsseiten();
    }
    ~CFormUmgebung()
    {
        // Widgets waiting for deleteLater() are destroyed while the test's hooks, version and mode
        // are still in force. Restoring comes after that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gib_erfassungsseiten() = fhooks;
        setze_infobasis_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

private:
    SErfassungsseiten fhooks;
    unsigned fversion;
    int fmodus;
};

// The electricity database with the customer table; a fault in memory
// (writable, begin 5 March 2024 09:00) for the rows.
class Schutzstufen : public CStoerungZugriffTest {
protected:
    Schutzstufen() : CStoerungZugriffTest("orv_schutz") {}

    void SetUp() override
    {
        CStoerungZugriffTest::SetUp();
        // A plain return here does not stop the test body from running. That is why each test
        // begins with ASSERT_TRUE(fbereit); without it fst would be null.
        if (!fbereit) return;
        // The station list is kept for the whole process. It is dropped so that the first query
        // reads the table created below.
        CLEDRAVON_FUNKTIONEN::vergiss_stationen();
        sql(QStringLiteral("CREATE TABLE ledravon_stationen_felder (stationsname VARCHAR(40), feldnummer VARCHAR(10), "
                           "feldbezeichnung VARCHAR(40))"));
        // The rows cover the cases of the lookup: a blank after the station, a blank before the
        // designation, a slash inside the designation, a row given twice, and field 3, which is
        // left out. "Nur3" has no other field and so does not appear as a station at all.
        const char* zeilen[][3] = {
            {"Nordwerk ", "2", "Trafo 1"}, {"Nordwerk", "41", " Abgang/Ost"}, {"Nordwerk", "3", "Kuppel"},
            {"Altdorf", "8", "Reserve"},   {"Nur3", "3", "X"},                {"Nordwerk", "2", "Trafo 1"},
        };
        for (const auto& z : zeilen)
            sql(QStringLiteral("INSERT INTO ledravon_stationen_felder VALUES ('%1','%2','%3')")
                    .arg(QLatin1String(z[0]), QLatin1String(z[1]), QLatin1String(z[2])));
        fnetz = netz("N1");
        fst = neue_stoerung(fnetz, "S0");
        // 09:00 is the earliest time the edits of a row accept, and the begin and end of a stage
        // added through the list.
        fst->setze_ta(zeit(9, 0));
        fst->setze_schreibschutz(false);
    }
    void TearDown() override
    {
        // Rows and list hold pointers to stages of the fault, so they go first. Deferred deletions
        // follow, then the kept stations, and the base class ends the test last.
        fitems.clear();
        fliste.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CLEDRAVON_FUNKTIONEN::vergiss_stationen();
        CStoerungZugriffTest::TearDown();
    }

    // Adds a stage to the fault fst, which keeps it. initialisiere takes no end, so the end is
    // written after it; the other order could lose the value.
    CSchutz* stufe(const CZeitVDN& beginn, const CZeitVDN& ende, const char* station = "", const char* feld = "")
    {
        CSchutz* s = fst->neuer_schutz();
        s->initialisiere(beginn, CQString(station), CQString(feld));
        s->setze_zeit(CSchutz::SPALTE_ENDE, ende);
        return s;
    }
    CSchutzItem& zeile(CSchutz* s)
    {
        // Each row is held through its own pointer, so the returned reference stays valid when the
        // vector grows.
        fitems.push_back(std::make_unique<CSchutzItem>(nullptr, CQString("Fehlerort")));
        fitems.back()->setze_schutz(s);
        return *fitems.back();
    }

    CNetzZeiger fnetz;
    // Null until SetUp has found the database ready.
    CStoerung* fst = nullptr;
    std::vector<std::unique_ptr<CSchutzItem>> fitems;
    std::unique_ptr<CSchutzContainerWidget> fliste;
};

TEST_P(Schutzstufen, AnzeigenSchreibtNichtsInDieStufe)
{
    ASSERT_TRUE(fbereit);
    // Seconds, an unknown kind, a station and field no table lists, an end
    // before the begin: showing keeps every value.
    CAutoEnde an(true);
    // Altdorf has only field 8 in the table, so "2/Trafo" is not among its fields. The switch is
    // on as well, because filling the begin edit must not move the end.
    CSchutz* s = stufe(zeit(10, 0, 17), zeit(9, 30, 45), "Altdorf", "2/Trafo");
    s->setze_string(CSchutz::SPALTE_ART, CQString("9"));
    s->setze_bool(CSchutzItem::SPALTE_AWE_MIT, true);
    CSchutzItem& z = zeile(s);
    EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_BEGINN)), QString("2024-03-05 10:00:17"));
    EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_ENDE)), QString("2024-03-05 09:30:45"));
    EXPECT_EQ(s->gib_string(CSchutz::SPALTE_ART), CQString("9"));
    EXPECT_EQ(z.form.cUABox->currentText(), QString("Altdorf"));
    EXPECT_EQ(z.form.cFeldBox->currentText(), QString("2/Trafo"));
    EXPECT_EQ(z.form.fartcomboBox->currentText(), QString("???"));
    // The position in the box is the stored digit: "Buchh." is 1, "Dist." is 3 and "UMZ" is 6. A
    // changed order would give stored stages another meaning.
    EXPECT_EQ(eintraege(z.form.fartcomboBox),
              (QStringList{"???", "Buchh.", "Diff.", "Dist.", "SS-Sch.", "Res.", "UMZ"}));
    // 860 (with success) is the box shown first.
    EXPECT_TRUE(z.form.cBAWEmE->isChecked());
    EXPECT_FALSE(z.form.cBAWEoE->isChecked());
    EXPECT_EQ(z.form.fnrLabel->text(), QString("1"));
}

TEST_P(Schutzstufen, SchutzartAnzeigeUndAuswahl)
{
    ASSERT_TRUE(fbereit);
    // Stored value, text shown for it, text then chosen, and value stored afterwards.
    struct SFall {
        const char* gespeichert;
        const char* gezeigt;
        const char* gewaehlt;
        const char* danach;
    };
    const SFall faelle[] = {
        {"3", "Dist.", "UMZ", "6"}, {"", "???", "Buchh.", "1"}, {"7", "???", "???", "0"},
        {"x", "???", "Diff.", "2"}, {"6", "UMZ", "???", "0"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        CSchutz* s = stufe(zeit(10, 0), zeit(10, 30));
        s->setze_string(CSchutz::SPALTE_ART, CQString(f.gespeichert));
        CSchutzItem& z = zeile(s);
        EXPECT_EQ(z.form.fartcomboBox->currentText(), QString(f.gezeigt));
        z.form.fartcomboBox->setCurrentText(QString(f.gewaehlt));
        // Runs the slot for the choice made by code, as if the user had picked the entry.
        z.Schutzart_slot();
        EXPECT_EQ(s->gib_string(CSchutz::SPALTE_ART), CQString(f.danach));
    }
}

TEST_P(Schutzstufen, HakenSchreibenIhreSpalte)
{
    ASSERT_TRUE(fbereit);
    CSchutz* s = stufe(zeit(10, 0), zeit(10, 30));
    CSchutzItem& z = zeile(s);
    // Each box with the number of its column. The eight columns run from 858 to 865 without a gap,
    // which the loop below relies on.
    const std::pair<QCheckBox*, unsigned> paare[] = {
        {z.form.cBLSaus, 858}, {z.form.cBAWEoE, 859}, {z.form.cBAWEmE, 860}, {z.form.cBL1, 861},
        {z.form.cBL2, 862},    {z.form.cBL3, 863},    {z.form.cB0, 864},     {z.form.cBHandaus, 865},
    };
    for (const auto& [box, spalte] : paare) {
        SCOPED_TRACE(spalte);
        // setChecked() does not emit clicked(), so the write must follow the change of state.
        box->setChecked(true);
        // Checks all eight columns and not just the one written, so that two boxes sharing a
        // column would be noticed.
        for (unsigned c = 858; c <= 865; ++c) EXPECT_EQ(s->gib_bool(c), c == spalte) << c;
        box->setChecked(false);
        EXPECT_FALSE(s->gib_bool(spalte));
    }
}

TEST_P(Schutzstufen, BeginnVerschiebtDasEnde)
{
    ASSERT_TRUE(fbereit);
    // Whether the end follows, the stored begin and end, the new begin, and the end expected after
    // the change.
    struct SFall {
        bool folgt;
        CZeitVDN beginn, ende, neu;
        const char* erwartetes_ende;
    };
    // In the first row 10:00 to 10:30 lasts 30 minutes, so a new begin of 11:00 gives 11:30. In
    // the last row the switch is off and the end stays at 10:30, although it now lies before the
    // begin.
    const SFall faelle[] = {
        {true, zeit(10, 0), zeit(10, 30), zeit(11, 0), "2024-03-05 11:30:00"},
        // An end before the begin counts as no duration.
        {true, zeit(10, 0), zeit(9, 0), zeit(11, 0), "2024-03-05 11:00:00"},
        // An end not set counts as no duration.
        {true, zeit(10, 0), CZeitVDN(), zeit(11, 0), "2024-03-05 11:00:00"},
        {false, zeit(10, 0), zeit(10, 30), zeit(11, 0), "2024-03-05 10:30:00"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(text(f.ende).toStdString() + (f.folgt ? " folgt" : " fest"));
        // Set before the row is built and the begin changes, and put back at the end of each pass.
        CAutoEnde schalter(f.folgt);
        CSchutz* s = stufe(f.beginn, f.ende);
        CSchutzItem& z = zeile(s);
        // The edit reports its change and the row's slot stores it. No slot has to be called by
        // hand here.
        z.form.fbeginDatumEdit2->setDateTime(f.neu.gib_qdatetime());
        EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_BEGINN)), text(f.neu));
        EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_ENDE)), QString(f.erwartetes_ende));
    }
}

TEST_P(Schutzstufen, UngueltigeZeitenWerdenNichtGespeichert)
{
    ASSERT_TRUE(fbereit);
    CAutoEnde an(true);
    CSchutz* s = stufe(zeit(10, 0), zeit(10, 30));
    CSchutzItem& z = zeile(s);
    // The edits move a value before their minimum up to it.
    z.form.fbeginDatumEdit2->setDateTime(zeit(8, 59).gib_qdatetime());
    // The fault begins at 09:00, so 08:59 becomes 09:00 and is stored as a valid begin.
    EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_BEGINN)), QString("2024-03-05 09:00:00"));
    // Back to the start state. The end has followed both moves, from 10:30 to 09:30 and back to
    // 10:30, and the checks below build on that.
    z.form.fbeginDatumEdit2->setDateTime(zeit(10, 0).gib_qdatetime());
    // A value the edit reports invalid: a begin is never stored, an end
    // only when it equals the begin.
    const auto ungueltig = [&](CDatumLineEdit2* edit, const CZeitVDN& wert, void (CSchutzItem::*slot)(bool)) {
        // Without this the edit would send its own signal on setDateTime, and the value would be
        // stored as valid before the slot is called with false.
        QObject::disconnect(edit, &CDatumLineEdit2::date_changed_signal, &z, nullptr);
        edit->setDateTime(wert.gib_qdatetime());
        // Connected again so that later changes of this edit reach the row. The last step of the
        // test depends on it.
        QObject::connect(edit, &CDatumLineEdit2::date_changed_signal, &z, slot);
        (z.*slot)(false);
    };
    ungueltig(z.form.fbeginDatumEdit2, zeit(10, 5), &CSchutzItem::begin_geaendert_slot);
    EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_BEGINN)), QString("2024-03-05 10:00:00"));
    // 10:20 differs from the begin, so as an invalid end it is dropped and 10:30 stays.
    ungueltig(z.form.fendeDatumEdit2, zeit(10, 20), &CSchutzItem::ende_geaendert_slot);
    EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_ENDE)), QString("2024-03-05 10:30:00"));
    // 10:00 equals the stored begin. This one invalid end is accepted, so that a stage can have no
    // duration.
    ungueltig(z.form.fendeDatumEdit2, zeit(10, 0), &CSchutzItem::ende_geaendert_slot);
    EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_ENDE)), QString("2024-03-05 10:00:00"));
    // A valid change through the connected signal is stored without further conditions.
    z.form.fendeDatumEdit2->setDateTime(zeit(10, 40).gib_qdatetime());
    EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_ENDE)), QString("2024-03-05 10:40:00"));
}

TEST_P(Schutzstufen, SchreibgeschuetztNimmtNichtsAn)
{
    ASSERT_TRUE(fbereit);
    CSchutz* s = stufe(zeit(10, 0), zeit(10, 30), "Altdorf", "2/Trafo");
    s->setze_string(CSchutz::SPALTE_ART, CQString("2"));
    // The lock is set after the stage has been filled and before the row is built, because the row
    // disables its inputs when it gets the stage.
    fst->setze_schreibschutz(true);
    CSchutzItem& z = zeile(s);
    for (QWidget* w : std::initializer_list<QWidget*>{z.form.fdeleteButton, z.form.fbeginDatumEdit2,
                                                      z.form.fendeDatumEdit2, z.form.cUABox, z.form.cFeldBox,
                                                      z.form.fartcomboBox, z.form.cBLSaus, z.form.cBHandaus, z.form.cB0})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    int entfernt = 0;
    QObject::connect(&z, &CSchutzItem::entferne_item_signal, [&](CSchutzItem*) { ++entfernt; });
    // Changes made by code reach the slots even though the inputs are disabled. Each slot
    // therefore has to check the write protection itself.
    z.form.cBL1->setChecked(true);
    z.form.fbeginDatumEdit2->setDateTime(zeit(11, 0).gib_qdatetime());
    z.form.fendeDatumEdit2->setDateTime(zeit(12, 0).gib_qdatetime());
    z.form.fartcomboBox->setCurrentIndex(3);
    z.Schutzart_slot();
    // On a writable fault entry 0, the empty station, would clear both station and field.
    z.UA_slot(0);
    // Must not even send its signal, otherwise the list would be asked to remove the stage.
    z.entferne_item();
    EXPECT_FALSE(s->gib_bool(CSchutzItem::SPALTE_L1));
    EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_BEGINN)), QString("2024-03-05 10:00:00"));
    EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_ENDE)), QString("2024-03-05 10:30:00"));
    EXPECT_EQ(s->gib_string(CSchutz::SPALTE_ART), CQString("2"));
    EXPECT_EQ(s->gib_string(CSchutz::SPALTE_STATION), CQString("Altdorf"));
    EXPECT_EQ(entfernt, 0);

    // The list: no new stage, no removal, button off.
    fst->setze_schreibschutz(false);
    // Now the fault is writable and only the list is locked, so the list has to keep its own state
    // and hand it on to its rows.
    CSchutzContainerWidget liste(nullptr, CQString("CSchutzContainerWidget"));
    liste.setze_stoerung(fst);
    liste.setze_bearbeitbar(false);
    EXPECT_FALSE(liste.gib_kopf()->form.neuButton->isEnabled());
    liste.neuer_schutz_slot();
    // One row, for the stage created above. The call to neuer_schutz_slot has added none.
    ASSERT_EQ(liste.gib_itemvector().size(), 1u);
    liste.entferne_item_slot(liste.gib_itemvector()[0]);
    EXPECT_EQ(fst->gib_schutz().size(), 1u);
    EXPECT_FALSE(liste.gib_itemvector()[0]->form.cBL1->isEnabled());
}

TEST_P(Schutzstufen, ListeNeueStufeEntfernenUndNeuAufbau)
{
    ASSERT_TRUE(fbereit);
    // Switched off, so the end of a new stage comes from its creation and not from following the
    // begin.
    CAutoEnde aus(false);
    CSchutzContainerWidget liste(nullptr, CQString("CSchutzContainerWidget"));
    liste.setze_stoerung(fst);
    EXPECT_TRUE(liste.gib_itemvector().empty());
    for (int i = 0; i < 3; ++i) liste.gib_kopf()->form.neuButton->click();
    ASSERT_EQ(fst->gib_schutz().size(), 3u);
    // A new stage begins and ends at the fault's begin, numbered 1, 2, 3.
    for (int i = 0; i < 3; ++i) {
        CSchutz* s = fst->gib_schutz()[static_cast<size_t>(i)];
        EXPECT_EQ(s->gib_nummer(), i + 1);
        // -1 marks a stage without a row in the database. Removing such a stage leaves the table
        // alone.
        EXPECT_EQ(s->gib_int(CSchutz::SPALTE_ID), -1);
        EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_BEGINN)), QString("2024-03-05 09:00:00"));
        EXPECT_EQ(text(s->gib_zeit(CSchutz::SPALTE_ENDE)), QString("2024-03-05 09:00:00"));
    }
    // Removing stage 2 leaves 1 and 3; a fourth gets 4.
    CSchutz* zweite = fst->gib_schutz()[1];
    liste.gib_itemvector()[1]->form.fdeleteButton->click();
    // Runs the pending deferred deletions, since a row cannot be destroyed inside the click of its
    // own button.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(liste.gib_itemvector().size(), 2u);
    EXPECT_EQ(std::count(fst->gib_schutz().begin(), fst->gib_schutz().end(), zweite), 0);
    EXPECT_EQ(liste.gib_itemvector()[0]->form.fnrLabel->text(), QString("1"));
    // Numbers are not closed up after a removal, so the remaining stages keep theirs.
    EXPECT_EQ(liste.gib_itemvector()[1]->form.fnrLabel->text(), QString("3"));
    // The new number follows the highest one. Counting the two remaining stages would give 3 a
    // second time.
    liste.neuer_schutz_slot();
    EXPECT_EQ(liste.gib_itemvector()[2]->form.fnrLabel->text(), QString("4"));

    // Choosing the tab builds the rows again in ascending number.
    fst->gib_schutz()[0]->setze_int(CSchutz::SPALTE_NUMMER, 9);
    EXPECT_EQ(liste.tab_gewaehlt(false), 1);
    EXPECT_EQ(liste.tab_gewaehlt(true), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList nummern;
    for (CSchutzItem* z : liste.gib_itemvector()) nummern << z->form.fnrLabel->text();
    EXPECT_EQ(nummern, (QStringList{"3", "4", "9"}));
}

TEST_P(Schutzstufen, FormZeigtDenReiterInVersion33)
{
    ASSERT_TRUE(fbereit);
    // Declared before any form is made, so it is destroyed after the forms and restores the hooks
    // only when they are gone.
    CFormUmgebung umgebung;
    // Has to follow CFormUmgebung, whose constructor empties the hooks.
    registriere_schutzstufen();
    for (unsigned kv : {0u, 33u}) {
        SCOPED_TRACE(kv);
        // Set before the form is built, because the version decides whether the tab is added.
        setze_infobasis_kundenversion(kv);
        CStoerung* s = neue_stoerung(fnetz, kv == 0 ? "F0" : "F33");
        s->setze_schreibschutz(false);
        s->setze_ta(zeit(9, 0));
        // Three stages, at 09:15 to 09:40, 10:15 to 10:40 and 11:15 to 11:40, with the kinds 2, 3
        // and 4. Only the first has a station and a field.
        for (int i = 0; i < 3; ++i) {
            CSchutz* st = s->neuer_schutz();
            st->initialisiere(zeit(9 + i, 15), CQString(i == 0 ? "Altdorf" : ""), CQString(i == 0 ? "2/Trafo" : ""));
            st->setze_zeit(CSchutz::SPALTE_ENDE, zeit(9 + i, 40));
            st->setze_string(CSchutz::SPALTE_ART, CQString(QString::number(i + 2)));
            st->setze_bool(CSchutzItem::SPALTE_LS_AUS, true);
            // The columns of L1, L2 and L3 follow one another, so stage i ticks its own phase.
            st->setze_bool(CSchutzItem::SPALTE_L1 + static_cast<unsigned>(i), true);
        }
        auto f = std::make_unique<CStoerungserfassungWidgetImpl>(nullptr, CQString("CStoerungsfenster"));
        const bool ohne = true;
        f->zeige_stoerung(s, &ohne);
        CSchutzContainerWidget* liste = nullptr;
        int index = -1;
        // Looks through all tabs, because the position of the page is not fixed. Without a match
        // liste stays null, which is the result expected for version 0.
        for (int i = 0; i < f->ftabWidget->count(); ++i)
            if (auto* c = qobject_cast<CSchutzContainerWidget*>(f->ftabWidget->widget(i))) {
                liste = c;
                index = i;
            }
        if (kv != 33) {
            EXPECT_EQ(liste, nullptr);
            continue;
        }
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(f->ftabWidget->tabText(index), QString("Schalt- und Schutzzeiten"));
        EXPECT_EQ(liste->objectName(), QString("CSchutzContainerWidget"));
        f->ftabWidget->setCurrentIndex(index);
        // Choosing the tab builds the rows again. The old ones are deleted here before the new
        // ones are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(liste->gib_itemvector().size(), 3u);
        // The same tab on its own, at a size that shows it whole.
        fliste = std::make_unique<CSchutzContainerWidget>(nullptr, CQString("CSchutzContainerWidget"));
        fliste->setze_stoerung(s);
        fliste->resize(1040, 300);
        fliste->show();
        EXPECT_TRUE(pruefe_texte_passen(fliste.get()));
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(fliste->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/schutzstufen.png")));
    }
}

TEST_P(Schutzstufen, StationenUndFelderAusDerKundentabelle)
{
    ASSERT_TRUE(fbereit);
    // "Nordwerk " and "Nordwerk" become one station, and an empty entry comes first so that the
    // station can be cleared.
    EXPECT_EQ(CLEDRAVON_FUNKTIONEN::gib_stationen(), (QStringList{"", "Altdorf", "Nordwerk"}));
    // Number and designation joined by a slash. Blanks around the parts are gone, the double row
    // appears once, and field 3 is missing.
    EXPECT_EQ(CLEDRAVON_FUNKTIONEN::gib_felder(CQString("Nordwerk")), (QStringList{"2/Trafo 1", "41/Abgang/Ost"}));
    // A name with a quote is a bound value, not SQL.
    EXPECT_TRUE(CLEDRAVON_FUNKTIONEN::gib_felder(CQString("x' OR '1'='1")).isEmpty());
    // The station list is kept.
    sql(QStringLiteral("INSERT INTO ledravon_stationen_felder VALUES ('Zeta','2','Z')"));
    // Still the empty entry and two stations. "Zeta" would appear only after vergiss_stationen().
    EXPECT_EQ(CLEDRAVON_FUNKTIONEN::gib_stationen().size(), 3);
}

TEST_P(Schutzstufen, StationUndFeldWaehlen)
{
    ASSERT_TRUE(fbereit);
    CSchutz* s = fst->neuer_schutz();
    s->initialisiere(fst->gib_ta(), CQString("Altdorf"), CQString("8/Reserve"));
    CSchutzItem z(nullptr, CQString("Fehlerort"));
    z.setze_schutz(s);
    EXPECT_EQ(eintraege(z.form.cUABox), (QStringList{"", "Altdorf", "Nordwerk"}));
    EXPECT_EQ(z.form.cFeldBox->currentText(), QString("8/Reserve"));

    // A station: its fields plus an empty last entry, selected.
    z.form.cUABox->setCurrentIndex(2);
    z.UA_slot(2);
    EXPECT_EQ(s->gib_string(CSchutz::SPALTE_STATION), CQString("Nordwerk"));
    // A field belongs to its station, so a change of station drops the old "8/Reserve".
    EXPECT_EQ(s->gib_string(CSchutz::SPALTE_FELD), CQString());
    EXPECT_EQ(eintraege(z.form.cFeldBox), (QStringList{"2/Trafo 1", "41/Abgang/Ost", ""}));
    EXPECT_EQ(z.form.cFeldBox->currentIndex(), 2);
    // The empty entry asks nothing.
    s->setze_string(CSchutz::SPALTE_FELD, CQString("alt"));
    // No CFeldAntwort is running here. If the slot did open the dialog, nothing would close it and
    // the test would hang.
    z.Feld_slot(2);
    EXPECT_EQ(s->gib_string(CSchutz::SPALTE_FELD), CQString());

    struct SFall {
        const char* eintrag;
        bool feld;
        const char* gespeichert;
    };
    // As a field the whole entry is stored, as a circuit only the part after the first slash.
    // "41/Abgang/Ost" therefore gives "Abgang/Ost" and not "Ost".
    const SFall faelle[] = {
        {"2/Trafo 1", true, "2/Trafo 1"},
        {"2/Trafo 1", false, "Trafo 1"},
        {"41/Abgang/Ost", false, "Abgang/Ost"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::string(f.eintrag) + (f.feld ? " Feld" : " Stromkreis"));
        // Searched anew in each pass, because the box has shown the stored text of the previous
        // case since then and the position may have changed.
        const int i = z.form.cFeldBox->findText(QString(f.eintrag));
        ASSERT_GE(i, 0);
        // Must exist before Feld_slot is called, which waits for the answer.
        CFeldAntwort antwort(f.feld);
        z.form.cFeldBox->setCurrentIndex(i);
        z.Feld_slot(i);
        EXPECT_EQ(antwort.gefragt, 1);
        EXPECT_EQ(s->gib_string(CSchutz::SPALTE_FELD), CQString(f.gespeichert));
        // The box shows what was stored, even "Trafo 1", which is not an entry of the station's
        // field list.
        EXPECT_EQ(z.form.cFeldBox->currentText(), QString(f.gespeichert));
    }
    // The empty station clears station and field.
    s->setze_string(CSchutz::SPALTE_FELD, CQString("2/Trafo 1"));
    z.form.cUABox->setCurrentIndex(0);
    z.UA_slot(0);
    EXPECT_EQ(s->gib_string(CSchutz::SPALTE_STATION), CQString());
    EXPECT_EQ(s->gib_string(CSchutz::SPALTE_FELD), CQString());
}

TEST_P(Schutzstufen, EntfernenLoeschtDieGespeicherteZeile)
{
    ASSERT_TRUE(fbereit);
    CStoerung* gesp = stoerung(fnetz, QStringLiteral("S1"));
    gesp->setze_schreibschutz(false);
    const int fid = gesp->gib_iddatenbank();
    const QString tabelle = CIDataBase::gib_tabellenname(e_t_schutz);
    // Both rows belong to the same fault, but only 77 gets a stage in memory. Row 78 shows whether
    // more than the one stage is deleted.
    sql(QStringLiteral("INSERT INTO %1 (rid,stid) VALUES (77,%2)").arg(tabelle).arg(fid));
    sql(QStringLiteral("INSERT INTO %1 (rid,stid) VALUES (78,%2)").arg(tabelle).arg(fid));
    CSchutz* gespeichert = gesp->neuer_schutz();
    gespeichert->initialisiere(gesp->gib_ta(), CQString(), CQString());
    // Links the stage to its stored row. The second stage gets no id and counts as new.
    gespeichert->setze_int(CSchutz::SPALTE_ID, 77);
    CSchutz* neu = gesp->neuer_schutz();
    neu->initialisiere(gesp->gib_ta(), CQString(), CQString());

    fliste = std::make_unique<CSchutzContainerWidget>(nullptr, CQString("CSchutzContainerWidget"));
    fliste->setze_stoerung(gesp);
    ASSERT_EQ(fliste->gib_itemvector().size(), 2u);
    // The later row is removed first, so that index 0 still points to the stored stage in the next
    // line.
    fliste->gib_itemvector()[1]->form.fdeleteButton->click();
    fliste->gib_itemvector()[0]->form.fdeleteButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gesp->gib_schutz().empty());
    EXPECT_TRUE(fliste->gib_itemvector().empty());
    QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT rid FROM %1 ORDER BY rid").arg(tabelle)));
    QStringList rest;
    while (q.next()) rest << q.value(0).toString();
    // Only row 77 is gone, so the deletion goes by the stage's own id and not by the id of the
    // fault.
    EXPECT_EQ(rest, QStringList{"78"});
}

// Runs each test once with SQLite and once with MariaDB, so the SQL in the tests must be
// understood by both.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Schutzstufen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
