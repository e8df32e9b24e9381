// The network data form: opening through the module's hook, caption and
// comment, the record it reports, the previous-year takeover (values go into
// the current record only), the mail-address slots, screenshots.
#include "tests/zevav/master/netzform_testhilfe.h"

#include "zevav/master/netzform_registrierung.h"
#include "zevav/master/netzwerte_umsetzung.h"
#include "zevav/model/cggdatensatzvirtuell.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "tests/support/formpruefung.h"

#include "zevav/app/cqtabwidget.h"

#include <QDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using netzform_test::CBoxAntworten;
using netzform_test::CMdiHaupt;
using netzform_test::neues_netz;
using netzform_test::verarbeite;

namespace {

// The networks in the store in mode 1 (the store answers key look-ups).
class NetzFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        gib_zevav_anbindung().erzeuge_netzform = nullptr;
        gib_zevav_anbindung().gib_formdatensatz = nullptr;
        registriere_netzform();
    }
    void TearDown() override
    {
        gib_netzliste().clear();
        gib_zevav_anbindung().erzeuge_netzform = nullptr;
        gib_zevav_anbindung().gib_formdatensatz = nullptr;
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    std::shared_ptr<CGGDatensatz> im_speicher(uint32_t schema, int spgruppe, unsigned jahr)
    {
        auto n = neues_netz(schema, spgruppe, jahr);
        gib_netzliste().push_back(n);
        return n;
    }
    int fmodus = 0;
};

}  // namespace

TEST_F(NetzFormTest, OeffnenTitelBemerkungUndBild)
{
    CMdiHaupt haupt;
    auto netz = im_speicher(1, 2, 2010);
    netz->fkommentar = CQString("Ringnetz Nord");
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->inherits("CNetzDat"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Netz ") + netz->gib_text(3, false));
    EXPECT_EQ(form->gib_bemerkungstext()->toPlainText(), QStringLiteral("Ringnetz Nord"));
    ASSERT_NE(form->gib_tabs(), nullptr);
    EXPECT_EQ(form->gib_tabs()->objectName(), QStringLiteral("vex2"));
    EXPECT_EQ(form->gib_tabs()->tabText(0), QStringLiteral("Bemerkungen"));
    // No rights page without user administration and database.
    EXPECT_EQ(form->gib_tabs()->count(), 1);
    ASSERT_NE(form->gib_mdifenster(), nullptr);
    EXPECT_TRUE(haupt.fmdi->subWindowList().contains(form->gib_mdifenster()));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(form));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(form->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/netzdaten_bemerkungen.png")));

    // The record the module asks for, and its write status.
    const SFormDatensatz d = gib_zevav_anbindung().gib_formdatensatz(form);
    EXPECT_EQ(d.netz, netz);
    EXPECT_TRUE(d.hat_datensatz);
    EXPECT_FALSE(d.in_bearbeitung);
    netz->setze_schreibschutz(false);
    EXPECT_TRUE(gib_zevav_anbindung().gib_formdatensatz(form).in_bearbeitung);

    // Closing does not save and removes the window.
    form->gib_mdifenster()->close();
    verarbeite();
    EXPECT_TRUE(haupt.fmdi->subWindowList().isEmpty());
}

TEST_F(NetzFormTest, FormdatensatzAndererFormenBleibtBeimVorherigenHaken)
{
    gib_zevav_anbindung().gib_formdatensatz = [](QWidget*) {
        SFormDatensatz d;
        d.hat_datensatz = true;
        return d;
    };
    registriere_netzform();
    QWidget fremd;
    EXPECT_TRUE(gib_zevav_anbindung().gib_formdatensatz(&fremd).hat_datensatz);
    EXPECT_EQ(gib_zevav_anbindung().gib_formdatensatz(&fremd).netz, nullptr);
}

TEST_F(NetzFormTest, OhneNetzKeineForm)
{
    CMdiHaupt haupt;
    EXPECT_EQ(haupt.oeffne(nullptr), nullptr);
}

TEST_F(NetzFormTest, VirtuellesNetzNurLesendOhneDatenseiten)
{
    CMdiHaupt haupt;
    auto mutter = im_speicher(1, 2, 2010);
    auto v = std::make_shared<CGGDatensatzVirtuell>(mutter->schluessel, CQString("V1"), CQString("Teil"));
    v->setze_mutternetz(mutter);
    v->setze_schreibschutz(false);
    CNetzDat* form = haupt.oeffne(v, true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->gib_tabs()->count(), 0);
    EXPECT_TRUE(v->ist_schreibgeschuetzt());
    EXPECT_FALSE(form->ist_netz_gesperrt());
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Virtuelles Netz ")));
}

// The previous year's values go into the current record; the previous
// year's record is only read.
TEST_F(NetzFormTest, VorjahreswerteUebernehmen)
{
    CMdiHaupt haupt;
    CBoxAntworten boxen;
    auto vorjahr = im_speicher(1, 2, 2009);
    vorjahr->addiere_vdn_kabelisolierungwert(0, 1.5);
    vorjahr->addiere_vdn_kabelisolierungwert(1, 4.0);
    vorjahr->schluessel.sternpunkt = static_cast<ESternpunkt>(2);
    vorjahr->fbetriebsstuetzpunkt = CQString("alt");
    auto netz = im_speicher(1, 2, 2010);
    netz->fbetriebsstuetzpunkt = CQString("neu");
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);

    // Read-only: nothing is taken over.
    form->slot_vorjahreswerte();
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(0), 99999999.0);

    netz->setze_schreibschutz(false);
    form->slot_vorjahreswerte();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(0), 1.5);
    EXPECT_EQ(static_cast<int>(netz->schluessel.sternpunkt), 2);  // overwritten: the key values too
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("alt"));

    // Merging keeps present values and the key.
    netz->schluessel.sternpunkt = static_cast<ESternpunkt>(1);
    netz->fbetriebsstuetzpunkt = CQString("neu");
    netz->setze_vdn_kabelisolierungwert(0, 0);
    netz->addiere_vdn_kabelisolierungwert(1, 2.0);
    netz->setze_vdn_kabelisolierungwert(1, 2.0);
    boxen.antworte(QStringLiteral("Mischen"));
    form->slot_vorjahreswerte();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte()[0].startsWith(QStringLiteral("Im Netz sind bereits quantitative Netzdaten")));
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(0), 1.5);
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(1), 2.0);
    EXPECT_EQ(static_cast<int>(netz->schluessel.sternpunkt), 1);
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("neu"));

    // Cancel writes nothing.
    boxen.leere();
    boxen.antworte(QStringLiteral("Abbrechen"));
    netz->setze_vdn_kabelisolierungwert(0, 0);
    form->slot_vorjahreswerte();
    EXPECT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(0), 0);

    // The previous year stays as it was.
    EXPECT_EQ(vorjahr->gib_vdn_kabelisolierungwert(0), 1.5);
    EXPECT_EQ(vorjahr->gib_vdn_kabelisolierungwert(1), 4.0);
    EXPECT_EQ(vorjahr->fbetriebsstuetzpunkt, CQString("alt"));
    EXPECT_EQ(vorjahr->schluessel.jahr, 2009u);
}

TEST_F(NetzFormTest, VorjahrFehltOderOhneDaten)
{
    CMdiHaupt haupt;
    CBoxAntworten boxen;
    auto netz = im_speicher(1, 2, 2010);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    netz->setze_schreibschutz(false);
    form->slot_vorjahreswerte();
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Kein entsprechendes Netz in 2009 gefunden !")});
    auto vorjahr = im_speicher(1, 2, 2009);
    vorjahr->addiere_vdn_kabelisolierungwert(0, 0);
    boxen.leere();
    form->slot_vorjahreswerte();
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Keine quantitativen Daten im Netz in 2009 gefunden !")});
}

TEST_F(NetzFormTest, MailadressenNurInKundenversion24)
{
    const unsigned vorher = gib_ovmisc_kundenversion();
    CMdiHaupt haupt;
    auto netz = im_speicher(1, 2, 2010);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    netz->fbetriebsstuetzpunkt = CQString("a#b");
    form->slot_mailextern(QStringLiteral("x"));
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("a#b"));
    setze_kundenversion(24);
    form->slot_mailextern(QStringLiteral("x"));
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("a#x"));
    netz->fbetriebsstuetzpunkt = CQString();
    form->slot_mailintern(QStringLiteral("x"));
    EXPECT_EQ(netz->fbetriebsstuetzpunkt, CQString("x#"));
    setze_kundenversion(vorher);
}

// The comment goes into the record when the form is collected.
TEST_F(NetzFormTest, LeseFormularUebernimmtBemerkung)
{
    CMdiHaupt haupt;
    auto netz = im_speicher(1, 2, 2010);
    netz->addiere_vdn_kabelisolierungwert(2, 3.25);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    form->gib_bemerkungstext()->setPlainText(QStringLiteral("neu"));
    form->lese_formular();
    EXPECT_EQ(netz->fkommentar, CQString("neu"));
    // Values no page shows keep the record's.
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(2), 3.25);
}
