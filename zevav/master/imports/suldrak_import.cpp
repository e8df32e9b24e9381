/*
 * Transfers waiting faults from the control-system database into the electricity database and
 * writes the outcome back. importiere_nls_stoerungen lists the waiting control rows and passes
 * each to import_stoerung, which reads the data record, finds its network, builds the fault, adds
 * its supply stages and saves it. The control row then receives either the new fault number or an
 * error text. The description file must have been read and the NLS connection opened beforehand,
 * because all table and column names of that database come from CSULDRAK_funkt. Result columns are
 * read by position, so each list of column numbers and the indexes used after it have to be
 * changed together.
 */
#include "zevav/master/imports/suldrak_funkt.h"

#include "zevav/app/einstellungen_nls.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerungsnummern.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CSULDRAK_funkt", text); }

using S = CSULDRAK_funkt;

QString spalte(unsigned int nummer) { return S::gib_spaltenname(nummer); }
QString tabelle(unsigned int nummer) { return S::gib_tabellenname(nummer); }

void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

CCDataBase* nls_verbunden()
{
    CCDataBase* db = gib_nls_datenbank();
    // Both checks are needed: the pointer may be null, and an existing database object may still
    // be closed. The message is logged here, so callers just return their empty result.
    if (!db || !ist_nls_datenbank_offen()) {
        fehler(tr("Datenbank NLS ist nicht verbunden!"));
        return nullptr;
    }
    return db;
}

// Returns a complete condition that can follow AND or NOT. The two named drivers get the function
// form; every other driver gets the form "(x Is Null)".
QString nulltest(const CCDataBase& db, const QString& spaltenname)
{
    const QString treiber = db.gib_treiber();
    if (treiber == QLatin1String("QODBCM") || treiber == QLatin1String("QODBC3M"))
        return QStringLiteral("IsNull(%1)").arg(spaltenname);
    return QStringLiteral("(%1 Is Null)").arg(spaltenname);
}

// The condition of the waiting rows.
QString wartebedingung(const CCDataBase& db)
{
    // Column 6 is the fault number, 5 the status and 4 the editor. A row leaves this selection
    // once export_stoerungsnummer has filled column 6; an error text alone does not remove it, so
    // a failed record is offered again on the next run.
    return QStringLiteral("%1 AND (%2='orvesta') AND NOT %3")
        .arg(nulltest(db, spalte(6)), spalte(5), nulltest(db, spalte(4)));
}

void melde(const QSqlQuery& q, const QString& sql, const CSqlFelder& werte, const char* funktion, const QString& t)
{
    CIDataBase::melde_sql_fehler(q, CQString(sql), werte, S::klassen_id(), CQString(funktion), CQString(t));
}

// Where the place texts of the record go, by the voltage group.
bool ist_mittelspannungsart(const CGGDatensatzBasis& netz, unsigned int spgruppe)
{
    // Groups 1 to 3 qualify unconditionally, group 4 only under the conditions below, and 0 or
    // anything above 4 never.
    if (spgruppe >= 1 && spgruppe <= 3) return true;
    if (spgruppe != 4) return false;
    const unsigned version = gib_kundenversion();
    const uint32_t schema = netz.gib_schema();
    // For group 4 all conditions must hold. With customer version 6 and schema 1, a network of the
    // year 2006 qualifies and one of 2005 does not.
    return version != 19 && version != 23 && schema != 2 && schema != 3 && netz.gib_schluessel_wert().jahr > 2005;
}

}  // namespace

int CSULDRAK_funkt::gib_anzahl_einzulesende_stoerungen()
{
    CCDataBase* db = nls_verbunden();
    if (!db) return 0;
    const QString sql = QStringLiteral("SELECT count(*) AS count FROM %1 WHERE (%2);")
                            .arg(tabelle(0), wartebedingung(*db));
    CSqlAbfrage q(CQString(sql), db, true);
    // The statement has already run in the constructor, so isActive() tells whether it succeeded.
    if (!q.isActive()) {
        melde(q, sql, CSqlFelder(), "gib_anzahl_einzulesende_stoerungen", tabelle(0));
        return 0;
    }
    return q.next() ? db->gib_int(q.value(0)) : 0;
}

QStringList CSULDRAK_funkt::gib_einzulesende_stoerungen()
{
    QStringList liste;
    CCDataBase* db = nls_verbunden();
    if (!db) return liste;
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3);").arg(spalte(1), tabelle(0), wartebedingung(*db));
    CSqlAbfrage q(CQString(sql), db, true);
    if (!q.isActive()) {
        melde(q, sql, CSqlFelder(), "gib_einzulesende_stoerungen", tabelle(0));
        return liste;
    }
    while (q.next()) {
        CIDataBase::protokolliere_sql_zeile(q, 1, false);
        liste << QString(db->gib_text(q.value(0)));
    }
    return liste;
}

CQString CSULDRAK_funkt::export_stoerungsnummer(const CQString& rec_num, const CQString& nummer)
{
    CCDataBase* db = gib_nls_datenbank();
    // Setting the number clears the error text in the same statement, so a message from an earlier
    // failed attempt does not remain beside a valid number.
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2=?, %3=NULL WHERE %4=?").arg(tabelle(0), spalte(6), spalte(7), spalte(1));
    CSqlFelder werte;
    // The values are bound in the order of the question marks: first the new number, then the
    // record number of the condition.
    werte.binde(QString(nummer));
    werte.binde(QString(rec_num));
    CSqlAbfrage q(CQString(sql), werte, db);
    if (db && q.isActive()) return CQString();
    const QString text = tr("Fehler beim Schreiben von Störungsnummer %1 bei REC_NUM %2 in die Tabelle %3")
                             .arg(nummer, rec_num, tabelle(0));
    fehler(text);
    melde(q, sql, werte, "export_stoerungsnummer", tabelle(0));
    return CQString(text);
}

CQString CSULDRAK_funkt::export_fehlermeldung(const CQString& rec_num, const CQString& meldung)
{
    CCDataBase* db = gib_nls_datenbank();
    // Mirror image of export_stoerungsnummer: the error text is written and the fault number is
    // set to NULL, which keeps the row among the waiting ones as long as its status and editor
    // stay unchanged.
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2=?, %3=NULL WHERE %4=?").arg(tabelle(0), spalte(7), spalte(6), spalte(1));
    CSqlFelder werte;
    werte.binde(QString(meldung));
    werte.binde(QString(rec_num));
    CSqlAbfrage q(CQString(sql), werte, db);
    if (db && q.isActive()) return CQString();
    const QString text =
        tr("Fehler beim Schreiben der Fehlermeldung bei REC_NUM %1 in die Tabelle %2").arg(rec_num, tabelle(0));
    fehler(text);
    melde(q, sql, werte, "export_fehlermeldung", tabelle(0));
    return CQString(text);
}

std::shared_ptr<CGGDatensatzBasis> CSULDRAK_funkt::gib_datensatzbasis(const CQString& netz_nr, unsigned int jahr)
{
    // A network already in memory is returned as the shared object itself, so the new fault refers
    // to the same record as the rest of the program.
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && netz->schluessel.jahr == jahr && netz->schluessel.netz_nr == netz_nr) return netz;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db || !mit_datenbank()) return nullptr;
    const QString t = QStringLiteral("ux_netze");
    QStringList namen;
    // Positions in the result: 0 database id, 1 schema, 2 utility number, 3 network type, 4
    // voltage group, 5 star point, 6 earth fault. Columns 72 and 74 serve only the condition, as
    // year and network number.
    for (unsigned int s : {63u, 70u, 73u, 77u, 78u, 79u, 80u}) namen << CIDataBase::gib_spaltenname_netze(s);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3=? AND %4=?")
                            .arg(namen.join(QLatin1Char(',')), t, CIDataBase::gib_spaltenname_netze(72),
                                 CIDataBase::gib_spaltenname_netze(74));
    CSqlFelder werte;
    werte.binde(static_cast<int>(jahr));
    werte.binde(QString(netz_nr));
    CSqlAbfrage q(CQString(sql), werte, db, true);
    if (!q.isActive()) {
        fehler(tr("Fehler beim Lesen des Netzes %1 (%2) in die Tabelle %3").arg(netz_nr).arg(jahr).arg(t));
        melde(q, sql, werte, "gib_datensatzbasis", t);
        return nullptr;
    }
    if (!q.next()) return nullptr;
    const int id = db->gib_int(q.value(0));
    const QString evu = QString(db->gib_text(q.value(2))).trimmed();
    // A row without an id or with a blank utility number counts as no network, so the caller
    // reports it as not found.
    if (id == 0 || evu.isEmpty()) return nullptr;
    CSchluessel k;
    k.jahr = jahr;
    k.evunummer = CQString(evu);
    k.netz_nr = netz_nr;
    // The text codes are turned into key values by functions that can throw. One code that cannot
    // be converted discards the whole network, since a partly filled key must not reach the new
    // fault.
    try {
        k.netzart = gib_vdn_netzart(QString(db->gib_text(q.value(3))).trimmed().toStdString());
        k.spgruppe = gib_vdn_spannungsgruppe(QString(db->gib_text(q.value(4))).trimmed().toStdString());
        k.sternpunkt = gib_vdn_sternpunkt(QString(db->gib_text(q.value(5))).trimmed().toStdString());
        k.erdschluss = gib_vdn_erdschluss(QString(db->gib_text(q.value(6))).trimmed().toStdString());
    } catch (CFehlerBasis& f) {
        f.melde(true);
        return nullptr;
    }
    auto netz = CGGDatensaetze::neuesNetz(k);
    if (!netz) return nullptr;
    // Schema and database id are not part of the key, so they are added after the network has been
    // created from it.
    netz->setze_schema(static_cast<uint32_t>(db->gib_int(q.value(1))));
    netz->setze_iddatenbank(id);
    return netz;
}

CQString CSULDRAK_funkt::import_vustufen(CStoerung& st, unsigned int dsid)
{
    CCDataBase* db = gib_nls_datenbank();
    // Starts as the warning for a record without stages; each row read clears it. An empty return
    // value therefore means that at least one stage was added.
    QString text = tr("Achtung: Keine VU vorhanden!  ");
    QStringList namen;
    // Positions 0 and 1 are begin and end, 2 stations, 3 customers, 4 and 5 the two power values,
    // 6 energy, and 7 to 14 the eight region and customer-group counts. Number 33 is left out, so
    // position and column number do not run in parallel.
    for (unsigned int s : {31u, 32u, 34u, 35u, 36u, 37u, 39u, 40u, 41u, 42u, 43u, 44u, 45u, 46u, 47u})
        namen << spalte(s);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?);").arg(namen.join(QLatin1Char(',')),
                                                                             tabelle(30), spalte(38));
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(dsid));
    CSqlAbfrage q(CQString(sql), werte, db, true);
    // The connection is tested together with the statement, before anything dereferences db.
    if (!db || !q.isActive()) {
        text = tr("Fehler beim Lesen der VU-Stufe bei SDID %1 in die Tabelle %2").arg(dsid).arg(tabelle(30));
        fehler(text);
        melde(q, sql, werte, "import_vustufen", tabelle(30));
        return CQString(text);
    }
    const unsigned int spg = static_cast<unsigned int>(st.schluessel().spgruppe);
    while (q.next()) {
        CIDataBase::protokolliere_sql_zeile(q, 15, false);
        CVersorgungsstufen* v = st.neue_versorgungsstufe(true);
        const auto zahl = [&](int i) { return db->gib_int(q.value(i)); };
        const auto dezimal = [&](int i) { return db->gib_double(q.value(i)); };
        v->setze_rt_r_s(zahl(7));
        v->setze_rt_r_i(zahl(8));
        v->setze_rt_r_l(zahl(9));
        v->setze_rt_k_e(zahl(10));
        v->setze_rt_k_h(zahl(11));
        v->setze_rt_k_g(zahl(12));
        v->setze_rt_k_l(zahl(13));
        v->setze_rt_k_s(zahl(14));
        v->setze_beginn_direkt(db->gib_zeit(q.value(0)));
        v->setze_ende_direkt(db->gib_zeit(q.value(1)));
        v->setze_energie(dezimal(6));
        // Counts and power values are passed on only when positive; with zero or a negative number
        // the setter is not called and the stage keeps what it was created with.
        if (zahl(3) > 0) v->setze_anz_unterbr_kunden(static_cast<uint32_t>(zahl(3)), true);
        if (spg != 0) {
            // Groups 1 to 4 take the apparent power from position 4, higher groups the active
            // power from position 5. Group 0 gets neither a power value nor a station count.
            if (spg >= 1 && spg <= 4) {
                if (dezimal(4) > 0) v->setze_unterbr_scheinleistung(dezimal(4), true);
            } else if (dezimal(5) > 0) {
                v->setze_unterbr_wirkleistung(dezimal(5), true);
            }
            if (zahl(2) > 0) v->setze_anz_unterbr_stationen(static_cast<uint32_t>(zahl(2)), true);
        }
        v->setze_vutyp(0);
        text.clear();
    }
    return CQString(text);
}

CQString CSULDRAK_funkt::import_stoerung(const CQString& rec_num)
{
    CCDataBase* db = gib_nls_datenbank();
    QString text;
    QStringList namen;
    // Positions in the result: 0 id for the stages, 1 network number, 2 editor, 3 year, 4 to 9 the
    // place texts, 10 begin, 11 and 12 remarks, 13 cause.
    for (unsigned int s : {24u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u, 20u, 21u, 22u, 23u, 25u}) namen << spalte(s);
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(namen.join(QLatin1Char(',')), tabelle(10), spalte(11));
    CSqlFelder werte;
    werte.binde(QString(rec_num));
    CSqlAbfrage q(CQString(sql), werte, db, true);
    // Common exit for the results below. A non-empty message is also written to the control row,
    // and if that fails as well, the second message is appended to the first; an empty one passes
    // through without touching the row.
    const auto ende = [&](const QString& meldung) {
        QString m = meldung;
        if (!m.isEmpty()) m += export_fehlermeldung(rec_num, CQString(m));
        return CQString(m);
    };
    if (!db || !q.isActive()) {
        text = tr("Fehler beim Lesen der Störung bei REC_NUM %1 in die Tabelle %2").arg(rec_num, tabelle(10));
        fehler(text);
        melde(q, sql, werte, "import_stoerung", tabelle(10));
        return ende(text);
    }
    // A missing data record has no branch of its own: the two lambdas below then yield empty text
    // and 0, so the network lookup runs with an empty number and year 0.
    const bool zeile = q.next();
    if (zeile) CIDataBase::protokolliere_sql_zeile(q, 14, false);
    const auto wert_text = [&](int i) { return zeile ? CQString(db->gib_text(q.value(i))) : CQString(); };
    const auto wert_zahl = [&](int i) { return zeile ? db->gib_int(q.value(i)) : 0; };
    const CQString netz_nr = wert_text(1);
    const unsigned int jahr = static_cast<unsigned int>(wert_zahl(3));
    const CNetzZeiger netz = gib_datensatzbasis(netz_nr, jahr);
    if (!netz) {
        text = tr("Fehler: Netz %1 (Jahr %2) für REC_NUM %3 in die Tabelle %4 nicht vorhanden")
                   .arg(netz_nr)
                   .arg(jahr)
                   .arg(rec_num, tabelle(10));
        fehler(text);
        melde(q, sql, werte, "import_stoerung", tabelle(10));
        return ende(text);
    }
    // k refers into the network record, which the local shared pointer netz keeps alive until the
    // method returns.
    const CSchluessel& k = netz->gib_schluessel_wert();
    // Owned by this method until it is put into the global list near the end, so every error
    // return in between has to delete it.
    auto* st = new CStoerung(static_cast<int>(netz->gib_schema()), static_cast<int>(k.spgruppe));
    st->setze_schluessel(k);
    st->setze_erfassungsmodus_nr(static_cast<int>(netz->gib_schema()));
    st->setze_netz(netz);
    st->setze_iddatenbank(-1);
    st->setze_userersteaenderung(wert_text(2));
    st->setze_zeitersteaenderung(CZeitVDN(QDateTime::currentDateTime()));
    CQString nummer;
    CImport::gib_neue_stoerungsnummer(netz, nummer);
    st->setze_o(nummer);
    st->setze_schreibschutz(false);
    st->setze_kokrs_nr(rec_num);
    const unsigned int spg = static_cast<unsigned int>(k.spgruppe);
    // Group 0 takes station key, station name and line key from positions 4, 5 and 9. The other
    // groups take the station from position 6 and the line from 7 or 8, depending on
    // ist_mittelspannungsart.
    if (spg == 0) {
        st->setze_suldrakkeyuw(wert_text(4));
        st->setze_suldrakuw(wert_text(5));
        st->setze_morbrinkeyleitung(wert_text(9));
    } else {
        st->setze_suldrakuw(wert_text(6));
        st->setze_morbrinleitung(wert_text(ist_mittelspannungsart(*netz, spg) ? 7 : 8));
    }
    st->setze_ta(zeile ? db->gib_zeit(q.value(10)) : CZeitVDN());
    st->setze_bemerkung(wert_text(11));
    st->setze_bemerkung2(wert_text(12));
    const std::string anlass = QString(wert_text(13)).trimmed().toStdString();
    // An empty cause is left unset. A cause that the setter rejects is reported, but does not stop
    // the import; the fault is then saved without this value being confirmed.
    if (!anlass.empty()) {
        try {
            st->setze_anlass(anlass, false);
        } catch (CFehlerBasis& f) {
            f.melde(true);
        }
    }
    if (spg == 0 && st->pruefe_anlass_kategorie()) st->setze_vdnrelevant(false);
    st->setze_unterbrechung(1);
    // The stages are read before anything is saved, so a record without stages leaves no fault in
    // the electricity database, only an error text in its control row.
    const CQString stufen = import_vustufen(*st, static_cast<unsigned int>(wert_zahl(0)));
    if (!stufen.isEmpty()) {
        text = stufen + tr("Import VU fehlerhaft von Störung: %1").arg(st->gib_schluessel_text());
        delete st;
        return ende(text);
    }
    // One export of its own: lock, transaction, and the fault's lines.
    CImport::CStoerungsExport export_(nullptr, nullptr, false, false);
    // exportiere returns one result per fault in the list, hence at(0) for the single one.
    // beende() is called only when that result is true, and both must succeed for the fault to
    // count as saved.
    const bool gespeichert = export_.exportiere({st}).at(0) && export_.beende();
    if (!gespeichert) {
        text = tr("Fehler beim Schreiben der Störung in DB:\n") + st->gib_schluessel_text();
        fehler(text);
        melde(q, sql, werte, "import_stoerung", QStringLiteral("ux_stoerung"));
        delete st;
        return ende(text);
    }
    // Written only after the save has succeeded. Earlier, the number would take the row out of the
    // waiting list although no fault was stored.
    text = export_stoerungsnummer(rec_num, st->gib_o());
    st->setze_protokollaktion(6);
    // From here the global list holds the pointer, so this method must no longer delete it, even
    // if writing the number has produced a message.
    gib_alle_stoerungen().push_back(st);
    CQCat::gib_instanz()->info(CQString(
        QStringLiteral("%1 : Störung %2").arg(QDateTime::currentDateTime().toString(Qt::ISODate), st->gib_schluessel_text())));
    return ende(text);
}

CQString CSULDRAK_funkt::importiere_nls_stoerungen()
{
    QString text;
    // The list of record numbers is complete before the first import starts, so the updates to the
    // control rows do not affect the selection. A record that returns a message does not stop the
    // following ones; two messages A and B give "\nA\nB".
    for (const QString& rec_num : gib_einzulesende_stoerungen()) {
        const CQString meldung = import_stoerung(CQString(rec_num));
        if (!meldung.isEmpty()) text += QLatin1Char('\n') + meldung;
    }
    return CQString(text);
}
