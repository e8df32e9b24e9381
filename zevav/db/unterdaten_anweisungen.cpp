/*
 * Writes one sub-record row of a fault, either as an INSERT or as an UPDATE of a row that so far
 * holds just its id. waehle_zeilen_id picks the id and the form, the CUnterzeile constructor binds
 * the head values, the caller adds its columns, and fuehre_aus builds the text and runs it through
 * fuehre_zeile_aus. This order matters because values are bound by position.
 */
#include "zevav/db/unterdaten_anweisungen.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/spaltenwerte.h"

#include <QSqlDatabase>
#include <QSqlDriver>

namespace CImport {

namespace {

// One counter per thread, so it needs no lock.
thread_local int t_vorbereitungen = 0;

}  // namespace

CQString waehle_zeilen_id(CCDataBase* verbindung, unsigned int tabelle,
                          const CQString& id_spalte, int& id, bool& einfuegen)
{
    const CQString name = CIDataBase::gib_tabellenname(tabelle);
    // The export counter serves only tables without automatic ids; the row does not exist yet and
    // has to be inserted.
    if (ist_exportmodus() && !verbindung->hat_automatische_id(name)) {
        id = ziehe_export_id(tabelle);
        einfuegen = true;
        return CQString();
    }
    id = -1;
    einfuegen = false;
    return verbindung->NeuerDatensatz(name, id_spalte, id, einfuegen);
}

bool fuehre_zeile_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& felder,
                      QSqlQuery*& ergebnis)
{
    // The connection keeps the statements prepared; the location and stage
    // rows of a fault alternate between a few texts.
    const int vorher = verbindung->gib_anzahl_vorbereitungen();
    CSqlAbfrage* abfrage = nullptr;
    // The prepared run is tried only if the direct one did not succeed. After a direct success
    // ergebnis is null, so callers may use it only after a failure.
    const bool ok = verbindung->fuehre_direkt_aus(sql, felder, nullptr) ||
                    verbindung->fuehre_vorbereitet_aus(sql, felder, abfrage);
    // The connection's counter runs on, so the difference is what this row added: 5 before and 6
    // after count as 1, a reused statement as 0.
    t_vorbereitungen += verbindung->gib_anzahl_vorbereitungen() - vorher;
    ergebnis = abfrage;
    return ok;
}

int gib_anzahl_vorbereitungen() { return t_vorbereitungen; }

CUnterzeile::CUnterzeile(CCDataBase* verbindung, unsigned int tabelle,
                         CQString (*spaltenname)(unsigned int), unsigned int id_spalte,
                         unsigned int stid_spalte, unsigned int num_spalte, uint32_t stoerungsId,
                         uint32_t laufnummer)
    : fverbindung(verbindung), ftabelle(tabelle), fspaltenname(spaltenname),
      fid_spalte(spaltenname(id_spalte)), fstid_spalte(spaltenname(stid_spalte)),
      fnum_spalte(spaltenname(num_spalte))
{
    ffehler = waehle_zeilen_id(fverbindung, ftabelle, fid_spalte, fid, feinfuegen);
    if (!ffehler.isEmpty())
        return;
    if (feinfuegen) {
        // Same order as id, stid and num in the fixed part of the INSERT text.
        ffelder.binde(QVariant(fid));
        ffelder.binde(QVariant(static_cast<qlonglong>(stoerungsId)));
        ffelder.binde(QVariant(static_cast<qlonglong>(laufnummer)));
    } else {
        // The UPDATE names stid first and the id last, in its WHERE, so the id is not bound until
        // fuehre_aus.
        ffelder.binde(QVariant(static_cast<qlonglong>(stoerungsId)));
        schreibe_spalte_uint(false, ffelder, fnum_spalte, laufnummer);
    }
}

bool CUnterzeile::nimm_langtext_auf(unsigned int spalte, const CQString& text)
{
    if (!feinfuegen || !fverbindung->nimmt_langtext_direkt())
        return false;
    if (text.isEmpty())
        return true;
    // Column and value are added together, or the question marks would no longer match the
    // columns.
    ffelder.haenge_spalte_an(fspaltenname(spalte));
    haenge_wert_an(true, ffelder, platzhalter_text(), QVariant(QString(text)), CQString());
    return true;
}

bool CUnterzeile::fuehre_aus(const char* kontext)
{
    const CQString tabelle = CIDataBase::gib_tabellenname(ftabelle);
    CQString sql;
    if (feinfuegen) {
        // Written in one go: one statement per row.
        sql.reserve(40 + tabelle.size() + fid_spalte.size() + fstid_spalte.size() + fnum_spalte.size() +
                    ffelder.spalten().size() + ffelder.werte().size());
        sql += QLatin1String("INSERT INTO ");
        sql += tabelle;
        sql += QLatin1String(" (");
        sql += fid_spalte;
        sql += QLatin1String(", ");
        sql += fstid_spalte;
        sql += QLatin1String(", ");
        sql += fnum_spalte;
        sql += ffelder.spalten();
        sql += QLatin1String(") VALUES (?,?,?");
        sql += ffelder.werte();
        sql += QLatin1String(");");
    } else {
        sql = QStringLiteral("UPDATE %1 SET %2=?").arg(tabelle, fstid_spalte);
        sql += ffelder.spalten() + QStringLiteral(" WHERE (%1=?);").arg(fid_spalte);
        // The last value for the last question mark. A further run would bind it again, so an
        // object is run once.
        ffelder.binde(QVariant(fid));
    }
    QSqlQuery* abfrage = nullptr;
    if (fuehre_zeile_aus(fverbindung, sql, ffelder, abfrage))
        return true;
    CIDataBase::melde_sql_fehler(*abfrage, sql, ffelder, cidatabase_klasse(),
                                 CQString(QString::fromLatin1(kontext)), tabelle);
    return false;
}

}  // namespace CImport
