#include "abwasser/aw_verbindung.h"

#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "sektor/csektorverbindung.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <atomic>

namespace {

std::atomic<int>& debuglevel()
{
    static std::atomic<int> wert{0};
    return wert;
}

QString tr(const char* text) { return QCoreApplication::translate("CAWDbSetting", text); }

// The sewage side of the connect routine.
class CAWAnbindung : public CSektorAnbindung {
public:
    CSektorVerbindung& gib_halter() override { return gib_aw_sektorverbindung(); }
    SSektorDbEinstellungen gib_einstellungen() const override
    {
        SSektorDbEinstellungen e;
        e.treiber = gib_aw_db_treiber();
        e.host = gib_aw_db_host();
        e.name = gib_aw_db_name();
        e.benutzer = gib_aw_db_benutzer();
        e.passwort = gib_aw_db_passwort();
        e.zeitformat = gib_aw_mssql_zeitformat();
        e.port = gib_aw_db_port();
        e.debuglevel = gib_aw_sql_debuglevel();
        return e;
    }
    CQString gib_anzeigename() const override { return CQString(AW_DB_ANZEIGENAME); }
    CQString gib_verbindungsname() const override { return CQString(AW_DB_VERBINDUNGSNAME); }
    QString gib_sektortext() const override { return tr("Abwasser"); }
    bool bereite_datenbank_vor(CCDataBase* verbindung, bool& gelesen) override
    {
        CAWDataBase* db = gib_aw_datenbank();
        if (db)
            db->setze_verbindung(verbindung);
        else
            db = erzeuge_aw_datenbank(verbindung);
        if (db->gib_datenstruktur())
            return true;
        gelesen = db->lese_datenbeschreibung();
        return gelesen;
    }
    QString gib_text_beschreibung_gelesen() const override
    {
        return tr("Datenbankbeschreibung Orvesta-Abwasser eingelesen");
    }
    bool lege_fehlende_tabellen_an() override { return gib_aw_datenbank()->lege_tabellen_an(nullptr); }
    bool pruefe_tabellen() override { return gib_aw_datenbank()->pruefe_datenbanktabellen(nullptr); }
    QString gib_text_struktur_geaendert() const override
    {
        return tr("Die Struktur der Datenbanktabellen Abwasser hat sich geändert");
    }
    void trenne() override { trenne_aw_datenbank(); }
};

}  // namespace

CSektorVerbindung& gib_aw_sektorverbindung()
{
    static CSektorVerbindung& verbindung = [] () -> CSektorVerbindung& {
        static CSektorVerbindung v;
        // Every connection made current (also a worker's own) is the
        // database object's.
        v.setze_beobachter([](CCDataBase* neu) {
            if (CAWDataBase* db = gib_aw_datenbank())
                db->setze_verbindung(neu);
        });
        return v;
    }();
    return verbindung;
}

bool ist_aw_db_verbunden() { return gib_aw_sektorverbindung().ist_verbunden(); }

CCDataBase* gib_aw_db_verbindung() { return gib_aw_sektorverbindung().gib(); }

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

void setze_aw_db_verbindung(CCDataBase* verbindung) { gib_aw_sektorverbindung().setze(verbindung); }

void tausche_aw_db_verbindung(CCDataBase* alt, CCDataBase* neu) { gib_aw_sektorverbindung().tausche(alt, neu); }

bool verbinde_aw_datenbank()
{
    CAWAnbindung anbindung;
    return verbinde_sektor_datenbank(anbindung);
}

void trenne_aw_datenbank()
{
    gib_aw_sektorverbindung().verwirf();
    if (CAWDataBase* db = gib_aw_datenbank())
        db->setze_verbindung(nullptr);
}
