// The gas new-record dialogs under test: the module's test window with a
// connected test database access, the operator catalogue and the pressure
// stage catalogue, rights as the test sets them, and the screenshot folder.
#pragma once

#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "users/anmeldung/cuserman.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace orvesta::test {

// Each test starts with full rights, stage and year settings, and an operator catalogue of exactly
// two entries. The catalogues read from the file are loaded once for the whole suite.
class GasNeuanlageTest : public GasModulTest {
protected:
    static void SetUpTestSuite()
    {
        // The file has to be set first, since the calls below read the catalogues from it.
        CGasInfoBasis::setze_katalogdatei(CQString(ORVESTA_SUPPORT_QUELLE "/gas_statistik.inf"));
        (void)gib_gaskatalog_druckstufe();
        CGasInfoBasis::lese_alle_kataloge();
    }
    void SetUp() override
    {
        // The base class goes first because fzugriff is used in the next line; TearDown runs the
        // other way round and calls the base last.
        GasModulTest::SetUp();
        fzugriff->verbunden = true;
        CUserMan::setze_b_grant(true);
        CUserMan::setze_b_wstoe(true);
        gib_sv_gas_druckstufe().setze_wert(E_JA);
        gib_sv_gas_erfassungsjahr().setze_wert(2024u);
        gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(CQString("222"));
        gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(CQString());
        // namen refers to the live table of the program, so the old content is copied before
        // clear. The last used operator, 222, is one of the two names entered here.
        auto& namen = CGasNetzBetreiberData::gib_namen();
        fnamen_vorher = namen;
        namen.clear();
        namen[CQString("111")] = CQString("Stadtwerke Nord");
        namen[CQString("222")] = CQString("Gasversorgung Süd");
    }
    void TearDown() override
    {
        CGasNetzBetreiberData::gib_namen() = fnamen_vorher;
        CUserMan::setze_b_grant(false);
        CUserMan::setze_b_wstoe(false);
        gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(CQString());
        gib_sv_gas_erfassungsjahr().setze_wert(0u);
        GasModulTest::TearDown();
    }
    // A net changed at the given minute (the later, the more recent).
    static CGasNetz* netz(const char* evu, const char* nummer, int stufe = 3, int jahr = 2024, int minute = 0,
                          const char* name = "")
    {
        // The net belongs to the collection. A minute of 5 gives a change time of 08:05 on 1
        // January 2024; values outside 0 to 59 would make the time invalid.
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(stufe, CQString(evu), CQString(nummer), jahr));
        CZeitVDN zeit;
        zeit.setze_qdatetime(QDateTime(QDate(2024, 1, 1), QTime(8, minute)));
        n->setze_aktuelldatum(zeit);
        n->setze_netzname(CQString(name));
        return n;
    }
    static void foto(QWidget* dialog, const char* name)
    {
        // The dialog is shown first so that its layout has final sizes when the texts are measured
        // and the picture is taken.
        dialog->show();
        EXPECT_TRUE(pruefe_texte_passen(dialog));
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
        EXPECT_TRUE(dialog->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/") + QLatin1String(name)));
    }

    CGasTextTabelle fnamen_vorher;
};

}  // namespace orvesta::test
