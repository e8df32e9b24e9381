// The delete run of the gas lists: the question, the
// rights and lock checks per fault, and the closing report.
#include "gas/evaluations/cgasauswertloeschlauf.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using orvesta::test::CGasTestZugriff;

// Drives gas_loeschlauf_schritt directly, without a list object. The state and the error counter
// live in the fixture and are carried from call to call, while the services record into members
// what was asked, closed, deleted and reported. A run is an opening call, one call per row and a
// closing call, which lauf sends in that order. Afterwards the tests compare the records with the
// refusals they set up.
class OrtslisteLoeschen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three faults share one key, so the tests tell them apart by address alone.
        for (int i = 0; i < 3; ++i)
            fstoerungen.push_back(std::make_unique<CGasStoerung>(
                CGasSchluessel(2, CQString("E1"), CQString("N1"), 2022)));
        fdienste.frage = [this](const CQString& text) {
            ffrage = text;
            return fantwort;
        };
        fdienste.sperrinhaber = [this](const CGasStoerung& s) {
            // The comparison reads the vector at call time and concerns the fault in row 1 alone.
            // An empty name means that nobody holds the lock, which is the default of
            // fgesperrt_von.
            return &s == fstoerungen[1].get() ? fgesperrt_von : CQString();
        };
        fdienste.schliesse_formular = [this](CGasStoerung* s) { fgeschlossen.push_back(s); };
        // Reports success without freeing the fault. Errors counted in these tests therefore come
        // from refused rows, not from a failed deletion.
        fdienste.loesche = [this](CGasStoerung* s) {
            fgeloescht.push_back(s);
            return true;
        };
        fdienste.baue_baum = [this] { ++fbaeume; };
        fdienste.melde_fehler = [this](const CQString&, const CQString& text) { fmeldung = text; };
        fdienste.signalton = [this] { ++ftoene; };
    }
    // The protocol of the control: -n, each marked row, -1.
    void lauf(const std::vector<int>& zeilen)
    {
        auto finde = [this](int zeile) {
            // A row past the end gives a null pointer, for example row 7 of three faults. The
            // lookup checks the upper bound only, so a row number must not be negative.
            return zeile < static_cast<int>(fstoerungen.size()) ? fstoerungen[static_cast<size_t>(zeile)].get()
                                                                : nullptr;
        };
        // For rows 0 and 2 this sends -2. The row list must not be empty, since minus zero would
        // arrive as row 0. With a single row the opening and the closing call are both -1, so only
        // the state could tell them apart.
        gas_loeschlauf_schritt(-static_cast<int>(zeilen.size()), fzustand, ffehler, finde, fdienste, "Test");
        for (int z : zeilen) gas_loeschlauf_schritt(z, fzustand, ffehler, finde, fdienste, "Test");
        // Copied before the closing call, which sets the state back to 0.
        fzustand_vor_ende = fzustand;
        gas_loeschlauf_schritt(-1, fzustand, ffehler, finde, fdienste, "Test");
    }

    CGasTestZugriff fzugriff;
    std::vector<std::unique_ptr<CGasStoerung>> fstoerungen;
    SGasLoeschlaufDienste fdienste;
    bool fantwort = true;
    CQString fgesperrt_von;
    CQString ffrage, fmeldung;
    std::vector<CGasStoerung*> fgeschlossen, fgeloescht;
    int fbaeume = 0, ftoene = 0;
    int fzustand = 0, ffehler = 0, fzustand_vor_ende = -1;
};

TEST_F(OrtslisteLoeschen, DeclinedRunDeletesNothing)
{
    fantwort = false;
    lauf({0, 2});
    // The 2 in the question comes from the opening call, before a single row has been seen.
    EXPECT_TRUE(ffrage.startsWith(QString::fromUtf8("2 markierte Gas-Störungen löschen?\nACHTUNG")));
    // State 2 stands for the declined run: the row calls pass without effect until the closing
    // call returns it to 0.
    EXPECT_EQ(fzustand_vor_ende, 2);
    EXPECT_EQ(fzustand, 0);
    EXPECT_TRUE(fgeloescht.empty());
    EXPECT_EQ(fbaeume, 0);
    EXPECT_TRUE(fmeldung.isEmpty());
}

TEST_F(OrtslisteLoeschen, LockedByAnotherUserIsCountedOthersDeleted)
{
    orvesta::test::CLogMitschnitt log;
    fgesperrt_von = CQString("meier");
    lauf({0, 1, 2});
    EXPECT_EQ(fgeloescht, (std::vector<CGasStoerung*>{fstoerungen[0].get(), fstoerungen[2].get()}));
    // Forms are closed for exactly the faults that are deleted, so a form of the locked fault
    // stays open. Separate vectors do not show which of the two steps came first.
    EXPECT_EQ(fgeschlossen, fgeloescht);
    EXPECT_EQ(ffehler, 1);
    // Two faults were deleted, but the tree is rebuilt once for the run.
    EXPECT_EQ(fbaeume, 1);
    EXPECT_EQ(QString(fmeldung), QStringLiteral("1 Fehler beim Löschen der Gas-Störungen"));
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("wird gerade bearbeitet"))) << log.zeilen.join('\n').toStdString();
}

TEST_F(OrtslisteLoeschen, RightsAndOwnEditLockRefuse)
{
    orvesta::test::CLogMitschnitt log;
    // Two different reasons for refusal: row 0 lacks the write right, row 2 carries the lock flag
    // in the fault itself, with no lock holder named. Row 7 does not exist.
    fstoerungen[0]->setze_schreibrecht(false);
    fstoerungen[2]->setze_bool(e_gs_b_lock, true);
    lauf({0, 2, 7});
    EXPECT_TRUE(fgeloescht.empty());
    // The missing row is not an error, so the count is 2 and not 3.
    EXPECT_EQ(ffehler, 2);
    // A row without fault only beeps.
    EXPECT_EQ(ftoene, 1);
    const QString text = log.zeilen.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("WARN|")) && text.contains(QStringLiteral("keine Rechte"))) << text.toStdString();
    EXPECT_EQ(QString(fmeldung), QStringLiteral("2 Fehler beim Löschen der Gas-Störungen"));
}

// A fault whose entry form here holds its edit lock.
class CGehalteneStoerung : public CGasStoerung {
public:
    using CGasStoerung::CGasStoerung;
    using CGasStoerung::setze_schreibberechtigung_wert;
};

TEST_F(OrtslisteLoeschen, FaultHeldInAFormHereIsRefused)
{
    auto gehalten = std::make_unique<CGehalteneStoerung>(CGasSchluessel(2, CQString("E1"), CQString("N1"), 2022));
    // Callable here because the derived class republishes the setter with a using declaration.
    gehalten->setze_schreibberechtigung_wert(true);
    // Replaces the fault made in SetUp. The row lookup reads the vector on each call and so finds
    // the new one. No lock holder is set, so the refusal must come from the fault's own state.
    fstoerungen[1] = std::move(gehalten);
    lauf({0, 1});
    EXPECT_EQ(fgeloescht, (std::vector<CGasStoerung*>{fstoerungen[0].get()}));
    EXPECT_EQ(ffehler, 1);
    EXPECT_EQ(QString(fmeldung), QStringLiteral("1 Fehler beim Löschen der Gas-Störungen"));
}

TEST_F(OrtslisteLoeschen, RowCallsOutsideAConfirmedRunDoNothing)
{
    // Returns a fault for any row, so the empty result below is due to the missing opening call
    // and not to a missing fault.
    auto finde = [this](int) { return fstoerungen[0].get(); };
    gas_loeschlauf_schritt(0, fzustand, ffehler, finde, fdienste, "Test");
    EXPECT_TRUE(fgeloescht.empty());
    EXPECT_EQ(fzustand, 0);
}

}  // namespace
