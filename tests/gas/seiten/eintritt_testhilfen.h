// Test helpers of the onset pages: the catalogues and settings, a fault of
// an earlier year without database, choosing a key in a selection field and
// a recording stand-in for the older accident page.
#pragma once

#include "gas/forms/gas_seiten.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/clineedit.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

// The older accident page as the onset pages see it: counts the calls and,
// when asked, throws while clearing.
class CUnfallAttrappe : public QWidget, public CGasStoerungsseite {
public:
    CUnfallAttrappe()
    {
        feld = new QLineEdit(this);
        feld->setObjectName(QStringLiteral("fUOAuswahl"));
    }
    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung*) override {}
    void leere_unfalldaten() override
    {
        ++geleert;
        if (werfen) throw CQFehler(E_EINGABEFEHLER, CQString("Unfalldaten"));
    }
    void uebernimm_unfalldaten() override { ++uebernommen; }
    QLineEdit* feld = nullptr;
    int geleert = 0;
    int uebernommen = 0;
    bool werfen = false;
};

// Chooses a key as the user does: the field's text, which reports it.
inline void waehle(CPopupAuswahl* feld, const char* code) { feld->gib_edit()->setText(QString::fromUtf8(code)); }

class GasEintrittTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registriere_anwendung_einstellungen();
        registriere_gas_einstellungen();
        lies_gas_kataloge();
    }
    void TearDown() override
    {
        fstoerung.reset();
        CGasStoerung::setze_schreibschalter(false);
    }
    // A fault of the year, not loaded.
    CGasStoerung* stoerung(int jahr = 2009)
    {
        fstoerung = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("9870001"), CQString("N-17"), jahr));
        return fstoerung.get();
    }
    CGasTestZugriff fzugriff;
    std::unique_ptr<CGasStoerung> fstoerung;
};

}  // namespace orvesta::test
