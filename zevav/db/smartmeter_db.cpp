/*
 * Reads, assigns and frees rows of UX_VERSORGU_SM, either with SQL on this process's connection or
 * by handing the call to CZevavFassade. The public read and write functions check their arguments
 * and the access mode first, then take the facade in client mode and lese_sql, schreibe_sql or
 * entferne_sql otherwise. The o2_server_ functions use the same three SQL helpers, but put the
 * rights check of pruefe_recht around them and answer with an error text that is empty on success.
 * Begin, end and partner count are computed in memory from the rows that lese_smartmeter_vu
 * returns.
 */
#include "zevav/db/smartmeter_db.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"

#include "o2_ux_zevav.pb.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace CImport {

namespace {

// The context "CSmartMeterVU" is part of the lookup key, so translations must be filed under it; a
// text without a translation comes back unchanged.
QString tr(const char* text) { return QCoreApplication::translate("CSmartMeterVU", text); }

// Column ids of UX_VERSORGU_SM.
enum : unsigned int {
    // These ids only serve to look up names in the table description; the order here is not the
    // select order, which lese_sql sets itself.
    vsm_r_smvuid = 961,
    vsm_i_stid = 962,
    vsm_u_beginn = 963,
    vsm_u_ende = 964,
    vsm_u_dauer = 965,
    vsm_s_serialnr = 966,
    vsm_s_gpart = 967,
    vsm_s_bezeichnung = 968,
    vsm_s_bezirk = 969,
    vsm_s_gemeinde = 970,
    vsm_s_uw_nr = 971,
    vsm_s_uwabz_nr = 972,
    vsm_s_ts_nr = 973,
    vsm_s_tsabz_nr = 974,
    vsm_s_equnr = 975,
    vsm_s_na_fid = 976,
};

// The three texts are translation keys that pass through tr() at each use, so changing a character
// here loses the translation.
const char* const FEHLER_SCHREIBEN = "Fehler beim Schreiben der StörungsID in Tabelle UX_VERSORGU_SM !";
const char* const FEHLER_ENTFERNEN = "Fehler beim Entfernen der StörungsID in Tabelle UX_VERSORGU_SM !";
const char* const FEHLER_LESEN = "Fehler beim Lesen der Tabelle UX_VERSORGU_SM !";

// False (logged) in a program that never set its access mode.
bool modus_gesetzt()
{
    if (gib_zugriffsweg() != EZugriffsweg::keiner) return true;
    CQCat::gib_instanz()->error(gib_text_modus_nicht_gesetzt());
    return false;
}

// Logs a failure the server answered.
void melde_antwort(const CQString& fehler)
{
    // An empty text is the server's success answer and is not logged.
    if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
}

// Cuts seconds and milliseconds, so 10:15:42 becomes 10:15:00 and two times within one minute
// compare as equal.
QDateTime auf_minute(const CZeitVDN& zeit)
{
    QDateTime t = zeit.gib_qdatetime();
    t.setTime(QTime(t.time().hour(), t.time().minute()));
    return t;
}

// A value of blanks only becomes an empty string; gib_SmartMeterVUSumLV depends on this to leave
// out rows without a partner.
CQString text(const QVariant& wert) { return CQString(CIDataBase::gib_sql_wert(wert).trimmed()); }

}  // namespace

// {3, 7} gives "3, 7" and an empty list gives an empty text; lies_smartmeter_liste turns both back
// into the same numbers.
CQString gib_smartmeter_liste_text(const std::vector<int>& liste)
{
    QStringList teile;
    for (int n : liste) teile << QString::number(n);
    return CQString(teile.join(QStringLiteral(", ")));
}

// From "3, x,,7" come 3 and 7: the empty part is skipped by the split and "x" fails the
// conversion, as does a number beyond the int range. Order and duplicates are kept.
std::vector<int> lies_smartmeter_liste(const CQString& text)
{
    std::vector<int> zahlen;
    for (const QString& teil : QString(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = teil.trimmed().toInt(&ok);
        if (ok) zahlen.push_back(n);
    }
    return zahlen;
}

namespace {

// The statement on this process's connection; false (saetze empty) when it
// fails.
bool lese_sql(int stid, int jahr, const CZeitVDN& von, const CZeitVDN& bis, const std::vector<int>& nummern,
              std::vector<CSmartMeterVUSatz>& saetze)
{
    // Cleared before the first return, so rows from an earlier call cannot pass for a result when
    // the statement fails.
    saetze.clear();
    const STabellenzugang zugang = gib_tabellenzugang(e_t_versorgu_sm);
    // A table that is not there counts as a successful read without rows, while schreibe_sql and
    // entferne_sql return false for it.
    if (!zugang.ist_da()) return true;
    const CDBTabelle& t = *zugang.tabelle;
    // The order here fixes the value() indexes below: 0 to 3 are read one by one, 4 to 15 go in
    // sequence into texte. A new column has to be added in both places.
    const std::vector<unsigned int> spalten{vsm_r_smvuid,   vsm_i_stid,     vsm_u_beginn, vsm_u_ende,
                                            vsm_s_bezirk,   vsm_s_gemeinde, vsm_s_uw_nr,  vsm_s_uwabz_nr,
                                            vsm_s_ts_nr,    vsm_s_tsabz_nr, vsm_s_equnr,  vsm_u_dauer,
                                            vsm_s_serialnr, vsm_s_gpart,    vsm_s_bezeichnung, vsm_s_na_fid};
    QStringList namen;
    for (unsigned int s : spalten) namen << t.gib_spaltenname(s);
    const QString id_spalte = t.gib_spaltenname(vsm_r_smvuid);
    const QString st_spalte = t.gib_spaltenname(vsm_i_stid);
    CSqlFelder felder;
    QString bedingung;
    // The numbers 3 and 7 give "IN (?,?)" with two bound values. Both callers return early for -1
    // with an empty list, so there is at least one placeholder, and for stid below -1, so the last
    // branch is reached with 0 only.
    if (stid == -1) {
        QStringList platzhalter;
        for (int n : nummern) {
            platzhalter << QStringLiteral("?");
            felder.binde(n);
        }
        bedingung = QStringLiteral("%1 IN (%2)").arg(id_spalte, platzhalter.join(QLatin1Char(',')));
    } else if (stid > 0) {
        bedingung = st_spalte + QStringLiteral("=?");
        felder.binde(stid);
    } else {
        bedingung = st_spalte + QStringLiteral(" IS NULL");
    }
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4;")
                           .arg(namen.join(QLatin1Char(',')), zugang.name, bedingung, id_spalte));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    // Without a query object there is no error to read, so only an existing but inactive query is
    // reported; both cases count as failure.
    if (!abfrage || !abfrage->isActive()) {
        if (abfrage)
            CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(), CQString("lese_smartmeter_vu"),
                                         zugang.name);
        return false;
    }
    // One unset time switches off the whole window, and with it the exclusion of the listed
    // stages.
    const bool zeitfenster = stid == 0 && !von.ist_ungueltig() && !bis.ist_ungueltig();
    while (abfrage->next()) {
        CSmartMeterVUSatz s;
        s.smvuid = CIDataBase::gib_sql_int(abfrage->value(0));
        // NULL becomes -1 instead of a number that could be a fault, and the rights loop in
        // o2_server_lese_smartmeter_vu skips such rows.
        s.stid = abfrage->value(1).isNull() ? -1 : CIDataBase::gib_sql_int(abfrage->value(1));
        s.beginn = CIDataBase::gib_sql_zeit(abfrage->value(2));
        s.ende = CIDataBase::gib_sql_zeit(abfrage->value(3));
        // Without a valid begin jahr stays -1, so the row fails the year test below for any real
        // year.
        if (!s.beginn.ist_ungueltig()) s.jahr = s.beginn.gib_jahr();
        // Entry i takes column 4 + i: dauer, at i = 7, reads value(11), which is vsm_u_dauer in
        // spalten.
        CQString* texte[] = {&s.bezirk, &s.gemeinde, &s.uw_nr, &s.uwabz_nr, &s.ts_nr, &s.tsabz_nr,
                             &s.equnr,  &s.dauer,    &s.serialnr, &s.gpart, &s.bezeichnung, &s.na_fid};
        for (int i = 0; i < 12; ++i) *texte[i] = text(abfrage->value(4 + i));
        // Year and window are tested here and not in the SQL, so a read with stid 0 fetches all
        // free stages first. For the other forms jahr, von and bis have no effect.
        if (stid == 0) {
            if (s.jahr != jahr) continue;
            if (zeitfenster) {
                if (std::find(nummern.begin(), nummern.end(), s.smvuid) != nummern.end()) continue;
                // With von at 10:15:40 a begin at 10:15:10 is kept, since both are cut to 10:15. A
                // stage without an end cannot lie in the window and is dropped.
                if (s.ende.ist_ungueltig() || auf_minute(s.beginn) < auf_minute(von) ||
                    auf_minute(s.ende) > auf_minute(bis))
                    continue;
            }
        }
        saetze.push_back(s);
    }
    // Releases the result; the query object itself is not deleted here.
    abfrage->finish();
    return true;
}

bool schreibe_sql(int smvuid, int stid)
{
    const STabellenzugang zugang = gib_tabellenzugang(e_t_versorgu_sm);
    if (!zugang.ist_da()) return false;
    const CDBTabelle& t = *zugang.tabelle;
    const QString st_spalte = t.gib_spaltenname(vsm_i_stid);
    // A stage of another fault is not taken over.
    CSqlFelder felder;
    // Bound in the order of the question marks: the new value, the row, then stid again for the
    // condition that the stage is free or already belongs to this fault.
    felder.binde(stid);
    felder.binde(smvuid);
    felder.binde(stid);
    const CQString sql(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=? AND (%2 IS NULL OR %2=?);")
                           .arg(zugang.name, st_spalte, t.gib_spaltenname(vsm_r_smvuid)));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    // A statement that ran but changed no row is a failure too: the number does not exist, or the
    // stage belongs to another fault.
    if (abfrage && abfrage->isActive() && abfrage->numRowsAffected() > 0) return true;
    CQCat::gib_instanz()->error(CQString(tr(FEHLER_SCHREIBEN)));
    // The SQL error is added only when the statement itself failed; with no row hit the general
    // text above is the whole report.
    if (abfrage && !abfrage->isActive())
        CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(), CQString("schreibe_SmartMeterVUId"),
                                     zugang.name);
    return false;
}

// The condition on stid is part of both forms, so a stage number that belongs to another fault is
// left as it is.
bool entferne_sql(int smvuid, int stid)
{
    const STabellenzugang zugang = gib_tabellenzugang(e_t_versorgu_sm);
    if (!zugang.ist_da()) return false;
    const CDBTabelle& t = *zugang.tabelle;
    const QString st_spalte = t.gib_spaltenname(vsm_i_stid);
    CSqlFelder felder;
    felder.binde(stid);
    QString sql = QStringLiteral("UPDATE %1 SET %2=NULL WHERE %2=?").arg(zugang.name, st_spalte);
    // With 0 or a negative number the restriction is left out and every stage of the fault is
    // freed.
    if (smvuid > 0) {
        sql += QStringLiteral(" AND %1=?").arg(t.gib_spaltenname(vsm_r_smvuid));
        felder.binde(smvuid);
    }
    sql += QLatin1Char(';');
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, CQString(sql), felder);
    // The number of rows is not checked, unlike in schreibe_sql, so freeing a fault that has no
    // stages succeeds.
    if (abfrage && abfrage->isActive()) return true;
    if (abfrage)
        CIDataBase::melde_sql_fehler(*abfrage, CQString(sql), felder, kurzausgabe_klasse(),
                                     CQString("entferne_SmartMeterVUId"), zugang.name);
    return false;
}

// The network of the fault's stored row, or the refusal.
CQString pruefe_recht(int stid, bool schreiben)
{
    SStoerungszeile zeile;
    // A number of 0 or below is refused without a database read. Each refusal returns a text, so
    // an empty result means the right is granted.
    if (stid <= 0 || !lies_stoerungszeile(stid, zeile))
        return CQString(tr("Störung mit ID %1 nicht gefunden").arg(stid));
    // The network comes from the stored row and not from the request, so it is the fault's real
    // network that decides.
    if (schreiben ? o2_server_bdarf_sschreiben(zeile.netz_id) : o2_server_bdarf_lesen(zeile.netz_id))
        return CQString();
    return CQString((schreiben ? tr("Keine Schreibberechtigung für Störung mit ID %1")
                               : tr("Keine Leseberechtigung für Störung mit ID %1"))
                        .arg(stid));
}

}  // namespace

std::vector<CSmartMeterVUSatz> lese_smartmeter_vu(int stid, int jahr, const CZeitVDN& von, const CZeitVDN& bis,
                                                  const CQString& liste)
{
    std::vector<CSmartMeterVUSatz> saetze;
    const std::vector<int> nummern = lies_smartmeter_liste(liste);
    // These requests cannot match a stage and are answered empty, without a log entry or a call to
    // the server.
    if (stid < -1 || (stid == -1 && nummern.empty())) return saetze;
    if (!modus_gesetzt()) return saetze;
    if (gib_zugriffsweg() == EZugriffsweg::client) {
        // The list travels as text and the server parses it again. An error is only logged, so the
        // caller cannot tell it from a result without rows.
        melde_antwort(CZevavFassade::gib_instanz().leseSmartMeterVU(stid, jahr, von, bis, liste, saetze));
        return saetze;
    }
    // The return value can be dropped because lese_sql leaves saetze empty when it fails.
    lese_sql(stid, jahr, von, bis, nummern, saetze);
    return saetze;
}

CZeitVDN gib_smartmeter_vu_beginn(int stid, const CQString& liste)
{
    CZeitVDN ergebnis;
    // 0 selects free stages by year, which has no meaning for a fault or a list.
    if (stid == 0) return ergebnis;
    // The 0 for jahr and the unset times are ignored for these values of stid. From begins unset,
    // 09:30 and 08:10 the result is 08:10: the first valid one is taken, then each earlier one
    // replaces it.
    for (const CSmartMeterVUSatz& s : lese_smartmeter_vu(stid, 0, CZeitVDN(), CZeitVDN(), liste))
        if (!s.beginn.ist_ungueltig() && (ergebnis.ist_ungueltig() || s.beginn < ergebnis)) ergebnis = s.beginn;
    return ergebnis;
}

CZeitVDN gib_smartmeter_vu_ende(int stid, const CQString& liste)
{
    CZeitVDN ergebnis;
    if (stid == 0) return ergebnis;
    // Reads the stages anew, so asking for both begin and end costs two reads. Stages without an
    // end are skipped rather than making the result unset.
    for (const CSmartMeterVUSatz& s : lese_smartmeter_vu(stid, 0, CZeitVDN(), CZeitVDN(), liste))
        if (!s.ende.ist_ungueltig() && (ergebnis.ist_ungueltig() || s.ende > ergebnis)) ergebnis = s.ende;
    return ergebnis;
}

int gib_SmartMeterVUSumLV(int stid, const CQString& liste)
{
    if (stid == 0) return 0;
    QSet<QString> partner;
    // Partners A, A, none and B give 2: the set removes duplicates and empty entries are not
    // inserted.
    for (const CSmartMeterVUSatz& s : lese_smartmeter_vu(stid, 0, CZeitVDN(), CZeitVDN(), liste))
        if (!s.gpart.isEmpty()) partner.insert(s.gpart);
    return partner.size();
}

bool schreibe_SmartMeterVUId(int smvuid, int stid)
{
    // The right on the fault is checked in o2_server_schreibe_SmartMeterVUId, not on this path.
    if (stid <= 0 || !modus_gesetzt()) return false;
    if (gib_zugriffsweg() != EZugriffsweg::client) return schreibe_sql(smvuid, stid);
    const CQString fehler = CZevavFassade::gib_instanz().schreibeSmartMeterVUId(smvuid, stid);
    melde_antwort(fehler);
    return fehler.isEmpty();
}

bool entferne_SmartMeterVUId(int smvuid, int stid)
{
    if (stid <= 0 || !modus_gesetzt()) return false;
    // In client mode smvuid is passed on unchanged, so 0 keeps its meaning of all stages on the
    // server too.
    if (gib_zugriffsweg() != EZugriffsweg::client) return entferne_sql(smvuid, stid);
    const CQString fehler = CZevavFassade::gib_instanz().entferneSmartMeterVUId(smvuid, stid);
    melde_antwort(fehler);
    return fehler.isEmpty();
}

CQString o2_server_lese_smartmeter_vu(int stid, int jahr, const CZeitVDN& von, const CZeitVDN& bis,
                                      const CQString& liste, std::vector<CSmartMeterVUSatz>& saetze)
{
    saetze.clear();
    const std::vector<int> nummern = lies_smartmeter_liste(liste);
    // The same rule as in lese_smartmeter_vu, repeated because this entry is reached without it;
    // it counts as success without rows.
    if (stid < -1 || (stid == -1 && nummern.empty())) return CQString();
    if (stid > 0) {
        const CQString recht = pruefe_recht(stid, false);
        if (!recht.isEmpty()) return recht;
    }
    if (!lese_sql(stid, jahr, von, bis, nummern, saetze)) return CQString(tr(FEHLER_LESEN));
    // A listed stage of a fault needs the read right on that fault's network.
    QSet<int> erlaubt;
    // This fault was checked before the read, so the loop does not look it up again.
    if (stid > 0) erlaubt.insert(stid);
    for (const CSmartMeterVUSatz& s : saetze) {
        // For rows with stid -1, 12, 12 and 30 the right is checked twice, once for 12 and once
        // for 30; free stages need none.
        if (s.stid <= 0 || erlaubt.contains(s.stid)) continue;
        const CQString recht = pruefe_recht(s.stid, false);
        if (!recht.isEmpty()) {
            // One refused stage discards the whole result, so no partial list goes out next to the
            // error text.
            saetze.clear();
            return recht;
        }
        erlaubt.insert(s.stid);
    }
    return CQString();
}

CQString o2_server_schreibe_SmartMeterVUId(int smvuid, int stid)
{
    // This also rejects stid of 0 or below. smvuid is not tested here; an unknown number shows up
    // as no row changed in schreibe_sql.
    const CQString recht = pruefe_recht(stid, true);
    if (!recht.isEmpty()) return recht;
    return schreibe_sql(smvuid, stid) ? CQString() : CQString(tr(FEHLER_SCHREIBEN));
}

CQString o2_server_entferne_SmartMeterVUId(int smvuid, int stid)
{
    // Freeing counts as a change to the fault and so needs the write right, also when no stage is
    // assigned.
    const CQString recht = pruefe_recht(stid, true);
    if (!recht.isEmpty()) return recht;
    return entferne_sql(smvuid, stid) ? CQString() : CQString(tr(FEHLER_ENTFERNEN));
}

// Has to stay in step with lies_smartmeter_nachricht: a field added to only one of them is lost on
// the way.
void schreibe_smartmeter_nachricht(const CSmartMeterVUSatz& s, o2_zevav::MSmartMeterVU& n)
{
    n.set_smvuid(s.smvuid);
    n.set_stid(s.stid);
    n.set_jahr(s.jahr);
    // mutable_beginn() creates the submessage even for an unset time, so has_beginn() is true for
    // messages written here; the same goes for the end.
    s.beginn.schreibe_message(*n.mutable_beginn());
    s.ende.schreibe_message(*n.mutable_ende());
    const auto u = [](const CQString& t) { return QString(t).toStdString(); };
    n.set_bezirk(u(s.bezirk));
    n.set_gemeinde(u(s.gemeinde));
    n.set_dauer(u(s.dauer));
    n.set_serialnr(u(s.serialnr));
    n.set_gpart(u(s.gpart));
    n.set_bezeichnung(u(s.bezeichnung));
    n.set_uw_nr(u(s.uw_nr));
    n.set_uwabz_nr(u(s.uwabz_nr));
    n.set_ts_nr(u(s.ts_nr));
    n.set_tsabz_nr(u(s.tsabz_nr));
    n.set_equnr(u(s.equnr));
    n.set_na_fid(u(s.na_fid));
}

CSmartMeterVUSatz lies_smartmeter_nachricht(const o2_zevav::MSmartMeterVU& n)
{
    const auto t = [](const std::string& u) { return CQString(QString::fromStdString(u)); };
    CSmartMeterVUSatz s;
    s.smvuid = n.smvuid();
    s.stid = n.stid();
    s.jahr = n.jahr();
    // A message without this part leaves the time as the record's default, instead of reading an
    // empty submessage.
    if (n.has_beginn()) s.beginn.lese_message(n.beginn());
    if (n.has_ende()) s.ende.lese_message(n.ende());
    s.bezirk = t(n.bezirk());
    s.gemeinde = t(n.gemeinde());
    s.dauer = t(n.dauer());
    s.serialnr = t(n.serialnr());
    s.gpart = t(n.gpart());
    s.bezeichnung = t(n.bezeichnung());
    s.uw_nr = t(n.uw_nr());
    s.uwabz_nr = t(n.uwabz_nr());
    s.ts_nr = t(n.ts_nr());
    s.tsabz_nr = t(n.tsabz_nr());
    s.equnr = t(n.equnr());
    s.na_fid = t(n.na_fid());
    return s;
}

void registriere_smartmeter_zuordnung()
{
    // The access mode is looked up when a stage is saved, not at registration. The callback
    // reports failure as a text, so the bool is turned into the general message; the details are
    // in the log only.
    setze_smartmeter_zuordnung([](int smvuid, int stid) {
        return schreibe_SmartMeterVUId(smvuid, stid)
                   ? CQString()
                   : CQString(tr(FEHLER_SCHREIBEN));
    });
}

}  // namespace CImport
