/*
 * Connects the sector to its database, holds the current connection and passes the connection
 * settings through. verbinde_fw_datenbank hands a CFWAnbindung to the shared connect routine,
 * which calls back for settings, texts, the database object and the table checks. The holder
 * returned by gib_fw_sektorverbindung is the common state: the functions that query, set, swap or
 * drop the connection go through it, and its observer passes a newly current connection on to the
 * database object. That object may not exist yet, so the observer looks it up on each call.
 */
#include "fernwaerme/fw_verbindung.h"

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "sektor/csektorverbindung.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <atomic>

namespace {

// A static inside the function is set up on first use, whatever the order of initialisation
// between source files. Being atomic, the level can be read by worker threads without a lock.
std::atomic<int>& debuglevel()
{
    static std::atomic<int> wert{0};
    return wert;
}

// A free function has no translation context of its own, so the texts of this file are looked up
// under the fixed context CFWDbSetting.
QString tr(const char* text) { return QCoreApplication::translate("CFWDbSetting", text); }

// The district-heating side of the connect routine.
class CFWAnbindung : public CSektorAnbindung {
public:
    CSektorVerbindung& gib_halter() override { return gib_fw_sektorverbindung(); }
    // Collects the settings anew on each call, so a connect uses the values valid at that moment.
    // The debug level is the one held in memory.
    SSektorDbEinstellungen gib_einstellungen() const override
    {
        SSektorDbEinstellungen e;
        e.treiber = gib_fw_db_treiber();
        e.host = gib_fw_db_host();
        e.name = gib_fw_db_name();
        e.benutzer = gib_fw_db_benutzer();
        e.passwort = gib_fw_db_passwort();
        e.zeitformat = gib_fw_mssql_zeitformat();
        e.port = gib_fw_db_port();
        e.debuglevel = gib_fw_sql_debuglevel();
        return e;
    }
    CQString gib_anzeigename() const override { return CQString(FW_DB_ANZEIGENAME); }
    CQString gib_verbindungsname() const override { return CQString(FW_DB_VERBINDUNGSNAME); }
    QString gib_sektortext() const override { return tr("Fernwärme"); }
    // gelesen is set only when the description was really read in this call. If the database
    // object already has its structure, the result is true and gelesen stays as the caller passed
    // it.
    bool bereite_datenbank_vor(CCDataBase* verbindung, bool& gelesen) override
    {
        CFWDataBase* db = erzeuge_fw_datenbank(verbindung);
        if (db->gib_datenstruktur())
            return true;
        gelesen = db->lade_beschreibung();
        return gelesen;
    }
    QString gib_text_beschreibung_gelesen() const override
    {
        return tr("Datenbankbeschreibung Orvesta-Fernwärme eingelesen");
    }
    // Uses the database object without a null test, as pruefe_tabellen does, so
    // bereite_datenbank_vor must have run before.
    bool lege_fehlende_tabellen_an() override { return gib_fw_datenbank()->erzeuge_fehlende_tabellen(nullptr); }
    bool pruefe_tabellen() override
    {
        // The list only serves the call; the single findings are dropped and just the overall
        // result goes back.
        QStringList fehler;
        return gib_fw_datenbank()->pruefe_tabellen(&fehler);
    }
    QString gib_text_struktur_geaendert() const override
    {
        return tr("Die Struktur der Datenbanktabellen Fernwärme hat sich geändert");
    }
    void trenne() override { trenne_fw_datenbank(); }
};

}  // namespace

CSektorVerbindung& gib_fw_sektorverbindung()
{
    // The inner static is the holder itself. The lambda runs once, so the observer is registered
    // exactly once and before anyone receives the reference.
    static CSektorVerbindung& verbindung = []() -> CSektorVerbindung& {
        static CSektorVerbindung v;
        // Every connection made current (also a worker's own) is the
        // database object's.
        v.setze_beobachter([](CCDataBase* neu) {
            if (CFWDataBase* db = gib_fw_datenbank())
                db->setze_verbindung(neu);
        });
        return v;
    }();
    return verbindung;
}

bool ist_fw_datenbank_verbunden() { return gib_fw_sektorverbindung().ist_verbunden(); }

CCDataBase* gib_fw_db_verbindung() { return gib_fw_sektorverbindung().gib(); }

void setze_fw_db_verbindung(CCDataBase* verbindung) { gib_fw_sektorverbindung().setze(verbindung); }

void tausche_fw_db_verbindung(CCDataBase* alt, CCDataBase* neu) { gib_fw_sektorverbindung().tausche(alt, neu); }

bool ist_autom_tabellenpruefung() { return gib_fw_db_autotest(); }
void setze_autom_tabellenpruefung(bool an) { setze_fw_db_autotest(an); }

int gib_fw_sql_debuglevel() { return debuglevel().load(); }

void setze_fw_sql_debuglevel(int stufe)
{
    // Limits the level to 0 to 4: a 7 becomes 4 and a -1 becomes 0. An open connection gets the
    // limited value at once; otherwise gib_einstellungen supplies it at the next connect.
    debuglevel().store(qBound(0, stufe, 4));
    if (CCDataBase* verbindung = gib_fw_db_verbindung())
        verbindung->setze_sql_debug(debuglevel().load());
}

CQString gib_fw_db_treiber() { return gib_sv_fernwaerme_db_db_treiber().gib_qwert(); }
void setze_fw_db_treiber(const CQString& wert) { gib_sv_fernwaerme_db_db_treiber().setze_qwert(wert); }
CQString gib_fw_db_host() { return gib_sv_fernwaerme_db_db_host().gib_qwert(); }
void setze_fw_db_host(const CQString& wert) { gib_sv_fernwaerme_db_db_host().setze_qwert(wert); }
CQString gib_fw_db_name() { return gib_sv_fernwaerme_db_db_name().gib_qwert(); }
void setze_fw_db_name(const CQString& wert) { gib_sv_fernwaerme_db_db_name().setze_qwert(wert); }
CQString gib_fw_db_benutzer() { return gib_sv_fernwaerme_db_db_user().gib_qwert(); }
void setze_fw_db_benutzer(const CQString& wert) { gib_sv_fernwaerme_db_db_user().setze_qwert(wert); }

// The password has its own read and write helpers instead of gib_qwert and setze_qwert, because
// its stored form is not the clear text.
CQString gib_fw_db_passwort() { return lies_geheimnis_einstellung("/Fernwaerme-DB/DB-Passwort"); }
void setze_fw_db_passwort(const CQString& klartext) { setze_kennwort(gib_sv_fernwaerme_db_db_passwort(), klartext); }

unsigned int gib_fw_db_port() { return gib_sv_fernwaerme_db_db_port().gib_wert(); }
CQString gib_fw_mssql_zeitformat() { return gib_sv_fernwaerme_db_mssql_format_zeit().gib_qwert(); }
CQString gib_fw_dokumentenordner() { return gib_sv_fernwaerme_docuploadfolder().gib_qwert(); }
void setze_fw_dokumentenordner(const CQString& wert) { gib_sv_fernwaerme_docuploadfolder().setze_qwert(wert); }

bool verbinde_fw_datenbank()
{
    // Has no data of its own and is needed only during the call, so a local object is enough.
    CFWAnbindung anbindung;
    return verbinde_sektor_datenbank(anbindung);
}

void trenne_fw_datenbank()
{
    // The holder gives up the connection first. The database object is then set to null
    // explicitly, so it keeps no pointer to a connection that has been removed.
    gib_fw_sektorverbindung().verwirf();
    if (CFWDataBase* db = gib_fw_datenbank())
        db->setze_verbindung(nullptr);
}
