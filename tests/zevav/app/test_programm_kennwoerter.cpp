// The conversions of the stored passwords requested at start-up: the nine
// settings between the old and the new form, the user passwords, the
// setting of the form in use, and the refusals.
#include "foundation/core/sessionvars.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/app/programm_kennwoerter.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using orvesta::test::CBVMeldungen;

// Returns klar in hex coding, the old form of a stored password in these tests. hex_kodiere fills
// its second argument, so a local takes the result. A value that still equals hex(...) after a run
// was left alone.
CQString hex(const QString& klar)
{
    CQString text;
    CQKrypt().hex_kodiere(CQString(klar), text);
    return text;
}

// Each test starts with every registered password setting and one user in the old form, with the
// marker setting at no, an administrator and an empty message record. Tests then call lauf() and
// compare the stored values, the user row, the marker and the messages.
class ProgrammKennwoerter : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // The settings have to be registered before the key loop below, which keeps just those
        // keys for which a control variable is found.
        registriere_strom_einstellungen();
        erzeuge_anmelde_einstellungen();
        ASSERT_TRUE(fbv.ist_bereit()) << fbv.gib_fehler().toStdString();
        // Messages from building the fixture must not count: some tests expect no text at all,
        // others compare the critical list exactly.
        fmeldungen.texte.clear();
        fmeldungen.kritisch.clear();
        fmeldungen.warnungen.clear();
        for (const QString& s : gib_gespeicherte_kennwort_schluessel())
            if (CVariableBasis::gib_steuervariable(s.toStdString())) fschluessel << s;
        // The tests address these two keys by name. Without the checks a missing registration
        // would shrink fschluessel, and loops over it would pass without testing anything.
        ASSERT_TRUE(fschluessel.contains(QStringLiteral("/Database/DB-Passwort")));
        ASSERT_TRUE(fschluessel.contains(QStringLiteral("/BV-DB/DB-Passwort")));
        // Each setting gets its own plain text, for example "klar /BV-DB/DB-Passwort", so a value
        // stored under the wrong key shows up when it is read back.
        for (const QString& s : fschluessel) setze(s, hex(QStringLiteral("klar ") + s));
        // The marker has to agree with the hex values just stored; the tests take a yes afterwards
        // as the work of the run.
        setze_einstellung_wert("/Orvesta/Hash_verschluesselung", E_NEIN);
        // The desktop program is a client of the server.
        fmodus_vorher = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        CUserMan::setze_b_admin(true);
        const auto spalte = [&](unsigned t, unsigned s) { return fbv.bv()->gib_spaltenname(t, s); };
        // The one user row, with the password "eins" in the old form. Table and column names come
        // from the database object, so the statement does not depend on their spelling.
        ASSERT_TRUE(fbv.sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6) VALUES (?,?,?,?,?)")
                                .arg(fbv.bv()->gib_tabellenname(e_t_user), spalte(e_t_user, e_us_r_id),
                                     spalte(e_t_user, e_us_s_username), spalte(e_t_user, e_us_s_right),
                                     spalte(e_t_user, e_us_g_ggid), spalte(e_t_user, e_us_s_kennwort)),
                            {1, QStringLiteral("meier"), QStringLiteral("A"), 7, QString(hex("eins"))}));
    }
    // The administrator flag and the session mode live outside the fixture and would otherwise
    // carry over into later tests in the same process.
    void TearDown() override
    {
        CUserMan::setze_b_admin(false);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus_vorher);
    }

    static void setze(const QString& s, const CQString& wert) { setze_einstellung_wert(s.toStdString(), wert); }
    static CQString wert(const QString& s) { return gib_text_einstellung(s.toStdString()); }
    // Snapshot of the stored text per key. Two equal snapshots mean that the stored form itself is
    // unchanged, which is stricter than decrypting to the same plain text.
    std::map<QString, CQString> alle() const
    {
        std::map<QString, CQString> m;
        for (const QString& s : fschluessel) m[s] = wert(s);
        return m;
    }
    // Reads the password of the first user row as stored. A failed query or an empty table gives
    // "-", which matches neither the hex form nor the hash prefix, so the comparisons fail
    // visibly.
    QString nutzerkennwort() const
    {
        QSqlQuery q(fbv.db()->gib_qsqldatabase());
        q.exec(QStringLiteral("SELECT %1 FROM %2")
                   .arg(fbv.bv()->gib_spaltenname(e_t_user, e_us_s_kennwort), fbv.bv()->gib_tabellenname(e_t_user)));
        return q.next() ? q.value(0).toString() : QStringLiteral("-");
    }
    // Turns a list of positions into the five flags: {0, 1} becomes true, true, false, false,
    // false. Positions must lie between 0 and 4, as they index the array directly.
    static void lauf(std::initializer_list<int> gesetzt, bool angemeldet = true)
    {
        bool flags[5] = {false, false, false, false, false};
        for (int i : gesetzt) flags[i] = true;
        konvertiere_gespeicherte_kennwoerter(flags, angemeldet);
    }

    // Made before the database, so that no box of its set-up waits for a user.
    CBVMeldungen fmeldungen;
    orvesta::test::CBoxSchliesser fboxen;
    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBVTestDatenbank fbv;
    // The registered subset of the password keys, filled in SetUp; alle() and the loops in the
    // tests cover just these.
    QStringList fschluessel;
    int fmodus_vorher = 0;
};

TEST_F(ProgrammKennwoerter, AllesUmstellen)
{
    lauf({0});
    EXPECT_TRUE(fmeldungen.texte.isEmpty()) << fmeldungen.texte.join('|').toStdString();
    for (const QString& s : fschluessel) {
        // Two checks belong together: the value is no longer hex, and it still decrypts to its own
        // plain text. The first alone would also accept a destroyed password.
        EXPECT_FALSE(CQKrypt::ist_hex_kodiert(wert(s).toStdString())) << s.toStdString();
        EXPECT_EQ(lies_geheimnis(wert(s)), CQString(QStringLiteral("klar ") + s)) << s.toStdString();
    }
    // A user password becomes a PBKDF2 hash, which cannot be turned back, so the test can look
    // only at the prefix, unlike the settings above.
    EXPECT_TRUE(nutzerkennwort().startsWith(QStringLiteral("pbkdf2-sha256$"))) << nutzerkennwort().toStdString();
    EXPECT_TRUE(einstellung_ist_ja("/Orvesta/Hash_verschluesselung"));
}

// Flag 1 covers the settings alone: the user row keeps its hex form and the marker stays at no.
TEST_F(ProgrammKennwoerter, NurDatenbankkennwoerterUndLeeresBleibtLeer)
{
    // An empty password means none is set. It has to stay empty and not become the encrypted form
    // of an empty text.
    setze(QStringLiteral("/Database/DB-Passwort"), CQString());
    lauf({1});
    EXPECT_EQ(wert(QStringLiteral("/Database/DB-Passwort")), CQString());
    EXPECT_EQ(lies_geheimnis(wert(QStringLiteral("/BV-DB/DB-Passwort"))), CQString("klar /BV-DB/DB-Passwort"));
    EXPECT_EQ(nutzerkennwort(), QString(hex("eins")));
    EXPECT_FALSE(einstellung_ist_ja("/Orvesta/Hash_verschluesselung"));
}

TEST_F(ProgrammKennwoerter, SchonUmgestelltAendertNichts)
{
    // One setting in the new form is enough to refuse the whole run: the others, still in hex, the
    // user row and the marker all stay as they were.
    setze(QStringLiteral("/BV-DB/DB-Passwort"), verschluessele_passwort(CQString("neu")));
    const auto vorher = alle();
    lauf({0});
    EXPECT_EQ(alle(), vorher);
    EXPECT_EQ(fmeldungen.kritisch,
              QStringList{"Die Datenbankpasswörter sind bereits auf die neue Kodierung umgestellt worden."});
    EXPECT_EQ(nutzerkennwort(), QString(hex("eins")));
    EXPECT_FALSE(einstellung_ist_ja("/Orvesta/Hash_verschluesselung"));
}

TEST_F(ProgrammKennwoerter, ZweiFlagsStellenEinmalUm)
{
    // Both flags ask for the settings. Whichever is handled second finds them converted and is
    // refused, hence exactly one message.
    lauf({0, 1});
    const auto danach = alle();
    EXPECT_EQ(fmeldungen.kritisch,
              QStringList{"Die Datenbankpasswörter sind bereits auf die neue Kodierung umgestellt worden."});
    // Decrypting once must give the plain text; after a double conversion it would give another
    // encrypted text.
    EXPECT_EQ(lies_geheimnis(danach.at(QStringLiteral("/Database/DB-Passwort"))),
              CQString("klar /Database/DB-Passwort"));
}

TEST_F(ProgrammKennwoerter, MarkierungAlleinNurMitNeuerForm)
{
    // Marked while the passwords are still in the old form, they could no
    // longer be read.
    lauf({3});
    EXPECT_FALSE(einstellung_ist_ja("/Orvesta/Hash_verschluesselung"));
    EXPECT_EQ(fmeldungen.kritisch, QStringList{"Die Datenbankpasswörter sind noch in der alten Kodierung."});

    // Now the settings are in the new form except for one empty value, which does not count as old
    // and so does not block the marker.
    for (const QString& s : fschluessel) setze(s, verschluessele_passwort(CQString("x")));
    setze(QStringLiteral("/Database/DB-Passwort"), CQString());
    const auto vorher = alle();
    lauf({3});
    EXPECT_TRUE(einstellung_ist_ja("/Orvesta/Hash_verschluesselung"));
    // Flag 3 sets the marker alone; encrypting the passwords again would change the snapshot.
    EXPECT_EQ(alle(), vorher);
}

TEST_F(ProgrammKennwoerter, RueckkehrZurAltenFormVerweigert)
{
    lauf({0});
    const auto vorher = alle();
    // Cleared so that the single message counted below can come only from the second run.
    fmeldungen.kritisch.clear();
    lauf({4});
    EXPECT_EQ(alle(), vorher);
    EXPECT_TRUE(einstellung_ist_ja("/Orvesta/Hash_verschluesselung"));
    ASSERT_EQ(fmeldungen.kritisch.size(), 1);
    EXPECT_TRUE(fmeldungen.kritisch.front().contains(QStringLiteral("schwächer"))) << fmeldungen.kritisch.front().toStdString();
}

TEST_F(ProgrammKennwoerter, NurFuerAngemeldetenAdministrator)
{
    const auto vorher = alle();
    // Each pass lacks exactly one condition: first a logged-in user without administrator rights,
    // then an administrator who is not logged in.
    for (const bool admin : {false, true}) {
        CUserMan::setze_b_admin(admin);
        fmeldungen.kritisch.clear();
        lauf({0, 1, 2, 3}, /*angemeldet=*/admin ? false : true);
        EXPECT_EQ(alle(), vorher);
        EXPECT_EQ(nutzerkennwort(), QString(hex("eins")));
        EXPECT_FALSE(einstellung_ist_ja("/Orvesta/Hash_verschluesselung"));
        // Four flags are set but one message appears, so the refusal covers the whole request and
        // is not repeated per flag.
        EXPECT_EQ(fmeldungen.kritisch.size(), 1);
    }
}

TEST_F(ProgrammKennwoerter, OhneFlagsNichts)
{
    const auto vorher = alle();
    // Not being logged in is reported only when a conversion is requested; an ordinary start must
    // stay silent.
    lauf({}, false);
    EXPECT_EQ(alle(), vorher);
    EXPECT_TRUE(fmeldungen.texte.isEmpty());
}

}  // namespace
