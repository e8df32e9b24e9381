// The commands of the automatic gas evaluations and the built-in definition
// of "Meldungsliste abgeschlossen".
#include "gas/evaluations/gas_meldungsliste_registrierung.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "gas/evaluations/cgasautoauswertwiz.h"
#include "gas/evaluations/cgasauswertmeldliste.h"
#include "gas/evaluations/cgasauswertungcontrol.h"
#include "gas/evaluations/cgasauswertungen.h"
#include "gas/evaluations/cgasawinterface.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "tests/support/boxantworten.h"

#include <gtest/gtest.h>

#include <memory>

using orvesta::test::CBoxAntworten;

// Parses the built-in line with konf_from_string and checks each field by itself, so a shift in
// the line's format shows up as the field that went wrong.
TEST(GasAutoBefehle, StandardzeileDerMeldungsliste)
{
    std::unique_ptr<CBasisAuswertKonf> konf(konf_from_string(gib_meldliste_standardzeile()));
    ASSERT_TRUE(konf);
    EXPECT_EQ(konf->gib_nummer(), 0);
    EXPECT_EQ(konf->gib_name(), CQString("Meldungsliste abgeschlossen"));
    EXPECT_EQ(konf->gib_blatt(), CQString("Meldungsliste abgeschlossen"));
    EXPECT_EQ(konf->gib_evu(), CQString("Alle"));
    EXPECT_EQ(konf->gib_spg(), 99);
    EXPECT_EQ(konf->gib_spalten(), (QList<int>{110, 346, 347, 351}));
    // Filters are compared as raw strings: one entry carries a text behind its number and a colon,
    // the others are bare numbers. Their order counts, as does that of the columns and variations.
    EXPECT_EQ(konf->gib_filter(), (QStringList{"9:VU>1s", "51", "48", "44"}));
    EXPECT_EQ(konf->gib_variationen(), (QStringList{"2", "1", "5", "4", "6"}));
}

TEST(GasAutoBefehle, AssistentOhneBerichtsjahreStartetNichts)
{
    // Faults and networks are held program-wide, so both are emptied first; a network left over
    // from another test would supply a report year.
    CGasStoerung::loesche_alle_stoerungen();
    CGasNetze::loesche_alle();
    CBoxAntworten boxen;
    EXPECT_FALSE(starte_gas_autoauswertung(nullptr));
    EXPECT_TRUE(boxen.texte().contains(QStringLiteral("Es sind keine Berichtjahre bekannt")));
}

TEST(GasAutoBefehle, UngueltigeMethodeWarntMitNameUndNummer)
{
    // 11 to 22 and 26 to 28 name no gas evaluation; 7 names one whose
    // class is not registered here.
    for (int methode : {11, 22, 26, 7, -1}) {
        // Definition and box recorder are made anew in each round, so comparing with a one-element
        // list proves exactly one box per number. For 11 the text reads "'Meine Liste' (11) ist
        // keine gültige Auswertungs-Methode!".
        CBasisAuswertKonf konf(methode, CQString("Meine Liste"), CQString("Blatt"));
        CBoxAntworten boxen;
        EXPECT_EQ(erzeuge_gas_auswertung(&konf), nullptr) << methode;
        EXPECT_EQ(boxen.texte(),
                  QStringList{QStringLiteral("'Meine Liste' (%1) ist keine gültige Auswertungs-Methode!").arg(methode)})
            << methode;
        EXPECT_EQ(boxen.titel(), QStringList{QStringLiteral("Auswertungen")}) << methode;
    }
    // A missing definition also gives no evaluation; only the result is checked here, not a
    // message.
    EXPECT_EQ(erzeuge_gas_auswertung(static_cast<CBasisAuswertKonf*>(nullptr)), nullptr);
}

TEST(GasAutoBefehle, RegistrierungFuelltBefehleLaufUndNummer4)
{
    registriere_gas_meldungsliste();
    EXPECT_TRUE(gib_gas_befehl(EGasBefehl::auto_auswertung));
    EXPECT_TRUE(gib_gas_befehl(EGasBefehl::meldungsliste_abgeschlossen));
    EXPECT_TRUE(gib_gas_auto_auswertung());
    // Has to be an ASSERT, because the next line calls the factory that was looked up.
    ASSERT_TRUE(gib_gas_auswertung_fabrik(4));
    std::unique_ptr<CGasAuswertungen> liste(gib_gas_auswertung_fabrik(4)());
    EXPECT_EQ(liste->aktuelle_auswertung, 4);
    // The other tests of this program run without them.
    registriere_gas_befehl(EGasBefehl::auto_auswertung, {});
    registriere_gas_befehl(EGasBefehl::meldungsliste_abgeschlossen, {});
    registriere_gas_auto_auswertung({});
    // An empty value takes the entry back. Number 4 matters to the next test as well, which
    // registers a factory of its own under it.
    registriere_gas_auswertung(4, {});
}

TEST(GasAutoBefehle, LaufGibtDerAuswertungDieDefinition)
{
    // Static, so that the lambda can write to it without a capture; it hands the test the list
    // that the run creates internally.
    static CGasAuswertMeldliste* erzeugt = nullptr;
    registriere_gas_auswertung(4, [] { return static_cast<CGasAuswertungen*>(erzeugt = new CGasAuswertMeldliste()); });
    // The list is expected to hold this very pointer and not a copy, so the definition must
    // outlive the call.
    auto* konf = new CBasisAuswertKonf(4, CQString("Meldungsliste abgeschlossen"), CQString("Blatt"));
    konf->setze_awmode(1);
    // Opened without computing: no worker runs.
    EXPECT_TRUE(fuehre_auto_auswertung_aus(konf, 0, CQString("Alle"), true, false, false, 3));
    ASSERT_NE(erzeugt, nullptr);
    // From here the test owns the list made by its factory and destroys it at the end.
    std::unique_ptr<CGasAuswertMeldliste> liste(erzeugt);
    EXPECT_EQ(liste->fkonfiguration, konf);
    EXPECT_EQ(liste->gib_modus(), 1);
    EXPECT_EQ(liste->gib_jahr(), 0);
    EXPECT_EQ(liste->auswerteevu, CQString("Alle"));
    EXPECT_EQ(liste->gib_titel(), CQString("Meldungsliste abgeschlossen"));
    ASSERT_NE(liste->fsteuerung, nullptr);
    EXPECT_EQ(liste->fsteuerung->objectName(), QStringLiteral("CGasAuswertungControl"));
    // The object name is only a text; the cast proves the class of the control.
    EXPECT_NE(qobject_cast<CGasAuswertungControl*>(liste->fsteuerung), nullptr);
    registriere_gas_auswertung(4, {});
}
