#include "zevav/db/stoerungsliste_lesen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/auftraege_db.h"
#include "zevav/db/einbrueche_db.h"
#include "zevav/db/fehlerort_zeilen.h"
#include "zevav/db/langtexte.h"
#include "zevav/db/unterdaten_select.h"
#include "zevav/db/vu_zeilen.h"
#include "zevav/db/stoerung_lesen.h"
#include "zevav/db/temptabellen.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <QCoreApplication>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <set>

namespace CImport {

namespace {

constexpr unsigned int kFeid = 334;
constexpr unsigned int kVuid = 396;
constexpr const char* kSchutzRid = "ei_sz_i_rid";

QString tr_liste(const char* text) { return QCoreApplication::translate("CImport", text); }

bool ist_auswertungsvariante() { return gib_kundenversion() == 92; }

// Either selection flag of the database object.
bool hat_auswahl()
{
    const CDataBase* t = gib_temp_tabellen();
    return t && (t->filter_tmp() || t->filter_hilfstabelle());
}

bool kennt_groesse()
{
    const CCDataBase* db = CIDataBase::gib_datenbank();
    return db && db->kennt_abfragegroesse();
}

using CUhr = std::chrono::steady_clock;

// Charges one statement that started at anfang to the import statistics
// (the waiting time in milliseconds: the wall clock, since the database
// works in another process).
void buche(CUhr::time_point anfang)
{
    SImportStatistik& statistik = gib_importstatistik();
    statistik.db_wartezeit +=
        std::chrono::duration_cast<std::chrono::milliseconds>(CUhr::now() - anfang).count();
    ++statistik.sql_anweisungen;
}

// Without values the statement runs as it is; with values prepared and bound.
std::unique_ptr<CSqlAbfrage> fuehre_gezaehlt_aus(const CQString& sql, const CSqlFelder* werte = nullptr)
{
    const CUhr::time_point anfang = CUhr::now();
    auto abfrage = werte && werte->gib_anzahl() > 0
                       ? std::make_unique<CSqlAbfrage>(sql, *werte, CIDataBase::gib_datenbank(), true)
                       : std::make_unique<CSqlAbfrage>(sql, CIDataBase::gib_datenbank(), true);
    buche(anfang);
    return abfrage;
}

// Without result sizes of the driver: the table's rows into anzahl
// (gebucht: charged to the statistics); false when there is nothing to read
// or the count failed. With result sizes anzahl stays -1.
bool zaehle_vorab(unsigned int tabelle, bool gebucht, int& anzahl)
{
    anzahl = -1;
    if (kennt_groesse())
        return true;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db)
        return false;
    const CUhr::time_point anfang = CUhr::now();
    anzahl = db->gib_anzahl_records(CIDataBase::gib_tabellenname(tabelle), false, CQString());
    if (gebucht)
        buche(anfang);
    return anzahl >= 1;
}

void batchmeldung(const char* kontext, const QString& text)
{
    protokolliere_meldung(2, funktion_klasse(), CQString(kontext), CQString(text));
}

// The two lines after an exception ended a loop or pass.
void melde_abbruch(CQLogBase* log, const char* name, const QString& lesefehler)
{
    if (log)
        log->setze_fehler();
    batchmeldung(name, lesefehler);
    batchmeldung(name, tr_liste("ACHTUNG - Einlesen der Störungen abgebrochen !"));
}

enum class EZeile { Weiter, Gefunden, Ende };

struct SSchleife {
    const char* name;
    const char* titel;
    QString satzname;
    bool anzahl_bekannt;  // the reading line shows the expected count
    CQString tabelle;
    int fehlerwert;
    const char* lesefehler;
    bool id_merken;
    bool nur_gueltige_zaehlen;
    bool unbekannte_weitergeben;
};

// The shared read loop; zeile handles one valid row.
int lies_schleife(const SSchleife& art, const CQString& sql, int anzahl, CQLogBase* log,
                  const std::function<EZeile(QSqlQuery&)>& zeile, const CSqlFelder* werte = nullptr)
{
    const bool sel = hat_auswahl();
    const bool gross = kennt_groesse();
    int max = anzahl;
    if (!gross && !sel)
        max = -1;
    if (log) {
        log->neue_textzeile(CQString(tr_liste(art.titel)), 0);
        log->setze_fortschritt(0);
    }
    std::unique_ptr<CSqlAbfrage> abfrage = fuehre_gezaehlt_aus(sql, werte);
    if (!abfrage->isActive()) {
        if (log)
            log->setze_fehler();
        if (werte)
            CIDataBase::melde_sql_fehler(*abfrage, sql, *werte, funktion_klasse(), CQString(art.name),
                                         art.tabelle);
        else
            CIDataBase::melde_sql_fehler(*abfrage, sql, funktion_klasse(), CQString(art.name),
                                         art.tabelle);
        return art.fehlerwert;
    }
    if (gross)
        max = abfrage->size();
    else if (anzahl != 0)
        max = anzahl;
    if (max == 0)
        return 0;
    if (anzahl != 0) {
        const bool bekannt = art.anzahl_bekannt && max != -1;
        const QString text = bekannt
            ? tr_liste("%1 einlesen (%2) ...").arg(art.satzname).arg(max)
            : tr_liste("%1 einlesen  ...").arg(art.satzname);
        if (max == -1)
            max = 100;
        if (log) {
            log->neue_textzeile(CQString(text), 0);
            log->setze_gesamtschritte(static_cast<unsigned int>(max));
        }
    }

    int zeilen = 0;
    int gelesen = 0;
    CQString id_text;
    bool abgebrochen = false;
    try {
        while (abfrage->next()) {
            if (log && log->ist_abgebrochen())
                break;
            if (!art.nur_gueltige_zaehlen) {
                ++zeilen;
                if (log)
                    log->setze_fortschritt(zeilen);
            }
            if (!abfrage->isValid())
                continue;
            if (art.nur_gueltige_zaehlen) {
                ++zeilen;
                if (log)
                    log->setze_fortschritt(zeilen);
            }
            if (art.id_merken)
                id_text = CIDataBase::gib_sql_wert(abfrage->value(0));
            const EZeile ergebnis = zeile(*abfrage);
            if (ergebnis == EZeile::Ende)
                break;
            if (ergebnis == EZeile::Gefunden)
                ++gelesen;
        }
    } catch (CFehlerBasis& fehler) {
        fang_lese_fehler(fehler, art.name, __LINE__, abgebrochen);
    } catch (const std::exception& e) {
        fang_lese_std(e, art.name, __LINE__, abgebrochen);
    } catch (...) {
        fang_lese_alles(art.name, __LINE__, abgebrochen);
        if (art.unbekannte_weitergeben)
            throw;
    }
    if (abgebrochen)
        melde_abbruch(log, art.name, tr_liste(art.lesefehler).arg(zeilen).arg(id_text));
    return gelesen;
}

SSchleife unterschleife(const char* name, const char* titel, QString satzname, CQString tabelle,
                        const char* lesefehler, bool weitergeben)
{
    const bool basis = ist_auswertungsvariante();
    return SSchleife{name,  titel,      std::move(satzname), kennt_groesse(), std::move(tabelle),
                     0,     lesefehler, !basis,              false,           weitergeben};
}

// A sub-record pass: count when needed, build the statement, run the loop.
int lies_durchgang(CQLogBase* log, unsigned int tabelle, const CQString& select,
                   const CQString& ordnung, int (*schleife)(const CQString&, int, CQLogBase*))
{
    if (log)
        log->setze_fortschritt(0);
    int anzahl = -1;
    if (!zaehle_vorab(tabelle, true, anzahl))
        return 0;
    const CQString sql(select + QStringLiteral(" ORDER BY %1;").arg(ordnung));
    const int ergebnis = schleife(sql, anzahl, log);
    return ergebnis > 0 ? ergebnis : 0;
}

// A pass over the faults in memory.
int lies_je_stoerung(CQLogBase* log, const char* name, unsigned int tabelle, const char* titel,
                     const char* lesefehler, void (*lies)(CStoerung&))
{
    if (log)
        log->setze_fortschritt(0);
    int anzahl = -1;
    if (!zaehle_vorab(tabelle, false, anzahl))
        return 0;
    if (log) {
        log->neue_textzeile(CQString(tr_liste(titel)), 0);
        log->setze_fortschritt(0);
        log->setze_gesamtschritte(static_cast<unsigned int>(anzahl));
    }
    int stoerungen = 0;
    bool abgebrochen = false;
    try {
        // A copy: a read must not disturb the walk.
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        for (CStoerung* s : alle) {
            ++stoerungen;
            if (s)
                lies(*s);
            if (log)
                log->setze_fortschritt(stoerungen);
        }
    } catch (CFehlerBasis& fehler) {
        fang_lese_fehler(fehler, name, __LINE__, abgebrochen);
    } catch (const std::exception& e) {
        fang_lese_std(e, name, __LINE__, abgebrochen);
    } catch (...) {
        fang_lese_alles(name, __LINE__, abgebrochen);
    }
    if (abgebrochen)
        melde_abbruch(log, name, tr_liste(lesefehler).arg(stoerungen));
    return stoerungen;
}

}  // namespace

int readStoerungloop(CQLogBase* log, const CQString& sql, bool* lies_alles, int anzahl)
{
    return readStoerungloop(log, sql, CSqlFelder(), lies_alles, anzahl);
}

int readStoerungloop(CQLogBase* log, const CQString& sql, const CSqlFelder& werte, bool* lies_alles,
                     int anzahl)
{
    const bool basis = ist_auswertungsvariante();
    const SSchleife art{"readStoerungloop",
                        QT_TRANSLATE_NOOP("CImport", "Störungen abfragen  ..."),
                        basis ? QStringLiteral("Basis-Störungen") : tr_liste("Störungen"),
                        true,
                        CIDataBase::gib_tabellenname(edbt_stoe),
                        -1,
                        QT_TRANSLATE_NOOP("CImport", "Lesefehler nach Störungs-Datensatz Nr. %1 (ID=%2)"),
                        true,
                        true,
                        false};
    const bool listenmodus = lies_alles ? *lies_alles : true;
    int zeilen = 0;
    return lies_schleife(art, sql, anzahl, log, [&](QSqlQuery& abfrage) {
        ++zeilen;
        bool gefunden = false;
        CQString fehler;
        if (basis) {
            CSt_base* satz = nullptr;
            fehler = leseSt_base(abfrage, gefunden, satz);
            if (!gefunden)
                return EZeile::Ende;
        } else {
            CStoerung* satz = nullptr;
            bool gelockt = false;
            int a = 0;
            int b = 0;
            fehler = leseStoerungPrivat(abfrage, gefunden, gelockt, a, b, satz, listenmodus);
        }
        if (!fehler.isEmpty()) {
            if (log)
                log->setze_fehler();
            batchmeldung("readStoerungloop",
                         tr_liste("Lesefehler Störungs-Datensatz Nr. %1").arg(zeilen));
            batchmeldung("readStoerungloop", fehler);
        }
        return gefunden ? EZeile::Gefunden : EZeile::Weiter;
    }, &werte);
}

int readFEloop(const CQString& sql, int anzahl, CQLogBase* log)
{
    const bool basis = ist_auswertungsvariante();
    const SSchleife art = unterschleife(
        "readFEloop", QT_TRANSLATE_NOOP("CImport", "Fehlerorte abfragen  ..."),
        basis ? QStringLiteral("Basis-Fehlerorte") : tr_liste("Fehlerorte"),
        CIDataBase::gib_tabellenname(edbt_fehl),
        QT_TRANSLATE_NOOP("CImport", "Lesefehler nach Fehlerort Nr. %1 (ID=%2)"), false);
    return lies_schleife(art, sql, anzahl, log, [&](QSqlQuery& abfrage) {
        bool gefunden = false;
        if (basis) {
            leseFEBasisZeile(abfrage, gefunden);
            return gefunden ? EZeile::Gefunden : EZeile::Ende;
        }
        CStoerung* stoerung = nullptr;
        leseFEZeile(abfrage, gefunden, stoerung, true);
        return gefunden ? EZeile::Gefunden : EZeile::Weiter;
    });
}

int readVUloop(const CQString& sql, int anzahl, CQLogBase* log)
{
    const bool basis = ist_auswertungsvariante();
    const SSchleife art = unterschleife(
        "readVUloop", QT_TRANSLATE_NOOP("CImport", "Versorgungsunterbrechungen abfragen  ..."),
        basis ? QStringLiteral("Basis-Versorgungsunterbrechungen")
              : tr_liste("Versorgungsunterbrechungen"),
        CIDataBase::gib_tabellenname(edbt_vu),
        QT_TRANSLATE_NOOP("CImport", "Lesefehler nach VU Nr. %1 (ID=%2)"), true);
    std::set<CStoerung*> gefuellt;
    const auto markiere = [&gefuellt] {
        for (CStoerung* s : gefuellt)
            s->setze_datengelesen(true);
    };
    const int gelesen = lies_schleife(art, sql, anzahl, log, [&](QSqlQuery& abfrage) {
        bool gefunden = false;
        if (basis) {
            leseVUBasisZeile(abfrage, gefunden);
            return gefunden ? EZeile::Gefunden : EZeile::Ende;
        }
        CStoerung* stoerung = nullptr;
        leseVUZeile(abfrage, gefunden, stoerung, true);
        if (gefunden && stoerung)
            gefuellt.insert(stoerung);
        return gefunden ? EZeile::Gefunden : EZeile::Weiter;
    });
    markiere();
    return gelesen;
}

int readSchutzloop(const CQString& sql, int anzahl, CQLogBase* log)
{
    const CDBDatenstruktur* struktur =
        gib_zevav_datenbank() ? gib_zevav_datenbank()->gib_datenstruktur() : nullptr;
    SSchleife art{"readSchutzloop",
                  QT_TRANSLATE_NOOP("CImport", "Schalt- und Schutzzeiten abfragen  ..."),
                  tr_liste("Schalt- und Schutzzeiten"),
                  kennt_groesse(),
                  struktur ? CIDataBase::gib_tabellenname(e_t_schutz) : CQString("?"),
                  0,
                  QT_TRANSLATE_NOOP("CImport", "Lesefehler nach Schutz Nr. %1 (ID=%2)"),
                  true,
                  false,
                  true};
    return lies_schleife(art, sql, anzahl, log, [&](QSqlQuery& abfrage) {
        bool gefunden = false;
        CStoerung* stoerung = nullptr;
        lese_schutz_zeile(abfrage, gefunden, stoerung, true);
        return gefunden ? EZeile::Gefunden : EZeile::Weiter;
    });
}

int readFEmain(CQLogBase* log)
{
    return lies_durchgang(log, edbt_fehl, selectFE(false, -1), CIDataBase::gib_spaltenname_fehl(kFeid),
                          &readFEloop);
}

int readVUmain(CQLogBase* log)
{
    return lies_durchgang(log, edbt_vu, selectVU(false, -1), CIDataBase::gib_spaltenname_vu(kVuid),
                          &readVUloop);
}

int readSchutzmain(CQLogBase* log)
{
    CIDataBase* zevav = gib_zevav_datenbank();
    const CDBDatenstruktur* struktur = zevav ? zevav->gib_datenstruktur() : nullptr;
    const CDBTabelle* tabelle = struktur ? struktur->gib_tabelle(e_t_schutz) : nullptr;
    // Without the protection table in the description there is nothing to read.
    if (!tabelle)
        return 0;
    const unsigned int rid = zevav->gib_enumerator(CQString(kSchutzRid));
    return lies_durchgang(log, e_t_schutz, selectSchutz(), tabelle->gib_spaltenname(rid),
                          &readSchutzloop);
}

int readSEmain(CQLogBase* log)
{
    return lies_je_stoerung(log, "readSEmain", e_t_spannungseinbruch,
                            QT_TRANSLATE_NOOP("CImport", "Spannungseinbrüche abfragen  ..."),
                            QT_TRANSLATE_NOOP("CImport", "Lesefehler nach Spannungseinbruch (ID=%1)"),
                            &lese_spannungseinbrueche);
}

int readMeldungenmain(CQLogBase* log)
{
    return lies_je_stoerung(log, "readMeldungenmain", edbt_stoe,
                            QT_TRANSLATE_NOOP("CImport", "Meldungen abfragen  ..."),
                            QT_TRANSLATE_NOOP("CImport", "Lesefehler nach Störung (ID=%1)"),
                            &lese_meldungen);
}

}  // namespace CImport
