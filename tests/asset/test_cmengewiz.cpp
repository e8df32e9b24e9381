/*
 * Drives the export wizard without a user: records are stored first, then the wizard is opened and
 * its year page, operator choice and proposed file name are checked. A subclass opens up the form
 * and the protected state for this. The last test goes the whole way through
 * exportiere_mengengeruest, answering wizard and job dialog from callbacks, and looks for the
 * operator in the written file.
 */
#include "asset/cmengeobject.h"
#include "asset/cmengethread.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/asset/menge_testdatenbank.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using orvesta::test::CMengeTestDatenbank;
using orvesta::test::kopiere_support_datei;

namespace {

// Access to the wizard's form and state for the checks.
class CTestMengeWiz : public CMengeWiz {
public:
    CTestMengeWiz() : CMengeWiz(nullptr, CQString("Export"), true, Qt::WindowFlags(), 0) {}
    ui_meldungwiz& form() { return ui; }
    const CQString& datei() const { return fdateiname; }
    void zeige_seite(int seite) { seite_gezeigt(seite); }
};

class MengeWiz : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        fdb = std::make_unique<CMengeTestDatenbank>(CMengeTestDatenbank::SQLite);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    // The key differs only in operator and year, so repeated calls with the same arguments store
    // equal keys in separate rows.
    void speichere(const char* evu, uint32_t jahr)
    {
        CMengeObject o;
        CBasisMengeKey& k = o.fschluessel;
        k.fnetzschluessel.evunummer = CQString(evu);
        k.fnetzschluessel.jahr = jahr;
        k.fnetzschluessel.spgruppe = E_SPG_20KV;
        k.fclass = 3;
        k.fsubclass = 1;
        k.ftyp1 = 1;
        k.ftyp2 = 0;
        k.fbjahr = 1990;
        o.setze_beschriftungen();
        o.setze_dwert(1.0);
        ASSERT_TRUE(o.db_create(true)) << o.gib_fehlertext().toStdString();
    }
    std::unique_ptr<CMengeTestDatenbank> fdb;
};

}  // namespace

TEST_F(MengeWiz, EinJahrVorwahlDesLetztenBetreibers)
{
    speichere("111", 2019);
    speichere("12345", 2019);
    // Stored last on purpose, to make 111 the preselected operator. It appears twice in the table
    // but once in the list, hence the count of 2.
    speichere("111", 2019);
    CTestMengeWiz wiz;
    wiz.show();
    wiz.zeige_seite(ui_meldungwiz::SEITE_JAHR);
    // With 2019 as the only stored year there is nothing to choose, so the box is locked.
    EXPECT_FALSE(wiz.form().fjahrCombo->isEnabled());
    EXPECT_EQ(wiz.form().fjahrCombo->currentText().toStdString(), "2019");
    EXPECT_EQ(wiz.form().fEVUCombo->count(), 2);
    // The operator of the most recently stored record.
    EXPECT_EQ(wiz.form().fEVUCombo->currentText().toStdString(), "111");
    EXPECT_TRUE(wiz.pruefe_auswahl());
    wiz.form().fEVUCombo->setCurrentIndex(1);
    wiz.netzbetreiber_slot();
    EXPECT_TRUE(wiz.datei().endsWith(QStringLiteral("/12345_2019_mengengeruest.xml"))) << wiz.datei().toStdString();
    wiz.form().AlleNBcheckBox->setChecked(true);
    // click() emits clicked as a user would, which setChecked does not. With both boxes ticked the
    // name carries alle and the year 0.
    wiz.form().AlleJahrecheckBox->click();
    EXPECT_TRUE(wiz.datei().endsWith(QStringLiteral("/alle_0_mengengeruest.xml"))) << wiz.datei().toStdString();
    EXPECT_EQ(wiz.gib_netzbetreiber().toStdString(), "alle");
    EXPECT_EQ(wiz.gib_jahr(), 0);
    orvesta::test::pruefe_texte_passen(&wiz);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(wiz.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/menge_export_wizard.png")));
}

TEST_F(MengeWiz, JahrVor2000GiltNicht)
{
    speichere("111", 1999);
    CTestMengeWiz wiz;
    wiz.zeige_seite(ui_meldungwiz::SEITE_JAHR);
    EXPECT_FALSE(wiz.pruefe_auswahl());
}

TEST_F(MengeWiz, ExportUeberWizardUndJob)
{
    speichere("111", 2019);
    QString datei;
    // The callbacks must be registered before the call that opens the dialog, since that call does
    // not return until the dialog ends. The job's callback is set inside the wizard's, ahead of
    // accept().
    orvesta::test::beim_zeigen<CMengeWiz>([&](CMengeWiz& wiz) {
        wiz.next();
        datei = wiz.gib_ausgabedatei();
        // The job's dialog comes up once the wizard has ended.
        orvesta::test::beim_zeigen<CMengeThread>([](CMengeThread& job) {
            // The dialog is closed only when the thread has finished, so the file is complete when
            // it is read.
            EXPECT_TRUE(QTest::qWaitFor([&] { return job.gib_thread() == nullptr; }, 20000));
            job.close();
        });
        wiz.accept();
    });
    exportiere_mengengeruest(nullptr, nullptr, nullptr);
    ASSERT_FALSE(datei.isEmpty());
    EXPECT_TRUE(datei.endsWith(QStringLiteral("111_2019_mengengeruest.xml"))) << datei.toStdString();
    const std::string text = orvesta::test::lese_datei(datei.toStdString());
    EXPECT_NE(text.find("<evunr>111</evunr>"), std::string::npos);
    QFile::remove(datei);
}
