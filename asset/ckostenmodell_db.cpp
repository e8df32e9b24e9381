// Storing and reading a cost model and its rows in the simulation database:
// one record of the model table per model, one record of the data table per
// row that carries a value. Values are bound; the names come from the
// table description.
#include "asset/asset_bezeichner.h"
#include "asset/asset_kommastellen.h"
#include "asset/ckostenmodell.h"

#include "foundation/core/zahlformat.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace {

// Has to equal the marker in ckostenmodell.cpp, because keys reset here are compared with rows
// built there.
constexpr uint32_t NICHT_GESETZT = 99999999;

// Gives the free functions of this file the same translation context as the methods of the model.
QString tr(const char* text) { return QCoreApplication::translate("CKostenModell", text); }

// The class named by the SQL error reports.
KlassenId kosten_klasse()
{
    // Created on the first call and kept, so the class record is registered once and not before it
    // is needed.
    static const KlassenId klasse = orv_erzeuge_record("CKostenModell", CBasisMengeObject::klassen_id());
    return klasse;
}

// On NULL or a value that is no whole number the result variable keeps what it held. Callers rely
// on this to keep their defaults, so they test the return value before using a reused variable.
bool lies_int(const QVariant& wert, long long& ergebnis)
{
    if (wert.isNull()) return false;
    bool ok = false;
    const long long z = wert.toLongLong(&ok);
    if (ok) ergebnis = z;
    return ok;
}

// Works like lies_int: a NULL leaves the row field that is passed in unchanged.
bool lies_double(const QVariant& wert, double& ergebnis)
{
    if (wert.isNull()) return false;
    bool ok = false;
    const double d = wert.toDouble(&ok);
    if (ok) ergebnis = d;
    return ok;
}

// Column and value are appended together, so the placeholders stand in the same order as the bound
// values. The callers cut the first character of the collected column text with mid(1) before they
// put it behind SET.
void schreibe_int(CSqlFelder& felder, const CQString& spalte, long long wert)
{
    felder.haenge_spalte_an(spalte);
    haenge_wert_an(false, felder, platzhalter_text(), wert, CQString(QString::number(wert)));
}

void schreibe_text(CSqlFelder& felder, const CQString& spalte, const CQString& text)
{
    felder.haenge_spalte_an(spalte);
    haenge_wert_an(false, felder, platzhalter_text(), QString(text), CQString());
}

// A real with fixed decimal places in the formatter's automatic notation;
// 99999999 is NULL. The value bound is the one the text says.
void schreibe_real(CSqlFelder& felder, const CQString& spalte, double wert, int stellen)
{
    felder.haenge_spalte_an(spalte);
    // The exact comparison holds because a double represents 99999999 without rounding.
    if (wert == 99999999.0) {
        haenge_wert_an(false, felder, null_text());
        return;
    }
    setze_dezimal_trennzeichen('.');
    const QString text = QString::fromStdString(itoa(wert, 0, stellen, 0)).trimmed();
    bool ok = false;
    // The text is read back so that the stored number has the rounded places: 12.34 with one place
    // gives the text 12.3 and binds 12.3. If the text cannot be read, the value itself is bound.
    const double gebunden = text.toDouble(&ok);
    haenge_wert_an(false, felder, platzhalter_text(), ok ? gebunden : wert, CQString(text));
}

// A row is stored when it carries any value (a budget share or a detour
// factor without costs is a value too) or has a record already.
bool hat_werte(const CKostenZeile& z)
{
    // Zero and negative numbers count as no value. The test for an existing record is made by the
    // caller, db_schreibe_kosten, and a replacement id alone does not make a row worth storing.
    return z.freparatur_schaden > 0.0 || z.freparatur_stoerung > 0.0 || z.ferneuerung > 0.0 ||
           z.fanteil_budget > 0.0 || z.fmax_stoerungsrate > 0.0 || z.fumwegfaktor > 0.0 || z.fnutzungsdauer > 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Binding, base SELECT and the row reader

bool CKostenModell::verbinde_datenbank()
{
    // Names and descriptions are cleared first, so a failed binding leaves none from an earlier
    // one that a later statement could pick up.
    ftabellenname_modelle.clear();
    ftabellenname_daten.clear();
    ftabelle_modelle = ftabelle_daten = nullptr;
    // The binding puts its message straight into ffehlertext, which the callers hand on unchanged.
    if (!fbindung.binde(ffehlertext)) return false;
    ftabelle_modelle = fbindung.tabelle(e_t_kostenmodelle);
    ftabelle_daten = fbindung.tabelle(e_t_kostendaten);
    if (!ftabelle_modelle || !ftabelle_daten) {
        // A description without the two tables cannot name their columns.
        ffehlertext = CQString(QCoreApplication::translate("CAssetDatenbank", "Datenbank nicht initialisiert !"));
        return false;
    }
    // Set after both descriptions have been found, so on every failing path the two names stay
    // empty.
    ftabellenname_modelle = fbindung.tabellenname(e_t_kostenmodelle);
    ftabellenname_daten = fbindung.tabellenname(e_t_kostendaten);
    return true;
}

namespace {

CQString spalte_von(const CDBTabelle* tabelle, unsigned int spalte)
{
    // Without a description the placeholder name keeps the statement text buildable, since
    // baue_select can be called before any binding.
    return tabelle ? tabelle->gib_spaltenname(spalte) : CQString(QStringLiteral("?col index?"));
}

}  // namespace

CQString CKostenModell::baue_select() const
{
    auto s = [this](unsigned int spalte) { return QString(spalte_von(ftabelle_modelle, spalte)); };
    // The first arg call fills markers 1 to 8 in one go, the second puts the table name into
    // marker 9. lese_datensatz reads the columns by position, so a change of their order has to be
    // made in both methods.
    return CQString(QStringLiteral("SELECT %1,%2,%3,%4,%5,%6,%7,%8 FROM %9")
                        .arg(s(e_km_r_id), s(e_km_s_evunr), s(e_km_s_nummer), s(e_km_s_name), s(e_km_s_ersteller),
                             s(e_km_v_erstelldatum), s(e_km_s_aktuellanwender), s(e_km_v_aktuelldatum))
                        .arg(QString(ftabellenname_modelle)));
}

bool CKostenModell::lese_datensatz(const QSqlQuery& zeile)
{
    // Key, id and names are reset before reading, so a NULL column cannot leave the value of a
    // model read earlier.
    const bool kv38 = ist_menge_kundenversion38();
    CSchluessel& s = fschluessel.fnetzschluessel;
    s.evunummer.clear();
    s.netz_nr.clear();
    s.spgruppe = E_SPG_NICHT_GESETZT;
    s.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
    fschluessel.fclass = NICHT_GESETZT;
    // The unset value of the lower codes depends on the customer version: 0 for version 38,
    // 99999999 otherwise. db_lese_kosten resets them in the same way.
    fschluessel.fsubclass = fschluessel.ftyp1 = fschluessel.ftyp2 = kv38 ? 0 : NICHT_GESETZT;
    fid = -1;
    fname.clear();
    fersteller.clear();
    faktuellanwender.clear();

    // Without a connection the texts are converted by QVariant and the two times keep their former
    // values.
    CCDataBase* db = fbindung.verbindung;
    auto text = [db](const QVariant& wert) {
        return db ? db->gib_text(wert) : CQString(wert.isNull() ? QString() : wert.toString());
    };
    long long z = 0;
    if (lies_int(zeile.value(0), z)) fid = static_cast<int32_t>(z);
    s.evunummer = text(zeile.value(1));
    s.netz_nr = text(zeile.value(2));
    fname = text(zeile.value(3));
    fersteller = text(zeile.value(4));
    if (db) ferstelldatum = db->gib_zeit(zeile.value(5));
    faktuellanwender = text(zeile.value(6));
    if (db) faktuelldatum = db->gib_zeit(zeile.value(7));
    // The id was set to -1 above, so a NULL or unreadable id makes the result false.
    return fid != -1;
}

// ---------------------------------------------------------------------------
// Statements

namespace {

// Runs a writing statement; a failure is reported, logged and left in
// fehler.
bool fuehre_aus(CCDataBase* db, const CQString& sql, const CSqlFelder& werte, const char* methode,
                const CQString& tabelle, const char* text, CQString& fehler)
{
    // The statement runs when the query object is constructed; isActive then tells whether it
    // succeeded.
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (abfrage.isActive()) return true;
    zeige_sql_fehler(abfrage, sql, werte, kosten_klasse(), CQString(methode), tabelle);
    // The caller's text is what the user sees and what is logged. The details of the SQL error go
    // to zeige_sql_fehler.
    fehler = CQString(tr(text));
    CQCat::gib_instanz()->error(fehler);
    return false;
}

// Row ids and replacement row ids, to be put back when a save is undone.
std::vector<std::pair<int32_t, int32_t>> merke_ids(const CKostenTableModel* tabelle)
{
    std::vector<std::pair<int32_t, int32_t>> ids;
    if (!tabelle) return ids;
    for (int i = 0; i < tabelle->gib_anzahl_zeilen(); ++i) {
        const CKostenZeile* z = tabelle->gib_zeile(i);
        // A missing row still gets a pair of -1, so the position in the list stays equal to the
        // sequence number that setze_ids_zurueck uses.
        ids.emplace_back(z ? z->fid : -1, z ? z->fersatz_id : -1);
    }
    return ids;
}

void setze_ids_zurueck(CKostenTableModel* tabelle, const std::vector<std::pair<int32_t, int32_t>>& ids)
{
    if (!tabelle) return;
    // The second bound stops at the remembered length, so rows added after merke_ids keep their
    // ids.
    for (int i = 0; i < tabelle->gib_anzahl_zeilen() && i < static_cast<int>(ids.size()); ++i)
        if (CKostenZeile* z = tabelle->gib_zeile(i)) std::tie(z->fid, z->fersatz_id) = ids[static_cast<size_t>(i)];
}

// A connection without transactions writes statement by statement.
bool bestaetige(CTransaktion& transaktion, bool begonnen) { return !begonnen || transaktion.bestaetige(); }

}  // namespace

bool CKostenModell::db_lese()
{
    ffehlertext.clear();
    // Reset before the search, so that an id of -1 afterwards means that no record was found.
    fid = -1;
    if (!verbinde_datenbank()) return false;
    const CSchluessel& s = fschluessel.fnetzschluessel;
    CSqlFelder werte;
    QString sql = QString(baue_select()) + QStringLiteral(" WHERE (%1=?").arg(spalte_von(ftabelle_modelle, e_km_s_nummer));
    // The key values are bound before the query runs, because lese_datensatz later clears and
    // refills the same key fields.
    werte.binde(QString(s.netz_nr));
    // An empty operator number widens the search to the model number alone. The bracket opened
    // above is closed after this optional part.
    if (!s.evunummer.isEmpty()) {
        sql += QStringLiteral(" AND %1=?").arg(spalte_von(ftabelle_modelle, e_km_s_evunr));
        werte.binde(QString(s.evunummer));
    }
    sql += QStringLiteral(");");
    CSqlAbfrage abfrage(CQString(sql), werte, fbindung.verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, CQString(sql), werte, kosten_klasse(), CQString("db_lese"), ftabellenname_modelle);
        ffehlertext = CQString(tr("Fehler beim Zugriff auf Kostenmodelle !"));
        return false;
    }
    // Just the first record is used, even if several models share the number.
    if (abfrage.next()) {
        fbindung.verbindung->protokolliere_sql_zeile(abfrage, 8, false);
        lese_datensatz(abfrage);
    }
    // A model that was not found gives false without a message of its own, unlike a failed access.
    if (fid == -1) return false;
    return db_lese_kosten();
}

CQString CKostenModell::db_lese(int32_t id, bool mit_kosten)
{
    ffehlertext.clear();
    fid = -1;
    if (!verbinde_datenbank()) return ffehlertext;
    CSqlFelder werte;
    werte.binde(id);
    const CQString sql(QString(baue_select()) +
                       QStringLiteral(" WHERE %1=?;").arg(spalte_von(ftabelle_modelle, e_km_r_id)));
    {
        // The block ends the life of this query before db_lese_kosten starts its own on the same
        // connection.
        CSqlAbfrage abfrage(sql, werte, fbindung.verbindung, true);
        if (!abfrage.isActive()) {
            zeige_sql_fehler(abfrage, sql, werte, kosten_klasse(), CQString("db_lese"), ftabellenname_modelle);
            ffehlertext = CQString(tr("Fehler beim Zugriff auf Kostenmodell !"));
            return ffehlertext;
        }
        if (abfrage.next()) {
            fbindung.verbindung->protokolliere_sql_zeile(abfrage, 8, false);
            lese_datensatz(abfrage);
        }
    }
    // With costs, a missing model is noticed by db_lese_kosten, which finds the id still at -1 and
    // supplies its own message. Without costs, the line below builds a text that names the id.
    if (mit_kosten) return db_lese_kosten() ? CQString() : ffehlertext;
    if (fid == -1) return CQString(tr("Kostenmodell mit ID %1 nicht gefunden!").arg(id));
    return CQString();
}

bool CKostenModell::db_lese_letzes()
{
    ffehlertext.clear();
    fid = -1;
    if (!verbinde_datenbank()) return false;
    // Newest means the highest id: the records are sorted by id in descending order and the first
    // one is taken. The cost table in memory is not touched.
    const CQString sql(QString(baue_select()) +
                       QStringLiteral(" ORDER BY %1 DESC;").arg(spalte_von(ftabelle_modelle, e_km_r_id)));
    CSqlAbfrage abfrage(sql, fbindung.verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, kosten_klasse(), CQString("db_lese_letzes"), ftabellenname_modelle);
        ffehlertext = CQString(tr("Fehler beim Zugriff auf Kostenmodell !"));
        return false;
    }
    if (abfrage.next()) {
        fbindung.verbindung->protokolliere_sql_zeile(abfrage, 8, false);
        lese_datensatz(abfrage);
    }
    return fid != -1;
}

// A new model is stored in steps: get an id, insert the bare record if asked to, write the key
// columns, then let db_update write the remaining columns and the cost rows. db_update needs a
// valid fid, which is why the id is assigned before it is called.
bool CKostenModell::db_create(bool neu)
{
    ffehlertext.clear();
    if (!verbinde_datenbank()) return false;
    // Without a new record the model must already have an id, otherwise db_update refuses it.
    if (!neu) return db_update();
    CCDataBase* db = fbindung.verbindung;
    // The model and its rows are stored together or not at all.
    const auto ids = merke_ids(ftabelle.get());
    CTransaktion transaktion(db);
    const bool mit_transaktion = transaktion.ist_offen();
    // Undoes both sides of a failed save: the database by rolling back and the memory by putting
    // back the ids remembered before the rows were marked as new. Otherwise rows would point to
    // records that do not exist.
    auto misslungen = [&] {
        transaktion.verwirf();
        fid = -1;
        setze_ids_zurueck(ftabelle.get(), ids);
        return false;
    };
    fid = -1;
    int id = -1;
    bool einfuegen = false;
    const CQString idspalte = spalte_von(ftabelle_modelle, e_km_r_id);
    // Returns an error text, empty on success, and delivers the id and whether the record still
    // has to be inserted.
    ffehlertext = db->NeuerDatensatz(ftabellenname_modelle, idspalte, id, einfuegen);
    if (!ffehlertext.isEmpty()) return misslungen();
    if (einfuegen) {
        CSqlFelder werte;
        werte.binde(id);
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?);").arg(ftabellenname_modelle, idspalte));
        if (!fuehre_aus(db, sql, werte, "db_create", ftabellenname_modelle, "Fehler beim Anlegen eines Kostenmodells",
                        ffehlertext))
            return misslungen();
    }
    fid = id;
    ferstelldatum.setze_jetzt();
    CSqlFelder felder;
    schreibe_text(felder, spalte_von(ftabelle_modelle, e_km_s_evunr), fschluessel.fnetzschluessel.evunummer);
    schreibe_text(felder, spalte_von(ftabelle_modelle, e_km_s_nummer), fschluessel.fnetzschluessel.netz_nr);
    schreibe_text(felder, spalte_von(ftabelle_modelle, e_km_s_ersteller), fersteller);
    db->schreibe_feld_zeit(false, felder, spalte_von(ftabelle_modelle, e_km_v_erstelldatum), ferstelldatum, false);
    // Bound last because its placeholder, in the WHERE part, follows those of the SET part.
    felder.binde(fid);
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                           .arg(ftabellenname_modelle, felder.spalten().mid(1), idspalte));
    if (!fuehre_aus(db, sql, felder, "db_create", ftabellenname_modelle,
                    "Fehler beim Schreiben der Schlüssel eines Kostenmodells", ffehlertext))
        return misslungen();
    // The table may have come from a stored model. With ids of -1 its rows get records of their
    // own instead of overwriting those of that model.
    markiere_zeilen_neu();
    if (!db_update()) return misslungen();
    if (!bestaetige(transaktion, mit_transaktion)) {
        // A more exact message set earlier is kept; the general one fills in when the commit
        // leaves none.
        if (ffehlertext.isEmpty()) ffehlertext = CQString(tr("Fehler beim Anlegen eines Kostenmodells"));
        return misslungen();
    }
    return true;
}

// The id is tested before the connection, so an object without a record is reported as such even
// when the database cannot be reached.
bool CKostenModell::ist_gelesen_und_verbunden()
{
    ffehlertext.clear();
    if (fid == -1) {
        ffehlertext = CQString(tr("Das Objekt wurde nicht aus der Datenbank gelesen !"));
        return false;
    }
    return verbinde_datenbank();
}

bool CKostenModell::db_update()
{
    if (!ist_gelesen_und_verbunden()) return false;
    CCDataBase* db = fbindung.verbindung;
    // db_schreibe_kosten can hand out new row ids before a later step fails, so the state before
    // it is remembered here.
    const auto ids = merke_ids(ftabelle.get());
    CTransaktion transaktion(db);
    const bool mit_transaktion = transaktion.ist_offen();
    faktuelldatum.setze_jetzt();
    CSqlFelder felder;
    // Operator and model number are not among these columns: the key of a stored model is written
    // once, by db_create.
    schreibe_text(felder, spalte_von(ftabelle_modelle, e_km_s_name), fname);
    schreibe_text(felder, spalte_von(ftabelle_modelle, e_km_s_ersteller), fersteller);
    db->schreibe_feld_zeit(false, felder, spalte_von(ftabelle_modelle, e_km_v_erstelldatum), ferstelldatum, false);
    schreibe_text(felder, spalte_von(ftabelle_modelle, e_km_s_aktuellanwender), faktuellanwender);
    db->schreibe_feld_zeit(false, felder, spalte_von(ftabelle_modelle, e_km_v_aktuelldatum), faktuelldatum, false);
    felder.binde(fid);
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                           .arg(ftabellenname_modelle, felder.spalten().mid(1), spalte_von(ftabelle_modelle, e_km_r_id)));
    // The rows are written only after the model record has been updated, because && stops at the
    // first failure.
    bool gut = fuehre_aus(db, sql, felder, "db_update", ftabellenname_modelle, "Fehler beim Update eines Kostenmodells",
                          ffehlertext) &&
               db_schreibe_kosten();
    if (gut && !bestaetige(transaktion, mit_transaktion)) {
        ffehlertext = CQString(tr("Fehler beim Update eines Kostenmodells"));
        gut = false;
    }
    // Reached by a failed statement and by a failed commit alike. Rows that were unsaved before
    // become unsaved again, so a second attempt creates their records anew.
    if (!gut) {
        transaktion.verwirf();
        setze_ids_zurueck(ftabelle.get(), ids);
    }
    return gut;
}

bool CKostenModell::db_loesche()
{
    ffehlertext.clear();
    if (!verbinde_datenbank()) return false;
    CCDataBase* db = fbindung.verbindung;
    // The model goes with its rows or not at all.
    CTransaktion transaktion(db);
    const bool mit_transaktion = transaktion.ist_offen();
    CSqlFelder werte;
    werte.binde(fid);
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?;")
                           .arg(ftabellenname_modelle, spalte_von(ftabelle_modelle, e_km_r_id)));
    // The condition runs the second deletion only if the first succeeded, and either failure rolls
    // both back. db_loesche_kosten binds the database again and sets the row ids in memory to -1.
    if (!fuehre_aus(db, sql, werte, "db_loesche", ftabellenname_modelle, "Fehler beim Löschen eines Kostenmodells",
                    ffehlertext) ||
        !db_loesche_kosten()) {
        transaktion.verwirf();
        return false;
    }
    if (!bestaetige(transaktion, mit_transaktion)) {
        ffehlertext = CQString(tr("Fehler beim Löschen eines Kostenmodells"));
        return false;
    }
    return true;
}

// Works in two passes. The first gives each row worth storing a record and writes its values; the
// second turns the replacement keys into row ids. One pass would not do, as a row can name a
// replacement further down that has no id yet.
bool CKostenModell::db_schreibe_kosten()
{
    ffehlertext.clear();
    if (!verbinde_datenbank()) return false;
    // A model without a table has nothing to write and counts as saved.
    if (!ftabelle) return true;
    CCDataBase* db = fbindung.verbindung;
    const auto ids = merke_ids(ftabelle.get());
    CTransaktion transaktion(db);
    const bool mit_transaktion = transaktion.ist_offen();
    auto misslungen = [&] {
        transaktion.verwirf();
        setze_ids_zurueck(ftabelle.get(), ids);
        return false;
    };
    auto d = [this](unsigned int spalte) { return spalte_von(ftabelle_daten, spalte); };
    const CQString idspalte = d(e_kd_r_id);
    const CQString update_text(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;"));
    const int zeilen = ftabelle->gib_anzahl_zeilen();
    for (int i = 0; i < zeilen; ++i) {
        CKostenZeile* z = ftabelle->gib_zeile(i);
        // Unsaved rows without values are left out. A row that has a record is written even when
        // its values are back at 0, otherwise the old numbers would stay in the database.
        if (!z || (z->fid < 0 && !hat_werte(*z))) continue;
        if (z->fid < 0) {
            int id = -1;
            bool einfuegen = false;
            ffehlertext = db->NeuerDatensatz(ftabellenname_daten, idspalte, id, einfuegen);
            if (!ffehlertext.isEmpty()) return misslungen();
            if (einfuegen) {
                CSqlFelder werte;
                werte.binde(id);
                const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?);").arg(ftabellenname_daten, idspalte));
                if (!fuehre_aus(db, sql, werte, "db_schreibe_kosten", ftabellenname_daten,
                                "Fehler beim Anlegen eines Kostenmodells", ffehlertext))
                    return misslungen();
            }
            // The new id is kept in the row at once, because the UPDATE below and the replacement
            // search in the second pass use it.
            z->fid = id;
        }
        const CBasisMengeKey& k = z->fart.fschluessel;
        CSqlFelder felder;
        schreibe_int(felder, d(e_kd_g_id), fid);
        schreibe_int(felder, d(e_kd_e_spggrp), static_cast<long long>(k.fnetzschluessel.spgruppe));
        schreibe_int(felder, d(e_kd_e_class), k.fclass);
        // Lower codes are written only where the row has that level; db_lese_kosten applies the
        // same flags when it reads them back.
        if (z->fart.fmit_subclass) schreibe_int(felder, d(e_kd_e_subclass), k.fsubclass);
        if (z->fart.fmit_typ1) schreibe_int(felder, d(e_kd_e_typ1), k.ftyp1);
        if (z->fart.fmit_typ2) schreibe_int(felder, d(e_kd_e_typ2), k.ftyp2);
        // The last argument is the number of decimal places: costs are stored with one, budget
        // share and detour factor with three. A cost of 1234.56 is therefore read back as 1234.6.
        schreibe_real(felder, d(e_kd_d_reparatur_schad), z->freparatur_schaden, 1);
        schreibe_real(felder, d(e_kd_d_reparatur_stoe), z->freparatur_stoerung, 1);
        schreibe_real(felder, d(e_kd_d_erneuerung), z->ferneuerung, 1);
        schreibe_int(felder, d(e_kd_i_nutzungsdauer), z->fnutzungsdauer);
        schreibe_real(felder, d(e_kd_d_maxstrate), z->fmax_stoerungsrate, asset_kommastellen);
        schreibe_real(felder, d(e_kd_d_anteilbudget), z->fanteil_budget, 3);
        schreibe_real(felder, d(e_kd_d_umwegfaktor), z->fumwegfaktor, 3);
        schreibe_int(felder, d(e_kd_g_ersatz), z->fersatz_id);
        felder.binde(z->fid);
        const CQString sql(update_text.arg(ftabellenname_daten, felder.spalten().mid(1), idspalte));
        if (!fuehre_aus(db, sql, felder, "db_schreibe_kosten", ftabellenname_daten,
                        "Fehler beim Schreiben der Schlüssel eines Kostenmodells", ffehlertext))
            return misslungen();
    }
    // The replacement keys become the row ids of the rows they name.
    for (int i = 0; i < zeilen; ++i) {
        CKostenZeile* z = ftabelle->gib_zeile(i);
        // A detour factor above 0 is what makes a replacement count. Such a row passed hat_werte
        // in the first pass, so it has an id here.
        if (!z || z->fumwegfaktor <= 0.0) continue;
        // Stays at -2 when the key names no row. gib_ersatzobjekt treats any negative id as no
        // replacement.
        z->fersatz_id = -2;
        const CBasisMengeKey& e = z->fersatzkey;
        const CKostenZeile* gefunden = nullptr;
        for (int j = 0; j < zeilen && !gefunden; ++j) {
            const CKostenZeile* r = ftabelle->gib_zeile(j);
            if (!r) continue;
            const CBasisMengeKey& k = r->fart.fschluessel;
            // All five parts have to be equal, unlike in gib_kostenzeile, where an unset part fits
            // any code. A key taken over from a row meets this, while a key with its class at
            // 99999999 finds no ordinary row.
            if (k.fnetzschluessel.spgruppe == e.fnetzschluessel.spgruppe && k.fclass == e.fclass &&
                k.fsubclass == e.fsubclass && k.ftyp1 == e.ftyp1 && k.ftyp2 == e.ftyp2)
                gefunden = r;
        }
        if (!gefunden) continue;
        // Example: row 0 has record 41 and names the key of row 5 with record 46, so row 0 gets
        // the replacement id 46 and its record is updated.
        z->fersatz_id = gefunden->fid;
        CSqlFelder felder;
        schreibe_int(felder, d(e_kd_g_ersatz), z->fersatz_id);
        felder.binde(z->fid);
        const CQString sql(update_text.arg(ftabellenname_daten, felder.spalten().mid(1), idspalte));
        if (!fuehre_aus(db, sql, felder, "db_schreibe_kosten", ftabellenname_daten,
                        "Fehler beim Schreiben der Schlüssel eines Kostenmodells", ffehlertext))
            return misslungen();
    }
    if (!bestaetige(transaktion, mit_transaktion)) {
        ffehlertext = CQString(tr("Fehler beim Schreiben der Schlüssel eines Kostenmodells"));
        return misslungen();
    }
    return true;
}

bool CKostenModell::db_loesche_kosten()
{
    // The rows in memory keep their values but lose their ids, so a later save inserts them again
    // instead of updating deleted records.
    markiere_zeilen_neu();
    ffehlertext.clear();
    if (!verbinde_datenbank()) return false;
    CSqlFelder werte;
    werte.binde(fid);
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?;")
                           .arg(ftabellenname_daten, spalte_von(ftabelle_daten, e_kd_g_id)));
    return fuehre_aus(fbindung.verbindung, sql, werte, "db_loesche_kosten", ftabellenname_daten,
                      "Fehler beim Löschen eines Kostenmodells", ffehlertext);
}

// Uses the model's own key as a working key: each record sets its codes there, and gib_kostenzeile
// then finds the row that takes the values. Operator and model number stay, but voltage group,
// codes and years hold the state of the last record afterwards.
bool CKostenModell::db_lese_kosten()
{
    if (!ist_gelesen_und_verbunden()) return false;
    auto d = [this](unsigned int spalte) { return QString(spalte_von(ftabelle_daten, spalte)); };
    QStringList spalten;
    // This order fixes the positions 0 to 13 used below; a new column in between would shift the
    // indices after it.
    for (unsigned int spalte : {e_kd_r_id, e_kd_e_spggrp, e_kd_e_class, e_kd_e_subclass, e_kd_e_typ1, e_kd_e_typ2,
                                e_kd_d_reparatur_schad, e_kd_d_reparatur_stoe, e_kd_d_erneuerung, e_kd_i_nutzungsdauer,
                                e_kd_d_maxstrate, e_kd_d_anteilbudget, e_kd_d_umwegfaktor, e_kd_g_ersatz})
        spalten << d(spalte);
    CSqlFelder werte;
    werte.binde(fid);
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?);")
                           .arg(spalten.join(QLatin1Char(',')), ftabellenname_daten, d(e_kd_g_id)));
    CSqlAbfrage abfrage(sql, werte, fbindung.verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, kosten_klasse(), CQString("db_lese_kosten"), ftabellenname_daten);
        ffehlertext = CQString(tr("Fehler beim Zugriff auf Kostendaten !"));
        return false;
    }
    const bool kv38 = ist_menge_kundenversion38();
    CBasisMengeKey& k = fschluessel;
    while (abfrage.next()) {
        fbindung.verbindung->protokolliere_sql_zeile(abfrage, 14, false);
        // Reset for each record, so that a level missing in this one does not keep the code of the
        // one before.
        k.fnetzschluessel.jahr = 0;
        k.fnetzschluessel.spgruppe = E_SPG_NICHT_GESETZT;
        k.fclass = NICHT_GESETZT;
        k.fsubclass = k.ftyp1 = k.ftyp2 = kv38 ? 0 : NICHT_GESETZT;
        k.fbjahr = NICHT_GESETZT;
        long long z = 0;
        // A record with a NULL or negative id is skipped, since a negative id in a row means
        // unsaved.
        if (!lies_int(abfrage.value(0), z) || z < 0) continue;
        const int32_t satz = static_cast<int32_t>(z);
        if (lies_int(abfrage.value(1), z)) k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(z);
        if (lies_int(abfrage.value(2), z)) k.fclass = static_cast<uint32_t>(z);
        // Has to stand between the class and the lower codes: it sets the flags that decide which
        // of the next three columns are read.
        setze_beschriftungen();
        if (fmit_subclass && lies_int(abfrage.value(3), z)) k.fsubclass = static_cast<uint32_t>(z);
        if (fmit_typ1 && lies_int(abfrage.value(4), z)) k.ftyp1 = static_cast<uint32_t>(z);
        if (fmit_typ2 && lies_int(abfrage.value(5), z)) k.ftyp2 = static_cast<uint32_t>(z);
        CKostenZeile* zeile = gib_kostenzeile(*this);
        // A record whose codes fit no row of the current catalogue walk is passed over without an
        // error.
        if (!zeile) continue;
        zeile->fid = satz;
        lies_double(abfrage.value(6), zeile->freparatur_schaden);
        lies_double(abfrage.value(7), zeile->freparatur_stoerung);
        lies_double(abfrage.value(8), zeile->ferneuerung);
        lies_double(abfrage.value(10), zeile->fmax_stoerungsrate);
        lies_double(abfrage.value(11), zeile->fanteil_budget);
        lies_double(abfrage.value(12), zeile->fumwegfaktor);
        // z is shared by several columns, so a NULL has to give 0 here explicitly instead of the
        // number read before.
        zeile->fnutzungsdauer = lies_int(abfrage.value(9), z) ? static_cast<int32_t>(z) : 0;
        zeile->fersatz_id = -1;
        // Only positive numbers are taken as replacement; NULL, 0, -1 and -2 all become -1.
        if (lies_int(abfrage.value(13), z) && z > 0) zeile->fersatz_id = static_cast<int32_t>(z);
    }
    if (!ftabelle) return true;
    // The links are resolved in a loop of their own because a replacement row may come later in
    // the result than the row that names it. Here the rows that were read have their ids.
    for (int i = 0; i < ftabelle->gib_anzahl_zeilen(); ++i) {
        CKostenZeile* zeile = ftabelle->gib_zeile(i);
        if (!zeile || zeile->fumwegfaktor <= 0.0) continue;
        zeile->fersatzkey = zeile->fart.fschluessel;
        // Starts as no replacement, with the class unset, and is overwritten below when the row
        // with the id is found.
        zeile->fersatzkey.fclass = NICHT_GESETZT;
        if (zeile->fersatz_id < 0) continue;
        for (int j = 0; j < ftabelle->gib_anzahl_zeilen(); ++j) {
            const CKostenZeile* r = ftabelle->gib_zeile(j);
            if (r && r->fid == zeile->fersatz_id) {
                // The key is kept beside the id because ids change when rows are stored as new;
                // db_schreibe_kosten finds the replacement again by this key. With replacement id
                // 46, the key of the row with fid 46 is copied.
                zeile->fersatzkey = r->fart.fschluessel;
                break;
            }
        }
    }
    return true;
}
