#include "wasser/wasser_verbindung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "sektor/csektorverbindung.h"
#include "wasser/model/registrierung_wasser.h"

#include <QtGlobal>

#include <atomic>

namespace {

std::atomic<int>& debuglevel()
{
    static std::atomic<int> wert{0};
    return wert;
}

}  // namespace

CSektorVerbindung& gib_wasser_sektorverbindung()
{
    static CSektorVerbindung verbindung;
    return verbindung;
}

bool ist_wasser_db_verbunden() { return gib_wasser_sektorverbindung().ist_verbunden(); }

CCDataBase* gib_wasser_verbindung() { return gib_wasser_sektorverbindung().gib(); }

void setze_wasser_verbindung(CCDataBase* verbindung) { gib_wasser_sektorverbindung().setze(verbindung); }

void tausche_wasser_verbindung(CCDataBase* alt, CCDataBase* neu) { gib_wasser_sektorverbindung().tausche(alt, neu); }

int gib_wasser_sql_debuglevel() { return debuglevel().load(); }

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

CQString gib_wasser_db_passwort() { return lies_geheimnis_einstellung("/Wasser-DB/DB-Passwort"); }
void setze_wasser_db_passwort(const CQString& klartext) { setze_kennwort(gib_sv_wasser_db_db_passwort(), klartext); }

unsigned int gib_wasser_db_port() { return gib_sv_wasser_db_db_port().gib_wert(); }
CQString gib_wasser_mssql_zeitformat() { return gib_sv_wasser_db_mssql_format_zeit().gib_qwert(); }
CQString gib_wasser_doc_ordner() { return gib_sv_wasser_docuploadfolder().gib_qwert(); }
void setze_wasser_doc_ordner(const CQString& wert) { gib_sv_wasser_docuploadfolder().setze_qwert(wert); }
