// Reading one gas fault completely: its row by the column types of the
// description, its comment, damages, supply stages and documents.
#include "gas/db/cgasdatabase.h"

#include "gas/db/gasdb_hilfen.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CGasDataBase", text)); }

// Type codes as gib_datentyp returns them; setze_wert shows which kind of value each stands for.
enum : unsigned int { T_B = 1, T_D = 4, T_E = 5, T_I = 8, T_R = 17, T_S = 18, T_V = 21 };

// T_R is left out on purpose: a row id needs its own treatment, which unterspalten and the
// sub-record loops provide.
bool ist_zeilentyp(unsigned int typ)
{
    return typ == T_B || typ == T_D || typ == T_E || typ == T_I || typ == T_S || typ == T_V;
}

// A value of a sub-record row into its store by the column type; roh_double
// keeps NULL as unset.
void setze_wert(CDBDaten& daten, CCDataBase& v, unsigned int spalte, unsigned int typ, const QVariant& wert,
                bool roh_double)
{
    // Other types are ignored without a message. T_R must be handled by the caller before it gets
    // here.
    switch (typ) {
    case T_B: daten.setze_bool(spalte, v.gib_bool(wert, false)); break;
    case T_D: daten.setze_double(spalte, roh_double ? v.gib_double_roh(wert) : v.gib_double(wert)); break;
    case T_E: daten.setze_enum(spalte, static_cast<unsigned int>(v.gib_int(wert))); break;
    case T_I: daten.setze_int(spalte, v.gib_int(wert)); break;
    case T_S: daten.setze_string(spalte, v.gib_text(wert)); break;
    case T_V: daten.setze_zeit(spalte, v.gib_zeit(wert)); break;
    default: break;
    }
}

}  // namespace

// Both entry points lead to the overload for a single fault, not to the one that returns a list.
CQString CGasDataBase::read_from_db(CGasStoerung& stoerung) { return gib_dbstoerungen(stoerung); }

CQString CGasDataBase::lese_stoerung_vollstaendig(CGasStoerung& stoerung) { return gib_dbstoerungen(stoerung); }

// Fills the fault in place and needs its id set beforehand. The steps build on each other: the row
// first, then comment, damages, stages and documents, then the values derived from them, and last
// the mark that the fault is completely read. An empty text means that no error was recorded.
CQString CGasDataBase::gib_dbstoerungen(CGasStoerung& stoerung)
{
    if (!gasdb::ist_offen(fverbindung)) return gib_text_nicht_verbunden();
    const CDBTabelle* t = gib_tabelle(e_t_gasstoerungen);
    if (!t) return tr("Fehler beim Lesen der Gasdaten aus der Datenbank");
    CCDataBase& v = *fverbindung;
    const CQString tabelle = gib_tabellenname(e_t_gasstoerungen);
    const CQString idspalte = t->gib_spaltenname(e_gs_r_id);
    // These are not read by the general loop. The lock flag and two of the times get fixed places
    // instead, and the id is the search condition. Net id, status, number and year keep what the
    // object already holds.
    static const unsigned int ausgelassen[] = {e_gs_r_id,      e_gs_g_netzid, e_gs_b_lock, e_gs_v_aktuelldatum,
                                               e_gs_i_pstatus, e_gs_s_nummer, e_gs_v_ta,   e_gs_i_jahr};
    // These three stand at positions 0 to 2, so the general columns start at 3. A further fixed
    // column needs the start value of i raised as well.
    QStringList namen{t->gib_spaltenname(e_gs_b_lock), t->gib_spaltenname(e_gs_v_aktuelldatum),
                      t->gib_spaltenname(e_gs_v_ta)};
    // Column and type in the order of the SELECT: the entry with index 0 belongs to result
    // position 3, index 1 to position 4 and so on.
    std::vector<std::pair<unsigned int, unsigned int>> gelesen;
    for (unsigned int spalte : t->gib_enumeratoren()) {
        if (std::find(std::begin(ausgelassen), std::end(ausgelassen), spalte) != std::end(ausgelassen)) continue;
        const unsigned int typ = t->gib_datentyp(spalte);
        if (!ist_zeilentyp(typ)) continue;
        namen << t->gib_spaltenname(spalte);
        gelesen.emplace_back(spalte, typ);
    }
    CSqlFelder werte;
    werte.binde(QVariant(stoerung.gib_id()));
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(namen.join(QLatin1Char(',')), tabelle, idspalte));
    CQString ergebnis;
    bool lock = false;
    {
        // The inner block ends the life of this query before the comment is read over the same
        // connection.
        CSqlAbfrage abfrage(sql, werte, fverbindung, true);
        if (!abfrage.isActive()) {
            ergebnis = tr("Fehler beim Lesen der Gasdaten aus der Datenbank");
            CQCat::gib_instanz()->error(ergebnis);
            zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("gib_dbstoerungen"), tabelle);
        } else if (!abfrage.next()) {
            // Leaves the function at once: damages, stages and documents are not touched, and the
            // fault is not marked as completely read.
            return tr("Fehler beim Lesen der Gasdaten aus der Datenbank: Keine Daten");
        } else {
            v.protokolliere_sql_zeile(abfrage, namen.size(), false);
            // Only remembered here and written near the end, after the plausibility check.
            lock = v.gib_x_flag(abfrage.value(0));
            stoerung.setze_zeit(e_gs_v_aktuelldatum, v.gib_zeit(abfrage.value(1)));
            stoerung.setze_zeit(e_gs_v_ta, v.gib_zeit(abfrage.value(2)));
            CDBDaten& daten = stoerung.gib_daten();
            int i = 3;
            for (const auto& [spalte, typ] : gelesen) {
                const QVariant wert = abfrage.value(i++);
                // Texts of the fault row lose blanks at both ends; those of the sub-records go
                // through setze_wert and keep them.
                if (typ == T_S)
                    daten.setze_string(spalte, CQString(QString(v.gib_text(wert)).trimmed()));
                else
                    setze_wert(daten, v, spalte, typ, wert, false);
            }
            // Has to follow the loop, since both the text and the flag come from the row just
            // read.
            if (gib_ovmisc_kundenversion() == 1) {
                // The column type is tested first, so the value is read as a bool only where the
                // description declares it as one; otherwise the flag counts as false.
                const bool hg = t->gib_datentyp(e_gs_s_hg) == T_B && stoerung.gib_bool(e_gs_s_hg);
                stoerung.setze_string(e_gs_s_a, gasdb::normalisiere_anlass(stoerung.gib_string(e_gs_s_a), hg));
            }
        }
    }
    // The comment by its own statement.
    const CQString kommentar_sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                                     .arg(t->gib_spaltenname(e_gs_x_kommentar), tabelle, idspalte));
    // Reuses the bound values of the first statement, as both have the fault id as their single
    // placeholder.
    CSqlAbfrage kommentar(kommentar_sql, werte, fverbindung, true);
    if (!kommentar.isActive()) {
        ergebnis = tr("Fehler beim Lesen der Gasdaten aus der Datenbank (Kommentare)");
        CQCat::gib_instanz()->error(ergebnis);
        zeige_sql_fehler(kommentar, kommentar_sql, werte, gasdatabase_klasse(), CQString("gib_dbstoerungen"),
                         tabelle);
    } else if (kommentar.next() && !kommentar.value(0).isNull()) {
        // A NULL comment does not get this far, so a comment the object already holds stays in
        // place.
        stoerung.setze_kommentar(v.gib_text(kommentar.value(0)));
    }
    // Loaded before the plausibility check below, so that it sees the fault with its damages and
    // stages.
    read_from_db_schadensorte(stoerung);
    read_from_db_vustufen(stoerung);
    ergebnis += read_documents_db(stoerung);
    // Without a net the key has no operator from there, so it is taken from the row.
    if (!stoerung.gib_netz()) {
        stoerung.gib_schluessel().setze_evunummer(stoerung.gib_string(e_gs_s_evunummer));
    }
    // The loop wrote this column straight into the data store; passing it through the setter also
    // informs the fault object itself. The check below depends on the result.
    stoerung.setze_abgeschlossen(stoerung.gib_bool(e_gs_b_abgeschlossen));
    // Closed faults are not checked. The results and the text are local and end with this block.
    if (!stoerung.ist_abgeschlossen() && ist_gas_plausibilisierung_verfuegbar()) {
        CGasPlausiErgebnisse ergebnisse;
        QString text;
        gib_gas_plausi_dienste().plausibilisiere(stoerung, ergebnisse, text, false);
    }
    stoerung.setze_bool(e_gs_b_lock, lock);
    stoerung.setze_komplett_eingelesen(true);
    return ergebnis;
}

namespace {

// The sub-record columns of the types b, d, e, i, r, s and v, without the
// reference column.
std::vector<std::pair<unsigned int, unsigned int>> unterspalten(const CDBTabelle& t, unsigned int referenz)
{
    std::vector<std::pair<unsigned int, unsigned int>> spalten;
    for (unsigned int spalte : t.gib_enumeratoren()) {
        // The reference column is the search condition, so its value is the same in every row and
        // already known.
        if (spalte == referenz) continue;
        const unsigned int typ = t.gib_datentyp(spalte);
        if (ist_zeilentyp(typ) || typ == T_R) spalten.emplace_back(spalte, typ);
    }
    return spalten;
}

// The names follow the order of spalten, and the callers walk through the same vector when
// reading. The two must not be sorted or filtered separately.
CQString unter_sql(const CDBTabelle& t, const std::vector<std::pair<unsigned int, unsigned int>>& spalten,
                   const CQString& tabelle, unsigned int referenz)
{
    QStringList namen;
    for (const auto& s : spalten) namen << t.gib_spaltenname(s.first);
    return CQString(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                        .arg(namen.join(QLatin1Char(',')), tabelle, t.gib_spaltenname(referenz)));
}

}  // namespace

// Replaces the damages of the fault by those in the database; no rows is a valid result and gives
// an empty text.
CQString CGasDataBase::read_from_db_schadensorte(CGasStoerung& stoerung)
{
    if (!gasdb::ist_offen(fverbindung)) return gib_text_nicht_verbunden();
    // Done once the connection is known to be open, but before the description and the query are
    // tested. A later error therefore leaves no damages rather than old ones.
    stoerung.loesche_alle_schaeden();
    const CDBTabelle* t = gib_tabelle(e_t_gasschadensort);
    const CQString fehler = tr("Fehler beim Lesen der Schäden aus der Datenbank");
    if (!t) return fehler;
    const auto spalten = unterspalten(*t, e_go_g_stid);
    const CQString tabelle = gib_tabellenname(e_t_gasschadensort);
    const CQString sql = unter_sql(*t, spalten, tabelle, e_go_g_stid);
    CSqlFelder werte;
    werte.binde(QVariant(stoerung.gib_id()));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(fehler);
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("read_from_db_schadensorte"), tabelle);
        return fehler;
    }
    CCDataBase& v = *fverbindung;
    while (abfrage.next()) {
        CGasSchaden* schaden = stoerung.neuer_schaden(true);
        v.protokolliere_sql_zeile(abfrage, static_cast<int>(spalten.size()), false);
        int i = 0;
        // The counter moves on for every column, whatever its type, so that value and column stay
        // paired.
        for (const auto& [spalte, typ] : spalten) {
            const QVariant wert = abfrage.value(i++);
            // The row id goes to the damage object itself, not into its data store.
            if (typ == T_R)
                schaden->setze_dbid(v.gib_int(wert));
            else
                setze_wert(schaden->gib_daten(), v, spalte, typ, wert, false);
        }
    }
    return CQString();
}

// Works like read_from_db_schadensorte, with differences in the row id, in three derived columns
// and in how empty numbers are kept.
CQString CGasDataBase::read_from_db_vustufen(CGasStoerung& stoerung)
{
    if (!gasdb::ist_offen(fverbindung)) return gib_text_nicht_verbunden();
    stoerung.loesche_alle_versorgungsstufen();
    // Reset together with the stages and before the first possible error, so the field does not
    // keep a value from stages that are gone.
    stoerung.setze_string(e_gs_s_re, CQString("0"));
    const CDBTabelle* t = gib_tabelle(e_t_gasversorgu);
    const CQString fehler = tr("Fehler beim Lesen der VU-Stufen aus der Datenbank");
    if (!t) return fehler;
    const auto spalten = unterspalten(*t, e_gv_g_stid);
    const CQString tabelle = gib_tabellenname(e_t_gasversorgu);
    const CQString sql = unter_sql(*t, spalten, tabelle, e_gv_g_stid);
    CSqlFelder werte;
    werte.binde(QVariant(stoerung.gib_id()));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(fehler);
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("read_from_db_vustufen"), tabelle);
        return fehler;
    }
    CCDataBase& v = *fverbindung;
    while (abfrage.next()) {
        CGasVersorgungsstufen* stufe = stoerung.neue_versorgungsstufe(true);
        v.protokolliere_sql_zeile(abfrage, static_cast<int>(spalten.size()), false);
        int i = 0;
        for (const auto& [spalte, typ] : spalten) {
            const QVariant wert = abfrage.value(i++);
            // Unlike with the damages, the id is also kept in the data store under its column.
            if (typ == T_R) {
                stufe->setze_dbid(v.gib_int(wert));
                stufe->gib_daten().setze_int(spalte, v.gib_int(wert));
            } else if (spalte == e_gv_d_lvmin || spalte == e_gv_d_leistungmin_lv || spalte == e_gv_d_leistungmin_nb) {
                // Derived by the stage itself.
                stufe->gib_daten().setze_double(spalte, 99999999.0);
            } else {
                // The last argument keeps a NULL number apart from a stored 0, which the damages
                // do not do.
                setze_wert(stufe->gib_daten(), v, spalte, typ, wert, true);
            }
        }
    }
    return CQString();
}
