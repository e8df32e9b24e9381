// The command "Konzessionsbericht Gemeinde" of the module: it runs the
// concession wizard and writes one workbook per chosen municipality into
// the working directory; cancelled, it writes nothing.
#include "tests/zevav/app/menues_testhilfen.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexceldatei.h"
#include "zevav/evaluations/cvadro_konzessionwiz.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stoerungsliste.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace orvesta::test;
using namespace disqual_regional;

namespace {

// Builds the smallest data set that gives a report: one municipality, one network and one fault,
// all for 2023. Reports go to a temporary working directory. The former directory and region list
// services are kept in members and put back in TearDown.
class KonzessionBefehl : public MenueModulTest {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        // Read before the next line changes it, as TearDown needs the former path.
        falt_verzeichnis = CQString(gib_arbeitsverzeichnis_dir().absolutePath());
        setze_arbeitsverzeichnis(CQString(fverzeichnis.path()));
        falte_saetze = gib_regionallisten_anbindung();
        gib_regionallisten_anbindung().gib_saetze = [](EListe liste, int jahr) {
            std::vector<SRegionalsatz> r;
            // Just the municipality list has content, and just for 2023 or when the year is passed
            // as 0. Other lists and years give an empty result.
            if (liste != EListe::gemeinden || (jahr != 0 && jahr != 2023)) return r;
            SRegionalsatz s;
            s.jahr = 2023;
            s.nummer = CQString("TP1");
            s.bezeichnung = CQString("Adorf");
            // The customer count the report divides by: 600 customer minutes / 100 = 6.0.
            s.anz_lv = 100;
            r.push_back(s);
            return r;
        };
        // A low-voltage network of 2023 with one fault of 60 min x 10
        // customers in Adorf.
        CSchluessel k;
        k.jahr = 2023;
        k.evunummer = CQString("0100");
        k.netz_nr = CQString("NS1");
        k.spgruppe = static_cast<ESpannungsgruppe>(0);
        fnetz = std::make_shared<CGGDatensatz>();
        fnetz->schluessel = k;
        fnetz->setze_schema(1);
        // The network is entered in the list and, under the same key, in the index, so it is found
        // by walking the list as well as by key.
        gib_netzliste().push_back(fnetz);
        gib_netz_index()[k] = fnetz;
        fstoerung = new CStoerung(1, 0);
        // Same key as the network above, which ties the fault to it by year, company number and
        // network number.
        fstoerung->setze_schluessel(k);
        fstoerung->setze_gg(fnetz);
        fstoerung->setze_o(CQString("F1"));
        fstoerung->setze_anlass_nr(1);
        fstoerung->gib_anlass1()->setze_anlass(1);
        fstoerung->setze_vdnrelevant(true);
        fstoerung->setze_unterbrechung(1);
        fstoerung->setze_ta(CZeitVDN(3, 3, 2023, 10, 0, 0, 0));
        CVersorgungsstufen* vu = fstoerung->neue_versorgungsstufe(true);
        vu->setze_beginn_direkt(CZeitVDN(3, 3, 2023, 10, 0, 0, 0));
        vu->setze_ende_direkt(CZeitVDN(3, 3, 2023, 11, 0, 0, 0));
        vu->setze_anz_unterbr_kunden_direkt(10);
        // Has to equal the number of the municipality record, "TP1". With another key the fault
        // would not count for Adorf.
        vu->setze_gemeindeschluessel(CQString("TP1"));
        vu->setze_vdnrelevant(true);
        gib_alle_stoerungen().push_back(fstoerung);
        // Comes last, when the data is in place. Version 1 has the customer menu with the
        // concession entry.
        baue(1);
    }
    void TearDown() override
    {
        delete fstoerung;
        fnetz.reset();
        leere_netze();
        gib_regionallisten_anbindung() = falte_saetze;
        setze_arbeitsverzeichnis(falt_verzeichnis);
        MenueModulTest::TearDown();
    }

    // Finds the command by its text. Null comes back when the version has no customer menu or the
    // menu lacks the entry, and the tests assert on it before triggering.
    QAction* konzession()
    {
        if (!fmodul->fmenue_kunde) return nullptr;
        for (QAction* a : fmodul->fmenue_kunde->actions())
            if (a->text() == QStringLiteral("Konzessionsbericht Gemeinde")) return a;
        return nullptr;
    }

    // Drives the wizard once it is shown: with fertig all municipalities
    // and Finish, else Cancel.
    void bediene_wizard(bool fertig)
    {
        // Triggering the command blocks in the modal wizard, so its operation is scheduled
        // beforehand and runs from the wizard's own event loop. If the wizard is not up yet, the
        // call schedules itself again: at most 100 looks, 20 ms apart, about 2 seconds in all.
        QTimer::singleShot(20, [this, fertig] {
            // Null both when no modal window is open and when another kind of window is.
            auto* wiz = qobject_cast<CVADRO_KonzessionWiz*>(QApplication::activeModalWidget());
            if (!wiz) {
                if (++fversuche < 100) bediene_wizard(fertig);
                return;
            }
            // Proves that the wizard really appeared. Without it the cancel test would also pass
            // if the command did nothing.
            fgesehen = true;
            if (!fertig) {
                wiz->button(QWizard::CancelButton)->click();
                return;
            }
            wiz->next();
            // The municipalities are chosen on the page reached by the first next(), and Finish is
            // pressed after one more page.
            wiz->gib_form().falleButton->click();
            wiz->next();
            wiz->button(QWizard::FinishButton)->click();
        });
    }

    QTemporaryDir fverzeichnis;
    CQString falt_verzeichnis;
    SRegionallistenAnbindung falte_saetze;
    std::shared_ptr<CGGDatensatz> fnetz;
    CStoerung* fstoerung = nullptr;
    bool fgesehen = false;
    int fversuche = 0;
};

TEST_F(KonzessionBefehl, WizardUndArbeitsmappeJeGemeinde)
{
    QAction* a = konzession();
    ASSERT_NE(a, nullptr);
    bediene_wizard(true);
    a->trigger();
    EXPECT_TRUE(fgesehen);
    // The name is put together from the year, the company number, the name and the number of the
    // municipality, followed by a fixed ending for the options left as they are.
    const QString pfad = QDir(fverzeichnis.path()).absoluteFilePath(QStringLiteral("2023_0100_Adorf_TP1_mHG_oPL.xlsx"));
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(pfad, blaetter, fehler)) << fehler.toStdString();
    // The size is asserted because the checks below access the second sheet by index.
    ASSERT_EQ(blaetter.size(), 5u);
    EXPECT_EQ(blaetter[1].name, QStringLiteral("SAIDI NS"));
    // 600 customer minutes over 100 customers, atmospheric.
    const QVariant atmosphaerisch = blaetter[1].zellen[std::make_pair(6, 2)].wert;
    EXPECT_NEAR(atmosphaerisch.toDouble(), 6.0, 1e-9);
}

TEST_F(KonzessionBefehl, AbbruchSchreibtNichts)
{
    QAction* a = konzession();
    ASSERT_NE(a, nullptr);
    bediene_wizard(false);
    a->trigger();
    EXPECT_TRUE(fgesehen);
    // Hidden files are listed too, so a leftover temporary file would also be noticed.
    EXPECT_TRUE(QDir(fverzeichnis.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
