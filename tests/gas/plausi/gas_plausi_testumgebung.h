// The surroundings of a gas check test: the shipped table description and
// rule catalogues, a German customer version, write permission (the
// program-wide read-only flag off) and only class 0 active; each test's
// changes to these are undone afterwards.
#pragma once

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "gas/plausi/plausi_einstellungen.h"
#include "sektor/csektordatensatz.h"
#include "sektor/sektor_dienste.h"
#include "zevav/model/ceingabeinterface.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace orvesta::test {

// The codes of the entries in a message text, in order.
inline QStringList regelcodes(const QString& text)
{
    QStringList codes;
    for (const QString& eintrag : text.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
        codes << eintrag.section(QStringLiteral(" : "), 0, 0);
    return codes;
}

// Remembers what it was told.
class CPlausiZuhoerer : public CSektorBeobachter {
public:
    void pstatus_geaendert(int status) override { fstatus.push_back(status); }
    void plausi_ergebnisse_geaendert(const std::map<int, bool>& ergebnisse) override { fkarten.push_back(ergebnisse); }
    std::vector<int> fstatus;
    std::vector<std::map<int, bool>> fkarten;
};

// An input link that counts what reaches its field.
class CTestEingabe : public CEingabeInterface {
public:
    void sperre_feld(const bool&) override {}
    void setze_eingabemodus(const bool&) override {}
    void uebernimm_pflichteintrag(const CQString&) override {}
    void beschraenke_auswahl(const CEingabeAuswahl&) override {}
    void setze_schreibschutz(const bool&) override {}
    bool ist_leer() const
    {
        return gib_sperren().empty() && gib_freie_eingaben().empty() && gib_pflichteintraege().empty() &&
               gib_auswahlbeschraenkungen().empty();
    }
};

class GasPlausiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lies_gas_kataloge(); }
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(11);
        fschreibschutz = gib_globalen_schreibschutz();
        setze_globalen_schreibschutz(false);
        fklassen = gib_sv_gas_plausi_classes().gib_qwert();
        gib_sv_gas_plausi_classes().setze_qwert(CQString("0"));
        fdatenmeldung = gib_sv_gas_dvgw_datenmeldung_ueber_orvesta().gib_wert();
        const QString quelle = QStringLiteral(ORVESTA_SUPPORT_QUELLE "/");
        CGasNetze::importiere_netzregel(CQString(quelle + "vdn_regelwerk_gasnetzdaten_a.inf"),
                                        CQString(quelle + "vdn_regelwerk_gasnetzdaten_b.inf"));
        CGasStoerungen::importiere_regeln(quelle + "vdn_regelwerk_gasstoerdaten_a.inf",
                                          quelle + "vdn_regelwerk_gasstoerdaten_b.inf");
    }
    void TearDown() override
    {
        gib_sv_gas_dvgw_datenmeldung_ueber_orvesta().setze_wert(fdatenmeldung);
        gib_sv_gas_plausi_classes().setze_qwert(fklassen);
        setze_globalen_schreibschutz(fschreibschutz);
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // A net as the program creates it: no value unset but those the test
    // leaves out of the store.
    std::unique_ptr<CGasNetz> netz(int jahr, int druckstufe = 2, int schema = 99999999)
    {
        auto n = std::make_unique<CGasNetz>(CGasSchluessel(druckstufe, CQString("E1"), CQString("00001"), jahr));
        if (schema != 99999999) n->setze_erfassungsmodus(schema);
        return n;
    }

    std::unique_ptr<CGasStoerung> stoerung(int jahr, CGasNetz* zu = nullptr)
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("00001"), jahr));
        s->setze_netz(zu);
        return s;
    }

    CGasTestZugriff fzugriff;

private:
    int fmodus = 0;
    unsigned fversion = 0;
    bool fschreibschutz = false;
    CQString fklassen;
    EBool fdatenmeldung = E_NEIN;
};

} // namespace orvesta::test
