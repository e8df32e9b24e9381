// The listing of the water creation statements through the
// database page: with the connection's kind and every table, the window
// left open at the end, and without a connection on a temporary one that is
// gone afterwards.
#include "wasser/cwasserdbsetting.h"
#include "wasser/cwassersqlthread.h"

#include "tests/wasser/test_wasser_verbindung_hilfen.h"

#include <QApplication>
#include <QDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

struct SListe {
    QString text;
    QString titel;
    bool bild = false;
};

// The listing through the page's button: the modal window is read once the
// job is done, then closed by the test.
SListe liste_sql()
{
    CWasserDbSetting seite;
    SListe liste;
    QTimer leser;
    QObject::connect(&leser, &QTimer::timeout, [&] {
        auto* fenster = qobject_cast<CWasserSQLThread*>(QApplication::activeModalWidget());
        if (!fenster)
            return;
        const QString inhalt = fenster->gib_form().ftextbroser->toPlainText();
        if (!inhalt.contains(QStringLiteral("Vorgang beendet")))
            return;
        liste.text = inhalt;
        liste.titel = fenster->windowTitle();
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
        liste.bild = fenster->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/wasser_sql_befehle.png"));
        fenster->done(0);
    });
    leser.start(20);
    seite.slotShow_SQL();
    return liste;
}

class WasserSql : public ::testing::Test {
protected:
    TempArbeitsverzeichnis fverz;
    CWasserVerbindungsDb fdb{EWasserArt::SQLite};
};

TEST_F(WasserSql, DieListeNenntArtUndAlleTabellenVerbundenUndOhneVerbindung)
{
    ASSERT_TRUE(verbinde_wasser_db());
    const SListe verbunden = liste_sql();
    EXPECT_EQ(verbunden.titel, QStringLiteral("SQL Befehle"));
    EXPECT_TRUE(verbunden.bild);
    EXPECT_TRUE(verbunden.text.contains(QStringLiteral("-- REM SQL Befehle zum Erzeugen der Orvesta Wasser-Tabellen")))
        << verbunden.text.toStdString();
    EXPECT_TRUE(verbunden.text.contains(QStringLiteral("-- REM Art der Datenbank: SQLite (Version 3 und neuer) ")))
        << verbunden.text.toStdString();
    for (unsigned int t : {e_t_wassernetze, e_t_wasserstoerungen, e_t_wasserdocuments})
        EXPECT_TRUE(verbunden.text.contains(
            QStringLiteral("CREATE TABLE %1").arg(gib_wasser_datenbank()->gib_tabellenname(t))))
            << t;
    EXPECT_TRUE(verbunden.text.trimmed().endsWith(QStringLiteral("- Vorgang beendet -")));
    CCDataBase* offen = gib_wasser_verbindung();
    EXPECT_TRUE(ist_wasser_db_verbunden());
    EXPECT_EQ(gib_wasser_datenbank()->gib_verbindung(), offen);
    trenne_wasser_db();

    // Without connection: a temporary one for the listing, none afterwards,
    // the database object kept.
    CWasserDataBase* db = gib_wasser_datenbank();
    const SListe getrennt = liste_sql();
    EXPECT_TRUE(getrennt.text.contains(QStringLiteral("CREATE TABLE %1").arg(db->gib_tabellenname(e_t_wassernetze))))
        << getrennt.text.toStdString();
    EXPECT_EQ(gib_wasser_verbindung(), nullptr);
    EXPECT_EQ(gib_wasser_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), nullptr);
}

}  // namespace
}  // namespace orvesta::test
