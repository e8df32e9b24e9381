/*
 * Keeps the one sewage database object and the free functions that reach it, and turns table and
 * column ids into physical SQL names. erzeuge_aw_datenbank creates the object on the first call
 * and later only exchanges its connection, so pointers to it stay valid across a reconnect.
 * Connection and table description are independent: until lese_datenbeschreibung has succeeded,
 * names come back empty and id look-ups give 99999999, even on an open connection.
 */
#include "abwasser/db/cawdatabase.h"

#include "abwasser/db/aw_db_intern.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqlname.h"
#include "sektor/sektor_dbhilfen.h"
#include "foundation/shell/camisc.h"
#include "users/bvsetting/cprotokollitem.h"

#include <QCoreApplication>

#include <atomic>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWDataBase", text); }

// Returned by reference so that erzeuge_aw_datenbank can fill the pointer and the destructor can
// clear it.
CAWDataBase*& aw_datenbank()
{
    static CAWDataBase* datenbank = nullptr;
    return datenbank;
}

std::atomic<bool>& autotest()
{
    static std::atomic<bool> wert{false};
    return wert;
}

}  // namespace

KlassenId awdatabase_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CAWDataBase");
    return record;
}

CAWDataBase* gib_aw_datenbank() { return aw_datenbank(); }

CAWDataBase* erzeuge_aw_datenbank(CCDataBase* verbindung)
{
    CAWDataBase*& db = aw_datenbank();
    if (!db)
        db = new CAWDataBase(verbindung);  // lives until program end
    else
        db->setze_verbindung(verbindung);
    return db;
}

bool gib_aw_db_autotest() { return autotest().load(); }
void setze_aw_db_autotest(bool an) { autotest().store(an); }

// An access object already registered stays in place, so a further instance does not displace the
// first.
CAWDataBase::CAWDataBase(CCDataBase* verbindung) : QObject(nullptr), fverbindung(verbindung)
{
    awdatabase_klasse();
    if (!gib_aw_datenbank_zugriff())
        setze_aw_datenbank_zugriff(this);
}

CAWDataBase::~CAWDataBase()
{
    // Destroying an instance that is not the shared one must leave the shared pointer alone.
    if (aw_datenbank() == this)
        aw_datenbank() = nullptr;
}

void CAWDataBase::ausgabe(std::ostream&) const {}

unsigned int CAWDataBase::gib_undefiniert() { return AW_NICHT_GESETZT; }

void CAWDataBase::setze_verbindung(CCDataBase* verbindung) { fverbindung = verbindung; }

bool CAWDataBase::ist_verbunden() const { return fverbindung && fverbindung->ist_offen(); }

bool CAWDataBase::ist_bereit_fuer_aktion(bool melden)
{
    if (ist_verbunden())
        return true;
    if (melden)
        CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"),
                                  CQString(tr("Funktion nur verfügbar, wenn Datenbank verbunden ist.")));
    return false;
}

bool CAWDataBase::lese_datenbeschreibung()
{
    CDBDatenstruktur* neu = lade_sektor_beschreibung(CQString("abwasser_data.inf"), CQString("001"), this);
    if (!neu)
        return false;
    fdatenstruktur = neu;
    return true;
}

const CDBTabelle* CAWDataBase::gib_tabelle(unsigned int tabelle) const
{
    return fdatenstruktur ? fdatenstruktur->finde_tabelle(tabelle) : nullptr;
}

CQString CAWDataBase::gib_tabellenname(unsigned int tabelle) const
{
    if (!gib_tabelle(tabelle))
        return CQString();
    const CQString name = fdatenstruktur->gib_tabellenname(tabelle);
    // Callers join the name into SQL text, where a name cannot be bound as a value; whatever is
    // not an SQL name is therefore turned into an empty string here.
    return ist_sql_name(name) ? name : CQString();
}

CQString CAWDataBase::gib_spaltenname(unsigned int tabelle, unsigned int spalte) const
{
    return gib_sektor_spaltenname(gib_tabelle(tabelle), spalte);
}

// The checked login where one is checked, never a name the settings claim.
CQString CAWDataBase::gib_anwender() { return gib_protokollanwender(); }

unsigned int gib_spalten_id(unsigned int tabelle, const CQString& name)
{
    const CAWDataBase* db = gib_aw_datenbank();
    return gib_sektor_spalte_zum_namen(db ? db->gib_tabelle(tabelle) : nullptr, name);
}

unsigned int gib_tabellen_id(unsigned int spalte)
{
    const CAWDataBase* db = gib_aw_datenbank();
    const CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    if (!struktur)
        return AW_NICHT_GESETZT;
    for (unsigned int tabelle : struktur->gib_tabellen()) {
        const CDBTabelle* t = struktur->finde_tabelle(tabelle);
        // Index 0 is a hit as well, namely the first column; only a negative result means that the
        // table lacks the column.
        if (t && t->gib_index(spalte, false) >= 0)
            return tabelle;
    }
    return AW_NICHT_GESETZT;
}

bool ist_aw_datenbank_verbunden(bool melden)
{
    CAWDataBase* db = gib_aw_datenbank();
    if (db)
        return db->ist_bereit_fuer_aktion(melden);
    // Without an object there is no ist_bereit_fuer_aktion to call, so the same message is given
    // from here.
    if (melden)
        CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"),
                                  CQString(tr("Funktion nur verfügbar, wenn Datenbank verbunden ist.")));
    return false;
}

namespace aw_db {

sektor_anweisungen::SSektorSatz gib_satz(CAWDataBase& db, unsigned int tabelle)
{
    // Built anew for each call, so it carries the connection and the names valid at that moment
    // and should not be kept across setze_verbindung.
    return sektor_anweisungen::SSektorSatz(db.gib_verbindung(), db.gib_tabelle(tabelle), db.gib_tabellenname(tabelle),
                                           awdatabase_klasse());
}

}  // namespace aw_db
