// The yearly values of one network that the network data form and its pages
// exchange: loaded from the network record, shown and collected by the
// pages, written back into the record. Whole numbers read from a value map
// are truncated; 99999999 is "not set". Decimal values are texts.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <array>

struct CNetzWerte {
    // ---- general values ----
    CQString fjahr;
    int fspgruppe = 0;
    int fsternpunkt = 0;
    int fnetzart = 0;
    int ferdseil = 0;
    int ferdschluss = 0;
    int fanzahl_netze = 0;  // EVDNSchutz 4
    int fkunden = 0;        // EVDNNetz 2
    int fnetzwert6 = 0;
    int fnetzwert5 = 0;
    int fnetzwert4 = 0;
    int fnetzwert7 = 0;
    CQString fevunummer;
    CQString fnetznummer;
    CQString fbetriebsstuetzpunkt;
    CQString fspgruppe_code;
    CQString fnennspannung;  // EVDNNetz 0, kV, 3 decimals
    CQString fenergie;       // EVDNNetz 1, GWh, 6 decimals

    // ---- line lengths (lines page codes in brackets) ----
    double ffreileitung1 = 0;  // EVDNFreileitung 1 (10)
    double ffreileitung0 = 0;  // EVDNFreileitung 0 (9)
    double fkabel2 = 0;        // EVDNKabelisolierung 2 (13)
    double fkabel4 = 0;        // 4 (15)
    double fkabel1 = 0;        // 1 (12)
    double fkabel0 = 0;        // 0 (11)
    double fkabel3 = 0;        // 3 (14)
    double fkabel6 = 0;        // 6 (16)
    double fkabel5 = 0;        // 5 (17)
    double fkabel7 = 0;        // 7 (18)
    int fkabel10 = 0;          // 10 (109), scheme I only
    int fkabel11 = 0;          // 11 (110), scheme I only

    // ---- further general values ----
    int fnetzart_industrie = 0;  // EVDNNetz 8
    CQString fnetzwert3;         // EVDNNetz 3, 3 decimals

    // ---- stations and installations ----
    // EVDNFOrtStationstyp 15, 13, 14, 10, 11, 7, 8, 16 in this order.
    std::array<int, 8> fstationen{};
    int fstationen26 = 0;
    int fstationen20 = 0;
    int fstationen_summe = 0;  // 17
    int fanlagen_summe = 0;    // 18
    std::array<int, 8> fstationsfelder{};
    int fstationsfelder_summe = 0;
    int fstationsfelder19 = 0;
    // EVDNFOrtStationstyp 1, 2, 3, 4, 0, 5 in this order (5 scheme I only).
    std::array<int, 6> fanlagen{};
    std::array<int, 6> fanlagenfelder{};

    // ---- switchgear and transformers ----
    int fleistungsschalter = 0;  // EVDNLeistungsschalter 8 (19)
    int ftrennschalter0 = 0;     // EVDNTrennschalter 0 (93)
    int ftrennschalter1 = 0;     // 1 (20)
    int ftrennschalter4 = 0;     // 4 (116), scheme I only
    int ftrafo5 = 0;             // EVDNTransformator 5
    int ftrafo6 = 0;             // 6

    // ---- apparent powers (texts, MVA) ----
    CQString fleistung16;
    CQString fleistung;
    CQString fleistung17;
    CQString fleistung_2;
    CQString fleistung_3;
    CQString fleistung_4;
    CQString fleistung13;
    CQString fleistung_rest;
};

// Station and installation codes in the order of the arrays above.
constexpr std::array<int, 8> NETZWERTE_STATIONSCODES{15, 13, 14, 10, 11, 7, 8, 16};
constexpr std::array<int, 6> NETZWERTE_ANLAGENCODES{1, 2, 3, 4, 0, 5};
