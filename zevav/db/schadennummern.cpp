/*
 * Keeps the stored damage number lists of fault locations in step with the objects in memory, and
 * answers whether a fault is locked or a network exists. The list functions change or check the
 * object first and then rewrite its whole list column through one shared helper. Their text result
 * is empty on success, else the message to show. The existence checks pick their route by session
 * mode and fall back from id to key.
 */
#include "zevav/db/schadennummern.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/unterdaten_select.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>

#include <vector>

namespace CImport {

namespace {

// The location's list into its row; error text, empty on success.
CQString schreibe_schadennummern(CVDNFehlerort& fe, const CQString& schluessel,
                                 const char* funktion)
{
    // A location without a positive id has no row to update, so this counts as success and the
    // list stays in memory only.
    if (fe.gib_iddatenbank() <= 0)
        return CQString();
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_fehl);
    const CQString spalte = CIDataBase::gib_spaltenname_fehl(CUnterdatenSpalten::edbf_schadennr);
    const CQString liste = fe.gib_schaedennr_text();
    // Names cannot be bound, so they go into the text; the two ? take the values in binding order,
    // first the list, then the id.
    const CQString sql(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?;")
                           .arg(tabelle, spalte, CIDataBase::gib_spaltenname_fehl(CUnterdatenSpalten::edbf_feid)));
    CSqlFelder werte;
    werte.binde(QVariant(QString(liste)));
    werte.binde(QVariant(fe.gib_iddatenbank()));
    CCDataBase* v = CIDataBase::gib_datenbank();
    CSqlAbfrage abfrage(sql, werte, v);
    // Without a connection the query cannot count as done, so a null v also ends in the error
    // path.
    if (v && abfrage.isActive())
        return CQString();
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(), CQString(funktion),
                                 tabelle);
    // The four-argument arg fills all places in one pass, so a %1 inside the list text is not
    // replaced again.
    return CQString(QCoreApplication::translate(
                        "CImport", "Fehler beim Update der Störung %1 bei Tabelle %2 Spalte %3 mit '%4'")
                        .arg(schluessel, tabelle, spalte, liste));
}

}  // namespace

// A failed write does not stop the loop. With failures at the first and third location, the text
// of the third is returned.
CQString entferne_schadennr(CStoerung& stoerung, const CQString& nummer)
{
    CQString fehler;
    const CQString schluessel = stoerung.gib_schluessel_text();
    const std::vector<CVDNFehlerort*> orte = stoerung.gib_fehlerorte();
    for (CVDNFehlerort* fe : orte) {
        if (!fe || !fe->hat_schadennr(nummer))
            continue;
        // Must come before the write, which reads the list back from the object.
        fe->entferne_schadennr(nummer);
        const CQString text = schreibe_schadennummern(*fe, schluessel, "entferne_schadennr");
        if (!text.isEmpty())
            fehler = text;
    }
    return fehler;
}

// Adds nothing itself: the caller must have put the number into the location's list beforehand,
// otherwise nothing is written.
CQString ergaenze_schadennr(CVDNFehlerort& fehlerort, const CQString& nummer)
{
    if (!fehlerort.hat_schadennr(nummer))
        return CQString();
    CStoerung* stoerung = fehlerort.gib_stoerung();
    // The key serves only the error message, so a location without a fault is still written.
    return schreibe_schadennummern(fehlerort, stoerung ? stoerung->gib_schluessel_text() : CQString(),
                                   "ergaenze_schadennr");
}

bool stoerung_gelockt_in_db(CStoerung& stoerung)
{
    if (!ist_datenbank_verbunden() || stoerung.gib_iddatenbank() < 0)
        return false;
    return !ist_stoerung_gelockt(stoerung.gib_iddatenbank()).isEmpty();
}

bool istNetzVorhanden(const CNetzZeiger& netz)
{
    if (!netz)
        return false;
    const CSessionVars& sv = CSessionVars::gib_instanz();
    // Server mode is tested first and wins; a session in neither mode gets false.
    if (ist_server_modus(sv))
        return o2_server_istNetzVorhanden(netz);
    // The client asks the server by the key (no answer: no), whatever
    // connection of its own it holds.
    if (ist_client_modus(sv)) {
        bool vorhanden = false;
        return CDatenFassade::gib_instanz().istNetzVorhanden(netz->schluessel, vorhanden) && vorhanden;
    }
    return false;
}

bool istNetzVorhanden(const CSchluessel& schluessel)
{
    // Id 0 counts as found, only negative ids mean no match.
    return ist_datenbank_verbunden() && gibNetzID(schluessel) >= 0;
}

bool o2_server_istNetzVorhanden(const CNetzZeiger& netz)
{
    if (!netz)
        return false;
    // -1 marks a network without a database id, so only its key can find it.
    if (netz->gib_iddatenbank() == -1)
        return istNetzVorhanden(netz->schluessel);
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return false;
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_netze);
    const CQString id_spalte = CIDataBase::gib_spaltenname_netze(edbn_netzid);
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;").arg(id_spalte, tabelle));
    CSqlFelder werte;
    werte.binde(QVariant(netz->gib_iddatenbank()));
    CSqlAbfrage abfrage(sql, werte, v, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(),
                                     CQString("istNetzVorhanden"), tabelle);
        return false;
    }
    // Where the connection cannot tell the result size, the rows are fetched and counted instead,
    // each one being logged on the way.
    if (v->kennt_abfragegroesse())
        return abfrage.size() > 0;
    int zeilen = 0;
    while (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, 1, false);
        ++zeilen;
    }
    return zeilen > 0;
}

}  // namespace CImport
