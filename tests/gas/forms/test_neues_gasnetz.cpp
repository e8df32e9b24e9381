// The new gas network dialog offscreen: the prepared entries, the number
// proposal, each refused entry's warning, the copy rule of pressure stages
// and the key handed back.
#include "tests/gas/forms/neuanlage_testhilfen.h"

#include "gas/forms/cneuesgasnetz.h"
#include "gas/forms/gas_neuanlage_registrierung.h"
#include "gas/gas_befehl_dienste.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace orvesta::test {
namespace {

// Follows the network dialog from the prepared entries to the key it returns. settings() opens it
// for a new net and setze_netz() for a copy, where the source limits the pressure stages that may
// be chosen. The number proposal depends on the nets of the chosen year and operator, so these are
// created before the dialog. check() shows its warnings and leaves the dialog open, or accepts,
// after which results() fills the key.
class NeuesGasNetzTest : public GasNeuanlageTest {};

TEST_F(NeuesGasNetzTest, VorbereitetMitBetreiberJahrUndVorschlag)
{
    // Set before the dialog is built. 0 lies below the range of the year box, which therefore
    // falls back to its minimum.
    gib_sv_gas_erfassungsjahr().setze_wert(0u);
    CNeuesGasNetz d(nullptr, CQString("NetzNeu"));
    d.settings(CGasSchluessel());
    EXPECT_EQ(d.windowTitle(), "Neues Gas-Netz");
    EXPECT_EQ(d.gib_name(), "NetzNeu");
    // The default year 0 shows the spin box's lowest year.
    EXPECT_EQ(d.vNNjahr->value(), 1994);
    ASSERT_EQ(d.cNNevu->count(), 2);
    EXPECT_EQ(d.cNNevu->itemText(0), "111 Stadtwerke Nord");
    EXPECT_EQ(d.cNNevu->currentText(), "222 Gasversorgung Süd");
    EXPECT_EQ(d.vNNnetzid->text(), "00001");
    EXPECT_TRUE(d.vNNnetzid->isEnabled());
    EXPECT_FALSE(d.textzuletzt->isVisibleTo(&d));
    EXPECT_TRUE(d.cDruckAuswahl->isVisibleTo(&d));
    foto(&d, "gas_neues_netz.png");
}

TEST_F(NeuesGasNetzTest, VorschlagZaehltDieZuletztGeaenderteNummerWeiter)
{
    // One row holds the existing nets, the number expected as last used and the expected proposal.
    struct Fall {
        std::vector<std::pair<const char*, int>> netze;  // number, minute changed
        const char* hinweis;
        const char* vorschlag;
    };
    // N-009 carries to N-010 and keeps its three digits. GN19 changed at minute 5, after GN20 at
    // minute 1, so it is the hint; its successor GN20 is taken, which leads to GN21. 99 would need
    // a third digit and Nord has no digits, so both give an empty proposal while the hint is still
    // shown.
    const Fall faelle[] = {
        {{{"N-009", 1}}, "N-009", "N-010"},
        {{{"GN20", 1}, {"GN19", 5}}, "GN19", "GN21"},
        {{{"99", 1}}, "99", ""},
        {{{"Nord", 1}}, "Nord", ""},
    };
    for (const Fall& f : faelle) {
        // Nets of the previous row would otherwise count as newest or as taken.
        CGasNetze::loesche_alle();
        for (const auto& [nummer, minute] : f.netze) netz("222", nummer, 3, 2024, minute);
        CNeuesGasNetz d(nullptr, CQString("NetzNeu"));
        d.settings(CGasSchluessel());
        EXPECT_EQ(d.fzuletztVerwendetText->text(), f.hinweis);
        EXPECT_TRUE(d.textzuletzt->isVisibleTo(&d));
        EXPECT_EQ(d.vNNnetzid->text(), f.vorschlag) << f.hinweis;
    }
}

TEST_F(NeuesGasNetzTest, JahrwechselBehaeltGetippteNummer)
{
    // The net exists in 2023 only. The dialog opens in 2024, finds nothing to count on and
    // proposes 00001.
    netz("222", "N-009", 3, 2023);
    CNeuesGasNetz d(nullptr, CQString("NetzNeu"));
    d.settings(CGasSchluessel());
    EXPECT_EQ(d.vNNnetzid->text(), "00001");
    // An untouched proposal follows the year.
    d.vNNjahr->setValue(2023);
    EXPECT_EQ(d.vNNnetzid->text(), "N-010");
    // Once the text differs from the proposal it counts as the user's own, and neither the change
    // of year nor that of the operator below may overwrite it.
    d.vNNnetzid->setText(QStringLiteral("EIGEN7"));
    d.vNNjahr->setValue(2024);
    EXPECT_EQ(d.vNNnetzid->text(), "EIGEN7");
    d.netzbetreiber_slot(0);
    EXPECT_EQ(d.vNNnetzid->text(), "EIGEN7");
}

TEST_F(NeuesGasNetzTest, PruefungZeigtJedenFehlerUndBleibtOffen)
{
    netz("222", "N1");
    CNeuesGasNetz d(nullptr, CQString("NetzNeu"));
    d.settings(CGasSchluessel());
    {
        // No stage chosen and an empty number: both warnings in turn.
        d.vNNnetzid->setText(QString());
        CBoxAntworten boxen;
        // check() goes on after the first failure, so one press of OK reports the missing stage
        // and the missing number together.
        d.check();
        EXPECT_EQ(boxen.texte(), (QStringList{"Bitte Druckstufe auswählen !", "Bitte geben Sie eine Netznummer ein !"}));
        EXPECT_EQ(boxen.titel(), (QStringList{"Druckstufe", "Netznummer"}));
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    // From here on the stage is valid, so the following refusal can only come from the number.
    d.cDruckAuswahl->uebernimm_schluessel(CQString("3"));
    ASSERT_EQ(d.cDruckAuswahl->gib_text(), "3");
    {
        d.vNNnetzid->setText(QStringLiteral("N1"));
        CBoxAntworten boxen;
        d.check();
        EXPECT_EQ(boxen.texte(), (QStringList{"Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"}));
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    {
        // The same number of another operator is free.
        d.cNNevu->setCurrentIndex(0);
        CBoxAntworten boxen;
        // A number has to be unique within year and operator. N1 of 222 does not block N1 of 111.
        d.check();
        EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    CGasSchluessel k(99999999, CQString("x"), CQString("y"), 1);
    d.results(&k);
    EXPECT_EQ(k.gib_jahr(), 2024);
    EXPECT_EQ(k.gib_evunummer(), "111");
    EXPECT_EQ(k.gib_druckstufe(), 3);
    // The refused N1 stayed in the field and was accepted for the other operator, unlike in the
    // fault dialog, which replaces a refused number.
    EXPECT_EQ(k.gib_netznummer(), "N1");
    EXPECT_EQ(gib_sv_gas_erfassungsjahr().gib_wert(), 2024u);
}

TEST_F(NeuesGasNetzTest, OhneVerbindungOderRechtKeineAnnahme)
{
    CNeuesGasNetz d(nullptr, CQString("NetzNeu"));
    d.settings(CGasSchluessel());
    // Stage and proposed number are valid, so only the connection and then the right can stop
    // check().
    d.cDruckAuswahl->uebernimm_schluessel(CQString("3"));
    fzugriff->verbunden = false;
    {
        CBoxAntworten boxen;
        d.check();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    fzugriff->verbunden = true;
    CUserMan::setze_b_grant(false);
    {
        CBoxAntworten boxen;
        d.check();
        EXPECT_EQ(boxen.texte(), (QStringList{"Sie haben keine Berechtigung zum Anlegen von Netzen !"}));
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
}

TEST_F(NeuesGasNetzTest, KopieVerlangtPassendeZieldruckstufe)
{
    struct Fall {
        int quelle;
        const char* ziel;
        bool erlaubt;
    };
    // Stages 3, 4 and 0 accept only themselves in these rows: 3 to 3 passes, 3 to 5 does not. A
    // source of 11 or of the unset stage 99999999 cannot simply keep its stage; for both, 5 is
    // accepted, while 3 is refused for 11 and 1 for the unset stage.
    const Fall faelle[] = {
        {3, "3", true}, {3, "5", false}, {0, "0", true}, {4, "2", false},
        {11, "5", true}, {11, "3", false}, {99999999, "5", true}, {99999999, "1", false},
    };
    for (const Fall& f : faelle) {
        CGasNetze::loesche_alle();
        CGasNetz* quelle = netz("111", "Q1", f.quelle);
        CNeuesGasNetz d(nullptr, CQString("NetzKopiere"));
        d.setze_netz(quelle);
        EXPECT_TRUE(d.ist_kopie());
        d.cDruckAuswahl->uebernimm_schluessel(CQString(f.ziel));
        // A number free in each row, so that the stage rule alone decides the outcome.
        d.vNNnetzid->setText(QStringLiteral("NEU1"));
        CBoxAntworten boxen;
        d.check();
        EXPECT_EQ(d.result() == QDialog::Accepted, f.erlaubt) << f.quelle << " -> " << f.ziel;
        if (!f.erlaubt) {
            EXPECT_EQ(boxen.texte(), (QStringList{"Unzulässige Ziel-Druckstufe !"}));
            EXPECT_EQ(boxen.titel(), (QStringList{"Netz kopieren"}));
        }
    }
}

TEST_F(NeuesGasNetzTest, OhneDruckstufenGiltStufeNull)
{
    // Has to come before the constructor, which leaves out the stage box and its label when stages
    // are switched off.
    gib_sv_gas_druckstufe().setze_wert(E_NEIN);
    CGasNetz* quelle = netz("111", "Q1", 0);
    CNeuesGasNetz d(nullptr, CQString("NetzKopiere"));
    EXPECT_FALSE(d.cDruckAuswahl->isVisibleTo(&d));
    EXPECT_FALSE(d.lNNspg->isVisibleTo(&d));
    d.setze_netz(quelle);
    d.vNNnetzid->setText(QStringLiteral("NEU1"));
    CBoxAntworten boxen;
    // No stage was chosen and none is asked for. Stage 0 is used, which matches the source, so the
    // copy rule is met as well.
    d.check();
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(NeuesGasNetzTest, RegistrierterDialogGibtDenSchluesselZurueck)
{
    registriere_gas_neuanlage_dialoge();
    const auto dialog = gib_gas_befehlsdienste().netz_dialog;
    ASSERT_TRUE(static_cast<bool>(dialog));
    // Runs inside the event loop of the modal dialog opened below. The stage has to be chosen
    // before OK, because a refusal would keep the dialog open and the call below would not return.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CNeuesGasNetz*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->gib_name(), "NetzNeu");
        d->cDruckAuswahl->uebernimm_schluessel(CQString("2"));
        d->bNNOk->click();
    });
    CGasSchluessel k;
    EXPECT_TRUE(dialog(nullptr, k, nullptr));
    EXPECT_EQ(k.gib_druckstufe(), 2);
    EXPECT_EQ(k.gib_netznummer(), "00001");
    EXPECT_EQ(k.gib_evunummer(), "222");
    // A timer fires once, so the second call needs its own. This one cancels, and the dialog
    // function then returns false.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<CNeuesGasNetz*>(QApplication::activeModalWidget())) d->bNNCancel->click();
    });
    EXPECT_FALSE(dialog(nullptr, k, nullptr));
    // Removes what the registration above installed for the whole process, including the two
    // dialogs not used here.
    gib_gas_befehlsdienste().netz_dialog = nullptr;
    gib_gas_befehlsdienste().odorierung_dialog = nullptr;
    registriere_gas_neue_stoerung_dialog(FGasNeueStoerungDialog());
}

}  // namespace
}  // namespace orvesta::test
