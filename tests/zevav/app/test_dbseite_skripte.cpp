// Manufacturer import for damage recording and SQL scripts of the
// electricity database page.

#include "zevav/app/dbseite_skripte.h"

#include "foundation/steuer/verzeichnisse.h"
#include "tests/zevav/app/dbseite_testhilfen.h"
#include "zevav/db/sqlskript.h"

#include <QDir>
#include <QFile>

using namespace orvesta::test;
using dbseite::lies_herstellerzeilen;

namespace {

// Turns manufacturer lists into marks and runs imports and SQL scripts through the page's file
// dialog, checking what each leaves behind. The plain test feeds numbered lines straight to
// lies_herstellerzeilen and needs no database. The database tests write a real file, queue the
// dialog answers in a CDialogFolge before calling the page function, and then compare the dialogs
// seen with the rows or callbacks that resulted. The orvesta root, the manufacturer callbacks and
// the script question are global state, so the fixture resets them after a test.
std::vector<std::pair<int, CQString>> nummeriert(const QStringList& zeilen)
{
    std::vector<std::pair<int, CQString>> ergebnis;
    int nummer = 0;
    for (const QString& z : zeilen) {
        // Counting comes before the blank check, so skipped lines still use up a number:
        // "H;uw;ns", "", "  ", "B;;1" gives the numbers 1 and 4.
        ++nummer;
        if (!z.trimmed().isEmpty()) ergebnis.emplace_back(nummer, CQString(z));
    }
    return ergebnis;
}

// Joins each mark to one string, so that a single list comparison checks manufacturer, column and
// order together.
QStringList marken_text(const std::vector<dbseite::SHerstellerMarke>& marken)
{
    QStringList t;
    for (const auto& m : marken) t << m.hersteller + QLatin1Char('=') + m.spalte;
    return t;
}

TEST(DbSeiteHersteller, ZeilenWerdenZuMarken)
{
    struct SFall {
        const char* name;
        QStringList zeilen;
        QStringList marken;
        int warnungen;
    };
    const SFall faelle[] = {
        {"Beispiel", {"Hersteller;uw;ns;ka_mu", "ABB;1;;1"}, {"ABB=e_d_herst_b_uw", "ABB=e_d_herst_b_ka_mu"}, 0},
        {"nur Kopf", {"Hersteller;uw;ns"}, {}, 0},
        {"leere Zeilen übersprungen", {"H;uw;ns", "", "  ", "B;;1"}, {"B=e_d_herst_b_ns"}, 0},
        {"1 mit Blank zählt nicht", {"H;uw;ns", "C;1 ;1"}, {"C=e_d_herst_b_ns"}, 0},
        {"Blank am Ende wird getrimmt", {"H;uw;ns", "C;;1 "}, {"C=e_d_herst_b_ns"}, 0},
        {"nur genau 1", {"H;uw;ns", "D;11;x"}, {}, 0},
        {"Anführungszeichen halten zusammen", {"H;uw", "\"E;F\";1"}, {"E;F=e_d_herst_b_uw"}, 0},
        {"unbekannte Spalte", {"H;uw;zz;ns", "G;1;1;1"}, {"G=e_d_herst_b_uw", "G=e_d_herst_b_ns"}, 1},
        {"Spalte mit SQL", {"H;uw'; DROP TABLE x; --", "G;1;1;1"}, {}, 3},
        {"Zellen hinter dem Kopf", {"H;uw", "K;1;1;1"}, {"K=e_d_herst_b_uw"}, 2},
        {"ohne Kopfzeile", {"", "L;1;1"}, {}, 1},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList warnungen;
        const auto marken = lies_herstellerzeilen(nummeriert(f.zeilen), &warnungen);
        EXPECT_EQ(marken_text(marken), f.marken);
        EXPECT_EQ(warnungen.size(), f.warnungen) << warnungen.join('|').toStdString();
    }
}

class DbSeiteSkripte : public KernDatenbank {
protected:
    void SetUp() override
    {
        KernDatenbank::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        falte_wurzel = gib_orvesta_root().absolutePath();
        setze_orvesta_root(CQString(QDir::currentPath()));
        // The relative path is resolved against the current directory, which the line before the
        // last made the orvesta root. mkpath also succeeds if the folder is already there.
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("support/sql")));
        ASSERT_TRUE(fdb->sql(QStringLiteral("CREATE TABLE skript_t (a INT)")));
    }
    void TearDown() override
    {
        // The import test installs a lambda that refers to one of its local variables, so the
        // callbacks must not outlive that test.
        dbseite::gib_schaden_hersteller() = dbseite::SSchadenHersteller();
        CImport::setze_sql_skript_frage(nullptr);
        setze_orvesta_root(CQString(falte_wurzel));
        KernDatenbank::TearDown();
    }
    QString schreibe(const QString& name, const QByteArray& inhalt) const
    {
        QFile datei(name);
        // The function returns a value, so an ASSERT, which returns void, cannot be used here.
        // WriteOnly truncates a file left by an earlier run.
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        return QFileInfo(name).absoluteFilePath();
    }

    QWidget fseite;
    QString falte_wurzel;
};

TEST_P(DbSeiteSkripte, HerstellerAusDerGewaehltenDatei)
{
    CAdministrator admin(true, 2);
    {
        // Without damage recording: said so, no file dialog.
        CDialogFolge dialoge({CDialogFolge::druecke("OK")});
        dbseite::importiere_hersteller(&fseite);
        ASSERT_EQ(dialoge.bilder().size(), 1u);
        EXPECT_EQ(dialoge.bilder()[0].text,
                  QString::fromUtf8("Schadenserfassung nicht verfügbar: es werden keine Hersteller importiert."));
    }
    QStringList geschrieben;
    // The callbacks are set only now because the block above depends on their being empty.
    dbseite::gib_schaden_hersteller().gib_spalten_id = [](const CQString& name) {
        return name == QLatin1String("e_d_herst_b_uw")      ? 7u
               : name == QLatin1String("e_d_herst_b_ns")    ? 8u
               : name == QLatin1String("e_d_herst_b_ka_mu") ? 9u
                                                            : 99999999u;
    };
    dbseite::gib_schaden_hersteller().schreibe_hersteller = [&](const CQString& name, unsigned id) {
        geschrieben << QStringLiteral("%1:%2").arg(name).arg(id);
    };
    // Voith has an "x" under ns, which is not a 1, and one cell beyond the header. Only the ids 7
    // and 9 are expected for it.
    const QString pfad = schreibe(QStringLiteral("hersteller.inf"),
                                  "Hersteller;uw;ns;ka_mu\nABB;1;;1\nSiemens;;1;\n\nVoith;1;x;1;1\n");
    CDialogFolge dialoge({CDialogFolge::waehle_datei(pfad)});
    dbseite::importiere_hersteller(&fseite);
    // The file dialog stays the only one: the surplus cell in the last row does not bring up a
    // message box.
    ASSERT_EQ(dialoge.bilder().size(), 1u);
    EXPECT_EQ(dialoge.bilder()[0].titel, QString::fromUtf8("Auswahl zum Importieren der Hersteller für Schadenerfassung"));
    EXPECT_EQ(geschrieben, QStringList({"ABB:7", "ABB:9", "Siemens:8", "Voith:7", "Voith:9"}));
}

TEST_P(DbSeiteSkripte, SkriptLaeuftNachDateiwahlUndBerichtetFehler)
{
    CAdministrator admin(true, 2);
    // With this fixed yes, the file selection and the error report are the only dialogs left to
    // expect.
    CImport::setze_sql_skript_frage([](const CQString&) { return true; });
    const QString gut = schreibe(QStringLiteral("support/sql/gut.sql"), "INSERT INTO skript_t (a) VALUES (1);\n");
    QString ordner;
    {
        CDialogFolge dialoge({CDialogFolge::waehle_datei(gut, &ordner)});
        dbseite::fuehre_sql_skript_aus(&fseite);
        // Nothing to report: no box.
        ASSERT_EQ(dialoge.bilder().size(), 1u);
        EXPECT_EQ(dialoge.bilder()[0].titel, QString::fromUtf8("SQL-Script auswählen"));
    }
    EXPECT_EQ(ordner, QDir::current().absoluteFilePath(QStringLiteral("support/sql")));
    EXPECT_EQ(spalte(QStringLiteral("SELECT a FROM skript_t")), QStringList({"1"}));

    const QString schlecht = schreibe(QStringLiteral("support/sql/schlecht.sql"),
                                      "INSERT INTO skript_t (a) VALUES (2);\nINSERT INTO fehlt_t VALUES (3);\n");
    CDialogFolge dialoge({CDialogFolge::waehle_datei(schlecht), nullptr});
    dbseite::fuehre_sql_skript_aus(&fseite);
    ASSERT_EQ(dialoge.bilder().size(), 2u);
    EXPECT_TRUE(dialoge.bilder()[1].text.contains(QStringLiteral("Fehler: Zeile 2: INSERT INTO fehlt_t VALUES (3);")))
        << dialoge.bilder()[1].text.toStdString();
}

TEST_P(DbSeiteSkripte, GlobalerLockVerhindertDieDateiwahl)
{
    CAdministrator admin(true, 2);
    // One session row with selock 'X' is enough to stop the script, even for an administrator. The
    // message is then the only dialog.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_sitzung (serid, seuser, selock) VALUES (1, 'bert', 'X')")));
    CDialogFolge dialoge({CDialogFolge::druecke("OK")});
    dbseite::fuehre_sql_skript_aus(&fseite);
    ASSERT_EQ(dialoge.bilder().size(), 1u);
    EXPECT_TRUE(dialoge.bilder()[0].text.startsWith(QString::fromUtf8(
        "Fehler beim Ausführen eines SQL-Scriptes\n\nDie Datenbanktabellen sind zur Zeit global gelock!")));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DbSeiteSkripte,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
