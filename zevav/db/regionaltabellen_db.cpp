/*
 * Builds SELECT statements for the regional list tables from the names in the table description,
 * binds the wanted years and turns the result rows into value stores or plain structs. lies serves
 * the table its order names and takes the readable columns the description lists, while
 * lies_erdschlussgebiete selects the fixed column range of the earth-fault table. Both check the
 * table and column names they insert with ist_sql_name first, because names become part of the SQL
 * text and cannot be bound. A failed query is reported and gives false; an empty year set gives
 * true with no rows.
 */
#include "zevav/db/regionaltabellen_db.h"

#include "foundation/core/cbasis.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/regional_spalten.h"

#include <QCoreApplication>
#include <QStringList>

namespace regionaltabellen {

namespace {

KlassenId klasse()
{
    static const KlassenId record = orv_erzeuge_record("C_Regionaltabellen");
    return record;
}

void melde_name_ungueltig(const char* leser, const QString& name)
{
    protokolliere_meldung(E_FATALER_FEHLER, klasse(), CQString(leser),
                          CQString(QCoreApplication::translate("regional", "Ungültiger Name in der "
                                                                           "Tabellenbeschreibung: %1")
                                       .arg(name)));
}

// " WHERE (jahr = ? OR ...)" with the years bound; empty without years.
QString jahresklausel(const QString& jahr_spalte, const std::set<int>& jahre, CSqlFelder& werte)
{
    // An empty set would mean no condition and so all rows; both readers return before this call
    // when their year set is empty.
    if (jahre.empty()) return QString();
    QStringList teile;
    for (int j : jahre) {
        // For the years 2021 and 2023 the clause becomes " WHERE (jahr = ? OR jahr = ?)" with 2021
        // and 2023 bound in this order, so marks and values stay paired.
        teile << QStringLiteral("%1 = ?").arg(jahr_spalte);
        werte.binde(j);
    }
    return QStringLiteral(" WHERE (") + teile.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

int null_int(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

double null_double(const QVariant& v)
{
    if (!v.isValid() || v.isNull() || v.toString().isEmpty()) return 0.0;
    const double d = v.toDouble();
    // The exact comparison works because a double represents 99999999 without rounding; 99999998.5
    // would pass through unchanged.
    return d == 99999999.0 ? 0.0 : d;
}

}  // namespace

// lies asks this before it selects a column. A kind added here also needs a case in setze_wert,
// otherwise the column is read and then dropped without a message.
bool ist_lesbar(unsigned int typ)
{
    switch (typ) {
    case 1:
    case 4:
    case 5:
    case 8:
    case 17:
    case 18:
    case 21: return true;
    default: return false;
    }
}

// A kind without a case is ignored, which leaves that column of the store as it was.
void setze_wert(CDBDaten& daten, unsigned int spalte, unsigned int typ, const QVariant& wert)
{
    switch (typ) {
    case 1: daten.setze_bool(spalte, CIDataBase::gib_sql_bool(wert, false)); break;
    case 4: daten.setze_double(spalte, CIDataBase::gib_sql_double(wert)); break;
    case 5: daten.setze_enum(spalte, static_cast<unsigned int>(CIDataBase::gib_sql_int(wert))); break;
    case 8:
    case 17: daten.setze_int(spalte, CIDataBase::gib_sql_int(wert)); break;
    case 18: daten.setze_string(spalte, CIDataBase::gib_sql_string(wert)); break;
    case 21: daten.setze_zeit(spalte, CIDataBase::gib_sql_zeit(wert)); break;
    default: break;
    }
}

bool lies(const SAuftrag& auftrag, std::vector<std::unique_ptr<CDBDaten>>& zeilen)
{
    zeilen.clear();
    CIDataBase* zevav = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = zevav != nullptr ? zevav->gib_datenstruktur() : nullptr;
    // Each pointer depends on the one before it, so a missing database object, description or
    // table ends in the single test below.
    const CDBTabelle* beschreibung = struktur != nullptr ? struktur->gib_tabelle(auftrag.tabelle) : nullptr;
    CCDataBase* db = zevav != nullptr ? CIDataBase::gib_datenbank() : nullptr;
    if (beschreibung == nullptr || db == nullptr) return false;
    const CQString name = struktur->gib_tabellenname(auftrag.tabelle);
    if (!ist_sql_name(name)) {
        melde_name_ungueltig(auftrag.leser, name);
        return false;
    }
    std::vector<std::pair<unsigned int, unsigned int>> spalten;  // enumerator, kind
    QStringList namen;
    for (unsigned int spalte : beschreibung->gib_enumeratoren()) {
        const unsigned int typ = beschreibung->gib_datentyp(spalte);
        // A column of another kind is left out; it does not make the read fail.
        if (!ist_lesbar(typ)) continue;
        const CQString s = beschreibung->gib_spaltenname(spalte);
        if (!ist_sql_name(s)) {
            melde_name_ungueltig(auftrag.leser, s);
            return false;
        }
        // Both lists grow together, so the position in spalten is also the column index in the
        // query result.
        spalten.emplace_back(spalte, typ);
        namen << s;
    }
    // Without a column the statement would be invalid SQL.
    if (spalten.empty()) return false;
    QString sql = QStringLiteral("SELECT ") + namen.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + name;
    CSqlFelder werte;
    if (auftrag.jahre != nullptr) {
        // A null pointer means no restriction, an empty set means that no row can match; the
        // latter is a success without a query.
        if (auftrag.jahre->empty()) return true;
        const CQString jahr = beschreibung->gib_spaltenname(auftrag.jahr_spalte);
        if (!ist_sql_name(jahr)) {
            melde_name_ungueltig(auftrag.leser, jahr);
            return false;
        }
        sql += jahresklausel(jahr, *auftrag.jahre, werte);
    }
    // sortierung1 alone switches the sorting on, and then sortierung2 must name a valid column
    // too.
    if (auftrag.sortierung1 != 0) {
        const CQString s1 = beschreibung->gib_spaltenname(auftrag.sortierung1);
        const CQString s2 = beschreibung->gib_spaltenname(auftrag.sortierung2);
        if (!ist_sql_name(s1) || !ist_sql_name(s2)) {
            melde_name_ungueltig(auftrag.leser, name);
            return false;
        }
        sql += QStringLiteral(" ORDER BY %1,%2 ASC").arg(s1, s2);
    }
    sql += QLatin1Char(';');
    CSqlAbfrage abfrage(db->passe_sql_an(CQString(sql), werte), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, klasse(), CQString(auftrag.leser), name);
        return false;
    }
    while (abfrage.next()) {
        auto daten = std::make_unique<CDBDaten>(beschreibung);
        int k = 0;
        // k counts in the order of the SELECT list, so value and column stay paired.
        for (const auto& [spalte, typ] : spalten) setze_wert(*daten, spalte, typ, abfrage.value(k++));
        zeilen.push_back(std::move(daten));
    }
    return true;
}

bool lies_erdschlussgebiete(const std::set<int>& jahre, std::vector<SErdschlussgebiet>& zeilen)
{
    zeilen.clear();
    if (jahre.empty()) return true;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr) return false;
    const auto spalte = [](unsigned s) { return QString(CIDataBase::gib_spaltenname_vadro_egebiet(s)); };
    const QString tabelle = CIDataBase::gib_tabellenname(edbt_vadro_egebiet);
    QStringList namen;
    // The loop relies on the enumerators 430 to 443 being consecutive: they give 14 names, and the
    // fixed positions 0 to 13 below depend on that order.
    for (unsigned s = edbe_stid; s <= edbe_srwv_pl; ++s) namen << spalte(s);
    // The table name joins the list just to pass the same check; it is taken off again before the
    // names become the SELECT list.
    namen << tabelle;
    for (const QString& n : namen)
        if (!ist_sql_name(n)) {
            melde_name_ungueltig("lese_gebiete", n);
            return false;
        }
    namen.removeLast();
    CSqlFelder werte;
    const QString sql = QStringLiteral("SELECT ") + namen.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tabelle
                        + jahresklausel(spalte(edbe_jahr), jahre, werte)
                        + QStringLiteral(" ORDER BY %1,%2 ASC;").arg(spalte(edbe_jahr), spalte(edbe_nummer));
    CSqlAbfrage abfrage(db->passe_sql_an(CQString(sql), werte), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, klasse(), CQString("lese_gebiete"),
                                     CQString(tabelle));
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 11, false);
        SErdschlussgebiet z;
        // The position is the enumerator minus edbe_stid: edbe_srlv is 436, so it is read at 436 -
        // 430 = 6.
        z.stid = null_int(abfrage.value(0));
        z.jahr = null_int(abfrage.value(1));
        z.nummer = CIDataBase::gib_sql_wert(abfrage.value(2));
        z.egebiet = CIDataBase::gib_sql_wert(abfrage.value(3));
        z.netz_nr = CIDataBase::gib_sql_wert(abfrage.value(4));
        z.anzlv = null_int(abfrage.value(5));
        z.srlv = null_double(abfrage.value(6));
        z.sron = null_double(abfrage.value(7));
        z.anzstat = null_int(abfrage.value(8));
        z.kabel = null_double(abfrage.value(9));
        z.ltg = null_double(abfrage.value(10));
        z.srwv = null_double(abfrage.value(11));
        z.srlv_pl = null_double(abfrage.value(12));
        z.srwv_pl = null_double(abfrage.value(13));
        zeilen.push_back(z);
    }
    return true;
}

}  // namespace regionaltabellen
