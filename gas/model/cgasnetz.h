// The face every gas record shows the data tree, the collections and the
// exchange code (key and number), the tree's sort key of nets, and the gas
// network record: one net of an operator, pressure stage and report year
// with its yearly master data in a value store of table e_t_gasnetze.
#pragma once

#include "gas/model/cgasschluessel.h"
#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <map>
#include <set>
#include <vector>

class CGasStoerung;

class CGasItemInterface {
public:
    CGasItemInterface() = default;
    // A copy gets no tree item of its own yet.
    CGasItemInterface(const CGasItemInterface&) {}
    CGasItemInterface& operator=(const CGasItemInterface&) { return *this; }
    virtual ~CGasItemInterface();

    virtual CGasSchluessel& gib_schluessel() = 0;
    virtual CQString gib_nummer() const = 0;

    // The record's item in the gas data tree; not owned, null until built.
    CSektorBeobachter* flistitem = nullptr;
};

// The tree's order of nets: year (unsigned), operator number, pressure
// stage (signed), net number, ascending.
class CGasNetzBaumSchluessel {
public:
    explicit CGasNetzBaumSchluessel(const CBasisSchluessel& schluessel);
    bool operator<(const CGasNetzBaumSchluessel& andere) const;
    bool operator==(const CGasNetzBaumSchluessel& andere) const;

    unsigned jahr;
    CQString evunummer;
    int druckstufe;
    CQString netznummer;
};

class CGasNetz : public CGasItemInterface, public CSektorDatensatz {
public:
    CGasNetz();
    explicit CGasNetz(const CBasisSchluessel& schluessel);
    // With the key's observer.
    explicit CGasNetz(const CGasSchluessel& schluessel);
    // Copies as a new, unsaved net: id -1, no check results, own store.
    CGasNetz(const CGasNetz& quelle);
    CGasNetz& operator=(const CGasNetz&) = delete;
    // Removes the net from the net collection first.
    ~CGasNetz() override;

    CGasSchluessel& gib_schluessel() override { return fschluessel; }
    const CGasSchluessel& gib_schluessel() const { return fschluessel; }
    CQString gib_nummer() const override { return fschluessel.gib_netznummer(); }
    // Assigns the key (observer included) and rebuilds the collection's
    // indexes.
    void setze_schluessel(const CGasSchluessel& schluessel);

    int gib_id() const { return fid; }
    // fid and e_gn_r_id.
    void setze_id(int id);
    int gib_erfassungsmodus() const { return ferfassungsmodus; }
    // ferfassungsmodus and e_gn_i_schema.
    void setze_erfassungsmodus(int modus);
    bool ist_erfassungsmodus_a() const { return ferfassungsmodus == 0; }
    bool ist_erfassungsmodus_b() const { return ferfassungsmodus == 1; }
    int gib_protokollart() const { return fprotokollart; }
    void setze_protokollart(int art) { fprotokollart = art; }

    int gib_pstatus() const { return fpstatus; }
    // Ignored while the program-wide write protection is on, unless forced.
    void setze_pstatus(int status, bool erzwingen);
    const std::map<int, bool>& gib_plausi_ergebnisse() const { return fplausi_ergebnisse; }
    void setze_plausi_ergebnisse(const std::map<int, bool>& ergebnisse, bool erzwingen);

    // fgeaendert = not gespeichert; the key's observer is told.
    void setze_gespeichert(bool gespeichert);
    bool ist_geaendert() const { return fgeaendert; }
    bool ist_komplett_eingelesen() const { return fkomplett_eingelesen; }
    void setze_komplett_eingelesen(bool b) { fkomplett_eingelesen = b; }
    bool hat_netz_schreibrecht() const { return fnetz_schreibrecht; }
    void setze_netz_schreibrecht(bool b) { fnetz_schreibrecht = b; }
    bool hat_stoerung_schreibrecht() const { return fstoerung_schreibrecht; }
    void setze_stoerung_schreibrecht(bool b) { fstoerung_schreibrecht = b; }

    CQString& gib_kommentar() { return fkommentar; }
    const CQString& gib_kommentar() const { return fkommentar; }
    void setze_kommentar(const CQString& text) { fkommentar = text; }

    // Typed access: the store's getters; gib_double and gib_uint read 0
    // instead of 99999999 without roh.
    using CSektorDatensatz::gib_bool;
    using CSektorDatensatz::gib_double;
    using CSektorDatensatz::gib_int;
    using CSektorDatensatz::gib_string;
    using CSektorDatensatz::gib_uint;
    using CSektorDatensatz::gib_zeit;

    CQString gib_netzname() const;
    void setze_netzname(const CQString& name);
    CQString gib_ersteller() const;
    void setze_ersteller(const CQString& anwender);
    CQString gib_aktuellanwender() const;
    void setze_aktuellanwender(const CQString& anwender);
    CZeitVDN gib_erstelldatum() const;
    void setze_erstelldatum(const CZeitVDN& zeit);
    CZeitVDN gib_aktuelldatum() const;
    void setze_aktuelldatum(const CZeitVDN& zeit);

    bool ist_druckstufe_0() const { return fschluessel.gib_druckstufe() == 0; }
    bool ist_druckstufe_1() const { return fschluessel.gib_druckstufe() == 1; }
    bool ist_ueber_16_bar() const { return fschluessel.gib_druckstufe() == 5; }
    bool ist_nicht_ueber_16_bar() const { return !ist_ueber_16_bar(); }
    bool ist_bis_5_bar() const;
    // Report year at least the first year of the G 410 (A) statistics.
    bool ist_g410a_jahr() const;

    // Modes: 0 full, 1 without year, 2 without year and operator, 3 full
    // without net name, 4 without pressure stage.
    CQString gib_name(int modus = 0, bool mit_einheit = false) const;
    static CQString gib_netzname_zu_schluessel(const CBasisSchluessel& schluessel, const CQString& netzname,
                                               int modus, bool mit_einheit);

    // Derived sums over raw values, unset ones skipped.
    double gib_laenge_ha_dn() const;
    double gib_laenge_ha_werkstoff() const;
    double gib_laenge_ha_baujahr() const;
    double gib_anzahl_ha() const;
    double gib_laenge_dn() const;
    double gib_laenge_werkstoff() const;
    double gib_laenge_baujahr() const;
    double gib_laenge_druckbereich() const;
    // 0 all, 1 supply pipes, 2 connection pipes, 3 steel, 4 PE, 5 ductile
    // iron, 6 grey cast iron, 7 PVC.
    double gib_leitungslaenge(int auswahl) const;
    // e_gn_i_anzahl_lv not 0 (unset counts as present).
    bool hat_letztverbraucher() const;
    // The entry's applicability text has "1" at the position of the capture
    // mode setting.
    static bool gilt_fuer_erfassungsmodus(const CQString& text);

    // Loaded faults whose net link is this net; never throws.
    std::set<CGasStoerung*> gib_stoerungen() const;
    // The faults when b matches whether the net is in capture mode B.
    std::set<CGasStoerung*> gib_stoerungen_nach_modus(bool b) const;
    // Faults with at least one supply stage, restricted by the relevance
    // flags that are asked for.
    std::set<CGasStoerung*> gib_stoerungen_mit_versorgungsstufen(bool dvgw, bool bna) const;
    bool hat_g_stoerungen(bool neu_bestimmen);
    void setze_hat_g_stoerungen(bool b) { fhat_g_stoerungen = b; }

    // ---- derived values, field rules, damages, classification, edits, odour rules (D)

    // ---- exchange XML (E)
    // The net alone in a file: format 10 when extended, else 1, always 5
    // in the Austrian variants; 1. Throws CQFehler when the file cannot be
    // opened.
    int exportiere_netz_xml(const CQString& datei, const CQString& stylesheet, bool erweitert) const;
    // "Netz" into the current writer below "Netzdaten"; the writer's format
    // decides about attributes. 1.
    int schreibe_xml(bool erweitert) const;

    // ---- checks: members the net rules need (group A)
    void setze_plausi_ergebnis(int klasse, bool bestanden) { fplausi_ergebnisse[klasse] = bestanden; }
    // ---- entry forms: members the net form needs (group F)
    bool ist_schreibgeschuetzt() const { return fschreibgeschuetzt; }
    void setze_schreibschutz(bool schreibgeschuetzt);
    bool ist_geladen() const { return fkomplett_eingelesen; }
    bool fschreibgeschuetzt = true;  // read-only unless this user holds the lock
    // ---- inventory forms: members the pipeline forms need (group H)
    // The pipeline length over the materials of nets over 16 bar (other
    // plastics, the four steel kinds, unknown); unset ones skipped.
    double gib_laenge_werkstoff_ueber_16_bar() const;
    // ---- new-record dialogs: pressure-stage predicates (group D)
    bool ist_druckstufe_2() const { return fschluessel.gib_druckstufe() == 2; }
    bool ist_druckstufe_3() const { return fschluessel.gib_druckstufe() == 3; }
    bool ist_druckstufe_4() const { return fschluessel.gib_druckstufe() == 4; }

private:
    void initialisiere_daten(const CGasNetz* quelle);

    int ferfassungsmodus = 0;
    int fid = -1;
    int fprotokollart = 99999999;
    bool fkomplett_eingelesen = false;
    bool fnetz_schreibrecht = true;
    bool fstoerung_schreibrecht = true;
    bool fgeaendert = false;
    std::map<int, bool> fplausi_ergebnisse;
    int fpstatus = 0;
    CQString fkommentar;
    bool fhat_g_stoerungen = false;
    CGasSchluessel fschluessel;
};
