// Pieces of the network page tests: customer version, session mode, capture
// mode setting, the interrupted-energy setting and the catalogue
// "Fehlerort_B" kept and restored; networks of a capture mode, voltage
// group and year; screenshots.
#pragma once

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/ebool.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace bestandsseiten_test {

constexpr int NG = 99999999;

// Keeps the global values that the pages depend on and puts them back after each test, so a test
// may change version, capture mode, energy setting and catalogue freely through the helpers.
class NetzseitenTest : public ::testing::Test {
protected:
    // The mode is switched before version, capture mode and energy setting are read, so the saved
    // values belong to mode 1. Each test then starts with customer version 0.
    NetzseitenTest()
        : fmodus(CSessionVars::gib_instanz().gib_modus()), fkatalog(gib_eingebaute_infobasis("Fehlerort_B")),
          fkatalog_alt(fkatalog.gib_eintraege())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_kundenversion();
        ferfassungsmodus = gib_erfassungsmodus();
        funterbrochen = ist_unterbrochene_energie();
        kunde(0);
    }
    // The values go back while mode 1 still holds, the mode in which they were read; the old mode
    // follows last. The default locale is not saved but set to C, whatever the test chose.
    ~NetzseitenTest() override
    {
        QLocale::setDefault(QLocale::c());
        fkatalog.setze_eintraege(fkatalog_alt);
        setze_einstellung_wert("/Orvesta/Unterbrocheneenergie", funterbrochen ? E_JA : E_NEIN);
        setze_erfassungsmodus(ferfassungsmodus);
        setze_infobasis_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    static void kunde(unsigned version) { setze_infobasis_kundenversion(version); }
    // The setting is read back to prove that it took effect. ASSERT needs a function returning
    // void and leaves only this helper, so the calling test runs on after a failure.
    static void unterbrochene_energie(bool an)
    {
        setze_einstellung_wert("/Orvesta/Unterbrocheneenergie", an ? E_JA : E_NEIN);
        ASSERT_EQ(an, ist_unterbrochene_energie());
    }
    // Catalogue entries: (group, key, text, VDN code).
    void katalog(const std::vector<std::array<const char*, 4>>& eintraege)
    {
        // The list replaces the whole catalogue, so a second call drops the entries of the first.
        // Entries keep the order given.
        CInfoEintraege liste;
        for (const auto& [vater, code, text, kennung] : eintraege) {
            CInfoEintrag e;
            e.fvater = CQString(vater);
            e.fcode = CQString(code);
            e.fkurztext = CQString(text);
            e.fkennung = CQString(kennung);
            liste.push_back(e);
        }
        fkatalog.setze_eintraege(liste);
    }

    // Operator and network number are fixed, so two keys differ only by voltage group and year.
    // Networks with the same pair share one key.
    static CSchluessel schluessel(int spgruppe, unsigned jahr)
    {
        CSchluessel k;
        k.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        k.jahr = jahr;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("7");
        return k;
    }
    // A network of the capture mode; the mode is also the setting's, which
    // stands for a key without stored record.
    static std::shared_ptr<CGGDatensatz> netz(unsigned schema, int spgruppe, unsigned jahr)
    {
        // This also changes the global capture mode. After netz(0, ...) and then netz(1, ...) the
        // setting is 1, although the first network keeps its own 0.
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel = schluessel(spgruppe, jahr);
        n->fschema = schema;
        setze_erfassungsmodus(schema);
        return n;
    }
    static std::shared_ptr<CGGDatensatzVirtuell> virtuell(const std::shared_ptr<CGGDatensatz>& mutter)
    {
        // The key is copied from the parent network and only the number changes, from "7" to
        // "7-1". Later changes to the parent's key or scheme do not reach the virtual network, and
        // the global capture mode is left alone.
        auto v = std::make_shared<CGGDatensatzVirtuell>();
        v->schluessel = mutter->schluessel;
        v->schluessel.netz_nr = CQString("7-1");
        v->fschema = mutter->fschema;
        v->setze_mutternetz(mutter);
        return v;
    }

    static void bild(QWidget* seite, const char* datei)
    {
        // The macro must expand to a string literal, as QStringLiteral accepts nothing else. The
        // folder is created on demand, and the image format follows from the suffix of the file
        // name.
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        QDir().mkpath(ablage);
        EXPECT_TRUE(seite->grab().save(ablage + QLatin1Char('/') + QLatin1String(datei)));
    }

private:
    int fmodus;
    unsigned fversion = 0;
    unsigned ferfassungsmodus = 1;
    bool funterbrochen = true;
    // A reference to the shared catalogue, not a copy. It has to stay declared before
    // fkatalog_alt, because members are initialised in order of declaration and the saved entries
    // are read through it.
    CInfoBasis& fkatalog;
    CInfoEintraege fkatalog_alt;
};

}  // namespace bestandsseiten_test
