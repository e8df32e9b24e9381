// The single-damage statements of the damage database object: create, save,
// read, edit lock, fault link, deletion, documents and lock administration.
#include "damage/csedatabase.h"

#include "damage/csedatabase_intern.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/db/cbvdatabase.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/schadensorte.h"

#include <QLocale>
#include <QMessageBox>
#include <QVariant>

using namespace schaden_db;

namespace schaden_db {

void melde_schaden_fehler(const CSchaden& schaden)
{
    CQCat::gib_instanz()->error(CQString(tr("Schaden") + QLatin1Char(' ') + schaden.gib_bezeichnung()));
}

// NULL, an invalid variant and text that is no number all become SCHADEN_KEIN_WERT, so that a
// stored 0 stays distinct from no value: "12" gives 12, NULL gives SCHADEN_KEIN_WERT.
unsigned int gib_uint_wert(const QVariant& wert)
{
    if (!wert.isValid() || wert.isNull()) return SCHADEN_KEIN_WERT;
    bool ok = false;
    const unsigned int u = wert.toUInt(&ok);
    return ok ? u : SCHADEN_KEIN_WERT;
}

}  // namespace schaden_db

namespace {

// Column types as CDBTabelle::gib_datentyp returns them. The numbers have to agree with the table
// description, because read_from_db picks its columns and their setters by them.
constexpr unsigned int TYP_BOOL = 1, TYP_DOUBLE = 4, TYP_ENUM = 5, TYP_ZEILE = 6, TYP_INT = 8,
                       TYP_SATZID = 17, TYP_STRING = 18, TYP_ZEIT = 19, TYP_DATUMZEIT = 20,
                       TYP_STATISTIKZEIT = 21;
// Owner type stored in e_sd_i_obtyp with each document row. Saving, reading and deleting documents
// filter by it together with the damage id, so a changed value would no longer find the rows
// already stored.
constexpr int OBJEKTTYP_SCHADEN = 2;

// UPDATE text of the fields (",a=?,b=?" without the first comma).
CQString update_text(const CQString& tabelle, const CSqlFelder& felder, const CQString& bedingung)
{
    // The placeholders of the SET list stand before those of the condition, so callers bind the
    // value for the condition last, after all fields.
    return CQString(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tabelle, felder.spalten().mid(1), bedingung));
}

// Joins two parallel lists that each begin with a comma, which mid(1) drops: columns ",a,b" and
// values ",?,?" become "(a,b) VALUES (?,?)". A column and its value therefore have to be appended
// in the same order.
CQString insert_text(const CQString& tabelle, const CSqlFelder& felder)
{
    return CQString(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tabelle, felder.spalten().mid(1), felder.werte().mid(1)));
}

// Default length of a text column: that of the current-user column's type.
int standardlaenge(const CSEDataBase& db, const CDBTabelle* t)
{
    return db.gib_verbindung()->gib_standardlaenge(t->gib_datentyp(e_d_s_aktuellanwender));
}

// Times are stored to the second: a DATETIME column of MySQL drops the
// milliseconds, and the lock compares the stored time with the record's.
CZeitVDN auf_sekunden(CZeitVDN zeit)
{
    // An invalid time goes through unchanged. 10:15:30.250 becomes 10:15:30.000; zeit is a copy,
    // so the caller has to write the result back into the record.
    if (!zeit.ist_ungueltig()) zeit.setze_millisek(0);
    return zeit;
}

// Deleting a damage's rows: the administrator, or the damage write right of
// its network (the right the electricity side asks for its faults).
bool darf_schaden_loeschen(const CSchaden& schaden, CQString& meldung)
{
    // The administrator passes without a look at the network, so only he can delete a damage that
    // has none. On refusal the text is both logged and handed back in meldung; otherwise meldung
    // stays as it was.
    if (ist_administrator()) return true;
    const auto netz = schaden.gib_netz();
    if (netz && netz->ist_sschreibrechte()) return true;
    meldung = CQString(tr("Keine Schreibrechte zum Löschen von Schaden %1").arg(schaden.gib_bezeichnung()));
    CQCat::gib_instanz()->error(meldung);
    return false;
}

}  // namespace

// Writes only the frame of the damage: lock, user, creator, number and the two times; save_in_db
// fills the remaining columns. NeuerDatensatz supplies the id and says through einfuegen whether
// the row must be inserted or an existing one filled, and both cases share the field calls below.
// An empty string means success.
CQString CSEDataBase::create_in_db(CSchaden& schaden)
{
    if (!ist_verbunden(*this)) return tr("Database not connected !");
    const CDBTabelle* t = tabelle(*this, e_t_schaeden);
    if (!t) return tr("Database not connected !");
    uebernimm_sql_debug();
    const CQString name = tabellenname(*this, e_t_schaeden);
    const CQString idspalte = t->gib_spaltenname(e_d_i_id);
    const int laenge = standardlaenge(*this, t);

    int id = -1;
    bool einfuegen = false;
    const CQString meldung = fverbindung->NeuerDatensatz(name, idspalte, id, einfuegen);
    if (!meldung.isEmpty()) return meldung;

    // The shortened times go back into the record before they are written, so that record and row
    // hold the same value when lock_in_db compares them.
    schaden.setze_aenderungszeit(auf_sekunden(schaden.gib_aenderungszeit()));
    schaden.setze_erstellzeit(auf_sekunden(schaden.gib_erstellzeit()));
    CSqlFelder f;
    if (einfuegen) {
        // An INSERT has to name the id as a column. In the other case the row already carries it,
        // and the id appears only in the WHERE condition.
        f.haenge_spalte_an(idspalte);
        haenge_wert_an(true, f, platzhalter_text(), QVariant(id), CQString(QString::number(id)));
    }
    // The row starts out locked for its creator; the lock goes with save_in_db(freigeben) or
    // DeleteLocks.
    schreibe_feld_x(einfuegen, f, t->gib_spaltenname(e_d_b_lock), true);
    fverbindung->schreibe_feld_text(einfuegen, f, t->gib_spaltenname(e_d_s_aktuellanwender),
                                    t->gib_groesse(e_d_s_aktuellanwender, laenge), schaden.gib_aktuellanwender());
    fverbindung->schreibe_feld_text(einfuegen, f, t->gib_spaltenname(e_d_s_ersteller),
                                    t->gib_groesse(e_d_s_ersteller, laenge), schaden.gib_ersteller());
    fverbindung->schreibe_feld_text(einfuegen, f, t->gib_spaltenname(e_d_s_nr), t->gib_groesse(e_d_s_nr, laenge),
                                    schaden.gib_nummer());
    fverbindung->schreibe_feld_zeit(einfuegen, f, t->gib_spaltenname(e_d_v_aktuelldatum),
                                    schaden.gib_aenderungszeit(), false);
    fverbindung->schreibe_feld_zeit(einfuegen, f, t->gib_spaltenname(e_d_v_erstelldatum),
                                    schaden.gib_erstellzeit(), false);
    CQString sql;
    if (einfuegen) {
        sql = insert_text(name, f);
    } else {
        sql = update_text(name, f, CQString(idspalte + QStringLiteral("=?")));
        f.binde(QVariant(id));
    }
    CSqlAbfrage abfrage(sql, f, fverbindung);
    if (!abfrage.isActive()) {
        melde_schaden_fehler(schaden);
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("create_in_db"), name);
        return tr("Fehler beim Erzeugen des Schadens");
    }
    // Set only after the statement has succeeded, so a failed attempt leaves the record's previous
    // id in place.
    schaden.setze_id(id);
    return CQString();
}

// Writes the described columns in one UPDATE and the remarks in a second step. Columns with a
// special source come first and are skipped in the loops over the types, so that none appears
// twice in the SET list. The row has to exist already, and the condition is the id alone: the lock
// is not tested here, so the caller must hold it.
CQString CSEDataBase::save_in_db(CSchaden& schaden, bool freigeben)
{
    if (!ist_verbunden(*this)) return tr("Database not connected !");
    const CDBTabelle* t = tabelle(*this, e_t_schaeden);
    if (!t) return tr("Database not connected !");
    uebernimm_sql_debug();
    const CQString name = tabellenname(*this, e_t_schaeden);
    const int laenge = standardlaenge(*this, t);
    auto sp = [t](unsigned int id) { return t->gib_spaltenname(id); };

    schaden.setze_aenderungszeit(auf_sekunden(schaden.gib_aenderungszeit()));
    CSqlFelder f;
    // Without freigeben the lock column is absent from the statement and keeps its value; the loop
    // over the bool columns leaves it out for that reason.
    if (freigeben) schreibe_feld_x(false, f, sp(e_d_b_lock), false);
    fverbindung->schreibe_feld_text(false, f, sp(e_d_s_aktuellanwender), t->gib_groesse(e_d_s_aktuellanwender, laenge),
                                    schaden.gib_aktuellanwender());
    fverbindung->schreibe_feld_zeit(false, f, sp(e_d_v_aktuelldatum), schaden.gib_aenderungszeit(), false);
    // In schema C the location is the record's own text; otherwise the code is derived from the
    // plant number. read_from_db makes the same schema test, so both places have to change
    // together.
    const CQString ort = ist_erfassungsschema_c()
                             ? schaden.gib_string(e_d_s_seort)
                             : CQString(gib_anlagencode(schaden.gib_anlagennummer(), false));
    fverbindung->schreibe_feld_text(false, f, sp(e_d_s_seort), t->gib_groesse(e_d_s_seort, laenge), ort);
    // A damage without network record names none (99999999), so that the
    // listing, which looks its network up, leaves it out instead of placing
    // it under some other network.
    const auto netz = schaden.gib_netz();
    // A network with a negative id counts as none as well. Cast without this test, -1 would become
    // 4294967295 and be stored as a network number.
    const unsigned int ggid =
        netz && netz->gib_iddatenbank() >= 0 ? static_cast<unsigned int>(netz->gib_iddatenbank()) : SCHADEN_KEIN_WERT;
    schreibe_feld_uint(false, f, sp(e_d_i_ggid), ggid, true);
    fverbindung->schreibe_feld_zeit(false, f, sp(e_d_v_datum), schaden.gib_schadensdatum(), false);
    for (unsigned int id : t->gib_ids_zeit())
        if (id != e_d_v_datum && id != e_d_v_aktuelldatum)
            fverbindung->schreibe_feld_zeit(false, f, sp(id), schaden.gib_zeit(id), false);
    for (unsigned int id : t->gib_ids_bool())
        if (id != e_d_b_lock) schreibe_feld_bool(false, f, sp(id), schaden.gib_bool(id));
    for (unsigned int id : t->gib_ids_uint()) {
        // The id belongs to the WHERE condition, and the network id was written above with its
        // fallback.
        if (id == e_d_i_id || id == e_d_i_ggid) continue;
        // The report year is the key's: a new damage has not set the attribute.
        const unsigned int wert = id == e_d_i_jahr ? schaden.gib_schluessel().schluessel.jahr : schaden.gib_uint(id);
        schreibe_feld_uint(false, f, sp(id), wert, true);
    }
    for (unsigned int id : t->gib_ids_enum()) schreibe_feld_int(false, f, sp(id), schaden.gib_int(id));
    for (unsigned int id : t->gib_ids_double()) schreibe_feld_double(false, f, sp(id), schaden.gib_double(id));
    // Number and creator keep what create_in_db wrote; user and location are already in f.
    for (unsigned int id : t->gib_ids_string())
        if (id != e_d_s_nr && id != e_d_s_ersteller && id != e_d_s_aktuellanwender && id != e_d_s_seort)
            fverbindung->schreibe_feld_text(false, f, sp(id), t->gib_groesse(id, laenge), schaden.gib_string(id));
    const CQString sql = update_text(name, f, CQString(sp(e_d_i_id) + QStringLiteral("=?")));
    f.binde(QVariant(schaden.gib_id()));
    CSqlAbfrage abfrage(sql, f, fverbindung);
    if (!abfrage.isActive()) {
        melde_schaden_fehler(schaden);
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("save_in_db"), name);
        return tr("Fehler beim Speichern des Schadens in der Datenbank");
    }
    // The remarks go through update_blob rather than the field list. When it fails, its message is
    // the result, although the UPDATE of the other columns has already run.
    return fverbindung->update_blob(schaden.gib_bemerkungen(), name, sp(e_d_x_kommentar), sp(e_d_i_id),
                                    schaden.gib_id());
}

// Reads the row whose id the record carries: four fixed columns and those of the description in
// one SELECT, then the remarks in another. Until the row has been found the record stays
// untouched. Failing remarks only yield a message; the record still counts as loaded.
CQString CSEDataBase::read_from_db(CSchaden& schaden)
{
    if (!ist_verbunden(*this)) return tr("Datenbank ist nicht verbunden!");
    const CDBTabelle* t = tabelle(*this, e_t_schaeden);
    if (!t) return tr("Datenbank ist nicht verbunden!");
    uebernimm_sql_debug();
    const CQString name = tabellenname(*this, e_t_schaeden);
    auto sp = [t](unsigned int id) { return t->gib_spaltenname(id); };

    static const std::set<unsigned int> ausgelassen = {1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 14};
    // Filled in the order of the SELECT list, so the loop over the result can match each value to
    // its column by counting along.
    std::vector<std::pair<unsigned int, unsigned int>> weitere;  // column, type
    QString sql = QStringLiteral("SELECT %1,%2,%3,%4").arg(sp(e_d_b_lock), sp(e_d_v_aktuelldatum), sp(e_d_v_datum),
                                                           sp(e_d_s_seort));
    for (unsigned int id : t->gib_enumeratoren()) {
        if (ausgelassen.count(id)) continue;
        const unsigned int typ = t->gib_datentyp(id);
        // Only types handled by the switch below get into the statement. A new type needs an entry
        // in both places; added here alone, its value would land in the default case as a time.
        if (typ != TYP_BOOL && typ != TYP_DOUBLE && typ != TYP_ENUM && typ != TYP_INT && typ != TYP_STRING &&
            typ != TYP_STATISTIKZEIT)
            continue;
        sql += QLatin1Char(',') + sp(id);
        weitere.emplace_back(id, typ);
    }
    sql += QStringLiteral(" FROM %1 WHERE %2=?").arg(name, sp(e_d_i_id));
    CSqlFelder f;
    // f serves the remarks query below too; both statements have the id as their only placeholder.
    f.binde(QVariant(schaden.gib_id()));
    CSqlAbfrage abfrage(CQString(sql), f, fverbindung, true);
    if (!abfrage.isActive()) {
        const CQString meldung = tr("Fehler beim Lesen der Schadendaten aus den Datenbank");
        CQCat::gib_instanz()->error(meldung);
        zeige_sql_fehler(abfrage, CQString(sql), f, klassen_id(), CQString("read_from_db"), name);
        return meldung;
    }
    // The statement ran but no row has this id, for instance because the damage has been deleted
    // meanwhile.
    if (!abfrage.next()) return tr("Fehler beim Lesen der Schadendaten aus den Datenbank: kein Daten");
    fverbindung->protokolliere_sql_zeile(abfrage, 4 + static_cast<int>(weitere.size()), false);
    // This time is what lock_in_db later compares with the row to find out whether someone has
    // changed the damage since it was read.
    schaden.setze_aenderungszeit(fverbindung->gib_zeit(abfrage.value(1)));
    const CZeitVDN datum = fverbindung->gib_zeit(abfrage.value(2));
    schaden.setze_datum(datum);
    schaden.setze_zeit(e_d_v_datum, datum);
    schaden.setze_anlagennummer(
        static_cast<int>(gib_anlagennummer(fverbindung->gib_text(abfrage.value(3)), ist_erfassungsschema_c())));
    // Positions 0 to 3 are the fixed columns, so the further ones begin at 4.
    int pos = 4;
    for (const auto& [id, typ] : weitere) {
        const QVariant wert = abfrage.value(pos++);
        switch (typ) {
        case TYP_BOOL: schaden.setze_bool(id, fverbindung->gib_bool(wert, false)); break;
        case TYP_DOUBLE: schaden.setze_double(id, fverbindung->gib_double(wert)); break;
        case TYP_ENUM: schaden.setze_int(id, fverbindung->gib_int(wert)); break;
        case TYP_INT: schaden.setze_uint(id, gib_uint_wert(wert)); break;
        case TYP_STRING: schaden.setze_string(id, fverbindung->gib_text(wert)); break;
        default: schaden.setze_zeit(id, fverbindung->gib_zeit(wert)); break;
        }
    }

    CQString ergebnis;
    const CQString sql2(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(sp(e_d_x_kommentar), name, sp(e_d_i_id)));
    CSqlAbfrage bemerkung(sql2, f, fverbindung, true);
    if (!bemerkung.isActive()) {
        ergebnis = tr("Fehler beim Lesen der Daten aus den Datenbank (Bemerkungen)");
        CQCat::gib_instanz()->error(ergebnis);
        zeige_sql_fehler(bemerkung, sql2, f, klassen_id(), CQString("read_from_db"), name);
    } else if (bemerkung.next()) {
        schaden.setze_bemerkungen(fverbindung->gib_text(bemerkung.value(0)));
    }
    // The formal check comes last, so it sees everything that was read. setze_gesperrt marks only
    // the object; the lock in the row is taken by lock_in_db.
    schaden.pruefe_formal();
    schaden.setze_gesperrt(true);
    schaden.setze_geladen(true);
    return ergebnis;
}

// Reads the row, stops if it is locked or its time differs from the record's, and otherwise claims
// it with an UPDATE. The caller has the lock only when the text is empty and both flags are false.
// An empty text with a flag set means refused; a text means that a statement failed or the row is
// gone.
CQString CSEDataBase::lock_in_db(CSchaden& schaden, bool& gesperrt, bool& geaendert)
{
    gesperrt = false;
    geaendert = false;
    if (!ist_verbunden(*this)) return tr("Datenbank nicht verbunden !");
    const CDBTabelle* t = tabelle(*this, e_t_schaeden);
    if (!t) return tr("Datenbank nicht verbunden !");
    const CQString name = tabellenname(*this, e_t_schaeden);
    auto sp = [t](unsigned int id) { return t->gib_spaltenname(id); };
    const CQString lesefehler = tr("Fehler beim Lesen der Daten aus den Datenbank");

    // Reads lock, holder and time; false when the read failed.
    auto lies = [&](CQString& meldung) {
        // Runs before the UPDATE and again when that has changed nothing; the flags are set by
        // reference, so the second run brings them up to date.
        CSqlFelder f;
        f.binde(QVariant(schaden.gib_id()));
        const CQString sql(QStringLiteral("SELECT %1,%2,%3 FROM %4 WHERE %5=?")
                               .arg(sp(e_d_b_lock), sp(e_d_s_aktuellanwender), sp(e_d_v_aktuelldatum), name,
                                    sp(e_d_i_id)));
        CSqlAbfrage abfrage(sql, f, fverbindung, true);
        if (!abfrage.isActive()) {
            CQCat::gib_instanz()->error(lesefehler);
            zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("lock_in_db"), name);
            meldung = lesefehler;
            return false;
        }
        if (!abfrage.next()) {
            meldung = CQString(lesefehler + tr(": keine Daten"));
            return false;
        }
        fverbindung->protokolliere_sql_zeile(abfrage, 3, false);
        gesperrt = fverbindung->gib_x_flag(abfrage.value(0));
        if (abfrage.value(1).isValid()) {
            // A record read with 10:15:30 meets a row saved at 10:17:05 in the meantime: the times
            // differ, and editing would start from outdated data.
            const CZeitVDN gespeichert = fverbindung->gib_zeit(abfrage.value(2));
            // All seven parts, year to millisecond.
            geaendert = !(gespeichert == schaden.gib_aenderungszeit());
        }
        return true;
    };

    CQString meldung;
    if (!lies(meldung)) return meldung;
    if (gesperrt || geaendert) return CQString();

    // One conditional UPDATE takes the lock: only a row that is still free
    // changes, so of two users who both read it free only one gets it.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    const CQString anwender = gib_anwender();
    CSqlFelder f;
    schreibe_feld_x(false, f, sp(e_d_b_lock), true);
    fverbindung->schreibe_feld_text(false, f, sp(e_d_s_aktuellanwender),
                                    t->gib_groesse(e_d_s_aktuellanwender, standardlaenge(*this, t)), anwender);
    fverbindung->schreibe_feld_zeit(false, f, sp(e_d_v_aktuelldatum), jetzt, false);
    // NULL has to be tested separately, since NULL<>'X' is not true in SQL, and DeleteLocks sets
    // exactly NULL. Without that half a lock released there could not be taken again.
    const CQString sql = update_text(
        name, f,
        CQString(QStringLiteral("%1=? AND (%2 IS NULL OR %2<>'X')").arg(sp(e_d_i_id), sp(e_d_b_lock))));
    f.binde(QVariant(schaden.gib_id()));
    CSqlAbfrage abfrage(sql, f, fverbindung);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("lock_in_db"), name);
        return tr("Fehler beim Locken des Schadens in der Datenbank");
    }
    if (abfrage.numRowsAffected() != 1) {
        // Someone took it in between: report the row as it is now.
        if (!lies(meldung)) return meldung;
        // The row can look free and unchanged again when the other user has released it in the
        // meantime. The lock was still not obtained here, so it is reported as taken; otherwise
        // the caller would read two false flags as success.
        if (!gesperrt && !geaendert) gesperrt = true;
        return CQString();
    }
    // Only the winner's record takes over the time and user just written to the row. With the old
    // time the record would look changed at the next lock_in_db.
    schaden.setze_aenderungszeit(jetzt);
    schaden.setze_aktuellanwender(anwender);
    return CQString();
}

// Empties the fault number in the record first and then in the row, so the record has lost it even
// when the statement fails. Only this column is written: lock and change time stay, and another
// user's record does not count as changed through it.
CQString CSEDataBase::loesche_stoerungseintrag(CSchaden& schaden)
{
    schaden.setze_string(e_d_s_stoerungsnr, CQString());
    const CQString name = tabellenname(*this, e_t_schaeden);
    const CQString fehler(tr("Fehler beim Löschen der Störungsnummer bei Schaden %1 in die Tabelle %2")
                              .arg(schaden.gib_bezeichnung(), name));
    if (!ist_verbunden(*this)) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    const CQString sql(QStringLiteral("UPDATE %1 SET %2=NULL WHERE (%3=?);")
                           .arg(name, spalte(*this, e_t_schaeden, e_d_s_stoerungsnr),
                                spalte(*this, e_t_schaeden, e_d_i_id)));
    CSqlFelder f;
    f.binde(QVariant(schaden.gib_id()));
    CSqlAbfrage abfrage(sql, f, fverbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(fehler);
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("loesche_stoerungseintrag"), name);
        return fehler;
    }
    return CQString();
}

// Counterpart of loesche_stoerungseintrag with the same order, the record first and then the row;
// on failure the record keeps the new number.
CQString CSEDataBase::einfuegen_stoerungseintrag(CSchaden& schaden, const CQString& stoerungsnummer)
{
    schaden.setze_string(e_d_s_stoerungsnr, stoerungsnummer);
    const CQString name = tabellenname(*this, e_t_schaeden);
    const CQString fehler(tr("Fehler beim Ergänzen der Störungsnummer %1 bei Schaden %2 in die Tabelle %3")
                              .arg(stoerungsnummer, schaden.gib_bezeichnung(), name));
    if (!ist_verbunden(*this)) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    const CQString sql(QStringLiteral("UPDATE %1 SET %2=? WHERE (%3=?);")
                           .arg(name, spalte(*this, e_t_schaeden, e_d_s_stoerungsnr),
                                spalte(*this, e_t_schaeden, e_d_i_id)));
    CSqlFelder f;
    f.binde(QVariant(QString(stoerungsnummer)));
    f.binde(QVariant(schaden.gib_id()));
    CSqlAbfrage abfrage(sql, f, fverbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(fehler);
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("einfuegen_stoerungseintrag"), name);
        return fehler;
    }
    return CQString();
}

// Goes through each table of the description and collects the messages, so one failing table does
// not stop the others. The right is tested here as well as in loesche_tabellendaten, which gives a
// refused user one message instead of one per table.
CQString CSEDataBase::loesche_schaden_in_db(CSchaden& schaden)
{
    if (!ist_verbunden(*this)) return tr("Database not connected !");
    CQString meldung;
    if (!darf_schaden_loeschen(schaden, meldung)) return meldung;
    CQString ergebnis;
    for (unsigned int nr : fbeschreibung->gib_tabellen())
        ergebnis += loesche_tabellendaten(schaden, static_cast<int>(nr));
    return ergebnis;
}

// Handles one table and repeats the connection and rights tests, so it also works when called on
// its own. An empty result also stands for a table that is unknown or holds no damage rows.
CQString CSEDataBase::loesche_tabellendaten(CSchaden& schaden, int tab)
{
    if (!ist_verbunden(*this)) return tr("Datenbank nicht verbunden !");
    CQString meldung;
    if (!darf_schaden_loeschen(schaden, meldung)) return meldung;
    const CDBTabelle* t = tabelle(*this, static_cast<unsigned int>(tab));
    if (!t) return CQString();
    const CQString name = tabellenname(*this, static_cast<unsigned int>(tab));
    // The row column serves as key; a table without one falls back to its id column.
    unsigned int schluessel = t->gib_zeilen_spalte();
    if (schluessel == SCHADEN_KEIN_WERT) schluessel = t->gib_id_spalte();
    CSqlFelder f;
    QString sql;
    if (static_cast<unsigned int>(tab) == e_t_schaden_dokumente) {
        // The documents of a damage are the rows naming it as owner.
        sql = QStringLiteral("DELETE FROM %1 WHERE ((%2=?) AND (%3=?))")
                  .arg(name, t->gib_spaltenname(e_sd_i_doevrid), t->gib_spaltenname(e_sd_i_obtyp));
        // Both values are needed: without the type, documents of another kind of object with the
        // same owner number would go too.
        f.binde(QVariant(schaden.gib_id()));
        f.binde(QVariant(OBJEKTTYP_SCHADEN));
    } else if (static_cast<unsigned int>(tab) == e_t_schaeden) {
        sql = QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(name, t->gib_spaltenname(schluessel));
        f.binde(QVariant(schaden.gib_id()));
    } else {
        // Other tables of the description (manufacturers, quantities) hold
        // no rows of a damage.
        return CQString();
    }
    CSqlAbfrage abfrage(CQString(sql), f, fverbindung);
    if (!abfrage.isActive()) {
        melde_schaden_fehler(schaden);
        zeige_sql_fehler(abfrage, CQString(sql), f, klassen_id(), CQString("save_in_db"), name);
        // The line break separates the messages that loesche_schaden_in_db strings together.
        return CQString(tr("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'").arg(name) +
                        QStringLiteral("<BR>"));
    }
    return CQString();
}

// Writes one row per document, with its description beside it. With ersetzen the old rows are
// deleted first; without it the new ones are added to them. The damage needs its database id
// beforehand, since the rows name it as owner. The first failure ends the run, and the documents
// after it are not written.
CQString CSEDataBase::speichere_dokumente(CSchaden& schaden, bool ersetzen)
{
    const CDBTabelle* t = tabelle(*this, e_t_schaden_dokumente);
    if (!ist_verbunden(*this) || !t) return tr("Datenbank nicht verbunden !");
    const CQString name = tabellenname(*this, e_t_schaden_dokumente);
    const CQString fehler = tr("Fehler beim Speichern des Dokuments in der Datenbank");
    auto sp = [t](unsigned int id) { return t->gib_spaltenname(id); };
    if (ersetzen) {
        const CQString sql(QStringLiteral("DELETE FROM %1 WHERE ((%2=?) AND (%3=?))")
                               .arg(name, sp(e_sd_i_doevrid), sp(e_sd_i_obtyp)));
        CSqlFelder f;
        f.binde(QVariant(schaden.gib_id()));
        f.binde(QVariant(OBJEKTTYP_SCHADEN));
        CSqlAbfrage abfrage(sql, f, fverbindung);
        if (!abfrage.isActive()) {
            melde_schaden_fehler(schaden);
            zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("save_in_db"), name);
            return fehler;
        }
    }
    const QStringList dokumente = schaden.gib_liste(e_sd_l_document);
    const QStringList beschreibungen = schaden.gib_liste(e_sd_l_docdesc);
    const int laenge = fverbindung->gib_standardlaenge(TYP_STRING);
    // An empty list writes nothing, so with ersetzen the damage ends up without documents.
    for (int i = 0; i < dokumente.size(); ++i) {
        int id = -1;
        bool einfuegen = false;
        const CQString meldung = fverbindung->NeuerDatensatz(name, sp(e_sd_satzid), id, einfuegen);
        if (!meldung.isEmpty()) return meldung;
        CSqlFelder f;
        if (einfuegen) {
            f.haenge_spalte_an(sp(e_sd_satzid));
            haenge_wert_an(true, f, platzhalter_text(), QVariant(id), CQString(QString::number(id)));
        }
        schreibe_feld_uint(einfuegen, f, sp(e_sd_i_doevrid), static_cast<unsigned int>(schaden.gib_id()), true);
        schreibe_feld_uint(einfuegen, f, sp(e_sd_i_obtyp), OBJEKTTYP_SCHADEN, true);
        fverbindung->schreibe_feld_text(einfuegen, f, sp(e_sd_l_document), t->gib_groesse(e_sd_l_document, laenge),
                                        CQString(dokumente.at(i)));
        // The description list may be shorter: with three documents and two descriptions the third
        // row gets an empty one.
        fverbindung->schreibe_feld_text(einfuegen, f, sp(e_sd_l_docdesc), t->gib_groesse(e_sd_l_docdesc, laenge),
                                        CQString(i < beschreibungen.size() ? beschreibungen.at(i) : QString()));
        CQString sql;
        if (einfuegen) {
            sql = insert_text(name, f);
        } else {
            sql = update_text(name, f, CQString(sp(e_sd_satzid) + QStringLiteral("=?")));
            f.binde(QVariant(id));
        }
        CSqlAbfrage abfrage(sql, f, fverbindung);
        if (!abfrage.isActive()) {
            melde_schaden_fehler(schaden);
            zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("save_in_db"), name);
            return fehler;
        }
    }
    return CQString();
}

// Fills two lists in which equal positions belong together, the form speichere_dokumente expects.
// They are replaced only after the query has succeeded; without rows they become empty. The
// statement asks for no order, so the sequence is up to the database.
CQString CSEDataBase::gib_dokumente(CSchaden& schaden)
{
    const CDBTabelle* t = tabelle(*this, e_t_schaden_dokumente);
    if (!ist_verbunden(*this) || !t) return tr("Datenbank nicht verbunden !");
    const CQString name = tabellenname(*this, e_t_schaden_dokumente);
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3 WHERE ((%4=?) AND (%5=?))")
                           .arg(t->gib_spaltenname(e_sd_l_document), t->gib_spaltenname(e_sd_l_docdesc), name,
                                t->gib_spaltenname(e_sd_i_doevrid), t->gib_spaltenname(e_sd_i_obtyp)));
    CSqlFelder f;
    f.binde(QVariant(schaden.gib_id()));
    f.binde(QVariant(OBJEKTTYP_SCHADEN));
    CSqlAbfrage abfrage(sql, f, fverbindung, true);
    if (!abfrage.isActive()) {
        const CQString meldung = tr("Fehler beim Lesen der Daten aus den Datenbank");
        CQCat::gib_instanz()->error(meldung);
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("gib_dbevents"), name);
        return meldung;
    }
    QStringList dokumente, beschreibungen;
    while (abfrage.next()) {
        dokumente << fverbindung->gib_text(abfrage.value(0));
        beschreibungen << fverbindung->gib_text(abfrage.value(1));
    }
    schaden.setze_liste(e_sd_l_document, dokumente);
    schaden.setze_liste(e_sd_l_docdesc, beschreibungen);
    return CQString();
}

// Counts the rows whose lock column holds 'X', for all users or only the current one. anzahl is
// set to 0 at once, so after a failure only the return value tells it from a count of none.
bool CSEDataBase::CountLocks(bool nur_eigene, int& anzahl)
{
    anzahl = 0;
    const CDBTabelle* t = tabelle(*this, e_t_schaeden);
    if (!ist_verbunden(*this) || !t) return false;
    const CQString name = tabellenname(*this, e_t_schaeden);
    QString sql = QStringLiteral("SELECT count(*) AS count FROM %1 WHERE ").arg(name);
    CSqlFelder f;
    if (nur_eigene) {
        sql += QStringLiteral("((%1='X') AND (%2=?));")
                   .arg(t->gib_spaltenname(e_d_b_lock), t->gib_spaltenname(e_d_s_aktuellanwender));
        f.binde(QVariant(QString(gib_anwender())));
    } else {
        sql += QStringLiteral("(%1='X');").arg(t->gib_spaltenname(e_d_b_lock));
    }
    CSqlAbfrage abfrage(CQString(sql), f, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, CQString(sql), f, klassen_id(), CQString("CountLocks"), name);
        return false;
    }
    if (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 1, false);
        anzahl = abfrage.value(0).toInt();
    }
    return true;
}

// Releases locks by setting the column to NULL, which lock_in_db accepts as free; user and change
// time stay. For own locks and schaden_id "17" the condition is "(user=?) AND (id=?)", for all
// users without an id just "(lock='X')". True is returned even when no row matched.
bool CSEDataBase::DeleteLocks(bool nur_eigene, const CQString& schaden_id)
{
    const CDBTabelle* t = tabelle(*this, e_t_schaeden);
    if (!ist_verbunden(*this) || !t) return false;
    // Other users' locks: the administrator only, as for the electricity
    // records.
    if (!nur_eigene && !darf_verwalten("DeleteLocks")) return false;
    const CQString name = tabellenname(*this, e_t_schaeden);
    CSqlFelder f;
    QStringList bedingungen;
    if (nur_eigene) {
        bedingungen << QStringLiteral("(%1=?)").arg(t->gib_spaltenname(e_d_s_aktuellanwender));
        f.binde(QVariant(QString(gib_anwender())));
    }
    // One of the two branches always adds a condition, so the UPDATE cannot run over the whole
    // table. " 17 " is trimmed to 17, while "17a" ends the call before any statement. With an id
    // the 'X' test is not needed, as clearing a free row changes nothing.
    if (!schaden_id.isEmpty()) {
        bool ok = false;
        const int id = schaden_id.trimmed().toInt(&ok);
        if (!ok) return false;
        bedingungen << QStringLiteral("(%1=?)").arg(t->gib_spaltenname(e_d_i_id));
        f.binde(QVariant(id));
    } else {
        bedingungen << QStringLiteral("(%1='X')").arg(t->gib_spaltenname(e_d_b_lock));
    }
    const CQString sql(QStringLiteral("UPDATE %1 SET %2=NULL WHERE %3;")
                           .arg(name, t->gib_spaltenname(e_d_b_lock), bedingungen.join(QStringLiteral(" AND "))));
    CSqlAbfrage abfrage(sql, f, fverbindung);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("DeleteLocks"), name);
        return false;
    }
    return true;
}

// Fills eight view columns from six selected ones, because the network id is resolved into three.
// The view is emptied first, so it shows nothing stale after a failure. A table without records
// counts as success.
bool CSEDataBase::ListLocksSchaden(CQTableView* ansicht, const CSpaltenTypen& spalten)
{
    if (ansicht) ansicht->loesche_alle_zeilen();
    const CDBTabelle* t = tabelle(*this, e_t_schaeden);
    if (!ist_verbunden(*this) || !t) return false;
    const CQString name = tabellenname(*this, e_t_schaeden);
    if (fverbindung->gib_anzahl_records(name, true, CQString()) <= 0) return true;
    auto sp = [t](unsigned int id) { return t->gib_spaltenname(id); };
    const CQString sql(QStringLiteral("SELECT %1,%2,%3,%4,%5,%6 FROM %7 WHERE (%8='X');")
                           .arg(sp(e_d_i_id), sp(e_d_s_aktuellanwender), sp(e_d_v_aktuelldatum), sp(e_d_i_jahr),
                                sp(e_d_i_ggid), sp(e_d_s_nr), name, sp(e_d_b_lock)));
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, klassen_id(), CQString("ListLocksSchaden"), name);
        QMessageBox box(QMessageBox::Critical, gib_programmname(), tr("Fehler beim Zugriff auf Schadendaten !"),
                        QMessageBox::Ok, gib_hauptwidget());
        box.exec();
        return false;
    }
    // The view's row writers keep the types for as long as they live; the
    // caller's list may be a temporary.
    static CSpaltenTypen typen;
    typen = spalten;
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 6, false);
        if (!ansicht) continue;
        // The view owns its row writers.
        auto* zeile = new CTabellenZeile;
        zeile->tabellenzeile_anlegen(ansicht, &typen, false);
        const CSchluessel schluessel = gib_schluessel_zu_id(abfrage.value(4).toInt());
        // A key with year 0 stands for a network that was not found; its three columns stay empty
        // and the damage is listed all the same.
        const bool hat_netz = schluessel.jahr != 0;
        // The order is that of the view's columns. The loop below runs to 8 and has to follow when
        // an entry is added.
        const QString texte[] = {
            fverbindung->gib_text(abfrage.value(0)),
            fverbindung->gib_text(abfrage.value(1)),
            QLocale::system().toString(fverbindung->gib_datum_zeit(abfrage.value(2)), QLocale::ShortFormat),
            fverbindung->gib_text(abfrage.value(3)),
            hat_netz ? QString(schluessel.evunummer) : QString(),
            hat_netz ? QString(gib_spannung_text(static_cast<ESpannungsgruppe>(schluessel.spgruppe))) : QString(),
            hat_netz ? QString(schluessel.gib_spannung_sternpunkt_text()) : QString(),
            fverbindung->gib_text(abfrage.value(5)),
        };
        for (int i = 0; i < 8; ++i) zeile->tabellenzeile_setze_text(i, CQString(texte[i]));
    }
    if (ansicht) {
        ansicht->passe_spaltenbreiten_an(false);
        ansicht->setze_sortierindikator(2);
        ansicht->clearSelection();
    }
    return true;
}
