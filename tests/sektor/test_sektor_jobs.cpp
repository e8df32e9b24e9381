// Storing the records an import read: what counts as stored, as an error
// and as a cancel, and the course of the progress.
#include "sektor/sektor_jobs.h"

#include "foundation/steuer/meldung.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps what the export reports: progress steps in one list, the lines of both line methods in
// another. The steps also drive the cancel, so a test sets abbruch_nach and needs no second thread
// or dialog.
class CJobLog : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int& schritt) override { schritte.push_back(schritt); }
    void schreibe_zeile(const CQString& text, const int&) override { zeilen.append(text); }
    void neue_textzeile(const CQString& text, int) override { zeilen.append(text); }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    // Answers true once more than abbruch_nach steps are recorded; a negative value switches the
    // cancel off. With 2, the third recorded step is the first that cancels.
    bool ist_abgebrochen() const override { return abbruch_nach >= 0 && static_cast<int>(schritte.size()) > abbruch_nach; }
    QString text() const { return zeilen.join(QLatin1Char('\n')); }
    QStringList zeilen;
    std::vector<unsigned> schritte;
    int abbruch_nach = -1;
};

// Record i fails at the step named in its slot: 'd' twin in the database,
// 'p' look-up failed, 'e' row creation, 's' saving; '-' no failure, 'a' not new.
SSektorDbExport auftrag(const std::string& verlauf, std::vector<int>& gespeichert)
{
    // The callbacks hold their own copy of verlauf, but gespeichert by reference, so that vector
    // must outlive the returned job.
    SSektorDbExport a;
    a.anzahl = static_cast<int>(verlauf.size());
    a.ist_neu = [verlauf](int i) { return verlauf[static_cast<size_t>(i)] != 'a'; };
    a.name = [](int i) { return QStringLiteral("N%1").arg(i); };
    // The flag is written on each call, in both directions. A failed look-up returns false just
    // like a record that is not there, so the flag alone tells them apart.
    a.vorhanden = [verlauf](int i, bool* fehler) {
        *fehler = verlauf[static_cast<size_t>(i)] == 'p';
        return verlauf[static_cast<size_t>(i)] == 'd';
    };
    // An empty text means success, here and in sichere.
    a.erzeuge = [verlauf](int i) { return CQString(verlauf[static_cast<size_t>(i)] == 'e' ? "Zeile fehlt" : ""); };
    a.sichere = [verlauf, &gespeichert](int i) {
        if (verlauf[static_cast<size_t>(i)] == 's') return CQString("Sichern misslungen");
        // Reached after the failure check, so the list holds just the records whose saving
        // succeeded, in the order of the calls.
        gespeichert.push_back(i);
        return CQString();
    };
    a.text_vorhanden = QStringLiteral("'%1' bereits in DB!");
    a.text_nicht_pruefbar = QStringLiteral("'%1' nicht in DB prüfbar!");
    a.text_sichern = QStringLiteral("Sichern von %1: %2");
    a.text_abgebrochen = QStringLiteral("- Vorgang wurde abgebrochen !! -");
    return a;
}

TEST(SektorDbExport, NurGespeicherteZaehlenJederFehlerMarkiert)
{
    const struct {
        const char* verlauf;
        int gespeichert;
        int fehler;
        const char* zeile;
    } faelle[] = {
        {"--a-", 3, 0, ""},
        {"-d-", 2, 1, "'N1' bereits in DB!"},
        {"p-", 1, 1, "'N0' nicht in DB pr"},
        {"-e", 1, 1, "Zeile fehlt"},
        // A row without its values is no stored record.
        {"s-", 1, 1, ""},
        {"aa", 0, 0, ""},
    };
    // In "-d-" records 0 and 2 are stored and record 1 counts as an error, after which the export
    // goes on. An 'a' record is skipped and is no error, so "aa" ends with 0 and 0.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.verlauf);
        std::vector<int> gespeichert;
        CJobLog log;
        const SSektorDbExportErgebnis e = exportiere_sektor_in_db(auftrag(f.verlauf, gespeichert), &log, "test");
        EXPECT_EQ(e.gespeichert, f.gespeichert);
        EXPECT_EQ(e.fehler, f.fehler);
        EXPECT_EQ(static_cast<int>(gespeichert.size()), f.gespeichert);
        EXPECT_FALSE(e.abgebrochen);
        EXPECT_EQ(log.ist_fehlerfrei(), f.fehler == 0);
        // An empty zeile is contained in any text, so those rows check the counts and not a
        // message.
        EXPECT_TRUE(log.text().contains(QString::fromUtf8(f.zeile))) << log.text().toStdString();
        // The course ends at 100 even if nothing was stored, as in "aa".
        EXPECT_EQ(log.schritte.back(), 100u);
    }
}

TEST(SektorDbExport, AbbruchEndetVorDemNaechstenSatzUndWirdGemeldet)
{
    std::vector<int> gespeichert;
    CJobLog log;
    log.abbruch_nach = 2;  // the initial 0 and two records
    const SSektorDbExportErgebnis e = exportiere_sektor_in_db(auftrag("-----", gespeichert), &log, "test");
    EXPECT_TRUE(e.abgebrochen);
    // The initial 0 and record 0 make two steps, which is not yet more than 2. Record 1 adds the
    // third, so the export stops before record 2.
    EXPECT_EQ(e.gespeichert, 2);
    EXPECT_EQ(gespeichert, (std::vector<int>{0, 1}));
    EXPECT_TRUE(log.text().contains(QStringLiteral("- Vorgang wurde abgebrochen !! -"))) << log.text().toStdString();
}

TEST(SektorDbExport, FortschrittLaeuftBis101UndBeginntWiederBei1)
{
    std::vector<int> gespeichert;
    CJobLog log;
    exportiere_sektor_in_db(auftrag(std::string(250, '-'), gespeichert), &log, "test");
    // 250 records give the rounds 1 to 101, 1 to 101 and 1 to 48, as 101 + 101 + 48 = 250. The
    // initial 0 and the closing 100 frame them, which makes 252 steps.
    std::vector<unsigned> erwartet{0};
    for (int runde = 0; runde < 2; ++runde)
        for (unsigned s = 1; s <= 101; ++s) erwartet.push_back(s);
    for (unsigned s = 1; s <= 48; ++s) erwartet.push_back(s);
    erwartet.push_back(100);
    EXPECT_EQ(log.schritte, erwartet);
}

}  // namespace
