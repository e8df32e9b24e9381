// The libraries the system is built on are found, link and work here.
#include "tests/support/testhilfen.h"

#include <QLibraryInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QXmlQuery>
#include <QDomDocument>

#include <log4cpp/Category.hh>
#include <log4cpp/FileAppender.hh>
#include <log4cpp/PatternLayout.hh>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <unzip.h>
#include <zip.h>

#include <clocale>
#include <cstdio>

using orvesta::test::ImTempVerzeichnis;

// Gives the libraries small, known inputs and compares the results, so that a missing driver, a
// wrong version or a broken link shows up by itself. The tests share no data; those that write
// files use the temporary folder of ImTempVerzeichnis.
TEST(Bibliotheken, QtIstVersion515)
{
    // The macros come from the headers, so this checks the version compiled against, not the
    // library loaded at run time.
    EXPECT_EQ(QT_VERSION_MAJOR, 5);
    EXPECT_EQ(QT_VERSION_MINOR, 15);
}

TEST(Bibliotheken, ZahlenformatIstUnabhaengigVomGebietsschema)
{
    // A null locale only asks for the current one. On Unix, QApplication takes over the locale of
    // the environment, and a German one would print "1,25" below.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 1.25);
    EXPECT_STREQ(text, "1.25");
}

TEST(Bibliotheken, SqlTreiberSindDa)
{
    const QStringList treiber = QSqlDatabase::drivers();
    for (const char* name : {"QSQLITE", "QMYSQL", "QODBC"})
        EXPECT_TRUE(treiber.contains(name)) << name << " fehlt in " << treiber.join(",").toStdString();
}

TEST(Bibliotheken, SqliteMitGebundenenWerten)
{
    {
        // The inner block ends the life of db and q before removeDatabase; a connection still in
        // use would draw a warning and leave its queries unusable.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "build_sqlite");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)"));
        ASSERT_TRUE(q.prepare("INSERT INTO t (name) VALUES (?)"));
        // Pasted into the statement, the apostrophe would end the literal; as a bound value the
        // text comes back unchanged.
        q.addBindValue(QString("O'Brien; DROP TABLE t"));
        ASSERT_TRUE(q.exec());
        ASSERT_TRUE(q.exec("SELECT name FROM t"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "O'Brien; DROP TABLE t");
    }
    QSqlDatabase::removeDatabase("build_sqlite");
}

TEST(Bibliotheken, XmlUndXQuery)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QString("<netz><stoerung nr=\"4\"/></netz>")));
    EXPECT_EQ(doc.documentElement().firstChildElement("stoerung").attribute("nr"), "4");

    QXmlQuery query;
    query.setQuery("string-join(for $i in 1 to 3 return string($i), ',')");
    QString ergebnis;
    ASSERT_TRUE(query.evaluateTo(&ergebnis));
    // The serialised result may end in a newline, hence trimmed.
    EXPECT_EQ(ergebnis.trimmed(), "1,2,3");
}

TEST_F(ImTempVerzeichnis, Log4cppSchreibtInDatei)
{
    const std::string datei = fverz.pfad("test.log");
    // The appender takes ownership of the layout and the category that of the appender, so neither
    // is deleted here.
    auto* appender = new log4cpp::FileAppender("build_datei", datei);
    auto* layout = new log4cpp::PatternLayout();
    layout->setConversionPattern("%p %m%n");
    appender->setLayout(layout);
    log4cpp::Category& cat = log4cpp::Category::getInstance("orvesta.buildcheck");
    // Otherwise the message would also go to the appenders of the parent categories.
    cat.setAdditivity(false);
    cat.addAppender(appender);
    cat.setPriority(log4cpp::Priority::DEBUG);
    cat.error("Störung %d", 17);
    // Deletes the appender and so closes the file before it is read.
    cat.removeAllAppenders();
    EXPECT_EQ(orvesta::test::lese_datei(datei), "ERROR Störung 17\n");
}

TEST_F(ImTempVerzeichnis, MinizipSchreibtUndLiestArchiv)
{
    const std::string archiv = fverz.pfad("a.zip");
    const std::string inhalt = "Zeile 1\nZeile 2\n";
    zipFile z = zipOpen64(archiv.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(zipOpenNewFileInZip64(z, "daten/eins.txt", nullptr, nullptr, 0, nullptr, 0,
                                    nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(z, inhalt.data(), unsigned(inhalt.size())), ZIP_OK);
    zipCloseFileInZip(z);
    // Writes the central directory; without it unzOpen64 could not read the archive.
    zipClose(z, nullptr);

    unzFile u = unzOpen64(archiv.c_str());
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(unzLocateFile(u, "daten/eins.txt", 1), UNZ_OK);
    ASSERT_EQ(unzOpenCurrentFile(u), UNZ_OK);
    char puffer[64] = {};
    // Gives the number of bytes read, here 16, or a negative error code. The comparison below
    // turns an error into an empty string, since a negative length would become a huge one.
    const int n = unzReadCurrentFile(u, puffer, sizeof puffer);
    unzCloseCurrentFile(u);
    unzClose(u);
    EXPECT_EQ(std::string(puffer, n > 0 ? n : 0), inhalt);
}

TEST(Bibliotheken, OpenSslPbkdf2UndZufall)
{
    // PBKDF2-HMAC-SHA256, password "password", salt "salt", 1 iteration.
    unsigned char out[32];
    // The lengths 8 and 4 leave out the terminating zeros; success is exactly 1.
    ASSERT_EQ(PKCS5_PBKDF2_HMAC("password", 8, reinterpret_cast<const unsigned char*>("salt"), 4,
                                1, EVP_sha256(), sizeof out, out),
              1);
    static const unsigned char erwartet[32] = {
        0x12, 0x0f, 0xb6, 0xcf, 0xfc, 0xf8, 0xb3, 0x2c, 0x43, 0xe7, 0x22, 0x52, 0x56, 0xc4, 0xf8, 0x37,
        0xa8, 0x65, 0x48, 0xc9, 0x2c, 0xcc, 0x35, 0x48, 0x08, 0x05, 0x98, 0x7c, 0xb7, 0x0b, 0xe1, 0x7b};
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 32),
              std::string(reinterpret_cast<const char*>(erwartet), 32));

    unsigned char zufall[16];
    // Random bytes have no expected value, so only the return code is checked.
    EXPECT_EQ(RAND_bytes(zufall, sizeof zufall), 1);
}
