// The gas wizard of the automatic evaluations: years and networks from the
// gas networks in memory, and the check of the year's relevant faults.
#include "gas/evaluations/cgasautoauswertwiz.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/registrierung_gas.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryFile>

using orvesta::test::CBoxAntworten;
using orvesta::test::pruefe_texte_passen;

namespace {

// Fixture for wizards that read program-wide state: networks, faults, the network last used in the
// tree and the customer version. SetUp empties the first two and saves and presets the others;
// TearDown empties and restores them, so no test depends on the one before.
class GasAutoWiz : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Faults go before networks, since each fault made here refers to its network.
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        fbaumnetz = gib_sv_gas_netz_zuletzt_verwendet().gib_qwert();
        // With no network remembered, a preselection appears only in tests that set one before
        // building the wizard.
        gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(CQString());
        fkunde = gib_ovmisc_kundenversion();
        setze_kundenversion(0);
    }
    void TearDown() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(fbaumnetz);
        setze_kundenversion(fkunde);
    }
    // Scheme A makes every fault of the network BNetzA-relevant, scheme B
    // (without stages and DVGW mark) none.
    CGasNetz* netz(int jahr, const char* nummer, const char* name, bool schema_a = true)
    {
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(4, CQString("E1"), CQString(nummer), jahr));
        n->setze_netzname(CQString(name));
        n->setze_erfassungsmodus(schema_a ? 0 : 1);
        return n;
    }
    // Makes a fault under the network's own key and enters it in the program-wide store, where the
    // wizard's check finds it. In these tests status 1 stands for a correct fault and 2 for a
    // faulty one.
    CGasStoerung* stoerung(CGasNetz* n, int status)
    {
        auto* s = new CGasStoerung(n->gib_schluessel());
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        s->setze_netz(n);
        s->setze_pstatus(status, true);
        return s;
    }
    // Returns the entries in display order, so one comparison covers order, duplicates and missing
    // entries.
    static QStringList eintraege(QComboBox* combo)
    {
        QStringList l;
        for (int i = 0; i < combo->count(); ++i) l << combo->itemText(i);
        return l;
    }
    // Asks isHidden and not isVisible, because most tests never show the wizard, and a child of an
    // unshown window is not visible even when its text is set to appear.
    static QString hinweis(CGasAutoAuswertWiz& w) { return w.error_text->isHidden() ? QString() : w.error_text->text(); }
    // Job file and workbook given, so only the check decides the page.
    void bereit(CGasAutoAuswertWiz& w)
    {
        // A QTemporaryFile has a name only once it is opened, so this must come before fileName.
        // Later calls in the same test reuse the open file.
        if (!fjob.isOpen()) ASSERT_TRUE(fjob.open());
        w.fjob_datei = CQString(fjob.fileName());
        // Only a path is given; no workbook is created here.
        w.fexcel_datei = CQString(QDir::temp().absoluteFilePath(QStringLiteral("mappe.xlsx")));
        w.fform.checkBoxerr->setChecked(true);
    }
    static void waehle_jahr(CGasAutoAuswertWiz& w, const QString& jahr)
    {
        // Adds a year that no network has, such as 1999 or 0, so that it can be chosen at all.
        if (w.fform.fjahrCombo->findText(jahr) < 0) w.fform.fjahrCombo->addItem(jahr);
        w.fform.fjahrCombo->setCurrentIndex(w.fform.fjahrCombo->findText(jahr));
        // Called directly because the combo box sends no change signal when the year is already
        // the current one.
        w.jahrgewaehlt_slot(jahr);
    }

    orvesta::test::CGasTestZugriff fzugriff;
    // Lives as long as the fixture object, so the job file exists during the whole test and is
    // removed after it.
    QTemporaryFile fjob;
    CQString fbaumnetz;
    unsigned fkunde = 0;
};

const QString kFehler2021 = QStringLiteral(
    "Im Jahr 2021 ist mindestens eine Störung fehlerhaft!\nAuswertung ist nur zulässig, wenn alle Störungen korrekt "
    "sind!");

TEST_F(GasAutoWiz, JahreJedesEinmalDasNeuesteGewaehlt)
{
    // Years are made out of order and 2021 twice: the list must come out as 2019, 2021, with the
    // newest chosen.
    netz(2021, "00002", "Nord");
    netz(2019, "00001", "Alt");
    netz(2021, "00001", "Sued");
    CGasAutoAuswertWiz w(nullptr, CQString("CGasAutoAuswertWiz"), 1);
    EXPECT_EQ(eintraege(w.fform.fjahrCombo), (QStringList{"2019", "2021"}));
    EXPECT_EQ(w.gib_gewaehltes_jahr(), 2021);
    EXPECT_EQ(w.objectName(), QStringLiteral("CGasAutoAuswertWiz"));
    EXPECT_EQ(w.fsparte, CQString("gas"));
    EXPECT_EQ(w.fnummer, 1);
}

TEST_F(GasAutoWiz, NetzauswahlAufsteigendMitAlleAmEnde)
{
    // The higher number is made first, so the ascending order cannot come from the order of
    // creation. The network of 2020 stays out of the first list because 2021, the newest year, is
    // chosen at the start.
    netz(2021, "00010", "Zehn");
    netz(2021, "00002", "Zwei");
    netz(2020, "00007", "Sieben");
    gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(CQString("00010"));
    CGasAutoAuswertWiz w(nullptr);
    EXPECT_EQ(eintraege(w.fEVUCombo), (QStringList{"00002 Zwei", "00010 Zehn", "Alle"}));
    // This list runs parallel to the combo box: index 1 shows "00010 Zehn" and stands for "00010".
    EXPECT_EQ(w.fnetzbetreiber_nummern, (QStringList{"00002", "00010", "Alle"}));
    // The tree's network is preselected.
    EXPECT_EQ(w.gib_gewaehlten_netzbetreiber(), CQString("00010"));

    // Another year rebuilds the list; the tree's network is not among them.
    waehle_jahr(w, QStringLiteral("2020"));
    EXPECT_EQ(eintraege(w.fEVUCombo), (QStringList{"00007 Sieben", "Alle"}));
    // Without a match for "00010" the choice falls back to the first entry, here "00007 Sieben".
    EXPECT_EQ(w.fEVUCombo->currentIndex(), 0);

    // A year without networks: "Alle" alone.
    waehle_jahr(w, QStringLiteral("1999"));
    EXPECT_EQ(eintraege(w.fEVUCombo), (QStringList{"Alle"}));
    EXPECT_EQ(w.gib_gewaehlten_netzbetreiber(), CQString("Alle"));
}

TEST_F(GasAutoWiz, VorauswahlAlle)
{
    netz(2021, "00002", "Zwei");
    gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(CQString("00002"));
    CGasAutoAuswertWiz w(nullptr);
    // Shows that the tree's network wins while the flag is unset, so the later change to "Alle"
    // comes from the flag and the refill alone.
    ASSERT_EQ(w.gib_gewaehlten_netzbetreiber(), CQString("00002"));
    w.fpruefung_vorgabe = true;
    w.fuelle_netzbetreiber();
    EXPECT_EQ(w.fnetzbetreiber_nummern, (QStringList{"00002", "Alle"}));
    EXPECT_EQ(w.gib_gewaehlten_netzbetreiber(), CQString("Alle"));
}

// Only a fault that is both relevant and faulty blocks the evaluation. Status 2 fails under scheme
// A but passes under scheme B, where the fault is not relevant.
TEST_F(GasAutoWiz, PruefungNachRelevanzUndStatus)
{
    struct SFall {
        const char* name;
        bool schema_a;  // BNetzA-relevant faults
        int status;
        bool bestanden;
    } const faelle[] = {
        {"relevant und fehlerhaft", true, 2, false},
        {"relevant und ok", true, 1, true},
        {"fehlerhaft aber nicht relevant", false, 2, true},
    };
    for (const SFall& f : faelle) {
        // Every case uses the same network key, 2021 and "00001", so the previous round has to be
        // cleared away first.
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        CGasNetz* n = netz(2021, "00001", "Eins", f.schema_a);
        // A correct fault is present in every case, so the first case shows that one faulty fault
        // among correct ones is enough to fail.
        stoerung(n, 1);
        CGasStoerung* s = stoerung(n, f.status);
        // Secures the premise of the case: relevance must follow from the scheme alone, and the
        // DVGW mark must not add to it.
        ASSERT_EQ(s->ist_bna_relevant(), f.schema_a) << f.name;
        ASSERT_FALSE(s->ist_dvgw_relevant()) << f.name;
        CGasAutoAuswertWiz w(nullptr);
        bereit(w);
        w.pushButtonCheck_slot();
        EXPECT_EQ(w.fpruefung_ok, f.bestanden) << f.name;
        EXPECT_EQ(w.fstoerungen_geprueft, f.bestanden) << f.name;
        EXPECT_EQ(hinweis(w), f.bestanden ? QString() : kFehler2021) << f.name;
        // Follows the check only because bereit has already filled in the other entries.
        EXPECT_EQ(w.feingaben_ok, f.bestanden) << f.name;
    }
}

TEST_F(GasAutoWiz, JahrNullPrueftAlleNetze)
{
    // The faulty fault lies in 2019 while the wizard starts with 2021, so the first check passes;
    // year 0 takes in all years and meets it.
    stoerung(netz(2019, "00001", "Alt"), 2);
    netz(2021, "00001", "Neu");
    CGasAutoAuswertWiz w(nullptr);
    bereit(w);
    w.pushButtonCheck_slot();
    EXPECT_TRUE(w.fpruefung_ok) << hinweis(w).toStdString();

    waehle_jahr(w, QStringLiteral("0"));
    // Choosing another year withdraws the passed result at once, before any new check runs.
    EXPECT_FALSE(w.fpruefung_ok);
    w.pushButtonCheck_slot();
    EXPECT_FALSE(w.fpruefung_ok);
    EXPECT_TRUE(hinweis(w).startsWith(QStringLiteral("Im Jahr 0 ist mindestens eine Störung fehlerhaft!")));
}

TEST_F(GasAutoWiz, WiederholtePruefungNurNachFehlschlag)
{
    CGasNetz* n = netz(2021, "00001", "Eins");
    CGasStoerung* s = stoerung(n, 2);
    CGasAutoAuswertWiz w(nullptr);
    bereit(w);
    w.pushButtonCheck_slot();
    ASSERT_FALSE(w.fpruefung_ok);
    // Failed: asking again checks again.
    s->setze_pstatus(1, true);
    w.pushButtonCheck_slot();
    EXPECT_TRUE(w.fpruefung_ok);
    // Passed: asking again for the same year does nothing.
    s->setze_pstatus(2, true);
    // The fault is faulty again by now, so a real second check would fail; the result staying true
    // proves that none ran.
    w.pushButtonCheck_slot();
    EXPECT_TRUE(w.fpruefung_ok);
    // The same year chosen again changes nothing either.
    w.jahrgewaehlt_slot(QStringLiteral("2021"));
    EXPECT_TRUE(w.fpruefung_ok);
}

TEST_F(GasAutoWiz, FormularTexteUndBild)
{
    netz(2021, "00001", "Netz mit einem längeren Namen");
    // The faulty fault brings up the two-line message, so the fit test and the picture include it
    // along with the long network name.
    stoerung(netz(2021, "00002", "Zwei"), 2);
    CGasAutoAuswertWiz w(nullptr, CQString("CGasAutoAuswertWiz"), 1);
    bereit(w);
    w.show();
    w.pushButtonCheck_slot();
    // Lets pending layout and paint events run before the texts are measured and the picture is
    // taken.
    QCoreApplication::processEvents();
    EXPECT_EQ(hinweis(w), kFehler2021);
    EXPECT_TRUE(pruefe_texte_passen(&w));
    // Saving an image does not create missing folders, so the path is made first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(w.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_autoauswertwiz.png")));
}

}  // namespace
