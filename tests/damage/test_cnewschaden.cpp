// The new-damage dialog: years, operators and networks of the loaded
// network records, the proposed number, the copy's number against every
// damage of the network, the checks of the inputs, the operator kept over a
// change of year, and the editor list.
#include "tests/damage/schadenform_testhilfe.h"

#include "damage/cnewschaden.h"
#include "damage/csettingschaden.h"

#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

using namespace schadenform_test;

namespace {

// The tests drive the dialog without running it modally: they fill the global network and damage
// lists, construct CNewSchaden, set its child widgets by object name and call its slots and
// check() directly. The lists have to be filled before the dialog is built, because the proposed
// number and the combo boxes are read straight after construction. Results are taken from the
// proposed number, the dialog key, the damage returned by gib_schaden() and the recorded message
// boxes. Faults registered by a test are owned by the fixture and must leave the global list
// before they are destroyed.
class NeuerSchaden : public FormTest {
protected:
    // The base set-up runs first; then the global user management flag is saved and switched off,
    // so that TearDown can give later tests in the same process the value they had.
    void SetUp() override
    {
        FormTest::SetUp();
        fbenutzerverwaltung = mit_benutzerverwaltung();
        setze_mit_benutzerverwaltung(false);
    }
    // Undoes SetUp in reverse: the test's own faults leave the global list first, and the base
    // fixture is taken down last.
    void TearDown() override
    {
        TearDown2();
        setze_mit_benutzerverwaltung(fbenutzerverwaltung);
        FormTest::TearDown();
    }
    // Searches the dialog's children recursively by object name and type. A wrong name or a wrong
    // type gives nullptr and a failure that does not stop the test, so callers that dereference
    // the result at once depend on the name being right.
    template <class W = QWidget>
    static W* kind(const CNewSchaden& d, const char* name)
    {
        W* w = d.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A fault of the network in the fault list; its first location lists
    // the damage numbers.
    CVDNFehlerort* fehlerort(const std::shared_ptr<CGGDatensatz>& n, const char* nummer,
                             std::initializer_list<const char*> schaeden)
    {
        auto st = std::make_unique<CStoerung>(1, 2);
        st->setze_gg(n);
        st->setze_o(CQString(nummer));
        auto* fo = new CVDNFehlerort(st.get());
        for (const char* s : schaeden) fo->fuege_schadennr_hinzu(CQString(s));
        st->gib_fehlerorte().push_back(fo);
        // The raw pointer has to be taken before the move in the next step, since st is null
        // afterwards. Moving the unique_ptr leaves the fault at its address, so the entry in the
        // global list stays valid.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fo;
    }
    // The global list holds plain pointers, so each fault is erased from it by address before
    // clear() destroys the objects. Entries that this fixture did not add are kept.
    void TearDown2()
    {
        auto& alle = gib_alle_stoerungen();
        for (const auto& st : fstoerungen) alle.erase(std::remove(alle.begin(), alle.end(), st.get()), alle.end());
        fstoerungen.clear();
    }
    // Owns the faults whose addresses stand in the global list; an element may be destroyed only
    // after its address has been erased there.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    static QString vorschlag(const CNewSchaden& d) { return kind<QLineEdit>(d, "fschadensnr")->text(); }
    bool fbenutzerverwaltung = false;
};

// The expected numbers fit one pattern: "S", the last two characters of the network number, then a
// counter of at least two digits. So 4711 gives S11 and 01, while the one-character number 7 gives
// S7 and 01.
TEST_F(NeuerSchaden, VorschlagNachNetznummer)
{
    auto n = netz("4711");
    {
        CNewSchaden d(nullptr, CQString("newevent"));
        EXPECT_EQ(vorschlag(d), QStringLiteral("S1101"));
        // isHidden() is asked instead of isVisible() because the dialog is never shown here, and
        // isVisible() would be false for every child in both states.
        EXPECT_TRUE(kind<QLabel>(d, "textzuletzt")->isHidden());
        EXPECT_EQ(kind<QComboBox>(d, "fjahrCombo")->currentText(), QStringLiteral("2021"));
        // With a single network there is only one year and one operator to choose from, and both
        // boxes are expected to be locked.
        EXPECT_FALSE(kind<QComboBox>(d, "fjahrCombo")->isEnabled());
        EXPECT_FALSE(kind<QComboBox>(d, "fnbCombo")->isEnabled());
        EXPECT_EQ(kind<QComboBox>(d, "fnetzCombo")->currentText(), QStringLiteral("4711 (20 kV kompensiert) Mitte"));
    }
    // Takes S1101 to S1109, so the next proposal has to carry into the tens: S1110, not S11010.
    // The temporary byte array lives until the call has ended, which keeps the pointer from
    // constData() valid.
    for (int i = 1; i <= 9; ++i) schaden(n, QStringLiteral("S110%1").arg(i).toLatin1().constData());
    {
        CNewSchaden d(nullptr, CQString("newevent"));
        EXPECT_EQ(vorschlag(d), QStringLiteral("S1110"));
        EXPECT_FALSE(kind<QLabel>(d, "textzuletzt")->isHidden());
    }
    // Both lists are emptied so that 7 is the only network on offer and its counter starts again
    // at 01.
    gib_netzliste().clear();
    CSchaeden::loesche_alle_schaeden();
    netz("7");
    CNewSchaden d(nullptr, CQString("newevent"));
    EXPECT_EQ(vorschlag(d), QStringLiteral("S701"));
}

TEST_F(NeuerSchaden, KopieGegenAlleSchaedenDesNetzes)
{
    auto n = netz("4711");
    CSchaden* quelle = schaden(n, "S1101");
    quelle->setze_string(e_d_s_komponente, CQString("K-3"));
    // Occupies the first suffix. With S1101-1 free the copy would be expected to get that number;
    // now the search has to go on to -2.
    schaden(n, "S1101-1");
    CNewSchaden d(nullptr, CQString("kopiere_schaden"));
    d.setze_vorlage(quelle);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Kopiere Schaden"));
    // "S1101-1" is taken by another damage of the network.
    EXPECT_EQ(vorschlag(d), QStringLiteral("S1101-2"));

    // check() does the work of the confirm button: it validates the inputs, creates the damage and
    // accepts the dialog, which is why result() can be read without exec().
    d.check();
    CSchaden* kopie = d.gib_schaden();
    ASSERT_NE(kopie, nullptr);
    ASSERT_NE(kopie, quelle);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(kopie->gib_nummer(), CQString("S1101-2"));
    EXPECT_EQ(kopie->gib_string(e_d_s_komponente), CQString("K-3"));
    EXPECT_EQ(kopie->gib_ersteller(), CQString("Anna"));
    EXPECT_EQ(kopie->gib_aktuellanwender(), CQString("Anna"));
    EXPECT_FALSE(kopie->gib_erstellzeit().ist_ungueltig());
    // An id of -1 marks a damage that has no database row yet. The dialog only creates the object
    // and enters it in the list in memory.
    EXPECT_EQ(kopie->gib_id(), -1);
    const auto& liste = CSchaeden::gib_liste();
    EXPECT_NE(std::find(liste.begin(), liste.end(), kopie), liste.end());
}

TEST_F(NeuerSchaden, EingabenWerdenGeprueft)
{
    auto n = netz("4711");
    auto anderes = netz("4712", 2021, "10042", "Nord");
    schaden(n, "S1105");
    // Each row breaks one rule and names the message expected for it. The blank rows show that
    // spaces alone count as empty, and " S1105 " shows that outer spaces do not hide a duplicate
    // of S1105.
    const struct {
        const char* anwender;
        const char* nummer;
        const char* meldung;
    } faelle[] = {
        {"  ", "S1101", "Angabe für Anwender/Bearbeiter fehlt !"},
        {"Anna", "   ", "Bitte geben Sie eine Schadennr. an!!"},
        {"Anna", "S1105", "Schadennr. existiert bereits beim angegebenen Netz!"},
        {"Anna", " S1105 ", "Schadennr. existiert bereits beim angegebenen Netz!"},
    };
    for (const auto& f : faelle) {
        // A fresh dialog for each row keeps the inputs of one case from reaching the next.
        CNewSchaden d(nullptr, CQString("newevent"));
        kind<QComboBox>(d, "fnetzCombo")->setCurrentIndex(0);
        // The slot is called by hand after the index is set, so the test does not depend on which
        // signal of the combo box the dialog listens to.
        d.netz_slot(0);
        ASSERT_EQ(d.gib_dialogschluessel().schluessel.netz_nr, CQString("4711"));
        kind<QComboBox>(d, "eAnwender")->setEditText(QString::fromUtf8(f.anwender));
        // The number is entered after the network has been chosen, because choosing a network puts
        // a new proposal into this field and would overwrite it.
        kind<QLineEdit>(d, "fschadensnr")->setText(QString::fromLatin1(f.nummer));
        orvesta::test::CBoxAntworten boxen;
        d.check();
        QApplication::processEvents();
        EXPECT_EQ(d.gib_schaden(), nullptr) << f.meldung;
        // The size is asserted before front() is used, and exactly one box also means that a
        // refused input is reported once.
        ASSERT_EQ(boxen.texte().size(), 1) << f.meldung;
        EXPECT_EQ(boxen.texte().front(), QString::fromUtf8(f.meldung));
    }
    // The same number for another network is accepted.
    CNewSchaden d(nullptr, CQString("newevent"));
    // The entries go on with voltage, earthing and description after the number, so only the start
    // is compared. findText() returns -1 when nothing matches, which the next check catches.
    const int i = kind<QComboBox>(d, "fnetzCombo")->findText(QStringLiteral("4712"), Qt::MatchStartsWith);
    ASSERT_GE(i, 0);
    d.netz_slot(i);
    kind<QComboBox>(d, "eAnwender")->setEditText(QStringLiteral("Carla"));
    kind<QLineEdit>(d, "fschadensnr")->setText(QStringLiteral("S1105"));
    d.check();
    ASSERT_NE(d.gib_schaden(), nullptr);
    // Compares the pointers: the damage has to refer to the very network object from the list, not
    // to an equal one.
    EXPECT_EQ(d.gib_schaden()->gib_netz(), anderes);
    EXPECT_EQ(d.gib_schaden()->gib_uint(e_d_i_jahr), 2021u);
    // An accepted dialog also makes the entered name the current user of the program, beyond the
    // damage itself.
    EXPECT_EQ(gib_anwender(), CQString("Carla"));
    EXPECT_EQ(d.gib_schaden()->gib_ersteller(), CQString("Carla"));
}

TEST_F(NeuerSchaden, BetreiberBleibtBeimJahreswechsel)
{
    // Two operators in two years give four networks, each with its own number, so the network
    // number alone tells which year and operator are selected.
    netz("1", 2020, "10042");
    netz("2", 2020, "20001");
    netz("3", 2021, "10042");
    netz("4", 2021, "20001");
    CNewSchaden d(nullptr, CQString("newevent"));
    EXPECT_EQ(kind<QComboBox>(d, "fjahrCombo")->count(), 2);
    EXPECT_TRUE(kind<QComboBox>(d, "fjahrCombo")->isEnabled());
    ASSERT_EQ(d.gib_betreiberliste().size(), 2u);
    kind<QComboBox>(d, "fnbCombo")->setCurrentIndex(1);
    d.netzbetreiber_slot(1);
    // Network 4 is the one of operator 20001 in 2021, which shows that the dialog started with the
    // later year.
    EXPECT_EQ(d.gib_dialogschluessel().schluessel.netz_nr, CQString("4"));
    kind<QComboBox>(d, "fjahrCombo")->setCurrentIndex(0);
    d.jahrgewaehlt_slot(QStringLiteral("2020"));
    EXPECT_EQ(kind<QComboBox>(d, "fnbCombo")->currentIndex(), 1);
    // Year 2020 with operator 20001 leads to network 2. Had the operator box fallen back to its
    // first entry, this would be network 1.
    EXPECT_EQ(d.gib_dialogschluessel().schluessel.netz_nr, CQString("2"));
}

TEST_F(NeuerSchaden, AbbruchLegtNichtsAn)
{
    netz("4711", 2019);
    netz("4711", 2021);
    CNewSchaden d(nullptr, CQString("newevent"));
    // The years are listed in ascending order, but the latest one is preselected, so the current
    // entry is not the first.
    EXPECT_EQ(kind<QComboBox>(d, "fjahrCombo")->itemText(0), QStringLiteral("2019"));
    EXPECT_EQ(kind<QComboBox>(d, "fjahrCombo")->currentText(), QStringLiteral("2021"));
    kind<QPushButton>(d, "bNNCancel")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.gib_schaden(), nullptr);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
}

TEST_F(NeuerSchaden, TexteUndBild)
{
    netz("4711");
    CNewSchaden d(nullptr, CQString("newevent"));
    // The dialog has to be shown before the texts are measured and the picture is taken, because
    // its layout gives the children their sizes only then.
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Neuer Schaden"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    bild(&d, "neuer_schaden.png");
}

TEST_F(NeuerSchaden, BearbeiterlisteMitAnmeldenamen)
{
    const QString login = gib_windows_anmeldename();
    QComboBox box;
    box.setEditable(true);
    setze_anwender(CQString(login));
    CSettingSchaden::fuelle_anwender_combobox(1, &box);
    // The current user equals the login name here, and the name must appear once, not twice.
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentText(), login);

    setze_anwender(CQString("Dora"));
    CSettingSchaden::fuelle_anwender_combobox(1, &box);
    // The same box is filled a second time without being cleared by the test; a count of two shows
    // that entries from the first call are not doubled.
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), login);
    EXPECT_EQ(box.currentText(), QStringLiteral("Dora"));

    // Without a current user the login name is the default.
    setze_anwender(CQString());
    // The box still shows Dora from the previous call, so the default only appears if this call
    // really changes the text.
    CSettingSchaden::fuelle_anwender_combobox(1, &box);
    EXPECT_EQ(box.currentText(), login);
}

TEST_F(NeuerSchaden, VorbelegungAusFehlerort)
{
    // A network of another operator stands first in the list, so a dialog that merely kept its
    // first entry would fail the checks below.
    netz("1000", 2021, "20001", "Andere");
    auto n = netz("4711");
    schaden(n, "F-22-1");
    schaden(n, "F-22-2");
    // The location lists no damage numbers. That F-22-1 and F-22-2 are taken must therefore be
    // found from the damages of the network, which leads to F-22-3.
    CVDNFehlerort* fo = fehlerort(n, "F-22", {});
    CNewSchaden d(nullptr, CQString("newevent"));
    d.vorbelege_aus_fehlerort(fo);
    EXPECT_EQ(vorschlag(d), QStringLiteral("F-22-3"));
    EXPECT_FALSE(kind<QComboBox>(d, "fjahrCombo")->isEnabled());
    EXPECT_FALSE(kind<QComboBox>(d, "fnetzCombo")->isEnabled());
    EXPECT_EQ(kind<QComboBox>(d, "fnetzCombo")->currentText(), QStringLiteral("4711 (20 kV kompensiert) Mitte"));
    EXPECT_EQ(d.gib_dialogschluessel().schluessel.netz_nr, CQString("4711"));
}

TEST_F(NeuerSchaden, KopieTraegtDieStoerungMit)
{
    auto n = netz("4711");
    CVDNFehlerort* fo = fehlerort(n, "ST-2", {"S1101"});
    CSchaden* quelle = schaden(n, "S1101");
    quelle->setze_string(e_d_s_stoerungsnr, CQString("ST-2"));
    // Carries the same fault number as the source above, but the location lists only S1101. This
    // separates a damage that merely names a fault from one the fault knows.
    CSchaden* ohne = schaden(n, "S1102");
    ohne->setze_string(e_d_s_stoerungsnr, CQString("ST-2"));
    {
        CNewSchaden d(nullptr, CQString("kopiere_schaden"));
        d.setze_vorlage(quelle);
        d.check();
        ASSERT_NE(d.gib_schaden(), nullptr);
        EXPECT_EQ(d.gib_schaden()->gib_nummer(), CQString("S1101-1"));
        EXPECT_EQ(d.gib_schaden()->gib_string(e_d_s_stoerungsnr), CQString("ST-2"));
        // The link is kept on both sides: the copy carries the fault number, and the location that
        // listed the source now lists the copy too.
        EXPECT_TRUE(fo->hat_schadennr(CQString("S1101-1")));
    }
    {
        // No location of the fault lists the source: the copy has no fault.
        CNewSchaden d(nullptr, CQString("kopiere_schaden"));
        d.setze_vorlage(ohne);
        d.check();
        ASSERT_NE(d.gib_schaden(), nullptr);
        EXPECT_EQ(d.gib_schaden()->gib_string(e_d_s_stoerungsnr), CQString());
    }
    // Without the right to write the fault its location is left alone.
    fo->gib_stoerung()->setze_schreibrechte(false);
    orvesta::test::CBoxAntworten boxen;
    CNewSchaden d(nullptr, CQString("kopiere_schaden"));
    d.setze_vorlage(quelle);
    d.check();
    QApplication::processEvents();
    ASSERT_NE(d.gib_schaden(), nullptr);
    // The copy from the first block is still in the damage list, so S1101-1 is taken. Lacking
    // rights to the fault do not stop the copy; it is made without the link and one message tells
    // the user.
    EXPECT_EQ(d.gib_schaden()->gib_nummer(), CQString("S1101-2"));
    EXPECT_FALSE(fo->hat_schadennr(CQString("S1101-2")));
    EXPECT_EQ(d.gib_schaden()->gib_string(e_d_s_stoerungsnr), CQString());
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().front(), QStringLiteral("Keine Schreibberechtigung für Störung ST-2"));
}

TEST_F(NeuerSchaden, ZuletztVerwendetesNetzUndVirtuellesNetz)
{
    netz("4711", 2021, "10042", "A");
    netz("4712", 2021, "10042", "B");
    netz("4713", 2021, "10042", "C");
    auto v = std::make_shared<CGGDatensatzVirtuell>();
    // The number 4713-V begins with 4713, so the remembered value 4713 has to be matched as a
    // whole to select the right entry.
    v->schluessel = netzschluessel("4713-V");
    v->setze_beschreibung(CQString("Teil"));
    gib_netzliste().push_back(v);
    registriere_anwendung_einstellungen();
    // The setting lasts beyond this test, so its old value is read first and written back at the
    // end.
    const CQString vorher = gib_text_einstellung("/Orvesta/netz_zuletzt_verwendet");
    setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", CQString("4713"));
    {
        CNewSchaden d(nullptr, CQString("newevent"));
        EXPECT_EQ(kind<QComboBox>(d, "fnetzCombo")->currentText(), QStringLiteral("4713 (20 kV kompensiert) C"));
        EXPECT_EQ(d.gib_dialogschluessel().schluessel.netz_nr, CQString("4713"));
        const int i = kind<QComboBox>(d, "fnetzCombo")->findText(QStringLiteral("4713-V (20 kV kompensiert) Teil (virtuell)"));
        ASSERT_GE(i, 0);
        d.netz_slot(i);
        EXPECT_EQ(d.gib_dialogschluessel().schluessel.netz_nr, CQString("4713-V"));
        // The last two characters of 4713-V are "-V", which gives S-V and the counter 01.
        EXPECT_EQ(vorschlag(d), QStringLiteral("S-V01"));
    }
    // No network has this number, so the dialog has to fall back to the first entry.
    setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", CQString("9999"));
    CNewSchaden d(nullptr, CQString("newevent"));
    EXPECT_EQ(kind<QComboBox>(d, "fnetzCombo")->currentIndex(), 0);
    setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", vorher);
}

}  // namespace
