// The network filter dialog offscreen, in the server access mode on the
// networks of the filter test database: table, selection, removal, the
// closing buttons, the sub-window and the hooks.
#include "foundation/core/cfehler.h"
#include "foundation/shell/camisc.h"
#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/netzfilter_testhilfen.h"
#include "zevav/db/netzfilter_dialog.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <stdexcept>

using namespace orvesta::test;

namespace {

// The selection table: keeps what the dialog puts in and answers as set.
class CTestAuswahl : public CNetzfilterAuswahl {
public:
    // Kept outside the selection object, because the dialog owns that object and destroys it after
    // use, while the test reads the record afterwards.
    struct SProtokoll {
        int spalten = 0;
        CQString titel;
        QStringList koepfe;
        CQString tooltip;
        std::vector<QStringList> zeilen;
        std::vector<bool> markiert;
        int schluesselspalte = -1;
        // Starts at -2, so a call that passes -1 can be told from no call at all.
        int gewaehlt = -2;
        bool mehrfach = false;
        bool gezeigt = false;
        bool geleert = false;
    };
    // Holds the record by reference, so it must outlive this object. The result and the answer are
    // copied here, which means that a test has to set them before the dialog asks for a selection.
    CTestAuswahl(SProtokoll& p, bool ok, QStringList antwort)
        : fp(p), fok(ok), fantwort(std::move(antwort))
    {
    }
    void setze_mehrfachauswahl() override { fp.mehrfach = true; }
    void setze_titel(const CQString& titel) override { fp.titel = titel; }
    void setze_eintrag(int, const CQString& text, int) override { fp.koepfe << text; }
    void setze_tooltip(const CQString& text) override { fp.tooltip = text; }
    // Returns the index of the new row, which the dialog can pass on to waehle_zeile.
    int fuege_zeile_an(const QStringList& werte, bool markiert) override
    {
        fp.zeilen.push_back(werte);
        fp.markiert.push_back(markiert);
        return static_cast<int>(fp.zeilen.size()) - 1;
    }
    void setze_schluesselspalte(int spalte) override { fp.schluesselspalte = spalte; }
    void passe_spalten_an() override {}
    void zeige() override { fp.gezeigt = true; }
    void waehle_zeile(int zeile) override { fp.gewaehlt = zeile; }
    // Answers at once instead of waiting for a user, so a click on the selection button runs to
    // its end inside the test.
    bool fuehre_aus() override { return fok; }
    QStringList gib_schluessel() const override { return fantwort; }
    void loesche_zeilen() override { fp.geleert = true; }

private:
    SProtokoll& fp;
    bool fok;
    QStringList fantwort;
};

// deleteLater only posts an event, and no event loop runs in these tests. This delivers the
// pending deletions of all objects, so that a QPointer can show whether a window is gone.
void loesche_verzoegerte()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Expected text of the voltage column for a code; an empty code gives the text of the undefined
// group.
QString kv(const char* code)
{
    return gib_spannung_text(gib_vdn_spannungsgruppe(code)) + QStringLiteral(" kV");
}

// Opens the dialog with recording hooks in place of the modules it normally calls. The database
// and its six networks come from the base class.
class NetzfilterDialog : public CNetzfilterDatenbankTest {
protected:
    void SetUp() override
    {
        CNetzfilterDatenbankTest::SetUp();
        // A skip or a fatal failure in the base class only leaves the base method, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        SNetzfilterDialogDienste d;
        d.netzfilter_status = [this] { faufrufe << QStringLiteral("status"); };
        d.datenabgleich = [this] { faufrufe << QStringLiteral("abgleich"); };
        d.hilfe = [this](const CQString& seite) { faufrufe << QStringLiteral("hilfe:") + seite; };
        // Each selection starts with a fresh record. fok and fantwort are read at the time of the
        // call, so a test can change them between two clicks.
        d.auswahl = [this](int spalten, QWidget*) -> std::unique_ptr<CNetzfilterAuswahl> {
            fauswahl = CTestAuswahl::SProtokoll();
            fauswahl.spalten = spalten;
            return std::make_unique<CTestAuswahl>(fauswahl, fok, fantwort);
        };
        setze_netzfilter_dialog_dienste(d);
        // An empty id set to begin with.
        setze_filter({true, 1, "", ""});
        // The rebuild has to run while the filter is on: a filter that is off would leave the ids
        // of an earlier test in the set. Only then is the filter switched off.
        make_netzid_list();
        setze_filter({false, 0, "", ""});
    }
    void TearDown() override
    {
        // The dialog goes first, while the hooks it may still call exist; they capture this
        // fixture and are removed after it. If a test has already closed the dialog, the pointer
        // is null and the delete does nothing.
        delete fdialog.data();
        loesche_verzoegerte();
        setze_netzfilter_dialog_dienste({});
        setze_mdi_bereich(nullptr);
        CNetzfilterDatenbankTest::TearDown();
    }

    CNetzfilter& oeffne()
    {
        // Created without a parent. The dialog can delete itself on closing, so the fixture holds
        // it only through a QPointer, and the reference returned is valid only until then.
        fdialog = new CNetzfilter(nullptr, CQString());
        return *fdialog;
    }

    // Column texts of the table in model order.
    std::vector<QStringList> tabelle() const
    {
        std::vector<QStringList> z;
        // Reads the source model and not the proxy, so hidden columns are included and the sorting
        // of the view plays no part.
        const QStandardItemModel* m = fdialog->gib_modell();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList werte;
            for (int c = 0; c < m->columnCount(); ++c)
                werte << m->index(r, c).data().toString();
            z.push_back(werte);
        }
        return z;
    }

    // Marks the view rows whose column holds one of the texts.
    void markiere(int spalte, const QStringList& texte)
    {
        // The view shows the proxy, so its selection model expects proxy indexes; those of the
        // source model would not fit.
        QSortFilterProxyModel* p = fdialog->gib_proxy();
        QItemSelectionModel* s = fdialog->netzView->selectionModel();
        s->clearSelection();
        for (int r = 0; r < p->rowCount(); ++r)
            if (texte.contains(p->index(r, spalte).data().toString()))
                s->select(p->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Becomes null when the dialog is destroyed, which the tests use to check that closing also
    // deletes it.
    QPointer<CNetzfilter> fdialog;
    QStringList faufrufe;
    CTestAuswahl::SProtokoll fauswahl;
    bool fok = true;
    QStringList fantwort;
};

}  // namespace

TEST_P(NetzfilterDialog, FormUndErsteOeffnung)
{
    // A contradictory state on purpose: switched on, but with type 0, and with surplus separators
    // in the network list. Opening the dialog turns "1;;;3;" into "1;3;".
    setze_filter({true, 0, "1;;;3;", "2024;"});
    CNetzfilter& d = oeffne();
    EXPECT_EQ(d.objectName(), QStringLiteral("Netzfilter"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Netzauswahlfilter"));
    // Type 0 with the filter on becomes the network filter.
    EXPECT_EQ(gib_netzfilter_typ(), 1);
    EXPECT_TRUE(d.radioFilter2->isChecked());
    EXPECT_EQ(netze(), CQString("1;3;"));
    EXPECT_TRUE(d.buttonFilter->isDefault());
    EXPECT_FALSE(d.buttonSave->isDefault());
    EXPECT_TRUE(d.netzView->isColumnHidden(6));
    EXPECT_EQ(d.textLabelTabelle->text(), QStringLiteral("Ausgewählte Netze :"));
    pruefe_texte_passen(&d);

    // Abbruch restores what was found, after the clean-up of the separators.
    d.radioFilter3->click();
    EXPECT_EQ(gib_netzfilter_typ(), 2);
    d.ButtonAbbruch->click();
    EXPECT_EQ(netze(), CQString("1;3;"));
    // The type goes back to 0, as it was before opening, not to the 1 that the dialog had set in
    // between.
    EXPECT_EQ(gib_netzfilter_typ(), 0);
    EXPECT_TRUE(ist_netzfilter_aktiv(false));
    loesche_verzoegerte();
    EXPECT_TRUE(fdialog.isNull());
}

TEST_P(NetzfilterDialog, TabelleDesNetzfiltersUndMutternetz)
{
    setze_filter({true, 1, "2;3;", ""});
    CNetzfilter& d = oeffne();
    ASSERT_EQ(tabelle().size(), 2u);
    // Rows in text order; no voltage code, no "Nennspg.".
    EXPECT_EQ(tabelle()[0], QStringList({"2023", "10043", kv("3"), "N3", "Drei", "3", "-1"}));
    EXPECT_EQ(tabelle()[1], QStringList({"2024", "10042", "", "V1", "Virtuell", "2", "1"}));
    // Network 2 is virtual; its mother network 1 is not in the filter:
    // one warning, nothing changed.
    EXPECT_EQ(fboxen.texte(), QStringList({"Im Filter fehlt das Mutternetz zu einem virtuellem Netz !"}));
    EXPECT_EQ(fboxen.titel(), QStringList({"Netzauswahl"}));
    EXPECT_EQ(netze(), CQString("2;3;"));

    fboxen.leere();
    // Writes the setting past the dialog, so the table has to be refilled by hand. With network 1
    // the mother of network 2 is in the filter, and no warning appears.
    gib_sv_privat_netzfilter_netze().setze_qwert(CQString("2;1;"));
    d.fuelle_tabelle();
    EXPECT_EQ(tabelle().size(), 2u);
    EXPECT_TRUE(fboxen.texte().isEmpty());
}

TEST_P(NetzfilterDialog, NetzauswahlMarkiertBereinigtUndFuegtHinzu)
{
    // 99 has no row in the database. It shows that the selection also tidies up the list.
    setze_filter({true, 1, "3;99;", ""});
    CNetzfilter& d = oeffne();
    fantwort = QStringList({"3", "1"});
    d.fNetzauswahlButton->click();

    // One column fewer than the table of the dialog: the mother's id is not offered. Column 5, the
    // network id, is the key that the selection returns.
    EXPECT_EQ(fauswahl.spalten, 6);
    EXPECT_TRUE(fauswahl.mehrfach);
    EXPECT_EQ(fauswahl.titel, CQString("Netzauswahl"));
    EXPECT_EQ(fauswahl.koepfe, QStringList({"Jahr", "EVU-Nummer", "Nennspg.", "Nummer", "Name", "Netz ID"}));
    EXPECT_EQ(fauswahl.schluesselspalte, 5);
    // Networks 1, 2, 3 and 6; 4 and 5 do not appear in the list for selection either.
    ASSERT_EQ(fauswahl.zeilen.size(), 4u);
    // Without a voltage code the text of the undefined group.
    // Rows in text order ("1" before ";").
    EXPECT_EQ(fauswahl.zeilen[0], QStringList({"2023", "10043", kv("3"), "N3", "Drei", "3"}));
    EXPECT_EQ(fauswahl.zeilen[1], QStringList({"2023", "", kv(""), "", "", "6"}));
    EXPECT_EQ(fauswahl.zeilen[3], QStringList({"2024", "10042", kv(""), "V1", "Virtuell", "2"}));
    // Network 3 is in the filter and comes up marked; 99 has no row to mark. The current row is
    // then set to the marked one, row 0.
    EXPECT_EQ(fauswahl.markiert, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(fauswahl.gewaehlt, 0);
    EXPECT_TRUE(fauswahl.gezeigt);
    EXPECT_TRUE(fauswahl.geleert);
    // 99 is no network any more; 1 is added.
    EXPECT_EQ(netze(), CQString("3;1;"));
    EXPECT_EQ(tabelle().size(), 2u);

    // Cancelled: nothing added.
    fok = false;
    fantwort = QStringList({"2"});
    d.fNetzauswahlButton->click();
    EXPECT_EQ(netze(), CQString("3;1;"));
}

TEST_P(NetzfilterDialog, OhneFilterJahreInDerTabelleNetzeInDieNetzliste)
{
    // With the filter off the table shows the years, while the selection button picks networks.
    // The two therefore work on different lists.
    setze_filter({false, 0, "", "2024;;2022;"});
    CNetzfilter& d = oeffne();
    EXPECT_TRUE(d.radioFilter1->isChecked());
    EXPECT_EQ(d.fNetzauswahlButton->text(), QStringLiteral("Netzauswahl"));
    EXPECT_TRUE(d.netzView->isColumnHidden(1));
    ASSERT_EQ(tabelle().size(), 2u);
    EXPECT_EQ(tabelle()[0][0], QStringLiteral("2022"));
    EXPECT_EQ(tabelle()[1][0], QStringLiteral("2024"));

    // The chosen network goes into the network list, although the table goes on showing years.
    fantwort = QStringList({"6"});
    d.fNetzauswahlButton->click();
    EXPECT_EQ(netze(), CQString("6;"));

    // Marked year rows are counted, but column 5 is empty: nothing removed.
    markiere(0, {"2022"});
    d.ButtonClear->click();
    EXPECT_TRUE(fboxen.texte().isEmpty());
    EXPECT_EQ(jahre(), CQString("2024;;2022;"));
    EXPECT_EQ(tabelle().size(), 2u);
}

TEST_P(NetzfilterDialog, JahresauswahlUndEntfernen)
{
    setze_filter({true, 2, "", "2023;"});
    CNetzfilter& d = oeffne();
    EXPECT_TRUE(d.radioFilter3->isChecked());
    EXPECT_EQ(d.fNetzauswahlButton->text(), QStringLiteral("Auswahl Jahr"));
    EXPECT_EQ(d.ButtonClear->text(), QStringLiteral("Entfernen markierter Jahre"));
    // Only the new year is returned. It is added to the list and does not replace 2023.
    fantwort = QStringList({"2024"});
    d.fNetzauswahlButton->click();
    EXPECT_EQ(fauswahl.spalten, 1);
    EXPECT_EQ(fauswahl.titel, CQString("Auswahl Jahr"));
    // All years of the database are offered, and the one already in the filter is marked.
    EXPECT_EQ(fauswahl.zeilen, (std::vector<QStringList>{{"2022"}, {"2023"}, {"2024"}}));
    EXPECT_EQ(fauswahl.markiert, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(fauswahl.gewaehlt, 1);
    EXPECT_EQ(jahre(), CQString("2023;2024;"));
    // A refill with the year filter does not rebuild the set.
    EXPECT_EQ(gib_netzid_liste(), (Ids{3, 6}));

    // Nothing marked: the box, nothing changed.
    d.netzView->selectionModel()->clearSelection();
    d.ButtonClear->click();
    EXPECT_EQ(fboxen.texte(), QStringList({"Kein Objekt ausgewählt !"}));
    EXPECT_EQ(fboxen.titel(), QStringList({"Objektauswahl"}));
    EXPECT_EQ(jahre(), CQString("2023;2024;"));

    markiere(0, {"2023"});
    d.ButtonClear->click();
    EXPECT_EQ(jahre(), CQString("2024;"));
    // Unlike the selection, the removal rebuilds the set: with only 2024 left it holds networks 1
    // and 2.
    EXPECT_EQ(gib_netzid_liste(), (Ids{1, 2}));
    ASSERT_EQ(tabelle().size(), 1u);
    EXPECT_EQ(tabelle()[0][0], QStringLiteral("2024"));
}

TEST_P(NetzfilterDialog, NetzeEntfernenUndAbbruchBehaeltIds)
{
    setze_filter({true, 1, "1;3;", ""});
    CNetzfilter& d = oeffne();
    fantwort = QStringList({"6"});
    d.fNetzauswahlButton->click();
    // With the network filter the refill after the selection does rebuild the set, so 6 is in it
    // at once.
    EXPECT_EQ(gib_netzid_liste(), (Ids{1, 3, 6}));
    // Two rows are marked at the same time: removal has to handle all marked rows and not just the
    // current one.
    markiere(5, {"1", "6"});
    d.ButtonClear->click();
    EXPECT_EQ(netze(), CQString("3;"));
    EXPECT_EQ(tabelle().size(), 1u);

    // Abbruch: the settings as found; the set keeps the last rebuild.
    d.ButtonAbbruch->click();
    EXPECT_EQ(netze(), CQString("1;3;"));
    // Settings and set differ after Abbruch: the list names 1 and 3 again, the set holds only 3
    // until the next make_netzid_list.
    EXPECT_EQ(gib_netzid_liste(), Ids{3});
}

TEST_P(NetzfilterDialog, FilternUndHilfeRufenDieDienste)
{
    setze_filter({true, 1, "3;", ""});
    CNetzfilter& d = oeffne();
    d.buttonHelp->click();
    EXPECT_EQ(faufrufe, QStringList({"hilfe:"}));
    faufrufe.clear();
    // The setting is changed without the table being refilled. The set holds network 1 afterwards,
    // so the button rebuilds it from the setting and not from the rows shown.
    gib_sv_privat_netzfilter_netze().setze_qwert(CQString("1;"));
    d.buttonFilter->click();
    // closeEvent, then the two module calls.
    EXPECT_EQ(faufrufe, QStringList({"status", "status", "abgleich"}));
    EXPECT_EQ(gib_netzid_liste(), Ids{1});
    loesche_verzoegerte();
    EXPECT_TRUE(fdialog.isNull());
}

TEST_P(NetzfilterDialog, AusnahmeVerlaesstKeinenSlot)
{
    setze_filter({true, 1, "3;", ""});
    CNetzfilter& d = oeffne();
    // Starts from a copy of the present hooks and replaces two of them, so the others go on
    // recording.
    SNetzfilterDialogDienste dienste = gib_netzfilter_dialog_dienste();
    // One hook throws a standard exception, the other a CFehler, as the slots must catch both
    // kinds.
    dienste.auswahl = [](int, QWidget*) -> std::unique_ptr<CNetzfilterAuswahl> {
        throw std::runtime_error("kaputt");
    };
    dienste.hilfe = [](const CQString&) { throw CFehler(E_EINGABEFEHLER, funktion_klasse(), "hilfe", "weg"); };
    setze_netzfilter_dialog_dienste(dienste);
    CBVLogSammler log;
    // Qt does not support exceptions that leave a slot and pass through its signal delivery, so
    // each slot has to catch them and write them to the log.
    EXPECT_NO_THROW(d.fNetzauswahlButton->click());
    EXPECT_NO_THROW(d.buttonHelp->click());
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Exception in CNetzfilter::NetzauswahlSlot: kaputt")))
        << log.alles().toStdString();
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Exception in CNetzfilter::HilfeSlot"))) << log.alles().toStdString();
    EXPECT_EQ(netze(), CQString("3;"));
}

TEST_P(NetzfilterDialog, UnterfensterImMdiBereich)
{
    // The area has to exist before the dialog is shown, as zeige_fenster puts the dialog into a
    // sub-window of the area set here.
    QMdiArea bereich;
    bereich.resize(900, 700);
    bereich.show();
    setze_mdi_bereich(&bereich);

    // Closing the sub-window closes and destroys the dialog.
    oeffne().zeige_fenster();
    // Both windows are watched through QPointers, because closing either of them must destroy the
    // two.
    QPointer<CQMdiSubWindow> fenster = fdialog->gib_subfenster();
    ASSERT_TRUE(fenster);
    EXPECT_EQ(bereich.subWindowList().size(), 1);
    EXPECT_EQ(fenster->widget(), fdialog.data());
    EXPECT_EQ(fenster->size(), QSize(600, 500));
    fenster->close();
    loesche_verzoegerte();
    EXPECT_TRUE(fdialog.isNull());
    EXPECT_TRUE(fenster.isNull());
    // Closing the window reports the filter status once and starts no datenabgleich.
    EXPECT_EQ(faufrufe, QStringList({"status"}));

    // Sichern closes the dialog, which closes its sub-window.
    faufrufe.clear();
    oeffne().zeige_fenster();
    fenster = fdialog->gib_subfenster();
    fdialog->buttonSave->click();
    loesche_verzoegerte();
    loesche_verzoegerte();
    EXPECT_TRUE(fdialog.isNull());
    EXPECT_TRUE(fenster.isNull());
    EXPECT_TRUE(bereich.subWindowList().isEmpty());
    // One more status call than after closing the sub-window directly, but still no datenabgleich,
    // which buttonFilter does start.
    EXPECT_EQ(faufrufe, QStringList({"status", "status"}));
}

// The dialog tests run on SQLite only; the lists they show are read on both databases in the
// NetzfilterServer tests.
INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzfilterDialog, ::testing::Values(CZevavTestDatenbank::SQLite),
                         zevav_art_name);
