// The services the composition root of OrvestaQt registers, as the running
// program has them after its start-up.
#include "foundation/core/cfehler.h"
#include "tests/support/testhilfen.h"
#include "zevav/app/orvestaqt_dienste.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnmisc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> codes(const CInfoBasis& katalog)
{
    std::vector<std::string> liste;
    for (const CInfoEintrag& e : katalog.eintraege()) liste.push_back(e.fcode.toStdString());
    return liste;
}

class OrvestaQtDienste : public orvesta::test::ImTempVerzeichnis {
protected:
    OrvestaQtDienste() : fdatei(CInfoBasis::gib_statistik_datei()) { registriere_orvestaqt_dienste(); }
    ~OrvestaQtDienste() override { CInfoBasis::setze_statistik_datei(fdatei); }
    CQString fdatei;
};

TEST_F(OrvestaQtDienste, TextauswahlFuelltSpannungsgruppenUndVdnKataloge)
{
    const auto& lese = gib_zevav_anbindung().lese_textauswahl;
    ASSERT_TRUE(lese) << "lese_textauswahl ist nicht registriert";
    CInfoBasis& spannungsgruppe = gib_eingebaute_infobasis("Spannungsgruppe");
    spannungsgruppe.setze_eintraege({});
    // Another catalogue in the miscellany's place: the read hands it the
    // program-wide one again.
    CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, &gib_eingebaute_infobasis("Netzart"));

    // The shipped statistics definition file, as the start-up locates it.
    CInfoBasis::setze_statistik_datei(CQString(QString::fromStdString(orvesta::test::quellpfad("support/vdn_statistik.inf"))));
    lese();
    // The VDN codes of the voltage groups, which the network key takes.
    EXPECT_EQ(codes(spannungsgruppe), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_TRUE(spannungsgruppe.ist_geladen());
    EXPECT_EQ(CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::Spannungsgruppe), &spannungsgruppe);
    EXPECT_EQ(CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::Schadensursache),
              &gib_eingebaute_infobasis("Schadensursache"));
}

TEST_F(OrvestaQtDienste, TextauswahlOhneDateiMeldetDenFehler)
{
    const auto& lese = gib_zevav_anbindung().lese_textauswahl;
    ASSERT_TRUE(lese);
    // The module start catches it and logs "Fehler beim Lesen der Textauswahl".
    CInfoBasis::setze_statistik_datei(CQString(fverz.qpfad(QStringLiteral("fehlt.inf"))));
    EXPECT_THROW(lese(), CFehlerBasis);
}

}  // namespace
