#include "fernwaerme/fw_verbindung.h"

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "sektor/csektorverbindung.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <atomic>

namespace {

std::atomic<int>& debuglevel()
{
    static std::atomic<int> wert{0};
    return wert;
}

QString tr(const char* text) { return QCoreApplication::translate("CFWDbSetting", text); }

// The wait cursor on for its life.
class CWarteCursor {
public:
    CWarteCursor() { setze_wartecursor(true); }
    ~CWarteCursor() { setze_wartecursor(false); }
    CWarteCursor(const CWarteCursor&) = delete;
    CWarteCursor& operator=(const CWarteCursor&) = delete;
};

// The current connection goes: closed, deleted, its Qt connection removed.
void verwerfe_verbindung()
{
    CCDataBase* verbindung = gib_fw_db_verbindung();
    gib_fw_sektorverbindung().setze(nullptr);
    loesche_verbindung(verbindung);
}

QString mit_sektor(const char* text)
{
    return tr(text) + QStringLiteral(" (") + tr("Fernwärme") + QStringLiteral(")");
}

}  // namespace

CSektorVerbindung& gib_fw_sektorverbindung()
{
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

bool ist_autom_tabellenpruefung() { return gib_fw_db_autotest(); }
void setze_autom_tabellenpruefung(bool an) { setze_fw_db_autotest(an); }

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

bool verbinde_fw_datenbank()
{
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        CQMessageBox::critical(nullptr, gib_programmname(),
                               CQString(tr("Benutzerverwaltungs-Datenbank ist nicht verbunden !")));
        return false;
    }
    CCDataBase* verbindung = nullptr;
    {
        CWarteCursor warten;
        const int art = gib_datenbanktyp(gib_fw_db_treiber());
        if (braucht_host(art) && gib_fw_db_host().isEmpty()) {
            verwerfe_verbindung();
            return false;
        }
        // A connection left closed by an earlier attempt goes first.
        if (CCDataBase* alt = gib_fw_db_verbindung(); alt && !alt->ist_offen())
            verwerfe_verbindung();
        if (CCDataBase* offen = gib_fw_db_verbindung(); offen && offen->ist_offen()) {
            CQCat::gib_instanz()->warn(CQString(tr("Datenbank ist bereits geöffnet.")));
            verbindung = offen;
        } else {
            verbindung = new CCDataBase(gib_fw_db_treiber(), CQString(FW_DB_ANZEIGENAME),
                                        CQString(FW_DB_VERBINDUNGSNAME), true);
            gib_fw_sektorverbindung().setze(verbindung);
            verbindung->setze_sql_debug(gib_fw_sql_debuglevel());
            verbindung->setze_datumsformat(gib_fw_mssql_zeitformat());
            verbindung->setze_datenbankname(gib_fw_db_name());
            verbindung->setze_benutzer(gib_fw_db_benutzer());
            verbindung->setze_passwort(gib_fw_db_passwort());
            verbindung->setze_host(gib_fw_db_host());
            const unsigned int port = gib_fw_db_port();
            if (port != 0 && port != 99999999u)
                verbindung->setze_port(static_cast<int>(port));
            QString fehler;
            if (!verbindung->oeffne_datenbank(fehler, 400, false)) {
                verwerfe_verbindung();
                return false;
            }
        }
        CQCat::gib_instanz()->info(CQString(mit_sektor("Verbindung zur Datenbank aufgebaut")));
    }

    CFWDataBase* db = erzeuge_fw_datenbank(verbindung);
    if (!db->gib_datenstruktur()) {
        // Without its description nothing works on the database: it is not
        // left connected.
        if (!db->lade_beschreibung()) {
            trenne_fw_datenbank();
            return false;
        }
        CQCat::gib_instanz()->info(CQString(tr("Datenbankbeschreibung Orvesta-Fernwärme eingelesen")));
    }

    // Tables that could not be created leave the database unusable: the
    // connect fails, whether the automatic check is on or not.
    if (db->erzeuge_fehlende_tabellen(nullptr)) {
        verbindung->schliesse_datenbank();
        CQCat::gib_instanz()->error(CQString(mit_sektor("Verbindung zur Datenbank abgebaut")));
        return false;
    }
    bool geaendert = false;
    {
        CWarteCursor warten;
        QStringList fehler;
        geaendert = !db->pruefe_tabellen(&fehler);
    }
    if (geaendert) {
        CQMessageBox::critical(nullptr, gib_programmname(),
                               CQString(tr("Die Struktur der Datenbanktabellen Fernwärme hat sich geändert") +
                                        QStringLiteral("<BR><BR>") +
                                        tr("Bitte benachrichtigen Sie ihren Administrator") + QStringLiteral("<BR>") +
                                        tr("oder Starten Sie das Programm mit der Option '-service' !") +
                                        QStringLiteral("<BR>")));
        trenne_fw_datenbank();
        return false;
    }
    return true;
}

void trenne_fw_datenbank()
{
    verwerfe_verbindung();
    if (CFWDataBase* db = gib_fw_datenbank())
        db->setze_verbindung(nullptr);
}
