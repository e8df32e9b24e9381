// The read-only queries of the quantity table: report years, operators,
// kinds of an operator's year and the values per construction year.
#include "asset/cmengeobject.h"

#include "damage/csedatabase.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "foundation/core/cfehler.h"
#include "zevav/model/cvdnmisc.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// NULL gives false and leaves z as it was; text that is no number also gives false but sets z to
// 0. Callers therefore use z only after a true result.
bool als_int(const QVariant& wert, long long& z)
{
    if (wert.isNull()) return false;
    bool ok = false;
    z = wert.toLongLong(&ok);
    return ok;
}

}  // namespace

// One call of gleich adds a condition and its bound value together, so the placeholders and the
// values in werte keep the same order. An optional code that is not asked for drops both: with
// mit_subclass alone there are five conditions and five values. werte must hold nothing for later
// placeholders when it is passed in, as values are appended.
QStringList CMengeObject::bedingungen_der_art(CSqlFelder& werte, uint32_t jahr, const CBasisMengeKey& k,
                                             bool mit_subclass, bool mit_typ1, bool mit_typ2) const
{
    QStringList b;
    auto gleich = [&](unsigned int spalte, const QVariant& wert) {
        b << QStringLiteral("(%1=?)").arg(spalte_name(spalte));
        werte.binde(wert);
    };
    gleich(e_smenge_i_jahr, jahr);
    gleich(e_smenge_s_evunr, QString(k.fnetzschluessel.evunummer));
    gleich(e_smenge_e_XU, static_cast<int>(k.fnetzschluessel.spgruppe));
    gleich(e_smenge_e_class, k.fclass);
    if (mit_subclass) gleich(e_smenge_e_subclass, k.fsubclass);
    if (mit_typ1) gleich(e_smenge_e_typ1, k.ftyp1);
    if (mit_typ2) gleich(e_smenge_e_typ2, k.ftyp2);
    return b;
}

// Clears ffehlertext first, so that an old message is not taken for one of this query. A failed
// connection check still gives true while the three pointers are set, since the callers use them
// without a further test.
bool CMengeObject::pruefe_abfrage()
{
    ffehlertext.clear();
    if (db_pruefe_verbindung()) return true;
    // A closed connection still runs into the failure path of the statement.
    return fdatenbank && fverbindung && fdatenstruktur;
}

// The details of the statement go to the SQL error lines, while ffehlertext and the log line get
// only the general text. methode is the name of the calling query, so that the log points to it
// and not to this helper.
void CMengeObject::melde_abfragefehler(const CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte,
                                       const char* methode)
{
    const CQString text(QCoreApplication::translate("CMengeObject", "Fehler beim Zugriff auf Mengengerüst !"));
    zeige_sql_fehler(abfrage, sql, werte, CBasisMengeObject::klassen_id(), CQString(methode), ftabellenname);
    ffehlertext = text;
    protokolliere_meldung(E_EINGABEFEHLER, CBasisMengeObject::klassen_id(), CQString(methode), text);
}

// Reads the rows of the kind into this record one after another, so its key and quantities are
// those of the last row read afterwards. With neu_lesen false, jahr and akey are ignored and the
// map of the last reading comes back.
std::map<uint32_t, double> CMengeObject::db_gib_werte(unsigned int jahr, const CBasisMengeKey& akey,
                                                      const bool& neu_lesen)
{
    if (!neu_lesen) return fwerte;
    fwerte.clear();
    ffehlertext.clear();
    // Stricter than pruefe_abfrage: any failed connection check ends here with the emptied map.
    if (!db_pruefe_verbindung()) return fwerte;
    // The record's own flags decide which codes belong to the kind.
    const bool mit_subclass = fmit_subclass;
    const bool mit_typ1 = fmit_typ1;
    CSqlFelder werte;
    const QStringList b = bedingungen_der_art(werte, jahr, akey, mit_subclass, mit_typ1, false);
    const CQString sql(gib_select_text() + QStringLiteral(" WHERE ((") + b.join(QStringLiteral(" AND ")) +
                       QStringLiteral("));"));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_abfragefehler(abfrage, sql, werte, "db_gib_werte");
        return fwerte;
    }
    while (abfrage.next()) {
        if (!lese_zeile(abfrage, true)) continue;
        double wert = 0.0;
        // The count goes before the value when both flags are set. Unset (99999999) and
        // non-positive quantities make no entry: a count of 12 for 1990 gives fwerte[1990] = 12.0,
        // a count of 0 leaves 1990 out. With neither flag set the year is entered with 0.0.
        if (fmit_anzahl) {
            if (fanzahl == 99999999 || fanzahl < 1) continue;
            wert = fanzahl;
        } else if (fmit_dwert) {
            if (fdwert == 99999999.0 || fdwert <= 0) continue;
            wert = fdwert;
        }
        // Rows of the same construction year are not added up; the one read last replaces the
        // others. Type 2 is no condition of the query, so rows differing only there meet here.
        fwerte[fschluessel.fbjahr] = wert;
    }
    return fwerte;
}

// The ascending order puts the lowest construction year into the first row, and only that row is
// read. The result is -1 if the check or the statement fails, if there is no row, or if the first
// value is NULL or no number.
int CMengeObject::gib_minimales_baujahr(unsigned int jahr, const CBasisMengeKey& akey)
{
    if (!pruefe_abfrage()) return -1;
    CSqlFelder werte;
    const QStringList b = bedingungen_der_art(werte, jahr, akey, fmit_subclass, fmit_typ1, false);
    const CQString bj = spalte_name(e_smenge_i_bjahr);
    const CQString sql(QStringLiteral("SELECT %1, COUNT(*) AS anzahl FROM %2 WHERE (%3) GROUP BY %1 ORDER BY %1 ASC;")
                           .arg(bj, ftabellenname, b.join(QStringLiteral(" AND "))));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_abfragefehler(abfrage, sql, werte, "gib_minimales_baujahr");
        return -1;
    }
    long long z = 0;
    if (abfrage.next() && als_int(abfrage.value(0), z)) return static_cast<int>(z);
    return -1;
}

// An empty result means either no rows or a failure; after a failed statement ffehlertext is set.
// NULL groups are handed on as null variants, so the caller decides what to do with them.
std::vector<QVariant> CMengeObject::gruppiere(unsigned int spalte, unsigned int wo, const QVariant& wert,
                                              const char* methode)
{
    std::vector<QVariant> ergebnis;
    if (!pruefe_abfrage()) return ergebnis;
    const CQString s = spalte_name(spalte);
    CSqlFelder werte;
    QString bedingung;
    // Condition and value belong together: without a WHERE clause nothing may be bound, and wert
    // is then ignored.
    if (wo != 99999999u) {
        bedingung = QStringLiteral(" WHERE (%1=?)").arg(spalte_name(wo));
        werte.binde(wert);
    }
    const CQString sql(QStringLiteral("SELECT %1, COUNT(*) AS anzahl FROM %2%3 GROUP BY %1 ORDER BY %1 ASC;")
                           .arg(s, ftabellenname, bedingung));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_abfragefehler(abfrage, sql, werte, methode);
        return ergebnis;
    }
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 1, false);
        ergebnis.push_back(abfrage.value(0));
    }
    return ergebnis;
}

namespace {

// NULL and non-numeric years are dropped here, so a faulty row does not turn up as year 0.
std::set<int32_t> als_jahre(const std::vector<QVariant>& werte)
{
    std::set<int32_t> jahre;
    for (const QVariant& w : werte) {
        long long z = 0;
        if (als_int(w, z)) jahre.insert(static_cast<int32_t>(z));
    }
    return jahre;
}

}  // namespace

// The instances handed in must be set before gruppiere runs, because the connection check works
// with the current damage database. They stay set after the call; a null argument leaves the
// current instance in place.
std::set<int32_t> CMengeObject::gib_erfassungsjahre(COVmisc* misc, CVDNmisc* vdn, const CQString& evunr,
                                                    CSEDataBase* db)
{
    if (misc) COVmisc::setze_instanz(misc);
    if (vdn) CVDNmisc::setze_instanz(vdn);
    if (db) setze_schadensdatenbank(db);
    return als_jahre(gruppiere(e_smenge_i_jahr, e_smenge_s_evunr, QString(evunr), "gib_erfassungsjahre"));
}

std::set<int32_t> CMengeObject::db_gib_erfassungsjahre()
{
    return als_jahre(gruppiere(e_smenge_i_jahr, 99999999u, QVariant(), "db_gib_erfassungsjahre"));
}

// Unlike the years, a NULL operator is not filtered out: it appears in the set as an empty string.
std::set<CQString> CMengeObject::db_gib_evus(unsigned int jahr)
{
    std::set<CQString> evus;
    for (const QVariant& w : gruppiere(e_smenge_s_evunr, e_smenge_i_jahr, jahr, "db_gib_evus"))
        evus.insert(CQString(w.toString()));
    return evus;
}

// Builds one key per group of codes. Codes that the kind does not use are not taken over, so
// several rows can lead to the same key, which the set then holds once. The construction year is
// not read.
std::set<CBasisMengeKey> CMengeObject::gib_objekte(const CQString& evunr, unsigned int jahr)
{
    std::set<CBasisMengeKey> objekte;
    if (!pruefe_abfrage()) return objekte;
    const CQString xu = spalte_name(e_smenge_e_XU);
    const CQString gruppe = QStringList{xu, spalte_name(e_smenge_e_class), spalte_name(e_smenge_e_subclass),
                                        spalte_name(e_smenge_e_typ1), spalte_name(e_smenge_e_typ2)}
                                .join(QLatin1Char(','));
    CSqlFelder werte;
    // Operator first, then year, as the placeholders stand in the WHERE clause.
    werte.binde(QString(evunr));
    werte.binde(jahr);
    const CQString sql(QStringLiteral("SELECT COUNT(*) AS anzahl,%1 FROM %2 WHERE ((%3=?) AND (%4=?)) GROUP BY %1 "
                                      "ORDER BY %5;")
                           .arg(gruppe, ftabellenname, spalte_name(e_smenge_s_evunr), spalte_name(e_smenge_i_jahr), xu));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_abfragefehler(abfrage, sql, werte, "gib_objekte");
        return objekte;
    }
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 6, false);
        // A fresh object per row keeps the codes of the previous row from showing through where a
        // column is NULL or not used. k refers to the key inside o, so setze_beschriftungen sees
        // each code as soon as it is set.
        CMengeObject o;
        CBasisMengeKey& k = o.fschluessel;
        k.fnetzschluessel.jahr = jahr;
        k.fnetzschluessel.evunummer = evunr;
        if (ist_menge_kundenversion38()) k.fsubclass = k.ftyp1 = k.ftyp2 = 0;
        long long z = 0;
        // Column 0 is the count, so the codes start at index 1.
        if (als_int(abfrage.value(1), z)) k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(z);
        if (als_int(abfrage.value(2), z)) k.fclass = static_cast<uint32_t>(z);
        // The flags are worked out in steps: class first, which settles whether there is a
        // subclass, then again with the subclass before the two type flags are asked. Reading all
        // codes at once would test flags of an incomplete key.
        o.setze_beschriftungen();
        if (o.fmit_subclass && als_int(abfrage.value(3), z)) k.fsubclass = static_cast<uint32_t>(z);
        o.setze_beschriftungen();
        if (o.fmit_typ1 && als_int(abfrage.value(4), z)) k.ftyp1 = static_cast<uint32_t>(z);
        if (o.fmit_typ2 && als_int(abfrage.value(5), z)) k.ftyp2 = static_cast<uint32_t>(z);
        objekte.insert(k);
    }
    return objekte;
}
