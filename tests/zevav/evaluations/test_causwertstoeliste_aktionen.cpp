// Actions on the marked rows of the fault list, called as the presentation
// does (-n, each row, -1): the checks per fault, the summaries, a cancel
// that ends the run, errors summed over all rows and a failed move that
// destroys its copy.
#include "stoeliste_testhilfe.h"

#include "zevav/evaluations/stoeliste_anbindung.h"

#include "foundation/widgets/guihilfen.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <deque>

using namespace stoeliste_test;

namespace {

// Drives the row actions of the fault list with replaced questions, messages and module functions,
// and records what they were called with. A test creates faults with matching rows, queues the
// answers of the dialogs, runs one action over the rows and compares the records. The derived
// fixture adds the choice of a target network and the move itself. Answers are used up in order,
// so their number and sequence must fit the rows.
class StoelisteAktionen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The replaced functions capture this fixture, so TearDown has to take them out again
        // before it is destroyed.
        fvorher_ton = setze_signalton_ausgabe([this] { ++ftoene; });
        SStoelisteAnbindung& a = gib_stoeliste_anbindung();
        // Starts from an empty binding, so that only the functions set here and in the test are
        // present.
        a = SStoelisteAnbindung();
        a.frage = [this](const CQString&, const CQString& text) {
            ffragen << text;
            // A question without a queued answer counts as "Nein". It is still recorded, so an
            // unexpected question can be noticed.
            if (fantworten.empty()) return false;
            const bool ja = fantworten.front();
            fantworten.pop_front();
            return ja;
        };
        a.melde = [this](int art, const CQString&, const CQString& text) {
            fmeldungen << QString::number(art) + QLatin1Char(':') + text;
        };
        a.baue_stoerungsbaum = [this] { ++fbaum; };
        a.schliesse_erfassungsfenster = [this](CStoerung*) { ++fgeschlossen; };
        a.loesche_stoerung = [this](CStoerung* s, bool mitlock) {
            EXPECT_TRUE(mitlock);
            geloescht << QString(s->gib_o());
            // The fixture must forget the fault before it is deleted, or it would keep a dangling
            // pointer. The callback owns the fault from here on.
            ffaelle.vergiss(s);
            delete s;
            return true;
        };
        fliste.variationen({2, 1, 5, 9});
        fnetz = ffaelle.netz("100", "N1", 2024);
        fziel = ffaelle.netz("100", "N2", 2024);
    }
    void TearDown() override
    {
        gib_stoeliste_anbindung() = SStoelisteAnbindung();
        setze_signalton_ausgabe(fvorher_ton);
    }
    // A fault of the fixture network and its row in the list.
    CStoerung& zeile(const char* nummer)
    {
        CStoerung& s = ffaelle.stoerung(fnetz, nummer);
        // The key has to carry the same year, company number, network and fault number as the
        // fault, because the list finds the fault of a row through it.
        CASchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("100");
        k.netz_nr = CQString("N1");
        k.spar = CQString(nummer);
        fliste.ergv[k] = {};
        // The count is taken from the map, so a key that is already present adds no row. Row
        // numbers follow the key order, not the order of creation.
        fliste.num_of_rows = static_cast<int>(fliste.ergv.size());
        return s;
    }
    // One command over rows 0..n-1 as the presentation calls it.
    template <class F>
    void fuehre_aus(F aktion, int n)
    {
        (fliste.*aktion)(-n);
        // For a single row the opening call is -1 as well, just like the closing one, so the list
        // has to tell them apart by its own state and not by the number.
        for (int i = 0; i < n; ++i) (fliste.*aktion)(i);
        (fliste.*aktion)(-1);
    }

    std::function<void()> fvorher_ton;
    int ftoene = 0;
    // Answers to the yes/no questions, taken from the front.
    std::deque<bool> fantworten;
    QStringList ffragen;
    QStringList fmeldungen;
    QStringList geloescht;
    int fbaum = 0;
    int fgeschlossen = 0;
    CFaelle ffaelle;
    CTestStoeliste fliste;
    std::shared_ptr<CGGDatensatz> fnetz;
    std::shared_ptr<CGGDatensatz> fziel;
};

TEST_F(StoelisteAktionen, LoeschenZaehltVerweigerteStoerungen)
{
    // Three of four rows are refused: "1" lacks write permission, "2" is being edited, and "4" is
    // closed while its network lacks the permission set below. Only "3" is deleted.
    zeile("1").setze_schreibrechte(false);
    zeile("2").setze_schreibstatus(true);  // open for editing
    zeile("3");
    CStoerung& fertig = zeile("4");
    fertig.setze_closed(true);
    // This applies to the network of all four rows, yet "3" is still deleted: the missing network
    // permission only matters for a closed fault.
    fnetz->setze_nschreibrechte(false);
    fantworten = {true};
    fuehre_aus(&CAuswertStoeliste::loesche_zeile, 4);
    ASSERT_EQ(ffragen.size(), 1);
    EXPECT_TRUE(ffragen[0].startsWith(QStringLiteral("4 markierte Störungen löschen?\nACHTUNG:"))) << ffragen[0].toStdString();
    EXPECT_EQ(geloescht, QStringList{"3"});
    // One window is closed for the one deleted fault, and the tree is rebuilt once for the whole
    // run.
    EXPECT_EQ(fgeschlossen, 1);
    EXPECT_EQ(fbaum, 1);
    EXPECT_EQ(fmeldungen, QStringList{"2:3 Fehler beim Löschen der Störungen"});
    EXPECT_EQ(fliste.loesch_status, 0);
}

TEST_F(StoelisteAktionen, NeinLaesstAllesStehen)
{
    zeile("1");
    fantworten = {false};
    fuehre_aus(&CAuswertStoeliste::loesche_zeile, 1);
    EXPECT_TRUE(geloescht.isEmpty());
    EXPECT_EQ(fbaum, 0);
    EXPECT_TRUE(fmeldungen.isEmpty());
    EXPECT_EQ(fliste.loesch_status, 0);
    // A row whose fault is not loaded: a signal, nothing counted.
    CASchluessel k;
    // Only the number is set, so no loaded fault matches. The entry has to sort ahead of fault
    // "1", since row 0 is the one called below.
    k.spar = CQString("fehlt");
    fliste.ergv[k] = {};
    fantworten = {true};
    fliste.loesche_zeile(-1);
    fliste.loesche_zeile(0);
    fliste.loesche_zeile(-1);
    EXPECT_EQ(ftoene, 1);
    EXPECT_TRUE(fmeldungen.isEmpty());
}

// Adds the two functions a move needs. For each row the network dialog comes first and the yes/no
// question after it, so the two have separate answer queues.
class StoelisteVerschieben : public StoelisteAktionen {
protected:
    void SetUp() override
    {
        StoelisteAktionen::SetUp();
        SStoelisteAnbindung& a = gib_stoeliste_anbindung();
        a.waehle_netz = [this](QWidget*, int, const CQString&, std::shared_ptr<CGGDatensatzBasis>& netz) {
            ++fdialoge;
            if (fdialog_antworten.empty()) return false;
            const bool ok = fdialog_antworten.front();
            fdialog_antworten.pop_front();
            // The target is only written on confirmation. A cancelled dialog leaves the caller's
            // pointer as it was.
            if (ok) netz = fziel;
            return ok;
        };
        // Takes charge of both faults. On failure the copy is destroyed and the old fault stays;
        // on success the old fault is destroyed and the copy takes its place in the fixture.
        a.verschiebe_stoerung = [this](CStoerung* alt, CStoerung* kopie) {
            EXPECT_EQ(kopie->gib_gg(), fziel);
            EXPECT_EQ(QString(kopie->gib_schluessel().netz_nr), QStringLiteral("N2"));
            // Not listed while it may still be destroyed.
            const auto& alle = gib_alle_stoerungen();
            EXPECT_EQ(std::find(alle.begin(), alle.end(), kopie), alle.end());
            if (fverschieben_scheitert) {
                delete kopie;
                return false;
            }
            verschoben << QString(alt->gib_o());
            ffaelle.vergiss(alt);
            delete alt;
            ffaelle.fstoerungen.push_back(kopie);
            return true;
        };
    }
    int fdialoge = 0;
    std::deque<bool> fdialog_antworten;
    QStringList verschoben;
    bool fverschieben_scheitert = false;
};

TEST_F(StoelisteVerschieben, FehlerAllerZeilenWerdenGezaehlt)
{
    // The missing permission doesn't spare this row its dialog: two dialogs are counted for two
    // rows, though only "2" is moved.
    zeile("1").setze_schreibrechte(false);
    zeile("2");
    fdialog_antworten = {true, true};
    fantworten = {true, true};
    fuehre_aus(&CAuswertStoeliste::verschiebe_zeile, 2);
    EXPECT_EQ(fdialoge, 2);
    EXPECT_EQ(verschoben, QStringList{"2"});
    EXPECT_EQ(fbaum, 1);
    // The first row's refusal is still in the summary after the second
    // row was confirmed.
    EXPECT_EQ(fmeldungen, QStringList{"2:1 Fehler beim Verschieben der Störungen"});
    // The moved copy is listed under the target network.
    const CStoerung* kopie = nullptr;
    for (CStoerung* s : gib_alle_stoerungen())
        if (s->gib_o() == QLatin1String("2")) kopie = s;
    ASSERT_TRUE(kopie);
    EXPECT_EQ(kopie->gib_gg(), fziel);
}

TEST_F(StoelisteVerschieben, AbbruchBeendetDenLauf)
{
    zeile("1");
    zeile("2");
    zeile("3");
    // Row 1 uses the first answer and row 2 cancels with the second. The third stays in the queue,
    // which would be used up if the run went on.
    fdialog_antworten = {true, false, true};
    fantworten = {true, true};
    fuehre_aus(&CAuswertStoeliste::verschiebe_zeile, 3);
    // After the cancel no further dialog for row 3.
    EXPECT_EQ(fdialoge, 2);
    EXPECT_EQ(verschoben, QStringList{"1"});
    // The moved fault still rebuilds the tree; no errors, no summary.
    EXPECT_EQ(fbaum, 1);
    EXPECT_TRUE(fmeldungen.isEmpty());
    EXPECT_EQ(fliste.loesch_status, 0);
}

TEST_F(StoelisteVerschieben, AbbruchVorDemErstenVerschiebenIstStill)
{
    zeile("1");
    fdialog_antworten = {false};
    fuehre_aus(&CAuswertStoeliste::verschiebe_zeile, 1);
    EXPECT_EQ(fbaum, 0);
    EXPECT_TRUE(fmeldungen.isEmpty());
    // No question was asked, which shows that the cancel takes effect before the confirmation.
    EXPECT_TRUE(ffragen.isEmpty());
}

TEST_F(StoelisteVerschieben, VorhandeneNummerUndGescheitertesVerschieben)
{
    zeile("1");
    // The target network already has a fault with this number, so the move is refused before the
    // module is called, and it counts as an error. This fault gets no row in the list.
    ffaelle.stoerung(fziel, "1");
    fdialog_antworten = {true};
    fantworten = {true};
    fuehre_aus(&CAuswertStoeliste::verschiebe_zeile, 1);
    EXPECT_TRUE(verschoben.isEmpty());
    EXPECT_EQ(fmeldungen, QStringList{"2:1 Fehler beim Verschieben der Störungen"});

    // The module destroys the copy it could not store: the list holds only
    // the faults it held before.
    fmeldungen.clear();
    zeile("5");
    // Taken after "5" was created, so the comparison below expects the old fault to be still there
    // and the copy to be gone.
    const std::vector<CStoerung*> vorher = gib_alle_stoerungen();
    fverschieben_scheitert = true;
    fdialog_antworten = {true};
    fantworten = {true};
    // The calls are written out because the helper would start at row 0, where the refused fault
    // "1" still stands.
    fliste.verschiebe_zeile(-1);
    fliste.verschiebe_zeile(1);  // row of "5"
    fliste.verschiebe_zeile(-1);
    EXPECT_EQ(gib_alle_stoerungen(), vorher);
    // Unlike the refusal above, a failure reported by the module adds nothing to the error summary
    // of the list.
    EXPECT_TRUE(fmeldungen.isEmpty());
}

TEST_F(StoelisteAktionen, HoehereGewalt)
{
    CQString kennziffer_gesetzt;
    int gesetzt = 0;
    SStoelisteAnbindung& a = gib_stoeliste_anbindung();
    a.setze_hoehere_gewalt = [&](CStoerung*, const CQString& k, const CQString& t) {
        ++gesetzt;
        kennziffer_gesetzt = k;
        EXPECT_EQ(QString(t), QStringLiteral("Sturm"));
        return true;
    };
    bool dialog_ok = false;
    CQString code;
    a.eingabe_hoehere_gewalt = [&](QWidget*, CQString& text, CQString& kennziffer) {
        // The texts are filled in even when the dialog is cancelled, so only the return value can
        // stop the action.
        text = CQString("Sturm");
        kennziffer = code;
        return dialog_ok;
    };
    zeile("1");
    zeile("2").setze_schreibrechte(false);
    // A cancelled input asks nothing and changes nothing.
    fuehre_aus(&CAuswertStoeliste::setze_hoehere_gewalt_zeile, 2);
    EXPECT_TRUE(ffragen.isEmpty());
    EXPECT_EQ(gesetzt, 0);
    // Without a code nothing is set outside the Austrian variants.
    dialog_ok = true;
    fantworten = {true};
    fuehre_aus(&CAuswertStoeliste::setze_hoehere_gewalt_zeile, 2);
    EXPECT_EQ(gesetzt, 0);
    // Both rows count as errors: "1" has permission but no code to set, and "2" can't be written
    // in any case.
    EXPECT_EQ(fmeldungen, QStringList{"2:2 Fehler beim Setzen der Höheren Gewalt bei Störungen"});
    fmeldungen.clear();
    code = CQString("A1");
    fantworten = {true};
    fuehre_aus(&CAuswertStoeliste::setze_hoehere_gewalt_zeile, 2);
    // With a code, row "1" is set while "2" is still refused, so one error remains.
    EXPECT_EQ(gesetzt, 1);
    EXPECT_EQ(QString(kennziffer_gesetzt), QStringLiteral("A1"));
    EXPECT_EQ(fmeldungen, QStringList{"2:1 Fehler beim Setzen der Höheren Gewalt bei Störungen"});
}

TEST_F(StoelisteAktionen, FlagAbgeschlossen)
{
    std::vector<bool> ergebnisse;
    gib_stoeliste_anbindung().setze_abgeschlossen = [&](CStoerung*) {
        // Results are used up one per fault. When none are left, setting the flag succeeds.
        const bool ok = ergebnisse.empty() ? true : ergebnisse.front();
        if (!ergebnisse.empty()) ergebnisse.erase(ergebnisse.begin());
        return ok;
    };
    zeile("1");
    zeile("2");
    fantworten = {true};
    fuehre_aus(&CAuswertStoeliste::setze_abgeschlossen_zeile, 2);
    EXPECT_EQ(fmeldungen, QStringList{"0:2 Störung(en) Flag 'Bearbeitung abgeschlossen' gesetzt"});
    EXPECT_EQ(ftoene, 2);
    fmeldungen.clear();
    // The first fault succeeds and the second fails. The summary then names both counts, and its
    // kind changes from 0 to 1.
    ergebnisse = {true, false};
    fantworten = {true};
    fuehre_aus(&CAuswertStoeliste::setze_abgeschlossen_zeile, 2);
    EXPECT_EQ(fmeldungen, QStringList{"1:1 Fehler beim Setzen des Flags 'Bearbeitung abgeschlossen'\nbei 1 Störung(en) "
                                      "Flag gesetzt"});
}

TEST_F(StoelisteAktionen, MaskeOeffnetDieStoerungDerZeile)
{
    CStoerung& s = zeile("1");
    CStoerung* geoeffnet = nullptr;
    gib_stoeliste_anbindung().oeffne_stoerung = [&](CStoerung* st) { geoeffnet = st; };
    // Opening the mask works on one row directly, without the opening and closing calls of the
    // other actions.
    fliste.zeige_maske_zeile(0);
    EXPECT_EQ(geoeffnet, &s);
    // A row beyond the list opens nothing and only gives the signal.
    fliste.zeige_maske_zeile(5);
    EXPECT_EQ(ftoene, 1);
}

TEST_F(StoelisteAktionen, Beschriftungen)
{
    EXPECT_EQ(QString(fliste.gib_text_loeschen()), QStringLiteral("Lösche markierte Störung(en)"));
    EXPECT_EQ(QString(fliste.gib_text_verschieben()), QStringLiteral("Störung(en) in ein anderes Netz verschieben"));
    // The label uses German quotation marks, written as escapes, while the message for the same
    // flag uses plain apostrophes.
    EXPECT_EQ(QString(fliste.gib_text_abgeschlossen()),
              QStringLiteral("Setzen des Flags \u201EBearbeitung abgeschlossen\u201C"));
    EXPECT_EQ(QString(fliste.gib_text_hoehere_gewalt()), QStringLiteral("Setzen Höhere Gewalt"));
    EXPECT_TRUE(fliste.mit_loeschen() && fliste.mit_verschieben() && fliste.mit_maske() &&
                fliste.mit_hoeherer_gewalt() && fliste.mit_bearbeitung_abgeschlossen());
}

}  // namespace
