// One district-heating fault in memory: the values of one row of
// e_t_FWstoerungen in a value store, the key of its network and its own
// number, its comment store with three sections, its documents and its check
// state, and the links to what shows it. Every fault kept by the program is in
// the fault list, which the class searches, numbers and walks.
#pragma once

#include "fernwaerme/model/cfwiteminterface.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <map>
#include <memory>
#include <vector>

class CFWDokument;
class CFWNetz;
class CSektorBeobachter;

class CFWStoerung : public CObjekt, public CFWItemInterface, public CSektorStoerungsDatensatz {
public:
    ORV_KLASSE

    using Pruefergebnisse = std::map<int, bool>;

    // Id -1, not read, not in editing, no write right (until the database
    // layer sets it from the user's rights), new empty documents.
    CFWStoerung();
    explicit CFWStoerung(const CFWSchluessel& schluessel);
    // Key, times, number, comment store, editing, write right, completed,
    // check status and all column values; no network, id -1, no lock or form
    // target, not read, no check results, no tree item, empty documents.
    CFWStoerung(const CFWStoerung& quelle);
    CFWStoerung& operator=(const CFWStoerung&) = delete;
    // Leaves the fault list and clears the links of its form and tree item.
    ~CFWStoerung() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- key, number, identity
    CFWSchluessel& gib_schluessel() override { return fschluessel; }
    const CFWSchluessel& gib_schluessel() const { return fschluessel; }
    CQString gib_nummer() const override { return fnummer; }
    // The key's base fields and lock target; no column changes.
    void setze_schluessel(const CFWSchluessel& schluessel) { fschluessel = schluessel; }
    unsigned int gib_jahr() const { return fschluessel.gib_jahr(); }
    // The key's year and e_fs_i_jahr.
    void setze_jahr(int jahr);
    // fnummer and e_fs_s_nummer.
    void setze_nummer(const CQString& nummer);
    int gib_id() const { return fiddatenbank; }
    // fiddatenbank and e_fs_r_id.
    void setze_id(int id);
    CFWNetz* gib_netz() const { return fnetz; }
    // Keeps the network, writes its id into e_fs_g_netzid and the operator
    // number of the fault's own key into e_fs_s_evunummer.
    void setze_netz(CFWNetz* netz);
    // Drops the link to a network that goes; the columns stay.
    void vergiss_netz() { fnetz = nullptr; }

    // ---- times
    // The copy of e_fs_v_meld_zeit kept for the tree and the time filters.
    const CZeitVDN& gib_meldezeit() const { return fmeldezeit; }
    void merke_meldezeit(const CZeitVDN& zeit) { fmeldezeit = zeit; }
    void setze_meldezeit(const CZeitVDN& zeit) { fmeldezeit = zeit; }
    CZeitVDN gib_erfassungszeit() const;
    void setze_erfasser(const CQString& name) { setze_ersteller(name); }
    void setze_aenderer(const CQString& name) { setze_aktuellanwender(name); }
    void setze_erfassungszeit(const CZeitVDN& zeit) { setze_erstelldatum(zeit); }
    void setze_aenderungszeit(const CZeitVDN& zeit) { setze_aktuelldatum(zeit); }

    // ---- documents
    CFWDokument* gib_dokumente() const { return fdokumente.get(); }
    CFWDokument* gib_dokumentdaten() const { return fdokumente.get(); }

    // ---- flags
    // In editing := not released, e_fs_b_lock := in editing, the
    // program-wide read-only flag := released; the lock target is told.
    void setze_freigabe(bool freigegeben);
    bool ist_freigegeben() const { return !fin_bearbeitung; }
    void setze_schreibschutz(bool schreibgeschuetzt) { setze_freigabe(schreibgeschuetzt); }
    bool ist_schreibgeschuetzt() const { return !fin_bearbeitung; }
    // e_fs_b_lock.
    bool ist_gesperrt() const;
    bool ist_aus_db_gelesen() const { return faus_db_gelesen; }
    void setze_aus_db_gelesen(bool gelesen) { faus_db_gelesen = gelesen; }
    bool ist_geladen() const { return faus_db_gelesen; }
    void setze_geladen(bool gelesen) { faus_db_gelesen = gelesen; }
    // Special write right: needed to change or delete the fault.
    bool darf_sschreiben() const { return fdarf_sschreiben; }
    void setze_darf_sschreiben(bool recht) { fdarf_sschreiben = recht; }
    bool hat_schreibrecht() const { return fdarf_sschreiben; }
    void setze_schreibrecht(bool recht) { fdarf_sschreiben = recht; }
    bool ist_abgeschlossen() const { return fabgeschlossen; }
    // Also e_fs_b_abgeschlossen.
    void setze_abgeschlossen(bool abgeschlossen);
    // The protocol action code; 99999999 when none.
    int gib_protokollaktion() const { return fprotokollaktion; }
    void setze_protokollaktion(int code) { fprotokollaktion = code; }

    // ---- links (not owned)
    void setze_sperrziel(CSektorBeobachter* ziel) { fsperrziel = ziel; }
    CSektorBeobachter* gib_sperrziel() const { return fsperrziel; }
    // The entry form told the check state; it is linked back to this fault,
    // and a fault that form showed before loses its link. Null unlinks.
    void setze_formular(CFWListViewItemInterface* formular);
    void setze_ansicht(CFWListViewItemInterface* formular) { setze_formular(formular); }
    CFWListViewItemInterface* gib_formular() const { return fformular; }
    void loese_link(CFWListViewItemInterface* betrachter) override;

    // ---- check state
    int gib_pruefstatus() const { return fpruefstatus; }
    // Stored (also in e_fs_i_pstatus) unless the program-wide read-only flag
    // is on and erzwingen is not set; the form and then the tree item are
    // told in any case.
    void setze_pruefstatus(int status, bool erzwingen);
    void setze_pstatus(int status, bool erzwingen) { setze_pruefstatus(status, erzwingen); }
    const Pruefergebnisse& gib_pruefergebnisse() const { return fpruefergebnisse; }
    void setze_pruefergebnisse(const Pruefergebnisse& ergebnisse, bool erzwingen);
    // "Ok" for status 1, else "Fehler".
    CQString gib_pruefstatus_text() const;

    // ---- checks (findings are appended to meldung)
    // Check 0 and the switched-on plausibility classes; stored and told.
    Pruefergebnisse pruefe(CQString& meldung);
    Pruefergebnisse aktualisiere_pruefstatus(Pruefergebnisse& ergebnisse, CQString& meldung)
    {
        return ergebnisse = pruefe(meldung);
    }
    // Always true; with a network sets status 1 (forced) and result 0.
    bool pruefe_basis(CQString& meldung);
    bool pruefe_pflicht(CQString& meldung, bool = true) { return pruefe_basis(meldung); }
    // The rules M01 ... M19; true when none is broken.
    bool pruefe_plausibilitaet(CQString& meldung);
    bool pruefe_meldung(CQString& meldung) { return pruefe_plausibilitaet(meldung); }
    bool pruefe_klasse2(CQString& meldung);
    bool pruefe_klasse3(CQString& meldung);
    // "/Orvesta/Fernwaerme/Datenuebername_vom_Anrufer" holds 1.
    static bool datenuebernahme_vom_anrufer();

    // ---- column values (raw: 99999999 when unset or not a column)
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
    int gib_code(int spalte) const { return gib_int(spalte); }
    void setze_code(int spalte, int wert) { setze_int(spalte, wert); }

    // ---- the comment store (e_fs_x_kommentar): message text, remark and a
    // third section, separated by "\n<ZEL-EOB>\n". A section text holding the
    // separator's marker is stored escaped and read back as it was given.
    const CQString& gib_kommentartext() const { return fkommentar; }
    void setze_kommentartext(const CQString& text) { fkommentar = text; }
    CQString gib_meldetext() const;
    void setze_meldetext(const CQString& text);
    CQString gib_meldungstext() const { return gib_meldetext(); }
    void setze_meldungstext(const CQString& text) { setze_meldetext(text); }
    CQString gib_bemerkung() const;
    void setze_bemerkung(const CQString& text);
    CQString gib_kommentar() const { return gib_bemerkung(); }
    void setze_kommentar(const CQString& text) { setze_bemerkung(text); }
    static const CQString& gib_kommentar_trenner();

    // ---- names
    // "FW_%1 %2 %3 %4": year, operator number, network number, fault number.
    CQString gib_text() const;
    CQString gib_bezeichnung() const { return gib_text(); }
    // "FW_%1_%2_%3_%4": the stem of the fault's files.
    CQString gib_dateiname() const;
    CQString gib_dokumentpraefix() const { return gib_dateiname(); }

    // ---- the fault list (in the order of appending; owns the faults)
    static std::vector<CFWStoerung*>& gib_stoerungsliste();
    // Removes the first entry; the fault stays.
    static void entferne_stoerung(CFWStoerung* stoerung);
    // Destroys every listed fault and empties the list.
    static void loesche_alle();
    static std::vector<CFWStoerung*> gib_stoerungen_des_jahres(unsigned int jahr);
    static CFWStoerung* finde_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                       const CQString& nummer);
    static bool ist_nummer_frei(const CQString& nummer, unsigned int jahr, const CFWStoerung* ausser);
    static bool ist_stoerungsnummer_frei(const CQString& nummer, unsigned int jahr, const CFWStoerung* ausser)
    {
        return ist_nummer_frei(nummer, jahr, ausser);
    }
    // Number of the year's fault created last; empty when none.
    static CQString gib_letzte_nummer(unsigned int jahr);
    // The successor of the proposal (or of the last number) that is free;
    // "00001" without either; empty when none can be made.
    static CQString gib_neue_nummer(unsigned int jahr, const CQString& vorschlag);
    static CQString gib_naechste_stoerungsnummer(unsigned int jahr, const CQString& letzte)
    {
        return gib_neue_nummer(jahr, letzte);
    }
    // False when a listed fault has check status 2.
    static bool alle_fehlerfrei();

private:
    CFWSchluessel fschluessel;
    CZeitVDN fmeldezeit;
    CZeitVDN fzweite_zeit;
    CQString fnummer;
    CQString fkommentar;
    CFWNetz* fnetz = nullptr;
    int fiddatenbank = -1;
    CSektorBeobachter* fsperrziel = nullptr;
    std::unique_ptr<CFWDokument> fdokumente;
    int fprotokollaktion = CSektorDatensatz::kNichtGesetzt;
    bool faus_db_gelesen = false;
    bool fin_bearbeitung = false;
    bool fdarf_sschreiben = false;
    bool fabgeschlossen = false;
    CFWListViewItemInterface* fformular = nullptr;
    Pruefergebnisse fpruefergebnisse;
    int fpruefstatus = 0;
};

// Appends the fault at the end of the fault list.
void haenge_stoerung_an(CFWStoerung* stoerung);
// " Meldung": the network number of a fault without network.
CQString gib_meldungsnetznummer();
// The fault list.
std::vector<CFWStoerung*>& gib_fw_stoerungsliste();
// The first listed fault with that key and number; null when none.
CFWStoerung* suche_fw_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                               const CQString& nummer);
