// The check-status refresh of all faults: the counts before and after, what
// is checked and written with a database (only faults whose server lock the
// job holds), and the message lines without a database.
#include "einstellungen_testhilfen.h"

#include "foundation/steuer/meldung.h"
#include "zevav/app/einstellungen_pruefstatus.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"

#include <map>
#include <memory>
#include <vector>

namespace {

using orvesta::test::EinstellungenTest;

// Keeps the text lines of a run in the order they arrive and ignores progress and titles, so the
// tests can compare the whole course of a run as a list.
class CZeilenLog : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString&, const int&) override {}
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    void neue_textzeile(const CQString& text, int) override { zeilen << QString(text); }
    QStringList zeilen;
};

// Replaces the services of the refresh by lambdas that record which faults they were given. The
// order of each recording is that of the calls, and the tests compare it with the order in which
// the faults were created.
class Pruefstatus : public EinstellungenTest {
protected:
    void SetUp() override
    {
        EinstellungenTest::SetUp();
        // The choice of the database page ("Alle prüfen").
        if (!CVariableBasis::gib_steuervariable("/Privat/Alle_Stoerungen_Updaten"))
            new CVariableSteuer<EBool>("/Privat/Alle_Stoerungen_Updaten", E_NEIN, "", "");
        setze_alle(false);
        SPruefstatusDienste& d = gib_pruefstatus_dienste();
        // Reads the member at the time of the call, so a test can still switch the database off
        // after SetUp.
        d.ist_datenbank_offen = [this]() { return fmit_db; };
        d.sperre = [this](CStoerung& st) {
            // Refused attempts are recorded as well, so fgesperrt lists the requests and not the
            // locks obtained.
            fgesperrt.push_back(&st);
            return !fbelegt.count(&st);
        };
        d.lade_stufen = [this](CStoerung& st) { fgeladen.push_back(&st); };
        // A fault without an entry in fergebnis passes. The status is set as part of the check, 1
        // for passed and 2 for failed, and the counts after the run depend on it.
        d.pruefe = [this](CStoerung& st, CQString& meldungen) {
            fgeprueft.push_back(&st);
            const auto it = fergebnis.find(&st);
            const bool ok = it == fergebnis.end();
            if (!ok) meldungen = CQString(it->second);
            st.setze_pruefstatus_vdn(ok ? 1 : 2);
            return ok;
        };
        // Takes each fault that is not write-protected at the moment of the export. The recorded
        // list thus shows for which faults the refresh had lifted the protection by then.
        d.exportiere = [this](CQLogBase*) {
            for (CStoerung* st : gib_alle_stoerungen())
                if (!st->ist_schreibgeschuetzt()) fexportiert.push_back(st);
        };
        d.schreibe_protokoll = [this](const CQString& art, const CQString& text) {
            fprotokoll << QString(art) + "|" + QString(text);
        };
    }
    void TearDown() override
    {
        // The global list holds plain pointers to faults owned by the fixture, so it must be
        // emptied before they are destroyed. The service lambdas capture the fixture and are
        // replaced for the same reason.
        gib_alle_stoerungen().clear();
        setze_pruefstatus_dienste_zurueck();
        setze_alle(false);
        EinstellungenTest::TearDown();
    }
    static void setze_alle(bool an) { setze_einstellung_wert("/Privat/Alle_Stoerungen_Updaten", an); }
    // Creates a fault with the given check status and write protection on, the state in which the
    // refresh finds it. The fixture keeps ownership, the global list gets only the pointer. The
    // number makes the key of each fault distinct.
    CStoerung* stoerung(int status, const char* nummer)
    {
        auto st = std::make_unique<CStoerung>(1, 1);
        CSchluessel s;
        s.jahr = 2020;
        s.evunummer = CQString("0815");
        s.netz_nr = CQString("N1");
        st->setze_schluessel(s);
        st->setze_o(CQString(nummer));
        st->setze_pruefstatus_vdn(status);
        st->setze_schreibschutz(true);
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }
    QStringList lauf()
    {
        CZeilenLog log;
        aktualisiere_pruefstatus(&log);
        return log.zeilen;
    }
    // Answer to the question whether the database is open; true unless a test changes it.
    bool fmit_db = true;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<CStoerung*> fgesperrt, fgeladen, fgeprueft, fexportiert;
    // Message of a failing check by fault. A fault that is missing here passes.
    std::map<CStoerung*, QString> fergebnis;
    // Faults locked by somebody else. Only the presence of the key counts, not the value stored
    // with it.
    std::map<CStoerung*, bool> fbelegt;
    QStringList fprotokoll;
};

// With an empty list the run ends after the start lines: no counts are printed and no protocol
// entry is written.
TEST_F(Pruefstatus, OhneStoerungenNurDieStartzeilen)
{
    EXPECT_EQ(lauf(), QStringList({"- Ermitteln des Ist-Zustandes", QString::fromUtf8("KEINE Störungen vorhanden !"),
                                   " ", "- fertig -"}));
    EXPECT_TRUE(fprotokoll.isEmpty());
}

// Status 1 is skipped; 2 and 0 are to be checked, and the lock decides whether that happens.
// Before the run there are 1 OK, 2 faulty and 1 unchecked. Afterwards the unchecked one has
// passed, giving 2 OK, and the failed and the locked one make 2 faulty.
TEST_F(Pruefstatus, FehlerhaftePruefenNimmtDieSperreUndUeberspringtGesperrte)
{
    CStoerung* ok = stoerung(1, "1");
    CStoerung* fehlerhaft = stoerung(2, "2");
    CStoerung* ungeprueft = stoerung(0, "3");
    CStoerung* belegt = stoerung(2, "4");
    fbelegt[belegt] = true;
    fergebnis[fehlerhaft] = "falsch";
    const QStringList zeilen = lauf();

    // Loading covers all four faults, including the one that is neither locked nor checked.
    EXPECT_EQ(fgeladen.size(), 4u);
    // The occupied fault appears here because a lock was requested for it, but it is missing from
    // the checked ones in the next line.
    EXPECT_EQ(fgesperrt, std::vector<CStoerung*>({fehlerhaft, ungeprueft, belegt}));
    EXPECT_EQ(fgeprueft, std::vector<CStoerung*>({fehlerhaft, ungeprueft}));
    // Only what the job locked is written; the OK and the locked fault stay read-only.
    EXPECT_EQ(fexportiert, std::vector<CStoerung*>({fehlerhaft, ungeprueft}));
    EXPECT_TRUE(ok->ist_schreibgeschuetzt());
    EXPECT_TRUE(belegt->ist_schreibgeschuetzt());
    // A fault that could not be locked keeps its old status and is still counted with it at the
    // end.
    EXPECT_EQ(belegt->gib_pruefstatus_vdn(), 2);

    const QStringList erwartet = {
        "- Ermitteln des Ist-Zustandes",
        QString::fromUtf8("Störungen: 4"),
        "   davon Status OK: 1",
        "   davon Status fehlerhaft: 2",
        QString::fromUtf8("   davon Status ungeprüft: 1"),
        " ",
        QString::fromUtf8("Es werden nur die fehlerhaften Störungen neu in die DB geschrieben!"),
        " ",
        QString::fromUtf8("- Schreibschutz der Störungen wird entfernt."),
        QString::fromUtf8("- Störungen werden geprüft."),
        QString::fromUtf8("- Störung %1 ist gesperrt und wird nicht geprüft.").arg(QString(belegt->gib_schluessel_text())),
        QString::fromUtf8("- Geprüfte Störungen werden in Datenbank geschrieben"),
        " ",
        QString::fromUtf8("geprüfte Störungen: 4"),
        "   davon Status OK: 2",
        "   davon Status fehlerhaft: 2",
        "- fertig -",
    };
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(fprotokoll, QStringList(QString::fromUtf8("P|Update Prüfstatus")));
}

// With the choice set, faults already OK are locked, checked and written too, and the log
// announces this by a different line.
TEST_F(Pruefstatus, AllePruefenSchreibtAuchDieOk)
{
    setze_alle(true);
    CStoerung* a = stoerung(1, "1");
    CStoerung* b = stoerung(1, "2");
    const QStringList zeilen = lauf();
    EXPECT_EQ(fgeprueft, std::vector<CStoerung*>({a, b}));
    EXPECT_EQ(fexportiert, std::vector<CStoerung*>({a, b}));
    EXPECT_TRUE(zeilen.contains(
        QString::fromUtf8("ACHTUNG Es werden alle Störungen (im Arbeitsspeicher) neu in die DB geschrieben!")));
}

// Without the choice nothing remains to be done, so even the lines about checking are left out.
// The closing counts still appear, which is why the last five lines are compared.
TEST_F(Pruefstatus, AlleSchonOkPrueftUndSchreibtNichts)
{
    stoerung(1, "1");
    stoerung(1, "2");
    const QStringList zeilen = lauf();
    EXPECT_TRUE(fgesperrt.empty());
    EXPECT_TRUE(fgeprueft.empty());
    EXPECT_TRUE(fexportiert.empty());
    EXPECT_FALSE(zeilen.contains(QString::fromUtf8("- Störungen werden geprüft.")));
    EXPECT_EQ(zeilen.mid(zeilen.size() - 5),
              QStringList({" ", QString::fromUtf8("geprüfte Störungen: 2"), "   davon Status OK: 2",
                           "   davon Status fehlerhaft: 0", "- fertig -"}));
}

// Without a database there is neither locking nor writing, and every fault is checked whatever its
// status, even the unknown 7.
TEST_F(Pruefstatus, OhneDatenbankMeldungenJeStoerung)
{
    fmit_db = false;
    CStoerung* gut = stoerung(0, "1");
    CStoerung* schlecht = stoerung(0, "2");
    CStoerung* seltsam = stoerung(7, "3");
    // Each <p> ends one message. The expected text puts the key before both parts, and the last
    // <p> leaves no empty line behind.
    fergebnis[schlecht] = "A<p>B<p>";
    const QStringList zeilen = lauf();
    EXPECT_EQ(fgeprueft, std::vector<CStoerung*>({gut, schlecht, seltsam}));
    EXPECT_TRUE(fgesperrt.empty());
    EXPECT_TRUE(fexportiert.empty());
    const QString kennung = schlecht->gib_schluessel_text();
    const int i = zeilen.indexOf(QString::fromUtf8("Prüfe alle Störungen im Arbeitsspeicher"));
    // Guards the lines below, which are found by their distance from this heading.
    ASSERT_GE(i, 0);
    // The first fault passes and adds no line, so the message of the second follows the heading
    // directly. The third passes as well, hence the blank line right after it.
    EXPECT_EQ(zeilen.value(i + 1), "\n" + kennung + ": A\n" + kennung + "B");
    EXPECT_EQ(zeilen.value(i + 2), QString(" "));
    // The unknown status counts only in the total.
    EXPECT_TRUE(zeilen.contains(QString::fromUtf8("Störungen: 3")));
    EXPECT_TRUE(zeilen.contains("   davon Status OK: 0"));
    EXPECT_TRUE(zeilen.contains("   davon Status fehlerhaft: 0"));
    EXPECT_TRUE(zeilen.contains(QString::fromUtf8("   davon Status ungeprüft: 2")));
}

}  // namespace
