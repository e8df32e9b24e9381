// Fixture of the customer look-up tests: a bare electricity database (SQLite
// or the MariaDB test server) holding only the customer tables a test
// creates, a log capture, and the rows read behind the program's back.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

namespace nachschlage_test {

using orvesta::test::CZevavTestDatenbank;

class KundenTabellen : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void richte_ein(std::initializer_list<const char*> anweisungen)
    {
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* s : anweisungen) ASSERT_TRUE(fdb->sql(QString::fromUtf8(s))) << s;
    }
    void TearDown() override { fdb.reset(); }

    bool sql(const QString& text) const { return fdb->sql(text); }
    std::vector<QStringList> zeilen(const QString& select) const { return fdb->zeilen(select); }

    // Exactly the three error lines of a failed query since the log was
    // last emptied: the database's error, the statement, and the line naming
    // the operation and the table.
    void pruefe_meldung(const char* methode, const char* tabelle) const
    {
        const QStringList z = flog.zeilen.filter(QRegularExpression(QStringLiteral("^ERROR\\|")));
        ASSERT_EQ(z.size(), 3) << flog.zeilen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(z[0].startsWith(QStringLiteral("ERROR|SQL-Fehler: "))) << z[0].toStdString();
        EXPECT_TRUE(z[1].startsWith(QStringLiteral("ERROR|SQL-Befehl: "))) << z[1].toStdString();
        EXPECT_EQ(z[2], QStringLiteral("ERROR|%1: Fehler beim Zugriff auf Tabelle %2")
                            .arg(QString::fromUtf8(methode), QString::fromUtf8(tabelle)));
    }

    orvesta::test::TempArbeitsverzeichnis fverz;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    orvesta::test::CLogMitschnitt flog;
};

inline QStringList texte(const QList<CQString>& liste)
{
    QStringList t;
    for (const CQString& s : liste) t << s;
    return t;
}

}  // namespace nachschlage_test

#define NACHSCHLAGE_DATENBANKEN(SUITE)                                                                   \
    INSTANTIATE_TEST_SUITE_P(Datenbanken, SUITE,                                                        \
                             ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,              \
                                               orvesta::test::CZevavTestDatenbank::MariaDB),            \
                             orvesta::test::zevav_art_name)
