/*
 * Builds and clears the surroundings in which the rights and group tests run. CUmgebung resets
 * state that outlives a fixture, such as session variables, mode, right and group lists and the
 * installed rights sources, before and after a test. CDbUmgebung adds a database: from one list of
 * columns baue() derives both the description text and the matching CREATE TABLE statements, so
 * the two cannot drift apart. SetUp() has to run before baue(), because it chooses the prefix that
 * the table names carry.
 */
#include "tests/users/rechte/rechtetest.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"
#include "users/rechte/caclright.h"
#include "users/rechte/cmitarbeiter.h"

#include <QUuid>

namespace rechtetest {

namespace {

void setze_sitzung_zurueck()
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.hebe_session_auf();
    sv.gib_self().fsessionvars.clear();
    sv.gib_server().fsessionvars.clear();
    sv.setze_modus_wert(0);
}

}  // namespace

void CUmgebung::SetUp()
{
    flog = std::make_unique<orvesta::test::CBVLogSammler>();
    setze_sitzung_zurueck();
    setze_mit_benutzerverwaltung(true);
    setze_rechte_anfragen(nullptr);
    setze_sitzungsrechte_quelle(nullptr);
    CAclRight::leere_liste();
    CAclGroup::loesche_gruppenliste();
    loesche_mitarbeiterlisten();
}

void CUmgebung::TearDown()
{
    CAclRight::leere_liste();
    CAclGroup::loesche_gruppenliste();
    setze_rechte_anfragen(nullptr);
    // A test may have installed a lambda that captures its fixture; left in place, it would refer
    // to a destroyed object.
    setze_sitzungsrechte_quelle(nullptr);
    setze_sitzung_zurueck();
    // Only after the session has been lifted, because waehle_session() was given a reference to
    // this object.
    fsitzung.reset();
    flog.reset();
}

bool CUmgebung::log_enthaelt(const std::string& teil) const
{
    return flog->enthaelt(QString::fromStdString(teil));
}

// The user id is a member of the session and not a session variable, so variables set by a test
// cannot change who is asking. A further call replaces fsitzung and invalidates the reference
// returned before.
CSessionDaten& CUmgebung::server_sitzung(int anwender_id)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.setze_modus_wert(1);
    fsitzung = std::make_unique<CSessionDaten>(QStringLiteral("anwender"));
    fsitzung->fanwender_id = anwender_id;
    sv.waehle_session(*fsitzung);
    return *fsitzung;
}

// Mode 2 is the client, 1 the server and 0 neither of them.
void CUmgebung::client_modus() { CSessionVars::gib_instanz().setze_modus_wert(2); }

// ---------------------------------------------------------------------------

void CDbUmgebung::SetUp()
{
    CUmgebung::SetUp();
    fmariadb = GetParam() == EDb::MariaDB;
    // The prefix is a letter, ten hex digits of a fresh UUID and an underscore, for example
    // f0123456789_. It keeps the tables of different tests apart on a shared server, and the
    // leading letter keeps the unquoted names valid SQL.
    fpraefix = QStringLiteral("f") +
               QUuid::createUuid().toString(QUuid::Id128).left(10) + QStringLiteral("_");
}

void CDbUmgebung::TearDown()
{
    // The database goes first, while the log collector of the base fixture still exists.
    entferne_datenbank();
    CUmgebung::TearDown();
}

bool CDbUmgebung::baue(const SSpaltenwahl& wahl)
{
    const QString text = QStringLiteral("VARCHAR(60)");
    struct SSpalte {
        const char* bezeichner;
        const char* typ;
        const char* name;
        // Picks the SQL type: VARCHAR(60) if true, INTEGER if false. The letter in typ goes only
        // into the description.
        bool text;
    };
    struct STabelle {
        const char* bezeichner;
        const char* name;
        std::vector<SSpalte> spalten;
    };
    std::vector<STabelle> tabellen = {
        {"e_t_groups", "groups",
         {{"e_gr_r_id", "r", "gr_id", false}, {"e_gr_s_grpname", "s", "gr_name", true}}},
        {"e_t_user", "user",
         {{"e_us_r_id", "r", "us_id", false},
          {"e_us_g_ggid", "g", "us_ggid", false},
          {"e_us_s_username", "s", "us_name", true},
          {"e_us_s_right", "s", "us_right", true},
          {"e_us_b_zevav", "b", "us_zevav", true},
          {"e_us_b_gas", "b", "us_gas", true},
          {"e_us_b_wasser", "b", "us_wasser", true},
          {"e_us_b_fernwaerme", "b", "us_fernwaerme", true},
          {"e_us_b_abwasser", "b", "us_abwasser", true}}},
        {"e_t_access", "access",
         {{"e_ac_r_id", "r", "ac_id", false},
          {"e_ac_g_ggid", "g", "ac_ggid", false},
          {"e_ac_g_netid", "g", "ac_netid", false},
          {"e_ac_e_typ", "e", "ac_typ", false},
          {"e_ac_s_rigth", "s", "ac_right", true}}},
        {"e_t_mitarbeiter", "staff",
         {{"ei_mt_i_rid", "r", "mt_id", false},
          {"ei_mt_s_personalnr", "s", "mt_pnr", true},
          {"ei_mt_s_vorname", "s", "mt_vorname", true},
          {"ei_mt_s_nachname", "s", "mt_nachname", true},
          {"ei_mt_s_telefon", "s", "mt_telefon", true},
          {"ei_mt_s_organisation", "s", "mt_org", true}}},
    };
    // Optional columns are appended by position: index 0 is the group table, index 1 the user
    // table. Reordering the list above would put them into the wrong table.
    if (wahl.bezirk) tabellen[0].spalten.push_back({"e_gr_s_bezirk", "s", "gr_bezirk", true});
    if (wahl.gruppentelefon)
        tabellen[0].spalten.push_back({"e_gr_s_telefon", "s", "gr_telefon", true});
    if (wahl.abteilung) tabellen[1].spalten.push_back({"e_us_s_abteilung", "s", "us_abt", true});
    if (wahl.benutzertelefon)
        tabellen[1].spalten.push_back({"e_us_s_telefon", "s", "us_telefon", true});

    QString beschreibung = QStringLiteral("versionsnummer;%1\n").arg(QLatin1String(BV_BESCHREIBUNGSVERSION));
    std::vector<QString> anlegen;
    for (const STabelle& t : tabellen) {
        const QString name = tab(t.name);
        QStringList definition;
        bool erste = true;
        for (const SSpalte& s : t.spalten) {
            // Only the first line of a table carries its physical name. For groups:
            // e_t_groups;f0123456789_groups;e_gr_r_id;r;gr_id;gr_id;;; and then
            // e_t_groups;;e_gr_s_grpname;s;gr_name;gr_name;;;
            beschreibung += QStringLiteral("%1;%2;%3;%4;%5;%5;;;\n")
                                .arg(QLatin1String(t.bezeichner), erste ? name : QString(),
                                     QLatin1String(s.bezeichner), QLatin1String(s.typ),
                                     QLatin1String(s.name));
            // The first column listed becomes the primary key, so a table's list has to begin with
            // its id.
            definition << QString::fromLatin1(s.name) + QLatin1Char(' ') +
                              (s.text ? text : QStringLiteral("INTEGER")) +
                              (erste ? QStringLiteral(" PRIMARY KEY") : QString());
            erste = false;
        }
        anlegen.push_back(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, definition.join(", ")));
    }
    fbv = std::make_unique<orvesta::test::CBVTestDatenbank>(GetParam(), false, beschreibung);
    if (!fbv->ist_bereit()) {
        // MariaDB without configured access is a reason to skip, not an error. SQLite, or MariaDB
        // with access, has to come up, so there the failure is recorded too.
        if (!fmariadb || orvesta::test::mariadb_zugang())
            ADD_FAILURE() << fbv->gib_fehler().toStdString();
        fbv.reset();
        return false;
    }
    // The statements had to wait until here because sql() runs through fbv.
    for (const QString& befehl : anlegen)
        if (!sql(befehl)) return false;
    return true;
}

}  // namespace rechtetest
