// The fault-location correction per network on a small fixture: the
// proposed catch-all codes of a scheme B network whose cables and stations
// are recorded only as "other", the rows left out, and the correction
// without database: written, refused without right, stopped by a missing
// column, by a cancel and by the answer "Nein".
#include "zevav/evaluations/causwert_k_netz_fe.h"

#include "tests/zevav/evaluations/fehlerort_netz_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "tests/support/modalantwort.h"
#include "tests/zevav/evaluations/pruefjob_testhilfe.h"
#include "zevav/evaluations/causwthread.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/stromglobal.h"

#include <QPointer>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

using fehlerort_test::kFreileitung;
using fehlerort_test::kMasse;
using fehlerort_test::kSonstigesKabel;

// Lists the fault locations whose code should become a catch-all code, then applies those rows to
// faults held in memory. The usual path is beispiel() for the data, korrektur() for the
// evaluation, werte_aus() for the rows, als_korrekturen() to turn them into records for
// fkorrekturen, and action_in_thread() to work them off. Results are read from the fault itself
// (code and time of last change) and from the log. Two tests go through fuehre_aktion_aus()
// instead, which asks first. The fixture turns database mode off and restores the former setting.
class KNetzFeTest : public fehlerort_test::FehlerortNetzTest {
protected:
    void SetUp() override
    {
        FehlerortNetzTest::SetUp();
        fdb_vorher = mit_datenbank();
        setze_mit_datenbank(false);
    }
    void TearDown() override
    {
        // A test may install a lambda that captures its own locals by reference, so the question
        // hook must not outlive the test.
        gib_stoeliste_anbindung().frage = {};
        setze_mit_datenbank(fdb_vorher);
        FehlerortNetzTest::TearDown();
    }
    static std::unique_ptr<CAuswert_k_netz_fe> korrektur()
    {
        auto a = std::make_unique<CAuswert_k_netz_fe>();
        a->setze_auswerteevu(CQString("Alle"));
        a->auswertespg = 20;
        a->setze_jahr(2023);
        return a;
    }
    // A scheme B network with only other cables and other local stations,
    // with fault F1: mass cable, overhead line, pole station.
    std::shared_ptr<CGGDatensatz> beispiel()
    {
        // The first argument is the scheme: 1 for B as here, 0 for A.
        auto n = netz(1, "B1");
        kabel(*n, 18, 4.0);
        station(*n, 34, 2.0);
        CStoerung& f1 = stoerung(n, "F1", {kMasse, kFreileitung});
        // Appended after the two locations above, so it is index 2 in gib_fehlerorte() and
        // location number 3 in the rows.
        maststation(f1);
        return n;
    }
    // The rows as the table shows them, for the action.
    static std::vector<SFeKorrektur> als_korrekturen(CAuswert_k_netz_fe& a)
    {
        std::vector<SFeKorrektur> z;
        for (const QStringList& r : orvesta::test::zeilen_als_text(a))
            z.push_back({CQString(r[1]), r[0].toUInt(), CQString(r[2]), CQString(r[4]), r[5].toInt(), CQString(r[6]),
                         CQString(r[7])});
        return z;
    }
    bool fdb_vorher = false;
};

// Group 0 gives 03H whatever the old code is, even for an empty one. Groups 1 and 2 replace the
// second character by 7 and keep the others: T2A becomes T7A, 153 becomes 173. A code that is too
// short, such as "15", and group 3 give an empty text, meaning no proposal.
TEST(KNetzFeCode, SonstigeCodesJeGruppe)
{
    const struct {
        int gruppe;
        const char* alt;
        const char* neu;
    } faelle[] = {{0, "042", "03H"}, {0, "", "03H"}, {1, "T2A", "T7A"}, {2, "153", "173"}, {2, "15", ""}, {3, "042", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(CAuswert_k_netz_fe::gib_neuen_code(f.gruppe, CQString(f.alt)), CQString(f.neu)) << f.gruppe << f.alt;
}

TEST_F(KNetzFeTest, ZeilenJeZuKorrigierendemFehlerort)
{
    auto n = beispiel();
    // Left out: a failed check, a cable already "other", scheme A.
    stoerung(n, "F2", {kMasse}).setze_pruefstatus(2, true);
    stoerung(n, "F3", {kSonstigesKabel});
    // F4 has the same mass-cable location as F1 and its network the same kind of cable entry, so
    // the scheme is what keeps it out.
    auto a_netz = netz(0, "A1");
    kabel(*a_netz, 18, 4.0);
    stoerung(a_netz, "F4", {kMasse});

    auto a = korrektur();
    ASSERT_TRUE(a->werte_aus(false));
    // Six key columns come first, which puts the old and new code in cells 6 and 7.
    ASSERT_EQ(a->var_col, 6);
    const CStoerung& f1 = *fstoerungen[0];
    // The old codes are read from the fault, so the expectation does not depend on how the fixture
    // encodes a location.
    const QString kabel_alt = QString::fromStdString(f1.gib_fehlerorte()[0]->gib_vdn_code());
    const QString station_alt = QString::fromStdString(f1.gib_fehlerorte()[2]->gib_vdn_code());
    // Guards the access to the third character in the last expectation.
    ASSERT_GE(station_alt.size(), 3);
    const auto zeilen = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].mid(0, 3), (QStringList{"2023", "0010", "B1"}));
    EXPECT_EQ(zeilen[0].mid(4), (QStringList{"F1", "1", kabel_alt, "03H"}));
    // Location numbers start at 1 and are not renumbered: the overhead line is number 2 and has no
    // row, so the station stays 3. Its third character is carried over into the new code.
    EXPECT_EQ(zeilen[1].mid(4), (QStringList{"F1", "3", station_alt, QStringLiteral("T7") + station_alt.at(2)}));
}

TEST_F(KNetzFeTest, AbbruchDerAuswertungGibtFalsch)
{
    beispiel();
    auto a = korrektur();
    // Set before the run: werte_aus() must honour a cancel that is already pending and leave no
    // partial rows.
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(KNetzFeTest, KorrekturOhneDatenbankSchreibtCodeUndAenderer)
{
    beispiel();
    auto a = korrektur();
    ASSERT_TRUE(a->werte_aus(false));
    // Filled by hand, because sammle_korrekturen() needs a window to read the rows from.
    a->fkorrekturen = als_korrekturen(*a);
    ASSERT_EQ(a->fkorrekturen.size(), 2u);
    pruefjob_test::CZeilenLog log;
    a->action_in_thread(&log);
    CStoerung& f1 = *fstoerungen[0];
    EXPECT_EQ(f1.gib_fehlerorte()[0]->gib_vdn_code(), "03H");
    EXPECT_EQ(f1.gib_fehlerorte()[2]->gib_vdn_code().substr(0, 2), "T7");
    // The time is invalid until a correction is written, so a valid one shows that the change was
    // stamped.
    EXPECT_FALSE(f1.gib_zeitletzteaenderung().ist_ungueltig());
    EXPECT_EQ(log.fzeilen.value(0), QStringLiteral("Korrektur aller FE mit GG sonstige"));
    const QString zeile = QStringLiteral("Kor. %1 FE 1: %2 in 03H").arg(QString(f1.gib_schluessel_text()),
                                                                        QString(a->fkorrekturen[0].alter_code));
    EXPECT_TRUE(log.fprogrammlog.join("\n").contains(zeile)) << log.fprogrammlog.join("\n").toStdString();
    // Corrected: the next run lists nothing.
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(KNetzFeTest, AufDemArbeitsthreadAendertDerGuiThreadDieStoerung)
{
    beispiel();
    auto a = korrektur();
    ASSERT_TRUE(a->werte_aus(false));
    a->fkorrekturen = als_korrekturen(*a);
    CStoerung& f1 = *fstoerungen[0];
    pruefjob_test::CZeilenLog log;
    // Written by the worker and read by the GUI thread, hence atomic.
    std::atomic<bool> fertig{false};
    std::unique_ptr<QThread> arbeiter(QThread::create([&] {
        a->action_in_thread(&log);
        fertig = true;
    }));
    arbeiter->start();
    // The worker hands every record access to the GUI thread and waits: the
    // events must run here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fertig.load(); }, 10000));
    // The flag is set just before the thread function returns; wait() covers the rest, so the
    // fault is read after the worker has ended.
    arbeiter->wait();
    EXPECT_EQ(f1.gib_fehlerorte()[0]->gib_vdn_code(), "03H");
    EXPECT_FALSE(f1.gib_zeitletzteaenderung().ist_ungueltig());
}

TEST_F(KNetzFeTest, OhneSchreibrechtEndetDerLaufOhneAenderung)
{
    beispiel();
    CStoerung& f1 = *fstoerungen[0];
    const std::string vorher = f1.gib_fehlerorte()[0]->gib_vdn_code();
    auto a = korrektur();
    ASSERT_TRUE(a->werte_aus(false));
    a->fkorrekturen = als_korrekturen(*a);
    // Withdrawn after the rows were collected, so the refusal has to come from the action and not
    // from the listing.
    f1.setze_schreibrechte(false);
    pruefjob_test::CZeilenLog log;
    a->action_in_thread(&log);
    EXPECT_EQ(f1.gib_fehlerorte()[0]->gib_vdn_code(), vorher);
    EXPECT_TRUE(f1.gib_zeitletzteaenderung().ist_ungueltig());
    EXPECT_TRUE(log.fprogrammlog.join("\n").contains(QStringLiteral("Keine Schreibrechte !")));
}

TEST_F(KNetzFeTest, FehlendeSpalteUndAbbruchAendernNichts)
{
    beispiel();
    CStoerung& f1 = *fstoerungen[0];
    const std::string vorher = f1.gib_fehlerorte()[0]->gib_vdn_code();
    auto a = korrektur();
    ASSERT_TRUE(a->werte_aus(false));
    // Read while all columns are still active, since als_korrekturen() relies on their positions.
    const auto zeilen = als_korrekturen(*a);

    a->setze_ergebnis_aktiv(2, false);
    a->baue_aktive_varianten();
    std::vector<SFeKorrektur> gesammelt;
    EXPECT_FALSE(a->sammle_korrekturen(gesammelt, a->fkorrekturmeldung));
    EXPECT_EQ(a->fkorrekturmeldung, CQString("Die Spalten alter und neuer Fehlercode müssen aktiviert sein !"));
    // Valid rows are supplied on purpose: the message left by the failed collection must stop the
    // action even so.
    a->fkorrekturen = zeilen;
    pruefjob_test::CZeilenLog log;
    a->action_in_thread(&log);
    EXPECT_EQ(log.fzeilen.value(1), QString(a->fkorrekturmeldung));
    EXPECT_EQ(f1.gib_fehlerorte()[0]->gib_vdn_code(), vorher);

    // Without window the rows cannot be read.
    a->setze_ergebnis_aktiv(2, true);
    a->baue_aktive_varianten();
    EXPECT_FALSE(a->sammle_korrekturen(gesammelt, a->fkorrekturmeldung));
    EXPECT_EQ(a->fkorrekturmeldung, CQString("Interner Fehler: mycontrol ist NULL !"));

    // With the message cleared and the rows still in place, only the cancel flag is left to
    // prevent the change.
    a->fkorrekturmeldung = CQString();
    a->fabbruch = true;
    a->action_in_thread(&log);
    EXPECT_EQ(f1.gib_fehlerorte()[0]->gib_vdn_code(), vorher);
}

TEST_F(KNetzFeTest, NeinAendertNichtsUndOeffnetKeinFenster)
{
    beispiel();
    auto a = korrektur();
    ASSERT_TRUE(a->werte_aus(false));
    bool gefragt = false;
    gib_stoeliste_anbindung().frage = [&](const CQString&, const CQString& text) {
        // Becomes true only if the question was asked with exactly this wording.
        gefragt = QString(text) == QString::fromUtf8("Sollen Störungsdaten geändert werden ?");
        return false;
    };
    const std::string vorher = fstoerungen[0]->gib_fehlerorte()[0]->gib_vdn_code();
    a->fuehre_aktion_aus();
    EXPECT_TRUE(gefragt);
    EXPECT_TRUE(a->fkorrekturen.empty());
    EXPECT_EQ(fstoerungen[0]->gib_fehlerorte()[0]->gib_vdn_code(), vorher);
    EXPECT_EQ(a->gib_text_aktion(), CQString("Korrektur"));
    EXPECT_TRUE(a->mit_aktion());
}

// "Ja" runs the correction job in its dialog, which deletes itself when it
// is closed: it is gone afterwards and the command ends normally.
TEST_F(KNetzFeTest, JaKorrigiertImJobdialog)
{
    beispiel();
    auto a = korrektur();
    ASSERT_TRUE(a->werte_aus(false));
    gib_stoeliste_anbindung().frage = [](const CQString&, const CQString&) { return true; };
    // Turns null by itself when the dialog is destroyed, which makes the deletion observable
    // without touching a dangling pointer.
    QPointer<CAuswThread> gezeigt;
    QString titel;
    bool fertig = false;
    // Must be set up before the action, which shows the dialog and does not return until it is
    // closed.
    orvesta::test::beim_zeigen<CAuswThread>(
        [&](CAuswThread& dialog) {
            gezeigt = &dialog;
            // The dialog gives up its thread pointer once the job has ended; the limit of 20
            // seconds turns a hanging job into a failed expectation.
            fertig = QTest::qWaitFor([&] { return dialog.gib_thread() == nullptr; }, 20000);
            titel = dialog.windowTitle();
        },
        true);
    a->fuehre_aktion_aus();
    // A deferred delete runs only when its event is delivered, and no event loop is active here,
    // so it is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fertig);
    EXPECT_EQ(titel, QStringLiteral("Korrektur Fehlerorte"));
    EXPECT_TRUE(gezeigt.isNull());
    EXPECT_EQ(a->faktionslog, nullptr);
}

TEST_F(KNetzFeTest, LokalUndAmServerGleich)
{
    beispiel();
    // The factory builds a new evaluation on each call, so no rows or settings carry over between
    // runs.
    const auto r = orvesta::test::rechne_lokal_und_am_server([] {
        auto a = korrektur();
        return std::unique_ptr<CAuswertungen>(a.release());
    });
    // Without this count two empty results would also compare as equal.
    ASSERT_EQ(r.lokal.size(), 2u);
    EXPECT_EQ(r.server, r.lokal);
}

}  // namespace
