// Reading faults by key or id, their identity and existence queries, and
// the creation, save and deletion of faults in the server and from its
// client.
#include "zevav/db/stoerung_zugriff.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_lesen.h"
#include "zevav/db/stoerung_select.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/transaktion.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>

#include <algorithm>

namespace CImport {

namespace {

using namespace stoe_spalte;

// Value of gib_protokollaktion for a record without an action of its own; protokolliere then uses
// the default its caller passes.
constexpr int kNichtGesetzt = 99999999;
// Codes handed to CProtokollItem: 0, 2 and 10 are the defaults for a successful create, save and
// delete, 8 and 12 stand for a failed write and a failed delete.
constexpr int kStoerungNeu = 0;
constexpr int kStoerungModifiziert = 2;
constexpr int kFehlerSchreiben = 8;
constexpr int kStoerungLoeschen = 10;
constexpr int kFehlerLoeschen = 12;

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

CQString tabelle() { return CIDataBase::gib_tabellenname(edbt_stoe); }
// A column of the fault table qualified with the table's name.
QString qspalte(unsigned int id) { return tabelle() + QLatin1Char('.') + CIDataBase::gib_spaltenname_stoe(id); }

CQString zugriffsfehler() { return CQString(tr("Fehler beim Zugriff auf Stoerungsdaten")); }

// Returns a reference to the static pointer, so the same function serves reading and setting. The
// pointer does not own the fault and may outlive it; readers go through
// gib_zuletzt_gelesene_stoerung, which checks it first.
CStoerung*& zuletzt_gelesen()
{
    static CStoerung* stoerung = nullptr;
    return stoerung;
}

QString spannungscode(const CSchluessel& k)
{
    return QString::fromStdString(gib_vdn_spannungsgruppe_code(k.spgruppe));
}

bool ist_geaendert_seit(const CStoerung& stoerung, const CZeitVDN& zeit)
{
    // An invalid time means there is no earlier read to compare with and counts as changed. The
    // test is for inequality, so a row with an older time than the caller's is also reported as
    // changed.
    return zeit.ist_ungueltig() || stoerung.gib_zeitletzteaenderung() != zeit;
}

// The protocol entry of a write: the record's action (else the default)
// with its check status, or the failure code with the error text.
void protokolliere(const CStoerung& stoerung, const CQString& fehler, int vorgabe, int fehlercode)
{
    const CQString spannung = gib_spannung_text_kv(stoerung.schluessel().spgruppe);
    if (!fehler.isEmpty()) {
        CProtokollItem(fehlercode, stoerung.gib_o(), spannung, fehler);
        return;
    }
    // A save without an error and without an action of its own is entered with 2; a record that
    // carries an action is entered with that one. An error text has already led to the failure
    // code above, whatever the record's action.
    const int aktion = stoerung.gib_protokollaktion() == kNichtGesetzt ? vorgabe
                                                                        : stoerung.gib_protokollaktion();
    CProtokollItem(aktion, stoerung.gib_o(), spannung, stoerung.gib_pruefstatus_text());
}

void logge(const CQString& text)
{
    // An empty text means success throughout these functions, so callers can pass each result here
    // without testing it.
    if (!text.isEmpty())
        CQCat::gib_instanz()->error(text);
}

CQString text_gelockt() { return CQString(tr("loescheStoerung::Störung bereits gelockt")); }
CQString text_modifiziert() { return CQString(tr("loescheStoerung::Störung wurde modifiziert")); }

CQString text_bearbeitet_von(const CStoerung& stoerung)
{
    return CQString(tr("Die Störung wird bereits BEARBEITET von ") +
                    tr("'%1' !").arg(stoerung.gib_userletzteaenderung()));
}

CQString text_geaendert_von(const CStoerung& stoerung)
{
    return CQString(tr("Die Störung wurde seit dem letzten Lesen von ") +
                    tr("'%1'").arg(stoerung.gib_userletzteaenderung()) + tr(" bearbeitet !"));
}

// Runs the fault SELECT with the condition; the first fault read is
// handed to erste (which may end the read with a text).
template <class FErste>
CQString lies_stoerungen(const CQString& sql, const CSqlFelder& felder, const char* kontext,
                         int& anzahl, bool& gelockt, CStoerung*& letzte, FErste&& erste)
{
    // An empty return value means the query ran, not that a fault was found; callers tell the
    // difference by anzahl or letzte. When the query fails, anzahl keeps the value the caller gave
    // it.
    CCDataBase* v = CIDataBase::gib_datenbank();
    CSqlAbfrage abfrage(sql, felder, v);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(), CQString(kontext),
                                     tabelle());
        return zugriffsfehler();
    }
    // Some drivers report the number of rows in advance. For an empty result the loop is then
    // skipped, erste is not called and letzte stays as the caller set it.
    if (kennt_zeilenzahl(abfrage) && abfrage.size() < 1) {
        anzahl = abfrage.size();
        return CQString();
    }
    anzahl = 0;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        bool gelesen = false;
        int a = 0;
        int b = 0;
        CStoerung* stoerung = nullptr;
        const CQString fehler = leseStoerungPrivat(abfrage, gelesen, gelockt, a, b, stoerung, false);
        // A row that fails ends the whole read. anzahl then holds the number of faults read before
        // it, and erste may already have run for the first of them.
        if (!fehler.isEmpty())
            return fehler;
        // Follows the current row, so a last row that yields no fault sets letzte back to null
        // even if earlier rows gave one.
        letzte = gelesen ? stoerung : nullptr;
        if (!gelesen || !stoerung)
            continue;
        // Counts faults, not rows. With a row that yields none followed by faults A and B, erste
        // gets A, anzahl ends at 2 and letzte is B.
        if (++anzahl == 1) {
            const CQString f = erste(*stoerung, gelockt);
            if (!f.isEmpty())
                return f;
        }
    }
    return CQString();
}

}  // namespace

// ---- reading and identity

CQString gib_schluesselbedingung(const CQString& nummer, const CSchluessel& schluessel,
                                 bool mit_nummer, CSqlFelder& felder)
{
    // The placeholders are positional, so each value is bound right where its condition is added.
    // With number and voltage group there are five conditions and five values in the order year,
    // number, evunummer, netz_nr, voltage code; without the number, four of each. Reordering one
    // side alone would compare columns with the wrong values. A caller that adds its own
    // placeholders must bind in text order too.
    QStringList teile;
    teile << QStringLiteral("(%1=?)").arg(qspalte(edbs_jahr));
    felder.binde(QVariant(static_cast<uint>(schluessel.jahr)));
    if (mit_nummer) {
        teile << QStringLiteral("(%1=?)").arg(qspalte(edbs_nummer));
        felder.binde(QVariant(QString(nummer)));
    }
    teile << QStringLiteral("(%1=?)").arg(qspalte(edbs_evunummer));
    felder.binde(QVariant(QString(schluessel.evunummer)));
    teile << QStringLiteral("(%1=?)").arg(qspalte(edbs_netz_nr));
    felder.binde(QVariant(QString(schluessel.netz_nr)));
    // Without a voltage group the column is left out, so faults of every group match.
    if (schluessel.spgruppe != E_SPG_NICHT_GESETZT) {
        teile << QStringLiteral("(%1=?)").arg(qspalte(edbs_XU));
        felder.binde(QVariant(spannungscode(schluessel)));
    }
    return CQString(teile.join(QStringLiteral(" AND ")));
}

CQString gib_schluessel_label(const CQString& nummer, const CSchluessel& schluessel)
{
    // The four texts go in with one arg call, which replaces them in a single pass: a percent sign
    // inside a number or code is not taken for a placeholder.
    return CQString(QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(schluessel.jahr)
                        .arg(schluessel.evunummer, spannungscode(schluessel), schluessel.netz_nr, nummer));
}

CQString LeseStoerung(CQString nummer, CSchluessel schluessel, CZeitVDN zeit, bool mit_sperre,
                      bool& gelockt, bool& modifiziert, int& anzahl)
{
    // Stays -1 when there is no connection or the query fails, so a caller can tell this from a
    // query that found nothing. modifiziert is written only once a fault has been read and must be
    // initialised by the caller.
    anzahl = -1;
    if (!ist_datenbank_verbunden())
        return CQString(tr("Datenbank NICHT verbunden !"));
    CSqlFelder felder;
    // An empty number drops the number condition, and the query then covers all faults of the key.
    // Changed state and lock are still settled for the first one only.
    const CQString sql(selectStoerung(CQString()) + QStringLiteral(" WHERE ") +
                       gib_schluesselbedingung(nummer, schluessel, !nummer.isEmpty(), felder));
    CStoerung* letzte = nullptr;
    return lies_stoerungen(sql, felder, "LeseStoerung", anzahl, gelockt, letzte,
                           [&](CStoerung& erste, bool erste_gelockt) {
                               modifiziert = ist_geaendert_seit(erste, zeit);
                               // A fault that is already locked is not locked again and gives no
                               // error; the caller has to look at gelockt. If taking the lock
                               // fails, the text ends the read and the last read fault is not
                               // updated.
                               if (mit_sperre && !erste_gelockt) {
                                   const CQString f = lockStoerungPrivat(erste, true, false);
                                   if (!f.isEmpty())
                                       return f;
                               }
                               setze_zuletzt_gelesene_stoerung(&erste);
                               return CQString();
                           });
}

CQString LeseEineStoerung(int dbid, CZeitVDN zeit, bool mit_sperre, bool& gelockt,
                          bool& modifiziert, CStoerung*& stoerung)
{
    // Set only at the very end. Every return with an error text leaves it null, even when the
    // fault was read and only its lock failed.
    stoerung = nullptr;
    if (!CIDataBase::gib_datenbank())
        return CQString(tr("Datenbank NICHT verbunden !"));
    CSqlFelder felder;
    felder.binde(QVariant(dbid));
    const CQString sql(selectStoerung(CQString()) +
                       QStringLiteral(" WHERE %1=? ").arg(qspalte(edbs_stid)) + QLatin1Char(';'));
    int anzahl = 0;
    CStoerung* aktuell = nullptr;
    // The callback does nothing here: the changed state and the lock are handled after the loop,
    // when the query has delivered its row.
    const CQString fehler = lies_stoerungen(sql, felder, "LeseEineStoerung", anzahl, gelockt, aktuell,
                                            [](CStoerung&, bool) { return CQString(); });
    if (!fehler.isEmpty())
        return fehler;
    // A missing row is no SQL error, so lies_stoerungen returns an empty text for it. Here, unlike
    // in LeseStoerung, it becomes an error.
    if (!aktuell)
        return CQString(tr("Störung nicht gelesen"));
    modifiziert = ist_geaendert_seit(*aktuell, zeit);
    // With mit_sperre an existing lock is reported through gelockt alone; the return value is
    // still empty and the fault is handed over.
    if (mit_sperre && !gelockt) {
        const CQString f = lockStoerungPrivat(*aktuell, true, false);
        if (!f.isEmpty())
            return f;
    }
    stoerung = aktuell;
    setze_zuletzt_gelesene_stoerung(aktuell);
    return CQString();
}

CStoerung* gib_zuletzt_gelesene_stoerung()
{
    CStoerung* s = zuletzt_gelesen();
    if (!s)
        return nullptr;
    const std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    // The search compares addresses and does not access the fault, so it also works when the fault
    // has been freed. A pointer no longer in the list is cleared, and later calls return null at
    // once.
    if (std::find(alle.begin(), alle.end(), s) == alle.end()) {
        zuletzt_gelesen() = nullptr;
        return nullptr;
    }
    return s;
}

void setze_zuletzt_gelesene_stoerung(CStoerung* stoerung) { zuletzt_gelesen() = stoerung; }

namespace {

CQString id_auswahl()
{
    // Ends after WHERE with a space; the caller appends the condition. It binds nothing, so the
    // first bound value belongs to the first placeholder of that condition.
    return CQString(QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(qspalte(edbs_stid), tabelle()));
}

CQString id_bedingung(int id, CSqlFelder& felder)
{
    // Binds the id and closes the statement with a semicolon, so this must be the last piece of
    // the SQL text.
    felder.binde(QVariant(id));
    return CQString(QStringLiteral("%1=?;").arg(qspalte(edbs_stid)));
}

CQString id_label(int id) { return CQString(QStringLiteral("ID %1").arg(id)); }

CQString nummer_jahr_bedingung(const CQString& nummer, unsigned int jahr, CSqlFelder& felder)
{
    // Number before year, as in the condition below; the two must be changed together.
    felder.binde(QVariant(QString(nummer)));
    felder.binde(QVariant(static_cast<uint>(jahr)));
    return CQString(QStringLiteral("(%1=?) AND (%2=?);").arg(qspalte(edbs_nummer), qspalte(edbs_jahr)));
}

CQString nummer_jahr_label(const CQString& nummer, unsigned int jahr)
{
    return CQString(QStringLiteral("%1 Nummer %2").arg(jahr).arg(nummer));
}

}  // namespace

bool ist_stoerung_vorhanden(const CQString& nummer, const CSchluessel& schluessel)
{
    CSqlFelder felder;
    const CQString sql(id_auswahl() + gib_schluesselbedingung(nummer, schluessel, true, felder) +
                       QLatin1Char(';'));
    return privatIstStoerungVorhanden(sql, gib_schluessel_label(nummer, schluessel), felder);
}

bool ist_stoerung_vorhanden(const CStoerung& stoerung)
{
    // A negative id means the record has no row of its own yet, so its key decides. Otherwise the
    // id alone is asked for, and a number changed in memory does not affect the result.
    if (stoerung.gib_iddatenbank() < 0)
        return ist_stoerung_vorhanden(stoerung.gib_o(), stoerung.schluessel());
    CSqlFelder felder;
    const CQString sql(id_auswahl() + id_bedingung(stoerung.gib_iddatenbank(), felder));
    return privatIstStoerungVorhanden(sql, id_label(stoerung.gib_iddatenbank()), felder);
}

bool ist_stoerung_vorhanden(const CQString& nummer, unsigned int jahr)
{
    CSqlFelder felder;
    // Neither network nor voltage group is part of this condition, so a fault of another network
    // with the same number and year also counts as present.
    const CQString sql(id_auswahl() + nummer_jahr_bedingung(nummer, jahr, felder));
    return privatIstStoerungVorhanden(sql, nummer_jahr_label(nummer, jahr), felder);
}

int gibStoerungID(const CStoerung& stoerung)
{
    CSqlFelder felder;
    const int id = stoerung.gib_iddatenbank();
    // The most exact criterion available is used: the id, else network and number, else number and
    // year. Even a known id is looked up in the table and not simply returned.
    if (id != -1) {
        const CQString sql(id_auswahl() + id_bedingung(id, felder));
        return privatGibStoerungID(sql, id_label(id), felder);
    }
    if (const auto netz = stoerung.gib_gg()) {
        felder.binde(QVariant(QString(stoerung.gib_o())));
        felder.binde(QVariant(netz->fiddatenbank));
        // SQLite without statistics takes the network's index and walks all
        // faults of the network; the number is the selective column.
        const CCDataBase* v = CIDataBase::gib_datenbank();
        // The unary plus before a column keeps SQLite from using an index for that comparison. The
        // condition becomes "(number=?) AND (+network=?)" there and has no plus on other
        // databases; the result is the same, only the search path differs.
        const QString netzspalte = (v && v->gib_typ() == eSQLite ? QStringLiteral("+") : QString()) +
                                   QString(qspalte(edbs_netzid));
        const CQString sql(id_auswahl() + QStringLiteral("(%1=?) AND (%2=?);").arg(qspalte(edbs_nummer), netzspalte));
        return privatGibStoerungID(
            sql, CQString(QStringLiteral("Netz-ID %1 Nummer %2").arg(netz->fiddatenbank).arg(stoerung.gib_o())),
            felder);
    }
    // Without an assigned network only number and year are left, so this lookup does not tell
    // networks apart.
    const unsigned int jahr = stoerung.schluessel().jahr;
    const CQString sql(id_auswahl() + nummer_jahr_bedingung(stoerung.gib_o(), jahr, felder));
    return privatGibStoerungID(sql, nummer_jahr_label(stoerung.gib_o(), jahr), felder);
}

int gibStoerungID(const CQString& nummer, const CSchluessel& schluessel)
{
    CSqlFelder felder;
    const CQString sql(id_auswahl() + gib_schluesselbedingung(nummer, schluessel, true, felder) +
                       QLatin1Char(';'));
    return privatGibStoerungID(sql, gib_schluessel_label(nummer, schluessel), felder);
}

bool lies_stoerungszeile(int dbid, SStoerungszeile& zeile)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    // False stands for no database, a negative id, a failed query and a missing row alike; zeile
    // is untouched in all of these cases.
    if (!v || dbid < 0)
        return false;
    CSqlFelder felder;
    felder.binde(QVariant(dbid));
    const CQString sql(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5=?;")
                           .arg(qspalte(edbs_netzid), qspalte(edbs_crenam), qspalte(edbs_credat), tabelle(),
                                qspalte(edbs_stid)));
    CSqlAbfrage abfrage(sql, felder, v);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(), CQString("lies_stoerungszeile"),
                                     tabelle());
        return false;
    }
    if (!abfrage.next())
        return false;
    // The positions 0, 1 and 2 follow the column list of the SELECT above and must be changed with
    // it.
    zeile.netz_id = CIDataBase::gib_sql_int_minus1(abfrage.value(0));
    zeile.ersteller = CIDataBase::gib_sql_string(abfrage.value(1));
    zeile.erstellt = CIDataBase::gib_sql_zeit(abfrage.value(2));
    return true;
}

// ---- creating, saving and deleting

CQString o2_client_neueStoerung(CStoerung& stoerung)
{
    return nur_im_client([&] { return CZevavFassade::gib_instanz().neueStoerung(stoerung); });
}

CQString o2_client_SchreibeStoerung(CStoerung& stoerung, bool strukturupdate, int dbid, bool unlock)
{
    return nur_im_client([&] {
        return CZevavFassade::gib_instanz().SchreibeStoerung(stoerung, strukturupdate, dbid, unlock);
    });
}

CQString o2_client_loescheStoerung(int dbid, CZeitVDN zeit, bool mit_sperrpruefung)
{
    CQString fehler;
    // A false result means that the call itself got no answer. A refusal by the server arrives as
    // a text in fehler, so the two must be kept apart.
    if (!CZevavFassade::gib_instanz().loescheStoerung(dbid, zeit, mit_sperrpruefung, fehler))
        return CQString(KEINE_ANTWORT_VOM_SERVER);
    return fehler;
}

namespace {

CQString nicht_verbunden_beim_schreiben()
{
    return CQString(tr("Fehler beim Schreiben in DB: Datenbank ist nicht verbunden !!"));
}

// The save and, when asked, the fault's documents: both stored or neither;
// a failed part gives the fault its old id back.
template <class FSpeichere>
CQString speichere_mit_dokumenten(CStoerung& stoerung, bool mit_dokumenten, FSpeichere&& speichere)
{
    // Without documents the save runs directly, with no transaction opened here.
    if (!mit_dokumenten)
        return speichere();
    CTransaktion transaktion(CIDataBase::gib_datenbank());
    if (!transaktion.ist_offen())
        return CQString(tr("Fehler beim Speichern in die Datenbank Störung %1: Transaktion nicht "
                           "begonnen")
                            .arg(stoerung.gib_schluessel_text()));
    // Taken before the save, because the save can give the fault a new id.
    const int alte_id = stoerung.gib_iddatenbank();
    CQString fehler = speichere();
    if (fehler.isEmpty()) {
        CIDataBase* db = gib_zevav_datenbank();
        // Documents follow only a successful save. A missing database becomes an error text as
        // well, so that the fault is not committed without its documents.
        fehler = db ? db->save_documents_db(&stoerung, true) : nicht_verbunden_beim_schreiben();
    }
    // Until the commit succeeds nothing counts as stored, so its failure is treated like a failed
    // save.
    if (fehler.isEmpty() && !transaktion.bestaetige())
        fehler = CQString(tr("Fehler beim Speichern in die Datenbank Störung %1: Transaktion nicht "
                             "abgeschlossen")
                              .arg(stoerung.gib_schluessel_text()));
    if (!fehler.isEmpty()) {
        transaktion.verwirf();
        // If a new fault with id -1 gets 57 and its documents then fail, the rollback removes row
        // 57 and the fault returns to -1. Keeping 57 would make the next save look for a row that
        // does not exist.
        stoerung.setze_iddatenbank(alte_id);
    }
    return fehler;
}

}  // namespace

CQString o2_server_neueStoerung(CStoerung& stoerung, bool sperren, bool mit_dokumenten)
{
    CIDataBase* db = gib_zevav_datenbank();
    // A global lock on the tables refuses the new fault before anything is written, and no
    // protocol entry is made. In export mode the lock is not asked for.
    if (db && !ist_exportmodus() && !db->gib_global_lock().isEmpty())
        return CQString(tr("Störungs-Tabellen gelockt. Wiederholen Sie den Vorgang später"));
    const bool aenderung_behalten = false;
    const CQString fehler = speichere_mit_dokumenten(stoerung, mit_dokumenten, [&] {
        return speichereNeueStoerungPrivat(stoerung, sperren, aenderung_behalten);
    });
    // Written after speichere_mit_dokumenten has returned, so the entry reflects the outcome of
    // the commit and not just that of the first write.
    protokolliere(stoerung, fehler, kStoerungNeu, kFehlerSchreiben);
    return fehler;
}

namespace {

CQString speichere_im_server(CStoerung& stoerung, bool strukturupdate, int dbid, bool unlock)
{
    // A save that keeps the record's change data would accept the user the
    // record names as holder; the row's holder must be the session.
    const int id = stoerung.gib_iddatenbank() >= 0 ? stoerung.gib_iddatenbank() : dbid;
    if (strukturupdate && id >= 0 && !ist_exportmodus()) {
        const CQString fehler = pruefe_sperrhalter_stoerung(id);
        if (!fehler.isEmpty())
            return fehler;
    }
    int bekannte_id = dbid;
    return aktualisiereStoerungPrivat(stoerung, strukturupdate, bekannte_id, unlock);
}

}  // namespace

CQString o2_server_SchreibeStoerung(CStoerung& stoerung, bool strukturupdate, int dbid, bool unlock,
                                    bool mit_dokumenten)
{
    // Checked before any transaction is opened; this refusal leaves no protocol entry.
    if (!pruefe_zevav_verbindung(false))
        return nicht_verbunden_beim_schreiben();
    const CQString fehler = speichere_mit_dokumenten(
        stoerung, mit_dokumenten, [&] { return speichere_im_server(stoerung, strukturupdate, dbid, unlock); });
    protokolliere(stoerung, fehler, kStoerungModifiziert, kFehlerSchreiben);
    return fehler;
}

CQString o2_server_SyncStoerung(CStoerung& stoerung, bool mit_dokumenten)
{
    if (!pruefe_zevav_verbindung(false))
        return nicht_verbunden_beim_schreiben();
    // The same save as in o2_server_SchreibeStoerung, but without a protocol entry. Passing false
    // for strukturupdate skips the holder check, and -1 leaves only the record's own id to
    // identify the row.
    return speichere_mit_dokumenten(stoerung, mit_dokumenten,
                                    [&] { return speichere_im_server(stoerung, false, -1, true); });
}

CQString o2_server_loescheStoerung(int dbid, CZeitVDN zeit, bool mit_sperrpruefung)
{
    bool gelockt = false;
    bool modifiziert = false;
    CStoerung* stoerung = nullptr;
    // Read without a lock first: the delete needs the record itself, and the read already tells
    // whether it is locked or has changed since zeit.
    CQString fehler = LeseEineStoerung(dbid, zeit, false, gelockt, modifiziert, stoerung);
    // No protocol entry is made here, since the entry needs a fault to name.
    if (!fehler.isEmpty() || !stoerung) {
        logge(fehler);
        return fehler.isEmpty() ? CQString(tr("Störung nicht gelesen")) : fehler;
    }
    if (mit_sperrpruefung) {
        // Changed since the caller's time, or locked: refused before the
        // lock is asked for (the lock compares with the row just read).
        if (!gelockt && !modifiziert) {
            // The row can be locked or changed between the read and this call. The same two flags
            // report that, so the test below covers both moments.
            fehler = lockStoerung(dbid, gelockt, modifiziert);
            logge(fehler);
        }
        // A lock or a change refuses the delete. If both are set, the text about the change
        // replaces the one about the lock.
        if (fehler.isEmpty() && (gelockt || modifiziert)) {
            if (gelockt)
                fehler = text_gelockt();
            if (modifiziert) {
                logge(text_geaendert_von(*stoerung));
                fehler = text_modifiziert();
            }
        } else if (fehler.isEmpty()) {
            fehler = loescheStoerungPrivat(*stoerung);
            logge(fehler);
            // The lock taken here does not outlive a failed delete.
            if (!fehler.isEmpty())
                logge(lockStoerungPrivat(*stoerung, false, true));
        }
    } else {
        // Without the lock check a fault locked by another user stays.
        fehler = pruefe_sperrhalter_stoerung(dbid);
        // A failed holder check is reported as "already locked" only if the row really has a lock.
        // Any other failure keeps its own text, and in neither case is the fault deleted.
        if (!fehler.isEmpty() && !ist_stoerung_gelockt(dbid).isEmpty())
            fehler = text_gelockt();
        else if (fehler.isEmpty())
            fehler = loescheStoerungPrivat(*stoerung);
        logge(fehler);
    }
    // One entry for every outcome after a successful read: 10 for the delete unless the record
    // carries its own action, 12 with the error text for a refusal or failure.
    protokolliere(*stoerung, fehler, kStoerungLoeschen, kFehlerLoeschen);
    return fehler;
}

namespace {

// The delete step of the desktop deletion. In the client the server
// deletes (its right and holder checks, its protocol entry); a lock held
// by the session does not stop it. Elsewhere SQL on this connection.
CQString loesche_stoerung_ueber_weg(CStoerung& stoerung, bool& beim_server)
{
    // Tells the caller who writes the protocol entry: true leaves it to the server, false makes
    // loescheStoerung write it.
    beim_server = gib_zugriffsweg() == EZugriffsweg::client;
    if (!beim_server)
        return loescheStoerungPrivat(stoerung);
    if (stoerung.gib_iddatenbank() < 0) {
        // Never stored: nothing to delete, as on the own connection.
        beim_server = false;
        return CQString();
    }
    // The last argument is false because the caller may already hold the lock, and with the check
    // the server would refuse a fault that is locked.
    const CQString fehler =
        o2_client_loescheStoerung(stoerung.gib_iddatenbank(), stoerung.gib_zeitletzteaenderung(), false);
    if (fehler.isEmpty())
        stoerung.setze_schreibschutz(true);
    return fehler;
}

}  // namespace

CQString loescheStoerung(CStoerung& stoerung, bool mit_sperrpruefung)
{
    // Without a database the call succeeds with an empty text, and neither a delete nor a protocol
    // entry follows.
    if (!mit_datenbank())
        return CQString();
    CQString fehler;
    bool beim_server = false;
    if (mit_sperrpruefung) {
        bool gelockt = false;
        bool modifiziert = false;
        // The lock is requested before anything else, so that nobody can change the fault between
        // this check and the delete.
        fehler = o2_client_lockStoerung(stoerung, gelockt, modifiziert);
        logge(fehler);
        if (fehler.isEmpty() && (gelockt || modifiziert)) {
            bool neu_gelockt = false;
            bool neu_modifiziert = false;
            int anzahl = 0;
            // Reads the row again, without locking it, to learn why the lock was refused. The
            // record's own change time is the reference for the comparison.
            fehler = LeseStoerung(stoerung.gib_o(), stoerung.schluessel(), stoerung.gib_zeitletzteaenderung(),
                                  false, neu_gelockt, neu_modifiziert, anzahl);
            logge(fehler);
            // The server refused the lock: nothing is deleted, whatever the
            // re-read says.
            if (neu_gelockt || neu_modifiziert) {
                // The new flags replace the old ones only if at least one is set. If the lock was
                // refused as locked and the re-read finds neither, gelockt stays true and the
                // delete is still refused; if it finds only a change, only the message about the
                // change appears.
                gelockt = neu_gelockt;
                modifiziert = neu_modifiziert;
            }
            if (gelockt) {
                CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text_bearbeitet_von(stoerung));
                fehler = text_gelockt();
            }
            // With both flags set the user sees two message boxes, and the returned text is the
            // one about the change.
            if (modifiziert) {
                const CQString text = text_geaendert_von(stoerung);
                logge(text);
                CQMessageBox::information(gib_hauptwidget(), gib_programmname(), text);
                fehler = text_modifiziert();
            }
        } else if (fehler.isEmpty()) {
            fehler = loesche_stoerung_ueber_weg(stoerung, beim_server);
            logge(fehler);
            // The lock the server gave for the delete goes again.
            if (!fehler.isEmpty())
                logge(o2_client_loescheLockStoerung(stoerung));
        }
    } else {
        // No lock was requested on this branch, so none has to be released when the delete fails.
        fehler = loesche_stoerung_ueber_weg(stoerung, beim_server);
        logge(fehler);
    }
    // The server has written the entry of its delete.
    if (!beim_server)
        protokolliere(stoerung, fehler, kStoerungLoeschen, kFehlerLoeschen);
    return fehler;
}

}  // namespace CImport
