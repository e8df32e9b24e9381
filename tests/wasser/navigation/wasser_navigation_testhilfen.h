// Records of the water navigation tests: networks in the network collection
// and faults in the fault registry, over the shipped table description (no
// database); both are emptied before and after, the settings the trees read
// set to their defaults.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/wasser/db/wasser_filter_testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_netzbetreiber.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

namespace orvesta::test::wanavigation {

// Tests derive from this fixture and build their records with netz() and stoerung(). The
// collections are program-wide, so a record outlives the variable that points to it and stays
// until leere() runs.
class WasserSaetze : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp and googletest skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        registriere_wasser_einstellungen();
        // Created only if the key is unknown, because SetUp runs once per test in the same
        // process. The pointer is not kept: the next line reaches the variable through its key, so
        // it has to exist by then.
        if (!CVariableBasis::gib_steuervariable("/Orvesta/NBname_im_Baum"))
            new CVariableSteuer<EBool>("/Orvesta/NBname_im_Baum", E_JA, "", "");
        setze_einstellung_wert("/Orvesta/NBname_im_Baum", false);
        gib_sv_wasser_evu_zuletzt_verwendet().setze_qwert(CQString());
        gib_sv_wasser_erfassungsjahr().setze_wert(0);
        gib_sv_wasser_meldungen().setze_wert(E_JA);
        leere();
    }
    void TearDown() override { leere(); }
    static void leere()
    {
        // Faults go first, since stoerung() has tied each of them to a network.
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
        leere_wasser_netzbetreiber();
    }
    // The name is not part of the key, so two networks differ by level, operator, number or year.
    // The pointer is good until the next leere().
    static CWasserNetz* netz(const char* evu, const char* nummer, int jahr, const char* name = "", int stufe = 99)
    {
        CWasserNetz* n = CWasserNetze::neuesNetz(CWasserSchluessel(stufe, CQString(evu), CQString(nummer), jahr));
        n->setze_netzname(CQString(name));
        return n;
    }
    // The network must not be null, as the fault takes its key from it.
    static CWasserStoerung* stoerung(CWasserNetz* n, const char* nummer, int status = 0, bool abgeschlossen = false,
                                     const CZeitVDN& meldezeit = CZeitVDN())
    {
        auto* s = new CWasserStoerung(n->gib_schluessel());
        s->setze_netz(n);
        s->setze_nummer(CQString(nummer));
        s->setze_pruefstatus(status, true);
        s->setze_abgeschlossen(abgeschlossen);
        s->setze_meldezeit(meldezeit);
        // Registered last, so the registry gets the fault with number, status and time already
        // set.
        CWasserStoerungen::melde_stoerung_an(s);
        return s;
    }

    wassermodell::CWasserTestZugriff fzugriff;
    CWasserFilterZurueck fzurueck;
};

}  // namespace orvesta::test::wanavigation
