// Documents of gas faults and the deletion of the rows that belong to a
// fault, a net or an odorisation record. Ids and texts are bound values.
#include "gas/db/cgasdatabase.h"

#include "gas/db/gasdb_hilfen.h"
#include "gas/model/cgasdokument.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"

#include "zevav/db/cidatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "users/bvsetting/cprotokollitem.h"

#include <QCoreApplication>

namespace {

// The literal itself is the look-up key in the context "CGasDataBase". Qt returns the literal when
// it has no translation, so a changed text here also loses its translated form.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("CGasDataBase", text)); }

CQString nicht_verbunden() { return tr("Datenbank nicht verbunden !"); }

// The result holds text even when the table name is empty. The delete methods report failure by a
// non-empty string and success by an empty one, so a refused table must not look like success.
CQString loeschfehler(const CQString& tabelle)
{
    return CQString(tr("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'").arg(tabelle)) +
           CQString("<BR>");
}

void logge_fehler(const char* art, const CQString& name)
{
    // The caller's art brings its own trailing blank: "Netz " and the name "Nord" give "Netz
    // Nord".
    CQCat::gib_instanz()->error(CQString(art) + name);
}

// The declared length of a column, 0 (no cut) without one.
int gib_laenge(const CDBTabelle* tabelle, unsigned int spalte)
{
    // A null description and a negative size both end as 0, so the text writers get a real limit
    // or none.
    const int laenge = tabelle ? tabelle->gib_groesse(spalte, 0) : 0;
    return laenge > 0 ? laenge : 0;
}

}  // namespace

// Stores the fault's document list as one row per entry, after an optional removal of the stored
// rows. The first step that fails ends the method with its error text; an empty result means that
// the whole list was written, which includes an empty list.
CQString CGasDataBase::save_documents_db(CGasStoerung& stoerung, bool ersetzen)
{
    // The connection may be null, and the loop below dereferences it, so this check has to stay
    // first.
    if (!gasdb::ist_offen(fverbindung)) return nicht_verbunden();
    const CQString tabelle = gib_tabellenname(e_t_gasdocuments);
    const CQString stid = gib_spaltenname(e_t_gasdocuments, e_gd_g_stid);
    const CQString obtyp = gib_spaltenname(e_t_gasdocuments, e_gd_i_obtyp);
    // Without this step the new rows are added beside the stored ones, so saving the same list
    // twice would double it. The condition limits the delete to this fault and to the object type
    // 2, the same pair that read_documents_db selects by.
    if (ersetzen) {
        CSqlFelder werte;
        werte.binde(QVariant(stoerung.gib_id()));
        const CQString sql(QStringLiteral("DELETE FROM %1 WHERE ((%2=?) AND (%3=2))").arg(tabelle, stid, obtyp));
        CSqlAbfrage abfrage(sql, werte, fverbindung);
        if (!abfrage.isActive()) {
            logge_fehler("Störung ", stoerung.gib_name());
            zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("save_in_db"), tabelle);
            return tr("Error while storing documents in database");
        }
    }
    const CDBTabelle* beschreibung = gib_tabelle(e_t_gasdocuments);
    const QStringList dokumente = stoerung.gib_dokumente().gib_dokumente();
    const QStringList beschreibungen = stoerung.gib_dokumente().gib_beschreibungen();
    const CQString idspalte = gib_spaltenname(e_t_gasdocuments, e_gd_r_id);
    for (int i = 0; i < dokumente.size(); ++i) {
        // NeuerDatensatz supplies the row id and decides between the two ways below: with
        // einfuegen the row is inserted under that id, otherwise the row with that id is updated.
        int id = -1;
        bool einfuegen = false;
        const CQString fehler = fverbindung->NeuerDatensatz(tabelle, idspalte, id, einfuegen);
        if (!fehler.isEmpty()) return fehler;
        CSqlFelder felder;
        // An insert carries the id as a field of its own, while an update has it only in its
        // condition, so the field list starts differently in the two cases.
        if (einfuegen) CIDataBase::beginne_insert(felder, id);
        felder.haenge_spalte_an(stid);
        haenge_wert_an(einfuegen, felder, platzhalter_text(), QVariant(stoerung.gib_id()), CQString());
        // This value must match the literal 2 in the conditions for reading, replacing and
        // deleting; a row with another type would not be found by them again.
        schreibe_feld_int(einfuegen, felder, obtyp, 2);
        // A surplus document gets an empty description.
        const CQString text(dokumente.at(i));
        const CQString beschreibung_text(i < beschreibungen.size() ? beschreibungen.at(i) : QString());
        fverbindung->schreibe_feld_text(einfuegen, felder, gib_spaltenname(e_t_gasdocuments, e_gd_l_document),
                                        gib_laenge(beschreibung, e_gd_l_document), text);
        fverbindung->schreibe_feld_text(einfuegen, felder, gib_spaltenname(e_t_gasdocuments, e_gd_l_docdesc),
                                        gib_laenge(beschreibung, e_gd_l_docdesc), beschreibung_text);
        // Statement text and bound values come from the same field list, so a column added above
        // reaches both in the same order.
        const CQString sql = einfuegen ? CIDataBase::gib_insert_text(felder, tabelle, idspalte)
                                       : CIDataBase::gib_update_text(felder, tabelle, idspalte, id);
        CSqlAbfrage abfrage(sql, felder, fverbindung);
        if (!abfrage.isActive()) {
            logge_fehler("Störung ", stoerung.gib_name());
            zeige_sql_fehler(abfrage, sql, felder, gasdatabase_klasse(), CQString("save_in_db"), tabelle);
            return tr("Error while saving documents in database");
        }
    }
    return CQString();
}

// Reads the rows that save_documents_db writes and replaces the fault's two document lists. They
// are set only after the loop, so a failed query leaves the fault's documents as they were.
CQString CGasDataBase::read_documents_db(CGasStoerung& stoerung)
{
    if (!gasdb::ist_offen(fverbindung)) return nicht_verbunden();
    const CQString tabelle = gib_tabellenname(e_t_gasdocuments);
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3 WHERE ((%4=?) AND (%5=2))")
                           .arg(gib_spaltenname(e_t_gasdocuments, e_gd_l_document),
                                gib_spaltenname(e_t_gasdocuments, e_gd_l_docdesc), tabelle,
                                gib_spaltenname(e_t_gasdocuments, e_gd_g_stid),
                                gib_spaltenname(e_t_gasdocuments, e_gd_i_obtyp)));
    CSqlFelder werte;
    werte.binde(QVariant(stoerung.gib_id()));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        const CQString fehler = tr("Error while reading documents from database");
        CQCat::gib_instanz()->error(fehler);
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("read_documents_db"), tabelle);
        return fehler;
    }
    // Both lists grow by one entry per row, so index i names the same document in each. Two
    // documents saved with one description come back as two entries in both lists.
    QStringList dokumente;
    QStringList beschreibungen;
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 2, false);
        dokumente << fverbindung->gib_text(abfrage.value(0));
        beschreibungen << fverbindung->gib_text(abfrage.value(1));
    }
    stoerung.gib_dokumente().setze_dokumente(dokumente, beschreibungen);
    return CQString();
}

namespace {

// "DELETE FROM t WHERE ..." with the record id bound; the error text, empty
// on success (also when no row matched).
CQString loesche_zeilen(CCDataBase* verbindung, const CQString& tabelle, const CQString& bedingung, int id,
                        const char* art, const CQString& name)
{
    CSqlFelder werte;
    // Only one value is bound, so the condition passed in must hold exactly one question mark.
    werte.binde(QVariant(id));
    // The condition is appended after arg has run, so nothing in it is taken for a place marker.
    // Table t and condition "WHERE c=?" give "DELETE FROM t WHERE c=?".
    const CQString sql = CQString(QStringLiteral("DELETE FROM %1 ").arg(tabelle)) + bedingung;
    CSqlAbfrage abfrage(sql, werte, verbindung);
    if (abfrage.isActive()) return CQString();
    logge_fehler(art, name);
    zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("delete_table_db"), tabelle);
    return loeschfehler(tabelle);
}

}  // namespace

// The table number selects the column that ties a row to the fault; a number without a case is
// refused before a statement is built.
CQString CGasDataBase::delete_table_db(CGasStoerung& stoerung, unsigned int tabellenart)
{
    if (!gasdb::ist_offen(fverbindung)) return nicht_verbunden();
    const CQString tabelle = gib_tabellenname(tabellenart);
    CQString bedingung;
    switch (tabellenart) {
    // Rows here are told apart by object type as well as by id, so the id alone would also match
    // rows of another type that carry the same number.
    case e_t_gasdocuments:
        bedingung = CQString(QStringLiteral("WHERE ((%1=?) AND (%2=2))")
                                 .arg(gib_spaltenname(tabellenart, e_gd_g_stid),
                                      gib_spaltenname(tabellenart, e_gd_i_obtyp)));
        break;
    case e_t_gasschadensort:
        bedingung = CQString(QStringLiteral("WHERE %1=?").arg(gib_spaltenname(tabellenart, e_go_g_stid)));
        break;
    case e_t_gasversorgu:
        bedingung = CQString(QStringLiteral("WHERE %1=?").arg(gib_spaltenname(tabellenart, e_gv_g_stid)));
        break;
    // This is the fault's own row, matched by its record id, whereas the other cases match the
    // column that refers to the fault.
    case e_t_gasstoerungen:
        bedingung = CQString(QStringLiteral("WHERE %1=?").arg(gib_spaltenname(tabellenart, e_gs_r_id)));
        break;
    default:
        // Nothing outside the fault's own rows is deleted.
        return loeschfehler(tabelle);
    }
    // An undescribed table has an empty name, which would leave the statement without a target.
    if (tabelle.isEmpty()) return loeschfehler(tabelle);
    return loesche_zeilen(fverbindung, tabelle, bedingung, stoerung.gib_id(), "Störung ", stoerung.gib_name());
}

CQString CGasDataBase::delete_table_db(CGasNetz& netz, unsigned int tabellenart)
{
    if (!gasdb::ist_offen(fverbindung)) return nicht_verbunden();
    const CQString tabelle = gib_tabellenname(tabellenart);
    // The id is a net id and means nothing in another table, so a different table number is
    // refused instead of deleting rows that happen to share the value.
    if (tabellenart != e_t_gasnetze || tabelle.isEmpty()) return loeschfehler(tabelle);
    const CQString bedingung(QStringLiteral("WHERE %1=?").arg(gib_spaltenname(tabellenart, e_gn_r_id)));
    return loesche_zeilen(fverbindung, tabelle, bedingung, netz.gib_id(), "Netz ", netz.gib_name());
}

CQString CGasDataBase::delete_table_db(COdorierung& odorierung, unsigned int tabellenart)
{
    if (!gasdb::ist_offen(fverbindung)) return nicht_verbunden();
    const CQString tabelle = gib_tabellenname(tabellenart);
    // As with nets, the id is valid for this one table only.
    if (tabellenart != e_t_odorierung || tabelle.isEmpty()) return loeschfehler(tabelle);
    const CQString bedingung(QStringLiteral("WHERE %1=?").arg(gib_spaltenname(tabellenart, e_gno_r_id)));
    return loesche_zeilen(fverbindung, tabelle, bedingung, odorierung.gib_id(), "Odorierung ",
                          odorierung.gib_schluessel_text());
}

CQString CGasDataBase::loesche_netz(CGasNetz& netz)
{
    const CQString ergebnis = delete_table_db(netz, e_t_gasnetze);
    // Both outcomes leave a protocol entry: success records the net's status text, failure the
    // error text. A net without a stored row counts as deleted, because a statement that matches
    // nothing succeeds.
    if (ergebnis.isEmpty())
        CProtokollItem(11, netz.gib_nummer(), netz.gib_name(), CGasStoerung::gib_pstatus_text(netz.gib_pstatus()));
    else
        CProtokollItem(13, netz.gib_nummer(), netz.gib_name(), ergebnis);
    return ergebnis;
}

// Goes through loesche_netz and not straight to delete_table_db, since the protocol entry is
// written there.
CQString CGasDataBase::delete_in_db(CGasNetz& netz) { return loesche_netz(netz); }

CQString CGasDataBase::delete_in_db(COdorierung& odorierung) { return delete_table_db(odorierung, e_t_odorierung); }

// Removes the fault's own row only. Documents, damages and supply stages need a delete_table_db
// call for each of their tables.
CQString CGasDataBase::delete_in_db(CGasStoerung& stoerung) { return delete_table_db(stoerung, e_t_gasstoerungen); }
