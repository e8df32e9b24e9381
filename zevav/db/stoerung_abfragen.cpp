/*
 * Answers questions about stored faults with SELECT statements on the connection that
 * CIDataBase::gib_datenbank() returns. The lookups by id and by existence get their SQL and bound
 * values from the caller, while the count of supply interruptions builds its own. Duplicates are
 * only logged as errors and do not change the answer. A failed statement yields -1, false or 0,
 * the same value as no match, so callers cannot tell the two apart.
 */
#include "zevav/db/stoerung_abfragen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/cidatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>

namespace CImport {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

constexpr unsigned int kVuStoerungsId = 397;  // edbv_stid

}  // namespace

void melde_doppelte_stoerung(const CQString& label, int anzahl, const char* herkunft)
{
    CQCat::gib_instanz()->error(CQString(
        tr("Die Störung %1 ist %2 mal in der Datenbank vorhanden! Bitte Zel verständigen! %3")
            .arg(label)
            .arg(anzahl)
            .arg(QLatin1String(herkunft))));
}

void melde_doppelte_stoerung_id(int id, int anzahl, const char* herkunft)
{
    CQCat::gib_instanz()->error(CQString(
        tr("Die Störung mit ID %1 ist %2 mal in der Datenbank vorhanden! Bitte Zel verständigen! "
           "%3")
            .arg(id)
            .arg(anzahl)
            .arg(QLatin1String(herkunft))));
}

bool kennt_zeilenzahl(const QSqlQuery& abfrage)
{
    // Without this feature QSqlQuery::size() gives -1, so the rows have to be counted by fetching
    // them.
    const QSqlDriver* treiber = abfrage.driver();
    return treiber && treiber->hasFeature(QSqlDriver::QuerySize);
}

// When the driver knows the size, zeile is not called and the query is not moved. A caller that
// needs the rows themselves must ask kennt_zeilenzahl first. Otherwise the query stands behind its
// last row afterwards.
int zaehle_zeilen(QSqlQuery& abfrage, const std::function<void(const QSqlQuery&)>& zeile)
{
    if (kennt_zeilenzahl(abfrage))
        return abfrage.size();
    int anzahl = 0;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        if (zeile)
            zeile(abfrage);
        ++anzahl;
    }
    return anzahl;
}

// Reads on to the end although one id is enough, because the number of rows reveals duplicates.
// Rows with the ids 17 and 23 return 23 and log a count of 2.
int privatGibStoerungID(const CQString& sql, const CQString& label, const CSqlFelder& werte)
{
    // Asked once per fault of an import: the statement is kept prepared.
    CSqlAbfrage* abfrage =
        CIDataBase::lies_vorbereitet(CIDataBase::gib_datenbank(), sql, werte, cidatabase_klasse(),
                                     CQString("gibStoerungID"), CIDataBase::gib_tabellenname(edbt_stoe));
    if (!abfrage)
        return -1;
    int id = -1;
    int anzahl = 0;
    while (abfrage->next()) {
        CIDataBase::protokolliere_sql_zeile(*abfrage, 1, false);
        id = CIDataBase::gib_sql_int_roh(abfrage->value(0));
        ++anzahl;
    }
    // Releases the result but leaves the statement prepared for the next fault; the object is not
    // deleted here.
    abfrage->finish();
    if (anzahl > 1)
        melde_doppelte_stoerung(label, anzahl, "(privatGibStoerungID)");
    return id;
}

bool privatIstStoerungVorhanden(const CQString& sql, const CQString& label, const CSqlFelder& werte)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return false;
    CSqlAbfrage abfrage(sql, werte, v);
    // The statement has already been executed by the constructor, so an inactive query here means
    // that it failed.
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(),
                                     CQString("privatIstStoerungVorhanden"),
                                     CIDataBase::gib_tabellenname(edbt_stoe));
        return false;
    }
    const int anzahl = zaehle_zeilen(abfrage);
    // Less than 1 rather than equal to 0, since size() can also give -1.
    if (anzahl < 1)
        return false;
    if (anzahl > 1)
        melde_doppelte_stoerung(label, anzahl, "(privatIstStoerungVorhanden)");
    return true;
}

int gibAnzahlVUPrivat(int stoerungsId)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return 0;
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_vu);
    CSqlFelder werte;
    werte.binde(QVariant(stoerungsId));
    // Table and column names cannot be bound as placeholders and go into the text; the id is
    // bound.
    const CQString sql(QStringLiteral("SELECT count(*) AS count FROM %1 WHERE ( %2=?);")
                           .arg(tabelle, CIDataBase::gib_spaltenname_vu(kVuStoerungsId)));
    CSqlAbfrage abfrage(sql, werte, v, true);
    if (abfrage.isActive()) {
        // count(*) without grouping gives one row even when nothing matches, so no interruptions
        // arrive as a regular 0.
        if (abfrage.next() && abfrage.value(0).isValid()) {
            CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
            return abfrage.value(0).toInt();
        }
        return 0;
    }
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(), CQString("gibAnzahlVUPrivat"),
                                 tabelle);
    return 0;
}

bool ist_datenbank_verbunden()
{
    if (!gib_zevav_datenbank())
        return false;
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return false;
    const QSqlDatabase db = v->gib_qsqldatabase();
    // isOpen() tells the state of the connection object without asking the server.
    return db.isValid() && db.isOpen();
}

}  // namespace CImport
