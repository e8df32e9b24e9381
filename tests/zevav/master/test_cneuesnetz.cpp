#include "zevav/master/cneuesnetz.h"
#include "zevav/master/cnetzhead.h"
#include "zevav/master/cneuesvirtuellesnetzdialog.h"
#include "zevav/master/stammdaten_registrierung.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/model/netz_testhilfe.h"
#include "evaluations/cpopupauswahl.h"
#include "users/anmeldung/cuserman.h"
#include "users/db/sperrejahre.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/regionen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/erfassungsmodus.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using netz_test::geladen;
using netz_test::schluessel;

// Closes every message box that comes up and keeps title and text.
class Meldungen {
public:
    Meldungen()
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texte.push_back(box->windowTitle() + QStringLiteral(": ") + box->text());
            box->done(0);
        });
        ftimer.start();
    }
    std::vector<QString> texte;

private:
    QTimer ftimer;
};

class NeuesNetzTest : public netz_test::NetzTest {
protected:
    NeuesNetzTest()
    {
        setze_mit_datenbank(false);
        CUserMan::setze_b_grant(true);
        fverwendung = gib_sv_orvesta_zevav_verwendung_standort_region().gib_wert();
        verwendung(0);
        for (const char* k : {"/Orvesta/evu_zuletzt_verwendet", "/Orvesta/netz_zuletzt_verwendet"})
            setze_einstellung_wert(k, "");
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", "10001");
        verfeinerung_test::katalog(QStringLiteral("Spannungsgruppe"));
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
        fmodus = gib_erfassungsmodus();
        setze_erfassungsmodus(1);
    }
    ~NeuesNetzTest() override
    {
        setze_erfassungsmodus(fmodus);
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
        verwendung(fverwendung);
        CUserMan::setze_b_grant(false);
    }
    static void verwendung(int wert)
    {
        gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(wert);
        setze_standort_region_verwendung(wert);
    }
    static CSchluessel vorgabe(uint32_t jahr)
    {
        CSchluessel s;
        s.jahr = jahr;
        s.evunummer = CQString("10001");
        return s;
    }
    static void gruppe(CNeuesNetz& d, const char* code) { d.cNetzauswahl1->gib_edit()->setText(QString::fromLatin1(code)); }

    int fverwendung = 0;
    unsigned fmodus = 1;
};

TEST_F(NeuesNetzTest, ProposalAndLastUsedNumberFollowYearAndOperator)
{
    geladen(schluessel(1, "10001", "009", 2023), 0);
    geladen(schluessel(2, "10001", "ABC", 2022), 0);
    geladen(schluessel(1, "20002", "500", 2023), 0);
    CNeuesNetz d(nullptr, 0);
    d.setze_schluessel(vorgabe(2023));
    EXPECT_EQ(d.vNNnetzid->text(), QString("010"));
    EXPECT_EQ(d.fzuletztVerwendetText->text(), QString("009"));
    EXPECT_FALSE(d.textzuletzt->isHidden());
    EXPECT_TRUE(d.vNNnetzid->isEnabled());

    // Number that ends in no digit: no proposal.
    d.vNNjahr->setValue(2022);
    EXPECT_EQ(d.vNNnetzid->text(), QString());
    EXPECT_EQ(d.fzuletztVerwendetText->text(), QString("ABC"));
    // No network in the year: first number, last-used hidden.
    d.vNNjahr->setValue(2021);
    EXPECT_EQ(d.vNNnetzid->text(), QString("00001"));
    EXPECT_TRUE(d.textzuletzt->isHidden());
    // Years below 1990 leave the proposal as it is.
    d.vNNnetzid->setText(QStringLiteral("X"));
    d.vNNjahr->setValue(1989);
    EXPECT_EQ(d.vNNnetzid->text(), QString("X"));
    d.vNNjahr->setValue(1990);
    EXPECT_EQ(d.vNNnetzid->text(), QString("00001"));
}

TEST_F(NeuesNetzTest, NetworkNumberComposedWithSiteAndRegionKeys)
{
    struct Fall {
        int verwendung;
        const char* eingabe;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {1, "17", "W1_17"},       {1, "X_17", "W1_17"},     {1, "W1_17", "W1_17"},
        {1, "W2_17", "W2_17"},    {2, "17", "R_W1_17"},     {2, "A_17", "R_W1_A_17"},
        {2, "A_B_17", "R_W1_17"}, {2, "R_W1_17", "R_W1_17"}, {2, "", "R_W1_"},
    };
    for (const Fall& f : faelle) {
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
        verwendung(f.verwendung);
        if (f.verwendung == 2) {
            CRegion* r = CRegionen::neueRegion(CQString("10001"), CQString("R"), CQString("Nord"));
            ASSERT_TRUE(r);
            CStandorte::neuerStandort(r, CQString("10001"), CQString("W1"), CQString("Werk 1"));
        } else {
            CStandorte::neuerStandort(nullptr, CQString("10001"), CQString("W1"), CQString("Werk 1"));
            CStandorte::neuerStandort(nullptr, CQString("10001"), CQString("W2"), CQString("Werk 2"));
        }
        CNeuesNetz d(nullptr, 0);
        ASSERT_TRUE(d.gib_standort()) << f.eingabe;
        EXPECT_EQ(d.gib_standort()->gib_kennung(), CQString("W1"));
        EXPECT_EQ(d.bilde_netznummer(CQString(f.eingabe)), CQString(f.ergebnis)) << f.verwendung << " " << f.eingabe;
        // Composing twice gives the composition once.
        EXPECT_EQ(d.bilde_netznummer(d.bilde_netznummer(CQString(f.eingabe))), CQString(f.ergebnis));
        if (*f.eingabe == 0) continue;
        d.vNNnetzid->setText(QString::fromLatin1(f.eingabe));
        EXPECT_EQ(d.LneuerNetzname->text(), QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(NeuesNetzTest, ChoosingRegionRefillsSitesOfThatRegion)
{
    verwendung(2);
    CRegion* nord = CRegionen::neueRegion(CQString("10001"), CQString("N"), CQString("Nord"));
    CRegion* sued = CRegionen::neueRegion(CQString("10001"), CQString("S"), CQString("Sued"));
    CRegionen::neueRegion(CQString("20002"), CQString("F"), CQString("Fremd"));
    CStandorte::neuerStandort(nord, CQString("10001"), CQString("N1"), CQString("Nordwerk"));
    CStandort* s1 = CStandorte::neuerStandort(sued, CQString("10001"), CQString("S1"), CQString("Suedwerk"));
    CNeuesNetz d(nullptr, 0);
    EXPECT_EQ(d.eRegion->count(), 2);  // only the operator's regions
    d.eRegion->setCurrentIndex(d.eRegion->findText(QStringLiteral("Sued")));
    d.region_slot();
    EXPECT_EQ(d.eStandort->count(), 1);
    EXPECT_EQ(d.gib_standort(), s1);
    EXPECT_EQ(d.bilde_netznummer(CQString("5")), CQString("S_S1_5"));
}

TEST_F(NeuesNetzTest, ConfirmationChecksAndTheirMessages)
{
    geladen(schluessel(1, "10001", "00007", 2023), 0);
    struct Fall {
        const char* gruppe;
        const char* nummer;
        bool angenommen;
        std::vector<QString> meldungen;
    };
    const QString keine_gruppe("Spannungsgruppe: Bitte Spannungsgruppe auswählen !");
    const QString keine_nummer("Netznummer: Bitte geben Sie eine Netznummer ein !");
    const QString vergeben("Netznummer: Netznummer bereits vorhanden (Jahr/Netzbetreiber) !");
    const Fall faelle[] = {
        {"", "", false, {keine_gruppe, keine_nummer}},
        {"", "00008", false, {keine_gruppe}},
        // A typed code that is no voltage group is none: asked for, no crash.
        {"MS", "00008", false, {keine_gruppe}},
        // Taken in the year and operator whatever the voltage group.
        {"2", "00007", false, {vergeben}},
        {"2", " 00008 ", true, {}},
    };
    setze_erfassungsmodus(1);
    for (const Fall& f : faelle) {
        CNeuesNetz d(nullptr, 0);
        d.setze_schluessel(vorgabe(2023));
        d.eAnwender->setEditText(QStringLiteral("tester"));
        gruppe(d, f.gruppe);
        d.vNNnetzid->setText(QString::fromLatin1(f.nummer));
        Meldungen m;
        d.check();
        EXPECT_EQ(d.result() == QDialog::Accepted, f.angenommen) << f.nummer;
        EXPECT_EQ(m.texte, f.meldungen) << f.nummer;
    }
}

// A typed code that is no voltage group, reported by the field, makes no
// network number and throws nothing out of the slot (it ended the program).
TEST_F(NeuesNetzTest, UnknownVoltageGroupCodeInTheFieldIsNoError)
{
    geladen(schluessel(1, "10001", "00007", 2023), 0);
    CNeuesNetz d(nullptr, 0);
    d.setze_schluessel(vorgabe(2023));
    gruppe(d, "MS");
    EXPECT_NO_THROW(emit d.cNetzauswahl1->auswahl_geandert_signal(d.cNetzauswahl1));
    EXPECT_NO_THROW(d.vNNjahr->setValue(2024));
}

// Answers the rich message box with the button of that text and keeps its
// title and text.
class ReicheAntwort {
public:
    explicit ReicheAntwort(QString knopf) : fknopf(std::move(knopf))
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<CCMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("beantwortet").toBool()) return;
            box->setProperty("beantwortet", true);
            titel.push_back(box->windowTitle());
            if (auto* t = box->findChild<QTextBrowser*>()) texte.push_back(t->toPlainText());
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->isVisible() && b->text().remove(QLatin1Char('&')) == fknopf) {
                    b->click();
                    return;
                }
            box->reject();
        });
        ftimer.start();
    }
    std::vector<QString> titel;
    std::vector<QString> texte;

private:
    QString fknopf;
    QTimer ftimer;
};

TEST_F(NeuesNetzTest, SchemeAAsksBeforeHighVoltageNetworks)
{
    struct Fall {
        const char* gruppe;
        const char* antwort;
        bool gefragt;
        bool angenommen;
    };
    const Fall faelle[] = {{"5", "Nein", true, false}, {"5", "Ja", true, true}, {"7", "Abbruch", true, false},
                           {"2", "Nein", false, true}};
    setze_erfassungsmodus(0);
    for (const Fall& f : faelle) {
        CNeuesNetz d(nullptr, 0);
        d.setze_schluessel(vorgabe(2023));
        d.eAnwender->setEditText(QStringLiteral("tester"));
        gruppe(d, f.gruppe);
        ReicheAntwort antwort{QString::fromLatin1(f.antwort)};
        d.check();
        EXPECT_EQ(d.result() == QDialog::Accepted, f.angenommen) << f.gruppe << f.antwort;
        ASSERT_EQ(antwort.titel.size(), f.gefragt ? 1u : 0u) << f.gruppe;
        if (!f.gefragt) continue;
        EXPECT_EQ(antwort.titel[0], QString("Netz anlegen"));
        EXPECT_TRUE(antwort.texte[0].contains("Unzulässige Spannungsebene für Erfassungsschema A (FNN) !"));
        EXPECT_TRUE(antwort.texte[0].contains("nicht jedoch an den FNN !"));
    }
}

TEST_F(NeuesNetzTest, LockedYearRefusedOnlyInCustomerVersionTwo)
{
    const CSperrjahre vorher = gib_sperrejahre();
    setze_sperrejahre({2023});
    for (unsigned version : {0u, 2u}) {
        setze_kundenversion(version);
        CNeuesNetz d(nullptr, 0);
        d.setze_schluessel(vorgabe(2023));
        d.eAnwender->setEditText(QStringLiteral("tester"));
        gruppe(d, "2");
        Meldungen m;
        d.check();
        EXPECT_EQ(d.result() == QDialog::Accepted, version != 2) << version;
        if (version == 2)
            EXPECT_EQ(m.texte, std::vector<QString>{"Eingabesperre: Das Jahr 2023 ist gesperrt.\nBitte wenden Sie sich "
                                                    "an den Orvesta-Administrator !"});
    }
    setze_kundenversion(0);
    setze_sperrejahre(vorher);
}

TEST_F(NeuesNetzTest, RefusalsBeforeTheFieldChecks)
{
    {
        CUserMan::setze_b_grant(false);
        CNeuesNetz d(nullptr, 0);
        d.setze_schluessel(vorgabe(2023));
        Meldungen m;
        d.check();
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_EQ(m.texte.size(), 1u);
        EXPECT_TRUE(m.texte[0].endsWith("Sie haben keine Berechtigung zum Anlegen von Netzen !"));
        CUserMan::setze_b_grant(true);
    }
    {
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", "");
        CNeuesNetz d(nullptr, 0);
        d.setze_schluessel(vorgabe(2023));
        d.eAnwender->setEditText(QStringLiteral("tester"));
        gruppe(d, "1");
        Meldungen m;
        d.check();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(m.texte, std::vector<QString>{"Netzbetreiber: Wählen Sie einen Netzbetreiber (NB) aus!"});
    }
}

TEST_F(NeuesNetzTest, SiteChoiceModeAcceptsAtOnceAndPresetsTheNetworksSite)
{
    verwendung(1);
    CStandorte::neuerStandort(nullptr, CQString("10001"), CQString("W1"), CQString("Werk 1"));
    CStandort* w2 = CStandorte::neuerStandort(nullptr, CQString("10001"), CQString("W2"), CQString("Werk 2"));
    auto netz = geladen(schluessel(1, "10001", "W2_3", 2023), 0);
    netz->setze_standort(w2);
    CNeuesNetz d(nullptr, 1);
    d.setze_schluessel(netz->gib_schluessel_wert());
    EXPECT_TRUE(d.vNNnetzid->isHidden());
    EXPECT_TRUE(d.eRegion->isHidden());
    EXPECT_EQ(d.eStandort->currentText(), QString("Werk 2"));
    EXPECT_EQ(d.gib_standort(), w2);
    Meldungen m;
    EXPECT_EQ(d.check(), 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(m.texte.empty());
}

TEST_F(NeuesNetzTest, SiteChoiceModeWithRegionsPresetsRegionAndItsSites)
{
    verwendung(2);
    CRegion* nord = CRegionen::neueRegion(CQString("10001"), CQString("N"), CQString("Nord"));
    CRegion* sued = CRegionen::neueRegion(CQString("10001"), CQString("S"), CQString("Sued"));
    CStandorte::neuerStandort(nord, CQString("10001"), CQString("N1"), CQString("Nordwerk"));
    CStandorte::neuerStandort(sued, CQString("10001"), CQString("S1"), CQString("Suedwerk 1"));
    CStandort* s2 = CStandorte::neuerStandort(sued, CQString("10001"), CQString("S2"), CQString("Suedwerk 2"));
    auto netz = geladen(schluessel(1, "10001", "S_S2_1", 2023), 0);
    netz->setze_standort(s2);
    CNeuesNetz d(nullptr, 1);
    d.setze_schluessel(netz->gib_schluessel_wert());
    EXPECT_FALSE(d.eRegion->isHidden());
    EXPECT_EQ(d.eRegion->currentText(), QString("Sued"));
    EXPECT_EQ(d.eStandort->count(), 2);
    EXPECT_EQ(d.eStandort->currentText(), QString("Suedwerk 2"));
    EXPECT_EQ(d.gib_standort(), s2);
    // Another region: its sites, the first chosen.
    d.eRegion->setCurrentIndex(d.eRegion->findText(QStringLiteral("Nord")));
    d.region_slot();
    EXPECT_EQ(d.eStandort->count(), 1);
    EXPECT_EQ(d.gib_standort()->gib_kennung(), CQString("N1"));
    // A network that is not loaded leaves the choice empty.
    CNeuesNetz leer(nullptr, 1);
    leer.setze_schluessel(schluessel(1, "10001", "fehlt", 2023));
    EXPECT_EQ(leer.gib_standort(), nullptr);
    EXPECT_EQ(leer.eStandort->count(), 0);
}

// The network header's site change runs the dialog in its site mode: the
// site chosen there becomes the network's.
TEST_F(NeuesNetzTest, HeaderSiteChangeRunsTheSiteMode)
{
    verwendung(1);
    CStandort* w1 = CStandorte::neuerStandort(nullptr, CQString("10001"), CQString("W1"), CQString("Werk 1"));
    CStandort* w2 = CStandorte::neuerStandort(nullptr, CQString("10001"), CQString("W2"), CQString("Werk 2"));
    auto netz = geladen(schluessel(1, "10001", "W1_3", 2023), 0);
    netz->setze_standort(w1);
    netz->setze_schreibschutz(false);
    registriere_zevav_stammdaten();
    ASSERT_TRUE(netzkopf_standortwahl());
    CNetzHead kopf(nullptr, CQString("netzhead"));
    kopf.setze_netz(netz, false);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CNeuesNetz*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->vNNnetzid->isHidden());
        d->eStandort->setCurrentIndex(d->eStandort->findText(QStringLiteral("Werk 2")));
        d->standort_slot();
        d->bNNOk->click();
    });
    kopf.StandortAendernSlot();
    EXPECT_EQ(netz->gib_standort(), w2);
    netzkopf_standortwahl() = nullptr;
}

TEST_F(NeuesNetzTest, CopyRefusesAnotherVoltageLevel)
{
    struct Fall {
        int quelle;
        const char* ziel;
        bool erlaubt;
    };
    const Fall faelle[] = {{0, "0", true}, {0, "1", false}, {6, "7", true}, {6, "5", false},
                           {2, "3", true}, {2, "5", false}, {5, "5", true},
                           // From 2006 the 60 kV group is medium voltage.
                           {4, "3", true}, {4, "5", false}};
    for (const Fall& f : faelle) {
        auto quelle = geladen(schluessel(f.quelle, "10001", "Q", 2023), 1);
        CNeuesNetz d(nullptr, 0);
        d.setze_kopiervorlage(quelle);
        EXPECT_EQ(d.windowTitle(), QString("Kopiere Netz"));
        d.eAnwender->setEditText(QStringLiteral("tester"));
        gruppe(d, f.ziel);
        d.vNNnetzid->setText(QStringLiteral("K1"));
        Meldungen m;
        d.check();
        EXPECT_EQ(d.result() == QDialog::Accepted, f.erlaubt) << f.quelle << "->" << f.ziel;
        EXPECT_EQ(m.texte.size(), f.erlaubt ? 0u : 1u);
        leere();
    }
}

TEST_F(NeuesNetzTest, HookRunsTheDialogAndRemembersTheLastUsedValues)
{
    verwendung(1);
    CStandort* w1 = CStandorte::neuerStandort(nullptr, CQString("10001"), CQString("W1"), CQString("Werk 1"));
    registriere_zevav_stammdaten();
    ASSERT_TRUE(gib_datenbefehl_anbindung().neues_netz);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CNeuesNetz*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->eAnwender->setEditText(QStringLiteral("tester"));
        d->cNetzauswahl1->gib_edit()->setText(QStringLiteral("2"));
        d->vNNnetzid->setText(QStringLiteral("44"));
        d->bNNOk->click();
    });
    setze_erfassungsmodus(1);
    const SNeuesNetzWahl wahl = gib_datenbefehl_anbindung().neues_netz(nullptr, vorgabe(2024));
    EXPECT_EQ(wahl.ergebnis, 1);
    EXPECT_EQ(wahl.schluessel.jahr, 2024u);
    EXPECT_EQ(wahl.schluessel.evunummer, CQString("10001"));
    EXPECT_EQ(static_cast<int>(wahl.schluessel.spgruppe), 2);
    EXPECT_EQ(wahl.schluessel.netz_nr, CQString("W1_44"));
    EXPECT_EQ(wahl.netz_nr_zusammengesetzt, CQString("W1_44"));
    EXPECT_EQ(wahl.standort, w1);
    EXPECT_EQ(gib_sv_privat_erfassungsjahr().gib_wert(), 2024u);
    EXPECT_EQ(gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet"), CQString("10001"));
    EXPECT_EQ(gib_text_einstellung("/Orvesta/netz_zuletzt_verwendet"), CQString("W1_44"));
}

TEST_F(NeuesNetzTest, TextsFitAndScreenshot)
{
    verwendung(2);
    CRegion* r = CRegionen::neueRegion(CQString("10001"), CQString("R"), CQString("Nord"));
    CStandorte::neuerStandort(r, CQString("10001"), CQString("W1"), CQString("Werk 1"));
    CNeuesNetz d(nullptr, 0);
    d.setze_schluessel(vorgabe(2023));
    orvesta::test::pruefe_texte_passen(&d);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/neues_netz.png")));
}

// ---- the new virtual-network dialog ----

class NeuesVirtuellesNetzTest : public NeuesNetzTest {};

std::shared_ptr<CGGDatensatz> mit_recht(std::shared_ptr<CGGDatensatz> n, bool recht = true)
{
    n->setze_nschreibrechte(recht);
    return n;
}

TEST_F(NeuesVirtuellesNetzTest, ListsOfferOnlyWritableRealNetworks)
{
    mit_recht(geladen(schluessel(1, "10001", "00001", 2022), 0));
    auto basis = mit_recht(geladen(schluessel(1, "10001", "00002", 2023), 0));
    mit_recht(geladen(schluessel(2, "10001", "00003", 2023), 0), false);
    mit_recht(geladen(schluessel(1, "20002", "00001", 2023), 0));
    CGGDatensaetze::erzeuge_virtuelles_netz(basis, CQString("V0099"), CQString("alt"));
    CNeuesVirtuellesNetzDialog d(nullptr);
    EXPECT_EQ(d.fjahrCombo->count(), 2);
    EXPECT_EQ(d.fjahrCombo->currentText(), QString("2023"));
    EXPECT_EQ(d.fnbCombo->count(), 2);
    EXPECT_EQ(d.fnbCombo->currentText(), QString("10001"));
    // The network without write right and the virtual one are not offered.
    EXPECT_EQ(d.fnetzCombo->count(), 1);
    EXPECT_FALSE(d.fnetzCombo->isEnabled());
    // The virtual network counts as last used.
    EXPECT_EQ(d.fzuletztVerwendetText->text(), QString("V0099"));
    EXPECT_EQ(d.vNNnetzid->text(), QString("V0100"));
    EXPECT_TRUE(d.pushButtonOk->isEnabled());

    // Another year keeps the operator it has.
    d.fjahrCombo->setCurrentIndex(0);
    d.jahrgewaehlt_slot(QStringLiteral("2022"));
    EXPECT_EQ(d.fnbCombo->currentText(), QString("10001"));
    EXPECT_FALSE(d.fnbCombo->isEnabled());
}

TEST_F(NeuesVirtuellesNetzTest, OperatorWithoutWritableNetworkOffersNothingToCreate)
{
    mit_recht(geladen(schluessel(1, "10001", "00001", 2023), 0), false);
    CNeuesVirtuellesNetzDialog d(nullptr);
    EXPECT_EQ(d.fnbCombo->currentText(), QString("10001"));
    EXPECT_EQ(d.fnetzCombo->count(), 0);
    EXPECT_FALSE(d.pushButtonOk->isEnabled());
    EXPECT_FALSE(d.fnetzname->isEnabled());
    EXPECT_FALSE(d.vNNnetzid->isEnabled());
    const std::size_t vorher = gib_netzliste().size();
    d.vNNnetzid->setText(QStringLiteral("V1"));
    Meldungen m;
    d.ok_clicked_slot();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(m.texte.empty());
    EXPECT_EQ(gib_netzliste().size(), vorher);
}

TEST_F(NeuesVirtuellesNetzTest, NoRealNetworkLeavesOnlyCancel)
{
    CNeuesVirtuellesNetzDialog d(nullptr);
    EXPECT_EQ(d.fjahrCombo->count(), 0);
    EXPECT_FALSE(d.pushButtonOk->isEnabled());
    QTimer::singleShot(0, [&d] { d.pushButton2->click(); });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_FALSE(d.gib_virtuelles_netz());
}

TEST_F(NeuesVirtuellesNetzTest, OkChecksTheNumberAndCreatesTheVirtualNetwork)
{
    auto basis = mit_recht(geladen(schluessel(1, "10001", "00002", 2023), 0));
    geladen(schluessel(3, "10001", "00005", 2023), 0);
    struct Fall {
        const char* nummer;
        const char* meldung;
    };
    const Fall faelle[] = {{"", "Netznummer: Bitte geben Sie eine Netznummer ein !"},
                           {"00005", "Netznummer: Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"},
                           {"00002", "Netznummer: Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"}};
    for (const Fall& f : faelle) {
        CNeuesVirtuellesNetzDialog d(nullptr);
        d.vNNnetzid->setText(QString::fromLatin1(f.nummer));
        Meldungen m;
        d.ok_clicked_slot();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(m.texte, std::vector<QString>{QString(f.meldung)});
        EXPECT_FALSE(d.gib_virtuelles_netz());
    }
    const std::size_t vorher = gib_netzliste().size();
    CNeuesVirtuellesNetzDialog d(nullptr);
    EXPECT_EQ(d.vNNnetzid->text(), QString("00006"));
    d.fnetzname->setText(QStringLiteral("Virtuell Nord"));
    d.ok_clicked_slot();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto netz = d.gib_virtuelles_netz();
    ASSERT_TRUE(netz);
    EXPECT_TRUE(netz->ist_virtuell());
    EXPECT_EQ(netz->gib_schluessel_wert().netz_nr, CQString("00006"));
    EXPECT_EQ(netz->gib_beschreibung(), CQString("Virtuell Nord"));
    EXPECT_EQ(gib_netzliste().size(), vorher + 1);
    // Validator keeps blanks off the ends.
    QString text(" 7");
    int pos = 0;
    EXPECT_EQ(d.vNNnetzid->validator()->validate(text, pos), QValidator::Invalid);
}

TEST_F(NeuesVirtuellesNetzTest, HookHandsBackTheNetworkAndTextsFit)
{
    mit_recht(geladen(schluessel(1, "10001", "00002", 2023), 0));
    registriere_zevav_stammdaten();
    ASSERT_TRUE(gib_datenbefehl_anbindung().neues_virtuelles_netz);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CNeuesVirtuellesNetzDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        orvesta::test::pruefe_texte_passen(d);
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(d->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/neues_virtuelles_netz.png")));
        d->pushButtonOk->click();
    });
    std::shared_ptr<CGGDatensatzBasis> netz;
    EXPECT_EQ(gib_datenbefehl_anbindung().neues_virtuelles_netz(nullptr, netz), 1);
    ASSERT_TRUE(netz);
    EXPECT_EQ(netz->gib_schluessel_wert().netz_nr, CQString("00003"));
}

}  // namespace
