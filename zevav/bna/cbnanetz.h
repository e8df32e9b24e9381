// The BNetzA data of one report year and BNetzA network: its figures and its
// interruption records, from the stored network records and faults (kind 0)
// or from the report files in the BNetzA output folder (kind 1).
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/bna/cbnastoe.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class CGGDatensatz;
class QIODevice;

// Per-cause figures of a network's interruptions: seven low-voltage parts,
// then seven medium-voltage parts, each in the cause order HG, AE, ED, ZBN,
// RWS, S, ZW.
struct BNA_Statistik_NS {
    // End-consumer minutes; after normalisation per end consumer.
    double fkundenminuten = 0.0;
    int fdauer = 0;
    int fanzahl = 0;
    int fkunden = 0;
    // The end-consumer minutes before normalisation, cut to a whole number.
    int fkundenminuten_ganz = 0;
};
struct BNA_Statistik_MS {
    // Power minutes; after normalisation per unit of installed power.
    double fleistungsminuten = 0.0;
    int fdauer = 0;
    int fanzahl = 0;
    double fntrafo = 0.0;
    double fntrafo_produkt = 0.0;
    double fktrafo = 0.0;
    double fktrafo_produkt = 0.0;
};
struct BNA_Statistik {
    static constexpr int ANZAHL_ANLAESSE = 7;
    // The cause order of the parts.
    static const std::array<const char*, ANZAHL_ANLAESSE>& gib_anlaesse();
    // Index of the cause code; -1 for any other text.
    static int gib_anlass_index(const CQString& anlass);

    std::array<BNA_Statistik_NS, ANZAHL_ANLAESSE> fns{};
    std::array<BNA_Statistik_MS, ANZAHL_ANLAESSE> fms{};
};

// One entry of a network configuration file: the key parts of a network
// record; voltage group 99999999 = any.
struct BNA_Netzkonfiguration {
    CQString fbetriebsnummer;
    CQString fnetznummer;
    int fspannungsgruppe = 99999999;
};

// What the last configuration reading found: "_netze.conf" resp.
// "_netze.zelconf" gave at least one entry.
extern std::atomic<bool> bna_konfiguration_geladen;
extern std::atomic<bool> bna_alternativkonfiguration_geladen;

class CBNANetz : public CObjekt {
public:
    ORV_KLASSE

    // Construction kinds.
    static constexpr int GESPEICHERT = 0;
    static constexpr int BERICHTSDATEIEN = 1;
    static constexpr int MELDEDATUM = 3;

    // Figures that may hold no value (no network record gave one, or the
    // report file left it empty); such a figure is 0 and written empty.
    enum EWert { KUNDEN, WERT_MS_1, WERT_MS_2, WERT_HS_1, WERT_HS_2, WERT_HOES_1, WERT_HOES_2, KABEL_NS,
                 FREILEITUNG_NS, KABEL_MS, FREILEITUNG_MS, ANZAHL_WERTE };

    // Kind 0: the loaded network records of the year with these BNetzA
    // numbers; valid when one was found. Kind 1: the figures of the report
    // files "<jahr>_<betrieb>_<netz>_..." of the BNetzA output folder; valid
    // when they were read. Kind 3: the report date only; valid when the
    // fault file exists. Other kinds: empty.
    CBNANetz(int art, int jahr, const CQString& betriebsnummer, const CQString& netznummer);
    // From one network record (may be empty) with its figures; valid.
    explicit CBNANetz(const std::shared_ptr<CGGDatensatz>& netz);
    // Kind 0 from the network configuration of the year and numbers.
    CBNANetz(int jahr, const CQString& betriebsnummer, const CQString& netznummer);
    // Copies every member but the interruption records, which stay with
    // their owner (the copy has none).
    CBNANetz(const CBNANetz& other);
    CBNANetz& operator=(const CBNANetz& other);
    ~CBNANetz() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Adds a network record and its figures by its voltage level; an empty
    // pointer changes nothing.
    void fuege_netz_hinzu(const std::shared_ptr<CGGDatensatz>& netz);

    // The configuration entries of fjahr, fbetriebsnummer, fnetznummer:
    // "_netze.conf", else the loaded network records with these BNetzA
    // numbers, else (no record of the year has the operator number)
    // "_netze.zelconf". Sets the two process-wide flags.
    std::vector<BNA_Netzkonfiguration> lese_netzkonfiguration();

    // Fills liste with the interruption records and returns it. Built on
    // first use and again when sortiert changes; they stay owned by the
    // network until loesche_stoerungen. Kind 0 converts and checks the
    // faults of the network records (sortiert: years after 2009 by level
    // and begin, earlier by voltage group and fault number; numbered per
    // record resp. in the new order); kind 1 reads the report file.
    std::vector<CBNAStoe*>& lese_stoerungen(std::vector<CBNAStoe*>& liste, bool sortiert, bool behalte_text);
    // Releases the records; pointers handed out before are no longer valid.
    void loesche_stoerungen();

    // The per-cause figures of the interruptions (not ordered, texts kept)
    // after the corrections, which are taken over and released; the
    // interruption records are released afterwards.
    BNA_Statistik& bilde_statistik(BNA_Statistik& ergebnis, std::vector<std::unique_ptr<CBNAStoe>> korrekturen);

    // The figure holds a value.
    bool ist_gesetzt(EWert wert) const { return (fgesetzt & (1u << wert)) != 0; }

    // The installed final-customer (LVT) and network-coupling (NKT)
    // transformer power of medium voltage, MVA.
    double gib_lvt() const { return fwert_ms_2; }
    double gib_nkt() const { return fwert_ms_1; }

    // Report file base "<ordner>/<jahr>_<betrieb>_<netz>" + endung; empty when
    // the numbers would leave the folder.
    CQString gib_berichtsdatei(const CQString& endung) const;

    // Reads the figures and the report date of a report network file into
    // this object. A malformed document or a figure that is no number gives
    // false with the reason in fehler and leaves the figures untouched.
    bool lese_netzwerte(QIODevice& datei, QString& fehler);
    // Entries of a configuration file (alternativ: "_netze.zelconf", where
    // two elements suffice). A voltage group that is no number gives false
    // with the reason in fehler and no entries.
    static bool lese_konfigurationsdatei(QIODevice& datei, bool alternativ,
                                         std::vector<BNA_Netzkonfiguration>& eintraege, QString& fehler);

    bool fgueltig = false;
    // Ordered flag of the cached records.
    bool fsortiert = false;
    CQString fbetriebsnummer;
    CQString fnetznummer;
    // Report file with the interruptions (kind 1).
    CQString fdateiname;
    // Report date (kind 1); invalid when none was read.
    CZeitVDN fdatum;
    unsigned fkunden = 0;
    double fkabel_ns = 0.0;
    double ffreileitung_ns = 0.0;
    int fjahr = 0;
    int fart = GESPEICHERT;
    double fkabel_ms = 0.0;
    double ffreileitung_ms = 0.0;
    // Sn of the local-network (ONT/NKT) and final-customer (LVT) transformers
    // per level.
    double fwert_ms_1 = 0.0;
    double fwert_ms_2 = 0.0;
    double fwert_hs_1 = 0.0;
    double fwert_hs_2 = 0.0;
    double fwert_hoes_1 = 0.0;
    double fwert_hoes_2 = 0.0;
    std::vector<std::shared_ptr<CGGDatensatz>> fnetze;

    // Bits of EWert: figures that hold a value.
    unsigned fgesetzt = 0;

private:
    void kopiere(const CBNANetz& other);
    void lese_berichtsdateien();
    bool suche_berichtsdateien(CQString& netzdatei);
    void lese_meldedatum(const CQString& netzdatei);
    void aus_netzkonfiguration();
    void lese_gespeicherte_stoerungen(bool behalte_text);
    void lese_berichtete_stoerungen();
    void ordne_stoerungen();
    void addiere(EWert wert, double& summe, double betrag);

    std::vector<std::unique_ptr<CBNAStoe>> fstoerungen;
};

// A BNetzA workbook writer has run: progress lines are logged from now on.
void merke_bna_arbeitsmappe_gelaufen();

