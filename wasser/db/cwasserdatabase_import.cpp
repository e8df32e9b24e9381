// The water fault import from an Excel workbook or CSV file through the
// current water import description: rows of one network and fault number
// make one fault, each row adding at most one damage location and one
// supply-interruption stage; the fault import mode decides what happens
// with a fault already stored. A row that cannot be taken completely leaves
// the faults as they were before it.
#include "wasser/db/cwasserdatabase.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_bezeichner.h"
#include "sektor/csektorimport.h"
#include "sektor/sektor_importwerte.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace {

constexpr int WASSER_IMPORT_SEKTOR = 2;
// Returned by gib_enum_zu_text for a column name it does not know, and the starting table of a
// cell not yet resolved. The value fits into an int, so the casts made for the key keep it
// unchanged.
constexpr unsigned int UNBEKANNT = 99999999u;

// Free functions have no class of their own to translate under, so the context is named here. The
// texts are looked up under CWasserDataBase and lose their translation if this name changes.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("CWasserDataBase", text)); }

void melde(int typ, const CQString& text)
{
    protokolliere_meldung(typ, wasserdatabase_klasse(), CQString("importiere_excel"), text);
}

// A line of the job's window of the kind (0 plain, 1 error), else the
// central log at the type.
void zeile(CCBaseLog* log, const CQString& text, int art, int typ)
{
    if (log)
        log->neue_textzeile(text, art);
    else
        melde(typ, text);
}

// These four columns identify the fault and are read separately through gib_wert. Leaving them out
// of the cell list keeps a row from changing the key of a fault it is merged into.
bool ist_schluesselspalte(const CQString& name)
{
    return name == QLatin1String("e_wn_i_jahr") || name == QLatin1String("e_wn_s_evunr") ||
           name == QLatin1String("e_wn_s_netz_nr") || name == QLatin1String("e_ws_s_nummer");
}

// Year, operator number, network number, fault number as read from the row.
using Kennung = std::tuple<unsigned int, QString, QString, QString>;

// The creator and editor of a new fault: the checked user, else the
// system's login name.
CQString gib_ersteller()
{
    const CQString anwender = CWasserDataBase::gib_anwender();
    return anwender.isEmpty() ? CQString(gib_benutzername()) : anwender;
}

// One cell of a row, resolved to its table and column.
struct SZelle {
    // The cell list fills this record by position in braces, so the order of the fields must match
    // the order used there: table, column, type, kind, text.
    unsigned int tabelle = UNBEKANNT;
    int spalte = 0;
    unsigned int typ = 0;
    CQString art;
    CQString text;
};

// What a row changes of a fault: enough to put it back when the row fails.
struct SSicherung {
    // Stays null for a fault the row itself creates, since such a fault is thrown away on failure
    // instead of being put back.
    std::unique_ptr<CWasserStoerung> kopie;
    // This flag and the next are set only when this very row did the clearing. Undoing the row
    // then withdraws its own mark and leaves one set by an earlier row in place.
    bool schaeden_geleert = false;
    bool stufen_geleert = false;
    bool gezaehlt = false;
};

// Every damage location and stage removed without the change handling.
void entferne_schaeden(CWasserStoerung& stoerung)
{
    while (CWasserSchaden* schaden = stoerung.gib_schaden(1)) stoerung.entferne_schaden(schaden, true);
}

// Positions count from 1. The first stage is fetched again until none is left, so the loop ends
// only because each removal takes the stage out of the fault.
void entferne_stufen(CWasserStoerung& stoerung)
{
    while (CWasserVersorgungsstufen* stufe = stoerung.gib_vustufe(1)) stoerung.entferne_versorgungsstufe(stufe, true);
}

// The fault as it was: values, text block, report time, damages and stages.
void stelle_wieder_her(CWasserStoerung& stoerung, const CWasserStoerung& kopie)
{
    // The copy only lends its data. Damages and stages come back as new records filled from it, so
    // a pointer to a damage or stage taken before this call must not be used afterwards.
    stoerung.setze_daten(kopie.gib_daten());
    stoerung.setze_textblock(kopie.gib_textblock());
    stoerung.setze_meldezeit(kopie.gib_meldezeit());
    entferne_schaeden(stoerung);
    for (const CWasserSchaden* schaden : kopie.gib_schaeden())
        stoerung.neuer_schaden(true)->setze_daten(schaden->gib_daten());
    entferne_stufen(stoerung);
    for (const CWasserVersorgungsstufen* stufe : kopie.gib_versorgungsstufen())
        stoerung.neue_versorgungsstufe(true)->setze_daten(stufe->gib_daten());
}

// A date or time cell the description cannot read fails the row.
void pruefe_zeittext(const CImportConfig& cfg, const SZelle& z)
{
    // The kind comes from the import description, not from the cell: a pure time, a pure date, or
    // for any other kind date and time together. The text must be readable in exactly that form.
    bool lesbar = false;
    if (z.art == QLatin1String("Zeit"))
        lesbar = cfg.gib_zeit(z.text).isValid();
    else if (z.art == QLatin1String("Datum"))
        lesbar = cfg.gib_datum(z.text).isValid();
    else
        lesbar = cfg.gib_datumzeit(z.text).isValid();
    if (!lesbar)
        throw CQFehler(E_EINGABEFEHLER, wasserdatabase_klasse(), CQString("importiere_excel"),
                       tr("Kein gültiger Zeitwert: %1").arg(z.text));
}

// The value of a cell into a record by the column's type.
void setze_wert(CSektorDatensatz& ziel, const CImportConfig& cfg, const SZelle& z, bool ist_stufe)
{
    // The target may be the fault, a damage or a stage, as all three are written through the same
    // record interface. Types without a case, long text among them, change nothing, so long text
    // has to be dealt with by the caller.
    switch (z.typ) {
    case SEKTOR_IMPORT_BOOL: ziel.setze_bool(z.spalte, ist_sektor_import_ja(z.text)); break;
    case SEKTOR_IMPORT_DOUBLE:
        // The detour through float cuts the number to single precision before it is stored: 0.1
        // ends up as about 0.1000000015.
        ziel.setze_double(z.spalte, static_cast<double>(static_cast<float>(gib_sektor_import_zahl(z.text))));
        break;
    case SEKTOR_IMPORT_ENUM: ziel.setze_int(z.spalte, gib_sektor_import_ganzzahl(z.text)); break;
    case SEKTOR_IMPORT_INT: {
        const int wert = gib_sektor_import_ganzzahl(z.text);
        // A stage keeps its level when the cell says 0.
        if (ist_stufe && z.spalte == e_wv_i_lv && wert == 0) break;
        ziel.setze_uint(z.spalte, wert);
        break;
    }
    case SEKTOR_IMPORT_TEXT: ziel.setze_string(z.spalte, z.text); break;
    case SEKTOR_IMPORT_ZEIT:
        // The check throws before the column is touched, so an unreadable text never replaces the
        // time already there.
        pruefe_zeittext(cfg, z);
        // The column's present time is handed in along with the text, so the result may build on
        // what an earlier cell of the same row wrote there. The order of the cells can therefore
        // matter.
        ziel.setze_zeit(z.spalte, gib_sektor_importzeit(cfg, z.art, z.text, ziel.gib_zeit(z.spalte)));
        break;
    default: break;
    }
}

}  // namespace

// Works row by row: read the key, resolve the cells, settle the conflict with a stored fault,
// write the cells, then finish or undo the row. The returned pair counts rows, imported first and
// skipped second, so two good rows of one fault count as 2. Without an import description or data
// structure nothing is read and both numbers are 0.
std::pair<int, int> CWasserDataBase::importiere_excel(const CQString& dateiname, QObject*, CCBaseLog* protokoll)
{
    setze_wartecursor(true);
    // Read once, so the whole run follows one mode. For a fault already stored, 0 skips the row, 1
    // imports under a free number, 2 deletes the stored fault and builds it anew, and anything
    // higher merges the row into it.
    const unsigned int modus = gib_mode_stoerungs_import();
    int importiert = 0;
    int uebersprungen = 0;
    const CQString start = tr("Importiere Störungen aus %1").arg(dateiname);
    if (protokoll) {
        protokoll->neue_textzeile(CQString(""), 0);
        protokoll->neue_textzeile(start, 0);
        protokoll->neue_titelzeile(tr("Importieren aus Excel-Datei"));
    } else {
        melde(E_INFO, start);
    }
    CImportConfig* cfg = gib_sektor_importbeschreibung(WASSER_IMPORT_SEKTOR);
    if (!cfg || !fDatenstruktur) {
        zeile(protokoll, tr("Importbeschreibung nicht vorhanden"), 1, E_EINGABEFEHLER);
        setze_wartecursor(false);
        return {0, 0};
    }

    // Found by the number as written in the file, so later rows reach their fault even after it
    // was renamed. The pointers in all four containers must be dropped before a fault is deleted.
    std::map<Kennung, CWasserStoerung*> erzeugt;
    // How many rows have gone into each fault. When merging, this count is also the position of
    // the damage and stage the row writes to.
    std::map<CWasserStoerung*, int> zeilen_je_stoerung;
    // Faults whose old damages this run has already removed. The removal happens once, so further
    // rows add to the damages of earlier rows instead of wiping them.
    std::set<CWasserStoerung*> schaeden_geleert;
    std::set<CWasserStoerung*> stufen_geleert;
    const CQString leer("");
    // The first row read is row 2; row 1 is passed over.
    for (int n = 2;; ++n) {
        cfg->lese_zeile(n);
        const CImportConfig::Werte werte = cfg->gib_zeilenwerte();
        // The first row without values ends the import, so rows below a gap are not reached.
        if (werte.empty()) break;
        const CQString evunr = cfg->gib_wert(CQString("e_wn_s_evunr"), leer);
        const CQString netz_nr = cfg->gib_wert(CQString("e_wn_s_netz_nr"), leer);
        const int jahr_zahl = gib_sektor_import_ganzzahl(cfg->gib_wert(CQString("e_wn_i_jahr"), leer));
        // A year of zero or less becomes 0. Casting -1 directly would give 4294967295.
        const unsigned int jahr = jahr_zahl > 0 ? static_cast<unsigned int>(jahr_zahl) : 0u;
        const CQString nummer_der_zeile = cfg->gib_wert(CQString("e_ws_s_nummer"), leer);
        // Two copies on purpose: this one may be replaced by a free number, while the one from the
        // row stays as the key for finding the fault again.
        CQString nummer = nummer_der_zeile;
        const CWasserSchluessel schluessel(static_cast<int>(UNBEKANNT), evunr, netz_nr, static_cast<int>(jahr));

        // Only networks already loaded are searched. This comes before anything is changed, so a
        // row with an unknown network leaves no trace except the message and the count.
        CWasserNetz* netz = CWasserNetze::suche_netz(jahr, evunr, netz_nr);
        if (!netz) {
            melde(E_EINGABEFEHLER, tr("Netz %1 für Störung %2 ist nicht im Arbeitsspeicher")
                                       .arg(gib_netzschluessel_text(schluessel, CQString(), 0, false), nummer));
            ++uebersprungen;
            continue;
        }
        const CQString netztext = netz->gib_schluesseltext(0);

        // The cells of the row, resolved before anything changes.
        std::vector<SZelle> zellen;
        for (const auto& [feld, text] : werte) {
            // Empty cells are dropped here, so when merging, a blank cell keeps the stored value
            // and cannot clear it.
            if (text.isEmpty() || ist_schluesselspalte(feld.first)) continue;
            const unsigned int spalte = gib_enum_zu_text(feld.first);
            if (spalte == UNBEKANNT) continue;
            const unsigned int tabelle = gib_tabelle_zu_spalte(*fDatenstruktur, spalte);
            // Only columns of the fault, its damages and its stages are taken. A cell for another
            // table is passed over without a message and does not fail the row.
            if (tabelle != e_t_wasserstoerungen && tabelle != e_t_wasserschadensort && tabelle != e_t_wasserversorgu)
                continue;
            const CDBTabelle* beschreibung = gib_tabelle(tabelle);
            if (!beschreibung) continue;
            zellen.push_back({tabelle, static_cast<int>(spalte), beschreibung->gib_datentyp(spalte), feld.second, text});
        }

        const Kennung kennung{jahr, evunr, netz_nr, nummer_der_zeile};
        CWasserStoerung* stoerung = nullptr;
        bool von_diesem_lauf = false;
        if (auto it = erzeugt.find(kennung); it != erzeugt.end()) {
            stoerung = it->second;
            von_diesem_lauf = true;
        }

        bool db_fehler = false;
        // Asked again for each row, even if this run already made the fault, because the answer
        // decides between adding to that fault and handling a stored one.
        const bool in_db = istStoerungVorhanden(schluessel, nummer, &db_fehler);
        if (db_fehler) {
            // Not knowing whether it is stored, the row would risk a twin.
            melde(E_SYNTAXFEHLER, tr("Fehler beim Lesen der Störung %1 für Netz %2").arg(nummer, netztext));
            ++uebersprungen;
            continue;
        }
        bool gemischt = false;
        if (in_db && modus == 0) {
            melde(E_SYNTAXFEHLER, tr("Störung %1 (Netz %2) bereits in DB vorhanden!").arg(nummer, netztext));
            ++uebersprungen;
            continue;
        }
        if (in_db && modus == 1) {
            zeile(protokoll, tr("Störung %1  bereits vorhanden im Netz %2").arg(nummer, netztext), 1, E_SYNTAXFEHLER);
            // The callback reports whether a candidate is taken and passes a read error back
            // through its flag. An empty result means no free number was found, and the row is
            // skipped.
            const CQString kandidat = gib_sektor_freie_importnummer(nummer, [&](const CQString& k, bool& fehler) {
                return istStoerungVorhanden(schluessel, k, &fehler);
            });
            if (kandidat.isEmpty()) {
                zeile(protokoll, tr("Störung wird nicht importiert"), 0, E_INFO);
                ++uebersprungen;
                continue;
            }
            zeile(protokoll, tr("Störung umbenennen:: %1 -> %2").arg(nummer, kandidat), 0, E_INFO);
            // A later row of the same fault searches again, but the fault found in erzeugt keeps
            // the number it was created with; the new search then only affects the messages.
            nummer = kandidat;
        } else if (in_db && modus >= 2) {
            // The fault in memory is preferred, so no second object is made for the same one. The
            // database is read only if it is not loaded.
            CWasserStoerung* gespeichert = gib_wasserstoerung_zu_schluessel(netz_nr, evunr, jahr, nummer);
            if (!gespeichert) {
                // With a number given, gib_dbstoerungen leaves out the time window even though
                // true is passed, so an old fault is found too.
                std::vector<CWasserStoerung*> gefunden = gib_dbstoerungen(&schluessel, nummer, true);
                if (gefunden.empty()) {
                    melde(E_SYNTAXFEHLER, tr("Fehler beim Lesen der Störung %1 für Netz %2").arg(nummer, netztext));
                    ++uebersprungen;
                    continue;
                }
                // The list hands over ownership of its faults. The first is kept and registered,
                // the others have to be deleted here.
                for (size_t i = 1; i < gefunden.size(); ++i) delete gefunden[i];
                CWasserStoerung* erste = gefunden.front();
                // The fault gets its network and is registered before its remaining data is read.
                // The lookup is then repeated, so the import goes on only with a fault that can
                // really be found by its key.
                erste->setze_netz(netz);
                CWasserStoerungen::melde_stoerung_an(erste);
                const CQString fehler = gib_dbstoerungen(*erste);
                if (!fehler.isEmpty()) melde(E_SYNTAXFEHLER, fehler);
                gespeichert = gib_wasserstoerung_zu_schluessel(netz_nr, evunr, jahr, nummer);
            }
            if (!gespeichert) {
                zeile(protokoll,
                      tr("Störung %1 im Netz %2 konnte nicht gefunden werden\nProgrammfehler:Das darf nicht vorkommen!")
                          .arg(nummer, netztext),
                      1, E_SYNTAXFEHLER);
                ++uebersprungen;
                continue;
            }
            if (modus == 2) {
                // The database comes first. If the deletion fails, the row is skipped while the
                // fault in memory and the bookkeeping are still complete.
                const CQString fehler = loesche_stoerung(*gespeichert);
                if (!fehler.isEmpty()) {
                    melde(E_SYNTAXFEHLER, tr("Fehler beim Löschen der Störung '%1' %2").arg(nummer, fehler));
                    ++uebersprungen;
                    continue;
                }
                // The bookkeeping works with addresses. An entry left behind would point to freed
                // memory, or pass its count and marks to a new fault that happens to get the same
                // address.
                for (auto it = erzeugt.begin(); it != erzeugt.end();)
                    it = it->second == gespeichert ? erzeugt.erase(it) : std::next(it);
                zeilen_je_stoerung.erase(gespeichert);
                schaeden_geleert.erase(gespeichert);
                stufen_geleert.erase(gespeichert);
                // If this row's fault is the one being deleted, forgetting it here makes the code
                // below create a new one instead of writing to a deleted object.
                if (stoerung == gespeichert) {
                    stoerung = nullptr;
                    von_diesem_lauf = false;
                }
                entferne_wasserstoerung(gespeichert);
                delete gespeichert;
                melde(E_WARNUNG, tr("Gelöscht Störung '%1'").arg(nummer));
            } else {
                stoerung = gespeichert;
                gemischt = true;
            }
        }

        // The row's fault: counted when merged or made by this run, else new.
        SSicherung sicherung;
        bool neu = false;
        int zeilennummer = 0;
        if (stoerung && (gemischt || von_diesem_lauf)) {
            // Taken before the first cell is written, since it is the only source for putting the
            // fault back if the row fails.
            sicherung.kopie = std::make_unique<CWasserStoerung>(*stoerung);
            // A missing entry starts at 0, so the first row gets 1, which matches damage and stage
            // positions counted from 1.
            zeilennummer = ++zeilen_je_stoerung[stoerung];
            sicherung.gezaehlt = true;
        } else {
            neu = true;
            stoerung = new CWasserStoerung(schluessel);
            // The key columns were left out of the cell list, so network, number, year and
            // operator have to be set here. This happens before the fault is registered.
            stoerung->setze_int(e_ws_g_netzid, netz->gib_id());
            stoerung->setze_netz(netz);
            stoerung->setze_nummer(nummer);
            stoerung->setze_int(e_ws_i_jahr, static_cast<int>(jahr));
            stoerung->setze_jahr(static_cast<int>(jahr));
            stoerung->setze_string(e_ws_s_evunummer, evunr);
            CWasserStoerungen::melde_stoerung_an(stoerung);
            stoerung->setze_id(-1);
            const CQString ersteller = gib_ersteller();
            stoerung->setze_ersteller(ersteller);
            stoerung->setze_aktuellanwender(ersteller);
            CZeitVDN jetzt;
            jetzt.setze_jetzt();
            stoerung->setze_erstelldatum(jetzt);
            stoerung->setze_aktuelldatum(jetzt);
            // Entered under the number from the file. If 17 was renamed, the next row with 17
            // still leads to this fault.
            erzeugt[kennung] = stoerung;
            zeilen_je_stoerung[stoerung] = 1;
        }
        stoerung->setze_lock(false);

        // Both stay null until the first cell of their table turns up, so a row without such cells
        // adds neither a damage nor a stage, and several cells share one record.
        CWasserSchaden* schaden = nullptr;
        CWasserVersorgungsstufen* stufe = nullptr;
        bool fehlerhaft = false;
        for (const SZelle& z : zellen) {
            // Caught per cell, so the remaining cells are still tried and each bad one is
            // reported. The row is rejected only after the loop.
            try {
                if (z.tabelle == e_t_wasserstoerungen) {
                    if (z.typ == SEKTOR_IMPORT_LANGTEXT) {
                        stoerung->setze_kommentarblock(z.text);
                    } else {
                        setze_wert(*stoerung, *cfg, z, false);
                        // The report time is held by the fault as well as in the column, so both
                        // are brought to the same value.
                        if (z.spalte == e_ws_v_meld_zeit) stoerung->setze_meldezeit(stoerung->gib_zeit(e_ws_v_meld_zeit));
                    }
                } else if (z.tabelle == e_t_wasserschadensort) {
                    if (z.typ == SEKTOR_IMPORT_LANGTEXT) continue;
                    if (!schaden) {
                        // When merging, row n rewrites damage n. With two stored damages and three
                        // rows, the first two rows overwrite damages 1 and 2; the third finds none
                        // at position 3 and appends one.
                        if (zeilennummer > 0 && gemischt) {
                            schaden = stoerung->gib_schaden(zeilennummer);
                        } else if (!schaeden_geleert.count(stoerung)) {
                            // Without merging, the first row with a damage cell clears what the
                            // fault brought along. Later rows find the mark and only append.
                            entferne_schaeden(*stoerung);
                            schaeden_geleert.insert(stoerung);
                            sicherung.schaeden_geleert = true;
                        }
                        if (!schaden) schaden = stoerung->haenge_schaden_an(true);
                    }
                    setze_wert(*schaden, *cfg, z, false);
                } else {
                    if (z.typ == SEKTOR_IMPORT_LANGTEXT) continue;
                    if (!stufe) {
                        if (zeilennummer > 0 && gemischt) {
                            stufe = stoerung->gib_vustufe(zeilennummer);
                        } else if (!stufen_geleert.count(stoerung)) {
                            entferne_stufen(*stoerung);
                            stufen_geleert.insert(stoerung);
                            sicherung.stufen_geleert = true;
                        }
                        if (!stufe) {
                            stufe = stoerung->haenge_vustufe_an(true);
                            // Starting values are set before the cells are written, so the row's
                            // values win over them.
                            stufe->initialisiere();
                        }
                    }
                    setze_wert(*stufe, *cfg, z, true);
                }
            } catch (CFehlerBasis& fehler) {
                // Only noted here, because undoing the fault inside the loop would let the
                // remaining cells write to it again.
                fehlerhaft = true;
                melde(E_EINGABEFEHLER, tr("Fehler beim Auswerten aus Exceldatei"));
                fehler.melde(true);
            }
        }

        if (fehlerhaft) {
            // The row is left out whole: the fault goes back to what it was.
            zeile(protokoll, tr("Zeile %1 der Datei %2 wird nicht importiert").arg(n).arg(dateiname), 1,
                  E_EINGABEFEHLER);
            if (neu) {
                // Cleared from the bookkeeping before it is deleted. A later row with the same
                // number then starts a new fault.
                erzeugt.erase(kennung);
                zeilen_je_stoerung.erase(stoerung);
                schaeden_geleert.erase(stoerung);
                stufen_geleert.erase(stoerung);
                entferne_wasserstoerung(stoerung);
                delete stoerung;
            } else {
                stelle_wieder_her(*stoerung, *sicherung.kopie);
                // The count goes back so that a failed row uses up no position: if row 2 of a
                // fault fails, the next good one is again number 2 and writes to damage 2.
                if (sicherung.gezaehlt) --zeilen_je_stoerung[stoerung];
                // The old damages are back, so the next row must be able to clear them again. A
                // mark from an earlier row stays, or the damages already imported would be wiped.
                if (sicherung.schaeden_geleert) schaeden_geleert.erase(stoerung);
                if (sicherung.stufen_geleert) stufen_geleert.erase(stoerung);
            }
            ++uebersprungen;
            continue;
        }

        if (stufe) {
            // Judged only after all cells are in, since a stage is created at its first cell
            // before its content is known.
            if (stufe->ist_leer()) {
                stoerung->entferne_versorgungsstufe(stufe, true);
            } else {
                stoerung->setze_string(e_ws_s_re, CQString("1"));
                // A stage without this time takes the report time of the fault. It has to wait
                // until here because the report time may stand in a later column than the stage.
                if (stufe->gib_zeit(e_wv_v_tva).ist_ungueltig())
                    stufe->setze_zeit(e_wv_v_tva, stoerung->gib_zeit(e_ws_v_meld_zeit));
            }
        }
        if (schaden) {
            if (schaden->ist_leer())
                stoerung->entferne_schaden(schaden, true);
            else
                stoerung->setze_bool(e_ws_b_DVGWrelevant, true);
        }

        CQString meldung;
        // Runs after the values derived above, so it sees the finished fault. The row counts as
        // imported whatever text the check fills in.
        stoerung->pruefe_alle(meldung);
        ++importiert;
        // Takes the number from the fault, so a renamed one is logged under its new number.
        melde(E_INFO, tr("Störung %1 (Netz %2) importiert").arg(stoerung->gib_nummer(), gib_netztext_der_stoerung(stoerung)));
    }
    cfg->schliessen();
    setze_wartecursor(false);
    return {importiert, uebersprungen};
}
