// The control-system database object: the header of its SQL command script
// by database kind, and that the object lives exactly as long as the open
// connection, so that the SQL job writes nothing without one.
#include "einstellungen_testhilfen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/meldung.h"
#include "zevav/app/cnlsdatabase.h"
#include "zevav/app/einstellungen_nls.h"

#include <QDir>

namespace {

using orvesta::test::EinstellungenTest;
using orvesta::test::setze_wert;

// Keeps the job lines ("kind|text"), registered with no log group.
class CJobLog : public CQLogBase {
public:
    // The using declarations below keep the base class overloads visible, which the overrides of
    // the same names would otherwise hide.
    CJobLog() : CQLogBase(false) {}
    using CQLogBase::schreibe_titelzeile;
    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;
    // This and the next four overrides drop their input, so zeilen holds nothing but what arrives
    // through neue_textzeile.
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString&, const int&) override {}
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    // The kind goes in front of the text, so a line "-- REM" of kind 0 is kept as "0|-- REM" and
    // one comparison covers both.
    void neue_textzeile(const CQString& text, int art) override { zeilen << QString::number(art) + "|" + text; }
    QStringList zeilen;
};

const char* const TITEL = "SQL commands in order to create the TYVOK DailyEvent database tables";

TEST(NlsDatenbankobjekt, KopfNachDatenbankart)
{
    const struct {
        const char* treiber;
        int typ;
    } faelle[] = {{"QSQLITE", eSQLite}, {"QMYSQL", eMySQL}, {"QOCI", eOracle}, {"QTDS7", eMSSQL}, {"", eKeineAngabe}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.treiber);
        // The type number becomes part of the name, so the rounds do not share one. The loop makes
        // no open call: the header needs only the driver.
        CCDataBase verbindung(CQString(f.treiber), CQString("NLS_Database"),
                              CQString(QStringLiteral("nls_kopf_%1").arg(f.typ)), false);
        CNLSDataBase objekt(&verbindung);
        CJobLog log;
        objekt.zeige_sql_befehle(&log, CQString(TITEL));
        const QString art = QString(gib_treiber_beschreibung(f.typ));
        const QStringList erwartet = {QString("0|-- REM ") + TITEL, "0|-- REM Art der Datenbank: " + art + " ",
                                      "0|-- REM", "0|-- REM", "0|-- REM"};
        // Comparing the whole list fixes the order and the number of lines too, including the
        // blank after the database kind.
        EXPECT_EQ(log.zeilen, erwartet);
    }
}

TEST(NlsDatenbankobjekt, OhneVerbindungKeineAngabe)
{
    // A null connection is permitted and is reported as eKeineAngabe; the header keeps its five
    // lines.
    CNLSDataBase objekt(nullptr);
    CJobLog log;
    objekt.zeige_sql_befehle(&log, CQString(""));
    ASSERT_EQ(log.zeilen.size(), 5);
    EXPECT_EQ(log.zeilen.at(0), QString("0|-- REM "));
    EXPECT_EQ(log.zeilen.at(1), "0|-- REM Art der Datenbank: " + QString(gib_treiber_beschreibung(eKeineAngabe)) + " ");
}

class NlsSqlAuftrag : public EinstellungenTest {
protected:
    void TearDown() override
    {
        // The connection is held outside the fixture, so it is closed here, before the base class
        // undoes its own set-up.
        schliesse_nls_datenbank();
        EinstellungenTest::TearDown();
    }
};

TEST_F(NlsSqlAuftrag, SchreibtNurBeiOffenerVerbindungUndInModusNull)
{
    CJobLog ohne;
    // Mode 0 is the writing mode, so only the missing connection keeps this log empty.
    schreibe_nls_sql_befehle(&ohne, 0, CQString(TITEL));
    EXPECT_TRUE(ohne.zeilen.isEmpty());
    EXPECT_EQ(gib_nls_datenbankobjekt(), nullptr);

    setze_wert("/NLS_Database/DB-Treiber", "QSQLITE");
    setze_wert("/NLS_Database/DB-Name", QDir::current().absoluteFilePath("nls.sqlite").toUtf8().constData());
    ASSERT_TRUE(oeffne_nls_datenbank());
    CNLSDataBase* erstes = gib_nls_datenbankobjekt();
    ASSERT_NE(erstes, nullptr);
    // The object works on the very connection that gib_nls_datenbank returns, not on one of its
    // own.
    EXPECT_EQ(erstes->gib_verbindung(), gib_nls_datenbank());

    CJobLog anderer_modus;
    // The connection is open now, so the empty log comes from mode 1 alone.
    schreibe_nls_sql_befehle(&anderer_modus, 1, CQString(TITEL));
    EXPECT_TRUE(anderer_modus.zeilen.isEmpty());
    CJobLog offen;
    schreibe_nls_sql_befehle(&offen, 0, CQString(TITEL));
    ASSERT_EQ(offen.zeilen.size(), 5);
    EXPECT_EQ(offen.zeilen.at(1), "0|-- REM Art der Datenbank: " + QString(gib_treiber_beschreibung(eSQLite)) + " ");

    // A fresh connection gets a fresh object; closing leaves none.
    ASSERT_TRUE(oeffne_nls_datenbank());
    // The second open came without a close in between. The pointer in erstes belongs to the
    // replaced connection and is not used from here on.
    ASSERT_NE(gib_nls_datenbankobjekt(), nullptr);
    EXPECT_EQ(gib_nls_datenbankobjekt()->gib_verbindung(), gib_nls_datenbank());
    schliesse_nls_datenbank();
    EXPECT_EQ(gib_nls_datenbankobjekt(), nullptr);

    // A failed open leaves neither the earlier connection nor its object.
    ASSERT_TRUE(oeffne_nls_datenbank());
    // Nothing creates the folder "fehlt". SQLite creates a missing database file but not a missing
    // directory, so this open has to fail.
    setze_wert("/NLS_Database/DB-Name", QDir::current().absoluteFilePath("fehlt/nls.sqlite").toUtf8().constData());
    EXPECT_FALSE(oeffne_nls_datenbank());
    EXPECT_FALSE(ist_nls_datenbank_offen());
    EXPECT_EQ(gib_nls_datenbankobjekt(), nullptr);
    CJobLog geschlossen;
    // Mode 0 once more: after the failed open the job behaves as it did before the first one.
    schreibe_nls_sql_befehle(&geschlossen, 0, CQString(TITEL));
    EXPECT_TRUE(geschlossen.zeilen.isEmpty());
}

}  // namespace
