// Choice of the anonymised evaluation year: the years offered, the
// messages of a bad installation, and the take-over, which changes nothing
// without a year or with a file that cannot be read.
#include "zevav/evaluations/causwahl_anonym.h"

#include "zevav/evaluations/causwahl_anonym_anbindung.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_logsammler.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerung_binaer.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the CAuswahl_anonym dialog over a temporary root directory with one folder per year below
// "daten", and checks the years offered, the messages shown and the paths stored. The fixture
// redirects process-wide state in SetUp (root directory, both stored import paths, status bar,
// empty and load hooks) and puts it back in TearDown. A take-over therefore leaves its trace in
// fschritte and the two path settings, while messages are collected instead of shown. The year
// folders must exist before the dialog is built, because its constructor already reads them and
// reports a bad installation.
class CMeldungen : public CShellDienste {
public:
    // Registration happens in the constructor, so a fixture member already listens when SetUp
    // runs. The destructor sets null rather than the previous receiver, so two of these cannot be
    // nested.
    CMeldungen() { setze_shell_dienste(this); }
    ~CMeldungen() override { setze_shell_dienste(nullptr); }
    int melde_kritisch(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        texte << QString(text);
        return KNOPF_OK;
    }
    int melde_warnung(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        // Warnings go to the same list as critical messages: the tests check number and text, not
        // severity.
        texte << QString(text);
        return KNOPF_OK;
    }
    QStringList texte;
};

class AuswahlAnonym : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fwurzel.isValid());
        // The old root has to be read before the next line replaces it, or TearDown could not
        // restore it.
        falte_wurzel = gib_orvesta_root().absolutePath();
        setze_orvesta_root(CQString(fwurzel.path()));
        fnetz_vorher = gib_sv_privat_dirs_einlesennetzbin().gib_qwert();
        fstoe_vorher = gib_sv_privat_dirs_einlesenstoebin().gib_qwert();
        // Markers that no take-over can produce, since real paths start with the temporary
        // directory. unveraendert() looks for exactly these two texts.
        gib_sv_privat_dirs_einlesennetzbin().setze_qwert(CQString("vorher-netz"));
        gib_sv_privat_dirs_einlesenstoebin().setze_qwert(CQString("vorher-stoe"));
        setze_statusleiste(&fleiste);
        SAuswahlAnonymAnbindung& a = gib_auswahl_anonym_anbindung();
        // Copied before the hooks are replaced through the reference; TearDown writes the copy
        // back, because the new hooks capture this fixture.
        fanbindung = a;
        // The status text is recorded at the moment of the call, so one entry such as
        // "leeren:Speicher leeren" proves both the step and the message shown during it.
        a.leere_daten = [this] { fschritte << "leeren:" + fleiste.currentMessage(); };
        a.lade_daten = [this] { fschritte << "laden:" + fleiste.currentMessage(); };
    }
    void TearDown() override
    {
        gib_auswahl_anonym_anbindung() = fanbindung;
        // The status bar is a member of the fixture, so the global pointer must be gone before the
        // fixture is destroyed.
        setze_statusleiste(nullptr);
        gib_sv_privat_dirs_einlesennetzbin().setze_qwert(fnetz_vorher);
        gib_sv_privat_dirs_einlesenstoebin().setze_qwert(fstoe_vorher);
        setze_orvesta_root(CQString(falte_wurzel));
    }
    QString daten() const { return fwurzel.path() + QStringLiteral("/daten"); }
    // A year directory with the files named; "stoerungen.dat" a valid empty
    // fault file unless kaputt.
    void jahr(const QString& name, bool netz, bool stoerungen, bool kaputt = false)
    {
        const QString pfad = daten() + QLatin1Char('/') + name;
        // A fatal assertion leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(QDir().mkpath(pfad));
        if (netz) schreibe(pfad + QStringLiteral("/netz.dat"), "netz");
        if (stoerungen) {
            if (kaputt)
                schreibe(pfad + QStringLiteral("/stoerungen.dat"), "keine Stoerungsdatei");
            else
                ASSERT_EQ(exportiere(CQString(pfad + QStringLiteral("/stoerungen.dat"))), 1);
        }
    }
    static void schreibe(const QString& pfad, const QByteArray& inhalt)
    {
        // WriteOnly truncates an existing file, so writing "" over a filled netz.dat leaves a file
        // of zero bytes.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static QStringList jahre(CAuswahl_anonym& d)
    {
        QStringList j;
        for (int i = 0; i < d.gib_jahre()->count(); ++i) j << d.gib_jahre()->itemText(i);
        return j;
    }
    bool unveraendert() const
    {
        // Unchanged means both settings still hold their markers and neither hook has run. A path
        // stored before a failed load would show here.
        return gib_sv_privat_dirs_einlesennetzbin().gib_qwert() == QLatin1String("vorher-netz") &&
               gib_sv_privat_dirs_einlesenstoebin().gib_qwert() == QLatin1String("vorher-stoe") && fschritte.isEmpty();
    }

    QTemporaryDir fwurzel;
    QString falte_wurzel;
    CQString fnetz_vorher;
    CQString fstoe_vorher;
    QStatusBar fleiste;
    SAuswahlAnonymAnbindung fanbindung;
    QStringList fschritte;
    CMeldungen fmeldungen;
};

TEST_F(AuswahlAnonym, OnlyYearsWithBothFilesAreOffered)
{
    jahr("2018", true, true);
    jahr("2019", true, false);
    // Both files are present, so only the folder name, which is not a number, keeps this one out
    // of the list.
    jahr("alt", true, true);
    jahr("2020", true, true);
    CAuswahl_anonym d;
    EXPECT_EQ(jahre(d), (QStringList{"2018", "2020"}));
    EXPECT_TRUE(fmeldungen.texte.isEmpty());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/auswahl_anonym.png")));
}

TEST_F(AuswahlAnonym, BadInstallationIsReported)
{
    {
        // The collector must exist before the dialog, because the constructor writes the log
        // entry.
        orvesta::test::CBVLogSammler log;
        CAuswahl_anonym d;
        // SetUp creates the root but no "daten" folder below it, which is the state this message
        // describes.
        const QString fehlt = QStringLiteral("Verzeichnis '%1' ist nicht vorhanden.").arg(daten());
        EXPECT_TRUE(log.enthaelt("Auswahl_anonym: " + fehlt, 300));
        ASSERT_EQ(fmeldungen.texte.size(), 1);
        EXPECT_EQ(fmeldungen.texte[0], "Die Anwendung wurde fehlerhaft installiert !\n\n" + fehlt);
    }
    fmeldungen.texte.clear();
    // Now "daten" exists, but its only year lacks the fault file, so the second message appears
    // instead of the one about the missing directory.
    jahr("2019", true, false);
    CAuswahl_anonym d;
    EXPECT_EQ(fmeldungen.texte,
              QStringList{"Die Anwendung wurde fehlerhaft installiert !\n\nEs sind keine Daten vorhanden."});
}

TEST_F(AuswahlAnonym, TakingOverWithoutAYearChangesNothing)
{
    ASSERT_TRUE(QDir().mkpath(daten()));
    CAuswahl_anonym d;
    // The constructor has already complained about the empty "daten" folder; clearing leaves just
    // the message of the take-over to be counted.
    fmeldungen.texte.clear();
    d.UebernehmenSlot();
    EXPECT_TRUE(unveraendert());
    EXPECT_FALSE(d.ist_uebernommen());
    ASSERT_EQ(fmeldungen.texte.size(), 1);
    EXPECT_TRUE(fmeldungen.texte[0].contains("Die geladenen Daten bleiben erhalten"));
}

TEST_F(AuswahlAnonym, AFileThatCannotBeReadKeepsTheLoadedData)
{
    struct SFall {
        const char* name;
        const char* ordner;
        bool kaputt;
        bool netz_leer;
        // A part of the message that is specific to the case, so that a refusal for another reason
        // does not pass.
        const char* grund;
    };
    const SFall faelle[] = {
        {"foreign fault file", "2018", true, false, "2018/stoerungen.dat: "},
        {"empty network file", "2019", false, true, "ist leer"},
        // Listed by its name, loaded by its number: 02017 points to 2017.
        {"year written with a leading zero", "02017", false, false, "nicht gefunden"},
    };
    for (const SFall& f : faelle) {
        jahr(QString::fromLatin1(f.ordner), true, true, f.kaputt);
        // jahr() has written a filled network file; it is replaced before the dialog is built.
        if (f.netz_leer) schreibe(daten() + QLatin1Char('/') + f.ordner + QStringLiteral("/netz.dat"), "");
        CAuswahl_anonym d;
        d.gib_jahre()->setze_aktuellen_text(CQString(f.ordner));
        fmeldungen.texte.clear();
        orvesta::test::CBVLogSammler log;
        d.UebernehmenSlot();
        EXPECT_TRUE(unveraendert()) << f.name;
        ASSERT_EQ(fmeldungen.texte.size(), 1) << f.name;
        EXPECT_TRUE(fmeldungen.texte[0].contains(QString::fromUtf8(f.grund))) << f.name << fmeldungen.texte[0].toStdString();
        EXPECT_TRUE(fmeldungen.texte[0].contains("Die geladenen Daten bleiben erhalten")) << f.name;
        EXPECT_TRUE(log.enthaelt("Auswahl_anonym: ", 300)) << f.name;
        // Each case removes its folder, so the next dialog finds only its own year.
        QDir(daten() + QLatin1Char('/') + f.ordner).removeRecursively();
    }
}

TEST_F(AuswahlAnonym, TakingOverStoresThePathsEmptiesAndLoads)
{
    jahr("2018", true, true);
    jahr("2020", true, true);
    CAuswahl_anonym d;
    // The later of two years is chosen, so the paths checked below must come from the selection
    // and not from the first entry.
    d.gib_jahre()->setze_aktuellen_text(CQString("2020"));
    d.UebernehmenSlot();
    EXPECT_TRUE(d.ist_uebernommen());
    EXPECT_EQ(QString(gib_sv_privat_dirs_einlesennetzbin().gib_qwert()), daten() + "/2020/netz.dat");
    EXPECT_EQ(QString(gib_sv_privat_dirs_einlesenstoebin().gib_qwert()), daten() + "/2020/stoerungen.dat");
    // Emptying has to come before loading, and each status text must be set before its step
    // starts.
    EXPECT_EQ(fschritte, (QStringList{"leeren:Speicher leeren", "laden:Daten Einlesen"}));
    EXPECT_TRUE(fmeldungen.texte.isEmpty());
}

TEST_F(AuswahlAnonym, CancelChangesNothing)
{
    jahr("2018", true, true);
    CAuswahl_anonym d;
    d.show();
    // The button is found by its object name; renaming it in the dialog needs the same change
    // here.
    d.findChild<QPushButton*>("ButtonAbbruch")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(unveraendert());
}

}  // namespace
