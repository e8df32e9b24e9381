// The Vadro fault-location item of medium- and high-voltage faults: what
// each field and choice writes into the record, showing a record (and what
// it takes over from the fault's other locations), the circuit and station
// menus and dialogs, the read-only states, the generator mode, the form
// under the platform font, and the item in the container.
#include "tests/zevav/entry/stationen_testhilfen.h"
#include "tests/zevav/entry/vadro_testhilfe.h"

#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/cfehlerorteitem_ns_vadro.h"
#include "zevav/entry/cfehlerorteitem_vadro.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace orvesta::test;

namespace {

// What the voltage member holds when no voltage is entered. The form shows it as an empty field
// and writes it back when the field is cleared or holds text that is no number.
constexpr double UNGESETZT = 99999999.0;

// A fault of the voltage group with the customer centre 7, open for
// editing, owned by the test.
std::unique_ptr<CStoerung> neue_stoerung(int spgruppe, int kundencenter = 7)
{
    // Year 2024 and network number 7 must match the row that the earth-fault test inserts into
    // ux_egebiet, and customer centre 7 the one netz() reads its tables for. Changing one of them
    // here alone makes those tests miss their data.
    auto s = std::make_unique<CStoerung>(1, spgruppe);
    CSchluessel k = s->gib_schluessel();
    k.jahr = 2024;
    k.evunummer = CQString("10042");
    k.netz_nr = CQString("7");
    s->setze_schluessel(k);
    s->setze_schreibstatus(true);
    s->setze_vadroideinsatz(kundencenter);
    return s;
}

// The record's members the item writes, as one text per member.
QStringList inhalt(const CVDNFehlerort& f)
{
    // Flattens the record into 28 entries (12 texts, the voltage, 15 flags), so that one
    // comparison before and after a step shows whether anything was written. Tabs become '|' to
    // keep the name and key parts readable in a failure message: "Nord\tN1" reads "Nord|N1".
    QStringList t;
    for (const CQString& s :
         {f.gib_uwsw(), f.gib_betriebsmittelname(), f.gib_netzgrp(), f.gib_zwischenstat(), f.gib_undstat(),
          f.gib_plz(), f.gib_gemeindeschluessel(), f.gib_gemeinde(), f.gib_stkabk(), f.gib_meldnum(),
          f.gib_schutz_fehlerorter(), f.gib_schutz_uebergriff()})
        t << QString(s).replace('\t', '|');
    t << QString::number(f.gib_impedanz());
    // Each flag has a fixed place, so the index of the differing entry tells which one changed.
    for (bool b : {f.ist_phase_l1(), f.ist_phase_l2(), f.ist_phase_l3(), f.ist_phase_n(), f.ist_schutz_aus(),
                   f.ist_schutz_t1(), f.ist_schutz_zwang(), f.ist_schutz_ueber(), f.ist_schutz_usausl(),
                   f.ist_schutz_erflprobesch(), f.ist_schutz_awe(), f.ist_diffschutz(), f.ist_buchholzschutz(),
                   f.ist_ssschutz(), f.ist_ueberstr()})
        t << (b ? "1" : "0");
    return t;
}

// Sets every text that inhalt() reads, the voltage, and only three of the 15 flags. With set and
// unset flags mixed, a box tied to the wrong member can show up. Substation and stations are
// stored as name, tab, key in one text.
void fuelle(CVDNFehlerort& f)
{
    f.setze_uwsw(CQString("Nord\tN1"));
    f.setze_betriebsmittelname(CQString("K1"));
    f.setze_netzgrp(CQString("EG A"));
    f.setze_zwischenstat(CQString("Station A\tT1"));
    f.setze_undstat(CQString("Station B\tT2"));
    f.setze_plz(CQString("12345"));
    f.setze_gemeindeschluessel(CQString("GS1"));
    f.setze_gemeinde(CQString("Stadt"));
    f.setze_stkabk(CQString("4711"));
    f.setze_meldnum(CQString("0815"));
    // The text contains a line break. If loading wrote a changed form of it back, the comparison
    // in the loading test would fail.
    f.setze_schutz_fehlerorter(CQString("FO: 5,3\nkm"));
    f.setze_schutz_uebergriff(CQString("Feld 3"));
    f.setze_impedanz(20.0);
    f.setze_phase_l2(true);
    f.setze_schutz_ueber(true);
    f.setze_diffschutz(true);
}

// Fixture for the tests without a database. The lists are dropped before and after each test, so
// that an item here starts with no circuits or stations to offer, whatever ran earlier in the same
// process.
class VadroItem : public ::testing::Test {
protected:
    VadroItem() { vergiss_vadro_listen(); }
    ~VadroItem() override { vergiss_vadro_listen(); }

    // Builds an item without a parent and shows the record in it. The fixture keeps ownership;
    // since the vector holds pointers, an item returned earlier stays valid when further ones are
    // added.
    CFehlerorteItem_vadro* item(CVDNFehlerort* fe)
    {
        fitems.push_back(std::make_unique<CFehlerorteItem_vadro>(nullptr));
        fitems.back()->setze_fehlerort(fe);
        return fitems.back().get();
    }
    std::vector<std::unique_ptr<CFehlerorteItem_vadro>> fitems;
};

// Filling the form changes the same fields whose edits write into the record, so loading must not
// set off that writing. Level 5 is high voltage and 2 stands for the other levels; the two differ
// in hidden groups and in whether station keys can be typed.
TEST_F(VadroItem, LadenSchreibtNichtsUndZeigtDenDatensatz)
{
    for (int spg : {2, 5}) {
        SCOPED_TRACE(spg);
        auto s = neue_stoerung(spg);
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        fuelle(*fe);
        // Taken before the item exists, because showing the record already happens while item()
        // runs.
        const QStringList vorher = inhalt(*fe);
        CFehlerorteItem_vadro* i = item(fe);
        EXPECT_EQ(inhalt(*fe), vorher);
        EXPECT_EQ(i->form.fuwnameEdit->text(), "Nord");
        EXPECT_EQ(i->form.fuwkennEdit->text(), "N1");
        EXPECT_EQ(i->form.fzwischenstatEdit->text(), "Station A");
        EXPECT_EQ(i->form.fo1kenn->text(), "T1");
        EXPECT_EQ(i->form.fo2kenn->text(), "T2");
        EXPECT_EQ(i->form.fspgEdit->text(), "20");
        EXPECT_EQ(i->form.vueber->text(), "Feld 3");
        EXPECT_TRUE(i->form.checkL2->isChecked());
        EXPECT_TRUE(i->form.checkDiffSchutz->isChecked());
        EXPECT_FALSE(i->form.checkL1->isChecked());
        // High voltage: no earth-fault area; other levels: no overreach.
        EXPECT_EQ(i->form.fegebietEdit->isHidden(), spg == 5);
        EXPECT_EQ(i->form.groupBoxUebergriff->isHidden(), spg != 5);
        EXPECT_EQ(i->form.fo1kenn->isEnabled(), spg == 5);
        // Filled place fields can no longer be typed over.
        EXPECT_FALSE(i->form.fPLZEdit->isEnabled());
        // Unset voltage shows empty.
        fe->setze_impedanz(UNGESETZT);
        // A second item is built for the changed record, so this checks loading and not a refresh
        // of the first form.
        EXPECT_EQ(item(fe)->form.fspgEdit->text(), QString());
    }
}

// Runs a table of fields, each with a text to set and a function reading the member it belongs to.
// Level 5 is used, where the station key fields are enabled; the earth-fault area is hidden there
// but still writes its value.
TEST_F(VadroItem, JedesFeldSchreibtSeinenWert)
{
    auto s = neue_stoerung(5);
    CVDNFehlerort* fe = s->neuer_fehlerort(true);
    CFehlerorteItem_vadro* i = item(fe);
    // The order of the rows counts. A name comes before its key because both share one member:
    // after "St 1" it holds "St 1\t", and after the key "T1" it holds "St 1\tT1". The functions
    // read the record when called, not when the table is built.
    const struct {
        QLineEdit* feld;
        const char* text;
        std::function<QString()> wert;
    } faelle[] = {
        {i->form.fstkbezeichnungEdit, "K 7", [fe] { return QString(fe->gib_betriebsmittelname()); }},
        {i->form.fegebietEdit, "EG O'Brien", [fe] { return QString(fe->gib_netzgrp()); }},
        {i->form.fzwischenstatEdit, "St 1", [fe] { return QString(fe->gib_zwischenstat()); }},
        {i->form.fo1kenn, "T1", [fe] { return QString(fe->gib_zwischenstat()); }},
        {i->form.fundstatEdit, "St 2", [fe] { return QString(fe->gib_undstat()); }},
        {i->form.fo2kenn, "T2", [fe] { return QString(fe->gib_undstat()); }},
        {i->form.fPLZEdit, "12345", [fe] { return QString(fe->gib_plz()); }},
        {i->form.fGemeindeschluesselEdit, "GS", [fe] { return QString(fe->gib_gemeindeschluessel()); }},
        {i->form.fGemeindeEdit, "Dorf", [fe] { return QString(fe->gib_gemeinde()); }},
        {i->form.fspgEdit, "110", [fe] { return QString::number(fe->gib_impedanz()); }},
        {i->form.vfehlerorter, "FO 3 km", [fe] { return QString(fe->gib_schutz_fehlerorter()); }},
        {i->form.vueber, "Feld 2", [fe] { return QString(fe->gib_schutz_uebergriff()); }},
        {i->form.fSAPBFMeldungsnummerEdit, "123", [fe] { return QString(fe->gib_stkabk()); }},
        {i->form.fSAPBNMeldungsnummerEdit, "456", [fe] { return QString(fe->gib_meldnum()); }},
        {i->form.fuwnameEdit, "Nord", [fe] { return QString(fe->gib_uwsw()); }},
        {i->form.fuwkennEdit, "N1", [fe] { return QString(fe->gib_uwsw()); }},
    };
    // Matches the table above by position, so a row added there needs its expected text at the
    // same place here.
    const QStringList erwartet = {"K 7", "EG O'Brien", "St 1\t", "St 1\tT1", "St 2\t", "St 2\tT2", "12345", "GS",
                                  "Dorf", "110", "FO 3 km", "Feld 2", "123", "456", "Nord\t", "Nord\tN1"};
    for (size_t n = 0; n < std::size(faelle); ++n) {
        faelle[n].feld->setText(faelle[n].text);
        EXPECT_EQ(faelle[n].wert(), erwartet.at(static_cast<int>(n))) << faelle[n].feld->objectName().toStdString();
    }
    // Emptying clears: the voltage becomes unset, an empty substation leaves
    // no lone tab behind.
    i->form.fspgEdit->clear();
    EXPECT_EQ(fe->gib_impedanz(), UNGESETZT);
    i->form.fspgEdit->setText("abc");
    EXPECT_EQ(fe->gib_impedanz(), UNGESETZT);
    // Clearing only the key drops the name as well: "Nord\tN1" becomes an empty text and not
    // "Nord\t", and the name field follows at once.
    i->form.fuwkennEdit->clear();
    EXPECT_EQ(QString(fe->gib_uwsw()), QString());
    EXPECT_EQ(i->form.fuwnameEdit->text(), QString());

    const struct {
        QCheckBox* kasten;
        std::function<bool()> wert;
    } kaesten[] = {
        {i->form.checkL1, [fe] { return fe->ist_phase_l1(); }},
        {i->form.checkL2, [fe] { return fe->ist_phase_l2(); }},
        {i->form.checkL3, [fe] { return fe->ist_phase_l3(); }},
        {i->form.checkM, [fe] { return fe->ist_phase_n(); }},
        {i->form.checkAUS, [fe] { return fe->ist_schutz_aus(); }},
        {i->form.checkTT1, [fe] { return fe->ist_schutz_t1(); }},
        {i->form.checkZwang, [fe] { return fe->ist_schutz_zwang(); }},
        {i->form.checkUeber, [fe] { return fe->ist_schutz_ueber(); }},
        {i->form.checkUSAusl, [fe] { return fe->ist_schutz_usausl(); }},
        {i->form.checkErflProbesch, [fe] { return fe->ist_schutz_erflprobesch(); }},
        {i->form.checkAWE, [fe] { return fe->ist_schutz_awe(); }},
        {i->form.checkDiffSchutz, [fe] { return fe->ist_diffschutz(); }},
        {i->form.checkBuchholz, [fe] { return fe->ist_buchholzschutz(); }},
        {i->form.checkSS_Schutz, [fe] { return fe->ist_ssschutz(); }},
        {i->form.checkUeberstrTrafo, [fe] { return fe->ist_ueberstr(); }},
    };
    // The record is new, so each box starts off: the first click must set the flag and the second
    // must clear it. A click does nothing on a disabled box, so this also needs the boxes to be
    // enabled.
    for (const auto& k : kaesten) {
        k.kasten->click();
        EXPECT_TRUE(k.wert()) << k.kasten->objectName().toStdString();
        k.kasten->click();
        EXPECT_FALSE(k.wert()) << k.kasten->objectName().toStdString();
    }
    // Overreach: the field follows the box, its text stays.
    i->form.checkUeber->click();
    // The loop above left this box off, so the click before this line switched it on. "Feld 2" is
    // still the text typed through the table.
    EXPECT_TRUE(i->form.vueber->isEnabled());
    EXPECT_TRUE(i->form.vueber->gib_pflicht());
    i->form.checkUeber->click();
    EXPECT_FALSE(i->form.vueber->isEnabled());
    EXPECT_EQ(QString(fe->gib_schutz_uebergriff()), "Feld 2");
}

// The rule is to keep leading digits 0 to 9, at most twelve, and stop at the first other
// character. "12a34" gives "12", "A123" gives nothing, 15 digits are cut to 12, and leading zeros
// stay because the number is handled as text. Arabic digits do not count, though Unicode classes
// them as digits.
TEST_F(VadroItem, SapNummernBehaltenNurDieFuehrendenZiffern)
{
    const struct {
        const char *eingabe, *ergebnis;
    } faelle[] = {
        {"12a34", "12"}, {"A123", ""}, {"123456789012345", "123456789012"}, {"0042", "0042"}, {"", ""}, {"١٢", ""},
    };
    auto s = neue_stoerung(2);
    CVDNFehlerort* fe = s->neuer_fehlerort(true);
    CFehlerorteItem_vadro* i = item(fe);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        // The free function and the field must agree: the field corrects its own text as well as
        // the record, so the user sees what is stored.
        EXPECT_EQ(sap_meldungsnummer(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.ergebnis));
        i->form.fSAPBFMeldungsnummerEdit->setText(QString::fromUtf8(f.eingabe));
        EXPECT_EQ(i->form.fSAPBFMeldungsnummerEdit->text(), QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(QString(fe->gib_stkabk()), QString::fromUtf8(f.ergebnis));
    }
    i->form.fSAPBNMeldungsnummerEdit->setText("12");
    // After setText the cursor stands at the end, so this makes "12x", as typing would. The
    // correction brings field and record back to "12".
    i->form.fSAPBNMeldungsnummerEdit->insert("x");
    EXPECT_EQ(QString(fe->gib_meldnum()), "12");
    EXPECT_EQ(i->form.fSAPBNMeldungsnummerEdit->text(), "12");
}

// Covers two ways to a read-only form: the fault has no write status before the item is built, or
// the item is switched off afterwards. It checks that the widgets are disabled and also that the
// slots behind them refuse to write.
TEST_F(VadroItem, SchreibgeschuetztNimmtKeineEingabeAn)
{
    enum Art { Gesperrt, NichtBearbeitbar };
    for (Art art : {Gesperrt, NichtBearbeitbar}) {
        SCOPED_TRACE(art);
        auto s = neue_stoerung(2);
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        fuelle(*fe);
        // A filled postal code disables its field even in an editable form. Only with an empty one
        // does the check below show that the read-only state does it.
        fe->setze_plz(CQString());
        if (art == Gesperrt) s->setze_schreibstatus(false);
        CFehlerorteItem_vadro* i = item(fe);
        if (art == NichtBearbeitbar) i->setze_bearbeitbar(false);
        const QStringList vorher = inhalt(*fe);
        for (QWidget* w : i->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w))
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        }
        // setText still emits its change signal on a disabled field, so the handlers run and must
        // themselves leave the record alone.
        for (QLineEdit* e : i->findChildren<QLineEdit*>()) e->setText("99x");
        // click() would do nothing on a disabled box, so the signal is emitted directly to reach
        // the handler.
        for (QCheckBox* k : i->findChildren<QCheckBox*>()) QMetaObject::invokeMethod(k, "released");
        // Called directly, since the disabled buttons would not lead here. Index 0 also has no
        // entry behind it, because the lists are empty in this fixture.
        i->fegebietexternSlot();
        i->czwischenstatSlot(0);
        i->cstkbezeichnungSlot(0);
        i->fuwkennSlot();
        i->fegebietSlot();
        EXPECT_EQ(inhalt(*fe), vorher);
    }
}

// Switching editing back on must work out each field's state again instead of enabling everything.
// The postal code is filled and stays locked, the empty municipality opens, and the station keys
// open only at level 5.
TEST_F(VadroItem, BearbeitbarWiederGibtNurPassendeFelderFrei)
{
    for (int spg : {2, 5}) {
        SCOPED_TRACE(spg);
        auto s = neue_stoerung(spg);
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        fe->setze_plz(CQString("12345"));
        CFehlerorteItem_vadro* i = item(fe);
        i->setze_bearbeitbar(false);
        i->setze_bearbeitbar(true);
        EXPECT_TRUE(i->form.fuwnameEdit->isEnabled());
        EXPECT_TRUE(i->form.checkL1->isEnabled());
        EXPECT_FALSE(i->form.fPLZEdit->isEnabled());
        EXPECT_TRUE(i->form.fGemeindeEdit->isEnabled());
        EXPECT_EQ(i->form.fo1kenn->isEnabled(), spg == 5);
        EXPECT_EQ(i->form.fo2kenn->isEnabled(), spg == 5);
        // Empty lists: their buttons stay off.
        EXPECT_FALSE(i->form.fstkbezButton->isEnabled());
        EXPECT_FALSE(i->form.fzwischenstatButton->isEnabled());
        EXPECT_FALSE(i->form.vueber->isEnabled());
        // With the box now on, switching to editable again must leave the overreach field enabled:
        // its state follows the box, not the earlier call.
        i->form.checkUeber->click();
        i->setze_bearbeitbar(true);
        EXPECT_TRUE(i->form.vueber->isEnabled());
    }
}

// Without a record or fault, the slots, the dialogs and the field handlers must return without
// effect. The number label does not depend on a record and still works.
TEST_F(VadroItem, OhneDatensatzOderStoerungBleibtEsStill)
{
    CFehlerorteItem_vadro leer(nullptr);
    leer.fuwnameTextSlot();
    leer.fegebietexternSlot();
    leer.zeige_uw();
    leer.cstkbezeichnungSlot(0);
    leer.setze_fehlerort(nullptr);
    leer.form.fuwnameEdit->setText("x");
    leer.form.checkL1->click();
    EXPECT_EQ(leer.gib_fehlerort(), nullptr);
    leer.setze_nummer(3);
    EXPECT_EQ(leer.form.fnrLabel->text(), "3");
}

// With the customer's tables.
class VadroItemDb : public CVadroDatenbankTest {
protected:
    // When the base class did not get its database ready, nothing is changed here, and the tests
    // return early on the same flag. Otherwise the current customer version is kept for TearDown
    // and version 1 is set in both places that hold one.
    void SetUp() override
    {
        CVadroDatenbankTest::SetUp();
        if (!fbereit) return;
        fkv = gib_kundenversion();
        setze_infobasis_kundenversion(1);
        setze_kundenversion(1);
    }
    void TearDown() override
    {
        // Items go before faults, because they point to records that belong to the faults.
        fitems.clear();
        fstoerungen.clear();
        if (fbereit) {
            setze_infobasis_kundenversion(fkv);
            setze_kundenversion(fkv);
        }
        CVadroDatenbankTest::TearDown();
    }
    // The fixture owns the fault, so tests can use the plain pointer, and the records taken from
    // it, until TearDown.
    CStoerung* stoerung(int spg)
    {
        fstoerungen.push_back(neue_stoerung(spg));
        return fstoerungen.back().get();
    }
    CFehlerorteItem_vadro* item(CVDNFehlerort* fe)
    {
        fitems.push_back(std::make_unique<CFehlerorteItem_vadro>(nullptr));
        if (fe) fitems.back()->setze_fehlerort(fe);
        return fitems.back().get();
    }
    // A substation "Nord" (N1) whose circuit K1 (20 kV) has the stations
    // T1 .. Tn, and a circuit K2 (10 kV) with one station.
    void netz(int stationen)
    {
        // The number in the station name is padded to two digits, so that order by text equals
        // order by number, which the menu indexes in the tests rely on. For n = 3 the row has
        // "Station 03", key T3, municipality "Ort 3" with key GS3, and postal code 10003.
        for (int n = 1; n <= stationen; ++n)
            ms({"KC Nord", "Nord", "N1", "EG A", "20", "K1", QString("GS%1").arg(n), QString("Ort %1").arg(n),
                QString("Station %1").arg(n, 2, 10, QChar('0')), QString("T%1").arg(n), QString("1000%1").arg(n)});
        ms({"KC Nord", "Nord", "N1", "EG B", "10", "K2", "", "", "Station K2", "TK2"});
        ms({"KC Nord", "Süd", "S1", "EG C", "20", "K9"});
        // The same substation name with another key in the high-voltage table. A lookup in the
        // wrong table shows up as N1 instead of HN1.
        hs({"KC Nord", "Nord", "HN1", "EG H", "110", "H1"});
        // Reads the lists only after all rows are in; an empty text means it worked. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(QString(CVadro_stationen::lese_daten(7, true)), QString());
        ASSERT_EQ(QString(CVadro_stationen::lese_daten(7, false)), QString());
    }

    unsigned fkv = 0;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::unique_ptr<CFehlerorteItem_vadro>> fitems;
};

// A location without a substation takes substation and circuit from the fault's other locations
// when it is shown, and this writes into the record. With the write status or the write rights
// missing, neither the record nor the form may receive anything.
TEST_P(VadroItemDb, NeuerFehlerortUebernimmtUmspannwerkUndKreisEinesAnderen)
{
    if (!fbereit) return;
    netz(2);
    enum Art { Offen, Gesperrt, OhneRecht };
    for (Art art : {Offen, Gesperrt, OhneRecht}) {
        SCOPED_TRACE(art);
        CStoerung* s = stoerung(2);
        s->setze_droenmel_betriebsstelle(CQString("EG Stoerung"));
        // This location has no substation, so the name can only come from the second one. That one
        // has the key ALT, which the tables do not know.
        CVDNFehlerort* erster = s->neuer_fehlerort(true);
        erster->setze_betriebsmittelname(CQString("K1"));
        erster->setze_impedanz(20.0);
        CVDNFehlerort* zweiter = s->neuer_fehlerort(true);
        zweiter->setze_uwsw(CQString("Nord\tALT"));
        zweiter->setze_betriebsmittelname(CQString("K1"));
        zweiter->setze_zwischenstat(CQString("Station 01\tT1"));
        CVDNFehlerort* neu = s->neuer_fehlerort(true);
        neu->setze_zwischenstat(CQString("Station 02\tT2"));
        if (art == Gesperrt) s->setze_schreibstatus(false);
        if (art == OhneRecht) s->setze_schreibrechte(false);
        const QStringList vorher = inhalt(*neu);
        CFehlerorteItem_vadro* i = item(neu);
        if (art != Offen) {
            EXPECT_EQ(inhalt(*neu), vorher);
            EXPECT_EQ(i->form.fuwnameEdit->text(), QString());
            continue;
        }
        // Only the name "Nord" is taken from the second location; the key is the N1 that the
        // tables have for it, not ALT.
        EXPECT_EQ(QString(neu->gib_uwsw()), "Nord\tN1");
        EXPECT_EQ(QString(neu->gib_betriebsmittelname()), "K1");
        EXPECT_EQ(neu->gib_impedanz(), 20.0);
        // The area comes from the fault itself and not from the circuit's table row, which would
        // give "EG A".
        EXPECT_EQ(QString(neu->gib_netzgrp()), "EG Stoerung");
        // The place of the record's station.
        EXPECT_EQ(QString(neu->gib_plz()), "10002");
        EXPECT_EQ(QString(neu->gib_gemeinde()), "Ort 2");
        EXPECT_FALSE(i->form.fPLZEdit->isEnabled());
        EXPECT_EQ(i->form.fspgEdit->text(), "20");
        // K1 and K2 belong to Nord; K9 belongs to Süd and is not offered. The two stations are
        // those of K1.
        EXPECT_EQ(i->gib_anz_stkbez(), 2);
        EXPECT_EQ(i->gib_anz_stationen(), 2);
        EXPECT_TRUE(i->form.fzwischenstatButton->isEnabled());
        // The sibling keeps what it had.
        EXPECT_EQ(QString(zweiter->gib_uwsw()), "Nord\tALT");
    }
}

// Choosing a circuit sets three things together: its name, its voltage and the list of its
// stations. The menu and the dialog must lead to the same result, so the test goes from K2 by menu
// back to K1 by dialog.
TEST_P(VadroItemDb, KreisAusMenueOderDialog)
{
    if (!fbereit) return;
    netz(1);
    CStoerung* s = stoerung(2);
    CVDNFehlerort* fe = s->neuer_fehlerort(true);
    CFehlerorteItem_vadro* i = item(fe);
    // A name found in the tables brings its key along. In the fixture without tables the same
    // input gives "Nord" with an empty key.
    i->form.fuwnameEdit->setText("Nord");
    EXPECT_EQ(QString(fe->gib_uwsw()), "Nord\tN1");
    EXPECT_EQ(i->form.fuwkennEdit->text(), "N1");
    ASSERT_EQ(i->form.fstkbezButton->menu(), i->gib_menu_stkbez());
    const QList<QAction*> eintraege = i->gib_menu_stkbez()->actions();
    ASSERT_EQ(eintraege.size(), 2);
    // Qt menus show the part after a tab in the shortcut column, so the voltage stands in a column
    // of its own.
    EXPECT_EQ(eintraege.at(0)->text(), "K1\t20");
    EXPECT_TRUE(i->form.fstkbezButton->isEnabled());
    eintraege.at(1)->trigger();
    EXPECT_EQ(QString(fe->gib_betriebsmittelname()), "K2");
    EXPECT_EQ(fe->gib_impedanz(), 10.0);
    EXPECT_EQ(i->form.fspgEdit->text(), "10");
    ASSERT_EQ(i->gib_anz_stationen(), 1);
    EXPECT_EQ(i->gib_menu_zwischenstat()->actions().at(0)->text(), "Station K2\tTK2");

    // Has to exist before the slot runs, as the dialog is answered during that call. It also
    // records the title, headers and marked rows the dialog was shown with.
    CTabellenAntwort antwort("K1");
    i->fstkbezButtonSlot();
    ASSERT_TRUE(antwort.gezeigt);
    EXPECT_EQ(antwort.gezeigt->titel, "Auswahl Skr./Feld-Name");
    EXPECT_EQ(antwort.gezeigt->koepfe, QStringList({"Skr./Feld-Name", "Spannung"}));
    EXPECT_EQ(antwort.gezeigt->markiert, QStringList({"K2"}));
    EXPECT_EQ(QString(fe->gib_betriebsmittelname()), "K1");
    EXPECT_EQ(fe->gib_impedanz(), 20.0);
    EXPECT_EQ(i->gib_anz_stationen(), 1);
    EXPECT_TRUE(i->form.fzwischenstatButton->isEnabled());

    // A typed circuit that the substation does not have offers no stations.
    i->form.fstkbezeichnungEdit->setText("K1x");
    EXPECT_FALSE(i->form.fzwischenstatButton->isEnabled());
    EXPECT_EQ(i->gib_anz_stationen(), 0);
}

// Checks both sides of the limit: with 20 stations the button carries a menu, with 21 it has none
// and a click opens the dialog.
TEST_P(VadroItemDb, StationenBisZwanzigImMenueDarueberImDialog)
{
    if (!fbereit) return;
    for (int anzahl : {20, 21}) {
        SCOPED_TRACE(anzahl);
        SetUp();
        netz(anzahl);
        CStoerung* s = stoerung(2);
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        fe->setze_uwsw(CQString("Nord\tN1"));
        fe->setze_betriebsmittelname(CQString("K1"));
        CFehlerorteItem_vadro* i = item(fe);
        ASSERT_EQ(i->gib_anz_stationen(), anzahl);
        if (anzahl == 20) {
            ASSERT_EQ(i->form.fzwischenstatButton->menu(), i->gib_menu_zwischenstat());
            ASSERT_EQ(i->gib_menu_undstat()->actions().size(), 20);
            // Index 2 is the third station, "Station 03"; index 4 below is "Station 05".
            i->gib_menu_zwischenstat()->actions().at(2)->trigger();
            i->gib_menu_undstat()->actions().at(4)->trigger();
            EXPECT_EQ(QString(fe->gib_zwischenstat()), "Station 03\tT3");
            EXPECT_EQ(QString(fe->gib_undstat()), "Station 05\tT5");
            EXPECT_EQ(i->form.fo1kenn->text(), "T3");
            // The place follows the first station. The second one, though chosen later, does not
            // change it to 10005.
            EXPECT_EQ(QString(fe->gib_plz()), "10003");
            EXPECT_EQ(QString(fe->gib_gemeindeschluessel()), "GS3");
            EXPECT_FALSE(i->form.fGemeindeEdit->isEnabled());
        } else {
            EXPECT_EQ(i->form.fzwischenstatButton->menu(), nullptr);
            CTabellenAntwort antwort("Station 21\tT21");
            i->form.fzwischenstatButton->click();
            ASSERT_TRUE(antwort.gezeigt);
            EXPECT_EQ(antwort.gezeigt->titel, "Auswahl Stationsname");
            EXPECT_EQ(antwort.gezeigt->koepfe, QStringList({"Stationsname"}));
            EXPECT_EQ(QString(fe->gib_zwischenstat()), "Station 21\tT21");
            EXPECT_EQ(i->form.fzwischenstatEdit->text(), "Station 21");
            EXPECT_EQ(QString(fe->gib_gemeinde()), "Ort 21");
        }
        // Emptying the station's name empties its key and place as well.
        i->form.fzwischenstatEdit->clear();
        EXPECT_EQ(QString(fe->gib_zwischenstat()), QString());
        EXPECT_EQ(QString(fe->gib_plz()), QString());
        EXPECT_TRUE(i->form.fPLZEdit->isEnabled());
        TearDown();
    }
}

// The two buttons open dialogs with swapped columns, and the answer names a row by its first
// column: "S1" by key, "Süd" by name. Whichever way is taken, the record must hold the name first,
// then the key.
TEST_P(VadroItemDb, UmspannwerkNachKennungUndNachNameGleich)
{
    if (!fbereit) return;
    netz(1);
    for (bool nach_kennung : {true, false}) {
        SCOPED_TRACE(nach_kennung);
        CStoerung* s = stoerung(2);
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        CFehlerorteItem_vadro* i = item(fe);
        CTabellenAntwort antwort(nach_kennung ? "S1" : "Süd");
        if (nach_kennung)
            i->form.fuwkennButton->click();
        else
            i->form.fuwnameButton->click();
        ASSERT_TRUE(antwort.gezeigt);
        EXPECT_EQ(antwort.gezeigt->titel, nach_kennung ? "Auswahl UW/SH/SST" : "Stationsauswahl");
        EXPECT_EQ(antwort.gezeigt->koepfe,
                  nach_kennung ? QStringList({"Kennung", "Name"}) : QStringList({"Name", "Kennung"}));
        EXPECT_EQ(QString(fe->gib_uwsw()), "Süd\tS1");
        EXPECT_EQ(i->form.fuwkennEdit->text(), "S1");
        EXPECT_EQ(i->form.fuwnameEdit->text(), "Süd");
        EXPECT_EQ(i->gib_anz_stkbez(), 1);
        // Cancelled: nothing changes.
        CTabellenAntwort abbruch;
        i->form.fuwkennButton->click();
        EXPECT_EQ(QString(fe->gib_uwsw()), "Süd\tS1");
    }
    // High voltage takes the other table.
    CStoerung* hs_fall = stoerung(5);
    CVDNFehlerort* fe = hs_fall->neuer_fehlerort(true);
    CFehlerorteItem_vadro* i = item(fe);
    i->form.fuwnameEdit->setText("Nord");
    EXPECT_EQ(QString(fe->gib_uwsw()), "Nord\tHN1");
    EXPECT_EQ(i->gib_anz_stkbez(), 1);
    // The circuit H1 has no stations in the tables. Those of the medium-voltage "Nord" must not
    // appear here.
    EXPECT_EQ(i->gib_anz_stationen(), 0);
}

// The area can come from the dialog or from the fault's own entry through fegebietexternSlot().
// Both write the record and the field.
TEST_P(VadroItemDb, ErdschlussgebietAusDialogUndVomReiter)
{
    if (!fbereit) return;
    netz(1);
    sql("DELETE FROM ux_egebiet");
    // Gives "EG A" the number 17 for the year and network of the test's fault. "EG B" gets no row,
    // so the dialog shows its name in the number column too. "EG C" belongs to Süd and is not
    // listed.
    sql("INSERT INTO ux_egebiet (stid, jahr, nummer, egebiet, netz_nr) VALUES (1, 2024, '17', 'EG A', '7')");
    CStoerung* s = stoerung(2);
    CVDNFehlerort* fe = s->neuer_fehlerort(true);
    fe->setze_uwsw(CQString("Nord\tN1"));
    CFehlerorteItem_vadro* i = item(fe);
    CTabellenAntwort antwort("EG B");
    i->form.fegebietButton->click();
    ASSERT_TRUE(antwort.gezeigt);
    EXPECT_EQ(antwort.gezeigt->titel, "Auswahl E-Gebiet");
    EXPECT_EQ(antwort.gezeigt->zeilen, (QList<QStringList>{{"EG A", "17"}, {"EG B", "EG B"}}));
    EXPECT_EQ(QString(fe->gib_netzgrp()), "EG B");
    EXPECT_EQ(i->form.fegebietEdit->text(), "EG B");

    s->setze_droenmel_betriebsstelle(CQString("EG Reiter"));
    i->fegebietexternSlot();
    EXPECT_EQ(QString(fe->gib_netzgrp()), "EG Reiter");
    EXPECT_EQ(i->form.fegebietEdit->text(), "EG Reiter");
    // An empty entry at the fault does not wipe out the area already in the record.
    s->setze_droenmel_betriebsstelle(CQString());
    i->fegebietexternSlot();
    EXPECT_EQ(QString(fe->gib_netzgrp()), "EG Reiter");
}

// Given a fault by setze_stoerung() instead of a record, the item works as a generator: it shows
// the location's substation and circuit read-only, hides the other groups, and keeps a choice in
// the form without writing it.
TEST_P(VadroItemDb, GeneratorSchreibtNichtsUndMeldetDenKreis)
{
    if (!fbereit) return;
    netz(1);
    CStoerung* s = stoerung(2);
    CVDNFehlerort* fe = s->neuer_fehlerort(true);
    fe->setze_uwsw(CQString("Nord\tN1"));
    fe->setze_betriebsmittelname(CQString("K2"));
    const QStringList vorher = inhalt(*fe);
    CFehlerorteItem_vadro i(nullptr);
    // Connected before the fault is set, so that a signal sent while the form is being filled
    // would be counted as well.
    QSignalSpy signale(&i, &CFehlerorteItem_vadro::wert_geandert_signal);
    i.setze_stoerung(s);
    EXPECT_TRUE(i.ist_generator());
    EXPECT_EQ(i.form.fuwnameEdit->text(), "Nord");
    EXPECT_EQ(i.form.fuwkennEdit->text(), "N1");
    EXPECT_EQ(i.form.fstkbezeichnungEdit->text(), "K2");
    EXPECT_TRUE(i.form.fuwnameEdit->isReadOnly());
    EXPECT_TRUE(i.form.groupBoxSchutzdaten->isHidden());
    EXPECT_TRUE(i.form.fzwischenstatEdit->isHidden());
    EXPECT_EQ(signale.count(), 0);
    i.gib_menu_stkbez()->actions().at(0)->trigger();
    EXPECT_EQ(signale.count(), 1);
    EXPECT_EQ(i.form.fstkbezeichnungEdit->text(), "K1");
    CTabellenAntwort antwort("K2");
    // Unlike the menu choice, the choice by dialog changes the field without sending the signal,
    // so the count stays at 1.
    i.fstkbezButtonSlot();
    EXPECT_EQ(i.form.fstkbezeichnungEdit->text(), "K2");
    EXPECT_EQ(signale.count(), 1);
    EXPECT_EQ(inhalt(*fe), vorher);
}

TEST_P(VadroItemDb, FormPasstUndBild)
{
    if (!fbereit) return;
    netz(3);
    CStoerung* s = stoerung(5);
    CVDNFehlerort* fe = s->neuer_fehlerort(true);
    fuelle(*fe);
    // Replaces the substation and circuit from fuelle() with ones that the high-voltage table has.
    fe->setze_uwsw(CQString("Nord\tHN1"));
    fe->setze_betriebsmittelname(CQString("H1"));
    CFehlerorteItem_vadro* i = item(fe);
    i->setze_nummer(1);
    EXPECT_EQ(i->objectName(), "CFehlerorteItem_vadro");
    EXPECT_EQ(i->windowTitle(), "CFehlerorteItem_vadro");
    const QColor fremd = gib_sv_farbe_nichtvdn().gib_qcolor();
    // These nine fields carry the special background colour; the station key field checked after
    // them must not.
    for (QLineEdit* e : {i->form.fuwkennEdit, i->form.fuwnameEdit, i->form.fstkbezeichnungEdit, i->form.fegebietEdit,
                         i->form.fzwischenstatEdit, i->form.fundstatEdit, i->form.fspgEdit,
                         i->form.fSAPBFMeldungsnummerEdit, i->form.fSAPBNMeldungsnummerEdit})
        EXPECT_EQ(e->palette().color(e->backgroundRole()), fremd) << e->objectName().toStdString();
    EXPECT_NE(i->form.fo1kenn->palette().color(i->form.fo1kenn->backgroundRole()), fremd);
    // Shown first, since Qt settles the layout and final sizes on showing, and the check for
    // cut-off texts depends on them.
    i->show();
    EXPECT_TRUE(pruefe_texte_passen(i));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving an image does not create missing folders. The picture is only stored for viewing and
    // not compared with another.
    QDir().mkpath(ablage);
    EXPECT_TRUE(i->grab().save(ablage + QStringLiteral("/fehlerortitem_vadro.png")));
}

// Follows the whole path: register the items, choose the kind for the fault, run its preparation
// if it has one, and let the container build the item. Levels 2 and 5 must give the Vadro item,
// level 0 the low-voltage one.
TEST_P(VadroItemDb, ImContainerJeSpannungDieRichtigeKlasse)
{
    if (!fbereit) return;
    netz(1);
    registriere_fehlerortitems_vadro();
    for (int spg : {2, 5, 0}) {
        SCOPED_TRACE(spg);
        CStoerung* s = stoerung(spg);
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        fe->setze_uwsw(CQString("Nord\tN1"));
        const std::optional<EKundenitem> art = waehle_kundenitem(1, *s);
        ASSERT_TRUE(art);
        const SKundenitemArt* herstellung = gib_kundenitem_art(*art);
        ASSERT_NE(herstellung, nullptr);
        // The preparation step is optional, and the low-voltage kind has none. An empty text as
        // result means success.
        if (herstellung->vorbereiten) EXPECT_EQ(QString(herstellung->vorbereiten(*s, nullptr)), QString());
        CFehlerortContainerWidget c(nullptr, CQString("CFehlerortContainerWidget"));
        c.setze_stoerung(s);
        const auto kunden = c.gib_kundenitems();
        ASSERT_EQ(kunden.size(), 1u);
        if (spg == 0) {
            EXPECT_EQ(*art, EKundenitem::ns_vadro);
            EXPECT_FALSE(herstellung->vorbereiten);
            auto* ns = dynamic_cast<CFehlerorteItem_ns_vadro*>(kunden[0]);
            ASSERT_NE(ns, nullptr);
            EXPECT_EQ(ns->gib_fehlerort(), fe);
        } else {
            auto* v = dynamic_cast<CFehlerorteItem_vadro*>(kunden[0]);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->gib_fehlerort(), fe);
            EXPECT_EQ(v->form.fuwnameEdit->text(), "Nord");
            EXPECT_EQ(v->form.fnrLabel->text(), "1");
            // The container must pass the state on to the items it holds.
            c.setze_bearbeitbar(false);
            EXPECT_FALSE(v->form.fuwnameEdit->isEnabled());
        }
    }
    // The registrations are not tied to the container and would outlast this test, so both are
    // taken back.
    entferne_kundenitem_registrierung(EKundenitem::vadro);
    entferne_kundenitem_registrierung(EKundenitem::ns_vadro);
}

// Runs each TEST_P of VadroItemDb once, with SQLite; a further value here would repeat them all
// for that database. The VadroItem tests take no parameter and are not affected.
INSTANTIATE_TEST_SUITE_P(Datenbanken, VadroItemDb, ::testing::Values(CZevavTestDatenbank::SQLite), zevav_art_name);

}  // namespace
