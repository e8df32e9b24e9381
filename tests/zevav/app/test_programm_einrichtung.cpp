// Pieces of the set-up after login: the help menu by customer version and
// the connection of the user-management database.
#include "foundation/db/cqkrypt.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/app/programm_einrichtung.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

namespace {

// Checks two parts of the set-up after login: which help menu entries a customer version gets, and
// how the user-management database takes over the main database's connection. The menu test
// compares plain return values. The connection tests work on the global settings: SetUp fills the
// /Database group, the test prepares /BV-DB, and uebernimm_datenbankverbindung() decides by the
// /BV-DB name whether to copy.
TEST(ProgrammEinrichtung, Hilfemenue)
{
    const QStringList voll{"Manual", "FNN Anleitung", "Kennziffernverzeichnis", "%1 im Web", "%1 Bugreport", "Info"};
    // Versions 91 and 92 get the short menu, 92 even with the Austrian flag set. Otherwise the
    // flag adds "OE Anleitung" after the key-figure directory; version 20 also lacks the FNN
    // manual, which 25 keeps. The "%1" is still unfilled in the returned list.
    const struct {
        unsigned version;
        bool oesterreich;
        QStringList eintraege;
    } faelle[] = {
        {0, false, voll},
        {91, false, {"Manual", "Info"}},
        {92, true, {"Manual", "Info"}},
        {20, true, {"Manual", "Kennziffernverzeichnis", "OE Anleitung", "%1 im Web", "%1 Bugreport", "Info"}},
        {25, true,
         {"Manual", "FNN Anleitung", "Kennziffernverzeichnis", "OE Anleitung", "%1 im Web", "%1 Bugreport", "Info"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(gib_hilfemenue_eintraege(f.version, f.oesterreich), f.eintraege) << f.version;
}

class ProgrammVerbindung : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        setze_einstellung_wert("/Database/DB-Name", CQString("strom"));
        setze_einstellung_wert("/Database/DB-Host", CQString("db.example"));
        setze_einstellung_wert("/Database/DB-User", CQString("orv"));
        setze_einstellung_wert("/Database/DB-Treiber", CQString("QMYSQL"));
        setze_einstellung_wert("/Database/DB-Port", 3307u);
        CQString alt;
        // The source password is stored in the hex form, so that the test can tell whether the
        // copy changes its form.
        CQKrypt().hex_kodiere(CQString("geheim"), alt);
        setze_einstellung_wert("/Database/DB-Passwort", alt);
    }
    void TearDown() override
    {
        for (const char* s : {"/BV-DB/DB-Name", "/BV-DB/DB-Host", "/BV-DB/DB-User", "/BV-DB/DB-Treiber", "/BV-DB/DB-Passwort"})
            setze_einstellung_wert(s, CQString());
    }
};

TEST_F(ProgrammVerbindung, LeereBenutzerdatenbankUebernimmtDieVerbindung)
{
    // The empty name is what triggers the takeover.
    setze_einstellung_wert("/BV-DB/DB-Name", CQString());
    uebernimm_datenbankverbindung();
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Name"), CQString("strom"));
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Host"), CQString("db.example"));
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-User"), CQString("orv"));
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Treiber"), CQString("QMYSQL"));
    EXPECT_EQ(gib_uint_einstellung("/BV-DB/DB-Port"), 3307u);
    const CQString passwort = gib_text_einstellung("/BV-DB/DB-Passwort");
    // The copy is no longer in the hex form, so comparing the two stored texts would not work; the
    // check is that lies_geheimnis() still returns the same password.
    EXPECT_FALSE(CQKrypt::ist_hex_kodiert(passwort.toStdString()));
    EXPECT_EQ(lies_geheimnis(passwort), CQString("geheim"));
}

TEST_F(ProgrammVerbindung, EigeneVerbindungBleibt)
{
    setze_einstellung_wert("/BV-DB/DB-Name", CQString("bv"));
    setze_einstellung_wert("/BV-DB/DB-Host", CQString("andere"));
    // Far above the highest TCP port, 65535, and different from 3307: the value must come back
    // unchanged, neither replaced nor corrected.
    setze_einstellung_wert("/BV-DB/DB-Port", 99999999u);
    uebernimm_datenbankverbindung();
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Name"), CQString("bv"));
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Host"), CQString("andere"));
    // With a name of its own the connection is left alone as a whole; an empty field such as the
    // password is not filled from /Database.
    EXPECT_EQ(gib_text_einstellung("/BV-DB/DB-Passwort"), CQString());
    EXPECT_EQ(gib_uint_einstellung("/BV-DB/DB-Port"), 99999999u);
}

}  // namespace
