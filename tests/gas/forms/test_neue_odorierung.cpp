// The new odorisation record dialog offscreen: the proposed sub-network
// number, its refusals and the key handed back.
#include "tests/gas/forms/neuanlage_testhilfen.h"

#include "gas/forms/cneueodorierung.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QLabel>
#include <QSpinBox>

namespace orvesta::test {
namespace {

// Checks how the odorisation dialog finds a sub-network number and what it does with it. Records
// are put into COdorierungen first, then the dialog proposes the number after the most recently
// changed record of the chosen year and operator, passing over taken ones. A change of year or
// operator renews the proposal. check() warns and stays open or accepts, and results() then writes
// the key.
class NeueOdorierungTest : public GasNeuanlageTest {
protected:
    // The minute sets the time of the last change on one fixed day, so a higher minute means a
    // newer record, whatever its year. The record is created inside COdorierungen, where the
    // dialog looks for it.
    static COdorierung* odorierung(const char* evu, const char* teilnetz, int minute, int jahr = 2024)
    {
        COdorierung* o = COdorierungen::neueOdorierung(CGasSchluessel(99, CQString(evu), CQString(teilnetz), jahr));
        CZeitVDN zeit;
        zeit.setze_qdatetime(QDateTime(QDate(2024, 1, 1), QTime(8, minute)));
        o->setze_zeit(e_gno_v_aktuelldatum, zeit);
        return o;
    }
};

TEST_F(NeueOdorierungTest, VorbereitetUndNurLesbar)
{
    CNeueOdorierung d(nullptr, CQString("OdorierungNeu"));
    d.settings(CGasSchluessel());
    EXPECT_EQ(d.windowTitle(), "Neue Odorierung");
    EXPECT_EQ(d.vNNjahr->value(), 2024);
    EXPECT_EQ(d.cNNevu->currentText(), "222 Gasversorgung Süd");
    EXPECT_EQ(d.vNNnetzid->text(), "00001");
    EXPECT_TRUE(d.vNNnetzid->isReadOnly());
    EXPECT_TRUE(d.vNNnetzid->isEnabled());
    // Without a record there is no last used number, so both the label and its text stay hidden.
    EXPECT_FALSE(d.textzuletzt->isVisibleTo(&d));
    EXPECT_FALSE(d.fzuletztVerwendetText->isVisibleTo(&d));
    foto(&d, "gas_neue_odorierung.png");
}

TEST_F(NeueOdorierungTest, VorschlagFolgtJahrUndBetreiber)
{
    odorierung("222", "00040", 1);
    // Minute 5 makes 00041 newer than 00042 with minute 0. Counting on from 00041 gives 00042,
    // which exists, so the next step to 00043 is proposed.
    odorierung("222", "00041", 5);
    odorierung("222", "00042", 0);
    odorierung("111", "7A", 1);
    odorierung("222", "999", 1, 2023);
    CNeueOdorierung d(nullptr, CQString("OdorierungNeu"));
    d.settings(CGasSchluessel());
    // The newest is 00041; 00042 is taken.
    EXPECT_EQ(d.vNNnetzid->text(), "00043");
    d.cNNevu->setCurrentIndex(0);
    d.netzbetreiber_slot(0);
    // The newest number of 111 is 7A. It ends in a letter and cannot be counted on, so the field
    // stays empty and check() refuses it.
    EXPECT_EQ(d.vNNnetzid->text(), "");
    {
        CBoxAntworten boxen;
        d.check();
        EXPECT_EQ(boxen.texte(), (QStringList{"Bitte geben Sie eine Netznummer ein !"}));
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    d.cNNevu->setCurrentIndex(1);
    d.vNNjahr->setValue(2023);
    // 999 has no successor with three digits, so 2023 gives no proposal. 2022 has no records and
    // starts again at 00001.
    EXPECT_EQ(d.vNNnetzid->text(), "");
    d.vNNjahr->setValue(2022);
    EXPECT_EQ(d.vNNnetzid->text(), "00001");
    // A copy behaves like a new record.
    CNeueOdorierung kopie(nullptr, CQString("OdorierungKopiere"));
    kopie.setze_odorierung(COdorierungen::finde_teilnetz(2024, CQString("222"), CQString("00041")));
    EXPECT_TRUE(kopie.ist_kopie());
    EXPECT_EQ(kopie.vNNnetzid->text(), "00043");
}

TEST_F(NeueOdorierungTest, VergebeneNummerWirdAbgelehnt)
{
    odorierung("222", "00005", 1);
    CNeueOdorierung d(nullptr, CQString("OdorierungNeu"));
    d.settings(CGasSchluessel());
    // The field is read-only for the user only; setText() still changes it, which is how a taken
    // number gets in here.
    d.vNNnetzid->setText(QStringLiteral("00005"));
    CBoxAntworten boxen;
    d.check();
    EXPECT_EQ(boxen.texte(), (QStringList{"Teilnetzbereich bereits vorhanden (Jahr/Netzbetreiber) !"}));
    EXPECT_EQ(boxen.titel(), (QStringList{"Teilnetzbereich"}));
    EXPECT_NE(d.result(), QDialog::Accepted);
    CUserMan::setze_b_grant(false);
    // The texts of the first check() are dropped so that the comparison sees only the second one.
    boxen.leere();
    d.check();
    EXPECT_EQ(boxen.texte(), (QStringList{"Sie haben keine Berechtigung zum Anlegen von Netzen !"}));
}

TEST_F(NeueOdorierungTest, ErgebnisSchreibtStufe99)
{
    CNeueOdorierung d(nullptr, CQString("OdorierungNeu"));
    d.settings(CGasSchluessel());
    d.vNNjahr->setValue(2030);
    CBoxAntworten boxen;
    d.check();
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Filled with values that differ from the expected ones, so that a part which results() failed
    // to write would show.
    CGasSchluessel k(3, CQString("x"), CQString("y"), 1);
    d.results(&k);
    EXPECT_EQ(k.gib_druckstufe(), 99);
    EXPECT_EQ(k.gib_jahr(), 2030);
    EXPECT_EQ(k.gib_evunummer(), "222");
    EXPECT_EQ(k.gib_netznummer(), "00001");
    // The accepted year is also kept as the session's entry year.
    EXPECT_EQ(gib_sv_gas_erfassungsjahr().gib_wert(), 2030u);
}

}  // namespace
}  // namespace orvesta::test
