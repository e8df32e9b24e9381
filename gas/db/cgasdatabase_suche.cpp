// Existence checks and key look-ups of the gas tables, the customer-centre
// list and the report-time condition of the fault filter. Every value is
// bound; only table and column names from the description enter the text.
#include "gas/db/cgasdatabase.h"

#include "sektor/sektor_zeitfenster.h"

#include "gas/db/gas_filtereinstellungen.h"
#include "gas/db/gasdb_hilfen.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDateTime>

#include <memory>
#include <set>

using gasdb::kNichtGesetzt;

namespace {

// "SELECT spalte FROM tabelle WHERE "
CQString kopf(const CGasDataBase& db, unsigned int tabelle, unsigned int spalte)
{
    // Ends after WHERE, so each caller must append a condition and the semicolon. Both names are
    // filled in by one arg call, so a percent sign inside a name would not be taken for a
    // placeholder.
    return CQString(QStringLiteral("SELECT %1 FROM %2 WHERE ")
                        .arg(db.gib_spaltenname(tabelle, spalte), db.gib_tabellenname(tabelle)));
}

// Converts to a plain QString first, so the bound value has a type the database driver knows.
QVariant text(const CQString& wert) { return QVariant(QString(wert)); }

// Runs the look-up; a failure is reported under the method's name. Null
// when it failed.
std::unique_ptr<CSqlAbfrage> frage(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte,
                                   const char* methode, const CQString& tabelle)
{
    // On the heap because the open query is handed to the caller, who still has to read its rows.
    auto abfrage = std::make_unique<CSqlAbfrage>(sql, werte, verbindung, true);
    // Active means that the statement ran. A result without rows is active too, so "nothing found"
    // is not reported as an error.
    if (abfrage->isActive()) return abfrage;
    zeige_sql_fehler(*abfrage, sql, werte, gasdatabase_klasse(), CQString(methode), tabelle);
    return nullptr;
}

// A row matches; false on failure.
bool gibt_es(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte, const char* methode,
             const CQString& tabelle)
{
    const auto abfrage = frage(verbindung, sql, werte, methode, tabelle);
    // The null test must come first, as a failed look-up has no query to count. No match and
    // failure both give false.
    return abfrage && gasdb::zaehle_treffer(*abfrage, *verbindung) > 0;
}

// The id of the first matching row; not set on failure.
unsigned int erste_id(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte, const char* methode,
                      const CQString& tabelle)
{
    const auto abfrage = frage(verbindung, sql, werte, methode, tabelle);
    // After a failure the caller gets the same value that stands for an id not set, so it needs no
    // second error path.
    return abfrage ? gasdb::gib_erste_id(*abfrage, *verbindung) : gasdb::kNichtGesetzt;
}

}  // namespace

// ---- existence by record

bool CGasDataBase::istNetzVorhanden(const CGasNetz& netz)
{
    // Id -1 marks a record not yet stored; it is then searched by its key. With an id the key is
    // not compared, so a stored net whose key was edited still counts as present.
    if (netz.gib_id() == -1) return istNetzVorhanden(netz.gib_schluessel());
    if (!gasdb::ist_offen(fverbindung)) return false;
    CSqlFelder werte;
    werte.binde(QVariant(netz.gib_id()));
    // Gives "SELECT id FROM nets WHERE id=?;" with the described names in place of these words.
    const CQString sql = kopf(*this, e_t_gasnetze, e_gn_r_id) +
                         CQString(QStringLiteral("%1=?;").arg(gib_spaltenname(e_t_gasnetze, e_gn_r_id)));
    return gibt_es(fverbindung, sql, werte, "istNetzVorhanden", gib_tabellenname(e_t_gasnetze));
}

bool CGasDataBase::istOdorierungVorhanden(const COdorierung& odorierung)
{
    // Same choice as for nets: without an id the key decides, here by year, operator number and
    // net number.
    if (odorierung.gib_id() == -1) return istOdorierungVorhanden(odorierung.gib_schluessel());
    if (!gasdb::ist_offen(fverbindung)) return false;
    CSqlFelder werte;
    werte.binde(QVariant(odorierung.gib_id()));
    const CQString sql = kopf(*this, e_t_odorierung, e_gno_r_id) +
                         CQString(QStringLiteral("%1=?;").arg(gib_spaltenname(e_t_odorierung, e_gno_r_id)));
    return gibt_es(fverbindung, sql, werte, "istOdorierungVorhanden", gib_tabellenname(e_t_odorierung));
}

bool CGasDataBase::istStoerungVorhanden(const CGasStoerung& stoerung)
{
    // A fault's key names only its net or operator, so the search without an id needs the fault
    // number as well.
    if (stoerung.gib_id() == -1) return istStoerungVorhanden(stoerung.gib_schluessel(), stoerung.gib_nummer());
    if (!gasdb::ist_offen(fverbindung)) return false;
    CSqlFelder werte;
    werte.binde(QVariant(stoerung.gib_id()));
    const CQString sql = kopf(*this, e_t_gasstoerungen, e_gs_r_id) +
                         CQString(QStringLiteral("%1=?;").arg(gib_spaltenname(e_t_gasstoerungen, e_gs_r_id)));
    return gibt_es(fverbindung, sql, werte, "istStoerungVorhanden", gib_tabellenname(e_t_gasstoerungen));
}

// ---- nets and odorisation records by key

namespace {

// Year, operator number and net number of a key, with the pressure stage
// for nets when it is set.
CQString schluessel_bedingung(const CGasDataBase& db, unsigned int tabelle, unsigned int jahr,
                              unsigned int evunr, unsigned int netz_nr, unsigned int druckstufe,
                              const CGasSchluessel& schluessel, CSqlFelder& werte)
{
    // The outer bracket stays open here and is closed by one of the two branches below.
    CQString sql(QStringLiteral("((%1=?) AND (%2=?) AND (%3=?) ")
                     .arg(db.gib_spaltenname(tabelle, jahr), db.gib_spaltenname(tabelle, evunr),
                          db.gib_spaltenname(tabelle, netz_nr)));
    // Placeholders are filled by position, so the values must be bound in the order of the text:
    // year, operator number, net number, then the stage if it is used.
    werte.binde(QVariant(schluessel.gib_jahr()));
    werte.binde(text(schluessel.gib_evunummer()));
    werte.binde(text(schluessel.gib_netznummer()));
    // The stage drops out if the table has no column for it or if the key leaves it open. The
    // condition is then "((year=?) AND (operator=?) AND (net=?) );" and a net of any stage
    // matches.
    if (druckstufe == kNichtGesetzt || schluessel.gib_druckstufe() == static_cast<int>(kNichtGesetzt)) {
        sql += CQString(");");
    } else {
        sql += CQString(QStringLiteral("AND (%1=?));").arg(db.gib_spaltenname(tabelle, druckstufe)));
        // The column holds the text code of the stage, not its number, so the code is bound.
        // gib_key_zu_id converts in the opposite direction.
        werte.binde(text(schluessel.gib_kz_druckstufe()));
    }
    return sql;
}

}  // namespace

bool CGasDataBase::istNetzVorhanden(const CGasSchluessel& schluessel)
{
    if (!gasdb::ist_offen(fverbindung)) return false;
    CSqlFelder werte;
    // schluessel_bedingung returns the text and fills werte in the same call, so text and values
    // must be passed on together.
    const CQString sql = kopf(*this, e_t_gasnetze, e_gn_r_id) +
                         schluessel_bedingung(*this, e_t_gasnetze, e_gn_i_jahr, e_gn_s_evunr, e_gn_s_netz_nr,
                                              e_gn_s_druckstufe, schluessel, werte);
    return gibt_es(fverbindung, sql, werte, "istNetzVorhanden", gib_tabellenname(e_t_gasnetze));
}

// Uses the same condition as the existence check by key, so both agree on which net is meant. If
// the key leaves the stage open, several nets may match and the id of the first row is taken.
unsigned int CGasDataBase::gib_netzid(const CGasSchluessel& schluessel)
{
    if (!gasdb::ist_offen(fverbindung)) return kNichtGesetzt;
    CSqlFelder werte;
    const CQString sql = kopf(*this, e_t_gasnetze, e_gn_r_id) +
                         schluessel_bedingung(*this, e_t_gasnetze, e_gn_i_jahr, e_gn_s_evunr, e_gn_s_netz_nr,
                                              e_gn_s_druckstufe, schluessel, werte);
    return erste_id(fverbindung, sql, werte, "gib_netzid", gib_tabellenname(e_t_gasnetze));
}

bool CGasDataBase::istOdorierungVorhanden(const CGasSchluessel& schluessel)
{
    if (!gasdb::ist_offen(fverbindung)) return false;
    CSqlFelder werte;
    // Passing kNichtGesetzt as the stage column forces the three-part condition, even if the key
    // carries a pressure stage.
    const CQString sql = kopf(*this, e_t_odorierung, e_gno_r_id) +
                         schluessel_bedingung(*this, e_t_odorierung, e_gno_i_jahr, e_gno_s_evunr, e_gno_s_netz_nr,
                                              kNichtGesetzt, schluessel, werte);
    return gibt_es(fverbindung, sql, werte, "istOdorierungVorhanden", gib_tabellenname(e_t_odorierung));
}

// Counterpart of gib_netzid for odorisation records; the stage of the key plays no part.
unsigned int CGasDataBase::gib_odorierungid(const CGasSchluessel& schluessel)
{
    if (!gasdb::ist_offen(fverbindung)) return kNichtGesetzt;
    CSqlFelder werte;
    const CQString sql = kopf(*this, e_t_odorierung, e_gno_r_id) +
                         schluessel_bedingung(*this, e_t_odorierung, e_gno_i_jahr, e_gno_s_evunr, e_gno_s_netz_nr,
                                              kNichtGesetzt, schluessel, werte);
    return erste_id(fverbindung, sql, werte, "gib_odorierungid", gib_tabellenname(e_t_odorierung));
}

// ---- faults

bool CGasDataBase::istStoerungVorhanden(const int& jahr, const CQString& nummer)
{
    if (!gasdb::ist_offen(fverbindung)) return false;
    CSqlFelder werte;
    // The number is bound before the year because its column comes first in the condition,
    // although the parameters are the other way round.
    werte.binde(text(nummer));
    werte.binde(QVariant(jahr));
    // Neither operator nor net is part of this check, so a fault of any operator with this year
    // and number counts.
    const CQString sql = kopf(*this, e_t_gasstoerungen, e_gs_r_id) +
                         CQString(QStringLiteral("((%1=?) AND (%2=?));")
                                      .arg(gib_spaltenname(e_t_gasstoerungen, e_gs_s_nummer),
                                           gib_spaltenname(e_t_gasstoerungen, e_gs_i_jahr)));
    return gibt_es(fverbindung, sql, werte, "istStoerungVorhanden", gib_tabellenname(e_t_gasstoerungen));
}

bool CGasDataBase::istStoerungVorhanden(const int& jahr, const CQString& evunummer, const CQString& nummer)
{
    if (!gasdb::ist_offen(fverbindung)) return false;
    CSqlFelder werte;
    // Bound as number, operator number, year, following the columns of the text below. The net is
    // not looked at.
    werte.binde(text(nummer));
    werte.binde(text(evunummer));
    werte.binde(QVariant(jahr));
    const CQString sql = kopf(*this, e_t_gasstoerungen, e_gs_r_id) +
                         CQString(QStringLiteral("((%1=?) AND (%2=?) AND (%3=?));")
                                      .arg(gib_spaltenname(e_t_gasstoerungen, e_gs_s_nummer),
                                           gib_spaltenname(e_t_gasstoerungen, e_gs_s_evunummer),
                                           gib_spaltenname(e_t_gasstoerungen, e_gs_i_jahr)));
    return gibt_es(fverbindung, sql, werte, "istStoerungVorhanden", gib_tabellenname(e_t_gasstoerungen));
}

bool CGasDataBase::istStoerungVorhanden(const CGasSchluessel& schluessel, const CQString& nummer)
{
    // Relies on gib_stoerungsid, so an incomplete key, an empty number and a failed query also
    // answer "not present".
    return gib_stoerungsid(schluessel, nummer) != kNichtGesetzt;
}

// Finds a fault in one of two ways, by operator or by net. An empty number ends the search at
// once, because it cannot identify a fault.
unsigned int CGasDataBase::gib_stoerungsid(const CGasSchluessel& schluessel, const CQString& nummer)
{
    if (nummer.isEmpty() || !gasdb::ist_offen(fverbindung)) return kNichtGesetzt;
    const CQString netzid = gib_spaltenname(e_t_gasstoerungen, e_gs_g_netzid);
    const CQString spalte_nummer = gib_spaltenname(e_t_gasstoerungen, e_gs_s_nummer);
    CSqlFelder werte;
    CQString sql = kopf(*this, e_t_gasstoerungen, e_gs_r_id);
    // Stage 99 has to be tested before completeness, as such a fault needs no net. The row is then
    // found by net id -1, the value save_in_db writes when there is no net, together with year,
    // operator number and fault number.
    if (schluessel.gib_druckstufe() == 99) {
        // A fault of the operator, not of one net: the net number is not used.
        sql += CQString(QStringLiteral("((%1=-1) AND (%2=?) AND (%3=?) AND (%4=?));")
                            .arg(netzid, gib_spaltenname(e_t_gasstoerungen, e_gs_i_jahr),
                                 gib_spaltenname(e_t_gasstoerungen, e_gs_s_evunummer), spalte_nummer));
        werte.binde(QVariant(schluessel.gib_jahr()));
        werte.binde(text(schluessel.gib_evunummer()));
        werte.binde(text(nummer));
    } else if (schluessel.ist_vollstaendig()) {
        // A query of its own first turns the key into the net id. Year and operator need not be
        // repeated in the fault condition, since the net was already chosen by them.
        const unsigned int netz = gib_netzid(schluessel);
        // Without a net no fault can refer to it, so the second query is spared.
        if (netz == kNichtGesetzt) return kNichtGesetzt;
        sql += CQString(QStringLiteral("((%1=?) AND (%2=?));").arg(netzid, spalte_nummer));
        werte.binde(QVariant(static_cast<int>(netz)));
        werte.binde(text(nummer));
    } else {
        return kNichtGesetzt;
    }
    return erste_id(fverbindung, sql, werte, "gib_stoerungsid", gib_tabellenname(e_t_gasstoerungen));
}

std::pair<int, CQString> CGasDataBase::gib_vadronetzid(const int& jahr, const CQString& evunummer,
                                                       const CQString& anfang, const CQString& druckstufe)
{
    // Common answer for no connection, a failed query, no match and an id that is not a number.
    const std::pair<int, CQString> nichts(static_cast<int>(kNichtGesetzt), CQString(""));
    if (!gasdb::ist_offen(fverbindung)) return nichts;
    const CQString netz_nr = gib_spaltenname(e_t_gasnetze, e_gn_s_netz_nr);
    CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE ")
                     .arg(gib_spaltenname(e_t_gasnetze, e_gn_r_id), netz_nr, gib_tabellenname(e_t_gasnetze)));
    // Compares the first three characters of the net number: anfang "012" finds "01234" but "0123"
    // finds nothing, as three characters never equal four. The name of the substring function
    // comes from the connection because databases differ in it.
    sql += CQString(QStringLiteral("((%1=?) AND (%2=?) AND (%3(%4,1,3)=?) AND (%5=?));")
                        .arg(gib_spaltenname(e_t_gasnetze, e_gn_i_jahr), gib_spaltenname(e_t_gasnetze, e_gn_s_evunr),
                             fverbindung->gib_substr_funktion(), netz_nr,
                             gib_spaltenname(e_t_gasnetze, e_gn_s_druckstufe)));
    CSqlFelder werte;
    werte.binde(QVariant(jahr));
    werte.binde(text(evunummer));
    werte.binde(text(anfang));
    // Compared directly with the stored text code, so the caller must pass the code and not the
    // number of the stage.
    werte.binde(text(druckstufe));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("gib_vadronetzid"),
                         gib_tabellenname(e_t_gasnetze));
        return nichts;
    }
    if (!abfrage.next()) return nichts;
    fverbindung->protokolliere_sql_zeile(abfrage, 1, false);
    bool ok = false;
    const int id = abfrage.value(0).toInt(&ok);
    // A null or non-numeric id must not pass as 0, which toInt would return for it.
    if (!ok) return nichts;
    return {id, fverbindung->gib_text(abfrage.value(1))};
}

bool CGasDataBase::ist_stoerung_abgeschlossen(const int& id)
{
    // Without an answer the fault counts as completed.
    if (!gasdb::ist_offen(fverbindung)) return true;
    const CQString abgeschlossen = gib_spaltenname(e_t_gasstoerungen, e_gs_b_abgeschlossen);
    // The flag itself is part of the condition, so only a completed fault yields a row.
    const CQString sql = kopf(*this, e_t_gasstoerungen, e_gs_b_abgeschlossen) +
                         CQString(QStringLiteral("((%1=?) AND (%2=?));")
                                      .arg(gib_spaltenname(e_t_gasstoerungen, e_gs_r_id), abgeschlossen));
    CSqlFelder werte;
    werte.binde(QVariant(id));
    werte.binde(QVariant(QStringLiteral("1")));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("ist_stoerung_abgeschlossen"),
                         gib_tabellenname(e_t_gasstoerungen));
        return true;
    }
    // No row means that the fault is still open, but also that the id does not exist. Only a
    // missing connection or a failed query gives true without a row.
    if (!abfrage.next()) return false;
    return fverbindung->gib_bool(abfrage.value(0), false);
}

CQString CGasDataBase::gib_zuletzt_vergebene_stoerungsnummer(const int& jahr)
{
    if (!gasdb::ist_offen(fverbindung)) return CQString("");
    const CQString erstellt = gib_spaltenname(e_t_gasstoerungen, e_gs_v_erstelldatum);
    // Newest creation time first, so the first usable row carries the number assigned last. %2
    // stands twice for the creation column, once selected and once for sorting.
    const CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4=?) ORDER BY %2 DESC;")
                           .arg(gib_spaltenname(e_t_gasstoerungen, e_gs_s_nummer), erstellt,
                                gib_tabellenname(e_t_gasstoerungen), gib_spaltenname(e_t_gasstoerungen, e_gs_i_jahr)));
    CSqlFelder werte;
    werte.binde(QVariant(jahr));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("gib_zuletzt_vergebene_stoerungsnummer"),
                         gib_tabellenname(e_t_gasstoerungen));
        // An empty text reports failure, in contrast to "00000" at the end, which means that the
        // year has no usable number yet.
        return CQString("");
    }
    const bool kunde1 = gib_ovmisc_kundenversion() == 1;
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 2, false);
        const CQString nummer = fverbindung->gib_text(abfrage.value(0));
        // For other customer versions the newest row decides, whatever its number looks like.
        if (!kunde1) return nummer;
        if (nummer.isEmpty()) break;
        // Customer version 1 passes over numbers starting with I. With "I0007" newest and "00012"
        // before it, the result is "00012"; another version would get "I0007". An empty number
        // ends the search, and "00000" is returned.
        if (nummer.startsWith(QLatin1Char('I'))) continue;
        return nummer;
    }
    return CQString("00000");
}

// Returns a reference to the member list, which the next call clears and refills. A caller who
// needs the values longer must copy them.
QStringList& CGasDataBase::gib_liste_NC()
{
    // Emptied before the connection check, so a failed call leaves an empty list and not the
    // values of the previous one.
    fnc_liste.clear();
    if (!gasdb::ist_offen(fverbindung)) return fnc_liste;
    // From here on each way out must switch the wait cursor off again, the error branch included.
    setze_wartecursor(true);
    const CQString sql(QStringLiteral("SELECT %1 FROM %2;")
                           .arg(gib_spaltenname(e_t_gasstoerungen, e_gs_s_KC), gib_tabellenname(e_t_gasstoerungen)));
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, gasdatabase_klasse(), CQString("gib_liste_NC"),
                         gib_tabellenname(e_t_gasstoerungen));
        setze_wartecursor(false);
        return fnc_liste;
    }
    // The set removes duplicates and sorts: " B", "A" and "B" become "A", "B". Values are trimmed
    // first, otherwise " B" and "B" would both stay.
    std::set<QString> texte;
    while (abfrage.next()) {
        const QString wert = QString(fverbindung->gib_text(abfrage.value(0))).trimmed();
        if (!wert.isEmpty()) texte.insert(wert);
    }
    for (const QString& t : texte) fnc_liste << t;
    setze_wartecursor(false);
    return fnc_liste;
}

// ---- report-time condition

void CGasDataBase::gib_startmonat(int jahr, int monat, unsigned int monate, int& start_jahr, int& start_monat)
{
    gib_sektor_fenster_startmonat(jahr, monat, monate, start_jahr, start_monat);
}

// Appends its times to the caller's werte, so the returned text must follow the conditions whose
// values are already bound. An empty return adds neither text nor values.
CQString CGasDataBase::gib_zeitfilter_bedingung(bool where_offen, CSqlFelder& werte)
{
    SStoerungsfilterZeitraum zeitraum;
    if (!gib_stoerungsfilter_zeitraum(QDateTime::currentDateTime().date(), zeitraum)) return CQString("");
    const CZeitVDN& von = zeitraum.von;
    const CZeitVDN& bis = zeitraum.bis;
    CGasDataBase* global = gib_gas_datenbank();
    // The connection decides how a time is written into the statement. The global gas database
    // takes precedence, and this object's own connection serves if there is none.
    CCDataBase* v = global && global->gib_verbindung() ? global->gib_verbindung() : fverbindung;
    if (!v) return CQString("");
    const CQString meldezeit = gib_spaltenname(e_t_gasstoerungen, e_gs_v_meld_zeit);
    // With where_offen the caller has already written WHERE and an opening bracket, and the text
    // continues it; otherwise both are opened here. Either way the last bracket added below closes
    // that group, as in " WHERE ( (start < time))". If the result is empty, the caller's bracket
    // is still open.
    CQString sql(where_offen ? " AND " : " WHERE ( ");
    // Without an end only the lower limit is bound, and a fault reported exactly at the start is
    // left out. BETWEEN in the other branch includes both limits.
    if (zeitraum.ohne_ende) {
        const CQString start = gasdb::binde_zeit(*v, werte, von);
        sql += CQString(QStringLiteral("(%1 < %2)").arg(start, meldezeit));
    } else {
        sql += CQString(QStringLiteral("( %1 BETWEEN ").arg(meldezeit));
        // Start and end are bound in separate statements because the order must match the
        // placeholders. As arguments of one call their order of evaluation would not be
        // guaranteed.
        const CQString start = gasdb::binde_zeit(*v, werte, von);
        const CQString ende = gasdb::binde_zeit(*v, werte, bis);
        sql += CQString(QStringLiteral("%1 AND %2)").arg(start, ende));
    }
    sql += CQString(")");
    return sql;
}
