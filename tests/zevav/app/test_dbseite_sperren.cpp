// Stale locks on the electricity database page: counts, the global lock and
// their removal.

#include "zevav/app/dbseite_sperren.h"

#include "tests/zevav/app/dbseite_testhilfen.h"
#include "zevav/app/verwaltung_sperren.h"

#include <QLabel>
#include <QPushButton>

using namespace orvesta::test;

namespace {

// Pins down how stale locks are counted, shown and removed, both a user's own locks and the global
// lock. The first test compares names without a database; the others plant lock rows for different
// users, call a page function and read tables, labels, button and dialogs back. DbSeiteSperren
// supplies the network and fault locks and the widgets, and DbSeiteGlobalLock adds session rows on
// top. Damage locks are reached through the callbacks of gib_schadensperren(), which are global,
// so the fixture saves them first and restores them at the end.
TEST(DbSeiteGlobalerLock, HalterWerdenAlsGanzeNamenVerglichen)
{
    struct SFall {
        const char* halter;
        const char* anwender;
        bool haelt;
    };
    // The holder text is a comma-separated list whose entries are compared whole, ignoring case
    // and outer blanks. "johanna" contains "anna" and "annabell" begins with it, yet neither
    // counts. An empty user holds nothing, even where ", " has only empty entries.
    const SFall faelle[] = {
        {"anna", "anna", true},
        {"bert, anna", "anna", true},
        {"ANNA", "anna", true},
        {" anna ", "anna", true},
        {"johanna", "anna", false},
        {"anna", "ann", false},
        {"annabell, bert", "anna", false},
        {"Datenbank NICHT verbunden !", "NICHT", false},
        {"", "", false},
        {"anna", "", false},
        {", ", "", false},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::string(f.halter) + " / " + f.anwender);
        EXPECT_EQ(dbseite::haelt_globalen_lock(CQString(f.halter), CQString(f.anwender)), f.haelt);
    }
}

class DbSeiteSperren : public KernDatenbank {
protected:
    void SetUp() override
    {
        KernDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // This is a copy, since the tests overwrite single callbacks in the global object.
        fschaden = zevav_sperren::gib_schadensperren();
        // The loop variable is a reference to the pointer, otherwise the array would stay empty.
        // The parent fseite owns the labels, and the text "alt" later shows whether a call left
        // them untouched.
        for (QLabel*& l : flabels) l = new QLabel(QStringLiteral("alt"), &fseite);
        fknopf = new QPushButton(&fseite);
        // Network 3 carries anna's name but no 'X' and must not count as locked. That leaves anna
        // one network lock here and two fault locks below.
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_netze (netzid, nlock, nnamelock) VALUES "
                                            "(1, 'X', 'anna'), (2, 'X', 'bert'), (3, NULL, 'anna')")));
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_stoe (stid, slock, snamelock) VALUES "
                                            "(11, 'X', 'anna'), (12, 'X', 'anna'), (13, 'X', 'bert')")));
    }
    void TearDown() override
    {
        // A test's callback may refer to a local counter, so it has to be gone before the next
        // test runs.
        zevav_sperren::gib_schadensperren() = fschaden;
        KernDatenbank::TearDown();
    }
    dbseite::SSperrAnzeige anzeige() const
    {
        // The position decides what a label shows: the tests expect networks at index 0, faults at
        // 1 and damages at 5.
        return {flabels[0], flabels[1], flabels[2], flabels[3], flabels[4], flabels[5], fknopf};
    }
    QStringList texte() const
    {
        QStringList t;
        for (QLabel* l : flabels) t << l->text();
        return t;
    }
    QStringList gesperrt(const char* tabelle, const char* id, const char* sperre) const
    {
        // Both places of %1 are replaced by the id column. The sorting gives the two databases the
        // same order, so the lists can be compared directly.
        return spalte(QStringLiteral("SELECT %1 FROM %2 WHERE %3='X' ORDER BY %1").arg(id, tabelle, sperre));
    }

    zevav_sperren::SSchadenSperren fschaden;
    QWidget fseite;
    std::array<QLabel*, 6> flabels{};
    QPushButton* fknopf = nullptr;
};

TEST_P(DbSeiteSperren, ZaehltDieEigenenSperrenUndGibtDenKnopfFrei)
{
    // With user administration only the own locks count.
    CAdministrator benutzer(false, 2);
    // Reports zero damage locks, so the last label reads "0" and not the "-" of an empty callback.
    zevav_sperren::gib_schadensperren().zaehle_eigene = [](int& n) {
        n = 0;
        return true;
    };
    dbseite::zeige_lockanzahl(anzeige(), true);
    // Bert's locks on network 2 and fault 13 are left out.
    EXPECT_EQ(texte(), QStringList({"1", "2", "0", "0", "0", "0"}));
    EXPECT_TRUE(fknopf->isEnabled());

    // No lock of the user: zeros and the button off.
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE t_netze SET nlock=NULL WHERE nnamelock='anna'")));
    // Only the 'X' is cleared while the name stays in the row, so a name alone must not be counted
    // as a lock.
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE t_stoe SET slock=NULL WHERE snamelock='anna'")));
    dbseite::zeige_lockanzahl(anzeige(), true);
    EXPECT_EQ(texte(), QStringList({"0", "0", "0", "0", "0", "0"}));
    EXPECT_FALSE(fknopf->isEnabled());

    // Only a damage lock.
    zevav_sperren::gib_schadensperren().zaehle_eigene = [](int& n) {
        n = 3;
        return true;
    };
    dbseite::zeige_lockanzahl(anzeige(), true);
    EXPECT_EQ(texte(), QStringList({"0", "0", "0", "0", "0", "3"}));
    // One count above zero is enough to enable the button.
    EXPECT_TRUE(fknopf->isEnabled());

    // Without damage recording nothing is known about its locks.
    zevav_sperren::gib_schadensperren().zaehle_eigene = nullptr;
    dbseite::zeige_lockanzahl(anzeige(), true);
    EXPECT_EQ(texte(), QStringList({"0", "0", "0", "0", "0", "-"}));
    // An unknown count does not enable the button.
    EXPECT_FALSE(fknopf->isEnabled());
}

TEST_P(DbSeiteSperren, InaktivOderOhneVerbindung)
{
    // Switched on beforehand so that the check below proves that the call switched it off.
    fknopf->setEnabled(true);
    dbseite::zeige_lockanzahl(anzeige(), false);
    // An inactive page keeps its old texts, whereas a closed connection, tested below, empties
    // them.
    EXPECT_EQ(texte(), QStringList({"alt", "alt", "alt", "alt", "alt", "alt"}));
    EXPECT_FALSE(fknopf->isEnabled());

    fknopf->setEnabled(true);
    fdb->verbindung()->gib_qsqldatabase().close();
    dbseite::zeige_lockanzahl(anzeige(), true);
    EXPECT_EQ(texte(), QStringList({"", "", "", "", "", ""}));
    EXPECT_FALSE(fknopf->isEnabled());
}

TEST_P(DbSeiteSperren, EntferntNachJaNurDieEigenenSperren)
{
    int schaden_entfernt = 0;
    zevav_sperren::gib_schadensperren().entferne_eigene = [&] {
        ++schaden_entfernt;
        return true;
    };
    {
        CDialogFolge dialoge({CDialogFolge::druecke("Nein")});
        EXPECT_FALSE(dbseite::entferne_eigene_sperren(&fseite));
        ASSERT_EQ(dialoge.bilder().size(), 1u);
        EXPECT_EQ(dialoge.bilder()[0].standard, QStringLiteral("Ja"));
        EXPECT_TRUE(dialoge.bilder()[0].text.startsWith(
            QString::fromUtf8("Lockeinträge bei Netzen/Strukturdaten/Störungen und ggf. Schäden löschen?\n"
                              "ACHTUNG: Das kann zu Datenverlusten führen")));
    }
    // After "Nein" both network locks are still there, including anna's own.
    EXPECT_EQ(gesperrt("t_netze", "netzid", "nlock"), QStringList({"1", "2"}));
    EXPECT_EQ(schaden_entfernt, 0);

    // The first answer confirms the question, the second closes the box that reports the result.
    CDialogFolge dialoge({CDialogFolge::druecke("Ja"), CDialogFolge::druecke("OK")});
    EXPECT_TRUE(dbseite::entferne_eigene_sperren(&fseite));
    // Bert's network 2 and fault 13 stay locked; anna's network 1 and faults 11 and 12 are
    // released.
    EXPECT_EQ(gesperrt("t_netze", "netzid", "nlock"), QStringList({"2"}));
    EXPECT_EQ(gesperrt("t_stoe", "stid", "slock"), QStringList({"13"}));
    EXPECT_EQ(schaden_entfernt, 1);
    ASSERT_EQ(dialoge.bilder().size(), 2u);
    EXPECT_EQ(dialoge.bilder()[1].text, QString::fromUtf8("Tabellen Locks gelöscht"));
}

TEST_P(DbSeiteSperren, FehlschlagUndFehlendeSchadenserfassungWerdenGemeldet)
{
    struct SFall {
        std::function<bool()> schaden;
        QString meldung;
    };
    // The return value is true in both cases, so only the message tells them apart. Anna's rows
    // are already released after the first case and are not planted again, so the second case
    // checks just the text.
    const SFall faelle[] = {
        {[] { return false; }, QString::fromUtf8("Fehler beim Löschen der Lockeinträge !!")},
        {nullptr, QString::fromUtf8("Tabellen Locks gelöscht\n"
                                    "Schadenserfassung nicht verfügbar: keine Schadens-Locks gelöscht")},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.meldung.toStdString());
        // A nullptr leaves the std::function empty, which stands for missing damage recording.
        zevav_sperren::gib_schadensperren().entferne_eigene = f.schaden;
        CDialogFolge dialoge({CDialogFolge::druecke("Ja"), CDialogFolge::druecke("OK")});
        EXPECT_TRUE(dbseite::entferne_eigene_sperren(&fseite));
        ASSERT_EQ(dialoge.bilder().size(), 2u);
        EXPECT_EQ(dialoge.bilder()[1].text, f.meldung);
    }
}

// Adds three sessions to the rows and widgets of the base fixture. Annabell holds a lock and anna
// does not, so matching part of a name would take annabell's lock for anna's.
class DbSeiteGlobalLock : public DbSeiteSperren {
protected:
    void SetUp() override
    {
        DbSeiteSperren::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_sitzung (serid, seuser, selock) VALUES "
                                            "(1, 'bert', 'X'), (2, 'annabell', 'X'), (3, 'anna', NULL)")));
    }
    QStringList halter() const
    {
        return spalte(QStringLiteral("SELECT seuser FROM t_sitzung WHERE selock='X' ORDER BY serid"));
    }
};

TEST_P(DbSeiteGlobalLock, WerWelcheGlobalenLocksEntfernt)
{
    struct SFall {
        const char* name;
        bool service;
        bool admin;
        bool anna_haelt;
        const char* antwort;
        bool entfernt;
        QStringList bleiben;
    };
    // In the last case neither service mode nor administrator rights apply, so only anna's own
    // lock goes and those of bert and annabell stay. In the first case both apply and the list of
    // holders ends up empty.
    const SFall faelle[] = {
        {"Administrator im Service-Mode: alle", true, true, true, "Ja", true, {}},
        {"Administrator im Service-Mode, Nein", true, true, false, "Nein", false, {"bert", "annabell"}},
        {"Service-Mode allein: Erklärung", true, false, false, "Weiter", false, {"bert", "annabell"}},
        {"Administrator ohne Service-Mode: Erklärung", false, true, false, "Weiter", false,
         {"bert", "annabell"}},
        {"annabell ist nicht anna", false, false, false, "Weiter", false, {"bert", "annabell"}},
        {"eigener Lock: nur der eigene", false, false, true, "Ja", true, {"bert", "annabell"}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Sessions 1 and 2 are locked again for each case, since the first case removes every
        // lock.
        ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE t_sitzung SET selock='X' WHERE serid < 3")));
        ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE t_sitzung SET selock=%1 WHERE serid=3")
                                 .arg(f.anna_haelt ? "'X'" : "NULL")));
        CServiceModus service(f.service);
        CAdministrator admin(f.admin, 2);
        CDialogFolge dialoge({CDialogFolge::druecke(QString::fromUtf8(f.antwort))});
        EXPECT_EQ(dbseite::entferne_globalen_lock(&fseite), f.entfernt);
        EXPECT_EQ(halter(), f.bleiben);
        ASSERT_EQ(dialoge.bilder().size(), 1u);
        // Removal is offered to an administrator in service mode or to a user who holds the lock.
        // With service mode alone and no lock of anna's this is false, and the dialog must have
        // the "Weiter" button.
        const bool erlaubt = (f.service && f.admin) || f.anna_haelt;
        EXPECT_EQ(dialoge.bilder()[0].knoepfe.contains(QStringLiteral("Weiter")), !erlaubt)
            << dialoge.bilder()[0].knoepfe.join('|').toStdString();
        EXPECT_TRUE(dialoge.bilder()[0].text.contains(QStringLiteral("-- globale Datenbank Locks --")));
    }
}

TEST_P(DbSeiteGlobalLock, AnzeigeFolgtDemLock)
{
    fknopf->setEnabled(false);
    // isVisible() is true only if the parent window is shown as well, so without this the first
    // check would fail.
    fseite.show();
    dbseite::zeige_globalen_lock(flabels[0], fknopf, true);
    EXPECT_TRUE(flabels[0]->isVisible());
    EXPECT_TRUE(fknopf->isEnabled());
    dbseite::zeige_globalen_lock(flabels[0], fknopf, false);
    EXPECT_FALSE(flabels[0]->isVisible());
    EXPECT_FALSE(fknopf->isEnabled());
    // Not connected: neither warning nor button.
    fdb->verbindung()->gib_qsqldatabase().close();
    dbseite::zeige_globalen_lock(flabels[0], fknopf, true);
    EXPECT_FALSE(flabels[0]->isVisible());
    EXPECT_FALSE(fknopf->isEnabled());
    // The connection is opened again so that the locks can be cleared. The last call then tests a
    // connected database without a global lock.
    ASSERT_TRUE(fdb->verbindung()->gib_qsqldatabase().open());
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE t_sitzung SET selock=NULL")));
    dbseite::zeige_globalen_lock(flabels[0], fknopf, true);
    EXPECT_FALSE(flabels[0]->isVisible());
    EXPECT_FALSE(fknopf->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DbSeiteSperren,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);
// The derived fixture forms a test suite of its own and needs its own instantiation. It does not
// run the tests of DbSeiteSperren again.
INSTANTIATE_TEST_SUITE_P(Datenbanken, DbSeiteGlobalLock,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
