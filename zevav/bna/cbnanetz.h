// The BNetzA data of one report year and BNetzA network: its figures and its
// interruption records, from the stored network records and faults (kind 0)
// or from the report files in the BNetzA output folder (kind 1).
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/bna/cbnastoe.h"

#include <array>
#include <memory>
#include <vector>

class CGGDatensatz;

// Sums of one network per level and cause: the NS entries, then the MS
// entries, each in the cause order HG, AE, ED, ZBN, RWS, S, ZW.
struct CBNAQElementSummen {
    static constexpr int ANZAHL_ANLAESSE = 7;
    // The cause order of the entries.
    static const std::array<const char*, ANZAHL_ANLAESSE>& gib_anlaesse();
    // Index of the cause abbreviation; -1 for any other text.
    static int gib_anlass_index(const CQString& anlass);

    struct NS {
        double fqu = 0.0;
        int fdauer = 0;
        int fanzahl = 0;
        int fkunden = 0;
        int fkundenminuten = 0;
    };
    struct MS {
        double fqu = 0.0;
        int fdauer = 0;
        int fanzahl = 0;
        double fnkt = 0.0;
        double fnkt_minuten = 0.0;
        double flvt = 0.0;
        double flvt_minuten = 0.0;
    };
    std::array<NS, ANZAHL_ANLAESSE> fns{};
    std::array<MS, ANZAHL_ANLAESSE> fms{};
};

class CBNANetz : public CObjekt {
public:
    ORV_KLASSE

    // Source kinds.
    static constexpr int GESPEICHERT = 0;
    static constexpr int BERICHTSDATEIEN = 1;

    // Kind 0: the loaded network records of the year with these BNetzA
    // numbers, their figures summed per level; valid when one was found.
    // Kind 1: the report files "<jahr>_<betrieb>_<netz>_..." of the BNetzA
    // output folder; valid when the figures were read. Other kinds: empty.
    CBNANetz(int art, int jahr, const CQString& betriebsnummer, const CQString& netznummer);
    // From one network record (may be empty) with its figures; valid. Kind
    // 0; source kind and file may be set afterwards.
    explicit CBNANetz(const std::shared_ptr<CGGDatensatz>& netz);
    // The interruption records are owned: an object is not copied.
    CBNANetz(const CBNANetz&) = delete;
    CBNANetz& operator=(const CBNANetz&) = delete;
    ~CBNANetz() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Adds a network record and its figures by its voltage level; an empty
    // pointer changes nothing.
    void fuege_netz_hinzu(const std::shared_ptr<CGGDatensatz>& netz);

    // The Q-element sums over the interruption records (not ordered, texts
    // kept) after the corrections (taken over and released); the records
    // are released afterwards.
    CBNAQElementSummen gib_qelement_summen(std::vector<std::unique_ptr<CBNAStoe>> korrekturen = {});

    // The installed final-customer (LVT) and network-coupling (NKT)
    // transformer power of medium voltage, MVA.
    double gib_lvt() const { return fwert_ms_2; }
    double gib_nkt() const { return fwert_ms_1; }

    // Report file base "<ordner>/<jahr>_<betrieb>_<netz>" + endung; empty when
    // the numbers would leave the folder.
    CQString gib_berichtsdatei(const CQString& endung) const;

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

private:
    friend std::vector<CBNAStoe*> gib_bna_stoerungen(CBNANetz& netz, bool sortiert, bool behalte_text);
    friend void loesche_bna_stoerungen(CBNANetz& netz);

    void lese_berichtsdateien();
    void lese_gespeicherte_stoerungen(bool behalte_text);
    void lese_berichtete_stoerungen();
    void ordne_stoerungen();

    std::vector<std::unique_ptr<CBNAStoe>> fstoerungen;
};

// A BNetzA workbook writer has run: progress lines are logged from now on.
void merke_bna_arbeitsmappe_gelaufen();

// The network's interruption records, built on first use and again when the
// ordered flag changes; they stay owned by the network until released. Kind
// 0 converts the faults of its network records (ordered: report years after
// 2009 by level and begin, earlier by voltage group and fault number); kind
// 1 reads the report file.
std::vector<CBNAStoe*> gib_bna_stoerungen(CBNANetz& netz, bool sortiert, bool behalte_text);
// Releases the records; pointers handed out before are no longer valid.
void loesche_bna_stoerungen(CBNANetz& netz);
