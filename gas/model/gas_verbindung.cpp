/*
 * Gives the process one holder for the current gas connection and puts the connection's settings
 * behind plain functions. The state queries go through that holder. Driver, host, name, user and
 * port are read from and written to their settings objects on each call, with no copy kept here.
 * The table check switch and the debug level live in memory as atomics, so they start at off and 0
 * in each run.
 */
#include "gas/model/gas_verbindung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/shell/camisc.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/csektorverbindung.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<bool>& autotest()
{
    // Local to the function, so it exists before its first use whatever the initialisation order
    // of other units.
    static std::atomic<bool> wert{false};
    return wert;
}

std::atomic<int>& debuglevel()
{
    static std::atomic<int> wert{0};
    return wert;
}

}  // namespace

CSektorVerbindung& gib_gas_sektorverbindung()
{
    // Created on the first call; C++ runs that creation once even when several threads call
    // together.
    static CSektorVerbindung verbindung;
    return verbindung;
}

bool ist_gas_db_verbunden() { return gib_gas_sektorverbindung().ist_verbunden(); }

bool pruefe_gas_db_verbunden(bool zeige_meldung)
{
    // The connected case returns before a box is considered, so a caller can use this as a guard
    // with the message built in.
    if (ist_gas_db_verbunden())
        return true;
    if (zeige_meldung)
        CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"),
                                  CQString(QCoreApplication::translate(
                                      "CGasDataBase", "Funktion nur verfügbar, wenn Datenbank verbunden ist.")));
    return false;
}

CCDataBase* gib_gas_verbindung() { return gib_gas_sektorverbindung().gib(); }

void setze_gas_verbindung(CCDataBase* verbindung) { gib_gas_sektorverbindung().setze(verbindung); }

bool gib_gas_db_autotest() { return autotest().load(); }
void setze_gas_db_autotest(bool an) { autotest().store(an); }

int gib_gas_sql_debuglevel() { return debuglevel().load(); }

void setze_gas_sql_debuglevel(int stufe)
{
    // Levels out of range are clamped, not refused: 7 becomes 4 and -1 becomes 0.
    debuglevel().store(qBound(0, stufe, 4));
    // Hands on the stored, clamped value rather than stufe. Without a connection the level is just
    // remembered here.
    if (CCDataBase* verbindung = gib_gas_verbindung())
        verbindung->setze_sql_debug(debuglevel().load());
}

CQString gib_gas_db_treiber() { return gib_sv_gas_db_db_treiber().gib_qwert(); }
void setze_gas_db_treiber(const CQString& wert) { gib_sv_gas_db_db_treiber().setze_qwert(wert); }
CQString gib_gas_db_host() { return gib_sv_gas_db_db_host().gib_qwert(); }
void setze_gas_db_host(const CQString& wert) { gib_sv_gas_db_db_host().setze_qwert(wert); }
CQString gib_gas_db_name() { return gib_sv_gas_db_db_name().gib_qwert(); }
void setze_gas_db_name(const CQString& wert) { gib_sv_gas_db_db_name().setze_qwert(wert); }
CQString gib_gas_db_benutzer() { return gib_sv_gas_db_db_user().gib_qwert(); }
void setze_gas_db_benutzer(const CQString& wert) { gib_sv_gas_db_db_user().setze_qwert(wert); }

// Read by the path of the setting, unlike the neighbouring getters, which use its object. The path
// and the object that setze_gas_db_passwort writes to must keep naming the same entry.
CQString gib_gas_db_passwort() { return lies_geheimnis_einstellung("/Gas-DB/DB-Passwort"); }

void setze_gas_db_passwort(const CQString& klartext)
{
    setze_kennwort(gib_sv_gas_db_db_passwort(), klartext);
}

unsigned int gib_gas_db_port() { return gib_sv_gas_db_db_port().gib_wert(); }
void setze_gas_db_port(unsigned int wert) { gib_sv_gas_db_db_port().setze_wert(wert); }
CQString gib_gas_db_mssql_format_zeit() { return gib_sv_gas_db_mssql_format_zeit().gib_qwert(); }
void setze_gas_db_mssql_format_zeit(const CQString& wert) { gib_sv_gas_db_mssql_format_zeit().setze_qwert(wert); }

// A stored value other than E_JA reads as off.
bool gib_gas_alles_einlesen() { return gib_sv_gas_db_alleseinlesenbeiverbindungdb().gib_wert() == E_JA; }

void setze_gas_alles_einlesen(bool an)
{
    gib_sv_gas_db_alleseinlesenbeiverbindungdb().setze_wert(an ? E_JA : E_NEIN);
}

CQString gib_gas_dokumentenordner() { return gib_sv_gas_docuploadfolder().gib_qwert(); }
void setze_gas_dokumentenordner(const CQString& wert) { gib_sv_gas_docuploadfolder().setze_qwert(wert); }
