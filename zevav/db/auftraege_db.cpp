// Orders, protection records, message data and the dip list of a fault.
#include "zevav/db/auftraege_db.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/schutz.h"

#include <QCoreApplication>
#include <QSqlQuery>


namespace CImport {

namespace {

// Looked up as the id column by lese_meldungen, in the fault table itself; the order and
// protection tables have their own fault id columns.
constexpr unsigned int kStoerungsId = 150;  // edbs_stid

// The protection query of the fault list also selects the g columns.
constexpr SLesetypen kSchutzabfrage = {1, 4, 5, 6, 8, 17, 18, 21};
// Lacks kinds 6 and 17 of the list above. The two lists are not interchangeable, because a kind
// list decides which columns are read and so the place of each value in the row.
constexpr SLesetypen kMeldungstypen = {1, 4, 5, 8, 18, 21};

// A record attached to a fault takes the fault's current database id; a detached one falls back on
// the id in its own column. The order matters after a first save, when the fault may have an id
// that the record's column does not hold yet.
int stoerungs_id_von(const CStoerung* stoerung, const CDBDaten& daten, unsigned int spalte)
{
    return stoerung ? stoerung->gib_iddatenbank() : daten.gib_int(spalte, true);
}

QString tr_import(const char* text) { return QCoreApplication::translate("CImport", text); }

// Table, id column, fault column, number column, method name for the log and error text.
// QT_TRANSLATE_NOOP only marks the text and leaves it untranslated, since this constant is
// initialised before a translator can be relied on.
const SZeilenart kAuftrag{e_t_auftraege, ei_at_i_rid, ei_at_i_storid, ei_at_i_anum,
                          "schreibe_auftrag",
                          QT_TRANSLATE_NOOP("CImport", "Schaltauftrag mit ID %1 konnte nicht in die DB gespeichert werden")};
const SZeilenart kSchutz{e_t_schutz, ei_sz_i_rid, ei_sz_i_storid, ei_sz_i_num, "schreibe_schutz",
                         QT_TRANSLATE_NOOP("CImport", "Schutzdatum mit ID %1 konnte nicht in die DB gespeichert werden")};

}  // namespace

// --- Orders

bool schreibe_auftraege(CStoerung& stoerung)
{
    return schreibe_liste(kAuftrag, stoerung.gib_iddatenbank(), stoerung.gib_auftraege(),
                          [](CAuftrag& a) { return schreibe_auftrag(a); });
}

bool schreibe_auftrag(CAuftrag& auftrag)
{
    return schreibe_zeile(gib_tabellenzugang(e_t_auftraege), kAuftrag, auftrag.gib_daten(),
                   stoerungs_id_von(auftrag.gib_stoerung(), auftrag.gib_daten(), ei_at_i_storid));
}

// The lambda supplies the target of a row: a new order appended to the fault, whose data the
// reader fills. Calling this twice on one fault therefore doubles its orders unless the list is
// emptied in between.
void lese_auftraege(CStoerung& stoerung)
{
    lese_stoerungszeilen(gib_tabellenzugang(e_t_auftraege), ei_at_i_storid,
                         stoerung.gib_iddatenbank(), LESETYPEN_ZEILE, "lese_auftraege",
                         CQString(tr_import("Fehler beim Lesen der Auftragsdaten aus der Datenbank")),
                         false, [&] { return &stoerung.neuer_auftrag()->gib_daten(); });
}

void loesche_auftraege(unsigned int stoerungsId)
{
    loesche_stoerungszeilen(gib_tabellenzugang(e_t_auftraege), ei_at_i_storid, stoerungsId,
                            "loesche_auftraege",
                            CQString(tr_import("Fehler beim Löschen der Auftragsdaten aus der Datenbank")));
}

// --- Protection records

bool schreibe_schutzdaten(CStoerung& stoerung)
{
    return schreibe_liste(kSchutz, stoerung.gib_iddatenbank(), stoerung.gib_schutz(),
                          [](CSchutz& s) { return schreibe_schutz(s); });
}

bool schreibe_schutz(CSchutz& schutz)
{
    return schreibe_zeile(gib_tabellenzugang(e_t_schutz), kSchutz, schutz.gib_daten(),
                   stoerungs_id_von(schutz.gib_stoerung(), schutz.gib_daten(), ei_sz_i_storid));
}

void lese_schutzdaten(CStoerung& stoerung)
{
    lese_stoerungszeilen(gib_tabellenzugang(e_t_schutz), ei_sz_i_storid,
                         stoerung.gib_iddatenbank(), LESETYPEN_ZEILE, "lese_schutzdaten",
                         CQString(tr_import("Fehler beim Lesen der Schutzdaten aus der Datenbank")),
                         false, [&] { return &stoerung.neuer_schutz()->gib_daten(); });
}

void loesche_schutzdaten(unsigned int stoerungsId)
{
    loesche_stoerungszeilen(gib_tabellenzugang(e_t_schutz), ei_sz_i_storid, stoerungsId,
                            "loesche_schutzdaten",
                            CQString(tr_import("Fehler beim Löschen der Schutzdaten aus der Datenbank")));
}

// An error text comes back only for a query not standing on a row. A missing table or an unknown
// fault gives an empty text with gefunden false, so the caller must check both. Without
// nachschlagen the row goes to the fault passed in.
CQString lese_schutz_zeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung,
                           bool nachschlagen)
{
    gefunden = false;
    if (!abfrage.isValid())
        return CQString(tr_import("Datenbankabfrage (Schutz) ist nicht valid!"));
    const STabellenzugang zugang = gib_tabellenzugang(e_t_schutz);
    if (!zugang.ist_da())
        return CQString();
    CIDataBase::protokolliere_sql_zeile(abfrage, 16, false);
    const CDBTabelle& t = *zugang.tabelle;
    if (nachschlagen) {
        // The fault id at its place among the selected columns.
        int position = 0;
        // Counts the selected columns ahead of the fault id: with one read column before it, and
        // any number of unread ones, position ends at 1. This holds only while the query selects
        // its columns in description order with the same kind list.
        for (unsigned int s : t.gib_enumeratoren()) {
            if (s == ei_sz_i_storid)
                break;
            if (wird_gelesen(t.gib_datentyp(s), kSchutzabfrage))
                ++position;
        }
        stoerung = finde_registrierte_stoerung(CIDataBase::gib_sql_int(abfrage.value(position)));
    }
    if (!stoerung)
        return CQString();
    gefunden = true;
    // Needs the list the query was built with; a shorter one would shift the values into the wrong
    // columns.
    setze_aus_zeile(stoerung->neuer_schutz()->gib_daten(), t, abfrage, kSchutzabfrage);
    return CQString();
}

// --- Message data

void lese_meldungen(CStoerung& stoerung)
{
    // Reads the fault table by the fault's own id, so a single row is expected. The lambda creates
    // the message object only when the reader asks for a target, and an existing one is refilled,
    // not replaced.
    const int anzahl = lese_stoerungszeilen(
        gib_tabellenzugang(e_t_stoerungen), kStoerungsId, stoerung.gib_iddatenbank(),
        kMeldungstypen, "lese_meldungen",
        CQString(tr_import("Fehler beim Lesen der Meldungsdaten aus der Datenbank")), true, [&] {
            if (!stoerung.gib_meldung())
                stoerung.setze_meldung(new CMeldung());
            return &stoerung.gib_meldung()->gib_daten();
        });
    // No row means that the fault itself is not stored, which is reported as an error, unlike a
    // fault without orders or protection records.
    if (anzahl == 0)
        CQCat::gib_instanz()->error(CQString(
            tr_import("Fehler beim Lesen der Meldungsdaten aus der Datenbank: Keine Daten")));
}

}  // namespace CImport
