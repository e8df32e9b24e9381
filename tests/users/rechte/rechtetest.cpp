#include "tests/users/rechte/rechtetest.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"
#include "users/rechte/caclright.h"
#include "users/rechte/cmitarbeiter.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <fstream>

namespace rechtetest {

namespace {

class CMiscDaten : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

CMiscDaten& misc_daten()
{
    static CMiscDaten* d = new CMiscDaten();
    return *d;
}

void setze_sitzung_zurueck()
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.hebe_session_auf();
    sv.gib_self().fsessionvars.clear();
    sv.gib_server().fsessionvars.clear();
    sv.setze_modus_wert(0);
}

}  // namespace

int CMeldungen::melde_kritisch(QWidget*, const CQString&, const CQString& text, int, int)
{
    texte << text;
    return KNOPF_OK;
}

int CMeldungen::melde_warnung(QWidget*, const CQString&, const CQString& text, int, int)
{
    texte << text;
    return KNOPF_OK;
}

std::string db_name(const ::testing::TestParamInfo<EDb>& info)
{
    return info.param == EDb::SQLite ? "SQLite" : "MariaDB";
}

void CUmgebung::SetUp()
{
    flog = std::make_unique<CLogSammler>("rechtetest");
    setze_shell_dienste(&fmeldungen);
    setze_db_misc_daten(&misc_daten());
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
    setze_sitzungsrechte_quelle(nullptr);
    setze_sitzung_zurueck();
    fsitzung.reset();
    setze_shell_dienste(nullptr);
    flog.reset();
}

bool CUmgebung::log_enthaelt(const std::string& teil) const
{
    for (const auto& z : flog->zeilen())
        if (z.second.find(teil) != std::string::npos) return true;
    return false;
}

CSessionDaten& CUmgebung::server_sitzung(int anwender_id)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.setze_modus_wert(1);
    fsitzung = std::make_unique<CSessionDaten>(QStringLiteral("anwender"));
    fsitzung->fanwender_id = anwender_id;
    sv.waehle_session(*fsitzung);
    return *fsitzung;
}

void CUmgebung::client_modus() { CSessionVars::gib_instanz().setze_modus_wert(2); }

// ---------------------------------------------------------------------------

void CDbUmgebung::SetUp()
{
    CUmgebung::SetUp();
    fmariadb = GetParam() == EDb::MariaDB;
    fpraefix = QStringLiteral("f") +
               QUuid::createUuid().toString(QUuid::Id128).left(10) + QStringLiteral("_");
    fverbindungsname = QStringLiteral("rechtetest_") + fpraefix;
}

void CDbUmgebung::TearDown()
{
    entferne_datenbank();
    CUmgebung::TearDown();
}

void CDbUmgebung::entferne_datenbank()
{
    if (fdb && fmariadb)
        for (const QString& t : ftabellen) sql(QStringLiteral("DROP TABLE IF EXISTS ") + t);
    ftabellen.clear();
    setze_bv_datenbank(nullptr);
    fdb = nullptr;
}

bool CDbUmgebung::baue(const SSpaltenwahl& wahl)
{
    auto* db = new CCDataBase(CQString(fmariadb ? "QMYSQL" : "QSQLITE"), CQString("BV-DB"),
                              CQString(fverbindungsname), false);
    if (fmariadb) {
        std::string grund;
        auto zugang = orvesta::test::mariadb_zugang(&grund);
        if (!zugang) {
            loesche_verbindung(db);
            return false;
        }
        db->setze_datenbankname(CQString(zugang->datenbank));
        db->setze_benutzer(CQString(zugang->benutzer));
        db->setze_passwort(CQString(zugang->passwort));
        db->setze_host(CQString(zugang->host));
        db->setze_port(zugang->port);
    } else {
        db->setze_datenbankname(CQString(fverz.qpfad(QStringLiteral("bv.sqlite"))));
    }
    QString fehler;
    if (!db->oeffne_datenbank(fehler, 400, false)) {
        ADD_FAILURE() << fehler.toStdString();
        loesche_verbindung(db);
        return false;
    }
    fdb = db;
    setze_bv_datenbank(new CBVDataBase(db));

    const QString text = QStringLiteral("VARCHAR(60)");
    struct SSpalte {
        const char* bezeichner;
        const char* typ;
        const char* name;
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
          {"e_us_s_right", "s", "us_right", true}}},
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
    if (wahl.bezirk) tabellen[0].spalten.push_back({"e_gr_s_bezirk", "s", "gr_bezirk", true});
    if (wahl.gruppentelefon)
        tabellen[0].spalten.push_back({"e_gr_s_telefon", "s", "gr_telefon", true});
    if (wahl.abteilung) tabellen[1].spalten.push_back({"e_us_s_abteilung", "s", "us_abt", true});
    if (wahl.benutzertelefon)
        tabellen[1].spalten.push_back({"e_us_s_telefon", "s", "us_telefon", true});

    std::ofstream inf(fverz.pfad(BV_BESCHREIBUNGSDATEI));
    inf << "versionsnummer;" << BV_BESCHREIBUNGSVERSION << "\n";
    for (const STabelle& t : tabellen) {
        const QString name = tab(t.name);
        QStringList definition;
        bool erste = true;
        for (const SSpalte& s : t.spalten) {
            inf << t.bezeichner << ";" << (erste ? name.toStdString() : "") << ";" << s.bezeichner
                << ";" << s.typ << ";" << s.name << ";" << s.name << ";;;\n";
            definition << QString::fromLatin1(s.name) + QLatin1Char(' ') +
                              (s.text ? text : QStringLiteral("INTEGER")) +
                              (erste ? QStringLiteral(" PRIMARY KEY") : QString());
            erste = false;
        }
        if (!sql(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, definition.join(", "))))
            return false;
        ftabellen.push_back(name);
    }
    inf.close();
    if (!gib_bv_datenbank()->lese_datenbankbeschreibung()) {
        ADD_FAILURE() << "description not read";
        return false;
    }
    return true;
}

bool CDbUmgebung::sql(const QString& text, const QVariantList& werte)
{
    QSqlQuery q(fdb->gib_qsqldatabase());
    if (!q.prepare(text)) {
        ADD_FAILURE() << text.toStdString() << ": " << q.lastError().text().toStdString();
        return false;
    }
    for (const QVariant& w : werte) q.addBindValue(w);
    if (!q.exec()) {
        ADD_FAILURE() << text.toStdString() << ": " << q.lastError().text().toStdString();
        return false;
    }
    return true;
}

std::vector<QStringList> CDbUmgebung::zeilen(const QString& select)
{
    std::vector<QStringList> ergebnis;
    QSqlQuery q(fdb->gib_qsqldatabase());
    if (!q.exec(select)) {
        ADD_FAILURE() << select.toStdString() << ": " << q.lastError().text().toStdString();
        return ergebnis;
    }
    while (q.next()) {
        QStringList z;
        for (int i = 0; i < q.record().count(); ++i)
            z << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        ergebnis.push_back(z);
    }
    return ergebnis;
}

}  // namespace rechtetest
