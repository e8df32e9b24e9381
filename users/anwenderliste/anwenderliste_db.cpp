/*
 * Gives the user list its way into the user table: the open connection, the table description and
 * the names that passed the identifier check. A caller first fills an SBenutzerTabelle through
 * gib_benutzertabelle(), draws column names from a CNamen while it builds the SQL text, and then
 * hands both to fuehre_aus(). A rejected name is remembered in CNamen and stops the statement
 * there, so callers need no check per name. CTransaktion brackets several statements on one
 * connection.
 */
#include "users/anwenderliste/anwenderliste_db.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>

namespace anwenderliste {

namespace {

QString tr_liste(const char* text)
{
    return QCoreApplication::translate("CAnwenderListe", text);
}

void melde_ungueltigen_namen(const QString& name)
{
    protokolliere_meldung(E_PROGRAMMIERFEHLER, klasse(), CQString("gib_spaltenname"),
                          CQString(tr_liste("Unzulässiger Name in der Tabellenbeschreibung: '%1'")
                                       .arg(name)));
}

}  // namespace

KlassenId klasse()
{
    static const KlassenId record = orv_erzeuge_record("CAnwenderListe");
    return record;
}

bool SBenutzerTabelle::hat(unsigned int spalte) const
{
    return tabelle && tabelle->gib_index(spalte, false) >= 0;
}

CQString SBenutzerTabelle::spalte(unsigned int spalte) const
{
    // A column without description ends here quietly; the log entry below is for a described
    // column whose name is rejected.
    if (!hat(spalte)) return CQString();
    const CQString name = tabelle->gib_spaltenname(spalte);
    if (!ist_sql_name(name)) {
        melde_ungueltigen_namen(name);
        return CQString();
    }
    return name;
}

// True promises a description, a table and a connection, but not a name: a rejected table name
// stays empty, and a CNamen built on it starts with ok() false.
bool gib_benutzertabelle(SBenutzerTabelle& tabelle)
{
    tabelle = SBenutzerTabelle();
    CBVDataBase* datenbank = gib_bv_datenbank();
    if (!datenbank || !ist_bv_datenbank_offen()) return false;
    tabelle.beschreibung = datenbank->gib_beschreibung();
    if (!tabelle.beschreibung || !tabelle.beschreibung->hat_tabelle(e_t_user)) return false;
    tabelle.tabelle = tabelle.beschreibung->gib_tabelle(e_t_user);
    tabelle.verbindung = datenbank->gib_ccdb();
    if (!tabelle.tabelle || !tabelle.verbindung) return false;
    const CQString name = tabelle.beschreibung->gib_tabellenname(e_t_user);
    if (ist_sql_name(name))
        tabelle.name = name;
    else
        melde_ungueltigen_namen(name);
    return true;
}

// Keeps a reference, so the SBenutzerTabelle must outlive this object.
CNamen::CNamen(const SBenutzerTabelle& tabelle)
    : ftabelle(tabelle), fok(!tabelle.name.isEmpty())
{
}

CQString CNamen::operator()(unsigned int spalte)
{
    const CQString name = ftabelle.spalte(spalte);
    // One unusable name keeps ok() false for the rest of the statement, even when later names
    // pass.
    if (name.isEmpty()) fok = false;
    return name;
}

// The SQL text must be complete before the call, since namen.ok() covers just the names drawn so
// far. A missing connection returns nullptr without a report.
std::unique_ptr<CSqlAbfrage> fuehre_aus(const SBenutzerTabelle& tabelle, const CNamen& namen,
                                        const CQString& sql, const CSqlFelder& werte,
                                        const char* methode)
{
    if (!tabelle.verbindung) return nullptr;
    if (!namen.ok()) {
        protokolliere_meldung(E_PROGRAMMIERFEHLER, klasse(), CQString(methode),
                              CQString(tr_liste("Anweisung mit unzulässigem Namen nicht ausgeführt")));
        return nullptr;
    }
    auto abfrage = std::make_unique<CSqlAbfrage>(tabelle.verbindung);
    if (!abfrage->fuehre_aus(sql, werte)) {
        zeige_sql_fehler(*abfrage, sql, werte, klasse(), CQString(methode), tabelle.name);
        return nullptr;
    }
    return abfrage;
}

std::vector<SGruppe> gib_gruppen()
{
    std::vector<SGruppe> gruppen;
    for (const CAclGroup& gruppe : gib_gruppenliste()) gruppen.push_back({gruppe.gib_id(), gruppe.gib_name()});
    return gruppen;
}

void melde_zugriffsfehler(QWidget* eltern, const CQString& titel)
{
    melde_kritisch(eltern, titel.isEmpty() ? gib_programmname() : titel,
                   CQString(tr_liste("Fehler beim Zugriff auf Anwendertabelle !")));
}

// When the transaction cannot begin, foffen stays false; bestaetige() then returns true without a
// commit and the destructor does nothing.
CTransaktion::CTransaktion(CCDataBase* verbindung) : fverbindung(verbindung)
{
    if (fverbindung) {
        QSqlDatabase db = fverbindung->gib_qsqldatabase();
        foffen = db.transaction();
        if (!foffen)
            protokolliere_meldung(E_WARNUNG, klasse(), CQString("transaction"),
                                  CQString(tr_liste("Transaktion konnte nicht begonnen werden: %1")
                                               .arg(db.lastError().text())));
    }
}

CTransaktion::~CTransaktion()
{
    if (foffen) fverbindung->gib_qsqldatabase().rollback();
}

bool CTransaktion::bestaetige()
{
    if (!foffen) return true;
    // Cleared before the commit, so that the destructor does not roll back a second time after the
    // rollback below.
    foffen = false;
    QSqlDatabase db = fverbindung->gib_qsqldatabase();
    if (db.commit()) return true;
    protokolliere_meldung(E_FATALER_FEHLER, klasse(), CQString("commit"),
                          CQString(tr_liste("Transaktion konnte nicht abgeschlossen werden: %1")
                                       .arg(db.lastError().text())));
    db.rollback();
    return false;
}

}  // namespace anwenderliste
