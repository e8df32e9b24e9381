// The listing of a sector's creation statements through its database page:
// with the connection's kind and every table, and without a connection on a
// temporary one that is gone afterwards.
//
// TSektor: the connection functions of sektor_verbindungstests.h and
// Seite (the database page), Fenster (the listing window), bildordner()
// and bildname() (the screenshot below the artefacts), sektortext() (as in
// the first line of the listing), artzeile() (the words before the kind of
// database: sewage lists it in English).
#pragma once

#include "tests/sektor/sektor_verbindungs_db.h"

#include <QApplication>
#include <QDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvesta::test {

struct SSektorSqlListe {
    QString text;
    QString titel;
    bool bild = false;
};

// The listing through the page's button: the modal window is read once the
// job is done (its screenshot saved when a folder is given), then closed.
template <class TSeite, class TFenster>
SSektorSqlListe sektor_liste_sql(const QString& bildordner = QString(), const QString& bildname = QString())
{
    TSeite seite;
    SSektorSqlListe liste;
    QTimer leser;
    QObject::connect(&leser, &QTimer::timeout, [&] {
        auto* fenster = qobject_cast<TFenster*>(QApplication::activeModalWidget());
        if (!fenster)
            return;
        const QString inhalt = fenster->gib_form().ftextbroser->toPlainText();
        if (!inhalt.contains(QStringLiteral("Vorgang beendet")))
            return;
        liste.text = inhalt;
        liste.titel = fenster->windowTitle();
        if (!bildordner.isEmpty()) {
            const QString ordner = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + bildordner;
            QDir().mkpath(ordner);
            liste.bild = fenster->grab().save(ordner + QLatin1Char('/') + bildname);
        }
        fenster->done(0);
    });
    leser.start(20);
    seite.slotShow_SQL();
    return liste;
}

template <class TSektor>
class SektorSql : public ::testing::Test {
protected:
    TempArbeitsverzeichnis fverz;
    CSektorVerbindungsDb<TSektor> fdb{ESektorArt::SQLite};
};

TYPED_TEST_SUITE_P(SektorSql);

TYPED_TEST_P(SektorSql, DieListeNenntArtUndAlleTabellenVerbundenUndOhneVerbindung)
{
    using S = TypeParam;
    const auto liste = [] {
        return sektor_liste_sql<typename S::Seite, typename S::Fenster>(S::bildordner(), S::bildname());
    };
    ASSERT_TRUE(S::verbinde());
    const SSektorSqlListe verbunden = liste();
    EXPECT_EQ(verbunden.titel, QStringLiteral("SQL Befehle"));
    EXPECT_TRUE(verbunden.bild);
    EXPECT_TRUE(verbunden.text.contains(
        QStringLiteral("-- REM SQL Befehle zum Erzeugen der Orvesta %1-Tabellen").arg(S::sektortext())))
        << verbunden.text.toStdString();
    EXPECT_TRUE(verbunden.text.contains(QStringLiteral("-- REM %1: SQLite (Version 3 und neuer) ").arg(S::artzeile())))
        << verbunden.text.toStdString();
    for (unsigned int t : S::tabellen())
        EXPECT_TRUE(verbunden.text.contains(QStringLiteral("CREATE TABLE %1").arg(S::datenbank()->gib_tabellenname(t))))
            << t;
    EXPECT_TRUE(verbunden.text.trimmed().endsWith(QStringLiteral("- Vorgang beendet -")));
    CCDataBase* offen = S::verbindung();
    EXPECT_TRUE(S::ist_verbunden());
    EXPECT_EQ(S::datenbank()->gib_verbindung(), offen);
    S::trenne();

    // Without connection: a temporary one for the listing, none afterwards,
    // the database object kept.
    auto* db = S::datenbank();
    const SSektorSqlListe getrennt = liste();
    EXPECT_TRUE(getrennt.text.contains(QStringLiteral("CREATE TABLE %1").arg(db->gib_tabellenname(S::tabellen()[0]))))
        << getrennt.text.toStdString();
    EXPECT_EQ(S::verbindung(), nullptr);
    EXPECT_EQ(S::datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), nullptr);
}

REGISTER_TYPED_TEST_SUITE_P(SektorSql, DieListeNenntArtUndAlleTabellenVerbundenUndOhneVerbindung);

}  // namespace orvesta::test
