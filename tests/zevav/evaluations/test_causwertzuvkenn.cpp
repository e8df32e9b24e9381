// Reliability key figures: the rule file, the result file read back
// (malformed lines refused, repeated keys kept apart), the figures of worked
// examples through the real computation and job, failures and cancel, the
// same rows on the server, a result table screenshot.
#include "zuvkenn_testhilfe.h"

#include "lokal_server_testhilfe.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/causwertungpresentation.h"
#include "zevav/evaluations/czuvthread.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ctable.h"

#include <QApplication>
#include <QLocale>
#include <QMdiArea>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zuvkenn_test;

namespace {

// Gives the test a public way to uebernimm_ergebnis of the base class, so that results can be
// handed to a table step by step.
struct CLokaleAbstraktion : CBasisAuswertungAbstraktion {
    bool uebernimm() { return uebernimm_ergebnis(); }
};

// Each case is a rule text of one line with a single mistake: six fields instead of seven, an id
// that is no number or is negative, an unknown or two-letter kind, a negative format, a marking of
// 7. Such a line defines no column and gives exactly one message with its line number.
TEST(ZuvkennRegeln, FehlerhafteZeilenWerdenGemeldetUndUebergangen)
{
    const struct {
        const char* zeile;
        const char* meldung;
    } faelle[] = {
        {"8;a;d;6;0;Kopf", "Zeile 1: falsches Format"},
        {"x;a;d;6;0;Kopf;B", "Falsches Datenformat 'x' (Zeile 1)"},
        {"-1;a;d;6;0;Kopf;B", "Falsches Datenformat '-1' (Zeile 1)"},
        {"8;a;x;6;0;Kopf;B", "Falsches Datenformat 'x' (Zeile 1)"},
        {"8;a;ii;6;0;Kopf;B", "Falsches Datenformat 'ii' (Zeile 1)"},
        {"8;a;d;-2;0;Kopf;B", "Falsches Datenformat '-2' (Zeile 1)"},
        {"8;a;d;6;7;Kopf;B", "Falsches Datenformat '7' (Zeile 1)"},
    };
    for (const auto& f : faelle) {
        QStringList meldungen;
        const CAuswertZuvkenn::SRegeln r = CAuswertZuvkenn::lies_regeltext(QString::fromUtf8(f.zeile), meldungen);
        EXPECT_TRUE(r.spalten.empty()) << f.zeile;
        EXPECT_EQ(meldungen, QStringList{QString::fromUtf8(f.meldung)}) << f.zeile;
    }
}

// Shows what the parser tolerates. Comment lines, blank lines and the rest of a line after an
// exclamation mark are ignored, blanks around fields are trimmed, the kind may be a capital
// letter, a marking of 6 is still valid and surplus fields do no harm.
TEST(ZuvkennRegeln, GueltigeZeilenLeereUeberschriftUndDoppelteSpalte)
{
    QStringList meldungen;
    const CAuswertZuvkenn::SRegeln r = CAuswertZuvkenn::lies_regeltext(
        QStringLiteral("! Kommentar\n\n0;x;T;0;0;Null;n\n10 ; a ; P ; 1 ; 3 ; Anteil\\nin % ; Beschreibung ! Rest\n"
                       "11;a;d;2;0;;ohne Kopf\n10;a;d;2;0;Wieder;w\n12;a;i;0;6;Mit;m;weiter;egal\n"),
        meldungen);
    // Column 11 is missing because its heading is empty, which is not reported. Of the two
    // definitions of column 10 the first one stays.
    EXPECT_EQ(r.spalten, (std::vector<int>{0, 10, 12}));
    ASSERT_NE(r.finde(10), nullptr);
    EXPECT_EQ(r.finde(10)->art, CAuswertZuvkenn::ART_P);
    EXPECT_EQ(r.finde(10)->markierung, 3);
    // The rule text holds a backslash and an n as two characters; the parser turns them into a
    // real line break.
    EXPECT_EQ(QString(r.finde(10)->ueberschrift), QStringLiteral("Anteil\nin %"));
    EXPECT_EQ(QString(r.finde(10)->beschreibung), QStringLiteral("Beschreibung"));
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Datenspalte '10' bereits definiert (Zeile 6)")});
}

// The key turns voltage and neutral-point texts into numbers that determine the order of the rows.
// A text without a match becomes 99999999 and therefore sorts behind the known levels.
TEST(ZuvkennErgebnis, ZeilenschluesselUndReihenfolge)
{
    const struct {
        const char* spannung;
        const char* sternpunkt;
        int spgruppe;
        int stp;
    } faelle[] = {
        {"10", "isoliert", 1, 1},
        {"20", "kompensiert", 2, 2},
        {"110", "niederohmige Erdung", 5, 3},
        {"380", "kompensiert mit kurzzeitiger Erdung", 7, 4},
        {"15", "geerdet", 99999999, 99999999},
        {"20 ", "Kompensiert", 99999999, 99999999},
    };
    // The match is exact: a trailing blank in the voltage or a capital K in the neutral-point text
    // is enough to give 99999999.
    for (const auto& f : faelle) {
        const CASchluessel k = CAuswertZuvkenn::bilde_zeilenschluessel(f.spannung, f.sternpunkt, "Kabel");
        EXPECT_EQ(k.spgruppe, f.spgruppe) << f.spannung;
        EXPECT_EQ(k.sternpunkt, f.stp) << f.sternpunkt;
    }
    QStringList m;
    const CAuswertZuvkenn::SRegeln r = CAuswertZuvkenn::lies_regeltext(QString::fromUtf8(regeln()), m);
    CAuswertungen::ErgebnisMap erg;
    CAuswertungen::FarbMap farb;
    // Unlike the key function, the reader trims its fields, so a voltage with a leading blank
    // still lands in group 2. The 15 kV line stands first in the text but last in the map.
    CAuswertZuvkenn::lies_ergebnistext(
        QStringLiteral("15;kompensiert;Kabel;;\n 20;kompensiert;Trafo;;\n20;isoliert;Kabel;;\n"), r, {8}, erg, farb,
        m);
    std::vector<std::pair<int, QString>> reihe;
    for (const auto& [k, w] : erg) reihe.emplace_back(k.spgruppe, QString(k.spar));
    EXPECT_EQ(reihe, (std::vector<std::pair<int, QString>>{
                         {2, "Kabel"}, {2, "Trafo"}, {99999999, "Kabel"}}));
}

TEST(ZuvkennErgebnis, FelderNachArtGelesen)
{
    QStringList m;
    const CAuswertZuvkenn::SRegeln r = CAuswertZuvkenn::lies_regeltext(QString::fromUtf8(regeln()), m);
    // Column ids count the fields of the line from 1: column 8 is 1.5, column 4 is 4, and column
    // 10 holds the share 0.25, which comes out as 25 after scaling by 100.
    const QString zeile = QStringLiteral("20;kompensiert;Kabel;4;5;6;7;1.5;9;0.25");
    CAuswertungen::ErgebnisMap erg;
    CAuswertungen::FarbMap farb;
    // 37 lies beyond the line: unset; 4 is no rule column but read as i.
    ASSERT_EQ(CAuswertZuvkenn::lies_ergebnistext(zeile, r, {8, 10, 37, 4}, erg, farb, m), 1);
    const CASchluessel k = erg.begin()->first;
    EXPECT_EQ(k.spgruppe, 2);
    EXPECT_EQ(k.sternpunkt, 2);
    EXPECT_EQ(QString(k.spar), QStringLiteral("Kabel"));
    EXPECT_EQ(erg.begin()->second, (std::vector<double>{1.5, 25.0, 99999999.0, 4.0}));
    // The markings run parallel to the values, with an entry for the unset column as well.
    EXPECT_EQ(farb.begin()->second, (std::vector<int32_t>{0, 0, 2, 0}));
    EXPECT_TRUE(m.isEmpty()) << m.join('\n').toStdString();
}

TEST(ZuvkennErgebnis, KommaAlsDezimaltrennerImSystemformat)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList m;
    const CAuswertZuvkenn::SRegeln r = CAuswertZuvkenn::lies_regeltext(QString::fromUtf8(regeln()), m);
    CAuswertungen::ErgebnisMap erg;
    CAuswertungen::FarbMap farb;
    CAuswertZuvkenn::lies_ergebnistext(QStringLiteral("20;kompensiert;Kabel;;;;;0,030000"), r, {8}, erg, farb, m);
    // The default locale applies to the whole process. It is put back before the first ASSERT,
    // because a failing ASSERT leaves the test at once.
    QLocale::setDefault(vorher);
    ASSERT_EQ(erg.size(), 1u);
    EXPECT_DOUBLE_EQ(erg.begin()->second[0], 0.03);
}

// Outside input: a malformed line is refused with its line number and the
// reason, the others are read.
TEST(ZuvkennErgebnis, FehlerhafteZeilenAbgewiesen)
{
    QStringList m;
    const CAuswertZuvkenn::SRegeln r = CAuswertZuvkenn::lies_regeltext(QString::fromUtf8(regeln()), m);
    // Only column 8 is requested, yet bad numbers in fields 10 and 37 are refused as well. nan and
    // the overflowing 1e999 do not count as numbers. In the last case the 3 is field 10, and 27
    // further semicolons put the x into field 37.
    const struct {
        std::string zeile;
        const char* meldung;
    } faelle[] = {
        {"20;kompensiert;Kabel", "Ergebniszeile 2: zu wenige Felder (3)"},
        {"20;kompensiert;Kabel;;;;;abc", "Ergebniszeile 2: Feld 8 ist keine Zahl ('abc')"},
        {"20;kompensiert;Kabel;;;;;nan", "Ergebniszeile 2: Feld 8 ist keine Zahl ('nan')"},
        {"20;kompensiert;Kabel;;;;;1;2;1e999", "Ergebniszeile 2: Feld 10 ist keine Zahl ('1e999')"},
        {"20;kompensiert;Kabel;;;;;1;2;3" + std::string(27, ';') + "x",
         "Ergebniszeile 2: Feld 37 ist keine Zahl ('x')"},
    };
    for (const auto& f : faelle) {
        CAuswertungen::ErgebnisMap erg;
        CAuswertungen::FarbMap farb;
        QStringList meldungen;
        const QString text = QStringLiteral("20;isoliert;Trafo;;;;;0.5\n") + QString::fromStdString(f.zeile);
        EXPECT_EQ(CAuswertZuvkenn::lies_ergebnistext(text, r, {8}, erg, farb, meldungen), 1) << f.zeile.c_str();
        EXPECT_EQ(erg.size(), 1u) << f.zeile.c_str();
        ASSERT_EQ(meldungen.size(), 1) << f.zeile.c_str();
        // Only the beginning is compared, so further text may follow the reason.
        EXPECT_TRUE(meldungen[0].startsWith(QString::fromUtf8(f.meldung))) << meldungen[0].toStdString();
    }
}

// Two result lines with the same three key fields are two rows.
TEST(ZuvkennErgebnis, GleicherSchluesselUeberschreibtNicht)
{
    QStringList m;
    const CAuswertZuvkenn::SRegeln r = CAuswertZuvkenn::lies_regeltext(QString::fromUtf8(regeln()), m);
    CAuswertungen::ErgebnisMap erg;
    CAuswertungen::FarbMap farb;
    CAuswertZuvkenn::lies_ergebnistext(
        QStringLiteral("20;kompensiert;Kabel;;;;;1\n20;kompensiert;Kabel;;;;;2\n"), r, {8}, erg, farb, m);
    // The map cannot hold two equal keys, so the reader has to make the second key distinct. The
    // rows keep the order of the lines, 1 before 2, and the markings grow in step with the values.
    ASSERT_EQ(erg.size(), 2u);
    EXPECT_EQ(erg.begin()->second[0], 1.0);
    EXPECT_EQ(std::next(erg.begin())->second[0], 2.0);
    EXPECT_EQ(farb.size(), 2u);
}

// Takes everything from the shared fixture: the temporary folder with its rule file and the
// helpers that create networks, faults and evaluations.
class Zuvkenn : public ZuvkennTest {};

TEST_F(Zuvkenn, WerteAusDerRegeldatei)
{
    CAuswertZuvkenn a;
    // The rule file defines four columns, of which 8 and 10 are active from the start. Indices
    // past the end are allowed: heading 4 gives question marks, and format 9 gives 0.
    EXPECT_EQ(a.erg_all, 4);
    EXPECT_EQ(a.erg_typ, (QVector<int>{8, 10}));
    EXPECT_EQ(QString(a.gib_ergebnisueberschrift(0)), QStringLiteral("Ausfall-\nhäufigkeit"));
    EXPECT_EQ(QString(a.gib_ergebnisbedeutung(3)), QStringLiteral("Anzahl der Ausfälle"));
    EXPECT_EQ(QString(a.gib_ergebnisueberschrift(4)), QStringLiteral("???"));
    EXPECT_EQ(a.gib_aktives_format(0), 6);
    EXPECT_EQ(a.gib_aktives_format(9), 0);
    EXPECT_FALSE(a.ist_summierbar(0));
    EXPECT_EQ(a.num_of_settings, 0);
    // Number 13 is the one under which the factory creates this evaluation.
    std::unique_ptr<CAuswertungen> erzeugt(erzeuge_auswertung(13));
    EXPECT_NE(dynamic_cast<CAuswertZuvkenn*>(erzeugt.get()), nullptr);
}

TEST_F(Zuvkenn, OhneRegeldateiKeineWerte)
{
    // Deleting the file is not enough, since rules already read stay in memory until
    // vergiss_regeln is called.
    QFile::remove(fwurzel.qpfad(QStringLiteral("support/zuvkenn.inf")));
    CAuswertZuvkenn::vergiss_regeln();
    orvesta::test::CLogMitschnitt log;
    CAuswertZuvkenn a;
    // A missing rule file is no hard failure: the evaluation is still constructed, without
    // columns, and the log names the reason.
    EXPECT_EQ(a.erg_all, 0);
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("nicht zum Lesen öffnen")));
    // The next construction reads the file once it is there.
    schreibe_regeln(regeln());
    CAuswertZuvkenn b;
    EXPECT_EQ(b.erg_all, 4);
}

// The figures are the utility's: failures per unit and year, by hand.
// One network year of 100 km with 3 outages: 3 / 100 = 0.03 per km and
// year. The same network over two years (100 km each) with 3 outages in
// all: 3 / 200 = 0.015; the years are summed once, not annualised twice.
TEST_F(Zuvkenn, KenngroessenBeispieleVonHand)
{
    // In the third case a single outage on 40 km gives 1 / 40 = 0.025, so the rate really follows
    // the length. For two years the expected reference length is the sum, 100 + 100 = 200.
    const struct {
        const char* name;
        std::vector<std::pair<uint32_t, int>> jahre;  // (year, outages)
        double km;
        double rate;
        double bezug;
    } faelle[] = {
        {"ein Jahr", {{2023, 3}}, 100.0, 0.03, 100.0},
        {"zwei Jahre", {{2023, 2}, {2024, 1}}, 100.0, 0.015, 200.0},
        {"ein Ausfall auf 40 km", {{2023, 1}}, 40.0, 0.025, 40.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Networks and faults of the previous case would otherwise enter the sums of this one.
        leere();
        for (const auto& [jahr, anzahl] : f.jahre) {
            auto n = netz(QStringLiteral("N-%1").arg(jahr).toUtf8().constData(), f.km, 0, 2, jahr);
            for (int i = 0; i < anzahl; ++i) freileitungsfehler(n);
        }
        auto a = auswertung({8, 36, 37}, 0);
        ASSERT_TRUE(a->werte_aus(false));
        const CASchluessel* gefunden = nullptr;
        // The wanted row is 20 kV, compensated, overhead line. The pointer refers to a key inside
        // the map and stays valid because the map is not changed before it is used.
        for (const auto& [k, w] : a->erg)
            if (k.spgruppe == 2 && k.sternpunkt == 2 && QString(k.spar) == QStringLiteral("Freileitung")) gefunden = &k;
        ASSERT_NE(gefunden, nullptr);
        const std::vector<double>& w = a->erg.at(*gefunden);
        // The rate went through a division and a result file, so it gets a tolerance; length and
        // count are compared as exact values.
        EXPECT_NEAR(w[0], f.rate, 1e-9);
        EXPECT_DOUBLE_EQ(w[1], f.bezug);
        int summe = 0;
        for (const auto& j : f.jahre) summe += j.second;
        EXPECT_DOUBLE_EQ(w[2], summe);
    }
}

TEST_F(Zuvkenn, JobLaeuftImWorkerUndMeldetImDialog)
{
    auto n = netz("N1", 100, 0);
    freileitungsfehler(n);
    auto a = auswertung({8});
    // Switches to desktop mode, where the computation runs as a job with a dialog. werte_aus
    // returns only when the job is over, so the results can be checked directly after it.
    als_desktop();
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_FALSE(ist_ermittlung_abgebrochen());
    EXPECT_GT(a->num_of_rows, 0);
    EXPECT_TRUE(QFile::exists(CAuswertZuvkenn::gib_ergebnispfad()));
    // Classes without faults are warnings of the file log: the dialog
    // stays open with the summary.
    QCoreApplication::sendPostedEvents();
    QString text;
    // werte_aus hands out no pointer to its dialog, so it is searched for among the top-level
    // windows. If none is visible, text stays empty and the checks after the loop fail.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CZuvThread*>(w); d && d->isVisible()) {
            ASSERT_NE(d->ftextview, nullptr);
            text = d->ftextview->toPlainText();
            EXPECT_TRUE(d->ist_erfolgreich());
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Orvesta - Ermittlung von Zuverlässigskenngrößen"));
            EXPECT_TRUE(orvesta::test::pruefe_texte_passen(d));
            d->close();
        }
    EXPECT_TRUE(text.contains(QStringLiteral("Kenngrößenermittlung beendet"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- Achtung Warnungen siehe Vorgangsprotokoll -"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang beendet -"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Fehler aufgetreten"))) << text.toStdString();
}

TEST_F(Zuvkenn, DateimodusSchreibtDieGewaehlteDatei)
{
    auto n = netz("N1", 100, 0);
    freileitungsfehler(n);
    als_desktop();
    const QString datei = fwurzel.qpfad(QStringLiteral("ergebnis.txt"));
    // Answers the question for the file name without opening a file dialog. The lambda refers to a
    // local variable, so it is removed again as soon as the job has been started.
    setze_zvkenn_dateiabfrage([&](QWidget*, const QString&, const QString&) { return datei; });
    CZuvThread* d = starte_zvkenn_auswertung(nullptr);
    setze_zvkenn_dateiabfrage({});
    ASSERT_NE(d, nullptr);
    // In file mode the start returns while the job is still running. qWaitFor keeps the event loop
    // going meanwhile and gives up after 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->ist_beendet(); }, 20000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QString(gib_ergebnisdatei()), datei);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral(";Freileitung;")));
    const QString text = d->ftextview->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Ausgabedatei: ") + datei)) << text.toStdString();
    EXPECT_TRUE(d->isVisible());
    d->close();
    // Deferred deletions are carried out here, so a closed dialog does not linger into the next
    // test. d must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The chosen path has become the stored setting for the result file. Without the reset, later
    // runs would still refer to the file of this test.
    setze_einstellung_wert("/VDN-Statistik/Ergebnisdatei", CQString("zuv.txt"));
}

// Cancelled in file mode: the run stops, says so in the dialog and leaves
// no result file.
TEST_F(Zuvkenn, DateimodusAbbrechbar)
{
    auto n = netz("N1", 100, 0);
    for (int i = 0; i < 20; ++i) freileitungsfehler(n);
    als_desktop();
    const QString datei = fwurzel.qpfad(QStringLiteral("abbruch.txt"));
    setze_zvkenn_dateiabfrage([&](QWidget*, const QString&, const QString&) { return datei; });
    CZuvThread* d = starte_zvkenn_auswertung(nullptr);
    setze_zvkenn_dateiabfrage({});
    ASSERT_NE(d, nullptr);
    // abbrechen only asks the job to stop, and it is called before the event loop runs again. The
    // end is known only through ist_beendet, hence the wait that follows.
    d->abbrechen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->ist_beendet(); }, 20000));
    QCoreApplication::sendPostedEvents();
    // A cancelled job counts as finished but not as successful, so both states have to be asked
    // for separately.
    EXPECT_TRUE(ist_ermittlung_abgebrochen());
    EXPECT_FALSE(d->ist_erfolgreich());
    EXPECT_FALSE(QFile::exists(datei));
    const QString text = d->ftextview->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Kenngrößenermittlung abgebrochen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang wurde abgebrochen !! -"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Ausgabedatei:"))) << text.toStdString();
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setze_einstellung_wert("/VDN-Statistik/Ergebnisdatei", CQString("zuv.txt"));
}

// Without faults the computation fails: the evaluation reports a failure,
// keeps no rows and never reads the figures of an earlier run.
TEST_F(Zuvkenn, FehlgeschlageneErmittlungIstKeinErfolg)
{
    // A network without a single fault is what makes this computation fail.
    netz("N1", 100, 0);
    als_desktop();
    // Plants the result of an earlier run. If the evaluation read the file in spite of the
    // failure, a row named Alt would turn up in erg.
    orvesta::test::schreibe_datei(QString(CAuswertZuvkenn::gib_ergebnispfad()).toStdString(),
                                  "20;kompensiert;Alt;;;;;9\n");
    auto a = auswertung({8});
    orvesta::test::CLogMitschnitt log;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
    EXPECT_TRUE(a->erg.empty());
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Bei der Kenngrößenermittlung sind Fehler aufgetreten")))
        << log.zeilen.join('\n').toStdString();
    // The dialog stays open after a failure and is closed before the second half, which runs
    // without one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CZuvThread*>(w)) d->close();

    // The same without a dialog, as the server computes.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    // The old result is planted again, so that the second run starts from the same state whatever
    // the first one did with the file.
    orvesta::test::schreibe_datei(QString(CAuswertZuvkenn::gib_ergebnispfad()).toStdString(),
                                  "20;kompensiert;Alt;;;;;9\n");
    // A log of its own, so the message of the first run cannot satisfy the check of the second.
    orvesta::test::CLogMitschnitt server_log;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_TRUE(a->erg.empty());
    EXPECT_TRUE(server_log.zeilen.join('\n').contains(QStringLiteral("Bei der Kenngrößenermittlung sind Fehler")));
}

TEST_F(Zuvkenn, AbbruchGibtFalschUndLiestNichts)
{
    auto n = netz("N1", 100, 0);
    for (int i = 0; i < 50; ++i) freileitungsfehler(n);
    auto a = auswertung({8});
    als_desktop();
    // Cancel as soon as the job dialog is up.
    QTimer abbrecher;
    // werte_aus blocks the test, but events are still handled while it waits. The timer with
    // interval 0 therefore fires during the call, finds the dialog and cancels it; a job that has
    // already ended is left alone.
    QObject::connect(&abbrecher, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CZuvThread*>(w); d && d->isVisible() && !d->ist_beendet()) d->abbrechen();
    });
    abbrecher.start(0);
    EXPECT_FALSE(a->werte_aus(false));
    abbrecher.stop();
    EXPECT_TRUE(ist_ermittlung_abgebrochen());
    // Cancelling gives false like a failed computation; ist_ermittlung_abgebrochen tells the two
    // apart.
    EXPECT_TRUE(a->erg.empty());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CZuvThread*>(w)) d->close();
}

TEST_F(Zuvkenn, KeinPassendesNetzWirdGemeldet)
{
    auto a = auswertung({8});
    orvesta::test::CLogMitschnitt log;
    // An empty selection is a valid result: true with zero rows and a message, in contrast to a
    // failed computation, which returns false.
    EXPECT_TRUE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Kein Netz passt zur Auswahl")));
}

TEST_F(Zuvkenn, LokalUndAmServerGleich)
{
    auto n = netz("N1", 100, 0);
    for (int i = 0; i < 3; ++i) freileitungsfehler(n);
    const auto r = orvesta::test::rechne_lokal_und_am_server([this] {
        return std::unique_ptr<CAuswertungen>(auswertung({8, 36, 37}).release());
    });
    // Two empty results would be equal as well, so the comparison says something only when there
    // are rows.
    ASSERT_FALSE(r.lokal.empty());
    EXPECT_EQ(r.lokal, r.server);
    // Makes sure that the row with the outages entered above is among those the server delivers.
    bool freileitung = false;
    for (const QStringList& z : r.server) freileitung = freileitung || z.contains(QStringLiteral("Freileitung"));
    EXPECT_TRUE(freileitung);
}

// A server session evaluates only the networks it may read: the unreadable
// network's length and outages stay out of the figures.
TEST_F(Zuvkenn, SitzungRechnetNurLesbareNetze)
{
    auto n1 = netz("N1", 100, 0);
    auto n2 = netz("N2", 300, 0);
    n1->fiddatenbank = 7;
    n2->fiddatenbank = 8;
    freileitungsfehler(n1);
    for (int i = 0; i < 5; ++i) freileitungsfehler(n2);
    SAuswertungsSitzung sitzung;
    // The permission is decided by the database id of the network: 7 is N1, while N2 with id 8 is
    // refused.
    sitzung.darf_lesen = [](int32_t id) { return id == 7; };
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [this] { return std::unique_ptr<CAuswertungen>(auswertung({36, 37}).release()); }, sitzung);
    // Columns 36 and 37 are the last two cells, reference length and number of outages. Without an
    // overhead-line row the result is an empty list, which then fails the comparison.
    const auto zeile = [](const std::vector<QStringList>& zeilen) -> QStringList {
        for (const QStringList& z : zeilen)
            if (z.contains(QStringLiteral("Freileitung"))) return z.mid(z.size() - 2);
        return QStringList();
    };
    // The local run sees both networks, 100 + 300 = 400 km and 1 + 5 = 6 outages. The server
    // session is left with N1 alone, 100 km and 1 outage.
    EXPECT_EQ(zeile(r.lokal), (QStringList{QStringLiteral("400"), QStringLiteral("6")}));
    EXPECT_EQ(zeile(r.server), (QStringList{QStringLiteral("100"), QStringLiteral("1")}));
}

TEST_F(Zuvkenn, ErgebnistabelleBildschirmfoto)
{
    auto n = netz("N1", 100, 50);
    for (int i = 0; i < 3; ++i) freileitungsfehler(n);
    auto a = auswertung({8, 36, 37});
    // Static and never deleted, so the area outlives the windows placed in it; at the end of the
    // test only its registration is withdrawn.
    static QMdiArea* mdi = new QMdiArea();
    mdi->resize(1300, 600);
    setze_mdi_bereich(mdi);
    auto* c = new CAuswertungControl(a.get(), CQString("CAuswertungControl"), false);
    // Evaluation and control have to know each other before the result window can be fetched from
    // the control.
    a->setze_steuerung(c);
    c->setze_auswertung(a.get(), CAuswertZuvkenn::METHODE);
    auto* fenster = c->gib_auswertungspresentation();
    ASSERT_NE(fenster, nullptr);
    fenster->setze_auswertung(a.get(), CAuswertZuvkenn::METHODE, false);
    if (QWidget* rahmen = fenster->parentWidget()) rahmen->resize(1320, 520);
    fenster->resize(1300, 500);
    fenster->show();
    ASSERT_TRUE(a->werte_aus(false));
    // Carries the result into the table by hand: the evaluation is set first, then its result is
    // taken over, and only after that can the table be filled.
    CLokaleAbstraktion abstraktion;
    abstraktion.setze_auswertung(a.get());
    ASSERT_TRUE(abstraktion.uebernimm());
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    abstraktion.uebertrage_in_tabelle(tabelle);
    ASSERT_GE(tabelle->rowCount(), 1);
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving does not create folders, so the target folder has to exist before the picture is
    // written.
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/zuverlaessigkeitskenngroessen.png")));
    // The evaluation outlives the control here. The link is cut before the delete, otherwise the
    // evaluation would keep a pointer to a destroyed object.
    a->setze_steuerung(nullptr);
    delete c;
    setze_mdi_bereich(nullptr);
}

}  // namespace
