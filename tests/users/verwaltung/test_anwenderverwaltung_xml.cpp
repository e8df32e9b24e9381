/*
 * Exports groups and users from a test database to XML, imports such files, and checks the rows,
 * the returned counts and the collected messages. The import returns the numbers of newly stored
 * groups and users as a pair, in that order. The fixture AnwenderXml opens the database and
 * inserts and reads rows by table and column identifiers; its parameterized tests run on SQLite
 * and MariaDB, those of the derived suite on SQLite only. These tests call oeffne() before they
 * touch the database and end when it fails. The program's group list lives outside the database,
 * so it is cleared along with it.
 */
#include "users/verwaltung/anwenderverwaltung_xml.h"
#include "foundation/einstellungen/anmeldung.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/benutzerschluessel.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/cqfehler.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/users/verwaltung/verwaltung_testhilfen.h"
#include "users/rechte/caclgroup.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <map>

namespace {

using orvesta::test::bv_art_name;
using orvesta::test::CBVTestDatenbank;
using orvesta::test::CMeldungsSammler;

// One row of a table as column name -> text.
using CZeile = std::map<QString, QString>;

class AnwenderXml : public orvesta::test::ImTempVerzeichnis,
                    public ::testing::WithParamInterface<CBVTestDatenbank::EArt> {
public:
    void TearDown() override
    {
        fdb.reset();
        // The group list belongs to the whole program and could keep names and ids from the closed
        // database; the next test might then find a group that its own database lacks.
        CAclGroup::loesche_gruppenliste();
    }

    // False (test skipped or failed) when the database is not there.
    bool oeffne()
    {
        // make_unique builds the new database before the assignment destroys an old one, so a test
        // that opens a second database resets fdb first.
        fdb = std::make_unique<CBVTestDatenbank>(GetParam());
        if (!fdb->ist_bereit()) {
            // When mariadb_zugang() yields nothing, the MariaDB run ends here without recording a
            // failure. In every other case a database that is not ready counts as a failure.
            if (GetParam() == CBVTestDatenbank::MariaDB && !orvesta::test::mariadb_zugang())
                return false;
            ADD_FAILURE() << fdb->gib_fehler().toStdString();
            return false;
        }
        return true;
    }

    QString tab(unsigned t) const { return fdb->bv()->gib_tabellenname(t); }
    QString spalte(unsigned t, unsigned s) const { return fdb->bv()->gib_spaltenname(t, s); }

    // Inserts a row with bound values; columns by identifier.
    void fuege_ein(unsigned t, const std::vector<std::pair<unsigned, QVariant>>& werte)
    {
        // For a group with id 1 and name Allein this gives two column names and the markers ?,?.
        // The values are bound by position, in the same order as the columns, so a text such as
        // O'Brien needs no quoting. A failed ASSERT leaves only this function, not the test that
        // called it.
        QStringList spalten;
        QStringList marken;
        for (const auto& wert : werte) {
            spalten << spalte(t, wert.first);
            marken << QStringLiteral("?");
        }
        QSqlQuery abfrage(fdb->db()->gib_qsqldatabase());
        ASSERT_TRUE(abfrage.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(tab(t), spalten.join(','), marken.join(','))));
        for (const auto& wert : werte) abfrage.addBindValue(wert.second);
        ASSERT_TRUE(abfrage.exec());
    }

    // The sort column makes a row's index predictable for the caller. NULL becomes an empty text,
    // and a failed query is recorded and gives an empty list.
    std::vector<CZeile> lese(unsigned t, unsigned sortierung)
    {
        std::vector<CZeile> zeilen;
        QSqlQuery abfrage(fdb->db()->gib_qsqldatabase());
        EXPECT_TRUE(abfrage.exec(
            QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tab(t), spalte(t, sortierung))));
        while (abfrage.next()) {
            CZeile zeile;
            // Databases may report column names in different case, so they are stored in lower
            // case and feld() looks them up the same way.
            for (int i = 0; i < abfrage.record().count(); ++i)
                zeile[abfrage.record().fieldName(i).toLower()] = abfrage.value(i).toString();
            zeilen.push_back(zeile);
        }
        return zeilen;
    }

    QString feld(const CZeile& zeile, unsigned t, unsigned s) const
    {
        // The substitute text for a missing column keeps it apart from one that exists but is
        // empty. operator[] would insert an entry and cannot be used on a const map.
        const auto gefunden = zeile.find(spalte(t, s).toLower());
        return gefunden == zeile.end() ? QStringLiteral("<fehlt>") : gefunden->second;
    }

    void schreibe(const QString& name, const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad(name.toStdString()), inhalt);
    }

    std::unique_ptr<CBVTestDatenbank> fdb;
};

// Two groups and two users; the first user with the PBKDF2 form, the second
// with the older reversible form and no module flags.
void fuelle_quelle(AnwenderXml& t)
{
    // The ids 1 and 2 are what the users below refer to in e_us_g_ggid. Both groups carry
    // characters that matter in XML: an ampersand in this one, angle brackets in the second.
    t.fuege_ein(e_t_groups, {{e_gr_r_id, 1},
                             {e_gr_s_grpname, "Leitstelle Nord"},
                             {e_gr_s_bezirk, "Nord & Ost"},
                             {e_gr_s_telefon, "0421 1"}});
    t.fuege_ein(e_t_groups, {{e_gr_r_id, 2}, {e_gr_s_grpname, "O'Brien <Team>"}});
    // The module flags alternate 1, 0, 1, 0, 1, so swapping two neighbouring columns would no
    // longer give 10101 after the round trip.
    t.fuege_ein(e_t_user,
                {{e_us_r_id, 1},
                 {e_us_g_ggid, 1},
                 {e_us_s_username, "meier"},
                 {e_us_s_kennwort, QString(erzeuge_kennwort_hash(CQString("geheim"), 1000))},
                 {e_us_s_right, "A"},
                 {e_us_s_userlang, "Hans Meier"},
                 {e_us_s_abteilung, "Netz"},
                 {e_us_s_telefon, "123"},
                 {e_us_s_telefax, "124"},
                 {e_us_s_email, "meier@example.org"},
                 {e_us_b_zevav, "1"},
                 {e_us_b_gas, "0"},
                 {e_us_b_wasser, "1"},
                 {e_us_b_fernwaerme, "0"},
                 {e_us_b_abwasser, "1"},
                 {e_us_s_bemerkung, "Bemerkung <mit> & Zeichen"}});
    t.fuege_ein(e_t_user, {{e_us_r_id, 2},
                           {e_us_g_ggid, 2},
                           {e_us_s_username, "schulz"},
                           {e_us_s_kennwort, QString(verschluessele_passwort(CQString("altesKW")))},
                           {e_us_s_right, "R"}});
}

TEST_P(AnwenderXml, RundreiseInLeereDatenbank)
{
    const QString datei = fverz.qpfad("anwender.xml");
    if (!oeffne()) return;
    fuelle_quelle(*this);
    ASSERT_TRUE(exportiere_anwenderverwaltung_xml(CQString(datei)));

    const std::string inhalt = orvesta::test::lese_datei(datei.toStdString());
    EXPECT_NE(inhalt.find("<grpname>O'Brien &lt;Team&gt;</grpname>"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("<kennwort>pbkdf2-sha256$"), std::string::npos);
    // Only the PBKDF2 form leaves the database; the reversible one does not.
    EXPECT_EQ(inhalt.find("altesKW"), std::string::npos);
    EXPECT_EQ(inhalt.find(verschluessele_passwort(CQString("altesKW")).toStdString()),
              std::string::npos);
    // Equal counts fit CRLF line ends; a single bare line feed would upset them.
    EXPECT_EQ(std::count(inhalt.begin(), inhalt.end(), '\n'),
              std::count(inhalt.begin(), inhalt.end(), '\r'));
    // From schulz's name to the end of the file there must be no password element. The one for
    // meier stands before that point and does not disturb the search.
    const size_t schulz = inhalt.find("<username>schulz</username>");
    ASSERT_NE(schulz, std::string::npos);
    EXPECT_EQ(inhalt.find("<kennwort>", schulz), std::string::npos);

    // Into a fresh database.
    fdb.reset();
    // The list may still hold groups and ids of the first database, so it is cleared before the
    // second one is opened.
    CAclGroup::loesche_gruppenliste();
    if (!oeffne()) return;
    CMeldungsSammler meldungen;
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(datei)), std::make_pair(2, 2));

    const auto gruppen = lese(e_t_groups, e_gr_s_grpname);
    ASSERT_EQ(gruppen.size(), 2u);
    // The target database need not give out the ids 1 and 2 again. A user's group is therefore
    // compared by name, through this map from the ids read back.
    std::map<QString, QString> gruppe_von_id;
    for (const CZeile& g : gruppen)
        gruppe_von_id[feld(g, e_t_groups, e_gr_r_id)] = feld(g, e_t_groups, e_gr_s_grpname);
    EXPECT_EQ(feld(gruppen[0], e_t_groups, e_gr_s_grpname), QStringLiteral("Leitstelle Nord"));
    EXPECT_EQ(feld(gruppen[0], e_t_groups, e_gr_s_bezirk), QStringLiteral("Nord & Ost"));
    EXPECT_EQ(feld(gruppen[0], e_t_groups, e_gr_s_telefon), QStringLiteral("0421 1"));
    EXPECT_EQ(feld(gruppen[1], e_t_groups, e_gr_s_grpname), QStringLiteral("O'Brien <Team>"));

    const auto benutzer = lese(e_t_user, e_us_s_username);
    ASSERT_EQ(benutzer.size(), 2u);
    const CZeile& meier = benutzer[0];
    EXPECT_EQ(gruppe_von_id[feld(meier, e_t_user, e_us_g_ggid)], QStringLiteral("Leitstelle Nord"));
    EXPECT_EQ(feld(meier, e_t_user, e_us_s_right), QStringLiteral("A"));
    EXPECT_EQ(feld(meier, e_t_user, e_us_s_userlang), QStringLiteral("Hans Meier"));
    EXPECT_EQ(feld(meier, e_t_user, e_us_s_abteilung), QStringLiteral("Netz"));
    EXPECT_EQ(feld(meier, e_t_user, e_us_s_telefon), QStringLiteral("123"));
    EXPECT_EQ(feld(meier, e_t_user, e_us_s_telefax), QStringLiteral("124"));
    EXPECT_EQ(feld(meier, e_t_user, e_us_s_email), QStringLiteral("meier@example.org"));
    EXPECT_EQ(feld(meier, e_t_user, e_us_s_bemerkung), QStringLiteral("Bemerkung <mit> & Zeichen"));
    const QString module = feld(meier, e_t_user, e_us_b_zevav) + feld(meier, e_t_user, e_us_b_gas) +
                           feld(meier, e_t_user, e_us_b_wasser) +
                           feld(meier, e_t_user, e_us_b_fernwaerme) +
                           feld(meier, e_t_user, e_us_b_abwasser);
    EXPECT_EQ(module, QStringLiteral("10101"));
    EXPECT_TRUE(
        pruefe_kennwort(CQString("geheim"), CQString(feld(meier, e_t_user, e_us_s_kennwort))));

    const CZeile& schulz_zeile = benutzer[1];
    EXPECT_EQ(gruppe_von_id[feld(schulz_zeile, e_t_user, e_us_g_ggid)],
              QStringLiteral("O'Brien <Team>"));
    EXPECT_EQ(feld(schulz_zeile, e_t_user, e_us_b_zevav), QStringLiteral("0"));
    // No password in the file: stored with a form no password matches.
    const QString gesperrt = feld(schulz_zeile, e_t_user, e_us_s_kennwort);
    // The locked form starts like any other PBKDF2 entry, so only the failing comparisons show
    // that it is locked. The empty password is tried as well, because a user without a password
    // must not get in by leaving the field blank.
    EXPECT_TRUE(gesperrt.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(pruefe_kennwort(CQString("altesKW"), CQString(gesperrt)));
    EXPECT_FALSE(pruefe_kennwort(CQString(""), CQString(gesperrt)));
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("schulz ohne gültiges Kennwort")))
        << meldungen.alle();

    // The imported groups are in the program's group list.
    EXPECT_GE(CAclGroup::suche_gruppenid(CQString("O'Brien <Team>")), 1);

    // Again: nothing new, one message per record.
    meldungen.leere();
    // Two groups and two users are already there, which makes the four messages counted below. The
    // collector was emptied first, so messages from the first import do not count.
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(datei)), std::make_pair(0, 0));
    EXPECT_EQ(meldungen.zaehle(QStringLiteral("existiert bereits!")), 4);
    EXPECT_EQ(lese(e_t_user, e_us_s_username).size(), 2u);
    EXPECT_TRUE(ist_gruppe_vorhanden(CQString("O'Brien <Team>")));
    EXPECT_TRUE(ist_benutzer_vorhanden(CQString("meier")));
    EXPECT_FALSE(ist_benutzer_vorhanden(CQString("niemand")));
}

TEST_P(AnwenderXml, ExportOhneAnwenderMeldetFehler)
{
    if (!oeffne()) return;
    // A group alone is not enough for an export: it returns false, reports the missing users and
    // leaves no file behind.
    fuege_ein(e_t_groups, {{e_gr_r_id, 1}, {e_gr_s_grpname, "Allein"}});
    CMeldungsSammler meldungen;
    const QString datei = fverz.qpfad("leer.xml");
    EXPECT_FALSE(exportiere_anwenderverwaltung_xml(CQString(datei)));
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("Keine Anwender"))) << meldungen.alle();
}

TEST_P(AnwenderXml, FehlgeschlagenerSchreibvorgangHinterlaesstNichts)
{
    if (!oeffne()) return;
    // The remark column is described but missing in the table: the user's
    // INSERT fails after the group's has run.
    ASSERT_TRUE(fdb->sql(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                             .arg(tab(e_t_user), spalte(e_t_user, e_us_s_bemerkung))));
    schreibe(
        "teil.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VDN-Daten><Anwenderverwaltung>"
        "<Gruppenliste><Gruppe><grpname>Neu</grpname></Gruppe></Gruppenliste>"
        "<Benutzerliste><Benutzer><username>a</username><ggid>Neu</ggid>"
        "<bemerkung>x</bemerkung></Benutzer></Benutzerliste></Anwenderverwaltung></VDN-Daten>");
    CMeldungsSammler meldungen;
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(fverz.qpfad("teil.xml"))),
              std::make_pair(0, 0));
    // The group's INSERT had gone through by itself, so an empty group table means it was undone
    // together with the failed one for the user. For the same reason the counts are 0, 0 and not
    // 1, 0.
    EXPECT_TRUE(lese(e_t_groups, e_gr_r_id).empty());
    EXPECT_TRUE(lese(e_t_user, e_us_r_id).empty());
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("nichts eingelesen"))) << meldungen.alle();
    // The list in memory has to follow the database: -1 means the name is unknown there, so the
    // group that was rolled back cannot be found by name.
    EXPECT_EQ(CAclGroup::suche_gruppenid(CQString("Neu")), -1);
}

// With the user administration active only an administrator imports.
TEST_P(AnwenderXml, ImportNurFuerAdministratoren)
{
    if (!oeffne()) return;
    schreibe("neu.xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VDN-Daten><Anwenderverwaltung>"
             "<Gruppenliste><Gruppe><grpname>Neu</grpname></Gruppe></Gruppenliste>"
             "</Anwenderverwaltung></VDN-Daten>");
    // The switch is global and this fixture's TearDown does not reset it, so it is on only around
    // this one import.
    setze_mit_benutzerverwaltung(true);
    CMeldungsSammler meldungen;
    const auto ergebnis = importiere_anwenderverwaltung_xml(CQString(fverz.qpfad("neu.xml")));
    setze_mit_benutzerverwaltung(false);
    EXPECT_EQ(ergebnis, std::make_pair(0, 0));
    EXPECT_TRUE(lese(e_t_groups, e_gr_r_id).empty());
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("nur mit Administratorrecht"))) << meldungen.alle();
    // The same file goes in once the switch is off, which shows that the refusal came from the
    // missing right and not from the content.
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(fverz.qpfad("neu.xml"))),
              std::make_pair(1, 0));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, AnwenderXml,
                         ::testing::Values(CBVTestDatenbank::SQLite, CBVTestDatenbank::MariaDB),
                         bv_art_name);

// Reading on SQLite: the file's own checks.
class AnwenderXmlLesen : public AnwenderXml {};

// Wraps ready-made elements into a complete document. Nothing is escaped here, so callers write
// entities for special characters themselves; an empty text gives an empty list.
std::string datei_mit(const std::string& gruppen, const std::string& benutzer)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VDN-Daten>\r\n  <Anwenderverwaltung>\r\n"
           "    <Gruppenliste>\r\n" +
           gruppen + "    </Gruppenliste>\r\n    <Benutzerliste>\r\n" + benutzer +
           "    </Benutzerliste>\r\n  </Anwenderverwaltung>\r\n</VDN-Daten>\r\n";
}

TEST_P(AnwenderXmlLesen, EinzelfaelleDerDatei)
{
    if (!oeffne()) return;
    // Tag names in capitals are read like those in small letters, organisation is stored as
    // bezirk, and the unknown tag farbe only brings a message. The second group repeats the first
    // one's name and the third has none, so one of three is stored.
    const std::string gruppen =
        "<GRUPPE><GRPNAME>Gross</GRPNAME><organisation>Ort</organisation><farbe>rot</farbe></"
        "GRUPPE>"
        "<Gruppe><grpname>Gross</grpname></Gruppe>"
        "<Gruppe><bezirk>ohne Name</bezirk></Gruppe>";
    // Of the four users only ohne_module is stored. The others fail on a group that does not
    // exist, on the right Z, and on gross written in place of Gross.
    const std::string benutzer =
        "<Benutzer><username>ohne_gruppe</username><ggid>Fehlt</ggid></Benutzer>"
        "<Benutzer><username>ohne_module</username><ggid>Gross</ggid><aright>W</aright>"
        "<kennwort>" +
        verschluessele_passwort(CQString("alt")).toStdString() +
        "</kennwort></Benutzer>"
        "<Benutzer><username>falsches_recht</username><ggid>Gross</ggid><aright>Z</aright></"
        "Benutzer>"
        "<Benutzer><username>ab</username><ggid>gross</ggid></Benutzer>";
    schreibe("f.xml", datei_mit(gruppen, benutzer));
    CMeldungsSammler meldungen;
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(fverz.qpfad("f.xml"))),
              std::make_pair(1, 1));
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("Falscher Tag :farbe"))) << meldungen.alle();
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("Gruppe Gross existiert bereits!")))
        << meldungen.alle();
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("Gruppe ohne Namen"))) << meldungen.alle();
    EXPECT_TRUE(meldungen.enthaelt(
        QStringLiteral("Gruppe Fehlt des Benutzers ohne_gruppe nicht vorhanden!")))
        << meldungen.alle();
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("Unzulässiges Recht 'Z'"))) << meldungen.alle();
    // Group names are matched exactly.
    EXPECT_TRUE(
        meldungen.enthaelt(QStringLiteral("Gruppe gross des Benutzers ab nicht vorhanden!")))
        << meldungen.alle();

    const auto gruppen_zeilen = lese(e_t_groups, e_gr_r_id);
    ASSERT_EQ(gruppen_zeilen.size(), 1u);
    EXPECT_EQ(feld(gruppen_zeilen[0], e_t_groups, e_gr_s_bezirk), QStringLiteral("Ort"));
    const auto benutzer_zeilen = lese(e_t_user, e_us_r_id);
    ASSERT_EQ(benutzer_zeilen.size(), 1u);
    const CZeile& zeile = benutzer_zeilen[0];
    EXPECT_EQ(feld(zeile, e_t_user, e_us_s_username), QStringLiteral("ohne_module"));
    for (unsigned s : {e_us_b_zevav, e_us_b_gas, e_us_b_wasser, e_us_b_fernwaerme, e_us_b_abwasser})
        EXPECT_EQ(feld(zeile, e_t_user, s), QStringLiteral("0"));
    // The older coded form of a file is stored as PBKDF2.
    const QString kennwort = feld(zeile, e_t_user, e_us_s_kennwort);
    EXPECT_TRUE(kennwort.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_TRUE(pruefe_kennwort(CQString("alt"), CQString(kennwort)));
}

TEST_P(AnwenderXmlLesen, AbgeschnitteneDateiWirdNichtEingelesen)
{
    if (!oeffne()) return;
    std::string inhalt = datei_mit("<Gruppe><grpname>G1</grpname></Gruppe>",
                                   "<Benutzer><username>u1</username><ggid>G1</ggid></Benutzer>"
                                   "<Benutzer><username>u2</username><ggid>G1</ggid></Benutzer>");
    // The text searched for is 12 characters long, so adding 14 keeps two characters of the
    // closing tag and cuts the file inside it. G1 and u1 are complete by then, yet neither may be
    // stored.
    inhalt = inhalt.substr(0, inhalt.find("<username>u2") + 14);
    schreibe("kurz.xml", inhalt);
    CMeldungsSammler meldungen;
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(fverz.qpfad("kurz.xml"))),
              std::make_pair(0, 0));
    EXPECT_TRUE(lese(e_t_groups, e_gr_r_id).empty());
    EXPECT_TRUE(lese(e_t_user, e_us_r_id).empty());
    EXPECT_TRUE(
        meldungen.enthaelt(QStringLiteral("Fehlerhafte Datei mit dem Standardbrowser überprüfen.")))
        << meldungen.alle();
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("unvollständig eingelesen"))) << meldungen.alle();

    // Missing file: nothing, no exception.
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(fverz.qpfad("gibtsnicht.xml"))),
              std::make_pair(0, 0));
}

// A file's password form that the empty password matches, or with a count
// of iterations out of range, is not taken over: the user gets a locked form.
TEST_P(AnwenderXmlLesen, FormDesLeerenKennwortsWirdNichtUebernommen)
{
    if (!oeffne()) return;
    // The form has four parts separated by dollar signs. Only the second, the count, is exchanged,
    // so nothing else can cause the refusal.
    const QStringList teile = QString(erzeuge_kennwort_hash(CQString("x"), 1000)).split('$');
    const std::string teuer = QStringList{teile[0], "100000000", teile[2], teile[3]}.join('$').toStdString();
    // A form under another installation's key is refused, never taken for
    // a wrong password.
    gib_sv_installationsschluessel_datei().setze_wert(fverz.qpfad("andere.schluessel").toStdString());
    // Made while the setting points to another key file. The default has to be back before the
    // form named hier is made below, since that one must fit the key in use during the import.
    const std::string fremd = speichere_geheimnis(CQString("x"), EGeheimnis::installation).toStdString();
    gib_sv_installationsschluessel_datei().setze_auf_defaultwert();
    // The first entry becomes the user name and decides the expectation further down: only hier
    // and gut keep their password x. The three forms starting with leer are made from the empty
    // password, the last of them by coding its digest once more.
    const std::pair<const char*, std::string> faelle[] = {
        {"fremd", fremd},
        {"hier", speichere_geheimnis(CQString("x"), EGeheimnis::installation).toStdString()},
        {"leer_pbkdf2", erzeuge_kennwort_hash(CQString(), 1000).toStdString()},
        {"leer_digest", gib_passwort_hash(CQString()).toStdString()},
        {"leer_kodiert", verschluessele_passwort(gib_passwort_hash(CQString())).toStdString()},
        {"teuer", teuer},
        {"gut", erzeuge_kennwort_hash(CQString("x"), 1000).toStdString()},
    };
    std::string benutzer;
    for (const auto& f : faelle)
        benutzer += std::string("<Benutzer><username>") + f.first + "</username><ggid>G</ggid><kennwort>" +
                    f.second + "</kennwort></Benutzer>";
    schreibe("l.xml", datei_mit("<Gruppe><grpname>G</grpname></Gruppe>", benutzer));
    CMeldungsSammler meldungen;
    // All seven users are imported although five passwords are refused: an unusable password locks
    // the user but does not drop the record.
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(fverz.qpfad("l.xml"))), std::make_pair(1, 7));
    for (const CZeile& z : lese(e_t_user, e_us_s_username)) {
        const QString name = feld(z, e_t_user, e_us_s_username);
        const CQString form(feld(z, e_t_user, e_us_s_kennwort));
        EXPECT_FALSE(passt_leeres_kennwort(form)) << name.toStdString();
        EXPECT_TRUE(ist_gueltige_kennwort_form(form)) << name.toStdString();
        const bool passt = name == "gut" || name == "hier";
        // The forms fremd and teuer were also made from x, yet x must fail for them, since a
        // locked form has taken their place.
        EXPECT_EQ(pruefe_kennwort(CQString("x"), form), passt) << name.toStdString();
        if (!passt) {
            EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("%1 ohne gültiges Kennwort").arg(name)))
                << meldungen.alle();
        }
    }
}

TEST_P(AnwenderXmlLesen, TextInStueckenWirdGanzGelesen)
{
    if (!oeffne()) return;
    // Entities can split a text into pieces while it is parsed. Keeping just the first or last
    // piece would store only part of the name, and the exact lookup below would fail.
    schreibe("e.xml", datei_mit("<Gruppe><grpname>A &amp; B &lt;C&gt;</grpname></Gruppe>", ""));
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(fverz.qpfad("e.xml"))),
              std::make_pair(1, 0));
    EXPECT_TRUE(ist_gruppe_vorhanden(CQString("A & B <C>")));
}

TEST_P(AnwenderXmlLesen, TiefVerschachtelteDateiWirdNichtEingelesen)
{
    if (!oeffne()) return;
    // 30 000 nested elements inside a group used to overflow the stack.
    std::string tief;
    // Opening and closing tags match, so the file is well formed and is refused for its depth
    // alone: 30000 levels against the 256 named in the message.
    for (int i = 0; i < 30000; ++i) tief += "<x>";
    for (int i = 0; i < 30000; ++i) tief += "</x>";
    schreibe("tief.xml", datei_mit("<Gruppe><grpname>G1</grpname>" + tief + "</Gruppe>", ""));
    CMeldungsSammler meldungen;
    EXPECT_EQ(importiere_anwenderverwaltung_xml(CQString(fverz.qpfad("tief.xml"))),
              std::make_pair(0, 0));
    EXPECT_TRUE(lese(e_t_groups, e_gr_r_id).empty());
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("XML-Datei zu tief verschachtelt: mehr als 256 Ebenen")))
        << meldungen.alle();
    EXPECT_TRUE(meldungen.enthaelt(QStringLiteral("nichts eingelesen"))) << meldungen.alle();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, AnwenderXmlLesen, ::testing::Values(CBVTestDatenbank::SQLite),
                         bv_art_name);

// Runs without the fixture, so no test database is open; the export then returns false before any
// file appears.
TEST(AnwenderXmlOhneDatenbank, NichtsMoeglich)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    const QString datei = verz.qpfad("x.xml");
    EXPECT_FALSE(exportiere_anwenderverwaltung_xml(CQString(datei)));
    EXPECT_FALSE(QFile::exists(datei));
    // Without the database the checks answer "present", so nothing is written.
    EXPECT_TRUE(ist_gruppe_vorhanden(CQString("x")));
    EXPECT_TRUE(ist_benutzer_vorhanden(CQString("x")));
}

TEST_F(AnwenderXml, UnschreibbareDateiWirft)
{
    // A TEST_F has no parameter, so oeffne() with its GetParam() cannot be used and SQLite is
    // opened by hand.
    fdb = std::make_unique<CBVTestDatenbank>(CBVTestDatenbank::SQLite);
    ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    // With users present the export gets past its check for missing users and reaches the file,
    // whose folder does not exist. That ends in an exception, whereas missing users only give
    // false.
    fuelle_quelle(*this);
    EXPECT_THROW(exportiere_anwenderverwaltung_xml(CQString(fverz.qpfad("fehlt/ordner/x.xml"))),
                 CQFehler);
}

}  // namespace
