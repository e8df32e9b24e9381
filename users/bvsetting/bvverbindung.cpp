// Connecting and disconnecting the user-management database.
#include "users/bvsetting/cdbbvsetting.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/bvsetting/bvsetting_intern.h"
#include "users/db/cbvdatabase.h"
#include "users/db/einstellungstabellen.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

CQString& letzter_fehler()
{
    static CQString text;
    return text;
}


// Wait cursor of an interactive connection; off again at every return.
class CWartecursor {
public:
    explicit CWartecursor(bool interaktiv) : finteraktiv(interaktiv) {}
    ~CWartecursor() { aus(); }
    CWartecursor(const CWartecursor&) = delete;
    CWartecursor& operator=(const CWartecursor&) = delete;
    void an()
    {
        if (!finteraktiv || fan) return;
        setze_wartecursor(true);
        fan = true;
    }
    void aus()
    {
        if (!fan) return;
        setze_wartecursor(false);
        fan = false;
    }

private:
    bool finteraktiv;
    bool fan = false;
};

}  // namespace

CQString gib_bv_verbindungsfehler() { return letzter_fehler(); }

void melde_nicht_verbunden() { CQCat::gib_instanz()->error(tr_allgemein("Datenbank nicht verbunden!")); }

bool verbinde_bv_datenbank(bool interaktiv)
{
    CQString& fehler = letzter_fehler();
    CQCat* log = CQCat::gib_instanz();

    const int typ = gib_datenbanktyp(gib_text_einstellung("/BV-DB/DB-Treiber"));
    if (braucht_host(typ) && gib_text_einstellung("/BV-DB/DB-Host").trimmed().isEmpty()) {
        fehler = tr_bv("Fehlende Angabe für Datenbank Host");
        return false;
    }

    CWartecursor cursor(interaktiv);
    cursor.an();

    CBVDataBase* db = gib_bv_datenbank();
    // The thread's previous connection goes first: the new one takes the same
    // Qt connection name, whose removal would otherwise disable the new one.
    if (db && db->hat_ccdb()) db->entferne_ccdb();
    // Worker threads connect from the template: it follows changed settings.
    if (db) db->erneuere_vorlage();

    CCDataBase* verbindung = erzeuge_bv_verbindung(CQString(BV_QT_VERBINDUNGSNAME));
    if (verbindung->ist_offen()) {
        log->warn(tr_allgemein("Datenbank ist bereits geöffnet."));
    } else {
        QString oeffnungsfehler;
        if (!verbindung->oeffne_datenbank(oeffnungsfehler, 400, false)) {
            fehler = CQString(oeffnungsfehler);
            // An existing object keeps a closed connection (page: "Datenbank
            // verbinden"); without one the connection is discarded.
            if (db)
                db->setze_ccdb(verbindung);
            else
                loesche_verbindung(verbindung);
            return false;
        }
    }
    log->info(tr_bv("Verbindung zur Datenbank aufgebaut") + CQString(" (") +
              CQString(BV_QT_VERBINDUNGSNAME) + CQString(")"));
    cursor.aus();

    if (db) {
        db->setze_ccdb(verbindung);
    } else {
        db = new CBVDataBase(verbindung);
        setze_bv_datenbank(db);
    }
    // A description that could not be read before is read again.
    if (!db->hat_beschreibung()) {
        fehler = tr_bv("Datenbankbeschreibung Orvesta-Benutzerverwaltung konnte nicht eingelesen werden");
        if (!db->lese_datenbankbeschreibung()) return false;
        log->info(tr_bv("Datenbankbeschreibung Orvesta-Benutzerverwaltung eingelesen"));
    }

    bool tabellen_erzeugt = false;
    if (db->tabellen_anlegen(nullptr)) {
        if (!CBVDataBase::ist_automatische_tabellenpruefung()) {
            fehler = tr_bv("Datenbank Tabellenstruktur fehlerhaft");
            log->error(tr_bv("Verbindung zur Datenbank abgebaut (Benutzerverwaltung)"));
            if (CCDataBase* eigene = db->gib_ccdb()) eigene->schliesse_datenbank();
            return false;
        }
        tabellen_erzeugt = true;
    } else {
        cursor.an();
        QStringList abweichungen;
        if (!db->pruefe_alle_tabellen(abweichungen)) {
            cursor.aus();
            const CQString text =
                tr_bv("Die Struktur der Benutzerverwaltungs-Datenbanktabellen hat sich geändert") +
                CQString("<BR><BR>") + tr_bv("Bitte benachrichtigen Sie ihren Administrator") +
                CQString("<BR>") + tr_bv("oder Starten Sie das Programm mit der Option '-service' !") +
                CQString("<BR>");
            if (interaktiv) melde_kritisch(nullptr, gib_programmname(), text);
            fehler = text;
            trenne_bv_datenbank();
            return false;
        }
        cursor.aus();
    }
    if (tabellen_erzeugt) log->warn(tr_bv("Datenbanktabellen sind erzeugt worden."));

    fehler.clear();
    lese_einstellungen_aus_db();
    return true;
}

void trenne_bv_datenbank()
{
    CBVDataBase* db = gib_bv_datenbank();
    if (!db) {
        melde_nicht_verbunden();
        return;
    }
    if (db->hat_ccdb()) db->entferne_ccdb();
    setze_bv_datenbank(nullptr);
    CUserMan::setze_my_right(KEIN_RECHT);
    CBVDataBase::setze_anwenderliste_gelesen(false);
    CUserMan::vergiss_bv_datenbank();
}
