/*
 * Collects one row per sub-record of the selected faults and hands the rows out one at a time.
 * auswerten fixes the key and result columns, loads faults where needed, tests each sub-record and
 * stores its cells in fzellenzeilen under a key. erste_zeile and naechste_zeile then move through
 * that map, and baue_zeile flattens the current entry into value_vector. Derived lists supply the
 * sub-records, their own cells and the settings variable. erg_typ and var_typ hold the active
 * result and key columns, so auswerten has to run before rows are read.
 */
#include "wasser/evaluations/cwasserauswertliste.h"

#include "wasser/cux_wasser.h"
#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_auswertungstabellen.h"
#include "wasser/model/wasser_zugriffe.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/guihilfen.h"
#include "sektor/csektordatensatz.h"

namespace {

enum : unsigned int { TYP_JANEIN = 1, TYP_DOUBLE = 4, TYP_AUFZAEHLUNG = 5, TYP_GANZ = 8, TYP_ID = 17, TYP_TEXT = 18,
                      TYP_ZEIT = 21 };

// Checks against the stored count and the real list length, so a count out of step with its list
// cannot cause a read past the end.
bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

// These two ranges decide where bilde_zellen takes a value from: 31 belongs to the network, 150 to
// the fault, 350 to neither and so to the sub-record.
bool ist_netzspalte(int id) { return id == 11 || (id >= 20 && id <= 99); }
bool ist_stoerungsspalte(int id) { return id == 12 || (id >= 100 && id <= 299); }

}  // namespace

// Registers candidates, filters and key variations in a fixed order; no rows exist until auswerten
// runs.
CWasserAuswertListe::CWasserAuswertListe(QObject* parent, const CQString& name, int methode,
                                         const std::vector<std::pair<int, bool>>& spalten, Filterbau filterbau,
                                         const char* katalog)
    : CWasserAuswertungen(parent, name)
{
    setze_methode(methode);
    ergall.clear();
    for (const auto& [id, aktiv] : spalten) ergall.append(Ergebnis(id, aktiv));
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    if (gib_ovmisc_kundenversion() == 40) {
        setze_auswahl_zwei(gib_einstellung_text(88), false, 88, 20, CQString(tr("nur Sparte")), CQString());
        setze_auswahl_zwei(gib_einstellung_text(82), false, 82, 17, CQString(tr("nur Anlage")), CQString());
    }
    // A plain function does this because a virtual call from this constructor would not reach the
    // derived class. The derived part of the object does not exist yet, so the function must not
    // use it.
    if (filterbau) filterbau(*this, katalog);
    setze_auswahl_zwei(gib_einstellung_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellung_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellung_text(46), false, 46, 9, CQString(), CQString());
    loesche_auswahl();
    setze_auswahl(gib_variation_ueberschrift(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variation_ueberschrift(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variation_ueberschrift(5), true, 5, 0, CQString(), CQString());
    markiere_variante(5);
    if (ist_druckstufe_aktiv()) setze_auswahl(gib_variation_ueberschrift(4), true, 4, 0, CQString(), CQString());
    setze_auswahl(gib_variation_ueberschrift(6), true, 6, 0, CQString(), CQString());
    markiere_variante(6);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

// Ids above 1300 take their format from the value table, except the two text columns 1601 and
// 1602; the rest follow their data type. A double below that limit gives 3 and a time -2.
// bilde_zellen relies on the sign: negative means not a number.
int CWasserAuswertListe::gib_listenformat(int id)
{
    if (id == 1601 || id == 1602) return -1;
    if (id > 1300) return gib_wert_format(static_cast<unsigned int>(id));
    switch (gib_wasser_datentyp(static_cast<unsigned int>(id))) {
    case TYP_DOUBLE: return 3;
    case TYP_GANZ: return 0;
    case TYP_ZEIT: return -2;
    default: return -1;
    }
}

int CWasserAuswertListe::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return gib_listenformat(erg_typ[i]);
}

// Counts through all candidate columns, whereas gib_aktives_format counts through the active ones
// only; the same i can mean different columns.
CQString CWasserAuswertListe::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_wert_kennung(static_cast<unsigned int>(ergall[i].first));
}

CQString CWasserAuswertListe::gib_listentitel(int id)
{
    const QString katalog = gib_spaltenueberschrift(fart.sparte, aktuelle_auswertung, id);
    if (!katalog.isEmpty()) return CQString(katalog);
    return gib_wert_text(static_cast<unsigned int>(id));
}

CQString CWasserAuswertListe::gib_aktive_ueberschrift(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return CQString("???");
    return gib_listentitel(erg_typ[i]);
}

CQString CWasserAuswertListe::gib_ergebnisueberschrift(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_listentitel(ergall[i].first);
}

CQString CWasserAuswertListe::lese_konfiguration() { return gib_konfigurationsvariable().gib_qwert(); }

void CWasserAuswertListe::schreibe_konfiguration(CQString text) { gib_konfigurationsvariable().setze_qwert(text); }

// Returns one cell per active column, in the order of erg_typ. Network columns are settled first,
// then the list's own cells, then the common types, read from the fault or the sub-record.
std::vector<QVariant> CWasserAuswertListe::bilde_zellen(const CWasserStoerung& stoerung, const CSektorDatensatz& satz,
                                                      const SWasserZellenvorgaben& vorgaben)
{
    std::vector<QVariant> zellen(static_cast<size_t>(erg_col < 0 ? 0 : erg_col));
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j) {
        const int id = erg_typ[j];
        QVariant& zelle = zellen[static_cast<size_t>(j)];
        // Text and time columns start as an empty string, number columns as an invalid variant;
        // whatever no later rule fills stays that way.
        if (gib_listenformat(id) < 0) zelle = QString();
        if (ist_netzspalte(id)) {
            // Of the network columns only 31 is filled here; the others keep their start value.
            if (id == 31 && stoerung.gib_netz()) zelle = QString(stoerung.gib_netz()->gib_string(31));
            continue;
        }
        const bool bei_stoerung = ist_stoerungsspalte(id);
        // Asked before the test for 1300, so that a list can fill its own columns above that
        // limit. Fault columns never get here, since their value does not come from the
        // sub-record.
        if (!bei_stoerung && fuelle_eigene_zelle(id, satz, zelle, vorgaben)) continue;
        if (id > 1300) continue;
        // Both sides are seen through the common base class, so one switch serves fault and
        // sub-record.
        const CSektorDatensatz& quelle = bei_stoerung ? static_cast<const CSektorDatensatz&>(stoerung) : satz;
        switch (gib_wasser_datentyp(static_cast<unsigned int>(id))) {
        case TYP_JANEIN: zelle = quelle.gib_bool(id) ? tr("ja") : tr("nein"); break;
        case TYP_DOUBLE: zelle = quelle.gib_double(id, true); break;
        case TYP_AUFZAEHLUNG:
        case TYP_GANZ: zelle = static_cast<unsigned int>(quelle.gib_uint(id, true)); break;
        case TYP_TEXT: zelle = QString(quelle.gib_string(id)); break;
        case TYP_ZEIT: zelle = quelle.gib_zeit(id).gib_qdatetime(); break;
        case TYP_ID:
            // Only the fault's own database id is shown; other id columns keep the empty string.
            if (id == 12) zelle = static_cast<unsigned int>(stoerung.gib_db_id());
            break;
        default: break;
        }
    }
    return zellen;
}

bool CWasserAuswertListe::auswerten()
{
    setze_jahresbindung(false);
    const bool mit_filter = lese_filter() != 0;
    fauswahl_schluessel = baue_auswahlschluessel(false);
    // These key fields get fixed values for the selection; the real network number, fault number
    // and position go into each row's key k below.
    fauswahl_schluessel.fposition = 0;
    fauswahl_schluessel.fspalte = 0;
    fauswahl_schluessel.fzahl3 = 0;
    fauswahl_schluessel.fzahl4 = 0;
    fauswahl_schluessel.fnetznummer = CQString("?");
    fauswahl_schluessel.ftext = CQString("?");
    bool mit_betreiber = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (gib_variationskennung(i) == 1 && ist_variation_gewaehlt(i)) mit_betreiber = true;
    // When all operators are selected without an operator column, the column is added so that each
    // row shows whose fault it is. var_typ and var_col must grow together, because baue_zeile
    // stops at the smaller of the two.
    if (!mit_betreiber && fauswahl_schluessel.fnetzbetreiber == CQString("Alle")) {
        fauswahl_schluessel.fnetzbetreiber = CQString();
        var_typ.append(1);
        ++var_col;
    }
    baue_spalten();
    fzellenzeilen.clear();
    num_of_rows = 0;
    CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff();
    const SWasserZellenvorgaben vorgaben = SWasserZellenvorgaben::lies();
    for (CWasserStoerung* stoerung : CWasserStoerungen::gib_alle_stoerungen()) {
        // On a cancel num_of_rows is still 0, although rows may already be in the map.
        if (fabbruch.load()) return false;
        if (!stoerung || !stoerung->gib_netz()) continue;
        bool gewaehlt = false;
        CWasserAuswertSchluessel k = gib_zeilenschluessel(stoerung->gib_netz()->gib_schluessel(), gewaehlt);
        if (!gewaehlt) continue;
        k.fnetznummer = stoerung->gib_netz()->gib_schluessel().gib_netz_nr();
        k.ftext = stoerung->gib_nummer();
        // Loads a fault only once it is selected. One that cannot be read is logged and left out,
        // and the run goes on with the next.
        if (!stoerung->ist_geladen() && zugriff) {
            const CQString fehler = zugriff->lese_stoerung(*stoerung);
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                zeige_protokollfenster();
                continue;
            }
        }
        int position = 0;
        for (const CSektorDatensatz* satz : gib_datensaetze(*stoerung)) {
            // Counts before the tests, so the position is the place in stored order: if the first
            // record is rejected, the second still gets 1. It also keeps the records of one fault
            // apart in the map.
            k.fposition = position++;
            if (!passt_datensatz(*stoerung, *satz)) continue;
            // At most one of the two casts succeeds, so the filter gets either a damage or a stage
            // and null for the other.
            if (mit_filter && !passt_stoerung_zum_filter(stoerung, dynamic_cast<const CWasserSchaden*>(satz),
                                                         dynamic_cast<const CWasserVersorgungsstufen*>(satz)))
                continue;
            fzellenzeilen[k] = bilde_zellen(*stoerung, *satz, vorgaben);
        }
    }
    num_of_rows = static_cast<int>(fzellenzeilen.size());
    return true;
}

// False means there is no row; value_vector is then left as it was.
bool CWasserAuswertListe::erste_zeile()
{
    if (!erste_zellenzeile()) return false;
    baue_zeile();
    return true;
}

bool CWasserAuswertListe::naechste_zeile()
{
    if (!naechste_zellenzeile()) return false;
    baue_zeile();
    return true;
}

bool CWasserAuswertListe::baue_zeile()
{
    value_vector.clear();
    if (fzellenzeile == fzellenzeilen.end()) return true;
    const CWasserAuswertSchluessel& k = fzellenzeile->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 1: value_vector.append(QString(k.fnetzbetreiber)); break;
        case 2: value_vector.append(k.fjahr); break;
        // The blank cell holds the place of this key column, so that the cells after it stay under
        // their headings.
        case 4: value_vector.append(QString()); break;
        case 5: value_vector.append(QString(k.fnetznummer)); break;
        case 6: value_vector.append(QString(k.ftext)); break;
        default: break;
        }
    }
    // Result cells follow the key cells, so result column j stands behind all key columns.
    for (const QVariant& zelle : fzellenzeile->second) value_vector.append(zelle);
    return true;
}

// Finds the fault again through the key values of the displayed row. If it no longer exists, or
// the module is not there, only a beep follows.
void CWasserAuswertListe::zeige_maske(int zeile)
{
    const SSektorZeilenkennung k = lies_zeilenkennung(zeile, auswerteevu);
    CWasserStoerung* stoerung =
        CWasserStoerungen::suche_stoerung(k.netznr, k.evu, static_cast<unsigned int>(k.jahr), k.nummer);
    CUX_Wasser* modul = CUX_Wasser::gib_instanz();
    if (stoerung && modul)
        modul->oeffne_stoerungsfenster(stoerung, false);
    else
        signalton();
}
