// The new-record dialogs of district heating: the lists and proposals of
// the new-network and new-fault dialogs over the loaded networks and
// faults, the key and record they hand back, and their checks on OK, which
// also refuse a number the database holds but memory does not, and any
// number while the database cannot be asked.
#include "tests/fernwaerme/db/fw_zwei_sitzungen.h"
#include "tests/fernwaerme/navigation/fw_navigation_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "fernwaerme/navigation/cneuefwstoerung.h"
#include "fernwaerme/navigation/cneuesfwnetz.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

using namespace orvesta::test;
using namespace orvesta::test::fwnavigation;

namespace {

// Answers every message box with its first button and keeps the texts.
class CBoxSammler {
public:
    CBoxSammler()
    {
        QObject::connect(&ftakt, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texte << box->text();
                box->buttons().first()->click();
            }
        });
        ftakt.start(5);
    }
    QStringList texte;

private:
    QTimer ftakt;
};

class FWNeuanlage : public FWSaetze {
protected:
    void SetUp() override
    {
        FWSaetze::SetUp();
        CFWNetze::setze_netzbetreiber(CQString("100"), CQString("Nord"));
        CFWNetze::setze_netzbetreiber(CQString("200"), CQString("Süd"));
    }
};

TEST_F(FWNeuanlage, NetzdialogBetreiberJahrUndVorschlag)
{
    CNeuesFWNetz d(nullptr);
    EXPECT_EQ(d.objectName(), QStringLiteral("ui_NeuesFWNetz"));
    ASSERT_EQ(d.cNNevu->count(), 2);
    EXPECT_EQ(d.cNNevu->itemText(0), QStringLiteral("100 Nord"));
    EXPECT_EQ(d.cNNevu->currentIndex(), 0);
    d.settings(CFWSchluessel());
    // Entry year 0 gives the spin box's minimum.
    EXPECT_EQ(d.vNNjahr->value(), 1994);
    EXPECT_FALSE(d.textzuletzt->isVisibleTo(&d));
    EXPECT_EQ(d.fzuletztVerwendetText->text(), QString());
    EXPECT_EQ(QString(d.vNNnetzid->gib_text()), QStringLiteral("00001"));

    gib_sv_fernwaerme_erfassungsjahr().setze_wert(2077);
    CNeuesFWNetz spaet(nullptr);
    spaet.settings(CFWSchluessel());
    EXPECT_EQ(spaet.vNNjahr->value(), 2050);

    gib_sv_fernwaerme_evu_zuletzt_verwendet().setze_qwert(CQString("200"));
    gib_sv_fernwaerme_erfassungsjahr().setze_wert(2024);
    struct SFall {
        const char* zuletzt;
        const char* vorschlag;
    };
    const SFall faelle[] = {{"N19", "N20"}, {"0999", "1000"}, {"99", ""}, {"ABC", ""}};
    int minute = 0;
    for (const SFall& f : faelle) {
        netz("200", f.zuletzt, 2024, "", CZeitVDN(1, 1, 2024, 10, ++minute, 0, 0));
        CNeuesFWNetz z(nullptr);
        EXPECT_EQ(z.cNNevu->currentIndex(), 1);
        z.settings(CFWSchluessel());
        EXPECT_EQ(z.vNNjahr->value(), 2024);
        EXPECT_TRUE(z.textzuletzt->isVisibleTo(&z)) << f.zuletzt;
        EXPECT_EQ(z.fzuletztVerwendetText->text(), QString::fromUtf8(f.zuletzt));
        EXPECT_EQ(QString(z.vNNnetzid->gib_text()), QString::fromUtf8(f.vorschlag)) << f.zuletzt;
    }
    // A copy presets as a new network.
    CFWNetz* vorlage = netz("100", "X7", 2001);
    CNeuesFWNetz kopie(nullptr);
    kopie.setze_netz(vorlage);
    EXPECT_EQ(kopie.vNNjahr->value(), 2024);
    EXPECT_EQ(kopie.fzuletztVerwendetText->text(), QStringLiteral("ABC"));

    CFWSchluessel schluessel;
    CNeuesFWNetz z(nullptr);
    z.settings(CFWSchluessel());
    z.vNNjahr->setValue(2025);
    z.vNNnetzid->setze_text(CQString("K'1"));
    z.results(&schluessel);
    EXPECT_EQ(schluessel.gib_jahr(), 2025u);
    EXPECT_EQ(QString(schluessel.gib_evunr()), QStringLiteral("200"));
    EXPECT_EQ(QString(schluessel.gib_netz_nr()), QStringLiteral("K'1"));
    EXPECT_EQ(gib_sv_fernwaerme_erfassungsjahr().gib_wert(), 2025u);
}

TEST_F(FWNeuanlage, NetzdialogOhneBetreiberkatalog)
{
    CFWNetze::loesche_netzbetreiber();
    gib_sv_fernwaerme_evu_zuletzt_verwendet().setze_qwert(CQString("100"));
    CNeuesFWNetz d(nullptr);
    EXPECT_EQ(d.cNNevu->count(), 0);
    d.settings(CFWSchluessel());
    CFWSchluessel schluessel(CQString("alt"), CQString(), 1999);
    d.results(&schluessel);
    EXPECT_EQ(QString(schluessel.gib_evunr()), QStringLiteral("alt"));
}

TEST_F(FWNeuanlage, NetznummerPrueftRandUndZeichensatz)
{
    CNeuesFWNetz d(nullptr);
    EXPECT_EQ(d.vNNnetzid->maxLength(), 20);
    const QValidator* pruefer = d.vNNnetzid->validator();
    ASSERT_TRUE(pruefer);
    struct SFall {
        const char* text;
        bool gut;
    };
    const SFall faelle[] = {{"N 01", true}, {"O'Brien", true}, {" N01", false}, {"N01 ", false}, {"Nő1", false}};
    for (const SFall& f : faelle) {
        QString text = QString::fromUtf8(f.text);
        int pos = 0;
        EXPECT_EQ(pruefer->validate(text, pos) == QValidator::Acceptable, f.gut) << f.text;
    }
}

TEST_F(FWNeuanlage, StoerungsdialogListenHaengenVoneinanderAb)
{
    netz("100", "1", 2023, "Ost");
    netz("100", "10", 2023, "West");
    netz("300", "7", 2023);
    netz("200", "5", 2022);
    gib_sv_fernwaerme_erfassungsjahr().setze_wert(2021);
    CNeueFWStoerung d(nullptr);
    d.settings(CFWSchluessel());
    // The entry year has no network: the youngest year.
    EXPECT_EQ(d.fjahrCombo->currentText(), QStringLiteral("2023"));
    EXPECT_TRUE(d.fjahrCombo->isEnabled());
    ASSERT_EQ(d.fnbCombo->count(), 2);
    // An operator the catalogue lacks: number and a blank.
    EXPECT_EQ(d.fnbCombo->itemText(1), QStringLiteral("300 "));
    ASSERT_EQ(d.fnetzCombo->count(), 2);
    EXPECT_EQ(d.fnetzCombo->itemText(0), QStringLiteral("1 Ost"));
    // Choosing network 10 yields 10, not 1.
    d.fnetzCombo->setCurrentIndex(1);
    EXPECT_EQ(QString(d.gib_netzbetreiber()), QStringLiteral("100"));
    EXPECT_EQ(QString(d.gib_netznummer()), QStringLiteral("10"));
    d.fnbCombo->setCurrentIndex(1);
    d.netzbetreiber_slot(1);
    EXPECT_EQ(d.fnetzCombo->count(), 1);
    EXPECT_FALSE(d.fnetzCombo->isEnabled());
    d.fjahrCombo->setCurrentIndex(0);
    d.jahrgewaehlt_slot(QStringLiteral("2022"));
    EXPECT_EQ(d.fnbCombo->count(), 1);
    EXPECT_EQ(d.fnbCombo->itemText(0), QStringLiteral("200 Süd"));
    EXPECT_FALSE(d.fnbCombo->isEnabled());
    EXPECT_EQ(QString(d.fstoerungsnr->gib_text()), QStringLiteral("00001"));
    // With a preset operator only that one is offered.
    d.jahrgewaehlt_slot(QStringLiteral("2023"), QStringLiteral("300"));
    EXPECT_EQ(d.gib_netzbetreiber_liste(), QStringList{QStringLiteral("300")});
}

TEST_F(FWNeuanlage, JuengstesJahrUndEinzigesJahr)
{
    netz("100", "1", 2022);
    netz("100", "2", 2023);
    gib_sv_fernwaerme_erfassungsjahr().setze_wert(2022);
    if (!CVariableBasis::gib_steuervariable("/Privat/verwende_juengstes_jahr"))
        new CVariableSteuer<EBool>("/Privat/verwende_juengstes_jahr", E_NEIN, "", "");
    {
        CNeueFWStoerung d(nullptr);
        EXPECT_EQ(d.fjahrCombo->currentText(), QStringLiteral("2022"));
    }
    setze_einstellung_wert("/Privat/verwende_juengstes_jahr", true);
    {
        CNeueFWStoerung d(nullptr);
        EXPECT_EQ(d.fjahrCombo->currentText(), QStringLiteral("2023"));
    }
    setze_einstellung_wert("/Privat/verwende_juengstes_jahr", false);
    CFWNetze::loesche_alle();
    netz("100", "1", 2022);
    CNeueFWStoerung einzig(nullptr);
    EXPECT_FALSE(einzig.fjahrCombo->isEnabled());
    EXPECT_FALSE(einzig.fnbCombo->isEnabled());
    EXPECT_FALSE(einzig.fnetzCombo->isEnabled());
}

TEST_F(FWNeuanlage, OhneNetzNurAbbrechen)
{
    CNeueFWStoerung d(nullptr);
    d.settings(CFWSchluessel());
    EXPECT_EQ(d.fjahrCombo->count(), 0);
    EXPECT_FALSE(d.bNNOk->isEnabled());
    d.bNNCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.gib_stoerung(), nullptr);
}

TEST_F(FWNeuanlage, StoerungsvorschlagAusDemZuletztErstellten)
{
    CFWNetz* n = netz("100", "N1", 2023);
    stoerung(n, "2023-0009", 0, false, CZeitVDN(2, 1, 2023, 0, 0, 0, 0));
    stoerung(n, "2023-0004", 0, false, CZeitVDN(1, 1, 2023, 0, 0, 0, 0));
    CNeueFWStoerung d(nullptr);
    d.settings(CFWSchluessel());
    EXPECT_FALSE(d.textzuletzt->isVisibleTo(&d));
    EXPECT_EQ(QString(d.fstoerungsnr->gib_text()), QStringLiteral("2023-0010"));
}

TEST_F(FWNeuanlage, KopieOhneNetzVerbirgtDieNetzliste)
{
    CFWNetz* n = netz("100", "N1", 2023, "Ost");
    gib_sv_fernwaerme_erfassungsjahr().setze_wert(2023);
    CFWStoerung quelle(CFWSchluessel(CQString("100"), CQString("N1"), 2023));
    CNeueFWStoerung d(nullptr);
    d.setze_stoerung(&quelle, 1, CFWSchluessel());
    EXPECT_EQ(d.gib_modus(), 1);
    EXPECT_FALSE(d.fnetzCombo->isVisibleTo(&d));
    EXPECT_FALSE(d.lNNevu->isVisibleTo(&d));
    CFWStoerung mit(CFWSchluessel(CQString("100"), CQString("N1"), 2023));
    mit.setze_netz(n);
    CNeueFWStoerung k(nullptr);
    k.setze_stoerung(&mit, 1, CFWSchluessel());
    EXPECT_TRUE(k.fnetzCombo->isVisibleTo(&k));
    EXPECT_EQ(k.fnetzCombo->currentText(), QStringLiteral("N1 Ost"));
    CFWSchluessel schluessel;
    CQString nummer;
    k.fstoerungsnr->setze_text(CQString("K 7"));
    k.results(&schluessel, nummer);
    EXPECT_EQ(QString(schluessel.gib_netz_nr()), QStringLiteral("N1"));
    EXPECT_EQ(QString(nummer), QStringLiteral("K 7"));
    EXPECT_EQ(k.gib_stoerung(), nullptr);
    mit.setze_netz(nullptr);
}

TEST_F(FWNeuanlage, DialogeTexteUndBildschirmfoto)
{
    netz("100", "N1", 2023, "Ost");
    CNeuesFWNetz n(nullptr);
    n.settings(CFWSchluessel());
    n.show();
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Neues Fernwärmenetz"));
    EXPECT_TRUE(n.bNNOk->isDefault());
    EXPECT_TRUE(pruefe_texte_passen(&n));
    CNeueFWStoerung s(nullptr);
    s.settings(CFWSchluessel());
    s.show();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Neue FWStörung"));
    EXPECT_TRUE(pruefe_texte_passen(&s));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
    EXPECT_TRUE(n.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fw_neues_netz.png")));
    EXPECT_TRUE(s.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fw_neue_stoerung.png")));
}

// ---- OK against the database

class CFWTestRechte {
public:
    CFWTestRechte(bool grant, bool wstoe) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), grant);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_wstoe"), wstoe);
    }
    ~CFWTestRechte()
    {
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), false);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_wstoe"), false);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

private:
    int fmodus;
};

class FWNeuanlageDb : public FWDbTest {
protected:
    void SetUp() override
    {
        FWDbTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        registriere_fernwaerme_einstellungen();
        setze_mit_benutzerverwaltung(false);
        gib_sv_fernwaerme_erfassungsjahr().setze_wert(2024);
    }
    void TearDown() override
    {
        CFWStoerung::loesche_alle();
        CFWNetze::loesche_alle();
        CFWNetze::loesche_netzbetreiber();
        FWDbTest::TearDown();
    }
    static void bearbeiter(CComboBox* box) { box->setEditText(QStringLiteral("Prüfer")); }
};

TEST_P(FWNeuanlageDb, NetznummerDerDatenbankIstVergeben)
{
    CFWNetze::setze_netzbetreiber(CQString("E1"), CQString("Eins"));
    gib_sv_fernwaerme_evu_zuletzt_verwendet().setze_qwert(CQString("E1"));
    // In the database only (not loaded: filtered or not readable).
    ASSERT_TRUE(fs->netz(5, 2024, QStringLiteral("E1"), QStringLiteral("00001")));
    {
        CFWTestRechte rechte(false, false);
        CBoxSammler boxen;
        CNeuesFWNetz d(nullptr);
        d.settings(CFWSchluessel());
        d.check();
        EXPECT_EQ(boxen.texte, QStringList{QStringLiteral("Sie haben keine Berechtigung zum Anlegen von Netzen !")});
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    CFWTestRechte rechte(true, false);
    CBoxSammler boxen;
    CNeuesFWNetz d(nullptr);
    d.settings(CFWSchluessel());
    d.eAnwender->setEditText(QString());
    d.check();
    EXPECT_EQ(boxen.texte, QStringList{QStringLiteral("Angabe für Anwender/Bearbeiter fehlt !")});
    bearbeiter(d.eAnwender);
    boxen.texte.clear();
    EXPECT_EQ(QString(d.vNNnetzid->gib_text()), QStringLiteral("00001"));
    d.check();
    EXPECT_EQ(boxen.texte, QStringList{QStringLiteral("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !")});
    EXPECT_EQ(d.result(), QDialog::Rejected);
    d.vNNnetzid->setze_text(CQString());
    boxen.texte.clear();
    d.check();
    EXPECT_EQ(boxen.texte, QStringList{QStringLiteral("Bitte geben Sie eine Netznummer ein !")});
    d.vNNnetzid->setze_text(CQString("00002"));
    boxen.texte.clear();
    d.check();
    EXPECT_TRUE(boxen.texte.isEmpty()) << boxen.texte.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_P(FWNeuanlageDb, OhneAntwortDerDatenbankKeinNeuesNetz)
{
    CFWNetze::setze_netzbetreiber(CQString("E1"), CQString("Eins"));
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWnetze))));
    CFWTestRechte rechte(true, false);
    CBoxSammler boxen;
    CNeuesFWNetz d(nullptr);
    d.settings(CFWSchluessel());
    bearbeiter(d.eAnwender);
    d.check();
    EXPECT_TRUE(boxen.texte.contains(QStringLiteral("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !")))
        << boxen.texte.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_P(FWNeuanlageDb, StoerungsnummerDerDatenbankUndNeuerSatz)
{
    CFWNetz* n = CFWNetze::neuesNetz(CFWSchluessel(CQString("E1"), CQString("N1"), 2024));
    n->setze_id(1);
    n->setze_darf_sschreiben(false);
    ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
    ASSERT_TRUE(fs->stoerung(11, 1, 2024, QStringLiteral("00007"), QString(), QString(),
                             QStringLiteral("2024-03-01 10:00:00")));
    {
        CFWTestRechte rechte(false, false);
        CBoxSammler boxen;
        CNeueFWStoerung d(nullptr);
        d.settings(CFWSchluessel());
        d.check();
        EXPECT_EQ(boxen.texte,
                  QStringList{QStringLiteral("Sie haben keine Berechtigung zum Anlegen von Ereignissen !")});
    }
    CFWTestRechte rechte(false, true);
    CBoxSammler boxen;
    CNeueFWStoerung d(nullptr);
    d.settings(CFWSchluessel());
    bearbeiter(d.eAnwender);
    EXPECT_EQ(d.fzuletztVerwendetText->text(), QStringLiteral("00007"));
    EXPECT_EQ(QString(d.fstoerungsnr->gib_text()), QStringLiteral("00008"));
    d.fstoerungsnr->setze_text(CQString("00007"));
    d.check();
    EXPECT_EQ(boxen.texte, QStringList{QStringLiteral("Störungsnummer bereits vorhanden (Jahr) !")});
    EXPECT_EQ(d.result(), QDialog::Rejected);
    d.fstoerungsnr->setze_text(CQString("00008"));
    boxen.texte.clear();
    d.check();
    EXPECT_TRUE(boxen.texte.isEmpty()) << boxen.texte.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    std::unique_ptr<CFWStoerung> neu(d.gib_stoerung());
    ASSERT_TRUE(neu);
    EXPECT_EQ(QString(neu->gib_nummer()), QStringLiteral("00008"));
    EXPECT_EQ(neu->gib_netz(), n);
    EXPECT_EQ(neu->gib_schluessel().gib_jahr(), 2024u);
    EXPECT_EQ(QString(neu->gib_ersteller()), QStringLiteral("Prüfer"));
    EXPECT_FALSE(neu->gib_erstelldatum().ist_ungueltig());
    EXPECT_EQ(QString(gib_sv_fernwaerme_netz_zuletzt_verwendet().gib_qwert()), QStringLiteral("N1"));
    EXPECT_EQ(QString(gib_sv_fernwaerme_evu_zuletzt_verwendet().gib_qwert()), QStringLiteral("E1"));
    neu->setze_netz(nullptr);
}

TEST_P(FWNeuanlageDb, OhneAntwortDerDatenbankKeineNeueStoerung)
{
    CFWNetze::neuesNetz(CFWSchluessel(CQString("E1"), CQString("N1"), 2024))->setze_id(1);
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWstoerungen))));
    CFWTestRechte rechte(false, true);
    CBoxSammler boxen;
    CNeueFWStoerung d(nullptr);
    d.settings(CFWSchluessel());
    bearbeiter(d.eAnwender);
    d.check();
    EXPECT_TRUE(boxen.texte.contains(QStringLiteral("Störungsnummer bereits vorhanden (Jahr) !")))
        << boxen.texte.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.gib_stoerung(), nullptr);
}

FW_DB_TESTS(FWNeuanlageDb);

}  // namespace
