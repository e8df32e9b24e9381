// The station and line fields of the fault entry form: the text slots
// write into the shown fault, a button opens its customer picker, and a
// changed station number of customer version 24 leaves the stored
// municipalities alone until the save path asks for their removal.
#include "stationen_testhilfen.h"

#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/entry/huvanto_auswahl.h"
#include "zevav/entry/suldrak_auswahl.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <QPushButton>

namespace {

using orvesta::test::CTabellenAntwort;
using orvesta::test::CZevavTestDatenbank;
using orvesta::test::fuehre_aus;

// The customer-24 mail page, counting what the form asks of it.
// The page is its widget: the form owns it through the widget.
class CTestMailseite : public QWidget, public CErfassungsseite, public CHuvantoMailseite {
public:
    explicit CTestMailseite(QWidget* eltern) : QWidget(eltern) {}
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung*) override {}
    // The page only counts, so a row that vanishes from the database was removed by the form and
    // not by its mail page.
    void loesche_gemeinden() override { ++geleert; }
    void aktualisiere_bezirk() override { ++bezirk; }
    int geleert = 0;
    int bezirk = 0;
};

// Shows a fault in a new form with each call of zeige() and resets the global lists and hooks that
// a test may have changed. Tests type into the form's fields and read the result from the fault
// through st().
class ErfassungStationen : public orvesta::test::StationenTest {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        // These lists are global. They are emptied before and after each test, so that entries
        // from one test's database cannot turn up in the next.
        gib_suldrak_listen() = SSuldrakListen();
    }
    void TearDown() override
    {
        // The form goes first because it points at a fault that fstoerungen owns; clearing the
        // vector earlier would leave it with a dangling pointer during its destruction.
        fform.reset();
        fstoerungen.clear();
        // The hooks can hold references to locals of the finished test, such as seite or entfernt,
        // and must be replaced before anything calls them again.
        gib_erfassungsseiten() = SErfassungsseiten();
        gib_zevav_anbindung() = SZevavAnbindung();
        gib_suldrak_listen() = SSuldrakListen();
        StationenTest::TearDown();
    }
    // schreibbar: shown in write state (the pickers' buttons work only then).
    CStoerungserfassungWidgetImpl& zeige(unsigned kundenversion, int spgruppe, int id = -1, bool schreibbar = false)
    {
        setze_kundenversion(kundenversion);
        // A further call replaces the form, while the earlier faults stay in fstoerungen until
        // TearDown. The old form therefore still has its fault when it is destroyed.
        fform = std::make_unique<CStoerungserfassungWidgetImpl>(nullptr, CQString("Stoerung"));
        auto* st = new CStoerung(0, spgruppe);
        st->setze_iddatenbank(id);
        if (schreibbar) st->setze_schreibschutz(false);
        // The faults stay with the test, as with the module's store.
        fstoerungen.emplace_back(st);
        const bool ohne_meldung = true;
        fform->zeige_stoerung(st, &ohne_meldung);
        return *fform;
    }
    // Dereferences without a check, so zeige() must have run before.
    CStoerung& st() { return *fform->gib_eigene_stoerung(); }
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::unique_ptr<CStoerungserfassungWidgetImpl> fform;
};

TEST_F(ErfassungStationen, TextslotsSchreibenInDieStoerung)
{
    const struct {
        unsigned kv;
        int spgruppe;
        // A pointer to a member lets one loop pick the field on whichever form is current, and
        // wert does the same for the getter. The row with version 6 and group 0 types into
        // lineEditkeyUW and reads gib_suldrakkeyuw().
        QLineEdit* CStoerungserfassungWidget::*feld;
        const CQString& (CStoerung::*wert)() const;
    } faelle[] = {
        {6, 6, &CStoerungserfassungWidget::lineEditUW, &CStoerung::gib_suldrakuw},
        {6, 0, &CStoerungserfassungWidget::lineEditkeyUW, &CStoerung::gib_suldrakkeyuw},
        {6, 2, &CStoerungserfassungWidget::lineEditleitung, &CStoerung::gib_morbrinleitung},
        {6, 6, &CStoerungserfassungWidget::lineEditkeyleitung, &CStoerung::gib_morbrinkeyleitung},
        {5, 2, &CStoerungserfassungWidget::lineEditleitung, &CStoerung::gib_morbrinleitung},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.kv) + "/" + std::to_string(f.spgruppe));
        // Each row gets a new form and a new fault. All rows type the same text, so a value left
        // from the row before would otherwise satisfy the check.
        CStoerungserfassungWidgetImpl& form = zeige(f.kv, f.spgruppe);
        (form.*f.feld)->setText("Eingabe 1");
        EXPECT_EQ(QString((st().*f.wert)()), "Eingabe 1");
    }
}

TEST_F(ErfassungStationen, MorbrinLeitungstextMitSchluesselAlsTooltip)
{
    CStoerungserfassungWidgetImpl& form = zeige(5, 2);
    // The key is typed before the line text, so it is already stored in the fault when the name
    // arrives and the tooltip is checked.
    form.lineEditkeyleitung->setText("K-12");
    form.lineEditleitung->setText("Ringleitung");
    EXPECT_EQ(QString(st().gib_morbrinkeyleitung()), "K-12");
    EXPECT_EQ(form.lineEditleitung->toolTip(), "K-12");
}

TEST_F(ErfassungStationen, KnopfOeffnetDieSuldrakAuswahl)
{
    fuehre_aus(oeffne_nls(), {"CREATE TABLE SULDRAK_abzweige (uw_name TEXT, abzweig_name TEXT)",
                              "INSERT INTO SULDRAK_abzweige VALUES ('Nordhafen','N1'),('Altstadt','A1')"});
    CStoerungserfassungWidgetImpl& form = zeige(6, 6, -1, true);
    // Gives the choice of a substation something to clear: after the pick both the field and the
    // stored key must be empty.
    form.lineEditkeyleitung->setText("L1");
    // Has to exist before the click, because the picker opens and closes within click().
    CTabellenAntwort antwort("Nordhafen");
    form.fUWButton->click();
    // Empty if no picker came up, in which case the next line would dereference null.
    ASSERT_TRUE(antwort.gezeigt);
    // Inserted as Nordhafen, Altstadt but offered as Altstadt, Nordhafen: the picker sorts by
    // name.
    EXPECT_EQ(antwort.gezeigt->zeilen, QList<QStringList>({{"Altstadt"}, {"Nordhafen"}}));
    EXPECT_EQ(QString(st().gib_suldrakuw()), "Nordhafen");
    EXPECT_EQ(form.lineEditUW->text(), "Nordhafen");
    EXPECT_TRUE(form.lineEditkeyleitung->text().isEmpty());
    EXPECT_TRUE(st().gib_morbrinkeyleitung().isEmpty());
}

// Follows the mark on fault 17 from the changed station number through the removal and an idle
// second call to a change of the shown fault. The row of fault 18 stays throughout and shows that
// the removal is limited to one id.
TEST_F(ErfassungStationen, GemeindenErstBeimSichernEntfernt)
{
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite, QString(), false);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    ASSERT_TRUE(db.sql("CREATE TABLE ORVESTA_STOERUNGSGEMEINDEN (SID INTEGER, GEMEINDE VARCHAR(40))"));
    ASSERT_TRUE(db.sql("INSERT INTO ORVESTA_STOERUNGSGEMEINDEN VALUES (17,'Alpha'),(17,'Beta'),(18,'Alpha')"));
    const auto gemeinden = [&db] {
        QStringList t;
        for (const QStringList& z : db.zeilen("SELECT SID, GEMEINDE FROM ORVESTA_STOERUNGSGEMEINDEN ORDER BY 1, 2"))
            t << z.join(":");
        return t;
    };
    registriere_zevav_erfassung();
    CTestMailseite* seite = nullptr;
    // Must be set before zeige(), which builds the form that asks for the page. seite only
    // observes; the page belongs to the form.
    gib_erfassungsseiten().erzeuge_mailseite = [&seite](QWidget* eltern, CErfassungsform*) {
        seite = new CTestMailseite(eltern);
        return seite;
    };

    CStoerungserfassungWidgetImpl& form = zeige(24, 2, 17);
    ASSERT_NE(seite, nullptr);
    form.lineEditkeyUW->setText("200");
    // Two changes, to 200 and then to empty, reach the page once each, hence the counts of 2. An
    // empty field at the end does not take the mark back: the first removal below still deletes
    // both rows of 17.
    form.lineEditkeyUW->setText("");
    EXPECT_EQ(gemeinden(), QStringList({"17:Alpha", "17:Beta", "18:Alpha"}));
    EXPECT_EQ(seite->geleert, 2);
    EXPECT_EQ(seite->bezirk, 2);
    EXPECT_EQ(st().gib_vadroideinsatz(), -1);

    // Deletes the rows of 17 and drops the mark. Gamma, inserted afterwards, survives the second
    // call and shows that the mark is gone.
    form.entferne_vorgemerkte_gemeinden();
    EXPECT_EQ(gemeinden(), QStringList({"18:Alpha"}));
    ASSERT_TRUE(db.sql("INSERT INTO ORVESTA_STOERUNGSGEMEINDEN VALUES (17,'Gamma')"));
    form.entferne_vorgemerkte_gemeinden();  // nothing changed since
    EXPECT_EQ(gemeinden(), QStringList({"17:Gamma", "18:Alpha"}));

    // Another fault shown in the form: the mark of the first does not reach it.
    form.lineEditkeyUW->setText("300");
    auto* andere = new CStoerung(0, 2);
    // The same id 17 is intended: a mark remembered by id alone would delete Gamma here, although
    // this fault's station number was not changed.
    andere->setze_iddatenbank(17);
    const bool ohne_meldung = true;
    form.zeige_stoerung(andere, &ohne_meldung);
    form.entferne_vorgemerkte_gemeinden();
    EXPECT_EQ(gemeinden(), QStringList({"17:Gamma", "18:Alpha"}));
}

TEST_F(ErfassungStationen, HuvantoStationUeberDenKnopf)
{
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite, QString(), false);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    ASSERT_TRUE(db.sql("CREATE TABLE ORVESTA_STATIONEN (num_statio VARCHAR(20), netzgemeinde VARCHAR(40), "
                       "bez_statio VARCHAR(40), netzbezirk VARCHAR(40), G3E_FID INTEGER, art VARCHAR(20))"));
    ASSERT_TRUE(db.sql("INSERT INTO ORVESTA_STATIONEN VALUES ('200','Gemeinde A','UW Nord','Bezirk 1',5001,"
                       "'Umspannwerk')"));
    ASSERT_TRUE(db.sql("CREATE TABLE ORVESTA_STOERUNGSGEMEINDEN (SID INTEGER, GEMEINDE VARCHAR(40))"));
    ASSERT_TRUE(db.sql("INSERT INTO ORVESTA_STOERUNGSGEMEINDEN VALUES (17,'Alpha')"));
    // The fixture resets the Suldrak lists but not this one, so the test empties it itself, at the
    // start and again at the end.
    gib_huvanto_listen() = SHuvantoListen();
    registriere_zevav_erfassung();

    CStoerungserfassungWidgetImpl& form = zeige(24, 2, 17, true);
    // Old values are planted to make each change visible: key 100 becomes 200, feeder key A1
    // becomes empty and the area 7001 becomes -1.
    st().setze_suldrakkeyuw(CQString("100"));
    st().setze_morbrinkeyleitung(CQString("A1"));
    st().setze_vadroidegebiet(7001);
    // The field needs a text of its own, because Qt reports a text change only when the text
    // really differs; emptying an empty field would not reach the slot.
    form.lineEditkeyleitung->setText("A1");
    CTabellenAntwort antwort("200");
    form.fUWButton->click();
    ASSERT_TRUE(antwort.gezeigt);
    EXPECT_EQ(QString(st().gib_suldrakkeyuw()), "200");
    EXPECT_EQ(QString(st().gib_suldrakuw()), "UW Nord");
    // 5001 is the G3E_FID of the chosen row. Its bez_statio becomes the substation name, and its
    // netzbezirk goes to the first fault location.
    EXPECT_EQ(st().gib_vadroideinsatz(), 5001);
    // zeige() adds no location to the fault, so this one does not come from the test's setup; the
    // check also guards the dereference in the next line.
    ASSERT_NE(st().gib_erster_fehlerort(), nullptr);
    EXPECT_EQ(QString(st().gib_erster_fehlerort()->gib_uwsw()), "Bezirk 1");
    // The emptied feeder number reached its slot; the new station number
    // only marked the municipalities.
    EXPECT_EQ(st().gib_vadroidegebiet(), -1);
    EXPECT_TRUE(st().gib_morbrinkeyleitung().isEmpty());
    EXPECT_EQ(db.zeilen("SELECT SID FROM ORVESTA_STOERUNGSGEMEINDEN").size(), 1u);
    form.entferne_vorgemerkte_gemeinden();
    EXPECT_TRUE(db.zeilen("SELECT SID FROM ORVESTA_STOERUNGSGEMEINDEN").empty());
    gib_huvanto_listen() = SHuvantoListen();
}

TEST_F(ErfassungStationen, OhneDatenbankIdKeineVormerkung)
{
    int entfernt = 0;
    // The counter replaces the real removal, so the test needs no database and sees even a call
    // that would have deleted nothing.
    gib_zevav_anbindung().entferne_stoerungsgemeinden = [&entfernt](int) { ++entfernt; };
    // Both values stand for a fault without a usable database id: the station number changes, yet
    // no removal may be asked for.
    for (int id : {-1, 99999999}) {
        SCOPED_TRACE(id);
        CStoerungserfassungWidgetImpl& form = zeige(24, 2, id);
        form.lineEditkeyUW->setText("200");
        form.entferne_vorgemerkte_gemeinden();
    }
    EXPECT_EQ(entfernt, 0);
}

// Saving the fault removes the municipalities of the station it had.
TEST_F(ErfassungStationen, SichernEntferntDieVorgemerktenGemeinden)
{
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite, QString(), false);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    ASSERT_TRUE(db.sql("CREATE TABLE ORVESTA_STOERUNGSGEMEINDEN (SID INTEGER, GEMEINDE VARCHAR(40))"));
    ASSERT_TRUE(db.sql("INSERT INTO ORVESTA_STOERUNGSGEMEINDEN VALUES (17,'Alpha'),(18,'Alpha')"));
    registriere_zevav_erfassung();
    CStoerungserfassungWidgetImpl& form = zeige(24, 2, 17, true);
    form.lineEditkeyUW->setText("200");
    EXPECT_EQ(db.zeilen("SELECT SID FROM ORVESTA_STOERUNGSGEMEINDEN").size(), 2u);
    // The write itself fails here (no server): the removal belongs to the save.
    orvesta::test::CMeldungsFaenger boxen({"OK"});
    // The failing write opens a message box, which boxen answers with OK, so the call returns
    // without a user.
    form.sichere_stoerung();
    // Row 17 is gone even though the write failed, and row 18 is untouched.
    EXPECT_EQ(db.zeilen("SELECT SID FROM ORVESTA_STOERUNGSGEMEINDEN"), std::vector<QStringList>({{"18"}}));
}

}  // namespace
