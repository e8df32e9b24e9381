#include "abwasser/aw_verbindung.h"

#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/db/cbvdatabase.h"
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
    CCDataBase* verbindung = gib_aw_db_verbindung();
    gib_aw_sektorverbindung().setze(nullptr);
    loesche_verbindung(verbindung);
}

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

void tausche_aw_db_verbindung(CCDataBase* alt, CCDataBase* neu)
{
    if (alt) {
        if (gib_aw_db_verbindung() == alt)
            gib_aw_sektorverbindung().setze(nullptr);
        loesche_verbindung(alt);
    }
    if (neu)
        setze_aw_db_verbindung(neu);
}

bool verbinde_aw_datenbank()
{
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        CQMessageBox::critical(nullptr, gib_programmname(),
                               CQString(tr("Benutzerverwaltungs-Datenbank ist nicht verbunden !")));
        return false;
    }
    CCDataBase* verbindung = nullptr;
    {
        CWarteCursor warten;
        const int art = gib_datenbanktyp(gib_aw_db_treiber());
        if (braucht_host(art) && gib_aw_db_host().isEmpty()) {
            verwerfe_verbindung();
            return false;
        }
        // A connection left closed by an earlier attempt goes first.
        if (CCDataBase* alt = gib_aw_db_verbindung(); alt && !alt->ist_offen())
            verwerfe_verbindung();
        if (CCDataBase* offen = gib_aw_db_verbindung(); offen && offen->ist_offen()) {
            CQCat::gib_instanz()->warn(CQString(tr("Datenbank ist bereits geöffnet.")));
            verbindung = offen;
        } else {
            verbindung = new CCDataBase(gib_aw_db_treiber(), CQString(AW_DB_ANZEIGENAME),
                                        CQString(AW_DB_VERBINDUNGSNAME), true);
            gib_aw_sektorverbindung().setze(verbindung);
            verbindung->setze_sql_debug(gib_aw_sql_debuglevel());
            verbindung->setze_datumsformat(gib_aw_mssql_zeitformat());
            verbindung->setze_datenbankname(gib_aw_db_name());
            verbindung->setze_benutzer(gib_aw_db_benutzer());
            verbindung->setze_passwort(gib_aw_db_passwort());
            verbindung->setze_host(gib_aw_db_host());
            const unsigned int port = gib_aw_db_port();
            if (port != 0 && port != 99999999u)
                verbindung->setze_port(static_cast<int>(port));
            QString fehler;
            if (!verbindung->oeffne_datenbank(fehler, 400, false)) {
                verwerfe_verbindung();
                return false;
            }
        }
        CQCat::gib_instanz()->info(CQString(tr("Verbindung zur Datenbank aufgebaut") + QStringLiteral(" (") +
                                            tr("Abwasser") + QStringLiteral(")")));
    }

    CAWDataBase* db = gib_aw_datenbank();
    if (db)
        db->setze_verbindung(verbindung);
    else
        db = erzeuge_aw_datenbank(verbindung);
    if (!db->gib_datenstruktur()) {
        if (!db->lese_datenbeschreibung()) {
            verwerfe_verbindung();
            db->setze_verbindung(nullptr);
            return false;
        }
        CQCat::gib_instanz()->info(CQString(tr("Datenbankbeschreibung Orvesta-Abwasser eingelesen")));
    }

    // Tables that could not be created leave the database unusable: the
    // connect fails, whether the automatic check is on or not.
    if (db->lege_tabellen_an(nullptr)) {
        verbindung->schliesse_datenbank();
        CQCat::gib_instanz()->error(CQString(tr("Verbindung zur Datenbank abgebaut") + QStringLiteral(" (") +
                                             tr("Abwasser") + QStringLiteral(")")));
        return false;
    }
    bool geaendert = false;
    {
        CWarteCursor warten;
        geaendert = !db->pruefe_datenbanktabellen(nullptr);
    }
    if (geaendert) {
        CQMessageBox::critical(nullptr, gib_programmname(),
                               CQString(tr("Die Struktur der Datenbanktabellen Abwasser hat sich geändert") +
                                        QStringLiteral("<BR><BR>") +
                                        tr("Bitte benachrichtigen Sie ihren Administrator") + QStringLiteral("<BR>") +
                                        tr("oder Starten Sie das Programm mit der Option '-service' !") +
                                        QStringLiteral("<BR>")));
        trenne_aw_datenbank();
        return false;
    }
    return true;
}

void trenne_aw_datenbank()
{
    verwerfe_verbindung();
    if (CAWDataBase* db = gib_aw_datenbank())
        db->setze_verbindung(nullptr);
}
