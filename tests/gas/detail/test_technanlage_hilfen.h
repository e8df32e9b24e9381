// What the tests of the customer and technical installation pages share:
// the table description and the shipped catalogues, a counting check
// service, a fault of a year, pressure level and fault location and a pick
// list choice.
#pragma once

#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "sektor/sektor_dienste.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/formpruefung.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

class GasAnlagenseitenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lies_gas_kataloge(); }
    void SetUp() override
    {
        fschreibschutz = gib_globalen_schreibschutz();
        SGasPlausiDienste dienste;
        dienste.plausibilisiere = [this](CGasStoerung&, CGasPlausiErgebnisse&, QString&, bool benachrichtigen) {
            ++pruefungen;
            if (!benachrichtigen) ++stille_pruefungen;
        };
        registriere_gas_plausi_dienste(dienste);
    }
    void TearDown() override
    {
        registriere_gas_plausi_dienste({});
        setze_globalen_schreibschutz(fschreibschutz);
    }

    static std::unique_ptr<CGasStoerung> neue_stoerung(const char* stoerort, int jahr = 2022, int stufe = 2)
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(stufe, CQString("9870001"), CQString("00001"), jahr));
        s->setze_string(e_gs_s_stoerort, CQString(stoerort));
        return s;
    }

    // The code into the pick list's edit, as typed.
    static void waehle(CPopupAuswahl* auswahl, const char* code)
    {
        auswahl->gib_edit()->setText(QString::fromLatin1(code));
    }

    CGasTestZugriff fzugriff;
    CGasFormularUmgebung fumgebung;
    int pruefungen = 0;
    int stille_pruefungen = 0;
    bool fschreibschutz = true;
};

}  // namespace orvesta::test
