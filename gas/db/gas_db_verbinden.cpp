/*
 * Opens, replaces and drops the gas database connection. Two places hold that connection: the
 * sector's current connection and the pointer inside the CGasDataBase object. Connecting runs in
 * stages: checks, a connection filled from the settings, the database object with its description,
 * then tables created or their structure compared. A false result can come from each stage, and
 * what is left behind differs: nothing current, or a closed connection that the next attempt
 * removes.
 */
#include "gas/db/gas_db_verbinden.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "gas/db/cgasdatabase.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektorverbindung.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CGasDataBase", text); }

// The wait cursor on for its life.
class CWarteCursor {
public:
    // Bound to the scope, so the early returns further down also switch the cursor back.
    CWarteCursor() { setze_wartecursor(true); }
    ~CWarteCursor() { setze_wartecursor(false); }
    // A copy would switch the cursor off a second time when it is destroyed.
    CWarteCursor(const CWarteCursor&) = delete;
    CWarteCursor& operator=(const CWarteCursor&) = delete;
};

}  // namespace

bool verbinde_gas_db()
{
    // With user administration in use, its database has to be open first; the check comes before
    // any connection state is touched.
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        CQMessageBox::critical(nullptr, gib_programmname(),
                               CQString(tr("Benutzerverwaltungs-Datenbank ist nicht verbunden !")));
        return false;
    }
    // Declared outside the block because the later stages still need it. The block ends the first
    // wait cursor before the description is read and tables are created.
    CCDataBase* verbindung = nullptr;
    {
        CWarteCursor warten;
        const int typ = gib_datenbanktyp(gib_gas_db_treiber());
        // A driver type that needs a host is not tried without one; no connection stays current
        // then.
        if (braucht_host(typ) && gib_gas_db_host().isEmpty()) {
            setze_gas_verbindung(nullptr);
            return false;
        }
        // A connection left closed by an earlier attempt goes first.
        if (CCDataBase* alt = gib_gas_verbindung(); alt && !alt->ist_offen()) {
            // Taken out as current before it is deleted, so that gib_gas_verbindung does not hand
            // out a deleted object.
            setze_gas_verbindung(nullptr);
            loesche_verbindung(alt);
        }
        verbindung = new CCDataBase(gib_gas_db_treiber(), CQString(GAS_DB_ANZEIGENAME),
                                    CQString(GAS_DB_VERBINDUNGSNAME), true);
        // Becomes current before it is open, which is why the failure path below clears the
        // current connection before deleting this one.
        gib_gas_sektorverbindung().setze(verbindung);
        verbindung->setze_sql_debug(gib_gas_sql_debuglevel());
        verbindung->setze_datumsformat(gib_gas_db_mssql_format_zeit());
        verbindung->setze_datenbankname(gib_gas_db_name());
        verbindung->setze_benutzer(gib_gas_db_benutzer());
        verbindung->setze_passwort(gib_gas_db_passwort());
        verbindung->setze_host(gib_gas_db_host());
        verbindung->setze_port(static_cast<int>(gib_gas_db_port()));
        if (verbindung->ist_offen()) {
            CQCat::gib_instanz()->warn(CQString(tr("Datenbank ist bereits geöffnet.")));
        } else {
            QString fehler;
            if (!verbindung->oeffne_datenbank(fehler, 400, false)) {
                setze_gas_verbindung(nullptr);
                loesche_verbindung(verbindung);
                return false;
            }
        }
        CQCat::gib_instanz()->info(CQString(tr("Verbindung zur Datenbank aufgebaut") + QStringLiteral(" (") +
                                            tr("Gas") + QStringLiteral(")")));
    }

    // The object outlives a disconnect, so a later connect only gives it the new connection. The
    // description is read only in the branch that makes the object.
    CGasDataBase* db = gib_gas_datenbank();
    if (db) {
        db->setze_verbindung(verbindung);
    } else {
        db = erzeuge_gas_datenbank(verbindung);
        if (!db->lese_beschreibung())
            return false;
        CQCat::gib_instanz()->info(CQString(tr("Datenbankbeschreibung Orvesta-Gas eingelesen")));
    }

    bool erzeugt = false;
    if (db->erzeuge_fehlende_tabellen(nullptr)) {
        // Created tables end the connect here unless the autotest setting is on. The connection is
        // closed but stays current; the next call finds it closed and deletes it.
        if (!gib_gas_db_autotest()) {
            CQCat::gib_instanz()->error(CQString(tr("Verbindung zur Datenbank abgebaut (Gas)")));
            verbindung->schliesse_datenbank();
            return false;
        }
        erzeugt = true;
    }
    CWarteCursor warten;
    // Tables created in this run are not compared again.
    if (!erzeugt && !db->pruefe_tabellenstruktur()) {
        CQMessageBox::critical(nullptr, gib_programmname(),
                               CQString(tr("Die Struktur der Datenbanktabellen Gas hat sich geändert") +
                                        QStringLiteral("<BR><BR>") +
                                        tr("Bitte benachrichtigen Sie ihren Administrator") + QStringLiteral("<BR>") +
                                        tr("oder Starten Sie das Programm mit der Option '-service' !") +
                                        QStringLiteral("<BR>")));
        trenne_gas_db();
        return false;
    }
    if (erzeugt)
        CQCat::gib_instanz()->warn(CQString(tr("Datenbanktabellen sind erzeugt worden.")));
    return true;
}

void trenne_gas_db()
{
    CCDataBase* verbindung = gib_gas_verbindung();
    // Cleared first, because the pointer leads to a deleted object after the next step.
    setze_gas_verbindung(nullptr);
    // Closes, deletes and removes the Qt connection of its name.
    loesche_verbindung(verbindung);
    // The object stays for the next connect, so its own pointer has to go as well.
    if (CGasDataBase* db = gib_gas_datenbank())
        db->setze_verbindung(nullptr);
}

void setze_gas_db_verbindung(CCDataBase* verbindung)
{
    // Without a database object the connection still becomes current.
    if (CGasDataBase* db = gib_gas_datenbank())
        db->setze_verbindung(verbindung);
    setze_gas_verbindung(verbindung);
}

void tausche_gas_db_verbindung(CCDataBase* alt, CCDataBase* neu)
{
    if (alt) {
        // When another connection is current already, it stays so and only alt is deleted.
        if (gib_gas_verbindung() == alt)
            setze_gas_verbindung(nullptr);
        loesche_verbindung(alt);
    }
    if (neu)
        setze_gas_db_verbindung(neu);
}
