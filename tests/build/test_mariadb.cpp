// The private MariaDB test server answers through Qt's QMYSQL driver.
#include "tests/support/testhilfen.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Sends a text with an umlaut through a bound INSERT to the test server and reads it back, which
// checks driver, server and character set together.
TEST(MariaDb, TestserverMitGebundenenWerten)
{
    ORVESTA_BRAUCHT_MARIADB(zugang);
    (void)zugang;
    std::string fehler;
    {
        ASSERT_TRUE(orvesta::test::oeffne_mariadb("build_mariadb", &fehler)) << fehler;
        QSqlDatabase db = QSqlDatabase::database("build_mariadb");
        QSqlQuery q(db);
        // A temporary table belongs to this connection and vanishes with it, so repeated runs do
        // not collide.
        ASSERT_TRUE(q.exec("CREATE TEMPORARY TABLE t (id INT AUTO_INCREMENT PRIMARY KEY, "
                           "name VARCHAR(64))"))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(q.prepare("INSERT INTO t (name) VALUES (?)"));
        q.addBindValue(QString("Umspannwerk Süd"));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec("SELECT name FROM t"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "Umspannwerk Süd");
    }
    // Comes after the block, when db and q no longer use the connection.
    QSqlDatabase::removeDatabase("build_mariadb");
}
