// The new-record dialogs of the sewage sector: the lists and proposals of
// the new-network and new-fault dialogs over the loaded networks and
// faults, the key and record they hand back, and their checks on OK, which
// also refuse a number the database holds but memory does not.
#include "tests/abwasser/db/aw_zwei_sitzungen.h"
#include "tests/abwasser/model/aw_testzugriff.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "abwasser/navigation/cneueawstoerung.h"
#include "abwasser/navigation/cneuesawnetz.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvesta::test;
using orvesta::test::awmodell::CAWTestZugriff;
using orvesta::test::awmodell::SAWSammlungenLeeren;

namespace {

// Answers every message box with its first button and keeps the texts.
class CBoxSammler {
public:
    // The check on OK blocks while its message box is open, so the answer has to come from a timer
    // that fires inside the box's own event loop, here every 5 ms.
    CBoxSammler()
    {
        QObject::connect(&ftakt, &QTimer::timeout, [this] {
            // With no modal widget, or one that is not a message box, the cast gives null and the
            // tick does nothing. A modal dialog of another kind would therefore stay open.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is read before the click, because the click closes the box.
                texte << box->text();
                box->buttons().first()->click();
            }
        });
        ftakt.start(5);
    }
    QStringList texte;

private:
    // Declared after texte and so destroyed before it. The connection ends with its sender, so no
    // tick can reach a list that is already gone.
    QTimer ftakt;
};

// Puts two operators and empty last-used settings in place before each test, so that lists and
// proposals depend only on the networks and faults the test creates itself.
class AWNeuanlage : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        CAWNetze::setze_netzbetreibername(CQString("100"), CQString("Nord"));
        CAWNetze::setze_netzbetreibername(CQString("200"), CQString("Süd"));
        // The dialogs write to these settings themselves, for example the year when a key is
        // fetched. Without the reset a test would start with the values its predecessor left.
        gib_sv_abwasser_evu_zuletzt_verwendet().setze_qwert(CQString());
        gib_sv_abwasser_netz_zuletzt_verwendet().setze_qwert(CQString());
        gib_sv_abwasser_erfassungsjahr().setze_wert(0);
    }
    // The new network is at once visible to the dialogs, so callers may ignore the returned
    // pointer. The change time matters only where a test needs one network to count as the last
    // used; the other tests leave it at its default.
    static CAWNetz* netz(const char* evu, const char* nummer, unsigned jahr, const char* name = "",
                         const CZeitVDN& geaendert = CZeitVDN())
    {
        CAWNetz* n = CAWNetze::neuesNetz(CAWSchluessel(CQString(evu), CQString(nummer), jahr));
        n->setze_name(CQString(name));
        n->setze_aktuelldatum(geaendert);
        n->setze_darf_stoerungen_schreiben(true);
        return n;
    }
    // Ties the fault to its network twice, by key and by pointer, and then adds it to the
    // collection the fault dialog reads. The creation time is what makes one fault newer than
    // another, whatever the order of the calls.
    static CAWStoerung* stoerung(CAWNetz* n, const char* nummer, const CZeitVDN& erstellt)
    {
        auto* s = new CAWStoerung(n->gib_schluessel());
        s->setze_netz(n);
        s->setze_nummer(CQString(nummer));
        s->setze_erstelldatum(erstellt);
        CAWStoerung::fuege_stoerung_an(s);
        return s;
    }
    CAWTestZugriff fzugriff;
    // Declared after fzugriff, so it is destroyed first, while fzugriff still exists.
    SAWSammlungenLeeren fleeren;
};

TEST_F(AWNeuanlage, NetzdialogBetreiberJahrUndVorschlag)
{
    CNeuesAWNetz d(nullptr);
    EXPECT_EQ(d.objectName(), QStringLiteral("ui_NeuesAWNetz"));
    ASSERT_EQ(d.cNNevu->count(), 2);
    EXPECT_EQ(d.cNNevu->itemText(0), QStringLiteral("100 Nord"));
    EXPECT_EQ(d.cNNevu->currentIndex(), 0);
    d.initialisiere_neues_netz();
    // Capture year 0 gives the spin box's minimum.
    EXPECT_EQ(d.vNNjahr->value(), 1994);
    // The dialog is never shown, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the label would appear together with the dialog. No network is loaded, so
    // there is no last number to show and the proposal starts at 00001.
    EXPECT_FALSE(d.textzuletzt->isVisibleTo(&d));
    EXPECT_EQ(QString(d.vNNnetzid->gib_text()), QStringLiteral("00001"));

    gib_sv_abwasser_evu_zuletzt_verwendet().setze_qwert(CQString("200"));
    gib_sv_abwasser_erfassungsjahr().setze_wert(2024);
    struct SFall {
        const char* zuletzt;
        const char* vorschlag;
    };
    // The digits at the end are counted up within their width: N0099 becomes N0100 and 0999
    // becomes 1000. A9 and 999 would need one more digit and Nord has none, so these three give an
    // empty proposal.
    const SFall faelle[] = {{"N0099", "N0100"}, {"0999", "1000"}, {"A9", ""}, {"999", ""}, {"Nord", ""}};
    int minute = 0;
    for (const SFall& f : faelle) {
        // The networks of earlier rounds stay loaded. The rising minute makes this round's network
        // the newest, so its number is the one the dialog continues.
        netz("200", f.zuletzt, 2024, "", CZeitVDN(1, 1, 2024, 10, ++minute, 0, 0));
        CNeuesAWNetz z(nullptr);
        // Index 1 is operator 200, the last one used. The constructor already selects it, before
        // the dialog is initialised.
        EXPECT_EQ(z.cNNevu->currentIndex(), 1);
        z.initialisiere_neues_netz();
        EXPECT_EQ(z.vNNjahr->value(), 2024);
        EXPECT_TRUE(z.textzuletzt->isVisibleTo(&z)) << f.zuletzt;
        EXPECT_EQ(z.fzuletztVerwendetText->text(), QString::fromUtf8(f.zuletzt));
        EXPECT_EQ(QString(z.vNNnetzid->gib_text()), QString::fromUtf8(f.vorschlag)) << f.zuletzt;
    }
    CAWSchluessel schluessel;
    CNeuesAWNetz z(nullptr);
    z.initialisiere_neues_netz();
    z.vNNjahr->setValue(2025);
    // The apostrophe has to arrive in the key unchanged, neither doubled nor removed.
    z.vNNnetzid->setze_text(CQString("K'1"));
    z.gib_schluessel(schluessel);
    EXPECT_EQ(schluessel.gib_jahr(), 2025u);
    EXPECT_EQ(QString(schluessel.gib_evunr()), QStringLiteral("200"));
    EXPECT_EQ(QString(schluessel.gib_netz_nr()), QStringLiteral("K'1"));
    // Fetching the key has a side effect: the chosen year becomes the new capture year, here 2025
    // in place of 2024.
    EXPECT_EQ(gib_sv_abwasser_erfassungsjahr().gib_wert(), 2025u);
}

TEST_F(AWNeuanlage, NetznummerPrueftRandUndZeichensatz)
{
    CNeuesAWNetz d(nullptr);
    const QValidator* pruefer = d.vNNnetzid->validator();
    ASSERT_TRUE(pruefer);
    struct SFall {
        const char* text;
        bool gut;
    };
    // A blank or an apostrophe inside the number is accepted, a blank at either end is not. The
    // last case holds a letter outside Latin-1.
    const SFall faelle[] = {{"N 01", true}, {"O'Brien", true}, {" N01", false}, {"N01 ", false}, {"Nő1", false}};
    for (const SFall& f : faelle) {
        QString text = QString::fromUtf8(f.text);
        int pos = 0;
        // Only Acceptable counts as good, so an Intermediate result is treated as a refusal just
        // like Invalid.
        EXPECT_EQ(pruefer->validate(text, pos) == QValidator::Acceptable, f.gut) << f.text;
    }
}

TEST_F(AWNeuanlage, StoerungsdialogListenHaengenVoneinanderAb)
{
    // 2023 has two operators, of which 100 has two networks and 200 has one; 2022 has a single
    // operator with a single network. Each list can thus be seen both with and without a choice.
    netz("100", "9", 2023, "Ost");
    netz("100", "10", 2023, "West");
    netz("200", "7", 2023);
    netz("300", "1", 2022);
    gib_sv_abwasser_erfassungsjahr().setze_wert(2021);
    CNeueAWStoerung d(nullptr);
    d.initialisiere_neue_stoerung();
    // The capture year has no network: the latest year.
    EXPECT_EQ(d.fjahrCombo->currentText(), QStringLiteral("2023"));
    // A list is enabled only while it offers more than one entry. Two years and two operators
    // leave both enabled here, while the single network of operator 200 disables the network list
    // further down.
    EXPECT_TRUE(d.fjahrCombo->isEnabled());
    ASSERT_EQ(d.fnbCombo->count(), 2);
    EXPECT_EQ(d.fnbCombo->itemText(1), QStringLiteral("200 Süd"));
    EXPECT_TRUE(d.fnbCombo->isEnabled());
    // Ordered as texts: "10 West" before "9 Ost".
    ASSERT_EQ(d.fnetzCombo->count(), 2);
    EXPECT_EQ(d.fnetzCombo->itemText(0), QStringLiteral("10 West"));
    EXPECT_EQ(d.gib_evunummer(), QStringLiteral("100"));
    EXPECT_EQ(d.gib_netznummer(), QStringLiteral("10"));
    // The slot is called directly with the operator's index, 1 for 200, and refills the network
    // list for the selected year.
    d.netzbetreiber_slot(1);
    EXPECT_EQ(d.fnetzCombo->count(), 1);
    EXPECT_FALSE(d.fnetzCombo->isEnabled());
    d.fjahrCombo->setCurrentIndex(0);
    // The year slot takes the year as text and refills the operator list, which shrinks to
    // operator 300.
    d.jahrgewaehlt_slot(QStringLiteral("2022"));
    EXPECT_EQ(d.fnbCombo->count(), 1);
    // No name was registered for operator 300, so the entry ends with the blank that separates
    // number and name.
    EXPECT_EQ(d.fnbCombo->itemText(0), QStringLiteral("300 "));
    EXPECT_FALSE(d.fnbCombo->isEnabled());
    EXPECT_EQ(QString(d.fstoerungsnr->gib_text()), QStringLiteral("00001"));
}

TEST_F(AWNeuanlage, StoerungsvorschlagAusDemZuletztErstellten)
{
    CAWNetz* n = netz("100", "N1", 2023);
    // The arguments start with day and month, so AB-0041 is from 2 January and the newer fault,
    // although AB-0009 is added after it. Its digits are counted up and the prefix stays: AB-0042.
    stoerung(n, "AB-0041", CZeitVDN(2, 1, 2023, 0, 0, 0, 0));
    stoerung(n, "AB-0009", CZeitVDN(1, 1, 2023, 0, 0, 0, 0));
    CNeueAWStoerung d(nullptr);
    d.initialisiere_neue_stoerung();
    // The hint stays hidden although faults are loaded and the proposal continues one of them.
    EXPECT_FALSE(d.textzuletzt->isVisibleTo(&d));
    EXPECT_EQ(QString(d.fstoerungsnr->gib_text()), QStringLiteral("AB-0042"));
}

TEST_F(AWNeuanlage, KopieOhneNetzVerbirgtDieNetzliste)
{
    CAWNetz* n = netz("100", "N1", 2023, "Ost");
    gib_sv_abwasser_erfassungsjahr().setze_wert(2023);
    // The source has the key of an existing network but no pointer to it, and it is the pointer
    // that decides: the network list is hidden, though it still holds its one entry.
    CAWStoerung quelle(CAWSchluessel(CQString("100"), CQString("N1"), 2023));
    CNeueAWStoerung d(nullptr);
    d.initialisiere_stoerungskopie(&quelle);
    EXPECT_EQ(d.gib_modus(), CNeueAWStoerung::kopie);
    EXPECT_FALSE(d.fnetzCombo->isVisibleTo(&d));
    EXPECT_EQ(d.fnetzCombo->count(), 1);
    CAWStoerung mit(CAWSchluessel(CQString("100"), CQString("N1"), 2023));
    // Same key, now with the pointer set, so the list is visible and stands on that network.
    mit.setze_netz(n);
    CNeueAWStoerung k(nullptr);
    k.initialisiere_stoerungskopie(&mit);
    EXPECT_TRUE(k.fnetzCombo->isVisibleTo(&k));
    EXPECT_EQ(k.fnetzCombo->currentText(), QStringLiteral("N1 Ost"));
    // The link is taken back while both the fault and the network still exist.
    mit.setze_netz(nullptr);
}

TEST_F(AWNeuanlage, DialogeTexteUndBildschirmfoto)
{
    netz("100", "N1", 2023, "Ost");
    CNeuesAWNetz n(nullptr);
    n.initialisiere_neues_netz();
    // Showing the dialog applies its layout, so the widgets have their real sizes before the texts
    // are measured.
    n.show();
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Neues Abwassernetz"));
    EXPECT_TRUE(pruefe_texte_passen(&n));
    CNeueAWStoerung s(nullptr);
    s.initialisiere_neue_stoerung();
    s.show();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Neue Abwasserstörung"));
    EXPECT_TRUE(pruefe_texte_passen(&s));
    // Saving an image does not create missing directories, so the path has to exist before the two
    // grabs.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser"));
    EXPECT_TRUE(n.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/aw_neues_netz.png")));
    EXPECT_TRUE(s.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/aw_neue_stoerung.png")));
}

// ---- OK against the database

class CAWTestRechte {
public:
    // Switches the session to mode 2 with exactly the given rights: the tests below need grant to
    // create a network and wstoe to create a fault. The old mode is kept in the initialiser,
    // before the body overwrites it.
    CAWTestRechte(bool grant, bool wstoe) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), grant);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_wstoe"), wstoe);
    }
    // Both rights go back to false, not to what they were before, and only the mode is restored.
    // Two of these objects must not overlap, which is why the tests close the first one in a block
    // of its own.
    ~CAWTestRechte()
    {
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), false);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_wstoe"), false);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

private:
    int fmodus;
};

// Runs the check on OK against a database. The collections in memory are static and would carry
// over into the next test, so TearDown empties them, faults before the networks they point to, and
// only then ends the base fixture.
class AWNeuanlageDb : public AWDbTest {
protected:
    void TearDown() override
    {
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        CAWNetze::loesche_netzbetreiber();
        AWDbTest::TearDown();
    }
};

TEST_P(AWNeuanlageDb, NetznummerDerDatenbankIstVergeben)
{
    CAWNetze::setze_netzbetreibername(CQString("E1"), CQString("Eins"));
    gib_sv_abwasser_evu_zuletzt_verwendet().setze_qwert(CQString("E1"));
    gib_sv_abwasser_erfassungsjahr().setze_wert(2024);
    // In the database only (not loaded: filtered or not readable).
    ASSERT_TRUE(fs->netz(5, 2024, QStringLiteral("E1"), QStringLiteral("00001")));
    {
        CAWTestRechte rechte(false, false);
        CBoxSammler boxen;
        CNeuesAWNetz d(nullptr);
        d.initialisiere_neues_netz();
        d.check();
        EXPECT_EQ(boxen.texte, QStringList{QStringLiteral("Sie haben keine Berechtigung zum Anlegen von Netzen !")});
        // Rejected is also the result a dialog starts with, so here it means that check() did not
        // accept.
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    // The right to create networks is now given, so the check gets past the permission and on to
    // the number itself.
    CAWTestRechte rechte(true, false);
    CBoxSammler boxen;
    CNeuesAWNetz d(nullptr);
    d.initialisiere_neues_netz();
    // The proposal looks only at the loaded networks. There are none, so it offers 00001, which
    // the database already holds; the clash shows up only in check().
    EXPECT_EQ(QString(d.vNNnetzid->gib_text()), QStringLiteral("00001"));
    d.check();
    EXPECT_EQ(boxen.texte, QStringList{QStringLiteral("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !")});
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // A refused dialog can be used again: the same one now gets an empty number and afterwards a
    // free one.
    d.vNNnetzid->setze_text(CQString());
    // The collector keeps every text since it was created, so it is emptied before each further
    // check.
    boxen.texte.clear();
    d.check();
    EXPECT_EQ(boxen.texte, QStringList{QStringLiteral("Bitte geben Sie eine Netznummer ein !")});
    d.vNNnetzid->setze_text(CQString("00002"));
    boxen.texte.clear();
    d.check();
    EXPECT_TRUE(boxen.texte.isEmpty()) << boxen.texte.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_P(AWNeuanlageDb, StoerungsnummerDerDatenbankUndNeuerSatz)
{
    CAWNetz* n = CAWNetze::neuesNetz(CAWSchluessel(CQString("E1"), CQString("N1"), 2024));
    // Id 1 ties the network in memory to the row inserted below. The fault with id 11 exists only
    // in the database.
    n->setze_id(1);
    // The network itself grants nothing, so the session right wstoe alone makes the difference
    // between the two parts of this test.
    n->setze_darf_stoerungen_schreiben(false);
    gib_sv_abwasser_erfassungsjahr().setze_wert(2024);
    ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
    ASSERT_TRUE(fs->stoerung(11, 1, 2024, QStringLiteral("00007"), QString(), QString(),
                             QStringLiteral("2024-03-01 10:00:00")));
    {
        CAWTestRechte rechte(false, false);
        CBoxSammler boxen;
        CNeueAWStoerung d(nullptr);
        d.initialisiere_neue_stoerung();
        d.check();
        EXPECT_EQ(boxen.texte,
                  QStringList{QStringLiteral("Sie haben keine Berechtigung zum Anlegen von Ereignissen !")});
    }
    CAWTestRechte rechte(false, true);
    CBoxSammler boxen;
    CNeueAWStoerung d(nullptr);
    d.initialisiere_neue_stoerung();
    // The last number comes from the database, since no fault is loaded. 00007 is counted up to
    // 00008.
    EXPECT_EQ(d.fzuletztVerwendetText->text(), QStringLiteral("00007"));
    EXPECT_EQ(QString(d.fstoerungsnr->gib_text()), QStringLiteral("00008"));
    // The proposal is replaced by the number already in use, so that the check has to find it in
    // the database.
    d.fstoerungsnr->setze_text(CQString("00007"));
    d.check();
    EXPECT_EQ(boxen.texte, QStringList{QStringLiteral("Störungsnummer bereits vorhanden (Jahr) !")});
    EXPECT_EQ(d.result(), QDialog::Rejected);
    d.fstoerungsnr->setze_text(CQString("00008"));
    boxen.texte.clear();
    d.check();
    EXPECT_TRUE(boxen.texte.isEmpty()) << boxen.texte.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // The caller owns the new fault, and unique_ptr deletes it at the end of the test.
    std::unique_ptr<CAWStoerung> neu(d.gib_stoerung());
    ASSERT_TRUE(neu);
    EXPECT_EQ(QString(neu->gib_nummer()), QStringLiteral("00008"));
    EXPECT_EQ(neu->gib_netz(), n);
    EXPECT_EQ(neu->gib_schluessel().gib_jahr(), 2024u);
    EXPECT_FALSE(neu->gib_erstelldatum().ist_ungueltig());
    // Accepting the dialog also stores the chosen network as the last used one.
    EXPECT_EQ(QString(gib_sv_abwasser_netz_zuletzt_verwendet().gib_qwert()), QStringLiteral("N1"));
    // Unlinks the fault before it is deleted; the network stays in the collection until TearDown.
    neu->setze_netz(nullptr);
}

// Every test of this fixture runs once per database, with the kind of database in its name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AWNeuanlageDb,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
