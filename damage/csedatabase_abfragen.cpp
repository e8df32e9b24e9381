// The queries of the damage database object: the damage list, the
// manufacturer catalogue and the plant lists.
#include "damage/csedatabase.h"

#include "damage/csedatabase_intern.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/schadensorte.h"

#include <QVariant>

using namespace schaden_db;

namespace {

// The plant numbers a plant kind lists, in statement order.
const std::vector<int>& anlagennummern_uw()
{
    // The list is built once and handed out by reference, so gib_anlagen can keep a pointer to it
    // beyond the call. The order settles only the sequence of the bound conditions; they are
    // joined with OR and the results go into a set, so it does not change what is found.
    static const std::vector<int> n = {1, 2, 3, 4, 23, 5};
    return n;
}
const std::vector<int>& anlagennummern_ns()
{
    static const std::vector<int> n = {6, 7, 8, 24, 9};
    return n;
}
const std::vector<int>& anlagennummern_fl()
{
    static const std::vector<int> n = {13, 14, 15, 17, 18, 19, 20, 21, 16};
    return n;
}
const std::vector<int>& anlagennummern_ka()
{
    static const std::vector<int> n = {10, 11, 12};
    return n;
}

}  // namespace

// The result is a reference to the member fdbevents, so the next call overwrites what the caller
// is looking at; copy the pointers first if they are needed longer. An empty list can mean no
// match, no connection, an unknown network or a failed statement.
std::vector<CSchaden*>& CSEDataBase::gib_dbevents(const CSchadenSchluessel* schluessel)
{
    // Done before any early return, so that a failing call never leaves the damages of the
    // previous one in the list. Only the pointers are dropped; the CSchaden objects, made with new
    // below, are not deleted by this.
    fdbevents.clear();
    const CDBTabelle* t = tabelle(*this, e_t_schaeden);
    if (!ist_verbunden(*this) || !t) return fdbevents;
    const CQString name = tabellenname(*this, e_t_schaeden);
    auto sp = [t](unsigned int id) { return t->gib_spaltenname(id); };

    QString sql = QStringLiteral("SELECT ");
    // The position in this array is the index used with abfrage.value() below: e_d_i_id is 0,
    // e_d_s_nr is 1 and e_d_e_pstatus is 13. Append new columns at the end, or every later index
    // in the row loop has to be shifted.
    const unsigned int spalten[] = {e_d_i_id,           e_d_s_nr,           e_d_i_ggid,           e_d_v_datum,
                                    e_d_b_lock,         e_d_s_ersteller,    e_d_s_aktuellanwender, e_d_v_erstelldatum,
                                    e_d_v_aktuelldatum, e_d_s_stoerungsnr,  e_d_s_komponente,     e_d_s_seort,
                                    e_d_b_geschuetzt,   e_d_e_pstatus};
    bool erste = true;
    for (unsigned int s : spalten) {
        if (!erste) sql += QLatin1Char(',');
        sql += sp(s);
        erste = false;
    }
    sql += QStringLiteral(" FROM %1").arg(name);
    // Stays empty when no key is given, matching a statement without placeholders.
    CSqlFelder f;
    if (schluessel) {
        // A key reads the damages of its network; a key whose network is not
        // there reads none (not every damage of the database).
        const CNetzZeiger netz = gib_netzdaten_zu_schluessel(schluessel->schluessel);
        // A missing network becomes -1, and a network that carries an id of 0 or less is caught by
        // the same test. Without this return the condition would be left out or bound to a
        // meaningless id.
        const int id = netz ? netz->gib_iddatenbank() : -1;
        if (id <= 0) return fdbevents;
        // The values are bound by position: first the damage number, then the network id. Swapping
        // the columns here means swapping the two calls below as well.
        sql += QStringLiteral(" WHERE (%1=? AND %2=?)").arg(sp(e_d_s_nr), sp(e_d_i_ggid));
        f.binde(QVariant(QString(schluessel->nummer)));
        f.binde(QVariant(id));
    }
    sql += QLatin1Char(';');
    // The last argument is true for the reading statements here and left out for INSERT, UPDATE
    // and DELETE; keep to that when adding a statement.
    CSqlAbfrage abfrage(CQString(sql), f, fverbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(tr("Fehler beim Lesen der Schäden aus der Datenbank!"));
        zeige_sql_fehler(abfrage, CQString(sql), f, klassen_id(), CQString("gib_dbevents"), name);
        return fdbevents;
    }
    const bool schema_c = ist_erfassungsschema_c();
    CCDataBase* v = fverbindung;
    while (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, 12, false);
        // The row holds only the numeric id of the network, while the damage needs the network's
        // key and year. A row whose network cannot be found is skipped, so the list may be shorter
        // than the number of rows read.
        const CNetzZeiger netz = gib_netz_zu_id(abfrage.value(2).toInt());
        if (!netz) continue;
        // The key is put together again from two sources: the network part from the network
        // object, the number from the row.
        CSchadenSchluessel k;
        k.schluessel = netz->schluessel;
        k.nummer = v->gib_text(abfrage.value(1));
        auto* schaden = new CSchaden(k);
        schaden->setze_id(abfrage.value(0).toInt());
        const CZeitVDN datum = v->gib_zeit(abfrage.value(3));
        schaden->setze_datum(datum);
        schaden->setze_zeit(e_d_v_datum, datum);
        schaden->setze_gesperrt(v->gib_x_flag(abfrage.value(4)));
        schaden->setze_ersteller(v->gib_text(abfrage.value(5)));
        schaden->setze_aktuellanwender(v->gib_text(abfrage.value(6)));
        schaden->setze_erstellzeit(v->gib_zeit(abfrage.value(7)));
        schaden->setze_aenderungszeit(v->gib_zeit(abfrage.value(8)));
        schaden->setze_string(e_d_s_stoerungsnr, v->gib_text(abfrage.value(9)));
        schaden->setze_string(e_d_s_komponente, v->gib_text(abfrage.value(10)));
        // The location text is used twice: stored unchanged as the column value and translated
        // into the plant number. The translation depends on the recording schema; gib_anlagen goes
        // the opposite way, from number to code.
        const CQString ort = v->gib_text(abfrage.value(11));
        schaden->setze_string(e_d_s_seort, ort);
        schaden->setze_anlagennummer(gib_anlagennummer(ort, schema_c));
        schaden->setze_netz(netz);
        schaden->setze_string(e_d_s_nr, k.nummer);
        // The year is taken from the network's key, not from a column of the row.
        schaden->setze_uint(e_d_i_jahr, netz->schluessel.jahr);
        schaden->setze_bool(e_d_b_geschuetzt, v->gib_bool(abfrage.value(12), false));
        schaden->setze_pruefstatus(abfrage.value(13).toInt());
        fdbevents.push_back(schaden);
    }
    return fdbevents;
}

// Lists the names in whatever order the database returns them, as the statement has no ORDER BY.
// With SCHADEN_KEIN_WERT the whole catalogue is read; with a column id only the manufacturers
// marked '1' in that column, the mark that schreibe_hersteller sets and loesche_eintrag takes
// away.
std::vector<CQString> CSEDataBase::gib_hersteller(const int& spalte_id)
{
    std::vector<CQString> ergebnis;
    const CDBTabelle* t = tabelle(*this, e_t_hersteller);
    if (!ist_verbunden(*this) || !t) return ergebnis;
    const CQString name = tabellenname(*this, e_t_hersteller);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(t->gib_spaltenname(e_d_herst_s_hersteller), name);
    if (static_cast<unsigned int>(spalte_id) != SCHADEN_KEIN_WERT) {
        const CQString zuordnung = t->gib_spaltenname(static_cast<unsigned int>(spalte_id));
        // A column name cannot be bound as a parameter and goes into the statement as text, so it
        // must pass as an SQL name first. An id without a usable column gives an empty list, not
        // the whole catalogue.
        if (!ist_sql_name(zuordnung)) return ergebnis;
        sql += QStringLiteral(" WHERE (%1='1')").arg(zuordnung);
    }
    sql += QLatin1Char(';');
    CSqlAbfrage abfrage(CQString(sql), fverbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(tr("Fehler beim Lesen der Hersteller aus der Datenbank!"));
        zeige_sql_fehler(abfrage, CQString(sql), klassen_id(), CQString("gib_hersteller"), name);
        return ergebnis;
    }
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 1, false);
        ergebnis.push_back(fverbindung->gib_text(abfrage.value(0)));
    }
    return ergebnis;
}

// Works in two steps: make sure the catalogue has a row for the name, then set the mark in the
// requested column. Writing one name for two different columns therefore gives one row with two
// marks, not two rows.
bool CSEDataBase::schreibe_hersteller(const CQString& hersteller, const int& spalte_id)
{
    const CDBTabelle* t = tabelle(*this, e_t_hersteller);
    if (!ist_verbunden(*this) || !t) return false;
    const CQString name = tabellenname(*this, e_t_hersteller);
    const CQString namensspalte = t->gib_spaltenname(e_d_herst_s_hersteller);
    const CQString idspalte = t->gib_spaltenname(e_d_herst_i_id);

    // Shared by the SELECT below and the UPDATE at the end, each of which has exactly one
    // placeholder, the name. A further placeholder in one of them needs a field list of its own.
    CSqlFelder suche;
    suche.binde(QVariant(QString(hersteller)));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;").arg(namensspalte, name));
    int anzahl = 0;
    {
        // The inner block ends this query before the writing statements start on the same
        // connection.
        CSqlAbfrage abfrage(sql, suche, fverbindung, true);
        if (!abfrage.isActive()) {
            CQCat::gib_instanz()->error(
                CQString(tr("Fehler beim Lesen des Hersteller '%1' aus der Datenbank!").arg(hersteller)));
            zeige_sql_fehler(abfrage, sql, suche, klassen_id(), CQString("schreibe_hersteller"), name);
            return true;
        }
        while (abfrage.next()) ++anzahl;
    }
    if (anzahl == 0) {
        int id = -1;
        bool einfuegen = false;
        // A non-empty text means that no record could be obtained. Otherwise id and einfuegen are
        // filled in and decide the statement: a new row with this id, or an UPDATE of the row that
        // already carries it.
        if (!fverbindung->NeuerDatensatz(name, idspalte, id, einfuegen).isEmpty()) return false;
        CSqlFelder f;
        CQString neu;
        const int laenge = t->gib_groesse(e_d_herst_s_hersteller, fverbindung->gib_standardlaenge(18));
        if (einfuegen) {
            f.haenge_spalte_an(idspalte);
            haenge_wert_an(true, f, platzhalter_text(), QVariant(id), CQString(QString::number(id)));
            // Column and value must be appended in the same order as the id before them, since the
            // two lists are paired by position in the INSERT.
            fverbindung->schreibe_feld_text(true, f, namensspalte, laenge, hersteller);
            // mid(1) cuts the first character off both lists, the separator that stands ahead of
            // the first entry.
            neu = CQString(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                               .arg(name, f.spalten().mid(1), f.werte().mid(1)));
        } else {
            fverbindung->schreibe_feld_text(false, f, namensspalte, laenge, hersteller);
            neu = CQString(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;").arg(name, f.spalten().mid(1), idspalte));
            // Bound only after the name has been added, because the placeholder of the WHERE
            // clause is the last one in the statement.
            f.binde(QVariant(id));
        }
        CSqlAbfrage abfrage(neu, f, fverbindung);
        if (!abfrage.isActive()) {
            CQCat::gib_instanz()->error(CQString(tr("Hersteller:") + QLatin1Char(' ') + hersteller));
            zeige_sql_fehler(abfrage, neu, f, klassen_id(), CQString("schreibe_hersteller"), name);
        }
    }
    // Without a column the row in the catalogue is all that was asked for, so there is no mark to
    // set.
    if (static_cast<unsigned int>(spalte_id) == SCHADEN_KEIN_WERT) return true;
    const CQString zuordnung = t->gib_spaltenname(static_cast<unsigned int>(spalte_id));
    if (!ist_sql_name(zuordnung)) return true;
    // Runs for a row just written as well as for one found before, and finds it by name, so the id
    // is not needed here. Setting a mark that is already '1' changes nothing.
    const CQString upd(QStringLiteral("UPDATE %1 SET %2='1' WHERE %3=?;").arg(name, zuordnung, namensspalte));
    CSqlAbfrage abfrage(upd, suche, fverbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Update der Spalte '%1' des Herstellers '%2'!").arg(zuordnung, hersteller)));
        zeige_sql_fehler(abfrage, upd, suche, klassen_id(), CQString("schreibe_hersteller"), name);
    }
    return true;
}

// Takes away one mark only: the row and its marks in other columns stay, and gib_hersteller
// without a column still lists the name. True means that the statement ran; a name that is not in
// the catalogue changes no row and gives true too.
bool CSEDataBase::loesche_eintrag(const CQString& hersteller, const int& spalte_id)
{
    const CDBTabelle* t = tabelle(*this, e_t_hersteller);
    if (!ist_verbunden(*this) || !t) return false;
    const CQString name = tabellenname(*this, e_t_hersteller);
    const CQString zuordnung = t->gib_spaltenname(static_cast<unsigned int>(spalte_id));
    if (!ist_sql_name(zuordnung)) return false;
    CSqlFelder f;
    f.binde(QVariant(QString(hersteller)));
    // NULL does not compare equal to '1', so the row drops out of the filtered gib_hersteller and
    // of ist_hersteller.
    const CQString sql(QStringLiteral("UPDATE %1 SET %2=NULL WHERE %3=?;")
                           .arg(name, zuordnung, t->gib_spaltenname(e_d_herst_s_hersteller)));
    CSqlAbfrage abfrage(sql, f, fverbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Update der Spalte '%1' des Herstellers '%2'!").arg(zuordnung, hersteller)));
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("loesche_eintrag"), name);
        return false;
    }
    return true;
}

// Removes the whole row and with it the marks in all columns, unlike loesche_eintrag. The name
// must match as the database compares it; if no row matches, the result is still true.
bool CSEDataBase::loesche_hersteller(const CQString& hersteller)
{
    const CDBTabelle* t = tabelle(*this, e_t_hersteller);
    if (!ist_verbunden(*this) || !t) return false;
    const CQString name = tabellenname(*this, e_t_hersteller);
    CSqlFelder f;
    f.binde(QVariant(QString(hersteller)));
    const CQString sql(
        QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(name, t->gib_spaltenname(e_d_herst_s_hersteller)));
    CSqlAbfrage abfrage(sql, f, fverbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Löschen des Hersteller '%1' aus der Datenbank!").arg(hersteller)));
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("loesche_hersteller"), name);
        return false;
    }
    return true;
}

// Asks for the mark, not just the name: a manufacturer that is in the catalogue but has no '1' in
// this column gives false. False also stands for a missing connection, an unusable column or a
// failed statement.
bool CSEDataBase::ist_hersteller(const CQString& hersteller, const int& spalte_id)
{
    const CDBTabelle* t = tabelle(*this, e_t_hersteller);
    if (!ist_verbunden(*this) || !t) return false;
    const CQString name = tabellenname(*this, e_t_hersteller);
    const CQString zuordnung = t->gib_spaltenname(static_cast<unsigned int>(spalte_id));
    if (!ist_sql_name(zuordnung)) return false;
    const CQString namensspalte = t->gib_spaltenname(e_d_herst_s_hersteller);
    CSqlFelder f;
    f.binde(QVariant(QString(hersteller)));
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE (%1=? AND %3='1');").arg(namensspalte, name, zuordnung));
    CSqlAbfrage abfrage(sql, f, fverbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Lesen des Hersteller '%1' aus der Datenbank!").arg(hersteller)));
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("ist_hersteller"), name);
        return false;
    }
    // The first row is enough; how many there are does not matter.
    return abfrage.next();
}

// The number passed in only selects the family; the query then covers all numbers of that family.
// Number 10, if classed as a cable plant, reads the damages of 10, 11 and 12. The set merges
// entries equal in all fields, so a plant with several damages appears once, but twice if, say,
// its number of line bays was recorded differently.
std::set<CAnlagenEintrag> CSEDataBase::gib_anlagen(unsigned int anlagennummer)
{
    std::set<CAnlagenEintrag> ergebnis;
    const CDBTabelle* t = tabelle(*this, e_t_schaeden);
    if (!ist_verbunden(*this) || !t) return ergebnis;
    const bool schema_c = ist_erfassungsschema_c();
    const int nr = static_cast<int>(anlagennummer);
    enum EArt { UW, NS, FL, KA } art;
    // The first matching test wins, and a number of no family returns early, so art is set
    // whenever the code below is reached.
    if (ist_umspannwerk(nr, schema_c))
        art = UW;
    else if (ist_netzstation(nr, schema_c))
        art = NS;
    else if (ist_freileitung(nr, schema_c))
        art = FL;
    else if (ist_kabelanlage(nr, schema_c))
        art = KA;
    else
        return ergebnis;

    // The name is index 0 in every family. The columns added below follow from index 1, and the
    // switch in the row loop reads them by these positions; change both switches together.
    std::vector<unsigned int> spalten = {e_d_s_anl_name};
    const std::vector<int>* nummern = nullptr;
    switch (art) {
    case UW:
        spalten.insert(spalten.end(), {e_d_s_anl_hersteller, e_d_s_anl_konst, e_d_i_anl_anzss, e_d_i_anl_anzltgfeld,
                                       e_d_i_anl_anzsonstfeld});
        nummern = &anlagennummern_uw();
        break;
    case NS:
        // The function comes before the construction here, so the construction is index 3, whereas
        // for UW it is index 2.
        spalten.insert(spalten.end(), {e_d_s_anl_hersteller, e_d_s_anl_funktion, e_d_s_anl_konst});
        nummern = &anlagennummern_ns();
        break;
    case FL:
        spalten.insert(spalten.end(), {e_d_s_anl_mastmat, e_d_i_anl_baujahr});
        nummern = &anlagennummern_fl();
        break;
    case KA:
        spalten.push_back(e_d_s_anl_kabeltyp);
        nummern = &anlagennummern_ka();
        break;
    }
    QStringList namen;
    for (unsigned int s : spalten) namen << t->gib_spaltenname(s);
    const CQString ort = t->gib_spaltenname(e_d_s_seort);
    CSqlFelder f;
    QStringList oder;
    // Each pass adds one condition and one bound value, which keeps placeholders and values equal
    // in number. The three numbers of KA give "ort=? OR ort=? OR ort=?" with the real column name
    // in place of ort.
    for (int n : *nummern) {
        oder << QStringLiteral("%1=?").arg(ort);
        f.binde(QVariant(gib_anlagencode(n, schema_c)));
    }
    const CQString name = tabellenname(*this, e_t_schaeden);
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE (%3);")
                           .arg(namen.join(QLatin1Char(',')), name, oder.join(QStringLiteral(" OR "))));
    CSqlAbfrage abfrage(sql, f, fverbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(tr("Fehler beim Lesen der Anlagen aus der Datenbank!"));
        zeige_sql_fehler(abfrage, sql, f, klassen_id(), CQString("gib_anlagen"), name);
        return ergebnis;
    }
    CCDataBase* v = fverbindung;
    while (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, static_cast<int>(spalten.size()), false);
        // A fresh entry for each row: fields its family does not read stay empty or 0 and so
        // cannot make two otherwise equal plants differ.
        CAnlagenEintrag e;
        e.name = v->gib_text(abfrage.value(0));
        switch (art) {
        case UW:
            e.hersteller = v->gib_text(abfrage.value(1));
            e.konstruktion = v->gib_text(abfrage.value(2));
            // An empty database value becomes 0 here, the same as the default of the field, so
            // "not recorded" and zero cannot be told apart.
            e.sammelschienen = abfrage.value(3).toInt();
            e.leitungsfelder = abfrage.value(4).toInt();
            e.sonstige_felder = abfrage.value(5).toInt();
            break;
        case NS:
            e.hersteller = v->gib_text(abfrage.value(1));
            e.funktion = v->gib_text(abfrage.value(2));
            e.konstruktion = v->gib_text(abfrage.value(3));
            break;
        case FL:
            e.mastmaterial = v->gib_text(abfrage.value(1));
            e.baujahr = abfrage.value(2).toInt();
            break;
        case KA: e.kabeltyp = v->gib_text(abfrage.value(1)); break;
        }
        ergebnis.insert(e);
    }
    return ergebnis;
}
