// Saving an evaluation's configuration line as its settings and into an
// automatic job file, with the per-sector settings keys.
#include "evaluations/gespeicherte_konfiguration.h"

#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cexceldialog.h"

#include "foundation/shell/registrierung_anwendung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Collects every configuration line it is given in gespeichert, so a test can check both the text
// and that nothing was written at all.
class KonfAuswertung : public CBasisAuswertungen {
public:
    KonfAuswertung() : CBasisAuswertungen(nullptr, CQString()) {}
    CQString gib_blattname() override { return blatt; }
    CQString gib_auswertungsname() override { return name; }
    void schreibe_konfiguration(CQString text) override { gespeichert << text; }
    CQString blatt;
    CQString name;
    QStringList gespeichert;
};

// Stores the pointer, not a copy of the text, so the name must outlive the object. The tests pass
// string literals.
class SpartenInterface : public CBasisAWInterface {
public:
    explicit SpartenInterface(const char* sparte) : fsparte(sparte) {}
    CQString gib_spartenname() override { return CQString(fsparte); }
    const char* fsparte;
};

// Swaps the interface for one scope and restores the old one. Declare it after the interface it
// installs, so that it is destroyed first.
class MitInterface {
public:
    explicit MitInterface(CBasisAWInterface* neu) : falt(gib_aw_interface()) { setze_aw_interface(neu); }
    ~MitInterface() { setze_aw_interface(falt); }

private:
    CBasisAWInterface* falt;
};

// A minimal line builder that is passed in as a function. It joins its two arguments unchanged, so
// any replacement seen in a result was made before the line was built.
CQString zeile(const CQString& name, const CQString& blatt) { return CQString(name + QLatin1Char('|') + blatt); }

// Used both to run the sector tests and to reset the settings; a sector missing here would keep
// its values from one test to the next.
const char* const kSparten[] = {"zevav", "gas", "wasser", "abwasser", "fernwaerme"};

class GespeicherteKonfiguration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are registered before leere() writes to them. They outlive a single test,
        // which is why they are emptied before and after each one.
        registriere_anwendung_einstellungen();
        leere();
    }
    void TearDown() override { leere(); }
    static void leere()
    {
        for (const char* s : kSparten)
            for (const char* n : {"AuswJob", "AuswName", "ExcelSheet"})
                setze_sektor_einstellung(CQString(s), n, CQString());
    }
};

// Slashes in the sheet name become underscores, so "a/b/c" is stored as "a_b_c" and "/" as "_". If
// the sheet or the name is empty, nothing is written and the result is empty; a null in the table
// marks these cases.
TEST_F(GespeicherteKonfiguration, EinstellungenSpeichern)
{
    const struct {
        const char* blatt;
        const char* name;
        const char* gespeichert;
    } faelle[] = {
        {"/", "Netz", "Netz|_"},
        {"a/b/c", "Netz", "Netz|a_b_c"},
        {"", "Netz", nullptr},
        {"Blatt", "", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.blatt);
        KonfAuswertung a;
        a.blatt = CQString(f.blatt);
        a.name = CQString(f.name);
        const CQString ergebnis = speichere_einstellungen(a, &zeile);
        if (f.gespeichert) {
            EXPECT_EQ(a.gespeichert, QStringList{QString::fromLatin1(f.gespeichert)});
            EXPECT_EQ(QString(ergebnis), QString::fromLatin1(f.gespeichert));
        } else {
            EXPECT_TRUE(a.gespeichert.isEmpty());
            EXPECT_TRUE(ergebnis.isEmpty());
        }
    }
}

TEST_F(GespeicherteKonfiguration, AuswertejobJeSparte)
{
    for (const char* sparte : kSparten) {
        SCOPED_TRACE(sparte);
        SpartenInterface iface(sparte);
        MitInterface mit(&iface);
        // A job from an earlier run, which must reach the dialog as its proposal.
        setze_sektor_einstellung(CQString(sparte), "AuswJob", CQString("alt.job"));
        KonfAuswertung a;
        a.blatt = CQString("Start");
        a.name = CQString("Statistik");
        QStringList geschrieben;
        // Stands in for the real dialog. It stores values that differ from the ones proposed, so
        // the result shows whether they are read back from the settings after confirmation:
        // "Stat2|Jahr_Monat" is expected, not "Statistik|Start".
        auto dialog = [&](QWidget*, const CQString& s, const CQString& job, const CQString& name,
                          const CQString& blatt) {
            EXPECT_EQ(QString(s), QString::fromLatin1(sparte));
            EXPECT_EQ(QString(job), QStringLiteral("alt.job"));
            EXPECT_EQ(QString(name), QStringLiteral("Statistik"));
            EXPECT_EQ(QString(blatt), QStringLiteral("Start"));
            // As the dialog's OK: the fields go into the sector's settings.
            setze_sektor_einstellung(s, "AuswJob", CQString("neu.job"));
            setze_sektor_einstellung(s, "AuswName", CQString("Stat2"));
            setze_sektor_einstellung(s, "ExcelSheet", CQString("Jahr/Monat"));
            return true;
        };
        // Records the five arguments as one flat list, with the flag as "1" or "0", so a single
        // comparison covers their order and the number of calls.
        auto schreiber = [&](const CQString& job, const CQString& name, const CQString& blatt,
                             const CQString& z, const bool& flag) {
            geschrieben << job << name << blatt << z << (flag ? "1" : "0");
        };
        const CQString z = speichere_auswertejob(nullptr, a, &zeile, dialog, schreiber);
        EXPECT_EQ(QString(z), QStringLiteral("Stat2|Jahr_Monat"));
        EXPECT_EQ(geschrieben, (QStringList{"neu.job", "Stat2", "Jahr_Monat", "Stat2|Jahr_Monat", "0"}));
        // The next interactive export proposes the confirmed sheet.
        EXPECT_EQ(QString(gib_sektor_einstellung(CQString(sparte), "ExcelSheet")),
                  QStringLiteral("Jahr/Monat"));
        // Each sector has its own keys, so confirming a job for one must leave the sheet name of
        // the other four empty.
        for (const char* andere : kSparten)
            if (QLatin1String(andere) != QLatin1String(sparte))
                EXPECT_TRUE(gib_sektor_einstellung(CQString(andere), "ExcelSheet").isEmpty()) << andere;
        // TearDown() runs only after the whole loop. Without this reset, the values of this sector
        // would fail the check on the other sectors in the next round.
        leere();
    }
}

// The first case has every field filled but is cancelled; the other three are confirmed with one
// field empty. None of them may produce a line or call the writer.
TEST_F(GespeicherteKonfiguration, AuswertejobOhneAngabenSchreibtNichts)
{
    SpartenInterface iface("zevav");
    MitInterface mit(&iface);
    const struct {
        bool ok;
        const char* job;
        const char* name;
        const char* blatt;
    } faelle[] = {
        {false, "a.job", "N", "B"},
        {true, "", "N", "B"},
        {true, "a.job", "", "B"},
        {true, "a.job", "N", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.job);
        KonfAuswertung a;
        a.blatt = CQString("B");
        a.name = CQString("N");
        int schreibvorgaenge = 0;
        // Stores the fields even when it returns false, so in the cancelled case only the return
        // value can keep the job from being written.
        auto dialog = [&](QWidget*, const CQString& s, const CQString&, const CQString&, const CQString&) {
            setze_sektor_einstellung(s, "AuswJob", CQString(f.job));
            setze_sektor_einstellung(s, "AuswName", CQString(f.name));
            setze_sektor_einstellung(s, "ExcelSheet", CQString(f.blatt));
            return f.ok;
        };
        auto schreiber = [&](const CQString&, const CQString&, const CQString&, const CQString&, const bool&) {
            ++schreibvorgaenge;
        };
        EXPECT_TRUE(speichere_auswertejob(nullptr, a, &zeile, dialog, schreiber).isEmpty());
        EXPECT_EQ(schreibvorgaenge, 0);
    }
}

TEST_F(GespeicherteKonfiguration, JobdialogSchreibtDieJobdatei)
{
    QTemporaryDir verz;
    ASSERT_TRUE(verz.isValid());
    const QString job = verz.filePath(QStringLiteral("auswertung.job"));
    SpartenInterface iface("gas");
    MitInterface mit(&iface);
    KonfAuswertung a;
    a.blatt = CQString("Jahr/Monat");
    a.name = CQString("Netzstatistik");
    // Has to be queued before the blocking call. The path is captured by value, so the lambda does
    // not depend on the local variable.
    QTimer::singleShot(0, [job] {
        auto* d = qobject_cast<CExcelDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QStringLiteral("CExcelDialog"));
        EXPECT_TRUE(d->ist_jobmodus());
        EXPECT_EQ(d->fnameEdit->text(), QStringLiteral("Netzstatistik"));
        // The dialog shows the sheet name with its slash; the underscore appears only in the
        // finished line.
        EXPECT_EQ(d->fblattEdit->text(), QStringLiteral("Jahr/Monat"));
        d->fdateiEdit->setText(job);
        d->pushButtonOK_slot();
        // If OK did not close the dialog, rejecting it lets the blocked call return, so the test
        // fails on its checks instead of hanging.
        if (d->isVisible()) d->reject();
    });
    // With both functions left empty, the real dialog opens and the line goes into the chosen job
    // file, which is read back below.
    const CQString z = speichere_auswertejob(nullptr, a, &zeile, {}, {});
    EXPECT_EQ(QString(z), QStringLiteral("Netzstatistik|Jahr_Monat"));
    EXPECT_EQ(QString(gib_sektor_einstellung(CQString("gas"), "AuswJob")), job);
    EXPECT_TRUE(gib_sektor_einstellung(CQString("zevav"), "AuswJob").isEmpty());
    // The file lies in the temporary directory, which is removed together with verz at the end of
    // the test, so it has to be read while verz still exists.
    QFile datei(job);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_TRUE(QString::fromUtf8(datei.readAll()).contains(QStringLiteral("Netzstatistik|Jahr_Monat")));
}

}  // namespace
