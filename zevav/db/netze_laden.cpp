// The load of all networks in two passes and the export of the loaded
// networks.
#include "zevav/db/netze_laden.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/netz_lesen.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/schadennummern.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/transaktion.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QSql>
#include <QSqlQuery>

#include <exception>
#include <list>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Looks the text up in the translation context "CImport", although the helper itself stands
// outside that namespace.
QString tr_netz(const char* text) { return QCoreApplication::translate("CImport", text); }

KlassenId klasse() { return cidatabase_klasse(); }

void melde(int typ, const char* kontext, const QString& text, CQLogBase* log = nullptr)
{
    protokolliere_meldung(typ, klasse(), CQString(kontext), CQString(text), log);
}

void imp(int typ, const QString& text, CQLogBase* log = nullptr) { melde(typ, "ImpDBNetz", text, log); }
void exp(int typ, const QString& text, CQLogBase* log) { melde(typ, "ExpDBNetz", text, log); }

// Each loaded fault gets the network record of its key.
void verknuepfe_stoerungen()
{
    for (CStoerung* stoerung : gib_alle_stoerungen())
        if (stoerung)
            stoerung->setze_netz(gib_netzdaten_zu_schluessel(stoerung->gib_schluessel()));
}

// Whether the table knows the record: through the server in a client.
// nullopt when the server gave no answer.
std::optional<bool> ist_in_datenbank(const CNetzZeiger& netz)
{
    // Outside a client the table is asked directly, so an answer is present in any case; nullopt
    // can only come from the server path.
    if (!ist_client_modus(CSessionVars::gib_instanz()))
        return CImport::istNetzVorhanden(netz);
    bool vorhanden = false;
    if (!CDatenFassade::gib_instanz().istNetzVorhanden(netz->schluessel, vorhanden))
        return std::nullopt;
    return vorhanden;
}

CQString netztext(const CGGDatensatzBasis& netz) { return gib_netztext(netz.schluessel, CQString(), 3, false); }

// One walk over the rows; an exception ends it, is reported and sets the
// flag. True when the walk ended normally.
template <class F>
bool laufe(F&& walk, bool& fehlerflag)
{
    // Turns an exception into a set flag, so the caller goes on after a broken walk. fehlerflag is
    // handed to the handlers and is not reset here, so one flag can gather the errors of several
    // walks.
    try {
        walk();
        return true;
    } catch (CFehlerBasis& fehler) {
        fang_lese_fehler(fehler, "ImpDBNetz", __LINE__, fehlerflag);
    } catch (const std::exception& e) {
        fang_lese_std(e, "ImpDBNetz", __LINE__, fehlerflag);
    } catch (...) {
        fang_lese_alles("ImpDBNetz", __LINE__, fehlerflag);
    }
    return false;
}

}  // namespace

namespace CImport {

// Reads the whole network table with one query and walks its rows once per pass, leaving the
// building of each record to leseNetzPrivat. An error in a single row is reported and the walk
// goes on; an exception ends the walk and is caught in laufe.
void ImpDBNetz(CQLogBase* log)
{
    if (!ist_datenbank_verbunden()) {
        CQCat::gib_instanz()->error(tr_netz("Datenbank NICHT verbunden !"));
        return;
    }
    CCDataBase* verbindung = CIDataBase::gib_datenbank();
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_netze);
    make_netzid_list();
    // Some drivers cannot tell the size of a result. For those the rows are counted by a separate
    // call before the query; otherwise the size comes from the active query.
    const bool kennt_groesse = treiber_kennt_zeilenzahl();
    int n = -1;
    if (!kennt_groesse)
        n = verbindung->gib_anzahl_records(tabelle, false, CQString());

    const CQString sql(gib_netz_select() + QStringLiteral(";"));
    if (log) {
        log->neue_textzeile(CQString(tr_netz("Netze abfragen  ...")), 0);
        log->setze_fortschritt(0);
    }
    // Scrollable: the rows are walked up to three times.
    CSqlAbfrage abfrage(sql, verbindung, false);
    if (!abfrage.isActive()) {
        if (log)
            log->setze_fehler();
        CIDataBase::melde_sql_fehler(abfrage, sql, klasse(), CQString("ImpDBNetz"), tabelle);
        return;
    }
    if (kennt_groesse)
        n = abfrage.size();
    // Only a known count of 0 ends the load here. An unknown count of -1 goes on, because the
    // query may still deliver rows.
    if (n == 0) {
        CQCat::gib_instanz()->warn(tr_netz("Keine Netze in DB gefunden"));
        return;
    }
    QString zeile_text;
    if (n == -1) {
        // Only a stand-by total for the progress display when the count is unknown; the walk
        // itself ends with the last row, not at 100.
        n = 100;
        zeile_text = tr_netz("Netze einlesen  ...");
    } else {
        zeile_text = tr_netz("Netze einlesen  (%1) ...").arg(n);
    }
    if (log)
        log->neue_textzeile(CQString(zeile_text), 0);

    bool fehlerflag = false;
    // Ids of the networks that other rows name as their mother. It stays empty when mothers and
    // virtual networks are both read, so the skip test in the first pass then never applies.
    std::set<int> muetter;
    if (ist_netze_virtuell_in_real()) {
        imp(E_INFO, tr_netz("- Virtuelle Netze werden als reale Netze behandelt, die zugehörigen "
                            "Mutternetze werden nicht eingelesen. -"));
        // A negative position means the query has no such column; each row then counts as one
        // without a mother.
        const int pos = gib_netz_spaltenposition(edbn_virtid);
        laufe(
            [&] {
                while (abfrage.next()) {
                    if (!abfrage.isValid())
                        continue;
                    CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
                    // If row 9 names 7 as its mother, 7 enters the set and the first pass skips
                    // row 7. The set has to be complete before that pass, as a mother may stand
                    // before its virtual networks in the result.
                    const int mutter = pos < 0 ? -1 : CIDataBase::gib_sql_int_minus1(abfrage.value(pos));
                    if (mutter != -1)
                        muetter.insert(mutter);
                }
                // Back before the first row, so that the next call of next() delivers row 1 to the
                // following pass.
                abfrage.seek(QSql::BeforeFirstRow);
            },
            fehlerflag);
    } else {
        imp(E_INFO, tr_netz("- Mutternetze und virtuelle Netze werden eingelesen -"));
    }

    imp(E_INFO, tr_netz("... reale Netze"), log);
    if (log)
        log->setze_gesamtschritte(static_cast<unsigned int>(n));
    // Declared outside the walk, like id_text, so that the message after an exception can still
    // name the row reached last.
    int zeile = 0;
    int gelesen_gesamt = 0;
    CQString id_text;
    // Pass 0 is for the real networks and pass 1 for the virtual ones; leseNetzPrivat is told the
    // pass by its number. A cancelled log stops the load between the passes, not within one.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        if (log && log->ist_abgebrochen())
            break;
        // Each pass counts from the start again: with 40 rows the progress runs from 1 to 40
        // twice.
        zeile = 0;
        laufe(
            [&] {
                while (abfrage.next()) {
                    if (!abfrage.isValid())
                        continue;
                    id_text = CIDataBase::gib_sql_wert(abfrage.value(0));
                    const int id = CIDataBase::gib_sql_int_minus1(abfrage.value(0));
                    ++zeile;
                    if (log)
                        log->setze_fortschritt(static_cast<unsigned int>(zeile));
                    if (durchgang == 0 && muetter.count(id)) {
                        imp(E_INFO, tr_netz("Mutternetz mit ID %1 wird überlesen").arg(id_text));
                        continue;
                    }
                    bool gelesen = false;
                    bool gesperrt = false;
                    CNetzZeiger netz;
                    const CQString fehler = leseNetzPrivat(durchgang, abfrage, gelesen, gesperrt, netz, true);
                    // An unreadable row costs only itself: it is logged with its number and id,
                    // marks the log as failed and is not counted.
                    if (!fehler.isEmpty()) {
                        imp(E_SYNTAXFEHLER, fehler);
                        imp(E_SYNTAXFEHLER,
                            tr_netz("Lesefehler Netz-Datensatz Nr. %1 (ID %2)").arg(zeile).arg(id_text));
                        if (log)
                            log->setze_fehler();
                        continue;
                    }
                    // Both passes see the same rows, so the total adds up only those that
                    // leseNetzPrivat reports as read.
                    if (gelesen)
                        ++gelesen_gesamt;
                }
                abfrage.seek(QSql::BeforeFirstRow);
            },
            fehlerflag);
        if (durchgang == 0)
            imp(E_INFO, tr_netz("... virtuelle Netze"), log);
    }

    if (!log || log->ist_abgebrochen())
        return;
    if (fehlerflag) {
        log->setze_fehler();
        imp(E_SYNTAXFEHLER,
            tr_netz("Lesefehler nach Netz-Datensatz Nr. %1 (ID=%2)").arg(zeile).arg(id_text), log);
        imp(E_SYNTAXFEHLER, tr_netz("ACHTUNG - Einlesen der Netzdaten abgebrochen !"), log);
    }
    imp(E_INFO, tr_netz("Datenbank eingelesen (%1 Netz(e))").arg(gelesen_gesamt), log);
    // Comes last, because the lookup by key needs the networks that the passes above have loaded.
    verknuepfe_stoerungen();
}

// Writes the loaded networks that have no row yet and, in import mode 2, also those already stored
// that are marked as changed. Without a client the whole export stands or falls together; in a
// client each network succeeds or fails for itself.
void ExpDBNetz(CQLogBase* log, bool strukturupdate)
{
    exp(E_INFO, tr_netz("Export Netze in DB ..."), log);
    if (!ist_datenbank_verbunden()) {
        exp(E_SYNTAXFEHLER, tr_netz("Datenbank NICHT verbunden !"), log);
        return;
    }
    if (log) {
        log->setze_gesamtschritte(100);
        log->setze_fortschritt(0u);
    }
    // Mode 2 lets existing rows be updated; in the other modes a network without an id whose key
    // is already stored is an error.
    const int modus = gib_netz_importmodus();
    // In a client the server stores each network in a transaction of its
    // own; here all writes are one.
    const bool ueber_server = ist_client_modus(CSessionVars::gib_instanz());
    CTransaktion transaktion(ueber_server ? nullptr : CIDataBase::gib_datenbank());
    // Networks that got their id in this run: it goes again when the
    // transaction is rolled back.
    std::vector<CNetzZeiger> neu_angelegt;
    int schritt = 0;
    int geschrieben = 0;
    int fehler = 0;
    bool abgebrochen = false;
    bool zurueckgenommen = false;
    // Mothers first: a virtual network is stored with its mother's id.
    std::vector<CNetzZeiger> netze;
    // Two walks over the list put the real networks in front and the virtual ones behind them,
    // each group in its loaded order.
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && !dynamic_cast<const CGGDatensatzVirtuell*>(netz.get()))
            netze.push_back(netz);
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && dynamic_cast<const CGGDatensatzVirtuell*>(netz.get()))
            netze.push_back(netz);
    for (const CNetzZeiger& netz : netze) {
        if (!netz)
            continue;
        ++schritt;
        if (log && log->ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (log)
            log->setze_fortschritt(static_cast<unsigned int>(schritt));
        // The bar has 100 steps and the list may be longer, so the counter starts again: network
        // 102 is shown as step 1.
        if (schritt > 100)
            schritt = 0;
        bool schreiben = false;
        // An id of -1 means the record is not tied to a row, so the table is asked by key whether
        // one exists.
        if (netz->fiddatenbank == -1) {
            netz->fschreibstatus = false;  // write status yes
            const std::optional<bool> vorhanden = ist_in_datenbank(netz);
            // No answer is not the same as not stored: writing now could create a second row for
            // the same key, so the network is left out and counted as an error.
            if (!vorhanden) {
                ++fehler;
                if (log)
                    log->setze_fehler();
                exp(E_SYNTAXFEHLER,
                    tr_netz("Fehler beim Export - Netz '%1': %2").arg(netztext(*netz), tr_netz(KEINE_ANTWORT_VOM_SERVER)),
                    log);
                continue;
            }
            if (!*vorhanden) {
                schreiben = true;
            } else if (modus == 2) {
                // The record takes over the id of the stored row, and the set flag lets the test
                // below choose it for writing. In the error branch the flag stays false, so that
                // network is passed over.
                netz->fschreibstatus = true;  // write status no
                netz->fiddatenbank = gibNetzID(netz->schluessel);
            } else {
                ++fehler;
                if (log)
                    log->setze_fehler();
                exp(E_SYNTAXFEHLER,
                    tr_netz("Fehler beim Export - Netz '%1' bereits in DB!").arg(netztext(*netz)), log);
            }
        }
        if (modus == 2 && netz->fschreibstatus)
            schreiben = true;
        if (!schreiben)
            continue;
        const auto* virtuell = dynamic_cast<const CGGDatensatzVirtuell*>(netz.get());
        // This works for a mother created in the same run too, because she was written earlier in
        // this loop and has her id by now.
        if (virtuell && virtuell->gib_mutternetz_id() == -1) {
            // Without its mother's id it would be stored as a real network.
            ++fehler;
            if (log)
                log->setze_fehler();
            exp(E_SYNTAXFEHLER,
                tr_netz("Fehler beim Export - virtuelles Netz '%1': Mutternetz nicht in DB").arg(netztext(*netz)),
                log);
            continue;
        }
        netz->fschreibstatus = false;
        // Has to be read before the write, which gives the record its id. A record that took over
        // an existing id in mode 2 does not count as new and keeps that id after a rollback.
        const bool war_neu = netz->fiddatenbank == -1;
        const CQString text = SchreibeNetz(netz, strukturupdate, true);
        if (!text.isEmpty()) {
            ++fehler;
            if (log)
                log->setze_fehler();
            exp(E_SYNTAXFEHLER, text, log);
            // In a client the networks stored before are already final, so the loop goes on with
            // the next one. Here they share one transaction, and a single failure ends the export.
            if (!ueber_server) {
                // Nothing of this export stays in the table.
                zurueckgenommen = true;
                break;
            }
            continue;
        }
        if (war_neu)
            neu_angelegt.push_back(netz);
        ++geschrieben;
    }
    // A cancelled run comes here as well, so the networks written before the cancel are committed.
    // A failed commit is handled like a failed write.
    if (!ueber_server && !zurueckgenommen && !transaktion.bestaetige())
        zurueckgenommen = true;
    if (zurueckgenommen) {
        transaktion.verwirf();
        // Without this the records would carry ids of rows that do not exist, and the next export
        // would no longer treat them as new.
        for (const CNetzZeiger& netz : neu_angelegt)
            netz->fiddatenbank = -1;
        // If five networks were written and the sixth fails, this reports five as not stored, and
        // the closing line then gives 0 networks and one error.
        if (geschrieben > 0)
            exp(E_SYNTAXFEHLER,
                tr_netz("Export in DB zurückgenommen: %1 Netz(e) nicht gespeichert").arg(geschrieben), log);
        geschrieben = 0;
    }
    if (log && !abgebrochen && !log->ist_abgebrochen())
        log->setze_fortschritt(100u);
    if (fehler == 0)
        exp(E_INFO, tr_netz("Export in DB: %1 Netz(e)").arg(geschrieben), log);
    else
        exp(E_INFO, tr_netz("Export in DB: %1 Netz(e) Fehler: %2").arg(geschrieben).arg(fehler), log);
}

}  // namespace CImport
