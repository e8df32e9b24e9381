// The fault-location list (evaluation number 17): one row per fault
// location of every loaded fault that has a network record and passes the
// selection, the force-majeure mode, the location class and the search and
// time filters. A row shows data of the fault, of its network record and
// of the location (the catalogue's record class of the column id decides),
// the begin of the supply interruption and the fault's share in Qu and Hu.
//
// Files: causwertfortliste.cpp (construction, headings, configuration,
// rows, row action, protocol), causwertfortliste_zellen.cpp (cells),
// causwertfortliste_berechnung.cpp (the run and the station names written
// back for customer version 2).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class CGGDatensatz;
class CStoerung;
class CVDNFehlerort;

// Per-run state read by the cell rules.
struct SFortlisteLauf {
    int kundenversion = 0;
    // Method of the share columns: 0 FNN, 7 paragraph 52, 8 Q-Element.
    int methode = 0;
    // The capture-mode setting of the run.
    unsigned erfassungsmodus = 1;
    bool zeit_standard = true;
    // The loaded networks the run may use (the reference networks of the
    // share columns), copied once per run.
    std::vector<std::shared_ptr<class CGGDatensatzBasis>> netze;
};

// A station name found for customer version 2 that is to be kept in the
// fault location: the fault by pointer and id, the location by position.
struct SStationsname {
    CStoerung* stoerung = nullptr;
    int stoerung_id = -1;
    size_t fehlerort = 0;
    bool strasse = false;  // false: fort (317), true: fstrasse (318)
    CQString name;
};

class CAuswertFortliste : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 17;

    explicit CAuswertFortliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertFortliste() override;

    // ---- construction, headings, rows (causwertfortliste.cpp) ----
    // The registered columns of a customer version, in order (id, shown).
    static std::vector<std::pair<int, bool>> gib_angebotene_spalten(int kundenversion);
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool ist_summierbar(int) override { return false; }
    bool mit_maske() override { return true; }
    void zeige_maske(int zeile) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;
    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;
    // The fault of a row of the result table; null when none matches.
    CStoerung* suche_stoerung_zeile(int zeile);

    // ---- the run (causwertfortliste_berechnung.cpp) ----
    // False when cancelled (the rows made so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }
    // Location classes of setting 55 by label id (55 to 63); 99999999 lets
    // every location pass.
    static bool passt_ortsklasse(const CVDNFehlerort& fe, int klasse);
    // Keeps the found station names in the fault locations: on the GUI
    // thread, per fault with its edit lock, refused (message, nothing
    // changed) for a fault that this user may not write or that is locked
    // by another user; the server checks the right again. The number of
    // faults written.
    static int schreibe_stationsnamen(const std::vector<SStationsname>& namen);

    // ---- cells (causwertfortliste_zellen.cpp) ----
    // Cell of a column id of record class 0 (the fault) or 1 (the location).
    QVariant gib_zelle(int32_t id, const CStoerung& st, const CVDNFehlerort& fe, const CASchluessel& zeile,
                       const SFortlisteLauf& lauf) const;
    QVariant gib_stoerungszelle(int32_t id, const CStoerung& st, const CASchluessel& zeile,
                                const SFortlisteLauf& lauf) const;
    QVariant gib_fehlerortzelle(int32_t id, const CStoerung& st, const CVDNFehlerort& fe,
                                const SFortlisteLauf& lauf) const;
    // "Schäden" (195) / with the resolution (346): set entries "n X text",
    // joined by " | ".
    static QString gib_schadenliste(const CVDNFehlerort& fe, bool aufloesung);
    // The fault's share in Qu (unavailability, min/a) or Hu (interruption
    // frequency, 1/a) of the reference networks of a share column (460/461
    // voltage level, 390/391 voltage group, 446/447 its network) over the
    // year of its key; 99999999 when the fault is not FNN-relevant or failed
    // the FNN check.
    static double gib_anteil(int32_t id, const CStoerung& st, const SFortlisteLauf& lauf);
    // Hours from the fault's begin to the begin of the supply interruption;
    // 99999999 when either is invalid.
    static double gib_vu_verzug_stunden(const CStoerung& st);

    // Station names found by the last run for customer version 2 (kept in
    // the locations after the run).
    std::vector<SStationsname> fstationsnamen;
};
