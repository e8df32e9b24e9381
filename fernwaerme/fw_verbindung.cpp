#include "fernwaerme/fw_verbindung.h"

#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "sektor/csektorverbindung.h"

#include <QtGlobal>

#include <atomic>

namespace {

std::atomic<int>& debuglevel()
{
    static std::atomic<int> wert{0};
    return wert;
}

std::atomic<bool>& autotest()
{
    static std::atomic<bool> wert{false};
    return wert;
}

}  // namespace

CSektorVerbindung& gib_fw_sektorverbindung()
{
    static CSektorVerbindung verbindung;
    return verbindung;
}

bool ist_fw_datenbank_verbunden() { return gib_fw_sektorverbindung().ist_verbunden(); }

CCDataBase* gib_fw_db_verbindung() { return gib_fw_sektorverbindung().gib(); }

void setze_fw_db_verbindung(CCDataBase* verbindung) { gib_fw_sektorverbindung().setze(verbindung); }

void tausche_fw_db_verbindung(CCDataBase* alt, CCDataBase* neu)
{
    if (alt) {
        if (gib_fw_db_verbindung() == alt)
            gib_fw_sektorverbindung().setze(nullptr);
        loesche_verbindung(alt);
    }
    if (neu)
        setze_fw_db_verbindung(neu);
}

bool ist_autom_tabellenpruefung() { return autotest().load(); }
void setze_autom_tabellenpruefung(bool an) { autotest().store(an); }

int gib_fw_sql_debuglevel() { return debuglevel().load(); }

void setze_fw_sql_debuglevel(int stufe)
{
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

CQString gib_fw_db_passwort() { return lies_geheimnis_einstellung("/Fernwaerme-DB/DB-Passwort"); }
void setze_fw_db_passwort(const CQString& klartext) { setze_kennwort(gib_sv_fernwaerme_db_db_passwort(), klartext); }

unsigned int gib_fw_db_port() { return gib_sv_fernwaerme_db_db_port().gib_wert(); }
CQString gib_fw_mssql_zeitformat() { return gib_sv_fernwaerme_db_mssql_format_zeit().gib_qwert(); }
CQString gib_fw_dokumentenordner() { return gib_sv_fernwaerme_docuploadfolder().gib_qwert(); }
void setze_fw_dokumentenordner(const CQString& wert) { gib_sv_fernwaerme_docuploadfolder().setze_qwert(wert); }
