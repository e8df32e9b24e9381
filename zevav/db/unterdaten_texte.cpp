// Remark and force-majeure text passes of the fault-list read.
#include "zevav/db/unterdaten_texte.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/langtexte.h"
#include "zevav/db/persistenz_register.h"

#include <QCoreApplication>

#include <ctime>
#include <exception>

namespace CImport {

namespace {

QString tr_import(const char* text) { return QCoreApplication::translate("CImport", text); }

using FLeser = CQString (*)(QSqlQuery&, bool&, CStoerung*&, bool);

struct SLeseschleife {
    const char* name;
    const char* titel;
    const char* zeile_mit_anzahl;
    const char* zeile;
    const char* lesefehler;
    const char* abbruch;
    bool mit_bericht;  // the two closing lines also go to the batch report
    FLeser leser;
};

const SLeseschleife kBemerkungen{
    "readBLloop",
    QT_TRANSLATE_NOOP("CImport", "Bemerkungen abfragen  ..."),
    QT_TRANSLATE_NOOP("CImport", "Bemerkungen einlesen  (%1) ..."),
    QT_TRANSLATE_NOOP("CImport", "Bemerkungen einlesen  ..."),
    QT_TRANSLATE_NOOP("CImport", "Lesefehler nach Störungs-Datensatz Nr. %1 (ID=%2)"),
    QT_TRANSLATE_NOOP("CImport", "ACHTUNG - Einlesen der Störungen abgebrochen !"),
    true,
    &leseBLZeile};

const SLeseschleife kTexteHG{
    "readHGloop",
    QT_TRANSLATE_NOOP("CImport", "Texte zur HG abfragen  ..."),
    QT_TRANSLATE_NOOP("CImport", "Texte HG einlesen  (%1) ..."),
    QT_TRANSLATE_NOOP("CImport", "Texte HG einlesen  ..."),
    QT_TRANSLATE_NOOP("CImport", "Lesefehler nach HG-Datensatz Nr. %1 (ID=%2)"),
    QT_TRANSLATE_NOOP("CImport", "ACHTUNG - Einlesen der Texte zu HG abgebrochen !"),
    false,
    &leseHGZeile};

void zaehle_anweisung(std::clock_t beginn)
{
    SImportStatistik& statistik = gib_importstatistik();
    statistik.db_wartezeit += static_cast<int64_t>(std::clock() - beginn);
    statistik.sql_anweisungen += 1;
}

void schreibe_abbruch(const SLeseschleife& art, const CQString& text)
{
    if (art.mit_bericht)
        protokolliere_mit_berichtszeile(2, kurzausgabe_klasse(), CQString(art.name), text);
    else
        protokolliere_meldung(2, kurzausgabe_klasse(), CQString(art.name), text);
}

int lies(const SLeseschleife& art, const CQString& sql, int anzahl, const CQString& tabelle,
         CQLogBase* log)
{
    CCDataBase* verbindung = CIDataBase::gib_datenbank();
    if (!verbindung)
        return 0;
    // No selection of the fault list is known here: 0 counts as unknown.
    const bool gross = verbindung->kennt_abfragegroesse();
    int hoechstens = gross ? anzahl : -1;
    if (log) {
        log->neue_textzeile(CQString(tr_import(art.titel)), 0);
        log->setze_fortschritt(0u);
    }
    const std::clock_t beginn = std::clock();
    CSqlAbfrage abfrage(sql, verbindung, true);
    zaehle_anweisung(beginn);
    if (!abfrage.isActive()) {
        if (log)
            log->setze_fehler();
        CIDataBase::melde_sql_fehler(abfrage, sql, kurzausgabe_klasse(), CQString(art.name),
                                     tabelle);
        return 0;
    }
    if (gross)
        hoechstens = abfrage.size();
    else if (anzahl != 0)
        hoechstens = anzahl;
    if (hoechstens == 0)
        return 0;
    if (anzahl != 0) {
        const CQString zeile(gross ? tr_import(art.zeile_mit_anzahl).arg(hoechstens)
                                   : tr_import(art.zeile));
        if (hoechstens == -1)
            hoechstens = 100;
        if (log) {
            log->neue_textzeile(zeile, 0);
            log->setze_gesamtschritte(static_cast<unsigned int>(hoechstens));
        }
    }

    int zeilen = 0;
    int gelesen = 0;
    CQString id_text;
    bool fehler = false;
    try {
        while (abfrage.next()) {
            if (log && log->ist_abgebrochen())
                break;
            ++zeilen;
            if (log)
                log->setze_fortschritt(static_cast<unsigned int>(zeilen));
            if (!abfrage.isValid())
                continue;
            id_text = CIDataBase::gib_sql_wert(abfrage.value(0));
            bool gefunden = false;
            CStoerung* stoerung = nullptr;
            art.leser(abfrage, gefunden, stoerung, true);
            if (gefunden)
                ++gelesen;
        }
    } catch (CFehlerBasis& f) {
        fang_lese_fehler(f, art.name, __LINE__, fehler);
    } catch (const std::exception& e) {
        fang_lese_std(e, art.name, __LINE__, fehler);
    } catch (...) {
        fang_lese_alles(art.name, __LINE__, fehler);
    }
    if (fehler) {
        if (log)
            log->setze_fehler();
        schreibe_abbruch(art, CQString(tr_import(art.lesefehler).arg(zeilen).arg(id_text)));
        schreibe_abbruch(art, CQString(tr_import(art.abbruch)));
    }
    return gelesen;
}

// A pass: the fault table counted when the driver gives no result sizes.
int lies_durchgang(const CQString& sql_ohne_ende, int (*schleife)(const CQString&, int, CQLogBase*),
                   CQLogBase* log)
{
    CCDataBase* verbindung = CIDataBase::gib_datenbank();
    if (!verbindung)
        return 0;
    if (log)
        log->setze_fortschritt(0u);
    int anzahl = -1;
    if (!verbindung->kennt_abfragegroesse()) {
        const std::clock_t beginn = std::clock();
        anzahl = verbindung->gib_anzahl_records(CIDataBase::gib_tabellenname(edbt_stoe), false,
                                                CQString());
        zaehle_anweisung(beginn);
        if (anzahl < 1)
            return 0;
    }
    const int gelesen = schleife(CQString(sql_ohne_ende + QStringLiteral(" ;")), anzahl, log);
    return gelesen > 0 ? gelesen : 0;
}

}  // namespace

int readBLmain(CQLogBase* log) { return lies_durchgang(selectBL(), &readBLloop, log); }

int readHGmain(CQLogBase* log) { return lies_durchgang(selectHG(), &readHGloop, log); }

int readBLloop(const CQString& sql, int anzahl, CQLogBase* log)
{
    return lies(kBemerkungen, sql, anzahl, CIDataBase::gib_tabellenname(edbt_stoe), log);
}

int readHGloop(const CQString& sql, int anzahl, CQLogBase* log)
{
    CIDataBase* db = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    if (!struktur || !struktur->hat_tabelle(e_t_texthg))
        return 0;
    return lies(kTexteHG, sql, anzahl, struktur->gib_tabellenname(e_t_texthg), log);
}

}  // namespace CImport
