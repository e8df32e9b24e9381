/*
 * Keeps a sector's current connection in a holder, lends a worker thread a copy of its own, and
 * runs the connect routine. Changes of the current pointer go through setze, so the observer hears
 * of them. verbinde_sektor_datenbank first gets an open connection into the holder, then has the
 * sector read its description, create missing tables and check the structure, in that order. A
 * failure in one of these later steps ends the connection again.
 */
#include "sektor/csektorverbindung.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QThread>

namespace {

QString tr_v(const char* text) { return QCoreApplication::translate("CSektorVerbindung", text); }

// The wait cursor on for its life.
class CWarteCursor {
public:
    CWarteCursor() { setze_wartecursor(true); }
    ~CWarteCursor() { setze_wartecursor(false); }
    CWarteCursor(const CWarteCursor&) = delete;
    CWarteCursor& operator=(const CWarteCursor&) = delete;
};

QString mit_sektor(const char* text, const CSektorAnbindung& sektor)
{
    return tr_v(text) + QStringLiteral(" (") + sektor.gib_sektortext() + QStringLiteral(")");
}

}  // namespace

void CSektorVerbindung::setze(CCDataBase* verbindung)
{
    fverbindung = verbindung;
    if (fbeobachter)
        fbeobachter(verbindung);
}

bool CSektorVerbindung::ist_verbunden() const { return fverbindung && fverbindung->ist_offen(); }

void CSektorVerbindung::verwirf()
{
    // Kept aside because setze clears the member. The observer is told null while the old object
    // still exists, so it can let go of it before the deletion.
    CCDataBase* verbindung = fverbindung;
    setze(nullptr);
    loesche_verbindung(verbindung);
}

void CSektorVerbindung::tausche(CCDataBase* alt, CCDataBase* neu)
{
    if (alt) {
        // An alt that is not current is deleted without touching the holder or telling the
        // observer.
        if (fverbindung == alt)
            setze(nullptr);
        loesche_verbindung(alt);
    }
    if (neu)
        setze(neu);
}

CSektorThreadVerbindung::CSektorThreadVerbindung(CSektorVerbindung& verbindung)
    : fverbindung(verbindung), fvorher(verbindung.gib())
{
    // A Qt database connection may only be used from the thread that created it, so only a foreign
    // thread needs the copy.
    if (!fvorher || fvorher->gib_thread() == QThread::currentThread())
        return;
    if (einstellung_ist_ja("/Allgemein/DB_ohne_Connect_Thread"))
        return;
    CCDataBase* kopie = new CCDataBase(*fvorher, ffehler);
    // After a failed copy the previous connection stays current and feigene stays null, so the
    // destructor has nothing to undo.
    if (!ffehler.isEmpty()) {
        loesche_verbindung(kopie);
        return;
    }
    feigene = kopie;
    fverbindung.setze(feigene);
}

CSektorThreadVerbindung::~CSektorThreadVerbindung()
{
    if (!feigene)
        return;
    // Put back first, so that the holder never points to the deleted copy.
    fverbindung.setze(fvorher);
    loesche_verbindung(feigene);
}

bool verbinde_sektor_datenbank(CSektorAnbindung& sektor)
{
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        CQMessageBox::critical(nullptr, gib_programmname(),
                               CQString(tr_v("Benutzerverwaltungs-Datenbank ist nicht verbunden !")));
        return false;
    }
    CSektorVerbindung& halter = sektor.gib_halter();
    CCDataBase* verbindung = nullptr;
    {
        CWarteCursor warten;
        const SSektorDbEinstellungen e = sektor.gib_einstellungen();
        if (braucht_host(gib_datenbanktyp(e.treiber)) && e.host.isEmpty()) {
            // This drops the current connection even when it is open.
            halter.verwirf();
            return false;
        }
        // A connection left closed by an earlier attempt goes first.
        if (CCDataBase* alt = halter.gib(); alt && !alt->ist_offen())
            halter.verwirf();
        // An open connection is kept as it is: apart from the host test, the settings just read
        // have no effect on it, yet description and tables are gone through again below.
        if (CCDataBase* offen = halter.gib(); offen && offen->ist_offen()) {
            CQCat::gib_instanz()->warn(CQString(tr_v("Datenbank ist bereits geöffnet.")));
            verbindung = offen;
        } else {
            verbindung = new CCDataBase(e.treiber, sektor.gib_anzeigename(), sektor.gib_verbindungsname(), true);
            // Current before it is open, which is why a failed opening has to discard it again.
            halter.setze(verbindung);
            verbindung->setze_sql_debug(e.debuglevel);
            verbindung->setze_datumsformat(e.zeitformat);
            verbindung->setze_datenbankname(e.name);
            verbindung->setze_benutzer(e.benutzer);
            verbindung->setze_passwort(e.passwort);
            verbindung->setze_host(e.host);
            // 0 and 99999999, the default in SSektorDbEinstellungen, leave the port unset; 5432
            // would be passed on.
            if (e.port != 0 && e.port != 99999999u)
                verbindung->setze_port(static_cast<int>(e.port));
            QString fehler;
            if (!verbindung->oeffne_datenbank(fehler, 400, false)) {
                halter.verwirf();
                return false;
            }
        }
        CQCat::gib_instanz()->info(CQString(mit_sektor("Verbindung zur Datenbank aufgebaut", sektor)));
    }

    // Without its description nothing works on the database: it is not
    // left connected.
    bool gelesen = false;
    if (!sektor.bereite_datenbank_vor(verbindung, gelesen)) {
        sektor.trenne();
        return false;
    }
    if (gelesen)
        CQCat::gib_instanz()->info(CQString(sektor.gib_text_beschreibung_gelesen()));

    // Tables that could not be created leave the database unusable: the
    // connect fails, whether the automatic check is on or not.
    if (sektor.lege_fehlende_tabellen_an()) {
        // Closed but left in the holder: ist_verbunden() is false from here on, and the next call
        // discards the object before making a new one.
        verbindung->schliesse_datenbank();
        CQCat::gib_instanz()->error(CQString(mit_sektor("Verbindung zur Datenbank abgebaut", sektor)));
        return false;
    }
    // Declared outside the block, so that the wait cursor is off again before the message box
    // waits for the user.
    bool in_ordnung = true;
    {
        CWarteCursor warten;
        in_ordnung = sektor.pruefe_tabellen();
    }
    if (!in_ordnung) {
        CQMessageBox::critical(nullptr, gib_programmname(),
                               CQString(sektor.gib_text_struktur_geaendert() + QStringLiteral("<BR><BR>") +
                                        tr_v("Bitte benachrichtigen Sie ihren Administrator") + QStringLiteral("<BR>") +
                                        tr_v("oder Starten Sie das Programm mit der Option '-service' !") +
                                        QStringLiteral("<BR>")));
        sektor.trenne();
        return false;
    }
    return true;
}
