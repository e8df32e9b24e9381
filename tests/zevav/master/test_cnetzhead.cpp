// Network header: the site and region widgets by the setting, the texts the
// form reads back, database ids, the virtual network's row, the inputs after
// a write-permission change, the voltage-group catalogue and its binding to
// the key, and the site change.

#include "tests/zevav/master/netzallgemein_testhilfe.h"

#include "zevav/master/cnetzhead.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/standorte.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace netzallgemein_test;

namespace {

class NetzKopf : public NetzseitenTest {
protected:
    ~NetzKopf() override { netzkopf_standortwahl() = nullptr; }
    CNetzHead* kopf(const std::shared_ptr<CGGDatensatz>& n)
    {
        auto* k = new CNetzHead(&feltern, CQString("netzhead"));
        k->setze_netz(n, false);
        return k;
    }
};

}  // namespace

TEST_F(NetzKopf, StandortUndRegionNachEinstellung)
{
    struct SFall {
        int einstellung;
        bool region, standort;
    } faelle[] = {{0, false, false}, {1, false, true}, {2, true, true}, {3, false, false}};
    for (const SFall& f : faelle) {
        gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(f.einstellung);
        CNetzHead k(nullptr, CQString("netzhead"));
        EXPECT_EQ(!k.textLRegion->isHidden(), f.region) << f.einstellung;
        EXPECT_EQ(!k.fregiontxtLabel->isHidden(), f.region) << f.einstellung;
        EXPECT_EQ(!k.textLStandort->isHidden(), f.standort) << f.einstellung;
        EXPECT_EQ(!k.fStandortAendernpB->isHidden(), f.standort) << f.einstellung;
    }
}

// The texts the form builds its key from, the name and the ids.
TEST_F(NetzKopf, Kopfdaten)
{
    auto n = netz(1, 2, 2023);
    CNetzHead* k = kopf(n);
    QSignalSpy name(k->fnetzname, &QLineEdit::textChanged);
    k->zeige_kopf();
    EXPECT_EQ(k->objectName(), QStringLiteral("ui_NetzHead"));
    EXPECT_EQ(k->textLvJahr->text(), QStringLiteral("2023"));
    EXPECT_EQ(k->textLvEVU->text(), QStringLiteral("1234"));
    EXPECT_EQ(k->textLvNetz->text(), QStringLiteral("12"));
    EXPECT_EQ(k->fnetzname->text(), QStringLiteral("Stadtnetz"));
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(k->wNASg->gib_text(), QStringLiteral("2"));
    EXPECT_FALSE(k->fnetzidtLabel->isHidden());
    EXPECT_EQ(k->fnetzidtLabel->text(), QStringLiteral("77"));
    EXPECT_TRUE(k->fmutterId->isHidden());
    EXPECT_TRUE(k->textLvNetzv->isHidden());

    n->fiddatenbank = -1;
    k->zeige_kopf();
    EXPECT_TRUE(k->fnetzidtLabel->isHidden());
    EXPECT_TRUE(k->fnetzidtxtLabel->isHidden());
}

// A virtual network: rows 1 to 5 of the mother, row 6 and the ids of the
// virtual network; its mother's name is locked after every permission
// change, while its own name keeps the form's state.
TEST_F(NetzKopf, VirtuellesNetz)
{
    auto mutter = netz(1, 2, 2023);
    auto v = std::make_shared<CGGDatensatzVirtuell>();
    v->setze_mutternetz(mutter);
    v->schluessel = mutter->schluessel;
    v->schluessel.netz_nr = CQString("V7");
    v->fbeschr = CQString("Teilnetz");
    v->fiddatenbank = 88;
    v->fidmutternetz = 77;
    auto* k = new CNetzHead(&feltern, CQString("netzhead"));
    k->setze_virtuelles_netz(v, false);
    k->zeige_kopf();
    EXPECT_EQ(k->textLvNetz->text(), QStringLiteral("12"));
    EXPECT_EQ(k->fnetzname->text(), QStringLiteral("Stadtnetz"));
    EXPECT_FALSE(k->textLvNetzv->isHidden());
    EXPECT_EQ(k->textLvNetzv->text(), QStringLiteral("V7"));
    EXPECT_EQ(k->fnetznamev->text(), QStringLiteral("Teilnetz"));
    EXPECT_EQ(k->fnetzidtLabel->text(), QStringLiteral("88"));
    EXPECT_FALSE(k->fmutterId->isHidden());
    EXPECT_EQ(k->fmutterId->text(), QStringLiteral("77"));

    k->fnetzname->setEnabled(true);
    k->fnetznamev->setEnabled(true);
    k->setze_schreibberechtigung(true);
    EXPECT_FALSE(k->fnetzname->isEnabled());
    EXPECT_TRUE(k->fnetznamev->isEnabled());
    EXPECT_FALSE(k->wNASg->gib_edit()->isEnabled());
}

// Customer version 25 offers the German voltage groups outside the
// association's capture modes.
TEST_F(NetzKopf, SpannungsgruppenKatalog)
{
    setze_infobasis_kundenversion(25);
    for (uint32_t schema : {0u, 1u, 4u, 2u, 3u}) {
        auto n = netz(schema, 2);
        CNetzHead* k = kopf(n);
        const char* erwartet = schema == 2 || schema == 3 ? "Spannungsgruppe" : "Spannungsgruppe_DE";
        EXPECT_EQ(k->wNASg->gib_infobasis(), &gib_eingebaute_infobasis(erwartet)) << schema;
        delete k;
    }
    setze_infobasis_kundenversion(1);
    auto n = netz(1, 2);
    EXPECT_EQ(kopf(n)->wNASg->gib_infobasis(), &gib_eingebaute_infobasis("Spannungsgruppe"));
}

// The voltage-group field is bound to the network's key while the header
// lives: the key's write status reaches it; afterwards the key holds no
// field.
TEST_F(NetzKopf, SpannungsgruppeAmSchluessel)
{
    auto n = netz(1, 2);
    auto* k = kopf(n);
    EXPECT_EQ(n->schluessel.gib_eingabe(0), k->wNASg->gib_eingabeinterface());
    n->setze_schreibschutz(true);
    EXPECT_FALSE(k->wNASg->gib_knopf()->isEnabled());
    n->setze_schreibschutz(false);
    EXPECT_TRUE(k->wNASg->gib_knopf()->isEnabled());
    delete k;
    EXPECT_EQ(n->schluessel.gib_eingabe(0), nullptr);
}

// Confirming the site choice sets the site and shows it; cancelling or a
// network not open for editing leaves it.
TEST_F(NetzKopf, StandortAendern)
{
    gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(1);
    CStandort nord(CQString("1234"), CQString("N"), CQString("Nord"));
    auto n = netz(1, 2);
    CNetzHead* k = kopf(n);
    k->zeige_kopf();
    EXPECT_EQ(k->textLStandort->text(), QString());

    bool bestaetigt = false;
    CSchluessel gefragt;
    int aufrufe = 0;
    netzkopf_standortwahl() = [&](QWidget*, const CSchluessel& s, CStandort*& standort) {
        ++aufrufe;
        gefragt = s;
        standort = &nord;
        return bestaetigt;
    };
    k->fStandortAendernpB->click();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(gefragt.jahr, 2020u);
    EXPECT_EQ(gefragt.netz_nr, CQString("12"));
    EXPECT_EQ(static_cast<int>(gefragt.spgruppe), NICHT);
    EXPECT_EQ(n->gib_standort(), nullptr);

    bestaetigt = true;
    k->fStandortAendernpB->click();
    EXPECT_EQ(n->gib_standort(), &nord);
    EXPECT_EQ(k->textLStandort->text(), QStringLiteral("Nord"));

    n->setze_standort(nullptr);
    n->fschreibstatus = false;
    k->StandortAendernSlot();
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(n->gib_standort(), nullptr);
}

TEST_F(NetzKopf, TexteUndBild)
{
    gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(2);
    auto n = netz(1, 2, 2023);
    auto* k = new CNetzHead(nullptr, CQString("netzhead"));
    k->setze_netz(n, false);
    k->zeige_kopf();
    k->resize(800, 160);
    pruefe_form(k, "netz_kopf.png");
    delete k;
}
