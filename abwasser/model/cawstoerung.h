// One sewage fault in memory: the values of one row of e_t_AWstoerungen in a
// value store, the key of its network and its own number, its long text with
// three parts, its documents and its check state, and the links to what
// shows it. Every fault kept by the program is in the fault list, which the
// class searches, numbers and walks.
#pragma once

#include "abwasser/model/cawiteminterface.h"
#include "abwasser/model/cawschluessel.h"
#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <map>
#include <memory>
#include <vector>

class CAWDokument;
class CAWNetz;
class CSektorBeobachter;

class CAWStoerung : public CObjekt, public CAWItemInterface, public CSektorStoerungsDatensatz {
public:
    ORV_KLASSE

    using Pruefergebnisse = std::map<unsigned int, bool>;

    CAWStoerung();
    explicit CAWStoerung(const CAWSchluessel& schluessel);
    // Key, times, number, long text, flags, check status and all column
    // values; no network, id -1, no check results, no links, no documents.
    // The copy counts as read (it holds all values of its source).
    CAWStoerung(const CAWStoerung& quelle);
    CAWStoerung& operator=(const CAWStoerung&) = delete;
    // Leaves the fault list and clears the links of its form and tree item.
    ~CAWStoerung() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- typed values by column id (raw: 99999999 when unset)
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

    // ---- key, number, texts
    CAWSchluessel& gib_schluessel() override { return fschluessel; }
    const CAWSchluessel& gib_schluessel() const { return fschluessel; }
    CQString gib_nummer() const override { return fnummer; }
    // fnummer and e_as_s_nummer.
    void setze_nummer(const CQString& nummer);
    // Key assignment, the observer included; no column changes.
    void setze_schluessel(const CAWSchluessel& schluessel) { fschluessel = schluessel; }
    unsigned int gib_jahr() const { return fschluessel.gib_jahr(); }
    // The key's year and e_as_i_jahr.
    void setze_jahr(int jahr);
    const CQString& gib_langtext() const { return flangtext; }
    void setze_langtext(const CQString& text) { flangtext = text; }

    // ---- identity, network
    int gib_id() const { return fid; }
    // fid and e_as_r_id.
    void setze_id(int id);
    CAWNetz* gib_netz() const { return fnetz; }
    // Keeps the network, writes its id into e_as_g_netzid and the operator
    // number of the fault's own key into e_as_s_evunummer.
    void setze_netz(CAWNetz* netz);
    // Drops the link to a network that goes; the columns stay.
    void vergiss_netz() { fnetz = nullptr; }
    // The collection's network for the fault's key, made when there is none.
    void ordne_netz_zu();

    // ---- times
    const CZeitVDN& gib_meldezeit() const { return fmeldezeit; }
    void setze_meldezeit(const CZeitVDN& zeit) { fmeldezeit = zeit; }
    const CZeitVDN& gib_meldezeitpunkt() const { return fmeldezeit; }
    void setze_meldezeitpunkt(const CZeitVDN& zeit) { fmeldezeit = zeit; }
    // 0 when the report time is invalid.
    int gib_meldemonat() const;
    const CZeitVDN& gib_zweite_zeit() const { return fzweite_zeit; }

    // ---- flags
    bool ist_abgeschlossen() const { return fabgeschlossen; }
    // Also e_as_b_abgeschlossen.
    void setze_abgeschlossen(bool abgeschlossen);
    bool ist_daten_gelesen() const { return fdaten_gelesen; }
    void setze_daten_gelesen(bool gelesen) { fdaten_gelesen = gelesen; }
    bool ist_gelesen() const { return fdaten_gelesen; }
    void setze_gelesen(bool gelesen) { fdaten_gelesen = gelesen; }
    bool ist_geladen() const { return fdaten_gelesen; }
    // The user may write faults of the fault's network; off until the
    // database layer has set it from the user's rights.
    bool hat_schreibrecht() const { return fschreibrecht; }
    void setze_schreibrecht(bool recht) { fschreibrecht = recht; }
    bool darf_schreiben() const { return fschreibrecht; }
    void setze_darf_schreiben(bool recht) { fschreibrecht = recht; }
    // schreibbar := not read-only, e_as_b_lock := schreibbar, the
    // program-wide write protection := read-only; the lock observer is told.
    void setze_schreibschutz(bool schreibgeschuetzt);
    void setze_schreibgeschuetzt(bool schreibgeschuetzt) { setze_schreibschutz(schreibgeschuetzt); }
    bool ist_schreibgeschuetzt() const { return !fschreibbar; }
    // No other user holds the lock: unlocked, or opened for editing here.
    bool ist_frei() const;
    // The program-wide write protection of the records.
    static void setze_schreibschutz_global(bool an);
    int gib_protokoll_code() const { return fprotokoll_code; }
    void setze_protokoll_code(int code) { fprotokoll_code = code; }
    int gib_protokolltyp() const { return fprotokoll_code; }
    void setze_protokolltyp(int code) { fprotokoll_code = code; }

    // ---- links (not owned)
    // The entry form; it is linked back to this fault, and a fault that
    // form showed before loses its link.
    void setze_formular(CAWListViewItemInterface* formular);
    void setze_erfassungswidget(CAWListViewItemInterface* formular) { setze_formular(formular); }
    CAWListViewItemInterface* gib_formular() const { return fformular; }
    void setze_sperrbeobachter(CSektorBeobachter* beobachter) { fsperrbeobachter = beobachter; }
    CSektorBeobachter* gib_sperrbeobachter() const { return fsperrbeobachter; }

    // ---- documents
    CAWDokument& gib_dokumente() { return *fdokumente; }
    const CAWDokument& gib_dokumente() const { return *fdokumente; }
    CAWDokument& gib_dokument() { return *fdokumente; }

    // ---- checks
    // Check 0 (network assignment) and the active plausibility classes;
    // findings are appended to meldung; the results are stored and told.
    Pruefergebnisse pruefe(CQString& meldung);
    void pruefe(Pruefergebnisse& ergebnisse, CQString& meldung) { ergebnisse = pruefe(meldung); }
    // Always true; with a network also sets status 1 (forced).
    bool pruefe_netzzuordnung(CQString& meldung);
    bool pruefe_pflicht(CQString& meldung, bool = false) { return pruefe_netzzuordnung(meldung); }
    // The rules M01 ... M25; true when none fails.
    bool pruefe_plausibilitaet(CQString& meldung);
    // pruefstatus := 1 or 2 after the assignment check (member only).
    bool pruefe_und_setze_status(CQString& meldung);
    int gib_pruefstatus() const { return fpruefstatus; }
    const Pruefergebnisse& gib_pruefergebnisse() const { return fpruefergebnisse; }
    // Stored (status also in e_as_i_pstatus) unless the program-wide write
    // protection is on and erzwingen is not set; the form and then the tree
    // item are told in any case.
    void setze_pruefstatus(int status, bool erzwingen);
    void setze_pruefergebnisse(const Pruefergebnisse& ergebnisse, bool erzwingen);
    void setze_pruefergebnisse_und_status(const Pruefergebnisse& ergebnisse, bool erzwingen);
    // "Ok" for status 1, else "Fehler".
    CQString gib_pruefstatus_text() const;
    // "Ungeprüft", "Ok", "Fehlerhaft", else "Unbekannt".
    static CQString gib_pruefstatus_bezeichnung(int status);

    // ---- the three parts of the long text
    CQString gib_meldetext() const;
    void setze_meldetext(const CQString& text);
    CQString gib_meldungstext() const { return gib_meldetext(); }
    void setze_meldungstext(const CQString& text) { setze_meldetext(text); }
    CQString gib_bemerkung() const;
    void setze_bemerkung(const CQString& text);
    CQString gib_zusatztext() const;
    void setze_zusatztext(const CQString& text);
    // "\n<ZEL-EOB>\n".
    static const CQString& gib_langtext_trenner();

    // ---- names
    // Year, operator number and network number (key text, level 3).
    CQString gib_schluessel_text() const;
    CQString gib_schluesseltext() const { return gib_schluessel_text(); }
    // The key text of a fault, "UNBEKANNT" for none.
    static CQString gib_anzeigetext(const CAWStoerung* stoerung);
    CQString gib_netztext() const { return gib_anzeigetext(this); }
    // "AW_%1 %2 %3 %4": year, operator number, network number, number.
    CQString gib_bezeichnung() const;
    CQString gib_logtext() const { return gib_bezeichnung(); }
    CQString gib_name() const { return gib_bezeichnung(); }
    // "AW_%1_%2_%3_%4": the stem of the fault's document files.
    CQString gib_dokumentname() const;
    CQString gib_dokumentenprefix() const { return gib_dokumentname(); }
    // 0 "A", 1 "B"; anything else throws CQFehler.
    static CQString gib_erfassungsmodus_text(int modus);
    static int gib_erfassungsmodus(const CQString& text);

    // ---- the fault list (in the order of appending)
    static void fuege_stoerung_an(CAWStoerung* stoerung);
    // Removes the first entry; the fault stays.
    static void entferne_stoerung(CAWStoerung* stoerung);
    // Destroys every listed fault and empties the list.
    static void loesche_alle_stoerungen();
    static std::vector<CAWStoerung*>& gib_stoerungsliste();
    static bool ist_in_stoerungsliste(const CAWStoerung* stoerung);
    static std::vector<CAWStoerung*> gib_stoerungen_des_jahres(unsigned int jahr);
    static CAWStoerung* suche_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                       const CQString& nummer);
    static bool gibt_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                              const CQString& nummer);
    static CAWStoerung* suche_stoerung_nummer(const CQString& nummer, unsigned int jahr);
    static CAWStoerung* suche_andere_stoerung(const CQString& nummer, unsigned int jahr,
                                              const CAWStoerung* ausser);
    static bool ist_nummer_frei(const CQString& nummer, unsigned int jahr, const CAWStoerung* ausser);
    static bool ist_stoerungsnummer_frei(const CQString& nummer, unsigned int jahr, const CAWStoerung* ausser)
    {
        return ist_nummer_frei(nummer, jahr, ausser);
    }
    static bool hat_eindeutige_nummer(const CAWStoerung* stoerung);
    // Number of the year's fault created last; empty when none.
    static CQString gib_letzte_nummer(unsigned int jahr);
    static CQString gib_letzte_stoerungsnummer(unsigned int jahr) { return gib_letzte_nummer(jahr); }
    // The successor of start (or of the last number) that is free; "00001"
    // without any; empty when none can be made.
    static CQString gib_naechste_nummer(unsigned int jahr, const CQString& start);
    static CQString naechste_stoerungsnummer(unsigned int jahr, const CQString& start)
    {
        return gib_naechste_nummer(jahr, start);
    }
    static void pruefe_alle_zuordnungen();
    static void markiere_doppelte_nummern();
    static bool keine_fehlerhafte_stoerung();
    // Operator number empty: every operator.
    static bool alle_fehlerfrei(unsigned int jahr, const CQString& evunr);
    static CAWStoerung* gib_vorherige_stoerung(const CAWStoerung* stoerung);
    static CAWStoerung* gib_stoerung_oder_erste(CAWStoerung* stoerung);
    static CAWStoerung* gib_naechste_fehlerhafte(CAWStoerung* stoerung, bool vorwaerts);
    static CAWStoerung* gib_naechste_offene(CAWStoerung* stoerung, bool vorwaerts);

    void loese_link(CAWListViewItemInterface* betrachter) override;

private:
    CAWSchluessel fschluessel;
    CZeitVDN fmeldezeit;
    CZeitVDN fzweite_zeit;
    CQString fnummer;
    CQString flangtext;
    CAWNetz* fnetz = nullptr;
    int fid = -1;
    CSektorBeobachter* fsperrbeobachter = nullptr;
    std::unique_ptr<CAWDokument> fdokumente;
    int fprotokoll_code = CSektorDatensatz::kNichtGesetzt;
    bool fdaten_gelesen = false;
    bool fschreibbar = false;
    bool fschreibrecht = false;
    bool fabgeschlossen = false;
    CAWListViewItemInterface* fformular = nullptr;
    Pruefergebnisse fpruefergebnisse;
    int fpruefstatus = 0;
};
