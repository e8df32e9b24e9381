// Queries on the user table and the one-time recoding of stored passwords.

#include "tests/users/anmeldung/anmeldung_testhilfe.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/gui/covmisc.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "foundation/steuer/einstellungswerte.h"

using namespace orvesta::test;

namespace {

// Checks the lookups on the user table and the one-time conversion of its stored passwords, on
// each database kind, plus the command word that turns on the hash setting. This helper makes the
// old reversible form, which the rows start with and which the conversion replaces. The lookups
// run against four fixed rows with different rights, groups and module flags. The conversion tests
// then compare the stored text before and after, because a run must convert all rows or none.
CQString hex(const char* klar)
{
    CQString text;
    CQKrypt().hex_kodiere(CQString(klar), text);
    return text;
}

class Abfragen : public CAnmeldeTest {
protected:
    void SetUp() override
    {
        CAnmeldeTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The last text holds one flag per sector, counted from 0, and a blank is stored as NULL.
        // " 1" thus means nothing for sector 0 and yes for sector 1.
        lege_nutzer_an({1, "meier", "W", 7, QString(hex("eins")), " 1"});
        lege_nutzer_an({2, "o'brien", "A", 9, QString(hex("zwei")), "00000"});
        lege_nutzer_an({3, "schulz", "R", 7, QString(), "01"});
        // A row with an empty name must not turn up in any of the lists.
        lege_nutzer_an({4, "", "R", 7, QString()});
        sql(QStringLiteral("UPDATE %1 SET %2=?,%3=? WHERE %4=1")
                .arg(tabelle(e_t_user), spalte(e_t_user, e_us_s_userlang), spalte(e_t_user, e_us_s_telefon),
                     spalte(e_t_user, e_us_r_id)),
            {QStringLiteral("Hans Meier"), QStringLiteral("4711")});
        sql(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=2")
                .arg(tabelle(e_t_user), spalte(e_t_user, e_us_s_email), spalte(e_t_user, e_us_r_id)),
            {QStringLiteral("ob@example.org")});
    }
    // Makes each later UPDATE of one chosen row fail, so a conversion can be broken off after
    // other rows have been written. The two database dialects raise the error in different ways.
    void trigger_bei_id(int id)
    {
        const QString t = tabelle(e_t_user), s = spalte(e_t_user, e_us_r_id);
        if (GetParam() == CBVTestDatenbank::SQLite)
            sql(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON %1 WHEN NEW.%2=%3 BEGIN "
                               "SELECT RAISE(ABORT,'gesperrt'); END")
                    .arg(t, s)
                    .arg(id));
        else
            sql(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON %1 FOR EACH ROW BEGIN IF NEW.%2=%3 THEN "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='gesperrt'; END IF; END")
                    .arg(t, s)
                    .arg(id));
    }
};

TEST_P(Abfragen, AnwenderlisteMitFiltern)
{
    // Without filters the three named users appear in order of name; the row with the empty name
    // is left out.
    EXPECT_EQ(gib_anwenderliste(false, false), QStringList({"meier", "o'brien", "schulz"}));
    setze_modus(1);
    setze_app_modus(99999999u);
    EXPECT_EQ(gib_anwenderliste(true, false), QStringList({"meier", "o'brien", "schulz"}));
    setze_app_modus(1);  // gas: the flag, or the right A
    EXPECT_EQ(gib_anwenderliste(true, false), QStringList({"meier", "o'brien", "schulz"}));
    // Neither meier nor schulz has a flag at position 2, so only o'brien is left. His own flags
    // are all 0: the right "A" alone lets him through.
    setze_app_modus(2);
    EXPECT_EQ(gib_anwenderliste(true, false), QStringList({"o'brien"}));
    setze_app_modus(0);  // NULL flag counts as no
    EXPECT_EQ(gib_anwenderliste(true, false), QStringList({"o'brien"}));
    setze_app_modus(5);  // no flag column: administrators only
    EXPECT_EQ(gib_anwenderliste(true, false), QStringList({"o'brien"}));
    // The second filter uses the group and right of the current user. schulz has group 7 and right
    // "R"; meier shares the group but has the higher right "W" and is left out, and o'brien is in
    // group 9.
    CSessionVars::gib_instanz().setze_int("CUserMan/meine_gruppenid", 7);
    CSessionVars::gib_instanz().setze_int("CUserMan/my_right", 0);
    EXPECT_EQ(gib_anwenderliste(false, true), QStringList({"schulz"}));
}

TEST_P(Abfragen, EinzelwerteUndNamenMitHochkomma)
{
    EXPECT_TRUE(ist_anwender(CQString("o'brien")));
    // Other databases may ignore trailing blanks when they compare texts, so the strict result is
    // only expected from SQLite.
    if (GetParam() == CBVTestDatenbank::SQLite) {
        EXPECT_FALSE(ist_anwender(CQString("o'brien ")));
    }
    EXPECT_FALSE(ist_anwender(CQString("niemand")));
    bool ok = false;
    EXPECT_EQ(gib_anwender_kennwort(CQString("meier"), &ok), hex("eins"));
    EXPECT_TRUE(ok);
    // ok reports whether the read worked, not whether the user exists. An unknown name gives an
    // empty text with true; the dropped table further down gives the same text with false.
    EXPECT_EQ(gib_anwender_kennwort(CQString("niemand"), &ok), CQString());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(o2_server_hat_kennwort(CQString("o'brien")));
    EXPECT_FALSE(o2_server_hat_kennwort(CQString("schulz")));
    EXPECT_EQ(gib_anwender_langname(CQString("meier")), CQString("Hans Meier"));
    EXPECT_EQ(gib_anwender_langname(CQString("niemand")), CQString());
    EXPECT_EQ(gib_anwender_zu_langname(CQString("Hans Meier")), CQString("meier"));
    EXPECT_EQ(gib_anwender_telefon(CQString("meier")), CQString("4711"));
    EXPECT_EQ(gib_anwender_name(CQString("ob@example.org")), CQString("o'brien"));
    EXPECT_EQ(gib_anwender_email(CQString(), e_us_s_email, e_us_s_username), CQString());
    EXPECT_EQ(gib_spaltentitel_anwender(e_us_s_telefon), CQString("Telefon"));
    // The title is only known for columns of the user table; a group column gives an empty text.
    EXPECT_EQ(gib_spaltentitel_anwender(e_gr_s_bezirk), CQString());

    setze_modus(2);
    setze_kundenversion(24);
    // Telephone and long name are added only for this customer version. schulz has neither, and
    // then no stray comma may follow the name.
    EXPECT_EQ(gib_bearbeiter_text(CQString("meier")), CQString("meier, 4711 Hans Meier"));
    EXPECT_EQ(gib_bearbeiter_text(CQString("schulz")), CQString("schulz"));
    setze_kundenversion(0);
    EXPECT_EQ(gib_bearbeiter_text(CQString("meier")), CQString("meier"));

    setze_abteilungsspalte(false);
    // Without the department column the list holds one empty entry instead of being empty.
    EXPECT_EQ(gib_abteilungsliste(), QStringList({""}));

    sql(QStringLiteral("DROP TABLE %1").arg(tabelle(e_t_user)));
    EXPECT_EQ(gib_anwender_kennwort(CQString("meier"), &ok), CQString());
    EXPECT_FALSE(ok);
    // This call has no way to report an error, so a failed read looks like an unknown user.
    EXPECT_FALSE(ist_anwender(CQString("meier")));
    EXPECT_TRUE(gib_anwenderliste(false, false).isEmpty());
}

// The control-system import replaces a fault's user names by the stored
// spelling: letter case does not matter, an exact match wins, anything
// unknown or missing gives an empty text.
TEST_P(Abfragen, BenutzernameAusBvOhneGrossKlein)
{
    lege_nutzer_an({5, QString::fromUtf8("Müller"), "R", 7, QString()});
    // A second row that differs from meier only in case. Both exact spellings must find their own
    // row, while "Meier" fits neither exactly and gives "meier".
    lege_nutzer_an({6, "MEIER", "R", 7, QString()});
    const struct {
        const char* gesucht;
        const char* erwartet;
    } faelle[] = {
        {"SCHULZ", "schulz"}, {"schulz", "schulz"}, {"O'Brien", "o'brien"}, {"MÜLLER", "Müller"},
        {"meier", "meier"},   {"MEIER", "MEIER"},   {"Meier", "meier"},     {"niemand", ""},
        {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gesucht);
        EXPECT_EQ(gib_benutzername_aus_bv(CQString(QString::fromUtf8(f.gesucht))),
                  CQString(QString::fromUtf8(f.erwartet)));
    }
    sql(QStringLiteral("DROP TABLE %1").arg(tabelle(e_t_user)));
    EXPECT_EQ(gib_benutzername_aus_bv(CQString("schulz")), CQString());
}

TEST_P(Abfragen, UmkodierungSchreibtPbkdf2FuerAlleOderKeinen)
{
    EXPECT_EQ(kodiere_anwenderkennwoerter_um(), CQString());
    EXPECT_TRUE(gespeichert("meier").startsWith("pbkdf2-sha256$"));
    EXPECT_TRUE(gespeichert("o'brien").startsWith("pbkdf2-sha256$"));
    // A missing password stays missing. Hashing the empty text here would give the user a stored
    // form where there was none.
    EXPECT_EQ(gespeichert("schulz"), QString());
    EXPECT_TRUE(o2_server_pruefe_kennwort(CQString("meier"), CQString("eins")));
    EXPECT_TRUE(o2_server_pruefe_kennwort(CQString("o'brien"), CQString("zwei")));
    // A second run refuses and changes nothing.
    const QString vorher = gespeichert("meier");
    // Converting twice would hash the hashes and lock everybody out, so the run must recognise the
    // new form and stop.
    EXPECT_EQ(kodiere_anwenderkennwoerter_um(),
              CQString("Die Nutzerpasswörter sind bereits auf die neue Kodierung umgestellt worden."));
    EXPECT_EQ(gespeichert("meier"), vorher);
}

TEST_P(Abfragen, UmkodierungMitNeuerFormOderFehlerAendertNichts)
{
    // One row that already has a hash is enough to stop the run, and meier's old form must be
    // untouched.
    sql(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=3")
            .arg(tabelle(e_t_user), spalte(e_t_user, e_us_s_kennwort), spalte(e_t_user, e_us_r_id)),
        {QString(gib_passwort_hash(CQString("drei")))});
    EXPECT_FALSE(kodiere_anwenderkennwoerter_um().isEmpty());
    EXPECT_EQ(gespeichert("meier"), QString(hex("eins")));

    // Removes the hash again, so that the next run gets past that check and fails only at the
    // trigger.
    sql(QStringLiteral("UPDATE %1 SET %2=NULL WHERE %3=3")
            .arg(tabelle(e_t_user), spalte(e_t_user, e_us_s_kennwort), spalte(e_t_user, e_us_r_id)));
    trigger_bei_id(2);
    // The trigger stops the run at id 2, after id 1 has been converted. Both rows must show their
    // old text, which needs one transaction around the whole run.
    EXPECT_EQ(kodiere_anwenderkennwoerter_um(), CQString("Fehler beim Zugriff auf Anwendertabelle !"));
    // meier was written before the failure and is rolled back.
    EXPECT_EQ(gespeichert("meier"), QString(hex("eins")));
    EXPECT_EQ(gespeichert("o'brien"), QString(hex("zwei")));
}

// The command word works before anything else has registered the setting.
TEST(Kodierungsworte, SteuerwortSchaltetHashformEin)
{
    // The program name alone is no command word, so nothing is done and the result is false.
    EXPECT_FALSE(fuehre_kodierungsworte_aus({QStringLiteral("OrvestaQt")}));
    EXPECT_TRUE(fuehre_kodierungsworte_aus(
        {QStringLiteral("OrvestaQt"), QStringLiteral("convertencryptionmode_steuer")}));
    EXPECT_EQ(gib_ebool_einstellung("/Orvesta/Hash_verschluesselung"), E_JA);
    // The setting belongs to the process and not to this test, so it is put back to "not set".
    setze_einstellung_wert("/Orvesta/Hash_verschluesselung", E_NICHT_GESETZT);
}

// Applies to the parameterised suite only; the command word test above needs no database and runs
// once.
INSTANTIATE_TEST_SUITE_P(Anmeldung, Abfragen, ANMELDE_ARTEN, bv_art_name);

}  // namespace
