/*
 * Turns the rows of an Excel or CSV file into network records in memory. ImpNetzExcel checks the
 * required columns, then hands the row import and the save as callbacks to the shared import run.
 * importiere_netze_excel builds each row's key, adds the region and site prefix, looks the key up
 * and, by import mode, skips, renames or updates a network that exists; the other cells then reach
 * the record through wende_an. The key must be final before the lookup, since the duplicate test
 * and the new record both use it. The job registers itself at library load.
 */
#include "zevav/db/netz_excel_import.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/excel_werte.h"
#include "zevav/db/importthread.h"
#include "zevav/db/netz_lesen.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/schadennummern.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzpruefung.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <functional>
#include <map>

namespace {

// The context is given by hand because these are free functions; it must stay "CImport" for the
// translations stored under that context to be found.
QString tr_nx(const char* text) { return QCoreApplication::translate("CImport", text); }

const char* const JOB = "ImpNetzExcel";
const char* const ZEILEN = "importiere_netze_excel";

using namespace CImport::excel;

void melde(int typ, const char* quelle, const QString& text, CQLogBase* ziel)
{
    protokolliere_meldung(typ, funktion_klasse(), CQString(quelle), CQString(text), ziel);
}

// These columns are already part of the row's key, perhaps with a prefix or a new name. wende_an
// has no rule for them, so without this test every row would report them as attributes that cannot
// be assigned.
bool ist_schluesselfeld(const QString& feld)
{
    return feld == QLatin1String("edbn_jahr") || feld == QLatin1String("edbn_evunummer") ||
           feld == QLatin1String("edbn_netz_nr") || feld == QLatin1String("edbn_XU");
}

// How a column's text becomes a value of the record's lists.
enum class EArt { einfach, ganz, janein };

// A yes/no cell becomes 1.0 or 0.0, because the setters of the value lists take a double whatever
// the column holds. Counts go through ganzzahl, and everything else is read as a decimal number.
double als_wert(EArt art, const CQString& text)
{
    switch (art) {
    case EArt::ganz: return ganzzahl(text);
    case EArt::janein: return ist_ja_text(text) ? 1.0 : 0.0;
    case EArt::einfach: break;
    }
    return dezimal_ohne_komma(text);
}

using FSetzer = std::function<void(CGGDatensatz&, double)>;
struct SWertspalte {
    EArt art;
    FSetzer setze;
};

// The columns that go into the value lists of the full record.
const std::map<QString, SWertspalte>& wertspalten()
{
    // Built once on first use and constant afterwards. A new value column needs only an entry
    // here; wende_an finds it by its identifier.
    static const std::map<QString, SWertspalte> spalten = [] {
        std::map<QString, SWertspalte> m;
        const auto liste = [&](const char* feld, EArt art, void (CGGDatensatz::*setzer)(int, double), int k) {
            // The setter and its list index are captured by value, because the stored function
            // outlives both this helper and the loops that call it. The later call supplies only
            // the record and the number.
            m[QLatin1String(feld)] = {art, [setzer, k](CGGDatensatz& n, double w) { (n.*setzer)(k, w); }};
        };
        using N = CGGDatensatz;
        liste("edbn_unenn", EArt::einfach, &N::setze_vdn_netzwert, 0);
        liste("edbn_anz_kunden", EArt::ganz, &N::setze_vdn_netzwert, 2);
        liste("edbn_anz_haus", EArt::ganz, &N::setze_vdn_netzwert, 4);
        liste("edbn_anz_verteiler", EArt::ganz, &N::setze_vdn_netzwert, 5);
        liste("edbn_anz_kunden_wv", EArt::ganz, &N::setze_vdn_netzwert, 6);
        liste("edbn_anz_lvabgaenge", EArt::ganz, &N::setze_vdn_netzwert, 7);
        liste("edbn_industrienetz", EArt::janein, &N::setze_vdn_netzwert, 8);
        liste("edbn_anz_netze", EArt::ganz, &N::setze_vdn_schutzwert, 4);
        liste("edbn_einfachleitung", EArt::einfach, &N::setze_vdn_freileitungwert, 0);
        liste("edbn_trasse_mfl", EArt::einfach, &N::setze_vdn_freileitungwert, 1);
        liste("edbn_mehrfachleitung", EArt::einfach, &N::setze_vdn_freileitungwert, 2);
        const char* const kabel[] = {"edbn_pvc_kabel",           "edbn_pe_kabel",
                                     "edbn_vpe_kabel",           "edbn_oel_kabel",
                                     "edbn_masse_kabel",         "edbn_gasinnendruck_kabel",
                                     "edbn_gasaussendruck_kabel", "edbn_sonstige_kabel"};
        // The position in the array is the list index: edbn_pvc_kabel goes to index 0 and
        // edbn_sonstige_kabel to index 7. Reordering the names would store lengths under the wrong
        // cable type.
        for (int k = 0; k < 8; ++k) liste(kabel[k], EArt::einfach, &N::setze_vdn_kabelisolierungwert, k);
        liste("edbn_anz_muffen", EArt::ganz, &N::setze_vdn_kabelisolierungwert, 10);
        liste("edbn_anz_endverschluesse", EArt::ganz, &N::setze_vdn_kabelisolierungwert, 11);
        // Station types and their bays share the type numbers.
        const struct {
            const char* typ;
            int k;
        } stationen[] = {{"s_schaltanlage_sonstige", 0}, {"2_freiluftschaltanlage", 1},
                         {"5_innenraumschaltanlage_offen", 2}, {"6_innenraumschaltanlage_metallgekapselt", 3},
                         {"7_schaltanlage", 4}, {"8_ringkabelfeld", 5}, {"el_einbaustation", 7},
                         {"eg_einbaustation", 8}, {"gl_gebaeudestation", 10}, {"gg_gebaeudestation", 11},
                         {"kl_kompaktstation", 13}, {"kg_kompaktstation", 14}, {"m_maststation", 15},
                         {"t_sonstige_ortsnetzstation", 16}};
        for (const auto& s : stationen) {
            // The temporary Latin-1 text lives until the end of this call, and liste copies it
            // into the map key, so no dangling pointer is kept. For example, "8_ringkabelfeld"
            // yields edbn_s_8_ringkabelfeld for the station count and edbn_fs_8_ringkabelfeld for
            // the bays, both with index 5.
            liste(QStringLiteral("edbn_s_%1").arg(QLatin1String(s.typ)).toLatin1().constData(), EArt::ganz,
                  &N::setze_vdn_stationstypwert, s.k);
            // Copied out of the local table so that the stored function holds the number itself
            // and not a reference into an array that is gone after the build.
            const int k = s.k;
            m[QStringLiteral("edbn_fs_%1").arg(QLatin1String(s.typ))] = {
                EArt::ganz, [k](CGGDatensatz& n, double w) { n.setze_vdn_feldwert(1, k, w); }};
        }
        liste("edbn_s_u_kunden_station", EArt::ganz, &N::setze_vdn_stationstypwert, 20);
        liste("edbn_summe_leistungsschalter", EArt::ganz, &N::setze_vdn_leistungsschalterwert, 8);
        liste("edbn_trennschalter", EArt::ganz, &N::setze_vdn_trennschalterwert, 1);
        liste("edbn_fahrwagenanlage", EArt::ganz, &N::setze_vdn_trennschalterwert, 4);
        liste("edbn_netztransformator", EArt::ganz, &N::setze_vdn_transformatorwert, 5);
        liste("edbn_leistung_netztransformator", EArt::einfach, &N::setze_vdn_scheinleistungwert, 5);
        liste("edbn_leistung_kundentransformator", EArt::einfach, &N::setze_vdn_scheinleistungwert, 13);
        liste("edbn_leistung_kuppeltrafo", EArt::einfach, &N::setze_vdn_scheinleistungwert, 16);
        liste("edbn_leistung_wv", EArt::einfach, &N::setze_vdn_scheinleistungwert, 17);
        return m;
    }();
    return spalten;
}

// The column rule of one entry; false when the identifier has none.
bool wende_an(CGGDatensatzBasis& netz, const QString& feld, const CQString& wert, bool anhaengen)
{
    const auto ist = [&](const char* name) { return feld == QLatin1String(name); };
    // Region and site were already used for the number prefix and the site of the record. They
    // count as handled here, otherwise the caller would report them as unassigned.
    if (ist("reg_s_key") || ist("sort_s_key")) return true;
    if (ist("edbn_namelock")) netz.setze_userletzteaenderung(wert);
    else if (ist("edbn_crenam")) netz.setze_userersteaenderung(wert);
    else if (ist("edbn_aenderung")) netz.setze_zeitletzteaenderung(CZeitVDN(wert));
    else if (ist("edbn_credat")) netz.setze_zeitersteaenderung(CZeitVDN(wert));
    else if (ist("edbn_schema")) netz.setze_schema(static_cast<uint32_t>(ganzzahl(wert)));
    else if (ist("edbn_XL") || ist("edbn_XS") || ist("edbn_XE")) {
        // Only that part of the record's key changes.
        CSchluessel schluessel = netz.gib_schluessel_wert();
        const std::string code = wert.toStdString();
        if (ist("edbn_XL")) schluessel.netzart = gib_vdn_netzart(code);
        else if (ist("edbn_XS")) schluessel.sternpunkt = gib_vdn_sternpunkt(code);
        else schluessel.erdschluss = gib_vdn_erdschluss(code);
        netz.setze_schluessel(schluessel);
    }
    else if (ist("edbn_Coment")) {
        // Only the full record has a comment. For a base record the cell is dropped, yet the
        // column still counts as known, so no message appears. With anhaengen the old comment is
        // passed on for the new text to be joined to it.
        if (auto* voll = dynamic_cast<CGGDatensatz*>(&netz))
            voll->setze_kommentar(angehaengt(voll->gib_kommentar(), wert, anhaengen));
    }
    else {
        const auto it = wertspalten().find(feld);
        if (it == wertspalten().end()) return false;
        // As with the comment, a base record has no value lists: the value is dropped and the
        // column still counts as known.
        if (auto* voll = dynamic_cast<CGGDatensatz*>(&netz)) it->second.setze(*voll, als_wert(it->second.art, wert));
    }
    return true;
}

// The region and site prefix of the network number: region key R and site
// key S, unless the number already starts with or holds them.
QString netzpraefix(const QString& nummer, const QString& region, const QString& standort)
{
    // With region R and site S, number 12 gets the prefix "R_S_", and a number "R_S_12" gets none,
    // so importing the same file again does not prefix twice. Without a region, 12 gets "S_". The
    // caller puts the result in front of the number.
    QString praefix;
    if (!region.isEmpty()) {
        if (!nummer.startsWith(region + QLatin1Char('_'))) praefix = region + QLatin1Char('_');
        if (!nummer.contains(standort + QLatin1Char('_'))) praefix += standort + QLatin1Char('_');
    } else if (!nummer.startsWith(standort + QLatin1Char('_'))) {
        praefix = standort + QLatin1Char('_');
    }
    return praefix;
}

}  // namespace

namespace CImport {

void ImpNetzExcel(CCBaseLog* log, const CQString& datei)
{
    if (log) log->setze_offen_halten();
    // The four columns make up the key. Without them no network can be created, so the job ends
    // before a row is read.
    if (!pruefe_excel_beschreibung(log, true, datei, JOB,
                                   {QStringLiteral("edbn_jahr"), QStringLiteral("edbn_evunummer"),
                                    QStringLiteral("edbn_netz_nr"), QStringLiteral("edbn_XU")},
                                   {tr_nx("Ohne diese Spalte ist ein Erzeugen eines Netzes nicht möglich!"),
                                    tr_nx("Entweder fehlt die Definition von %1 in der Konfigurationsdatei"),
                                    tr_nx("oder es fehlt die entsprechende Spalte in der Excel/CSV-Datei")}))
        return;
    // The first callback returns the counts of rows read and skipped, which fill %2 and %3 of the
    // result line; the second one saves the networks.
    fuehre_excel_import_aus(
        log, datei, JOB, tr_nx("Import aus %1 - gelesen: %2 Netze  - überlesen: %3 Netze"),
        [&] { return importiere_netze_excel(datei, log, log); }, [&] { ExpDBNetz(log, false); });
}

std::pair<int, int> importiere_netze_excel(const CQString& datei, CQLogBase* log, CCBaseLog* fenster)
{
    // The mode decides what happens to a row whose network is already in the table: 0 skips it, 1
    // imports it under a new number, 2 writes the row into the stored network. Rows with an
    // unknown key are created in each mode.
    const int modus = gib_netz_importmodus();
    schreibe_importkopf(fenster, log, ZEILEN, tr_nx("Importiere Netze aus %1").arg(datei),
                        tr_nx("Importieren von Netzen aus Excel-Datei"));
    CImportConfig* cfg = gib_importbeschreibung();
    if (!cfg) return {0, 0};

    int gelesen = 0;
    int ueberlesen = 0;
    const auto fehler = [&](const QString& text) { melde(3, ZEILEN, text, log); };
    // Whether the table knows the network: a client asks the server (no
    // answer: the row is skipped).
    bool ohne_antwort = false;
    // A failed request to the server returns false just like an unknown network, so the result
    // counts only after ohne_antwort has been tested. The flag is never cleared in here; the row
    // loop does that.
    const auto ist_in_db = [&ohne_antwort](const CSchluessel& k) {
        if (!ist_client_modus(CSessionVars::gib_instanz())) return istNetzVorhanden(k);
        bool vorhanden = false;
        if (!CDatenFassade::gib_instanz().istNetzVorhanden(k, vorhanden)) ohne_antwort = true;
        return vorhanden;
    };
    // Does the whole handling of a missing answer, message and count included, so the caller only
    // has to go on with the next row.
    const auto ohne_server = [&](const CSchluessel& k) {
        if (!ohne_antwort) return false;
        fehler(tr_nx("Netz %1: %2").arg(gib_netztext(k, CQString(), 3, false), tr_nx(KEINE_ANTWORT_VOM_SERVER)));
        ++ueberlesen;
        return true;
    };

    // Rows are read from the one below the header until the first empty one. With the header in
    // row 1 reading starts at row 2; a blank row 10 ends the import even if row 11 is filled.
    for (int n = cfg->gib_kopfzeile() + 1;; ++n) {
        cfg->lese_zeile(n);
        const CImportConfig::Werte werte = cfg->gib_zeilenwerte();
        if (werte.empty()) break;

        CSchluessel schluessel;
        bool still = false;
        const CQString pruefung = lies_zeilenschluessel(*cfg, "edbn", n, ZEILEN, log, true, schluessel, still);
        // A row marked still is passed over without a message from here and without being counted.
        if (still) continue;
        if (!pruefung.isEmpty()) {
            // These rows count neither as read nor as skipped.
            fehler(pruefung);
            continue;
        }

        const CQString region_key = cfg->gib_wert(CQString("reg_s_key"), CQString());
        const CQString standort_key = cfg->gib_wert(CQString("sort_s_key"), CQString());
        CStandort* standort = nullptr;
        if (!standort_key.isEmpty()) {
            if (!region_key.isEmpty()) {
                if (CRegion* region = CRegionen::gib_region(schluessel.evunummer, region_key))
                    standort = CStandorte::gib_standort(region, schluessel.evunummer, standort_key);
            } else {
                standort = CStandorte::gib_standort(nullptr, schluessel.evunummer, standort_key);
            }
            // The prefix is added only when the site was found. An unknown region or site leaves
            // the number as it stands in the file, and a new network then gets no site.
            if (standort) {
                const QString praefix = netzpraefix(schluessel.netz_nr, region_key, standort_key);
                if (!praefix.isEmpty()) schluessel.netz_nr = CQString(praefix + schluessel.netz_nr);
            }
        }

        CNetzZeiger netz;
        const QString netztext = gib_netztext(schluessel, CQString(), 3, false);
        // Cleared for each row, otherwise one missing answer would make all later rows count as
        // unanswered.
        ohne_antwort = false;
        const bool in_db = ist_in_db(schluessel);
        // Must come before in_db is used: without an answer in_db is false, and the row would
        // create a network that may already exist.
        if (ohne_server(schluessel)) continue;
        if (in_db) {
            if (modus == 0) {
                fehler(tr_nx("Netz %1 ist bereits in DB vorhanden!").arg(netztext));
                ++ueberlesen;
                continue;
            }
            if (modus == 1) {
                fehler(tr_nx("Netz %1 ist bereits in DB vorhanden!").arg(netztext));
                const CQString alt = schluessel.netz_nr;
                CSchluessel kandidat = schluessel;
                bool frei = true;
                // Puts a Z in front until the number is free: if 12 and Z12 are taken, the network
                // becomes ZZ12. The length is tested before the lookup, so a number of 50
                // characters already fails at the first Z. A missing answer also ends the loop and
                // is handled right after it.
                do {
                    kandidat.netz_nr = CQString(QLatin1Char('Z') + kandidat.netz_nr);
                    if (kandidat.netz_nr.size() > 50) {
                        frei = false;
                        break;
                    }
                } while (ist_in_db(kandidat) && !ohne_antwort);
                if (ohne_server(kandidat)) continue;
                if (!frei) {
                    fehler(tr_nx("Netz wird nicht importiert"));
                    ++ueberlesen;
                    continue;
                }
                fehler(tr_nx("Netz umbenennen:: %1 -> %2").arg(alt, kandidat.netz_nr));
                // From here on the row works with the new key, so neuesNetz creates the renamed
                // network and the stored one stays untouched.
                schluessel = kandidat;
            } else if (modus == 2) {
                // A network already in memory is changed directly; only one that is not loaded has
                // to be read from the table first.
                netz = gib_netzdaten_zu_schluessel(schluessel);
                if (!netz) {
                    // The stored network is read (in the server as well), so
                    // that the row changes its values and keeps the others.
                    bool gelockt = false;
                    bool geaendert = false;
                    const CQString text =
                        ist_server_modus(CSessionVars::gib_instanz())
                            ? o2_server_LeseNetz(schluessel, CZeitVDN(), false, gelockt, geaendert)
                            : LeseNetz(schluessel, CZeitVDN(), false, gelockt, geaendert);
                    if (!text.isEmpty()) {
                        fehler(text);
                        fehler(tr_nx("importiere_netze_excel::Fehler beim Lesen von Netz aus DB"));
                        ++ueberlesen;
                        continue;
                    }
                    // The read returns only an error text, so the network is fetched from memory
                    // by its key afterwards. If it is still not found, the code below creates a
                    // new record.
                    netz = gib_netzdaten_zu_schluessel(schluessel);
                }
                // A network another user edits is left alone.
                const CQString halter =
                    netz && netz->gib_iddatenbank() >= 0 && !ist_client_modus(CSessionVars::gib_instanz())
                        ? ist_netz_gelockt(netz->gib_iddatenbank())
                        : CQString();
                // A lock held by the user himself does not stop the import. In client mode no
                // holder is asked for, so the text stays empty and the row goes on.
                if (!halter.isEmpty() && halter != gib_anwender()) {
                    fehler(tr_nx("Netz %1 wird gerade von %2 bearbeitet und wird nicht importiert")
                               .arg(netztext, halter));
                    ++ueberlesen;
                    continue;
                }
            }
        }
        if (!netz) {
            // An error while creating one network is reported and turned into a null record, so
            // that it costs only this row and not the rest of the file.
            try {
                netz = CGGDatensaetze::neuesNetz(schluessel);
            } catch (CFehlerBasis& f) {
                f.melde(true);
                netz.reset();
            }
            // Only a new record gets the site; a network updated in mode 2 keeps the one it has.
            if (netz) netz->setze_standort(standort);
        }
        if (!netz) {
            fehler(tr_nx("Fehler beim Anlagen des Netzes %1 in DB!")
                       .arg(gib_netztext(schluessel, CQString(), 3, false)));
            ++ueberlesen;
            continue;
        }
        // Marked changed for the save.
        netz->setze_schreibschutz(false);

        for (const auto& eintrag : werte) {
            QString feld = eintrag.first.first;
            const CQString& text = eintrag.second;
            const bool anhaengen = feld.endsWith(QLatin1Char('+'));
            // A plus sign at the end of the column identifier asks for appending: "edbn_Coment+"
            // is treated as edbn_Coment with anhaengen set. The sign has to go before the lookup,
            // as the rules know only the plain names.
            if (anhaengen) feld = feld.left(feld.indexOf(QLatin1Char('+')));
            // An empty cell leaves the stored value alone; it does not clear it. In mode 2 this
            // keeps values the file does not supply.
            if (text.isEmpty() || ist_schluesselfeld(feld)) continue;
            // The guard sits around the single cell, so a code that cannot be read costs only its
            // own value and the other cells are still applied.
            try {
                if (!wende_an(*netz, feld, text, anhaengen))
                    fehler(tr_nx("Attribut %1 konnte nicht zugeordnet werden (Zeile %2).").arg(feld).arg(n));
            } catch (CFehlerBasis& f) {
                fehler(tr_nx("Fehler beim Auswerten der Exceldatei (Zeile %1)").arg(n));
                f.melde(true);
            }
        }
        QString meldungen;
        pruefe_netz(netz, meldungen);
        // A row counts as read even if some of its cells could not be assigned or evaluated; those
        // show up only as messages.
        ++gelesen;
        const QString zeile = tr_nx("Netz %1 gelesen").arg(netz->gib_text(3, false));
        if (fenster)
            fenster->schreibe_zeile(CQString(zeile), 0);
        else
            melde(5, ZEILEN, zeile, nullptr);
    }
    cfg->schliessen();
    // The event is posted, not sent, so the main window handles it later in its own event loop. Qt
    // takes ownership of the event object and deletes it.
    if (QWidget* haupt = gib_hauptwidget()) QCoreApplication::postEvent(haupt, new CMainWindowEvent(1));
    return {gelesen, ueberlesen};
}

bool importiere_struktur_excel(const CQString& datei)
{
    (void)datei;
    CQCat::gib_instanz()->error(CQString("importiere_struktur_excel() nicht implementiert"));
    return false;
}

bool ist_global_gelockt()
{
    CIDataBase* db = gib_zevav_datenbank();
    if (!db) return false;
    // Any text from gib_global_lock counts as locked; who holds the lock is not looked at here.
    return !db->gib_global_lock().isEmpty();
}

void registriere_netz_excel_import()
{
    registriere_vorgang(VORGANG_NETZE_EXCEL, [](SVorgangsAufruf& a) { ImpNetzExcel(a.log, a.datei); });
}

}  // namespace CImport

namespace {
// The comma expression runs the registration while the static objects are initialised. The
// constant itself only provides the place for that call.
const bool registriert = (CImport::registriere_netz_excel_import(), true);
}
