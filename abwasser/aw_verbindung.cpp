#include "abwasser/aw_verbindung.h"

#include "abwasser/model/registrierung_abwasser.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "sektor/csektorverbindung.h"

#include <QtGlobal>

#include <atomic>

namespace {

std::atomic<bool>& autotest()
{
    static std::atomic<bool> wert{false};
    return wert;
}

std::atomic<int>& debuglevel()
{
    static std::atomic<int> wert{0};
    return wert;
}

}  // namespace

CSektorVerbindung& gib_aw_sektorverbindung()
{
    static CSektorVerbindung verbindung;
    return verbindung;
}

bool ist_aw_db_verbunden() { return gib_aw_sektorverbindung().ist_verbunden(); }

CCDataBase* gib_aw_db_verbindung() { return gib_aw_sektorverbindung().gib(); }

bool gib_aw_db_autotest() { return autotest().load(); }
void setze_aw_db_autotest(bool an) { autotest().store(an); }

int gib_aw_sql_debuglevel() { return debuglevel().load(); }

void setze_aw_sql_debuglevel(int stufe)
{
    debuglevel().store(qBound(0, stufe, 4));
    if (CCDataBase* verbindung = gib_aw_db_verbindung())
        verbindung->setze_sql_debug(debuglevel().load());
}

CQString gib_aw_db_treiber() { return gib_sv_abwasser_db_db_treiber().gib_qwert(); }
void setze_aw_db_treiber(const CQString& wert) { gib_sv_abwasser_db_db_treiber().setze_qwert(wert); }
CQString gib_aw_db_host() { return gib_sv_abwasser_db_db_host().gib_qwert(); }
void setze_aw_db_host(const CQString& wert) { gib_sv_abwasser_db_db_host().setze_qwert(wert); }
CQString gib_aw_db_name() { return gib_sv_abwasser_db_db_name().gib_qwert(); }
void setze_aw_db_name(const CQString& wert) { gib_sv_abwasser_db_db_name().setze_qwert(wert); }
CQString gib_aw_db_benutzer() { return gib_sv_abwasser_db_db_user().gib_qwert(); }
void setze_aw_db_benutzer(const CQString& wert) { gib_sv_abwasser_db_db_user().setze_qwert(wert); }

CQString gib_aw_db_passwort() { return lies_geheimnis_einstellung("/Abwasser-DB/DB-Passwort"); }
void setze_aw_db_passwort(const CQString& klartext) { setze_kennwort(gib_sv_abwasser_db_db_passwort(), klartext); }

unsigned int gib_aw_db_port() { return gib_sv_abwasser_db_db_port().gib_wert(); }
CQString gib_aw_mssql_zeitformat() { return gib_sv_abwasser_db_mssql_format_zeit().gib_qwert(); }
CQString gib_aw_dokumentenordner() { return gib_sv_abwasser_docuploadfolder().gib_qwert(); }
void setze_aw_dokumentenordner(const CQString& wert) { gib_sv_abwasser_docuploadfolder().setze_qwert(wert); }
