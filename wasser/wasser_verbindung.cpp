/*
 * Keeps the current water database connection and supplies the shared sector connect routine with
 * everything specific to water. verbinde_wasser_db hands a short-lived adapter to that routine,
 * which gets the settings, the database object and the table checks through it. A connection made
 * current in the static holder reaches the database object through an observer, so the two stay in
 * step. Disconnecting empties the holder and then clears the pointer in the database object. Most
 * settings are read and written straight through their setting objects, whereas the debug level
 * lives only in memory.
 */
#include "wasser/wasser_verbindung.h"

#include "foundation/db/ccdatabase.h"
#include "wasser/db/cwasserdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "sektor/csektorverbindung.h"
#include "wasser/model/registrierung_wasser.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <atomic>

namespace {

// A function-local static, so it is ready at the first call whatever the start order. The atomic
// lets several threads read and set the level without a lock.
std::atomic<int>& debuglevel()
{
    static std::atomic<int> wert{0};
    return wert;
}

// The context is part of the lookup; a text moved to another context loses its existing
// translation.
QString tr(const char* text) { return QCoreApplication::translate("CWasserDbSetting", text); }

// The water side of the connect routine.
class CWasserAnbindung : public CSektorAnbindung {
public:
    CSektorVerbindung& gib_halter() override { return gib_wasser_sektorverbindung(); }
    // Reads the settings afresh on each call, so changed values apply from the next connect.
    SSektorDbEinstellungen gib_einstellungen() const override
    {
        SSektorDbEinstellungen e;
        e.treiber = gib_wasser_db_treiber();
        e.host = gib_wasser_db_host();
        e.name = gib_wasser_db_name();
        e.benutzer = gib_wasser_db_user();
        e.passwort = gib_wasser_db_passwort();
        e.zeitformat = gib_wasser_mssql_zeitformat();
        e.port = gib_wasser_db_port();
        e.debuglevel = gib_wasser_sql_debuglevel();
        return e;
    }
    CQString gib_anzeigename() const override { return CQString(WASSER_DB_ANZEIGENAME); }
    CQString gib_verbindungsname() const override { return CQString(WASSER_DB_VERBINDUNGSNAME); }
    QString gib_sektortext() const override { return tr("Wasser"); }
    // Has to run before the two table methods below, which use the database object without testing
    // for null. If the structure is already known, the result is true and gelesen keeps the
    // caller's value, so gelesen reports only a description read just now.
    bool bereite_datenbank_vor(CCDataBase* verbindung, bool& gelesen) override
    {
        CWasserDataBase* db = erzeuge_wasser_datenbank(verbindung);
        if (db->gib_datenstruktur())
            return true;
        gelesen = db->lese_datenbankbeschreibung();
        return gelesen;
    }
    QString gib_text_beschreibung_gelesen() const override
    {
        return tr("Datenbankbeschreibung Orvesta-Wasser eingelesen");
    }
    bool lege_fehlende_tabellen_an() override { return gib_wasser_datenbank()->pruefe_und_erzeuge_tabellen(nullptr); }
    bool pruefe_tabellen() override
    {
        // The messages are collected because the check wants a list, but only the yes or no result
        // is passed on.
        QStringList meldungen;
        return gib_wasser_datenbank()->pruefe_alle_tabellen(&meldungen);
    }
    QString gib_text_struktur_geaendert() const override
    {
        return tr("Die Struktur der Datenbanktabellen Wasser hat sich geändert");
    }
    void trenne() override { trenne_wasser_db(); }
};

}  // namespace

// The inner lambda runs once, so the observer is in place before a caller gets the holder. The
// observer looks up the database object at the time of each change; while there is none, it does
// nothing.
CSektorVerbindung& gib_wasser_sektorverbindung()
{
    static CSektorVerbindung& verbindung = []() -> CSektorVerbindung& {
        static CSektorVerbindung v;
        // Every connection made current (also a worker's own) is the
        // database object's.
        v.setze_beobachter([](CCDataBase* neu) {
            if (CWasserDataBase* db = gib_wasser_datenbank())
                db->setze_verbindung(neu);
        });
        return v;
    }();
    return verbindung;
}

bool ist_wasser_db_verbunden() { return gib_wasser_sektorverbindung().ist_verbunden(); }

CCDataBase* gib_wasser_verbindung() { return gib_wasser_sektorverbindung().gib(); }

void setze_wasser_verbindung(CCDataBase* verbindung) { gib_wasser_sektorverbindung().setze(verbindung); }

void tausche_wasser_verbindung(CCDataBase* alt, CCDataBase* neu) { gib_wasser_sektorverbindung().tausche(alt, neu); }

int gib_wasser_sql_debuglevel() { return debuglevel().load(); }

// Values outside 0 to 4 are clamped: 7 is stored as 4 and -3 as 0. The open connection gets the
// stored value and not the argument.
void setze_wasser_sql_debuglevel(int stufe)
{
    debuglevel().store(qBound(0, stufe, 4));
    if (CCDataBase* verbindung = gib_wasser_verbindung())
        verbindung->setze_sql_debug(debuglevel().load());
}

CQString gib_wasser_db_treiber() { return gib_sv_wasser_db_db_treiber().gib_qwert(); }
void setze_wasser_db_treiber(const CQString& wert) { gib_sv_wasser_db_db_treiber().setze_qwert(wert); }
CQString gib_wasser_db_host() { return gib_sv_wasser_db_db_host().gib_qwert(); }
void setze_wasser_db_host(const CQString& wert) { gib_sv_wasser_db_db_host().setze_qwert(wert); }
CQString gib_wasser_db_name() { return gib_sv_wasser_db_db_name().gib_qwert(); }
void setze_wasser_db_name(const CQString& wert) { gib_sv_wasser_db_db_name().setze_qwert(wert); }
CQString gib_wasser_db_user() { return gib_sv_wasser_db_db_user().gib_qwert(); }
void setze_wasser_db_user(const CQString& wert) { gib_sv_wasser_db_db_user().setze_qwert(wert); }

// The password does not use gib_qwert and setze_qwert like its neighbours. Reading and writing go
// through helpers for secrets, and both must refer to the same setting.
CQString gib_wasser_db_passwort() { return lies_geheimnis_einstellung("/Wasser-DB/DB-Passwort"); }
void setze_wasser_db_passwort(const CQString& klartext) { setze_kennwort(gib_sv_wasser_db_db_passwort(), klartext); }

unsigned int gib_wasser_db_port() { return gib_sv_wasser_db_db_port().gib_wert(); }
CQString gib_wasser_mssql_zeitformat() { return gib_sv_wasser_db_mssql_format_zeit().gib_qwert(); }
CQString gib_wasser_doc_ordner() { return gib_sv_wasser_docuploadfolder().gib_qwert(); }
void setze_wasser_doc_ordner(const CQString& wert) { gib_sv_wasser_docuploadfolder().setze_qwert(wert); }

// The adapter lives only for this call. What lasts is kept in the holder and the database object.
bool verbinde_wasser_db()
{
    CWasserAnbindung anbindung;
    return verbinde_sektor_datenbank(anbindung);
}

void trenne_wasser_db()
{
    // The holder drops its connection first; then the database object, which stays alive, is told
    // that it has none.
    gib_wasser_sektorverbindung().verwirf();
    if (CWasserDataBase* db = gib_wasser_datenbank())
        db->setze_verbindung(nullptr);
}
