// The network selection, report-year, force-majeure and supplying-network
// dialogs: their lists, their checks, their texts and their pictures.
#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "users/anmeldung/cuserman.h"
#include "users/rechte/caclright.h"
#include "zevav/master/ceingabe_hg.h"
#include "zevav/master/ciauswahljahr.h"
#include "zevav/master/cnetzauswahl.h"
#include "zevav/master/einspeisendes_netz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <optional>

using namespace orvesta::test;

namespace {

// Shows the widget before the check and the grab, so both work on a widget that is already laid
// out. The checks are EXPECTs, not ASSERTs: a text that does not fit fails the test, and the
// picture is still written for a look at it.
void bild(QWidget* w, const char* name)
{
    w->show();
    EXPECT_TRUE(pruefe_texte_passen(w));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // mkpath creates missing parent directories too and succeeds when the directory is already
    // there, so the order in which tests write their pictures does not matter.
    QDir().mkpath(ablage);
    EXPECT_TRUE(w->grab().save(ablage + QLatin1Char('/') + QLatin1String(name)));
}

// Session values are kept in the client mode: the mode while the object
// lives, with customer version and grant right as the test sets them.
class CSitzung {
public:
    // The mode is read in the initialiser list, before the body sets it to 2, so fmodus holds the
    // caller's mode.
    explicit CSitzung(unsigned version = 0) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_kundenversion(version);
    }
    // Only the mode goes back to its earlier value. The grant right and the customer version are
    // set to false and 0, whatever they were before, so a nested object would wipe the values of
    // the outer one.
    ~CSitzung()
    {
        CUserMan::setze_b_grant(false);
        setze_kundenversion(0);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    // A copy would run the destructor a second time and reset the session while the first object
    // is still in use.
    CSitzung(const CSitzung&) = delete;
    CSitzung& operator=(const CSitzung&) = delete;

private:
    int fmodus;
};

// Networks put straight into the store (no database).
class NetzSpeicher : public ::testing::Test {
protected:
    // The network list is global. Without emptying it, networks of one test would appear in the
    // dialogs of the next.
    void TearDown() override
    {
        leere_netze();
    }

    // Builds a record and puts it into the global list. The returned pointer shares the record
    // with the list, so a test can still set fields such as fschema afterwards and the code under
    // test sees them.
    static std::shared_ptr<CGGDatensatz> netz(uint32_t jahr, const char* evu, int spg, const char* nr, int id,
                                              const char* beschr = "")
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.jahr = jahr;
        n->schluessel.evunummer = CQString(evu);
        n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(spg);
        n->schluessel.netz_nr = CQString(nr);
        n->schluessel.netzart = static_cast<ENetzart>(1);
        n->fiddatenbank = id;
        n->fbeschr = CQString(beschr);
        gib_netzliste().push_back(n);
        CGGDatensaetze::aktualisiere_felder();
        return n;
    }

    // Keeps the order of the box, so comparing with a list checks the order of the entries as well
    // as their content.
    static QStringList eintraege(const CComboBox* box)
    {
        QStringList l;
        for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
        return l;
    }

    // setText alone does not emit editingFinished; Qt does that on Enter or loss of focus. The
    // signal is therefore emitted by hand, otherwise the dialog would not take over the code.
    static void waehle_spannung(CNetzauswahl& d, const char* code)
    {
        d.cspgauswahl->gib_edit()->setText(QString::fromLatin1(code));
        emit d.cspgauswahl->gib_edit()->editingFinished();
    }

    // Holds the texts of the message boxes that came up. leere() starts a new round, and texte()
    // is compared with the expected messages in order.
    CBoxSchliesser fboxen;
};

// An operator choice that answers as the test says.
class CTestNetzauswahl : public CNetzauswahl {
public:
    using CNetzauswahl::CNetzauswahl;
    // When true, the choice returns false before it touches nummer and name, as a cancelled choice
    // would.
    bool fabbrechen = false;
    // The number handed out by the choice. It may be empty while the choice still reports success,
    // so that the dialog itself has to refuse it.
    CQString fnummer;

protected:
    // Stands in for the interactive operator choice, so auswahlNB_slot() runs through without
    // waiting for a user.
    bool waehle_netzbetreiber(CQString& nummer, CQString& name) override
    {
        if (fabbrechen) return false;
        nummer = fnummer;
        name = CQString("Stadtwerk");
        return true;
    }
};

TEST_F(NetzSpeicher, VoltageClassGivesTheKeysThatCanBeChosen)
{
    // Class -1 is expected to offer the same keys as class 2. The sets are compared as a whole, so
    // a key too many fails just as a missing one does.
    const struct {
        int klasse;
        std::set<CQString> schluessel;
    } faelle[] = {
        {0, {CQString("0")}},
        {1, {CQString("1"), CQString("2"), CQString("3"), CQString("4")}},
        {2, {CQString("5"), CQString("6"), CQString("7")}},
        {-1, {CQString("5"), CQString("6"), CQString("7")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.klasse);
        CNetzauswahl d(nullptr, f.klasse, CQString("4711"));
        EXPECT_EQ(d.gib_erlaubte_schluessel(), f.schluessel);
        // A key of another class typed in is no choice.
        waehle_spannung(d, f.klasse == 0 ? "2" : "0");
        EXPECT_EQ(eintraege(d.eNetznr), QStringList());
    }
}

TEST_F(NetzSpeicher, ListOffersTheNetworksOfYearOperatorAndVoltageGroup)
{
    // N3 differs from N1 in the voltage group only, F1 in the operator and A1 in the year. A
    // filter that forgets one of the three criteria therefore lets exactly its network through.
    netz(2023, "4711", 2, "N1", 1, "Nord");
    netz(2023, "4711", 2, "N2", 2);
    netz(2023, "4711", 3, "N3", 3);
    netz(2023, "0815", 2, "F1", 4);
    netz(2022, "4711", 2, "A1", 5);
    CNetzauswahl d(nullptr, 1, CQString("4711"));
    // The spin box ends on the latest year.
    EXPECT_EQ(d.vjahr->value(), 2023);
    waehle_spannung(d, "2");
    // Filling the list also selects its first entry: gib_netz() gives N1 although nothing has been
    // activated yet. The name label shows the number, not the description "Nord".
    EXPECT_EQ(eintraege(d.eNetznr), (QStringList{"N1", "N2"}));
    ASSERT_TRUE(d.gib_netz());
    EXPECT_EQ(d.gib_netz()->gib_schluessel_wert().netz_nr, CQString("N1"));
    EXPECT_EQ(d.LNetzname->text(), QStringLiteral("N1"));

    // Changing the year refills the list while voltage group 2 stays in force, and the handle
    // moves on to the first network of the new list, id 5.
    d.vjahr->setValue(2022);
    EXPECT_EQ(eintraege(d.eNetznr), QStringList{"A1"});
    EXPECT_EQ(d.gib_netz()->fiddatenbank, 5);

    // Activating an entry finds it; typing without activating changes nothing.
    d.vjahr->setValue(2023);
    // The slot is called with a list index, as on activation: index 1 is N2, whose id is 2.
    d.netznr_slot(1);
    EXPECT_EQ(d.gib_netz()->fiddatenbank, 2);
    d.eNetznr->setEditText(QStringLiteral("N1"));
    EXPECT_EQ(d.gib_netz()->fiddatenbank, 2);
    // A number without network empties the handle.
    d.eNetznr->setEditText(QStringLiteral("gibtsnicht"));
    // Index -1 means that no list entry was hit, so the slot has to go by the typed text.
    d.netznr_slot(-1);
    EXPECT_FALSE(d.gib_netz());
    EXPECT_EQ(d.LNetzname->text(), QString());
}

TEST_F(NetzSpeicher, OnlyNetworksTheUserMayReadAreOffered)
{
    netz(2023, "4711", 2, "N1", 1);
    // Right 0 must let the network through and ACL_KEIN must hide it; the expectations below
    // derive from this one value.
    for (const int32_t recht : {int32_t(0), ACL_KEIN}) {
        SCOPED_TRACE(recht);
        const int32_t r = recht;
        CStromServermodus server(r);
        // The list is emptied and filled again in each pass. Otherwise the second pass would find
        // two networks with the number N1.
        gib_netzliste().clear();
        netz(2023, "4711", 2, "N1", 1);
        CNetzauswahl d(nullptr, 1, CQString("4711"));
        waehle_spannung(d, "2");
        EXPECT_EQ(eintraege(d.eNetznr).size(), recht == 0 ? 1 : 0);
        // Typing the number by hand must not get round the right: without it the handle stays
        // empty, even though the network is in the store.
        d.eNetznr->setEditText(QStringLiteral("N1"));
        d.netznr_slot(-1);
        EXPECT_EQ(static_cast<bool>(d.gib_netz()), recht == 0);
    }
}

TEST_F(NetzSpeicher, WithoutNetworksTheYearStaysEmpty)
{
    CNetzauswahl d(nullptr, 1, CQString("4711"));
    // trimmed() lets a text of blanks count as empty, so the check covers what the user sees and
    // not the number behind the spin box.
    EXPECT_EQ(d.vjahr->text().trimmed(), QString());
    EXPECT_EQ(d.eNetznr->count(), 0);
    EXPECT_FALSE(d.gib_netz());
}

TEST_F(NetzSpeicher, OperatorChoiceCancelledKeepsTheOperator)
{
    netz(2023, "4711", 2, "N1", 1);
    netz(2023, "0815", 2, "F1", 2);
    CTestNetzauswahl d(nullptr, 1, CQString("4711"));
    waehle_spannung(d, "2");
    d.fabbrechen = true;
    // Cancelling must leave both the operator and the list built for it as they were.
    d.auswahlNB_slot();
    EXPECT_EQ(d.gib_evunummer(), CQString("4711"));
    EXPECT_EQ(eintraege(d.eNetznr), QStringList{"N1"});
    d.fabbrechen = false;
    d.fnummer = CQString("0815");
    d.auswahlNB_slot();
    EXPECT_EQ(d.gib_evunummer(), CQString("0815"));
    EXPECT_EQ(d.LNBAuswahl->text(), QStringLiteral("0815 Stadtwerk"));
    // The new operator refills the list with voltage group 2 still chosen, so F1 is offered and,
    // as first entry, becomes the selected network with id 2.
    EXPECT_EQ(eintraege(d.eNetznr), QStringList{"F1"});
    EXPECT_EQ(d.gib_netz()->fiddatenbank, 2);
    // An empty number is no choice.
    d.fnummer = CQString();
    // The choice reports success here with an empty number, so the earlier operator 0815 has to
    // survive inside the dialog.
    d.auswahlNB_slot();
    EXPECT_EQ(d.gib_evunummer(), CQString("0815"));
}

TEST_F(NetzSpeicher, OkChecksRightOperatorVoltageGroupAndNumber)
{
    netz(2023, "4711", 2, "N1", 1);
    // Each row gives the inputs, the expected boxes in order and the outcome. With neither group
    // nor number, two messages are expected from one call, so the check goes on after the first
    // gap; a number of blanks counts as missing. Group "6" exists but belongs to class 2, so in a
    // class 1 dialog it is as good as none.
    const struct {
        const char* name;
        bool recht;
        const char* evu;
        const char* spg;
        const char* nr;
        QStringList meldungen;
        bool angenommen;
    } faelle[] = {
        {"no right", false, "4711", "2", "N1", {"Sie haben keine Berechtigung zum Anlegen von Netzen !"}, false},
        {"no operator", true, "", "2", "N1", {"Wählen Sie einen Netzbetreiber (NB) aus!"}, false},
        {"neither group nor number", true, "4711", "", "  ",
         {"Bitte Spannungsgruppe auswählen !", "Bitte geben Sie eine Netznummer ein !"}, false},
        {"group of another class", true, "4711", "6", "N1", {"Bitte Spannungsgruppe auswählen !"}, false},
        {"everything there", true, "4711", "2", "N1", {}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Must exist before the grant right is set, because its destructor takes the right back at
        // the end of each pass.
        CSitzung sitzung;
        CUserMan::setze_b_grant(f.recht);
        CTestNetzauswahl d(nullptr, 1, CQString("4711"));
        waehle_spannung(d, f.spg);
        d.eNetznr->setEditText(QString::fromUtf8(f.nr));
        fboxen.leere();
        // Starts from Rejected, so Accepted can only come from check().
        d.setResult(QDialog::Rejected);
        // The case without operator needs a dialog of its own, since d was built with 4711. The
        // branch ends with continue, so check() does not run on d as well.
        if (*f.evu == 0) {
            CTestNetzauswahl ohne(nullptr, 1, CQString());
            // No operator was used before either.
            ASSERT_TRUE(ohne.gib_evunummer().isEmpty());
            waehle_spannung(ohne, f.spg);
            ohne.eNetznr->setEditText(QString::fromUtf8(f.nr));
            ohne.check();
            QTest::qWait(30);
            EXPECT_EQ(fboxen.texte(), f.meldungen);
            EXPECT_EQ(ohne.result(), QDialog::Rejected);
            continue;
        }
        d.check();
        // Lets the event loop run briefly, so that pending box events are handled before the texts
        // and the result are read.
        QTest::qWait(30);
        EXPECT_EQ(fboxen.texte(), f.meldungen);
        EXPECT_EQ(d.result(), f.angenommen ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(NetzSpeicher, NetworkSelectionTextsFitAndPicture)
{
    netz(2023, "4711", 2, "N1", 1);
    CNetzauswahl d(nullptr, 1, CQString("4711"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Netzauswahl"));
    // The group is chosen before the picture is taken, so that it shows a filled list and a
    // network name.
    waehle_spannung(d, "2");
    bild(&d, "netzauswahl.png");
}

TEST(AuswahlJahr, DefaultsEnterAcceptsEscapeRejects)
{
    {
        CIAuswahlJahr d(nullptr, CQString("x"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswahl Berichtsjahr"));
        // The two labels come with placeholder texts; whoever opens the dialog has to set or hide
        // them.
        EXPECT_EQ(d.textLabel1->text(), QStringLiteral("textLabel1"));
        EXPECT_EQ(d.textLabel2->text(), QStringLiteral("textLabel2"));
        EXPECT_EQ(d.lNNjahr->text(), QStringLiteral("Berichtsjahr:"));
        EXPECT_EQ(d.comboJahr->count(), 0);
        EXPECT_FALSE(d.comboJahr->isEditable());
        EXPECT_TRUE(d.bNNOk->isDefault());
        d.show();
        // The key goes to the dialog, not to the button: Enter works because the Ok button is the
        // default one.
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // Accepting is possible with an empty year list. The caller then gets an empty text and
        // must be ready for it.
        EXPECT_EQ(d.comboJahr->currentText(), QString());
    }
    for (const bool knopf : {false, true}) {
        CIAuswahlJahr d(nullptr, CQString());
        d.show();
        // A new dialog already has the result Rejected. Setting Accepted first makes sure that the
        // Escape key or the button really changes it.
        d.setResult(QDialog::Accepted);
        if (knopf)
            d.bNNCancel->click();
        else
            QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
}

TEST(AuswahlJahr, TextsFitAndPicture)
{
    CIAuswahlJahr d(nullptr, CQString());
    // Real texts replace the placeholders here, so the fit check measures something like what a
    // user would see.
    d.textLabel1->setText(QStringLiteral("Bitte wählen Sie ein Berichtsjahr aus."));
    d.textLabel2->hide();
    for (const char* j : {"2023", "2024"}) d.comboJahr->addItem(QString::fromLatin1(j));
    bild(&d, "berichtsjahr.png");
}

using EingabeHG = ::testing::Test;

TEST_F(EingabeHG, CodeKeptAndTextOnlyWithOk)
{
    CEingabe_HG d(nullptr, CQString("Höhere Gewalt setzen"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Eingabe Höhere Gewalt"));
    d.show();
    d.fHGAuswahl->gib_edit()->setText(QStringLiteral("1"));
    emit d.fHGAuswahl->gib_edit()->editingFinished();
    d.HGlineEdit->setText(QStringLiteral("Sturm"));
    // Closing without Ok keeps the code, which was taken over on editingFinished, but drops the
    // text, which is read only when Ok is pressed. Callers can therefore see a code without a
    // text.
    d.close();
    EXPECT_EQ(d.gib_kennziffer(), CQString("1"));
    EXPECT_EQ(d.gib_text(), CQString());

    // Enter in the text line presses "&Ok".
    d.show();
    d.HGlineEdit->setFocus();
    QTest::keyClick(d.HGlineEdit, Qt::Key_Return);
    EXPECT_EQ(d.gib_text(), CQString("Sturm"));
    EXPECT_FALSE(d.isVisible());
}

TEST_F(EingabeHG, AustrianVersionAsksForTheTextOnly)
{
    // Version 4 switches the program to the Austrian variant. The object is declared before the
    // dialog, so the variant is in force while the dialog is built and is reset only after the
    // dialog is gone.
    CSitzung sitzung(4);
    ASSERT_TRUE(ist_oesterreich_variante());
    CEingabe_HG d(nullptr, CQString());
    d.show();
    EXPECT_EQ(d.Linfo->text(), QStringLiteral("Bitte geben Sie den Text zu Regional außergewöhnliches Ereignis an"));
    // isVisible() is false for any child of a window not yet shown, so these two checks mean
    // something only after show().
    EXPECT_FALSE(d.fHGAuswahl->isVisible());
    EXPECT_FALSE(d.fHGtextLabel->isVisible());
    // Even a code put into the hidden field must not come out: gib_kennziffer() stays empty after
    // Ok.
    d.fHGAuswahl->gib_edit()->setText(QStringLiteral("1"));
    emit d.fHGAuswahl->gib_edit()->editingFinished();
    d.HGlineEdit->setText(QStringLiteral("Mure"));
    d.bNNOk->click();
    EXPECT_EQ(d.gib_kennziffer(), CQString());
    EXPECT_EQ(d.gib_text(), CQString("Mure"));
}

TEST_F(EingabeHG, TextsFitAndPicture)
{
    CEingabe_HG d(nullptr, CQString());
    bild(&d, "hoehere_gewalt.png");
}

TEST_F(NetzSpeicher, SupplyingNetworkCandidatesAndMarks)
{
    // The networks sit around the limits of the candidate rule: groups 1, 2, 3 and 5 of the same
    // operator and year, one of another operator (15), one of another year (16) and a second low
    // voltage network (17). None of the last three may ever be a candidate.
    auto ns_oe = netz(2023, "4711", 0, "NS", 10);
    ns_oe->fschema = 2;
    auto ms = netz(2023, "4711", 2, "MS", 11, "Mitte");
    netz(2023, "4711", 1, "M1", 12);
    netz(2023, "4711", 3, "M3", 13);
    netz(2023, "4711", 5, "HS", 14);
    netz(2023, "0815", 3, "F3", 15);
    netz(2022, "4711", 3, "A3", 16);
    auto ns = netz(2023, "4711", 0, "NS2", 17);
    ns->fschema = 1;
    // The same store gives different candidates. Scheme 2 stops at group 3, so id 14 with group 5
    // is out; scheme 1 takes it in. For the network of group 2 its own group is no candidate,
    // which leaves 13 and 14.
    const struct {
        const char* name;
        std::shared_ptr<CGGDatensatz> netz;
        std::vector<int> ids;
        bool titel;
    } faelle[] = {
        {"Austrian low voltage: groups 1 to 3", ns_oe, {11, 12, 13}, true},
        {"other low voltage: every higher group", ns, {11, 12, 13, 14}, false},
        {"medium voltage 2: 3 and higher", ms, {13, 14}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const SEinspeiseAuswahl a = baue_einspeiseauswahl(*f.netz);
        std::vector<int> ids;
        for (const auto& k : a.kandidaten) ids.push_back(k->fiddatenbank);
        // Sorted because the order of the candidates is not part of what is checked.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, f.ids);
        EXPECT_EQ(a.eintraege.size(), f.ids.size());
        EXPECT_EQ(!a.titel.isEmpty(), f.titel);
        EXPECT_TRUE(a.vorauswahl.empty());
    }
    // The entries are keyed by the network id as text. The long text is expected to end in number
    // and description.
    EXPECT_EQ(baue_einspeiseauswahl(*ns_oe).eintraege.at(CQString("11")),
              gib_netztext_lang(*ms));
    EXPECT_TRUE(gib_netztext_lang(*ms).endsWith(QStringLiteral(" Nr. MS Mitte")));

    // A stored key with unset parts marks every candidate it matches.
    CSchluessel e;
    e.jahr = 2023;
    e.evunummer = CQString("4711");
    e.spgruppe = static_cast<ESpannungsgruppe>(3);
    ns->fkeyeinspeisenetz = e;
    EXPECT_EQ(baue_einspeiseauswahl(*ns).vorauswahl.size(), 1u);
    e.spgruppe = static_cast<ESpannungsgruppe>(99999999);
    ns->fkeyeinspeisenetz = e;
    EXPECT_EQ(baue_einspeiseauswahl(*ns).vorauswahl.size(), 4u);
}

TEST_F(NetzSpeicher, SupplyingNetworkChoiceReturnsTheChosenOrNothing)
{
    auto ns = netz(2023, "4711", 0, "NS", 10);
    ns->fschema = 2;
    netz(2023, "4711", 2, "MS", 11);
    netz(2023, "4711", 3, "M3", 13);
    // Builds the function that takes the place of running the dialog. It looks for the id in
    // column 0, selects that row and triggers itemSelected(), then returns the dialog's result.
    auto waehle_zeile = [](const char* id) {
        // id is captured by value. A reference to the parameter would dangle once the outer lambda
        // has returned; the pointer itself stays valid because string literals are passed.
        return [id](CAuswahl_mitFilter& d) {
            QAbstractItemModel* m = d.form.tabelle->model();
            for (int z = 0; z < m->rowCount(); ++z) {
                const QModelIndex i = m->index(z, 0);
                if (i.data().toString() != QLatin1String(id)) continue;
                d.form.tabelle->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
                d.itemSelected(i);
                return d.result();
            }
            // If no row has the id, the choice counts as cancelled and the ASSERT on the result
            // reports it.
            return static_cast<int>(QDialog::Rejected);
        };
    };
    const auto gewaehlt = waehle_einspeisendes_netz(ns, waehle_zeile("13"));
    ASSERT_TRUE(gewaehlt);
    EXPECT_EQ(gewaehlt->fiddatenbank, 13);
    EXPECT_FALSE(waehle_einspeisendes_netz(ns, [](CAuswahl_mitFilter&) { return int(QDialog::Rejected); }));
    QString titel;
    // The dialog exists only during the call, so its title is copied out and the picture taken
    // from inside the function.
    waehle_einspeisendes_netz(ns, [&titel](CAuswahl_mitFilter& d) {
        titel = d.windowTitle();
        bild(&d, "einspeisendes_netz.png");
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(titel.startsWith(QStringLiteral("Auswahl einspeisendes Netz für Netz ")));
}

}  // namespace
