// Availability key-figure wizard: years, operators and networks offered,
// networks that look alike, the date defaults, page 3 and the finish check.
#include "zevav/evaluations/cdversorgungausfallwiz.h"

#include "tests/zevav/evaluations/disqual_testhilfe.h"

#include "foundation/core/fangen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "tests/support/formpruefung.h"
#include "zevav/model/cggdatensaetze.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Records the warnings instead of showing them.
class CWarnungen : public CShellDienste {
public:
    // Registers itself as the global shell service, so warnings land here from construction on.
    // The destructor sets the service to null rather than to an earlier one, so two of these must
    // not overlap.
    CWarnungen() { setze_shell_dienste(this); }
    ~CWarnungen() override { setze_shell_dienste(nullptr); }
    // Answers at once with KNOPF_OK, so the code that warns carries on as if the user had
    // confirmed and no modal box holds up the test. Title and text are joined as "title: text".
    int melde_warnung(QWidget*, const CQString& titel, const CQString& text, int, int) override
    {
        texte << QString(titel) + ": " + QString(text);
        return KNOPF_OK;
    }
    QStringList texte;
};

class Assistent : public disqual_test::DisqualDaten {
protected:
    // The arguments come in a different order from the key: operator, number and voltage here,
    // voltage first in netzschluessel(). Networks must be created before initialisiere(), which
    // builds the choices from them. fnetze keeps a shared reference to each one.
    std::shared_ptr<CGGDatensatz> netz(const char* evu, const char* nr, int spg, uint32_t jahr, const char* name,
                                       uint32_t schema = 1)
    {
        auto n = CGGDatensaetze::neuesNetz(auswertung_test::netzschluessel(spg, evu, nr, jahr));
        EXPECT_TRUE(n);
        n->setze_schema(schema);
        n->setze_beschreibung(CQString(name));
        fnetze.push_back(n);
        return n;
    }
    // The expected end of the year depends on the edit's precision: at precision 0 the seconds
    // read back as 0, otherwise as 59. For 2020 that gives 31 December 23:59:00 or 23:59:59.
    static QDateTime jahresende(CdVersorgungausfallWizBase& f, int jahr)
    {
        const int sekunde = f.fbisDatumLineEdit2->gib_genauigkeit() == 0 ? 0 : 59;
        return QDateTime(QDate(jahr, 12, 31), QTime(23, 59, sekunde));
    }
    static QStringList texte(QListWidget* liste)
    {
        QStringList t;
        for (int i = 0; i < liste->count(); ++i) t << liste->item(i)->text();
        return t;
    }
    // As a fixture member it is in place before the test body creates a wizard, so no warning can
    // appear as a real box.
    CWarnungen fwarnungen;
};

TEST_F(Assistent, WithoutNetworksTheWarningAndFalse)
{
    CdVersorgungausfallWiz w(nullptr, "CdVersorgungausfallWiz", true);
    EXPECT_FALSE(w.initialisiere());
    // Comparing the whole list also makes sure that the warning comes exactly once.
    EXPECT_EQ(fwarnungen.texte, QStringList{"Warnung: Es sind keine Berichtjahre bekannt"});
}

TEST_F(Assistent, YearsOperatorsAndTheOfferedNetworks)
{
    // Each of the other networks drops out of the later list for one reason: this one for its
    // year, "Fremd" for its operator and "Hoch" for its voltage. Only "Stadt" and "Land" remain.
    netz("E1", "10", 0, 2019, "Alt");
    netz("E1", "10", 0, 2020, "Stadt");
    netz("E1", "20", 2, 2020, "Land");
    netz("E2", "30", 0, 2020, "Fremd");
    netz("E1", "40", 5, 2020, "Hoch");  // neither low voltage nor DISQUAL
    CdVersorgungausfallWiz w(nullptr, "CdVersorgungausfallWiz", true);
    ASSERT_TRUE(w.initialisiere());
    CdVersorgungausfallWizBase& f = w.gib_form();
    EXPECT_EQ(f.fvonjahrCombo->currentText(), "2020");
    EXPECT_EQ(f.fbisjahrCombo->currentText(), "2020");
    EXPECT_TRUE(f.fvonjahrCombo->isEnabled());
    // The end year follows the start year and is locked as long as no range of years has been
    // asked for.
    EXPECT_FALSE(f.fbisjahrCombo->isEnabled());
    EXPECT_TRUE(f.landGroup->isHidden());
    ASSERT_EQ(f.fEVUCombo->count(), 2);
    EXPECT_EQ(w.gib_gewaehlte_evu(), "E1");
    // An end year below the start year reads as the start year.
    f.fZeitbereichcheckBox->setChecked(true);
    f.fbisjahrCombo->setze_aktuellen_text(CQString("2019"));
    // The argument false asks for the end year. Afterwards the box itself shows 2020 as well, so
    // display and result agree.
    EXPECT_EQ(w.gib_gewaehltes_jahr(false), 2020);
    EXPECT_EQ(f.fbisjahrCombo->currentText(), "2020");

    // The slot is called directly because the wizard is not shown here. It fills the network list
    // from the operator and year chosen on page one.
    w.pageselected_slot(2);
    EXPECT_EQ(texte(f.falleNetzeListBox), (QStringList{"10 (Stadt)", "20 (Land)"}));
    // The second display form puts the name first and sorts by it, so "Land" moves ahead of
    // "Stadt" although its number is the higher one.
    f.anzeigeNetze2_radioButton->setChecked(true);
    w.anzeigeNetze_slot();
    EXPECT_EQ(texte(f.falleNetzeListBox), (QStringList{"Land (20)", "Stadt (10)"}));
    // The defaults of the year: 1 January 00:00:00 to 31 December 23:59:59
    // (to the edit's precision).
    EXPECT_EQ(f.fvonDatumLineEdit2->gib_qdatetime(), QDateTime(QDate(2020, 1, 1), QTime(0, 0, 0)));
    EXPECT_EQ(f.fbisDatumLineEdit2->gib_qdatetime(), jahresende(f, 2020));
    // The maximum keeps its full seconds whatever the precision, while the value above is compared
    // through jahresende().
    EXPECT_EQ(f.fbisDatumLineEdit2->gib_maximum(), QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)));
}

TEST_F(Assistent, NetworksWithTheSameTextAreBothChosen)
{
    // Low and medium voltage under one number and name.
    auto ns = netz("E1", "10", 0, 2020, "Stadt");
    // Differs from the first network only in its voltage, so the two list entries cannot be told
    // apart by their text.
    auto ms = netz("E1", "10", 2, 2020, "Stadt");
    CdVersorgungausfallWiz w(nullptr, "CdVersorgungausfallWiz", true);
    ASSERT_TRUE(w.initialisiere());
    CdVersorgungausfallWizBase& f = w.gib_form();
    w.pageselected_slot(2);
    EXPECT_EQ(texte(f.falleNetzeListBox), (QStringList{"10 (Stadt)", "10 (Stadt)"}));
    w.alleButton_clicked_slot();
    const auto netze = w.gib_gewaehlte_netze();
    ASSERT_EQ(netze.size(), 2u);
    // Finding a network by its text would return the same one twice. Two different pointers show
    // that each entry leads to its own network.
    EXPECT_NE(netze[0], netze[1]);
    // Equal texts leave the sort order of the two open, so either order is accepted.
    EXPECT_TRUE((netze[0] == ns && netze[1] == ms) || (netze[0] == ms && netze[1] == ns));
    // One moved back: the other stays chosen.
    f.fauswahlNetzeListBox->setCurrentRow(0);
    w.minusbutton_clicked_slot();
    ASSERT_EQ(w.gib_gewaehlte_netze().size(), 1u);
    EXPECT_EQ(f.falleNetzeListBox->count(), 1);
}

TEST_F(Assistent, PageThreeAndTheFinishCheck)
{
    // Customer version 2 asks for the DISQUAL method.
    setze_kundenversion(2);
    netz("E1", "10", 0, 2020, "Stadt");
    netz("E1", "20", 2, 2020, "Land");
    CdVersorgungausfallWiz w(nullptr, "CdVersorgungausfallWiz", true);
    ASSERT_TRUE(w.initialisiere());
    CdVersorgungausfallWizBase& f = w.gib_form();
    // QWizard enters its first page only when it is shown; next() and currentId() below depend on
    // that.
    w.show();
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&w));
    EXPECT_TRUE(w.grab().save(ablage + QStringLiteral("/disqual_assistent_seite1.png")));
    w.next();
    ASSERT_EQ(w.currentId(), 2);
    // ">>" without a current entry changes nothing.
    f.falleNetzeListBox->setCurrentRow(-1);
    w.plusbutton_clicked_slot();
    EXPECT_EQ(f.fauswahlNetzeListBox->count(), 0);
    EXPECT_TRUE(w.grab().save(ablage + QStringLiteral("/disqual_assistent_seite2.png")));
    // Page two can be left with nothing chosen; the missing choice is caught on page three.
    w.next();
    ASSERT_EQ(w.currentId(), 3);
    // No network chosen: Finish stays off.
    EXPECT_FALSE(w.sind_eingaben_ok());
    EXPECT_FALSE(w.button(QWizard::FinishButton)->isEnabled());
    w.back();
    // Sorted by number, row 1 is "20 (Land)", the network with voltage 2. Choosing it is what
    // makes the methods appear on page three; "Stadt" alone would keep them hidden.
    f.falleNetzeListBox->setCurrentRow(1);
    w.plusbutton_clicked_slot();
    EXPECT_EQ(texte(f.fauswahlNetzeListBox), QStringList{"20 (Land)"});
    w.next();
    EXPECT_TRUE(w.sind_eingaben_ok());
    EXPECT_TRUE(w.button(QWizard::FinishButton)->isEnabled());
    // German scheme: "Höhere Gewalt" checked; a DISQUAL network shows the
    // methods with "b" preselected.
    EXPECT_EQ(f.fKatasthopheLabel->text(), QString::fromUtf8("Höhere Gewalt"));
    EXPECT_TRUE(w.gib_hoehere_gewalt());
    EXPECT_FALSE(f.methodebuttonGroup->isHidden());
    EXPECT_EQ(w.gib_methode(), "b");
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&w));
    EXPECT_TRUE(w.grab().save(ablage + QStringLiteral("/disqual_assistent_seite3.png")));
    // Calls the slot in place of a click on the option. It replaces the preselected "b" and leaves
    // the DISQUAL original option off.
    w.methode_c_slot();
    EXPECT_EQ(w.gib_methode(), "c");
    EXPECT_FALSE(w.gib_disqual_original());
    EXPECT_EQ(w.gib_von_datum(), QDateTime(QDate(2020, 1, 1), QTime(0, 0, 0)));
    EXPECT_EQ(w.gib_bis_datum(), jahresende(f, 2020));
    // A start after the end turns Finish off again.
    f.fvonDatumLineEdit2->setze_wert(QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)));
    // The start is now 31 December and the end 1 June of the same year, so the range is reversed
    // and both the check and the button must refuse it.
    f.fbisDatumLineEdit2->setze_wert(QDateTime(QDate(2020, 6, 1), QTime(0, 0)));
    EXPECT_FALSE(w.sind_eingaben_ok());
    EXPECT_FALSE(w.button(QWizard::FinishButton)->isEnabled());
    f.fbisDatumLineEdit2->setze_wert(QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)));
    f.fvonDatumLineEdit2->setze_wert(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(w.sind_eingaben_ok());
    w.finishButton_clicked_slot();
    // 1 is QDialog::Accepted, so finishing closes the wizard as confirmed.
    EXPECT_EQ(w.result(), 1);
}

TEST_F(Assistent, OnlyLowVoltageHidesTheMethods)
{
    // Voltage 0 only, so no DISQUAL network can be among the chosen ones.
    netz("E1", "10", 0, 2020, "Stadt");
    CdVersorgungausfallWiz w(nullptr, "CdVersorgungausfallWiz", true);
    ASSERT_TRUE(w.initialisiere());
    // One operator only: its box is fixed.
    EXPECT_FALSE(w.gib_form().fEVUCombo->isEnabled());
    // The order of the three calls counts: page two fills the list, the button then moves its
    // entries to the chosen ones, and page three decides from those whether the methods are shown.
    w.pageselected_slot(2);
    w.alleButton_clicked_slot();
    w.pageselected_slot(3);
    EXPECT_TRUE(w.gib_form().methodebuttonGroup->isHidden());
    // The method still reads "b" while its group is hidden, so callers get a usable value without
    // a choice by the user.
    EXPECT_EQ(w.gib_methode(), "b");
    EXPECT_TRUE(w.sind_eingaben_ok());
}

}  // namespace
