/*
 * Holds the program's single water database object and the basic services its record operations
 * build on: connection, table description, DVGW tags and name lookup. erzeuge_wasser_datenbank
 * creates the object once and later just exchanges its connection. The description has to be
 * loaded separately; until then the table and column lookups find nothing. The helpers in
 * wasser_db bundle connection, table and checked names for the statements built elsewhere.
 */
#include "wasser/db/cwasserdatabase.h"

#include "wasser/db/wasser_db_intern.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqlname.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "sektor/sektor_dbhilfen.h"
#include "sektor/sektor_dienste.h"
#include "users/bvsetting/cprotokollitem.h"

#include <QCoreApplication>

#include <atomic>

namespace {

CWasserDataBase*& wasser_datenbank()
{
    // Returned by reference, so the creating function and the destructor can change the pointer
    // itself.
    static CWasserDataBase* datenbank = nullptr;
    return datenbank;
}

std::atomic<bool>& autotest()
{
    // Atomic, so the switch can be read in one thread while another sets it.
    static std::atomic<bool> wert{false};
    return wert;
}

void melde_nicht_verbunden()
{
    CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"),
                              CQString(wasser_db::tr("Funktion nur verfügbar, wenn Datenbank verbunden ist.")));
}

}  // namespace

KlassenId wasserdatabase_klasse()
{
    // Created on the first call and then the same id for every report.
    static const KlassenId record = orv_erzeuge_record("CWasserDataBase");
    return record;
}

CWasserDataBase* gib_wasser_datenbank() { return wasser_datenbank(); }

CWasserDataBase* erzeuge_wasser_datenbank(CCDataBase* verbindung)
{
    CWasserDataBase*& db = wasser_datenbank();
    // db refers to the stored pointer, so this assignment is what makes the object visible to
    // gib_wasser_datenbank. While the constructor runs, that function still answers null.
    if (!db)
        db = new CWasserDataBase(verbindung);  // lives until program end
    else
        db->setze_verbindung(verbindung);
    return db;
}

bool gib_wasser_db_autotest() { return autotest().load(); }
void setze_wasser_db_autotest(bool an) { autotest().store(an); }

CWasserDataBase::CWasserDataBase(CCDataBase* verbindung) : QObject(nullptr), fVerbindung(verbindung)
{
    wasserdatabase_klasse();
    // Just an empty place is taken: with another object already registered, that one stays. The
    // destructor mirrors this and clears an entry only if it points to this object.
    if (!gib_wasser_datenbank_zugriff())
        setze_wasser_datenbank_zugriff(this);
    if (!gib_wasser_dvgw_tags())
        setze_wasser_dvgw_tags(&fTags);
}

CWasserDataBase::~CWasserDataBase()
{
    if (wasser_datenbank() == this)
        wasser_datenbank() = nullptr;
    if (gib_wasser_datenbank_zugriff() == this)
        setze_wasser_datenbank_zugriff(nullptr);
    // fTags is a member and dies with the object, so the registered pointer to it must go first.
    if (gib_wasser_dvgw_tags() == &fTags)
        setze_wasser_dvgw_tags(nullptr);
}

void CWasserDataBase::ausgabe(std::ostream&) const {}

unsigned int CWasserDataBase::gib_undefiniert() { return WASSER_NICHT_GESETZT; }

void CWasserDataBase::setze_verbindung(CCDataBase* verbindung) { fVerbindung = verbindung; }

bool CWasserDataBase::ist_verbunden() const { return fVerbindung && fVerbindung->ist_offen(); }

bool CWasserDataBase::ist_verbunden(bool melden)
{
    if (ist_verbunden())
        return true;
    // The message box opens only on request; callers that merely want the answer pass false.
    if (melden)
        melde_nicht_verbunden();
    return false;
}

bool CWasserDataBase::lese_datenbankbeschreibung()
{
    CDBDatenstruktur* neu = lade_sektor_beschreibung(CQString("wasser_data.inf"), CQString("003"), this);
    if (neu)
        fDatenstruktur = neu;
    // The tags also when the description failed: the exchange names them.
    lese_dvgw_tags();
    // The result speaks of this load alone. False can be returned while an earlier description is
    // still in use.
    return neu != nullptr;
}

void CWasserDataBase::lese_dvgw_tags()
{
    const QString name = QStringLiteral("wasser_dvgwtags.inf");
    const QString pfad = suche_support_datei(name, true, false);
    // When the search finds no path, the plain file name is handed on instead.
    fTags.lies_datei(pfad.isEmpty() ? name : pfad);
}

const CDBTabelle* CWasserDataBase::gib_tabelle(unsigned int tabelle) const
{
    return fDatenstruktur ? fDatenstruktur->finde_tabelle(tabelle) : nullptr;
}

CQString CWasserDataBase::gib_tabellenname(unsigned int tabelle) const
{
    if (!gib_tabelle(tabelle))
        return CQString();
    // fDatenstruktur is not null here: gib_tabelle answers null without a description, and that
    // case has returned above.
    const CQString name = fDatenstruktur->gib_tabellenname(tabelle);
    // Names are put into the statement text and cannot be bound like values, so one that fails the
    // name check is treated as if the table were not described.
    return ist_sql_name(name) ? name : CQString();
}

CQString CWasserDataBase::gib_spaltenname(unsigned int tabelle, unsigned int spalte) const
{
    return gib_sektor_spaltenname(gib_tabelle(tabelle), spalte);
}

// The checked login where one is checked, never a name the settings claim.
CQString CWasserDataBase::gib_anwender() { return gib_protokollanwender(); }

bool pruefe_wasser_verbindung(bool melden)
{
    const CWasserDataBase* db = gib_wasser_datenbank();
    // Covers both cases, no object created yet and an object whose connection is missing or
    // closed.
    if (db && db->ist_verbunden())
        return true;
    if (melden)
        melde_nicht_verbunden();
    return false;
}

// Without user administration the first test decides and the right is not asked for.
bool ist_wasser_verwalter() { return !mit_benutzerverwaltung() || pruefe_recht_b_admin(); }

namespace wasser_db {

QString tr(const char* text) { return QCoreApplication::translate("CWasserDataBase", text); }

SSektorSperre gib_sperre(unsigned int tabelle)
{
    switch (tabelle) {
    case e_t_wassernetze:
        return {e_t_wassernetze, e_wn_r_id, e_wn_b_lock, e_wn_s_aktuellanwender, e_wn_v_aktuelldatum};
    case e_t_wasserstoerungen:
        return {e_t_wasserstoerungen, e_ws_r_id, e_ws_b_lock, e_ws_s_aktuellanwender, e_ws_v_aktuelldatum};
    default:
        // Other tables have no lock columns known here and get an entry with its default values.
        return {};
    }
}

sektor_anweisungen::SSektorSatz gib_satz(CWasserDataBase& db, unsigned int tabelle)
{
    // Built anew for each operation, so it carries the connection and description valid at that
    // moment. For a table that is not described the table pointer is null and the name empty;
    // schreibe_teil and lies_teil therefore test ok() first.
    return sektor_anweisungen::SSektorSatz(db.gib_verbindung(), db.gib_tabelle(tabelle),
                                           db.gib_tabellenname(tabelle), wasserdatabase_klasse());
}

// Only status 1 counts as passed; 0, 2 or a negative number gives "Fehler".
CQString pruefstatus_text(int status) { return CQString(status == 1 ? "Ok" : "Fehler"); }

}  // namespace wasser_db
