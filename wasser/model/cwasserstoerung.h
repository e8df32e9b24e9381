// One water fault in memory: the values of one row of e_t_wasserstoerungen in
// a value store, the key of its network and its own number, its text block
// with three sections, its damages, supply-interruption stages and documents,
// its check state, and the links to what shows it (tree item, entry form,
// field marker). The faults the program holds are in the registry of
// CWasserStoerungen.
#pragma once

#include "wasser/model/cwasseriteminterface.h"
#include "wasser/model/cwasserschluessel.h"
#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <map>
#include <memory>
#include <vector>

class CBasisSchluessel;
class CEingabeInterface;
class CWasserDokument;
class CWasserNetz;
class CWasserSchaden;
class CWasserVersorgungsstufen;

class CWasserStoerung : public CObjekt, public CWasserItemInterface, public CSektorStoerungsDatensatz {
public:
    ORV_KLASSE

    using Pruefergebnisse = std::map<int, bool>;
    using Schadensliste = std::vector<CWasserSchaden*>;
    using Stufenliste = std::vector<CWasserVersorgungsstufen*>;

    // Id -1, unchecked, not loaded, no write right until the database layer
    // sets it from the user's rights, new empty documents.
    CWasserStoerung();
    explicit CWasserStoerung(const CBasisSchluessel& schluessel);
    explicit CWasserStoerung(const CWasserSchluessel& schluessel);
    // Key, time, number, text block, lock, write right, closed, branch, check
    // state, all values and copies of the damages and stages; no network, id
    // member -1, no observers, no check results, new empty documents.
    CWasserStoerung(const CWasserStoerung& quelle);
    CWasserStoerung& operator=(const CWasserStoerung&) = delete;
    // Leaves the registry and clears the links of its form and tree item.
    ~CWasserStoerung() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- values by column id (raw: 99999999 when unset or not a column)
    using CSektorDatensatz::gib_bool;
    using CSektorDatensatz::gib_double;
    using CSektorDatensatz::gib_int;
    using CSektorDatensatz::gib_string;
    using CSektorDatensatz::gib_zeit;
    using CSektorDatensatz::setze_bool;
    using CSektorDatensatz::setze_double;
    using CSektorDatensatz::setze_int;
    using CSektorDatensatz::setze_string;
    using CSektorDatensatz::setze_zeit;
    unsigned int gib_uint(int spalte) const;
    void setze_uint(int spalte, unsigned int wert);
    // "Ja" and "1" are true, anything else false.
    void setze_bool(int spalte, const CQString& text);

    // ---- key, number, identifiers
    CWasserSchluessel& gib_schluessel() override { return fschluessel; }
    const CWasserSchluessel& gib_schluessel() const { return fschluessel; }
    void setze_schluessel(const CWasserSchluessel& schluessel) { fschluessel = schluessel; }
    CQString gib_nummer() const override { return fnummer; }
    // fnummer and e_ws_s_nummer.
    void setze_nummer(const CQString& nummer);
    unsigned int gib_jahr() const;
    // The key's year and e_ws_i_jahr.
    void setze_jahr(int jahr);
    int gib_db_id() const { return fid; }
    int gib_dbid() const { return fid; }
    // fid and e_ws_r_id.
    void setze_id(int id);
    // "W_%1 %2 %3 %4": year, operator number, network number, fault number.
    CQString gib_id() const;
    CQString gib_schluesseltext() const { return gib_id(); }
    CQString gib_anzeigename() const { return gib_id(); }
    // "W_%1_%2_%3_%4": the stem of the fault's files.
    CQString gib_dateiid() const;
    CQString gib_dokumentschluessel() const { return gib_dateiid(); }
    // The key at level 3 without suffix and unit: for change-protocol lines.
    CQString gib_protokollschluessel() const;

    // ---- network (not owned)
    // Keeps the network; with one also e_ws_g_netzid := its id and
    // e_ws_s_evunummer := the key's operator number.
    void setze_netz(CWasserNetz* netz);
    CWasserNetz* gib_netz() const { return fnetz; }
    CWasserNetz* gib_zugehoeriges_netz() const { return fnetz; }
    // The network's capture mode, 99999999 without network.
    int gib_netz_erfassungsmodus() const;
    bool ist_modus_a() const;
    bool ist_modus_b() const;
    // The report year lies in the years of DVGW W 402 (A) / (B) or later
    // (unset years count as later).
    bool ist_ab_schema_a() const;
    bool ist_ab_schema_b() const;
    bool ist_dvgw_w402_a() const { return ist_ab_schema_a(); }
    bool ist_dvgw_w402_b() const { return ist_ab_schema_b(); }

    // ---- times
    void setze_datum(const CZeitVDN& zeit) { fzeit = zeit; }
    const CZeitVDN& gib_datum() const { return fzeit; }
    void setze_meldezeit(const CZeitVDN& zeit) { fzeit = zeit; }
    const CZeitVDN& gib_meldezeit() const { return fzeit; }
    // The remembered report time (as read from the database).
    void setze_meldezeit_alt(const CZeitVDN& zeit) { fzeit = zeit; }
    const CZeitVDN& gib_zeitpunkt() const { return fzeit; }

    // ---- flags
    bool ist_dvgw_relevant() const;
    bool ist_bearbeitbar() const { return !fgesperrt; }
    bool ist_schreibgeschuetzt() const { return fgesperrt; }
    // locked := not editable, e_ws_b_lock, the program-wide form-filling
    // switch := editable, then the field marker and every damage are told.
    void setze_bearbeitbar(bool bearbeitbar);
    void setze_schreibschutz(bool schreibgeschuetzt) { setze_bearbeitbar(!schreibgeschuetzt); }
    void setze_lock(bool schreibgeschuetzt) { setze_bearbeitbar(!schreibgeschuetzt); }
    bool ist_abgeschlossen() const { return fabgeschlossen; }
    // Also e_ws_b_abgeschlossen.
    void setze_abgeschlossen(bool abgeschlossen);
    bool hat_schreibrecht() const { return fschreibrecht; }
    void setze_schreibrecht(bool recht) { fschreibrecht = recht; }
    bool darf_schreiben() const { return fschreibrecht; }
    void setze_darf_schreiben(bool recht) { fschreibrecht = recht; }
    bool ist_geladen() const { return fgeladen; }
    void setze_geladen(bool geladen) { fgeladen = geladen; }
    bool ist_vollstaendig_gelesen() const { return fgeladen; }
    void setze_vollstaendig_gelesen(bool geladen) { fgeladen = geladen; }
    // The branch member only (e_ws_i_sparte is the callers').
    void setze_sparte(int sparte) { fsparte = sparte; }
    int gib_sparte() const { return fsparte; }
    bool ist_trinkwasser() const { return fsparte == 1; }
    bool ist_abwasser() const { return fsparte == 2; }
    // "Trinkwasser", "Abwasser", else "Undefiniert".
    CQString gib_sparte_text() const;
    // The pending change-protocol kind; 99999999 when none.
    int gib_protokollart() const { return fprotokollart; }
    void setze_protokollart(int art) { fprotokollart = art; }

    // ---- observers and the field marker (not owned)
    // The entry form, linked both ways: it is told the check state and
    // results; a fault that form showed before loses its link, and either
    // side that goes clears the other's link. Null unlinks.
    void setze_formular(CWasserListViewItemInterface* formular);
    CWasserListViewItemInterface* gib_formular() const { return fformular; }
    CWasserListViewItemInterface* gib_erfassungswidget() const { return fformular; }
    void setze_feldmarkierer(CEingabeInterface* markierer) { fmarkierer = markierer; }
    CEingabeInterface* gib_feldmarkierer() const { return fmarkierer; }
    void loese_link(CWasserListViewItemInterface* betrachter) override;

    // ---- damages and stages (owned, in entry order)
    const Schadensliste& gib_schaeden() const { return fschaeden; }
    const Stufenliste& gib_versorgungsstufen() const { return fstufen; }
    // A new damage of this fault, appended; unless still the damage check
    // runs again (findings discarded).
    CWasserSchaden* neuer_schaden(bool still);
    CWasserSchaden* haenge_schaden_an(bool aus_db) { return neuer_schaden(aus_db); }
    // Throws CQFehler (programming error) for a damage not in the list;
    // nothing changes then.
    void entferne_schaden(CWasserSchaden* schaden, bool still);
    // Counted from 1; null out of range.
    CWasserSchaden* gib_schaden(int n) const;
    CWasserSchaden* gib_ersten_schaden() const { return gib_schaden(1); }
    CWasserSchaden* gib_erster_schaden() const { return gib_schaden(1); }
    void leere_schaeden();
    CWasserVersorgungsstufen* neue_versorgungsstufe(bool still);
    CWasserVersorgungsstufen* haenge_vustufe_an(bool aus_db) { return neue_versorgungsstufe(aus_db); }
    void entferne_versorgungsstufe(CWasserVersorgungsstufen* stufe, bool still);
    CWasserVersorgungsstufen* gib_stufe(int n) const;
    CWasserVersorgungsstufen* gib_vustufe(int n) const { return gib_stufe(n); }
    void leere_vustufen();

    // ---- documents
    CWasserDokument& gib_dokumente() { return *fdokumente; }
    const CWasserDokument& gib_dokumente() const { return *fdokumente; }

    // ---- the text block (e_ws_x_kommentar): report text, remark and a third
    // section separated by "\n<Zel-EOB>\n". A section holding the separator
    // is stored escaped and read back as it was given.
    const CQString& gib_textblock() const { return ftextblock; }
    void setze_textblock(const CQString& text) { ftextblock = text; }
    CQString gib_meldetext() const;
    void setze_meldetext(const CQString& text);
    CQString gib_meldungstext() const { return gib_meldetext(); }
    void setze_meldungstext(const CQString& text) { setze_meldetext(text); }
    CQString gib_bemerkung() const;
    void setze_bemerkung(const CQString& text);
    CQString gib_feststellungen() const { return gib_bemerkung(); }
    void setze_feststellungen(const CQString& text) { setze_bemerkung(text); }
    void setze_kommentarblock(const CQString& text) { setze_bemerkung(text); }
    static const CQString& gib_textblock_trenner();

    // ---- exchange XML
    // The fault as a complete exchange document; throws CQFehler when the
    // file cannot be opened.
    bool exportiere_stoerung_xml(const CQString& datei, const CQString& stylesheet, bool mit_kopfdaten);
    // The fault element into the document being written; true.
    bool schreibe_xml(bool extra);

    // ---- checks (findings are appended to meldung)
    // The enabled check classes; results stored and told.
    Pruefergebnisse pruefe(CQString& meldung);
    Pruefergebnisse pruefe_alle(CQString& meldung) { return pruefe(meldung); }
    // Class 0 with the state update.
    bool pruefe_schaeden(CQString& meldung);
    // The DVGW damage rules DVGW10, DVGW11, DVGW20.
    bool pruefe_dvgw_schaeden(CQString& meldung);
    // Class 1: the rules M01 ... M69.
    bool pruefe_pflichtfelder(CQString& meldung);
    int gib_pruefstatus() const { return fpruefstatus; }
    // Stored (also e_ws_i_pstatus) when the form-filling switch is off or
    // erzwingen is set; the form and the tree item are told in any case.
    void setze_pruefstatus(int status, bool erzwingen);
    void setze_pstatus(int status, bool erzwingen) { setze_pruefstatus(status, erzwingen); }
    const Pruefergebnisse& gib_pruefergebnisse() const { return fpruefergebnisse; }
    void setze_pruefergebnisse(const Pruefergebnisse& ergebnisse, bool erzwingen);
    // Empties the field marker's marks.
    void loesche_markierungen();
    // "Ok" for status 1, else "Fehler".
    CQString gib_pruefstatus_kurztext() const;
    CQString gib_statustext() const { return gib_pruefstatus_kurztext(); }

    // ---- interruption figures over the stages of a duration class (0 = all)
    CZeitVDN gib_vu_beginn(int klasse) const;
    CZeitVDN gib_vu_ende(int klasse) const;
    CZeitVDN gib_vu_ende_berechnet(int klasse) const { return gib_vu_ende(klasse); }
    // The pauses between relevant stages: begin to end.
    std::map<CZeitVDN, CZeitVDN> gib_luecken(int klasse) const;
    // Seconds; 99999999 without figure.
    int gib_sdauer(int klasse) const;
    int gib_summe_lv(int klasse) const;
    int gib_anzahl_lv(int klasse) const { return gib_summe_lv(klasse); }
    double gib_summe_lvmin(int klasse) const;
    double gib_lv_minuten(int klasse) const { return gib_summe_lvmin(klasse); }
    int zaehle_stufen(int klasse) const;
    Stufenliste gib_stufen_sortiert() const;
    Stufenliste gib_versorgungsstufen_sortiert() const { return gib_stufen_sortiert(); }
    // Fills an unset report time from the stages (not with
    // "/Orvesta/Wasser/Meldungen" on).
    bool uebernehme_meldezeit();

private:
    void initialisiere(const CDBDaten* quelle);

    CWasserSchluessel fschluessel;
    Schadensliste fschaeden;
    Stufenliste fstufen;
    CZeitVDN fzeit;
    CQString fnummer;
    CQString ftextblock;
    CWasserNetz* fnetz = nullptr;
    int fid = -1;
    CEingabeInterface* fmarkierer = nullptr;
    std::unique_ptr<CWasserDokument> fdokumente;
    bool fgeladen = false;
    bool fgesperrt = false;
    bool fschreibrecht = false;
    bool fabgeschlossen = false;
    int fsparte = 0;
    int fprotokollart = CSektorDatensatz::kNichtGesetzt;
    CWasserListViewItemInterface* fformular = nullptr;
    Pruefergebnisse fpruefergebnisse;
    int fpruefstatus = 0;
};

// The network key text of a fault (level 3); "UNBEKANNT" for none.
CQString gib_stoerungstext(const CWasserStoerung* stoerung);
CQString gib_netztext_der_stoerung(const CWasserStoerung* stoerung);
