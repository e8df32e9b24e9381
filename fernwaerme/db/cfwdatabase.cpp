#include "fernwaerme/db/cfwdatabase.h"

#include "fernwaerme/db/fw_db_intern.h"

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

QString tr_fw(const char* text) { return QCoreApplication::translate("CFWDataBase", text); }

CFWDataBase*& fw_datenbank()
{
    static CFWDataBase* datenbank = nullptr;
    return datenbank;
}

std::atomic<bool>& autotest()
{
    static std::atomic<bool> wert{false};
    return wert;
}

void melde_nicht_verbunden()
{
    CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"),
                              CQString(tr_fw("Funktion nur verfügbar, wenn Datenbank verbunden ist.")));
}

}  // namespace

KlassenId fwdatabase_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CFWDataBase");
    return record;
}

CFWDataBase* gib_fw_datenbank() { return fw_datenbank(); }

CFWDataBase* erzeuge_fw_datenbank(CCDataBase* verbindung)
{
    CFWDataBase*& db = fw_datenbank();
    if (!db)
        db = new CFWDataBase(verbindung);  // lives until program end
    else
        db->setze_verbindung(verbindung);
    return db;
}

bool gib_fw_db_autotest() { return autotest().load(); }
void setze_fw_db_autotest(bool an) { autotest().store(an); }

CFWDataBase::CFWDataBase(CCDataBase* verbindung) : QObject(nullptr), fVerbindung(verbindung)
{
    fwdatabase_klasse();
    if (!gib_fw_datenbank_zugriff())
        setze_fw_datenbank_zugriff(this);
}

CFWDataBase::~CFWDataBase()
{
    if (fw_datenbank() == this)
        fw_datenbank() = nullptr;
    if (gib_fw_datenbank_zugriff() == this)
        setze_fw_datenbank_zugriff(nullptr);
}

void CFWDataBase::ausgabe(std::ostream&) const {}

unsigned int CFWDataBase::gib_undefiniert() { return FW_NICHT_GESETZT; }

void CFWDataBase::setze_verbindung(CCDataBase* verbindung) { fVerbindung = verbindung; }

bool CFWDataBase::ist_verbunden() const { return fVerbindung && fVerbindung->ist_offen(); }

bool CFWDataBase::fw_datenbank_verfuegbar(bool melden)
{
    if (ist_verbunden())
        return true;
    if (melden)
        melde_nicht_verbunden();
    return false;
}

bool CFWDataBase::lade_beschreibung()
{
    CDBDatenstruktur* neu = lade_sektor_beschreibung(CQString("fernwaerme_data.inf"), CQString("001"), this);
    if (!neu)
        return false;
    fDatenstruktur = neu;
    return true;
}

const CDBTabelle* CFWDataBase::gib_tabelle(unsigned int tabelle) const
{
    return fDatenstruktur ? fDatenstruktur->finde_tabelle(tabelle) : nullptr;
}

CQString CFWDataBase::gib_tabellenname(unsigned int tabelle) const
{
    if (!gib_tabelle(tabelle))
        return CQString();
    const CQString name = fDatenstruktur->gib_tabellenname(tabelle);
    return ist_sql_name(name) ? name : CQString();
}

CQString CFWDataBase::gib_spaltenname(unsigned int tabelle, unsigned int spalte) const
{
    return gib_sektor_spaltenname(gib_tabelle(tabelle), spalte);
}

// The checked login where one is checked, never a name the settings claim.
CQString CFWDataBase::gib_anwender() { return gib_protokollanwender(); }

bool pruefe_fw_verbindung(bool melden)
{
    const CFWDataBase* db = gib_fw_datenbank();
    if (db && db->ist_verbunden())
        return true;
    if (melden)
        melde_nicht_verbunden();
    return false;
}

unsigned int gib_fw_spaltenenumerator(unsigned int tabelle, const CQString& name)
{
    const CFWDataBase* db = gib_fw_datenbank();
    return gib_sektor_spalte_zum_namen(db ? db->gib_tabelle(tabelle) : nullptr, name);
}

bool ist_fw_sonderspalte(unsigned int) { return false; }

namespace fw_db {

sektor_anweisungen::SSektorSatz gib_satz(CFWDataBase& db, unsigned int tabelle)
{
    return sektor_anweisungen::SSektorSatz(db.gib_verbindung(), db.gib_tabelle(tabelle), db.gib_tabellenname(tabelle),
                                           fwdatabase_klasse());
}

CQString pruefstatus_text(int status) { return CQString(status == 1 ? "Ok" : "Fehler"); }

}  // namespace fw_db
