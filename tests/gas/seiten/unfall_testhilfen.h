// Test helpers of the damage and accident pages: the fault-form fixture with
// the shipped catalogues and a counting rule check, choosing a key in a
// selection field, typing into a line edit, and a snapshot of a record.
#pragma once

#include "gas/model/cgasinfobasis.h"
#include "gas/model/gas_fremddienste.h"
#include "gas/model/gas_plausi_dienste.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/covmisc.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/formpruefung.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest/QTest>

namespace orvesta::test {

constexpr int kUnfallUnset = 99999999;

class UnfallSeitenTest : public GasStoerungsformularTest {
protected:
    static void SetUpTestSuite()
    {
        GasStoerungsformularTest::SetUpTestSuite();
        lies_gas_kataloge();
    }
    void SetUp() override
    {
        GasStoerungsformularTest::SetUp();
        SGasPlausiDienste dienste;
        dienste.plausibilisiere = [this](CGasStoerung&, CGasPlausiErgebnisse&, QString&, bool) { ++fpruefungen; };
        registriere_gas_plausi_dienste(dienste);
    }
    void TearDown() override
    {
        registriere_gas_dvgw_ansprechpartner(FGasDvgwAnsprechpartner());
        setze_kundenversion(0);
        GasStoerungsformularTest::TearDown();
    }

    int fpruefungen = 0;
};

// Types the key into the field's edit: the field reports its change.
inline void waehle(CPopupAuswahl* feld, const char* code)
{
    feld->gib_edit()->setText(QString::fromLatin1(code));
}

inline void tippe(QLineEdit* feld, const char* text) { tippe_gas_feld(feld, QString::fromUtf8(text)); }

// Every column's text, number and flag.
inline QStringList stoerungsabbild(const CGasStoerung& s)
{
    QStringList werte;
    for (int spalte = 0; spalte < 400; ++spalte)
        werte << QStringLiteral("%1:%2:%3:%4")
                     .arg(spalte)
                     .arg(s.gib_string(spalte))
                     .arg(s.gib_double(spalte, true))
                     .arg(s.gib_uint(spalte, true));
    return werte;
}

}  // namespace orvesta::test
