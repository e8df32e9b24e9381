// The Vadro low-voltage fault-location item: loading (and completing a
// station's place from the table), the municipality, district and station
// selections, the fields, the SAP numbers, the read-only states and the
// form under the platform font.
#include "tests/zevav/entry/stationen_testhilfen.h"
#include "tests/zevav/entry/vadro_testhilfe.h"

#include "zevav/entry/cfehlerorteitem_ns_vadro.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccolor.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace orvesta::test;

namespace {

// Checks the item against a small station table in a test database, covering what loading
// completes, what the selection dialogs offer and what the fields store. SetUp creates the
// stations and one writable fault, item() loads that fault into a new form, and the tests then
// press buttons or set texts. This function turns the record into nine texts, so a single
// comparison also catches fields that should have stayed untouched. When the database is not
// ready, SetUp leaves the fault null, and each test therefore has to return first.
QStringList inhalt(const CVDNFehlerort& f)
{
    QStringList t;
    // The order matters to callers that pick by index: 0 is the municipality text, 2 the district
    // and 5 the postcode. Tabs inside a value become '|' to keep the expected lists readable.
    for (const CQString& s : {f.gib_zwischenstat(), f.gib_gemeinde(), f.gib_undstat(), f.gib_betriebsmittelname(),
                              f.gib_betriebsmittelkenn(), f.gib_plz(), f.gib_gemeindeschluessel(), f.gib_stkabk(),
                              f.gib_meldnum()})
        t << QString(s).replace('\t', '|');
    return t;
}

class VadroNsItem : public CVadroDatenbankTest {
protected:
    void SetUp() override
    {
        CVadroDatenbankTest::SetUp();
        if (!fbereit) return;
        // Both version settings are global, so the value is taken before they change and TearDown
        // writes it back into both.
        fkv = gib_kundenversion();
        setze_infobasis_kundenversion(1);
        setze_kundenversion(1);
        // kc, gemeinde, ortsteil, tsname, tsnummer, plz, gemeindeschluessel
        ns({"KC Nord", "Dorf", "Oberdorf", "Zeta", "T2", "11111", "GS1"});
        ns({"KC Nord", "Dorf", "Unterdorf", "Alpha", "T1", "22222", "GS2"});
        ns({"KC Nord", "Stadt", "Mitte", "Beta", "T3", "33333", "GS3"});
        // Belongs to another customer centre, so it must not turn up in the lists for 'KC Nord'.
        ns({"KC O'Brien", "Fremd", "X", "Fremd", "T9"});
        fstoerung = std::make_unique<CStoerung>(1, 0);
        CSchluessel k = fstoerung->gib_schluessel();
        // This is a local copy; the changes reach the fault only through setze_schluessel() below.
        k.jahr = 2024;
        k.netz_nr = CQString("7");
        fstoerung->setze_schluessel(k);
        fstoerung->setze_schreibstatus(true);
        // The customer centre depends on this value: with -1 the municipality button opens no
        // list.
        fstoerung->setze_vadroideinsatz(7);
        ffe = fstoerung->neuer_fehlerort(true);
    }
    void TearDown() override
    {
        // The item works on a fault that came out of fstoerung, so it has to go first.
        fitem.reset();
        fstoerung.reset();
        // If SetUp stopped early, fkv is still 0 and the settings were never changed, so there is
        // nothing to restore.
        if (fbereit) {
            setze_infobasis_kundenversion(fkv);
            setze_kundenversion(fkv);
        }
        CVadroDatenbankTest::TearDown();
    }
    // Each call destroys the previous item, so pointers from an earlier call become invalid.
    // Loading runs again every time, including the completion from the table.
    CFehlerorteItem_ns_vadro* item()
    {
        fitem = std::make_unique<CFehlerorteItem_ns_vadro>(nullptr);
        fitem->setze_fehlerort(ffe);
        return fitem.get();
    }

    unsigned fkv = 0;
    std::unique_ptr<CStoerung> fstoerung;
    CVDNFehlerort* ffe = nullptr;
    std::unique_ptr<CFehlerorteItem_ns_vadro> fitem;
};

TEST_P(VadroNsItem, LadenZeigtOhneZuSchreibenUndErgaenztDieStation)
{
    if (!fbereit) return;
    const struct {
        const char *plz, *nummer;
        QStringList erwartet;
    } faelle[] = {
        // A postcode given: nothing is looked up or written.
        {"99999", "T1", {"Alt|K1", "Alt", "Teil|K2", "Name", "T1", "99999", "", "", ""}},
        // Completed from the table.
        {"", "T1", {"Dorf", "Dorf", "Unterdorf", "Name", "T1", "22222", "GS2", "", ""}},
        // An unknown station keeps the stored place.
        {"", "T0", {"Alt|K1", "Alt", "Teil|K2", "Name", "T0", "", "", "", ""}},
        {"", "T1' OR '1'='1", {"Alt|K1", "Alt", "Teil|K2", "Name", "T1' OR '1'='1", "", "", "", ""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        // All cases share one record, and a completed one leaves a new place and postcode behind,
        // so the fields are set again before each load.
        ffe->setze_zwischenstat(CQString("Alt\tK1"));
        ffe->setze_gemeinde(CQString("Alt"));
        ffe->setze_zwischenstat(CQString("Alt\tK1"));
        ffe->setze_undstat(CQString("Teil\tK2"));
        ffe->setze_betriebsmittelname(CQString("Name"));
        ffe->setze_betriebsmittelkenn(CQString(f.nummer));
        ffe->setze_plz(CQString(f.plz));
        ffe->setze_gemeindeschluessel(CQString());
        CFehlerorteItem_ns_vadro* i = item();
        EXPECT_EQ(inhalt(*ffe), f.erwartet);
        // The edits show only the part before the tab: "Alt|K1" appears as "Alt", while a
        // completed "Dorf" has no second part and appears whole.
        EXPECT_EQ(i->form.cgemeindeEdit->text(), f.erwartet.at(0).section('|', 0, 0));
        EXPECT_EQ(i->form.cortsteilEdit->text(), f.erwartet.at(2).section('|', 0, 0));
        EXPECT_EQ(i->form.LPLZ->text(), f.erwartet.at(5));
    }
    // A read-only fault is not completed.
    ffe->setze_plz(CQString());
    // T1 without a postcode is the combination completed above, so only the write status can hold
    // it back here.
    ffe->setze_betriebsmittelkenn(CQString("T1"));
    fstoerung->setze_schreibstatus(false);
    const QStringList vorher = inhalt(*ffe);
    item();
    EXPECT_EQ(inhalt(*ffe), vorher);
}

TEST_P(VadroNsItem, GemeindeOrtsteilUndStationAuswaehlen)
{
    if (!fbereit) return;
    CFehlerorteItem_ns_vadro* i = item();
    {
        // The answer must exist before the click, because click() does not return until the modal
        // dialog is closed. The block ends it before the next one is set up.
        CTabellenAntwort antwort("Dorf");
        i->form.fgemeindeButton->click();
        ASSERT_TRUE(antwort.gezeigt);
        EXPECT_EQ(antwort.gezeigt->titel, "Gemeinden des Kundencenters 'KC Nord'");
        EXPECT_EQ(antwort.gezeigt->koepfe, QStringList({"Gemeinde"}));
        // Dorf has two stations but appears once, below an empty row that serves to clear the
        // choice.
        EXPECT_EQ(antwort.gezeigt->zeilen, (QList<QStringList>{{""}, {"Dorf"}, {"Stadt"}}));
    }
    EXPECT_EQ(QString(ffe->gib_zwischenstat()), "Dorf");
    EXPECT_EQ(QString(ffe->gib_gemeinde()), "Dorf");
    EXPECT_EQ(i->form.cgemeindeEdit->text(), "Dorf");
    {
        // Before a district is chosen the stations of the municipality; a
        // chosen one brings its district.
        CTabellenAntwort antwort("Zeta");
        i->form.fthnameButton->click();
        ASSERT_TRUE(antwort.gezeigt);
        EXPECT_EQ(antwort.gezeigt->titel, "Stationen der Gemeinde 'Dorf'");
        EXPECT_EQ(antwort.gezeigt->koepfe, QStringList({"Name", "Nummer"}));
        // Sorted by the first column: Alpha comes first although Zeta was inserted earlier.
        EXPECT_EQ(antwort.gezeigt->zeilen, (QList<QStringList>{{"", ""}, {"Alpha", "T1"}, {"Zeta", "T2"}}));
    }
    EXPECT_EQ(inhalt(*ffe), QStringList({"Dorf", "Dorf", "Oberdorf", "Zeta", "T2", "11111", "GS1", "", ""}));
    EXPECT_EQ(i->form.LPLZ->text(), "11111");
    {
        CTabellenAntwort antwort("Unterdorf");
        i->form.fortsteilButton->click();
        ASSERT_TRUE(antwort.gezeigt);
        EXPECT_EQ(antwort.gezeigt->titel, "Ortsteile der Gemeinde 'Dorf'");
        // The district that came with station Zeta is preselected.
        EXPECT_EQ(antwort.gezeigt->markiert, QStringList({"Oberdorf"}));
    }
    EXPECT_EQ(QString(ffe->gib_undstat()), "Unterdorf");
    {
        CTabellenAntwort antwort("T1");
        i->form.fthnummerButton->click();
        ASSERT_TRUE(antwort.gezeigt);
        EXPECT_EQ(antwort.gezeigt->titel, "Stationen der Ortsteile 'Unterdorf'");
        EXPECT_EQ(antwort.gezeigt->koepfe, QStringList({"Nummer", "Name"}));
        // The number button puts the number column first, and the chosen district now narrows the
        // list, so Zeta from Oberdorf is gone.
        EXPECT_EQ(antwort.gezeigt->zeilen, (QList<QStringList>{{"", ""}, {"T1", "Alpha"}}));
    }
    // Choosing by number replaces the whole station: Zeta, T2, 11111 and GS1 give way to Alpha,
    // T1, 22222 and GS2.
    EXPECT_EQ(inhalt(*ffe), QStringList({"Dorf", "Dorf", "Unterdorf", "Alpha", "T1", "22222", "GS2", "", ""}));
}

TEST_P(VadroNsItem, LeereZeileLeertDieStationSamtOrt)
{
    if (!fbereit) return;
    ffe->setze_betriebsmittelname(CQString("Alpha"));
    ffe->setze_betriebsmittelkenn(CQString("T1"));
    // With a postcode present, loading completes nothing, so the district stays empty until the
    // click.
    ffe->setze_plz(CQString("22222"));
    ffe->setze_gemeindeschluessel(CQString("GS2"));
    ffe->setze_zwischenstat(CQString("Dorf"));
    CFehlerorteItem_ns_vadro* i = item();
    // The empty first row is taken.
    QTimer timer;
    // The click blocks inside the dialog, so a timer started beforehand has to answer it. It polls
    // until the table is visible and stops before selecting, so the row is taken once.
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&timer] {
        auto* t = qobject_cast<CAuswahlTabelle*>(QApplication::activeModalWidget());
        if (!t || !t->isVisible()) return;
        timer.stop();
        t->stations_itemSelected(t->tableView->model()->index(0, 0));
    });
    timer.start();
    i->form.fthnameButton->click();
    // The municipality stays; name, number, postcode and municipality key are emptied together.
    EXPECT_EQ(inhalt(*ffe), QStringList({"Dorf", "Dorf", "", "", "", "", "", "", ""}));
    EXPECT_EQ(i->form.cth_nameEdit->text(), QString());
    EXPECT_EQ(i->form.LPLZ->text(), QString());
}

TEST_P(VadroNsItem, FelderSchreibenUndSchreibschutzSperrt)
{
    if (!fbereit) return;
    CFehlerorteItem_ns_vadro* i = item();
    i->form.cgemeindeEdit->setText("Stadt");
    i->form.cortsteilEdit->setText("Mitte");
    i->form.cth_nameEdit->setText("Beta");
    i->form.cth_numEdit->setText("T3");
    // Input is cut at the first character that is not a digit, so "12a34" leaves "12". The other
    // number is cut to twelve digits, losing the final 3.
    i->form.fSAPBFMeldungsnummerEdit->setText("12a34");
    i->form.fSAPBNMeldungsnummerEdit->setText("1234567890123");
    // Typing a station does not look it up: T3 has postcode 33333 in the table, yet postcode and
    // key stay empty.
    EXPECT_EQ(inhalt(*ffe), QStringList({"Stadt", "Stadt", "Mitte", "Beta", "T3", "", "", "12", "123456789012"}));
    EXPECT_EQ(i->form.fSAPBFMeldungsnummerEdit->text(), "12");
    i->setze_nummer(3);
    EXPECT_EQ(i->form.fnrLabel->text(), "3");

    // The first pass locks only the item of a writable fault, the second makes the fault itself
    // read-only.
    for (bool gesperrt : {false, true}) {
        SCOPED_TRACE(gesperrt);
        fstoerung->setze_schreibstatus(!gesperrt);
        i = item();
        if (!gesperrt) i->setze_bearbeitbar(false);
        // Searches all nested children, so an edit or button added to the form later is checked
        // too.
        for (QWidget* w : i->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w))
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        const QStringList vorher = inhalt(*ffe);
        // Setting text from code works on disabled edits as well, so this and the direct slot
        // calls test the handlers, not the widget state.
        for (QLineEdit* e : i->findChildren<QLineEdit*>()) e->setText("77");
        i->cgemeindeSlot();
        i->cortsteilSlot();
        i->cth_nameSlot();
        EXPECT_EQ(inhalt(*ffe), vorher);
    }
    fstoerung->setze_schreibstatus(true);
    // A new item is needed because the last one was loaded from a read-only fault. Locking and
    // releasing it must bring edits and buttons back.
    i = item();
    i->setze_bearbeitbar(false);
    i->setze_bearbeitbar(true);
    EXPECT_TRUE(i->form.cth_numEdit->isEnabled());
    EXPECT_TRUE(i->form.fgemeindeButton->isEnabled());
}

TEST_P(VadroNsItem, OhneKundencenterKeineGemeindeauswahl)
{
    if (!fbereit) return;
    fstoerung->setze_vadroideinsatz(-1);
    CFehlerorteItem_ns_vadro* i = item();
    // If a dialog did open, it would be answered and recorded, so the test would fail instead of
    // hanging.
    CTabellenAntwort antwort("Dorf");
    i->form.fgemeindeButton->click();
    EXPECT_FALSE(antwort.gezeigt);
    EXPECT_EQ(QString(ffe->gib_zwischenstat()), QString());
}

TEST_P(VadroNsItem, FormPasstUndBild)
{
    if (!fbereit) return;
    ffe->setze_zwischenstat(CQString("Dorf"));
    ffe->setze_undstat(CQString("Oberdorf"));
    ffe->setze_betriebsmittelname(CQString("Zeta"));
    ffe->setze_betriebsmittelkenn(CQString("T2"));
    ffe->setze_plz(CQString("11111"));
    ffe->setze_stkabk(CQString("4711"));
    CFehlerorteItem_ns_vadro* i = item();
    i->setze_nummer(1);
    EXPECT_EQ(i->objectName(), "CFehlerorteItem_ns_vadro");
    EXPECT_EQ(i->windowTitle(), "CFehlerorteItem_ns_vadro");
    const QColor fremd = gib_sv_farbe_nichtvdn().gib_qcolor();
    for (QLineEdit* e : {i->form.cgemeindeEdit, i->form.cortsteilEdit, i->form.cth_nameEdit, i->form.cth_numEdit})
        EXPECT_EQ(e->palette().color(e->backgroundRole()), fremd) << e->objectName().toStdString();
    // Shown first so that the layout has given the widgets their final sizes before the texts are
    // measured.
    i->show();
    EXPECT_TRUE(pruefe_texte_passen(i));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // QPixmap::save() does not create missing directories.
    QDir().mkpath(ablage);
    EXPECT_TRUE(i->grab().save(ablage + QStringLiteral("/fehlerortitem_ns_vadro.png")));
}

// The TEST_P bodies run only for the databases listed here, at present SQLite.
INSTANTIATE_TEST_SUITE_P(Datenbanken, VadroNsItem, ::testing::Values(CZevavTestDatenbank::SQLite), zevav_art_name);

}  // namespace
