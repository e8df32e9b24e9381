/*
 * Connects the gas module to its database: one shared object holds the current connection and the
 * table description read from a file, and answers questions about tables, columns, locks and
 * rights from them. erzeuge_gas_datenbank creates it once and from then on just exchanges the
 * connection. lese_beschreibung has to succeed before tables can be found, counted, checked,
 * emptied or created; until then lookups answer with null, an empty name or GAS_NICHT_GESETZT.
 * Creating, checking and emptying the tables is passed on to shared sector functions, with an
 * administrator test in front of the destructive ones.
 */
#include "gas/db/cgasdatabase.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/sqlname.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektortabellen.h"
#include "sektor/csektorverbindung.h"
#include "sektor/sektor_dienste.h"
#include "users/bvsetting/cprotokollitem.h"

#include <QCoreApplication>

namespace {

// A free function has no class context of its own, so the translation context is given by name and
// must match the one in the translation files.
QString tr(const char* text) { return QCoreApplication::translate("CGasDataBase", text); }

// Descriptions read before the last stay alive: records keep pointing at
// their tables.
std::vector<std::unique_ptr<CDBDatenstruktur>>& alte_beschreibungen()
{
    static std::vector<std::unique_ptr<CDBDatenstruktur>> liste;
    return liste;
}

// Returns a reference to the pointer, so that creation and the destructor can set it while
// gib_gas_datenbank hands out a plain copy.
CGasDataBase*& gas_datenbank()
{
    static CGasDataBase* datenbank = nullptr;
    return datenbank;
}

}  // namespace

KlassenId gasdatabase_klasse()
{
    // The static is initialised on the first call, so the record is created once and later calls
    // return the same id.
    static const KlassenId record = orv_erzeuge_record("CGasDataBase");
    return record;
}

CGasDataBase* gib_gas_datenbank() { return gas_datenbank(); }

CGasDataBase* erzeuge_gas_datenbank(CCDataBase* verbindung)
{
    CGasDataBase*& db = gas_datenbank();
    if (!db) {
        // Lives until program end; every connection made current is its.
        db = new CGasDataBase(verbindung);
        // The observer looks the object up at each change instead of capturing it. Once the
        // destructor has cleared the pointer, a later change of connection does nothing.
        gib_gas_sektorverbindung().setze_beobachter([](CCDataBase* neu) {
            if (CGasDataBase* gas = gib_gas_datenbank())
                gas->setze_verbindung(neu);
        });
    } else {
        db->setze_verbindung(verbindung);
    }
    return db;
}

CGasDataBase::CGasDataBase(CCDataBase* verbindung) : QObject(nullptr), fverbindung(verbindung)
{
    // Constructing the object already makes it the access object that the gas commands fetch; no
    // separate registration is needed.
    setze_gas_datenbank_zugriff(this);
}

CGasDataBase::~CGasDataBase()
{
    // Both global pointers are cleared only if they still point here, so destroying this object
    // does not remove another one registered since.
    if (gib_gas_datenbank_zugriff() == this)
        setze_gas_datenbank_zugriff(nullptr);
    if (gas_datenbank() == this)
        gas_datenbank() = nullptr;
}

void CGasDataBase::ausgabe(std::ostream&) const {}

unsigned int CGasDataBase::gib_enumerator(const CQString& name) { return gib_gas_id(name); }
unsigned int CGasDataBase::gib_undefiniert() { return GAS_NICHT_GESETZT; }
unsigned int CGasDataBase::gib_gas_id(const CQString& name) { return gib_gas_bezeichner_nummer(name); }

// The pointer is kept without taking ownership. Null is accepted and means "not connected" to the
// methods that test it.
void CGasDataBase::setze_verbindung(CCDataBase* verbindung) { fverbindung = verbindung; }

bool CGasDataBase::lese_beschreibung()
{
    try {
        // The new description is built completely before the old one is touched. If reading
        // throws, fdatenstruktur keeps its previous content and the answer is false.
        auto neu = std::make_unique<CDBDatenstruktur>(CQString(GAS_BESCHREIBUNGSDATEI),
                                                      CQString(GAS_BESCHREIBUNGSVERSION), this);
        if (fdatenstruktur)
            alte_beschreibungen().push_back(std::move(fdatenstruktur));
        fdatenstruktur = std::move(neu);
        const CQString meldungen = fdatenstruktur->gib_fehlertext();
        // Messages from reading are shown to the user but do not count as a failure; the
        // description is already in use and the answer stays true.
        if (!meldungen.trimmed().isEmpty())
            CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"), meldungen);
        return true;
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
        return false;
    } catch (...) {
        return false;
    }
}

void CGasDataBase::setze_sql_debug(int stufe)
{
    if (fverbindung)
        fverbindung->setze_sql_debug(stufe);
}

unsigned int CGasDataBase::gib_spaltennummer(const CQString& bezeichner) const
{
    return gib_gas_id(bezeichner);
}

CQString CGasDataBase::gib_text_nicht_verbunden() const
{
    return CQString(tr("Datenbank ist nicht verbunden !"));
}

bool CGasDataBase::ist_gas_datenbank_verbunden(bool melden) const
{
    // Connected means that a connection is set and also open; a connection object alone is not
    // enough. melden adds the box but does not change the answer.
    if (fverbindung && fverbindung->ist_offen())
        return true;
    if (melden)
        CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"),
                                  CQString(tr("Funktion nur verfügbar, wenn Datenbank verbunden ist.")));
    return false;
}

bool CGasDataBase::ist_gas_administrator() const
{
    // Without user management everyone counts as administrator; with it the administrator right
    // decides.
    return !mit_benutzerverwaltung() || pruefe_recht_b_admin();
}

bool CGasDataBase::ist_gas_codespalte(unsigned int spalte) const
{
    switch (spalte) {
    case e_gs_s_a: case e_gs_s_b: case e_gs_s_hr: case e_gs_s_us: case e_gs_s_uo: case e_gs_s_ua:
    case e_gs_s_uav: case e_gs_s_uus: case e_gs_s_uar: case e_gs_s_urm: case e_gs_s_unw:
    case e_gs_s_meld_art: case e_gs_s_ursache: case e_gs_s_mop: case e_gs_s_dn: case e_gs_s_material:
    case e_gs_s_bjahr: case e_gs_s_erstmeldung: case e_gs_s_leckage: case e_gs_s_bauteil:
    case e_gs_s_stoerort: case e_go_s_so: case e_go_s_su: case e_go_s_druck:
        return true;
    // This column is a code column for customer version 24 and an ordinary one otherwise, so the
    // answer depends on the installation.
    case e_go_s_code2:
        return gib_ovmisc_kundenversion() == 24;
    default:
        return false;
    }
}

unsigned int CGasDataBase::gib_gas_tabelle_zu_spalte(unsigned int spalte) const
{
    const CGasDataBase* db = gib_gas_datenbank();
    // The shared object's description is preferred, and this object's own is used when no shared
    // object exists. A shared object without a description gives GAS_NICHT_GESETZT, not a fallback
    // to the own one.
    const CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : gib_datenstruktur();
    if (!struktur)
        return GAS_NICHT_GESETZT;
    for (unsigned int tabelle : struktur->gib_tabellen()) {
        const CDBTabelle* t = struktur->finde_tabelle(tabelle);
        // A column index of 0 or more means the table has the column. The first match in the order
        // of gib_tabellen wins, so a column present in two tables yields the earlier one.
        if (t && t->gib_index(spalte, false) >= 0)
            return tabelle;
    }
    return GAS_NICHT_GESETZT;
}

unsigned int CGasDataBase::gib_gas_spalte_zu_spaltenname(const CQString& name) const
{
    const CGasDataBase* db = gib_gas_datenbank();
    const CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : gib_datenstruktur();
    if (!struktur)
        return GAS_NICHT_GESETZT;
    // The search returns a pair, of which the second part is the column number; the first is
    // dropped here.
    return struktur->suche_spalte(name).second;
}

unsigned int CGasDataBase::gib_gas_spalte_in_tabelle(unsigned int tabelle, const CQString& name) const
{
    const CGasDataBase* db = gib_gas_datenbank();
    const CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : gib_datenstruktur();
    const CDBTabelle* t = struktur ? struktur->finde_tabelle(tabelle) : nullptr;
    return t ? t->suche_spaltenname(name) : GAS_NICHT_GESETZT;
}

int CGasDataBase::zaehle_tabelle(unsigned int tabelle)
{
    if (!fverbindung || !fdatenstruktur || !fdatenstruktur->finde_tabelle(tabelle))
        return -1;
    return fverbindung->gib_anzahl_records(gib_tabellenname(tabelle), false, CQString());
}

const CDBTabelle* CGasDataBase::gib_tabelle(unsigned int tabelle) const
{
    return fdatenstruktur ? fdatenstruktur->finde_tabelle(tabelle) : nullptr;
}

CQString CGasDataBase::gib_tabellenname(unsigned int tabelle) const
{
    if (!gib_tabelle(tabelle))
        return CQString();
    const CQString name = fdatenstruktur->gib_tabellenname(tabelle);
    // The name ends up in SQL text, so one that does not pass ist_sql_name is answered with an
    // empty string, just like an unknown table. Callers have to expect the empty result.
    return ist_sql_name(name) ? name : CQString();
}

CQString CGasDataBase::gib_spaltenname(unsigned int tabelle, unsigned int spalte) const
{
    const CDBTabelle* t = gib_tabelle(tabelle);
    // The column must belong to this very table; a number known from another table gives an empty
    // name.
    if (!t || t->gib_index(spalte, false) < 0)
        return CQString();
    const CQString name = t->gib_spaltenname(spalte);
    return ist_sql_name(name) ? name : CQString();
}

SSektorSperre CGasDataBase::gib_sperre(unsigned int tabelle)
{
    // The fields come in a fixed order: table, record id, lock flag, last user, time of last
    // change. A new lockable table needs its own case; others get an empty description.
    switch (tabelle) {
    case e_t_gasnetze:
        return {e_t_gasnetze, e_gn_r_id, e_gn_b_lock, e_gn_s_aktuellanwender, e_gn_v_aktuelldatum};
    case e_t_gasstoerungen:
        return {e_t_gasstoerungen, e_gs_r_id, e_gs_b_lock, e_gs_s_aktuellanwender, e_gs_v_aktuelldatum};
    case e_t_odorierung:
        return {e_t_odorierung, e_gno_r_id, e_gno_b_lock, e_gno_s_aktuellanwender, e_gno_v_aktuelldatum};
    default:
        return {};
    }
}

// The checked login (the session's in the server), never a name the
// settings claim where a login is checked.
CQString CGasDataBase::gib_anwender() { return gib_protokollanwender(); }

// ---------------------------------------------------------------------------
// Tables

bool CGasDataBase::erzeuge_tabellen(CQLogBase* log)
{
    return lege_sektor_tabellen_an(fverbindung, fdatenstruktur.get(), log, {e_t_gasnetzbetreiber},
                                   CQString("Gaserfassung"));
}

bool CGasDataBase::pruefe_alle_tabellen(QStringList* fehlend)
{
    // A missing connection is false even when the automatic test is switched off.
    if (!fverbindung)
        return false;
    // With the test switched off the answer is true without a look at the tables, and fehlend
    // keeps what it held before.
    if (!gib_gas_db_autotest())
        return true;
    if (fehlend)
        fehlend->clear();
    CQCat::gib_instanz()->warn(CQString(tr("Prüfung der Datenbanktabellen für Gas")));
    if (!fdatenstruktur)
        return false;
    bool alle = true;
    for (unsigned int tabelle : fdatenstruktur->gib_tabellen()) {
        if (tabelle == e_t_gasnetzbetreiber)
            continue;
        // The loop goes on after a failed table, so fehlend can gather the findings of the whole
        // run instead of stopping at the first.
        if (!pruefe_tabelle(tabelle, fehlend, nullptr))
            alle = false;
    }
    return alle;
}

bool CGasDataBase::pruefe_tabelle(unsigned int tabelle, QStringList* fehlend, CQLogBase* log)
{
    return pruefe_sektor_tabelle(fverbindung, fdatenstruktur.get(), tabelle, fehlend, log);
}

bool CGasDataBase::LoescheDaten()
{
    // Connection and description are tested first because both are used below without another
    // test; this refusal is not logged, unlike the missing right.
    if (!ist_gas_datenbank_verbunden(false) || !fdatenstruktur)
        return false;
    // Deleting all data is an administrator's task, whatever mode is on.
    if (!ist_gas_administrator()) {
        CQCat::gib_instanz()->error(CQString(tr("Gas-Daten löschen: Administratorrecht fehlt")));
        return false;
    }
    const bool alle = leere_sektor_tabellen(fverbindung, fdatenstruktur.get());
    protokolliere_meldung(2, nullptr, CQString("LoescheDaten"),
                          CQString(tr("Gas-Daten sind aus Datenbank %1 gelöscht").arg(fverbindung->gib_verbindungsname())));
    return alle;
}

bool CGasDataBase::lege_tabellen_neu_an(bool alle)
{
    // The same order of tests as in LoescheDaten, but here a missing connection or description is
    // logged as an error too.
    if (!ist_gas_datenbank_verbunden(false) || !fdatenstruktur) {
        CQCat::gib_instanz()->error(CQString(tr("Datenbank nicht verbunden !")));
        return false;
    }
    if (!ist_gas_administrator()) {
        CQCat::gib_instanz()->error(CQString(tr("Gas-Tabellen neu anlegen: Administratorrecht fehlt")));
        return false;
    }
    // A table that cannot be dropped is left as it is, and the answer says
    // so.
    return lege_sektor_tabellen_neu_an(fverbindung, fdatenstruktur.get(), alle);
}
