// Records of the district-heating navigation tests: networks in the network
// collection and faults in the fault list, over the shipped table
// description (no database); the collections are emptied afterwards.
#pragma once

#include "tests/fernwaerme/model/fw_testzugriff.h"
#include "tests/support/testhilfen.h"

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

namespace orvesta::test::fwnavigation {

// Base fixture for tests that need records. Members are destroyed in reverse order, so fleeren
// goes first and fzugriff is still there while it does.
class FWSaetze : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // A failed assertion here leaves SetUp, and GoogleTest then skips the test body, so no
        // test runs on a missing table description.
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        registriere_fernwaerme_einstellungen();
        // Settings outlive a single test, so the remembered operator, network and year are cleared
        // to keep one test's choice out of the next.
        gib_sv_fernwaerme_evu_zuletzt_verwendet().setze_qwert(CQString());
        gib_sv_fernwaerme_netz_zuletzt_verwendet().setze_qwert(CQString());
        gib_sv_fernwaerme_erfassungsjahr().setze_wert(0);
    }
    static CFWNetz* netz(const char* evu, const char* nummer, unsigned jahr, const char* name = "",
                         const CZeitVDN& geaendert = CZeitVDN())
    {
        CFWNetz* n = CFWNetze::neuesNetz(CFWSchluessel(CQString(evu), CQString(nummer), jahr));
        n->setze_netzname(CQString(name));
        // An invalid time, the default argument, means that the date set by neuesNetz is left
        // alone.
        if (!geaendert.ist_ungueltig()) n->setze_aktuelldatum(geaendert);
        n->setze_darf_sschreiben(true);
        return n;
    }
    static CFWStoerung* stoerung(CFWNetz* n, const char* nummer, int status = 0, bool abgeschlossen = false,
                                 const CZeitVDN& erstellt = CZeitVDN())
    {
        // The fault takes its key from the network and is also linked to it by pointer, so the
        // network must be created first.
        auto* s = new CFWStoerung(n->gib_schluessel());
        s->setze_netz(n);
        s->setze_nummer(CQString(nummer));
        s->setze_pruefstatus(status, true);
        s->setze_abgeschlossen(abgeschlossen);
        if (!erstellt.ist_ungueltig()) s->setze_erstelldatum(erstellt);
        // Appended last, when its fields are set, so the list receives a finished record.
        haenge_stoerung_an(s);
        return s;
    }

    fwmodell::CFWTestZugriff fzugriff;
    fwmodell::SFWSammlungenLeeren fleeren;
};

}  // namespace orvesta::test::fwnavigation
