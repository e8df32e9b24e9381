// The sewage fault import from an Excel workbook or CSV file through the
// current sewage import description: one row per fault (rows of the same
// key and number add to one fault); the fault import mode decides what
// happens with a fault already stored.
#include "abwasser/db/cawdatabase.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/cawstoerungen.h"
#include "sektor/csektorimport.h"
#include "sektor/sektor_importwerte.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDateTime>

#include <map>
#include <tuple>

namespace {

constexpr int AW_IMPORT_SEKTOR = 4;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CAWDataBase", text)); }

void melde(int typ, const CQString& text)
{
    protokolliere_meldung(typ, awdatabase_klasse(), CQString("importiere_excel"), text);
}

// A line of the job's window at the level, else the central log at the type.
void zeile(CCBaseLog* log, const CQString& text, int stufe, int typ)
{
    if (log)
        log->neue_textzeile(text, stufe);
    else
        melde(typ, text);
}

using SchluesselNummer = std::tuple<unsigned int, QString, QString, QString>;

// These columns identify the row and are evaluated before the cell loop, which skips them. Writing
// them again there would, for example, replace a number changed by renaming with the stored one
// from the cell.
bool ist_schluesselspalte(const CQString& name)
{
    return name == QLatin1String("e_as_i_jahr") || name == QLatin1String("e_as_s_evunr") ||
           name == QLatin1String("e_as_s_netz_nr") || name == QLatin1String("e_as_s_nummer");
}

}  // namespace

// Works row by row: find the network in memory, ask the database for the fault, let the mode
// decide, then write the cells into a record of the CAWStoerungen collection. Imported values are
// not saved here, whereas the deletion of mode 2 reaches the database at once. The counts are
// rows, not faults: two rows adding to one fault give 2 imported.
std::pair<int, int> CAWDataBase::importiere_excel(const CQString& dateiname, QObject*, CCBaseLog* protokoll)
{
    setze_wartecursor(true);
    // Decides about a fault already stored: 0 skips the row, 1 imports it under a free number, 2
    // deletes the stored fault and builds a new one, 3 to 5 write into the existing record and are
    // treated alike here.
    const unsigned int modus = gib_mode_stoerungs_import();
    int importiert = 0;
    int uebersprungen = 0;
    const CQString start = tr("Importiere Störungen aus %1").arg(dateiname);
    if (protokoll) {
        protokoll->neue_textzeile(CQString(""), 0);
        protokoll->neue_textzeile(start, 0);
        protokoll->schreibe_titelzeile(tr("Importieren aus Excel-Datei"));
    } else {
        melde(E_INFO, start);
    }
    CImportConfig* cfg = gib_sektor_importbeschreibung(AW_IMPORT_SEKTOR);
    if (!cfg) {
        zeile(protokoll, tr("Importbeschreibung nicht vorhanden"), 1, E_EINGABEFEHLER);
        setze_wartecursor(false);
        return {0, 0};
    }
    const CDBTabelle* tabelle = gib_tabelle(e_t_AWstoerungen);
    std::map<SchluesselNummer, CAWStoerung*> erzeugt;
    const CQString leer("");
    // There is no upper bound; the first row without values ends the import, so rows after such a
    // gap are not reached.
    for (int n = 2;; ++n) {
        // Asked before each row, so a row is never left half done; rows finished before a
        // cancellation stay in the collection and in the counts.
        if (protokoll && protokoll->ist_abgebrochen()) break;
        cfg->lese_zeile(n);
        const CImportConfig::Werte werte = cfg->gib_zeilenwerte();
        if (werte.empty()) break;
        const CQString evunr = cfg->gib_wert(CQString("e_as_s_evunr"), leer);
        const CQString netz_nr = cfg->gib_wert(CQString("e_as_s_netz_nr"), leer);
        const int jahr_zahl = gib_sektor_import_ganzzahl(cfg->gib_wert(CQString("e_as_i_jahr"), leer));
        // A negative year becomes 0 instead of wrapping in the conversion: -1 would otherwise turn
        // into 4294967295.
        const unsigned int jahr = jahr_zahl > 0 ? static_cast<unsigned int>(jahr_zahl) : 0u;
        const CQString nummer_der_zeile = cfg->gib_wert(CQString("e_as_s_nummer"), leer);
        // The working copy may be renamed below, while nummer_der_zeile keeps the text of the cell
        // for recognising further rows of the same fault.
        CQString nummer = nummer_der_zeile;
        const CAWSchluessel schluessel(evunr, netz_nr, jahr);

        // Only networks already in memory are accepted; the import neither loads nor creates one.
        CAWNetz* netz = CAWNetze::suche_netz(schluessel);
        if (!netz) {
            melde(E_EINGABEFEHLER, tr("Netz %1 für Störung %2 ist nicht im Arbeitsspeicher")
                                       .arg(schluessel_text(schluessel, CQString(), 3), nummer));
            ++uebersprungen;
            continue;
        }
        const SchluesselNummer kennung{jahr, evunr, netz_nr, nummer_der_zeile};
        CAWStoerung* stoerung = nullptr;
        if (auto it = erzeugt.find(kennung); it != erzeugt.end()) stoerung = it->second;

        bool db_fehler = false;
        const bool in_db = istStoerungVorhanden(schluessel, nummer, &db_fehler);
        if (db_fehler) {
            // Not knowing whether it is stored, the row would risk a twin.
            melde(E_SYNTAXFEHLER, tr("Fehler beim Lesen der Störung %1 für Netz %2").arg(nummer, netz->gib_text(3)));
            ++uebersprungen;
            continue;
        }
        bool aktualisieren = false;
        if (in_db && modus == 0) {
            melde(E_SYNTAXFEHLER, tr("Störung %1 (Netz %2) bereits in DB vorhanden!").arg(nummer, netz->gib_text(3)));
            ++uebersprungen;
            continue;
        }
        if (in_db && modus == 1) {
            zeile(protokoll, tr("Störung %1  bereits vorhanden im Netz %2").arg(nummer, netz->gib_text(3)), 1,
                  E_SYNTAXFEHLER);
            // Each candidate is checked against the database under the same key. An empty result
            // means that no usable number was found, and the row is dropped rather than stored
            // twice.
            const CQString kandidat = gib_sektor_freie_importnummer(nummer, [&](const CQString& k, bool& fehler) {
                return istStoerungVorhanden(schluessel, k, &fehler);
            });
            if (kandidat.isEmpty()) {
                zeile(protokoll, tr("Störung wird nicht importiert"), 0, E_INFO);
                ++uebersprungen;
                continue;
            }
            zeile(protokoll, tr("Störung umbenennen:: %1 -> %2").arg(nummer, kandidat), 0, E_INFO);
            nummer = kandidat;
        } else if (in_db && modus >= 2 && modus <= 5) {
            // The collection is searched first, so that a fault already held in memory, perhaps
            // changed by an earlier row, is continued and does not get a second object.
            stoerung = CAWStoerungen::suche_stoerung(netz_nr, evunr, jahr, nummer);
            if (!stoerung) {
                // Although the row exists, the list can be empty: gib_dbstoerungen leaves out
                // faults that the network filter hides or the user may not read.
                std::vector<CAWStoerung*> gefunden = gib_dbstoerungen(&schluessel, nummer);
                if (gefunden.empty()) {
                    melde(E_SYNTAXFEHLER,
                          tr("Fehler beim Lesen der Störung %1 für Netz %2").arg(nummer, netz->gib_text(3)));
                    ++uebersprungen;
                    continue;
                }
                // The records belong to the caller. Only the first goes into the collection, the
                // others have to be freed here.
                for (size_t i = 1; i < gefunden.size(); ++i) delete gefunden[i];
                stoerung = gefunden.front();
                // Taken into the collection: the job stores the collection.
                stoerung->setze_netz(netz);
                CAWStoerungen::fuege_hinzu(stoerung);
            }
            // A fault held in summary form is read completely first, so that
            // merging and deleting work on the whole record.
            if (!stoerung->ist_daten_gelesen() && stoerung->gib_id() >= 0) {
                const CQString fehler = read_from_db(*stoerung);
                if (!fehler.isEmpty()) {
                    CQCat::gib_instanz()->error(fehler);
                    zeile(protokoll,
                          tr("Störung %1 im Netz %2 konnte nicht gefunden werden").arg(nummer, netz->gib_text(3)),
                          1, E_SYNTAXFEHLER);
                    ++uebersprungen;
                    continue;
                }
            }
            if (modus == 2) {
                // The database comes first: if the deletion fails, the record in memory is still
                // complete and stays in the collection.
                const CQString fehler = delete_from_db(*stoerung);
                if (!fehler.isEmpty()) {
                    CQCat::gib_instanz()->error(tr("Fehler beim Löschen der Störung '%1' %2").arg(nummer, fehler));
                    ++uebersprungen;
                    continue;
                }
                CAWStoerungen::entferne(stoerung);
                // Every entry pointing to the record has to go before it is deleted, else a later
                // row with that key would pick up a dangling pointer. erase returns the next
                // position, so the loop does not advance on its own in that case.
                for (auto it = erzeugt.begin(); it != erzeugt.end();)
                    it = it->second == stoerung ? erzeugt.erase(it) : std::next(it);
                delete stoerung;
                stoerung = nullptr;
                melde(E_WARNUNG, tr("Gelöscht Störung '%1'").arg(nummer));
            } else {
                // Such a record is not entered in erzeugt; a later row of the same fault finds it
                // again through the database check and the collection.
                aktualisieren = true;
            }
        }

        // Reached without a record in three cases: the fault is new, it was renamed, or mode 2 has
        // just removed the stored one.
        if (!stoerung) {
            stoerung = new CAWStoerung(schluessel);
            stoerung->setze_int(e_as_g_netzid, netz->gib_id());
            stoerung->setze_netz(netz);
            stoerung->setze_nummer(nummer);
            stoerung->setze_jahr(static_cast<int>(jahr));
            stoerung->setze_string(e_as_s_evunummer, evunr);
            CAWStoerungen::fuege_hinzu(stoerung);
            // No database row exists yet; with id -1 the existence check goes by key and number
            // instead of by id.
            stoerung->setze_id(-1);
            stoerung->setze_ersteller(gib_anwender());
            stoerung->setze_aktuellanwender(gib_anwender());
            CZeitVDN jetzt;
            jetzt.setze_jetzt();
            stoerung->setze_erstelldatum(jetzt);
            stoerung->setze_aktuelldatum(jetzt);
            // Nothing is stored that could be fetched later, so the new record counts as
            // completely read.
            stoerung->setze_daten_gelesen(true);
            // Filed under the number of the cell, not the renamed one. If 17 is stored and mode 1
            // makes it another number, a second row with 17 still finds this record and adds to it
            // instead of creating another.
            erzeugt[kennung] = stoerung;
        } else if (!aktualisieren) {
            erzeugt[kennung] = stoerung;
        }
        // A fault loaded from the list carries its lock column as write protection; this is lifted
        // before the cells are written.
        stoerung->setze_schreibgeschuetzt(false);

        bool zellen_fehler = false;
        for (const auto& [feld, text] : werte) {
            const CQString& bezeichner = feld.first;
            // An empty cell leaves the field as it is, so an update cannot blank a stored value.
            if (text.isEmpty() || ist_schluesselspalte(bezeichner)) continue;
            const unsigned int spalte = gib_enum(bezeichner);
            // Identifiers that are unknown or belong to another table are passed over without a
            // message and do not make the row fail.
            if (spalte == 99999999u || gib_tabellen_id(spalte) != e_t_AWstoerungen || !tabelle) continue;
            const int s = static_cast<int>(spalte);
            try {
                switch (tabelle->gib_datentyp(spalte)) {
                case SEKTOR_IMPORT_BOOL: stoerung->setze_bool(s, ist_sektor_import_ja(text)); break;
                case SEKTOR_IMPORT_DOUBLE: stoerung->setze_double(s, gib_sektor_import_zahl(text)); break;
                case SEKTOR_IMPORT_ENUM: stoerung->setze_int(s, gib_sektor_import_ganzzahl(text)); break;
                case SEKTOR_IMPORT_INT:
                    stoerung->setze_uint(s, static_cast<unsigned int>(gib_sektor_import_ganzzahl(text)));
                    break;
                case SEKTOR_IMPORT_TEXT: stoerung->setze_string(s, text); break;
                case SEKTOR_IMPORT_ZEIT:
                    stoerung->setze_zeit(s, gib_sektor_importzeit(*cfg, feld.second, text, stoerung->gib_zeit(s)));
                    break;
                case SEKTOR_IMPORT_LANGTEXT: stoerung->setze_bemerkung(text); break;
                default: break;
                }
            } catch (CFehlerBasis& fehler) {
                // The loop goes on with the remaining cells. The record stays in the collection
                // with whatever could be written, even though the row is counted as skipped.
                zellen_fehler = true;
                melde(E_EINGABEFEHLER, tr("Fehler beim Auswerten aus Exceldatei"));
                setze_wartecursor(false);
                fehler.melde(true);
            }
        }
        CQString meldung;
        stoerung->pruefe(meldung);
        // A row whose cells could not all be written is not counted as read.
        if (zellen_fehler) {
            ++uebersprungen;
            continue;
        }
        ++importiert;
        melde(E_INFO, tr("Störung %1 (Netz %2) importiert").arg(stoerung->gib_nummer(), stoerung->gib_netztext()));
    }
    cfg->schliessen();
    setze_wartecursor(false);
    return {importiert, uebersprungen};
}
