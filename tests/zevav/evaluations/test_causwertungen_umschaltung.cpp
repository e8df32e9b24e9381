// The evaluation window's switch between methods: one object per method and
// hub, what the previous evaluation hands on, refused methods.
#include "evaluations/cbasisauswertungcontrol.h"
#include "foundation/core/fangen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"
#include "tests/zevav/evaluations/fabrik_testhilfe.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/czevavawinterface.h"

#include <gtest/gtest.h>

#include <QPointer>

using orvesta::test::CBoxAntworten;
using orvesta::test::CEinstellungen;
using orvesta::test::CLogMitschnitt;
using orvesta::test::CProbeAuswertung;
using orvesta::test::CProbeRegistrierung;

namespace {

class Umschaltung : public ::testing::Test {
protected:
    void SetUp() override
    {
        fsektor = gib_aw_interface();
        aktiviere_zevav_auswertung();
        feinstellungen.setze("/Orvesta/DSO Auswertung", false);
        feinstellungen.setze("/Orvesta/AutomatischerAufbauAuswertungen", false);
        fhub = new CAuswertungen(nullptr, CQString());
        fcontrol = new CBasisAuswertungControl(fhub, QStringLiteral("CAuswertungControl"), false);
        fhub->setze_steuerung(fcontrol);
    }
    void TearDown() override
    {
        setze_aw_interface(fsektor);
        delete fhub.data();
        for (CProbeAuswertung* a : fprobe.ferzeugt) delete a;
    }

    CProbeAuswertung* gezeigt() const { return dynamic_cast<CProbeAuswertung*>(fcontrol->gib_auswertung()); }
    CProbeAuswertung* methode(int m)
    {
        fhub->auswertung_slot(m);
        return gezeigt();
    }

    CBasisAWInterface* fsektor = nullptr;
    CEinstellungen feinstellungen;
    CProbeRegistrierung fprobe{{0, 1, 2, 5, 7, 10, 21, 25, 28}};
    QPointer<CAuswertungen> fhub;
    CBasisAuswertungControl* fcontrol = nullptr;
};

TEST_F(Umschaltung, ErsteMethodeOhneUebernahmeMitGespeicherterKonfiguration)
{
    CProbeAuswertung* netz = methode(0);
    ASSERT_NE(netz, nullptr);
    EXPECT_EQ(fhub->gib_aktuelle_auswertung(), 0);
    EXPECT_EQ(netz->gib_aktuelle_auswertung(), 0);
    EXPECT_EQ(netz->fsteuerung, fcontrol);
    EXPECT_EQ(netz->konfigurationen, 1);
    EXPECT_FALSE(netz->konf_gegeben);
    EXPECT_EQ(netz->schluessel_gesetzt, 0);
    EXPECT_EQ(netz->gruppe_gesetzt, 0);
    EXPECT_EQ(netz->parent(), nullptr);

    // The method already shown: nothing at all, not even its configuration.
    fhub->auswertung_slot(0);
    EXPECT_EQ(netz->konfigurationen, 1);
    EXPECT_EQ(fprobe.ferzeugt.size(), 1u);
}

TEST_F(Umschaltung, RueckkehrZeigtDasselbeObjekt)
{
    CProbeAuswertung* netz = methode(0);
    CProbeAuswertung* stoe = methode(2);
    EXPECT_NE(stoe, netz);
    EXPECT_EQ(methode(0), netz);
    EXPECT_EQ(methode(2), stoe);
    EXPECT_EQ(fprobe.ferzeugt.size(), 2u);
    EXPECT_EQ(netz->konfigurationen, 2);
}

// What the new evaluation gets from the one shown before.
TEST_F(Umschaltung, UebernahmeJeMethode)
{
    struct Fall {
        int von;
        int nach;
        bool schluessel;  // key handed on
        bool gruppe;      // voltage-group flag handed on (its value)
        bool gruppe_gesetzt;
    } faelle[] = {
        {0, 1, false, true, true},   // the fault list takes no key
        {1, 2, false, true, true},   // and gives none
        {2, 5, true, true, true},    //
        {0, 28, true, true, true},   //
        {10, 2, false, false, true}, // neither flag nor key is read from 10: false
        {21, 5, false, false, true}, // same for 21
        {0, 10, false, true, false}, // 10 gets neither
        {0, 7, false, true, true},   // 7 takes no key
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von << " -> " << f.nach);
        TearDown();
        fprobe.ferzeugt.clear();
        SetUp();
        CProbeAuswertung* alt = methode(f.von);
        ASSERT_NE(alt, nullptr);
        alt->setze_jahr(2019);
        alt->setze_auswerteevu(CQString("0815"));
        alt->setze_auswertespg(3);
        alt->b_spannungs_gruppe = true;
        CASchluessel k;
        k.evunummer = CQString("K");
        k.jahr = 2018;
        alt->setze_awschluessel(k);

        CProbeAuswertung* neu = methode(f.nach);
        ASSERT_NE(neu, nullptr);
        ASSERT_NE(neu, alt);
        EXPECT_EQ(fhub->gib_aktuelle_auswertung(), f.nach);
        EXPECT_EQ(neu->gib_jahr(), 2019);
        EXPECT_EQ(neu->gib_auswerteevu(), CQString("0815"));
        EXPECT_EQ(neu->gib_auswertespg(), 3);
        EXPECT_EQ(neu->gruppe_gesetzt, f.gruppe_gesetzt ? 1 : 0);
        if (f.gruppe_gesetzt) EXPECT_EQ(neu->b_spannungs_gruppe, f.gruppe);
        EXPECT_EQ(neu->schluessel_gesetzt, f.schluessel ? 1 : 0);
        if (f.schluessel) EXPECT_EQ(neu->gib_awschluessel().evunummer, CQString("K"));
        EXPECT_EQ(neu->konfigurationen, 1);
    }
}

TEST_F(Umschaltung, UngueltigeMethodeMitWarnungOhneAenderung)
{
    CProbeAuswertung* netz = methode(0);
    CBoxAntworten boxen;
    for (int m : {36, 51, -2}) {
        boxen.leere();
        EXPECT_EQ(methode(m), netz) << m;
        ASSERT_EQ(boxen.texte().size(), 1) << m;
        const QString name = gib_zevav_aw_interface()->gib_auswertungsname(m);
        EXPECT_EQ(boxen.texte()[0], QStringLiteral("'%1' ist keine gültige Auswertungs-Methode!").arg(name)) << m;
        EXPECT_EQ(boxen.titel()[0], QStringLiteral("Auswertungen"));
        EXPECT_EQ(fhub->gib_aktuelle_auswertung(), 0);
    }
    EXPECT_EQ(gib_zevav_aw_interface()->gib_auswertungsname(51), CQString("?aw?"));
    boxen.leere();
    fhub->auswertung_slot(-1);
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(netz->konfigurationen, 1);
}

TEST_F(Umschaltung, NichtImplementierteMethodeAendertNichts)
{
    CProbeAuswertung* netz = methode(0);
    // Known types without a class in this program.
    orvesta::test::CAbmeldung ohne{{3, 4, 50, 17}};
    for (int m : {3, 4, 50, 17}) {
        CLogMitschnitt log;
        EXPECT_EQ(methode(m), netz) << m;
        EXPECT_EQ(fhub->gib_aktuelle_auswertung(), 0) << m;
        EXPECT_TRUE(log.zeilen.join('\n').contains("NOT_IMPLEMENTED Auswertung noch nicht implementiert")) << m;
    }
    EXPECT_EQ(netz->konfigurationen, 1);
    EXPECT_EQ(fprobe.ferzeugt.size(), 1u);
}

// Every method with a class runs, also those beyond the first ten (3, 4,
// 12, 25, 33).
TEST_F(Umschaltung, JedeMethodeMitKlasseLaeuft)
{
    methode(0);
    CProbeRegistrierung weitere{{3, 4, 12, 33}};
    for (int m : {3, 4, 12, 25, 33}) {
        CLogMitschnitt log;
        CProbeAuswertung* a = methode(m);
        ASSERT_NE(a, nullptr) << m;
        EXPECT_EQ(a->gib_aktuelle_auswertung(), m);
        EXPECT_EQ(fhub->gib_aktuelle_auswertung(), m);
        EXPECT_FALSE(log.zeilen.join('\n').contains("noch nicht implementiert")) << m;
    }
    // Back to 0 before the objects go: the control holds the one shown.
    methode(0);
    for (CProbeAuswertung* a : weitere.ferzeugt) delete a;
}

// A method blocked by the DSO setting is refused with its warning; the hub,
// its control and the evaluation shown stay.
TEST_F(Umschaltung, DsoGesperrteMethodeZerstoertDasFensterNicht)
{
    CProbeAuswertung* netz = methode(0);
    feinstellungen.setze("/Orvesta/DSO Auswertung", true);
    QPointer<CBasisAuswertungControl> control(fcontrol);
    CBoxAntworten boxen;
    for (int m : {25, 26, 31, 41}) {
        boxen.leere();
        fhub->auswertung_slot(m);
        ASSERT_FALSE(fhub.isNull()) << m;
        ASSERT_FALSE(control.isNull()) << m;
        ASSERT_EQ(boxen.texte().size(), 1) << m;
        EXPECT_EQ(boxen.texte()[0],
                  QStringLiteral("Abbruch\nACHTUNG: Auswertung nicht verfügbar, wenn Flag 'DSO-Auswertung' gesetzt ist."));
        EXPECT_EQ(boxen.titel()[0], QString(gib_programmname()));
        EXPECT_EQ(gezeigt(), netz);
        EXPECT_EQ(fhub->gib_aktuelle_auswertung(), 0);
    }
    // Other methods are not affected.
    CProbeAuswertung* disqual = methode(7);
    ASSERT_NE(disqual, nullptr);
    EXPECT_NE(disqual, netz);
    EXPECT_EQ(fhub->gib_aktuelle_auswertung(), 7);
}

// The hub's start: its electricity control as Qt child, method 0 shown, the
// control's choice reaching the switch.
TEST_F(Umschaltung, StartDerSteuerungZeigtMethodeNull)
{
    CAuswertungen hub(nullptr, CQString());
    ASSERT_TRUE(hub.starte_steuerung());
    auto* control = dynamic_cast<CAuswertungControl*>(hub.fsteuerung);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parent(), &hub);
    EXPECT_EQ(control->objectName(), QStringLiteral("CAuswertungControl"));
    EXPECT_EQ(hub.gib_aktuelle_auswertung(), 0);
    ASSERT_EQ(fprobe.ferzeugt.size(), 1u);
    EXPECT_EQ(control->gib_auswertung(), fprobe.ferzeugt[0]);
    // Nothing computed while the evaluations are not built automatically.
    EXPECT_EQ(control->gib_startmodus(), 1);

    hub.registriere();
    emit control->auswertung_signal(2);
    EXPECT_EQ(hub.gib_aktuelle_auswertung(), 2);
    ASSERT_EQ(fprobe.ferzeugt.size(), 2u);
    EXPECT_EQ(control->gib_auswertung(), fprobe.ferzeugt[1]);
    EXPECT_EQ(fprobe.ferzeugt[1]->konfigurationen, 1);
    // The window's close (-1) changes nothing.
    emit control->auswertung_signal(-1);
    EXPECT_EQ(hub.gib_aktuelle_auswertung(), 2);
}

}  // namespace
