// The gas fault import from an Excel workbook or CSV file through the gas
// import description: one row per fault, damage and supply stage; the fault
// import mode decides what happens with a fault already stored.
#include "gas/db/cgasdatabase.h"
#include "gas/db/gas_importbeschreibung.h"
#include "sektor/sektor_importwerte.h"
#include "sektor/csektorimport.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/registrierung_gas.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "users/rechteseite/seitenhilfen.h"

#include <QCoreApplication>
#include <QDateTime>

#include <map>
#include <set>
#include <tuple>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CGasDataBase", text)); }

void melde(int typ, const CQString& text, CQLogBase* ziel = nullptr)
{
    protokolliere_meldung(typ, gasdatabase_klasse(), CQString("importiere_excel"), text, ziel);
}

// A line of the job's window, else the program log at the given type.
void zeile(CQLogBase* log, const CQString& text, int art, int typ)
{
    // Only one of the two codes is used per call: art goes to the job window, typ to the program
    // log when there is no window.
    if (log)
        log->neue_textzeile(text, art);
    else
        melde(typ, text);
}

using SchluesselNummer = std::tuple<int, QString, QString, int, QString>;

// The tuple orders the map of faults built in this run. It includes the pressure stage, so the key
// must already carry the net's stage when this is called.
SchluesselNummer schluessel_nummer(const CGasSchluessel& s, const CQString& nummer)
{
    return {s.gib_jahr(), s.gib_evunummer(), s.gib_netznummer(), s.gib_druckstufe(), nummer};
}

}  // namespace

// The same 1 is passed by the getter, the setter and the loader, so a description loaded or set
// here is the one importiere_excel uses.
CImportConfig* gib_gas_importbeschreibung() { return gib_sektor_importbeschreibung(1); }

void setze_gas_importbeschreibung(std::unique_ptr<CImportConfig> neu)
{
    setze_sektor_importbeschreibung(1, std::move(neu));
}

bool lade_gas_importbeschreibung(const QString& datei, CQLogBase* log)
{
    return lade_sektor_importbeschreibung(1, "/Orvesta/KonfigGasimport", datei, log);
}

// Each row passes through the same steps: find its net in memory, find or build its fault, write
// the row's cells into the fault, one damage and one supply stage, then drop what stayed empty and
// run the plausibility check. The method itself calls no create or save for the imported fault; a
// new one is handed to the loaded faults with id -1. A row whose net or fault cannot be settled is
// counted as skipped and the loop goes on.
std::pair<int, int> CGasDataBase::importiere_excel(const CQString& datei, CQLogBase* log, const CQString& titel)
{
    CImportConfig* cfg = gib_gas_importbeschreibung();
    if (!cfg) {
        zeile(log, tr("Importbeschreibung nicht vorhanden"), 1, E_EINGABEFEHLER);
        return {0, 0};
    }
    setze_wartecursor(true);
    // The mode is read once, so it cannot change between rows. For a stored fault 0 skips the row,
    // 1 imports it under a new number, 2 deletes the stored fault and builds it anew, and any
    // other value merges the row into it.
    const unsigned int modus = gib_mode_stoerungs_import();
    if (log) {
        log->neue_textzeile(CQString(""), 0);
        log->neue_textzeile(tr("Importiere Störungen aus %1").arg(datei), 0);
        log->schreibe_titelzeile(titel.isEmpty() ? tr("Importieren aus Excel-Datei") : CQString(titel));
    } else {
        melde(E_INFO, tr("Importiere Störungen aus %1").arg(datei));
    }
    int importiert = 0;
    int uebersprungen = 0;
    // Holds only faults built in this run, under the number as it stands in the file, so that
    // later rows of the same fault find the object even after a renaming.
    std::map<SchluesselNummer, CGasStoerung*> erzeugt;
    std::map<CGasStoerung*, int> zeilen_je_stoerung;
    std::set<CGasStoerung*> schaeden_geleert;
    std::set<CGasStoerung*> stufen_geleert;
    const CQString leer("");
    for (int n = 2;; ++n) {
        // Cancelling leaves the loop and not the method, so the workbook is still closed, the
        // cursor reset and the counts so far returned.
        if (log && log->ist_abgebrochen()) break;
        cfg->lese_zeile(n);
        const CImportConfig::Werte werte = cfg->gib_zeilenwerte();
        // The first row that yields no values ends the import; rows below it are not read.
        if (werte.empty()) break;
        const CQString jahr_text = cfg->gib_wert(CQString("e_gn_i_jahr"), leer);
        const CQString netznummer = cfg->gib_wert(CQString("e_gn_s_netz_nr"), leer);
        const CQString evunummer = cfg->gib_wert(CQString("e_gn_s_evunr"), leer);
        CQString nummer = cfg->gib_wert(CQString("e_gs_s_nummer"), leer);
        const CQString nummer_der_zeile = nummer;
        // The row's key columns give year, operator number and net number but no pressure stage,
        // so the key starts with 99999999 in that place.
        CGasSchluessel schluessel(99999999, evunummer, netznummer, gib_sektor_import_ganzzahl(jahr_text));
        CGasNetz* netz = CGasNetze::gib_netz_jahr_evu_nr(schluessel.gib_jahr(), evunummer, netznummer);
        if (!netz) {
            melde(E_EINGABEFEHLER, tr("Netz %1 für Störung %2 ist nicht im Arbeitsspeicher")
                                       .arg(QStringLiteral("%1 %2 %3").arg(jahr_text, evunummer, netznummer), nummer));
            ++uebersprungen;
            continue;
        }
        // The stage comes from the net found, and it must be set before the key is used for the
        // map and for the database look-up, since both compare it.
        schluessel.setze_druckstufe(netz->gib_schluessel().gib_druckstufe());
        const SchluesselNummer kennung = schluessel_nummer(schluessel, nummer_der_zeile);
        CGasStoerung* stoerung = nullptr;
        bool weitere_zeile = false;
        bool gemischt = false;
        // This check has to precede the one for stored faults. In mode 2, for example, the second
        // row of a replaced fault must join the new object and not start another one.
        if (auto it = erzeugt.find(kennung); it != erzeugt.end()) {
            stoerung = it->second;
            weitere_zeile = true;
        } else if (istStoerungVorhanden(schluessel, nummer)) {
            if (modus == 0) {
                melde(E_SYNTAXFEHLER, tr("Störung %1 (Netz %2) bereits in DB vorhanden!").arg(nummer, netz->gib_name()));
                ++uebersprungen;
                continue;
            }
            if (modus == 1) {
                zeile(log, tr("Störung %1  bereits vorhanden im Netz %2").arg(nummer, netz->gib_name()), 1,
                      E_SYNTAXFEHLER);
                // Number "17" is tried as "Z17", then "ZZ17", and so on until one is not stored. A
                // candidate longer than 100 characters is no longer looked up; frei is still false
                // then, and the row is skipped.
                CQString kandidat = CQString("Z") + nummer;
                bool frei = !istStoerungVorhanden(schluessel, kandidat);
                while (!frei) {
                    kandidat = CQString("Z") + kandidat;
                    if (kandidat.size() > 100) break;
                    frei = !istStoerungVorhanden(schluessel, kandidat);
                }
                if (!frei) {
                    zeile(log, tr("Störung wird nicht importiert"), 0, E_INFO);
                    ++uebersprungen;
                    continue;
                }
                zeile(log, tr("Störung umbenennen:: %1 -> %2").arg(nummer, kandidat), 0, E_INFO);
                nummer = kandidat;
            } else {
                // A fault already in memory is preferred, so the merge works on the object the
                // program holds and not on a second copy. Only when there is none is it read from
                // the database.
                stoerung = CGasStoerung::gib_stoerung(netznummer, evunummer, schluessel.gib_jahr(), nummer);
                if (!stoerung) {
                    std::vector<CGasStoerung*> gefunden = gib_dbstoerungen(log, &schluessel, nummer);
                    // The loader returns only faults the user may read, so a stored fault can
                    // still give an empty result here.
                    if (gefunden.empty()) {
                        melde(E_SYNTAXFEHLER,
                              tr("Fehler beim Lesen der Störung %1 für Netz %2").arg(nummer, netz->gib_name()));
                        ++uebersprungen;
                        continue;
                    }
                    // The loaded records belong to the caller. The first is kept and handed to the
                    // loaded faults, so the others must be freed here.
                    for (size_t i = 1; i < gefunden.size(); ++i) delete gefunden[i];
                    CGasStoerung* geladen = gefunden.front();
                    geladen->setze_netz(netz);
                    CGasStoerung::fuege_geladene_stoerung_hinzu(geladen);
                    const CQString fehler = gib_dbstoerungen(*geladen);
                    if (!fehler.isEmpty()) melde(E_SYNTAXFEHLER, fehler);
                    // The same look-up as before the loading confirms that the fault is now among
                    // the loaded ones; if it is not, the row is skipped below.
                    stoerung = CGasStoerung::gib_stoerung(netznummer, evunummer, schluessel.gib_jahr(), nummer);
                }
                if (!stoerung) {
                    zeile(log,
                          tr("Störung %1 im Netz %2 konnte nicht gefunden werden").arg(nummer, netz->gib_name()) +
                              CQString("\n") + tr("Programmfehler:Das darf nicht vorkommen!"),
                          1, E_SYNTAXFEHLER);
                    ++uebersprungen;
                    continue;
                }
                if (modus == 2) {
                    // The stored fault goes first, and the object is touched only when that
                    // succeeded. It is then taken out of the loaded faults before it is freed, so
                    // that no pointer to it remains there.
                    const CQString fehler = loesche_stoerung(*stoerung);
                    if (!fehler.isEmpty()) {
                        melde(E_EINGABEFEHLER, tr("Fehler beim Löschen der Störung '%1' %2").arg(nummer, fehler));
                        ++uebersprungen;
                        continue;
                    }
                    CGasStoerung::entferne_geladene_stoerung(stoerung);
                    delete stoerung;
                    // With a null pointer and neither flag set, the row takes the path that builds
                    // a new fault.
                    stoerung = nullptr;
                    melde(E_WARNUNG, tr("Gelöscht Störung '%1'").arg(nummer));
                } else {
                    gemischt = true;
                }
            }
        }
        if (gemischt || weitere_zeile) {
            // A missing entry starts at 0, so the first merged row gets 1 and the second 2. Merged
            // faults do not enter erzeugt, so each of their rows comes here again by way of the
            // in-memory look-up.
            int& anzahl = zeilen_je_stoerung[stoerung];
            anzahl = anzahl == 0 ? 1 : anzahl + 1;
        } else {
            stoerung = new CGasStoerung(schluessel);
            stoerung->setze_int(e_gs_g_netzid, netz->gib_id());
            stoerung->setze_netz(netz);
            stoerung->setze_nummer(nummer);
            stoerung->setze_int(e_gs_i_jahr, schluessel.gib_jahr());
            stoerung->setze_string(e_gs_s_evunummer, evunummer);
            // Preset to true except in the Austrian variant; a filled cell for this column
            // replaces the preset further down.
            stoerung->setze_bool(e_gs_b_Statistikrelevant, !ist_oesterreich_variante());
            CGasStoerung::fuege_geladene_stoerung_hinzu(stoerung);
            // With id -1 the existence check goes by key and number and not by id.
            stoerung->setze_id(-1);
            stoerung->setze_ersteller(gib_anwender());
            stoerung->setze_aktuellanwender(gib_anwender());
            const CZeitVDN jetzt(QDateTime::currentDateTime());
            stoerung->setze_erstelldatum(jetzt);
            stoerung->setze_aktuelldatum(jetzt);
            // Entered under the number of the file: if "17" became "Z17", the next row with "17"
            // still finds this fault.
            erzeugt[kennung] = stoerung;
        }
        stoerung->setze_bool(e_gs_b_lock, true);
        stoerung->setze_string(e_gs_s_us, CQString("0"));
        const bool mit_zaehler = gemischt || weitere_zeile;
        // Damage and stage are fetched at the first filled cell of their table and then reused for
        // the rest of the row. A row with fault columns only therefore touches neither.
        CGasSchaden* schaden = nullptr;
        CGasVersorgungsstufen* stufe = nullptr;
        for (const auto& [feld, text] : werte) {
            const CQString& bezeichner = feld.first;
            // Empty cells are skipped, so a merge keeps the stored values there. The key columns
            // were used above; writing the number again would undo a renaming.
            if (text.isEmpty() || bezeichner == QLatin1String("e_gn_i_jahr") ||
                bezeichner == QLatin1String("e_gn_s_evunr") || bezeichner == QLatin1String("e_gn_s_netz_nr") ||
                bezeichner == QLatin1String("e_gs_s_nummer"))
                continue;
            const unsigned int spalte = gib_gas_bezeichner_nummer(bezeichner);
            if (spalte == 99999999u) continue;
            const unsigned int tabelle = gib_gas_tabelle_zu_spalte(spalte);
            // Columns of other tables, such as those of the net, are ignored, so the import cannot
            // change the net.
            if (tabelle != e_t_gasstoerungen && tabelle != e_t_gasschadensort && tabelle != e_t_gasversorgu) continue;
            const CDBTabelle* t = gib_tabelle(tabelle);
            if (!t) continue;
            // The guard covers a single cell: after an error the remaining cells of the row are
            // still evaluated.
            try {
                CDBDaten* daten = &stoerung->gib_daten();
                if (tabelle == e_t_gasschadensort) {
                    if (!schaden) {
                        const int k = mit_zaehler ? zeilen_je_stoerung[stoerung] : 0;
                        // In a merge the k-th row addresses damage k, so the second row changes
                        // the second damage. If there is none, a new one is added.
                        schaden = gemischt && k > 0 ? stoerung->gib_schaden(k) : nullptr;
                        if (!schaden) {
                            // A fault built here has its damage list cleared once, before its
                            // first imported damage. Without the set the damage of a third row
                            // would wipe out that of the second.
                            if (!gemischt && !schaeden_geleert.count(stoerung)) {
                                stoerung->loesche_alle_schaeden();
                                schaeden_geleert.insert(stoerung);
                            }
                            schaden = stoerung->neuer_schaden(true);
                            stoerung->setze_bool(e_gs_b_DVGWrelevant, true);
                            stoerung->setze_string(e_gs_s_us, CQString("1"));
                        }
                    }
                    daten = &schaden->gib_daten();
                } else if (tabelle == e_t_gasversorgu) {
                    if (!stufe) {
                        const int k = mit_zaehler ? zeilen_je_stoerung[stoerung] : 0;
                        // Stages follow the pattern of the damages: row k of a merge changes stage
                        // k, other rows append, and the list of a fault built here is cleared
                        // once.
                        stufe = gemischt && k > 0 ? stoerung->gib_versorgungsstufe(k) : nullptr;
                        if (!stufe) {
                            if (!gemischt && !stufen_geleert.count(stoerung)) {
                                stoerung->loesche_alle_versorgungsstufen();
                                stufen_geleert.insert(stoerung);
                            }
                            stufe = stoerung->neue_versorgungsstufe(true);
                            // Defaults must be in place before cells are written, or they would
                            // overwrite imported values.
                            stufe->initialisiere_neue_stufe();
                            stoerung->setze_bool(e_gs_b_BNArelevant, true);
                        }
                    }
                    daten = &stufe->gib_daten();
                }
                // The type from the table description decides how the cell text is converted; a
                // type without a case leaves the field unchanged.
                switch (t->gib_datentyp(spalte)) {
                case SEKTOR_IMPORT_BOOL: daten->setze_bool(spalte, ist_sektor_import_ja(text)); break;
                case SEKTOR_IMPORT_DOUBLE: daten->setze_double(spalte, gib_sektor_import_zahl(text)); break;
                case SEKTOR_IMPORT_ENUM:
                    daten->setze_enum(spalte, static_cast<unsigned int>(gib_sektor_import_ganzzahl(text)));
                    break;
                case SEKTOR_IMPORT_INT:
                    // A zero in this column is not written, so the value the stage already has
                    // remains.
                    if (spalte != e_gv_i_lv || gib_sektor_import_ganzzahl(text) != 0)
                        daten->setze_int(spalte, gib_sektor_import_ganzzahl(text));
                    break;
                case SEKTOR_IMPORT_TEXT:
                    if (spalte == e_gs_s_re)
                        daten->setze_string(spalte, CQString(ist_sektor_import_ja(text) ? "1" : "0"));
                    else
                        daten->setze_string(spalte, text);
                    break;
                case SEKTOR_IMPORT_ZEIT:
                    daten->setze_zeit(spalte, gib_sektor_importzeit(*cfg, feld.second, text, daten->gib_zeit(spalte)));
                    break;
                case SEKTOR_IMPORT_LANGTEXT:
                    // Long text is taken for the fault's comment only; such columns of damages and
                    // stages are passed over.
                    if (tabelle == e_t_gasstoerungen) stoerung->setze_bemerkung(text);
                    break;
                default: break;
                }
            } catch (CFehlerBasis& fehler) {
                melde(E_EINGABEFEHLER, tr("Fehler beim Auswerten aus Exceldatei"));
                fehler.melde(true);
            }
        }
        // An empty stage has to go before the next line, which derives the fault's flag from the
        // stages that are left.
        if (stufe && stufe->ist_leer()) stoerung->entferne_versorgungsstufe(stufe, true);
        // The flag follows the stages and overrides an imported cell: "0" in the file with one
        // stage present ends as "1".
        const CQString re(stoerung->gib_versorgungsstufen().empty() ? "0" : "1");
        if (stoerung->gib_string(e_gs_s_re) != re) stoerung->setze_string(e_gs_s_re, re);
        // A damage without content is removed again. One that was found by the merge and has
        // content sets the flag back to "1", which was reset at the start of the row.
        if (schaden && schaden->ist_leer())
            stoerung->entferne_schaden(schaden, true);
        else if (schaden && stoerung->gib_string(e_gs_s_us) == QLatin1String("0"))
            stoerung->setze_string(e_gs_s_us, CQString("1"));
        if (ist_gas_plausibilisierung_verfuegbar()) {
            // The findings are not read here, so the row counts as imported whatever the check
            // reports.
            CGasPlausiErgebnisse ergebnisse;
            QString text;
            gib_gas_plausi_dienste().plausibilisiere(*stoerung, ergebnisse, text, false);
        }
        // Counts rows, not faults: one fault spread over three rows adds 3.
        ++importiert;
        melde(E_INFO, tr("Störung %1 (Netz %2) importiert").arg(stoerung->gib_nummer(), netz->gib_name()));
    }
    cfg->schliessen();
    setze_wartecursor(false);
    return {importiert, uebersprungen};
}

// Only asks and reads nothing itself. True means the action may go on, not that the faults are
// complete, so the reading is left to the caller.
bool CGasDataBase::pruefe_stoerungen_komplett_eingelesen()
{
    // With the setting that loads everything on connecting, neither the count nor the question is
    // needed.
    if (gib_sv_gas_db_alleseinlesenbeiverbindungdb().gib_wert() == E_JA) return true;
    const int n = CGasStoerung::zaehle_nicht_komplett_eingelesene();
    if (n == 0) return true;
    const CQString text = tr("Für diese Aktion müssen alle Störungen komplett eingelesen werden.") + CQString("\n") +
                          tr("Es müssen noch %1 Störungen eingelesen werden.").arg(n) + CQString("\n") +
                          tr("ACHTUNG: Das Einlesen kann jetzt länger dauern!") + CQString("\n") +
                          tr("Sollen die Daten eingelesen werden ?");
    return rechteseite::frage_ja_nein(gib_hauptwidget(), gib_programmname(), text);
}
