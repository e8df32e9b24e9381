// The comparison of one report year as the difference sheets of the BNetzA
// workbooks need it: reported (report files, "XML") against stored
// (database, "Core") interruptions, NS and MS only, paired over the six
// passes, the unpaired ones added, ordered NS before MS and by begin.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/bna/bna_schluessel.h"

#include <memory>
#include <vector>

class CBNANetz;
class CBNAStoe;

// How a workbook generation runs the comparison.
struct BNA_VERGLEICHSART {
    // Long force-majeure texts of the stored records stay whole (else cut
    // to the report's limit with a warning).
    bool behalte_text = true;
    // g_letzte_vergebene_nummer becomes the highest reported number
    // (1..99999998, else 0).
    bool setze_nummer = true;
    // "Anzahl Abweichungen: %1" is logged (else debug output only).
    bool protokolliere_abweichungen = true;
    // Every matched pair is listed, whether it differs or not.
    bool alle = false;
};

// Result of one comparison. The pairs point into the records of the two
// network objects, which live as long as the result.
struct BNA_EXCELVERGLEICH {
    BNA_EXCELVERGLEICH();
    BNA_EXCELVERGLEICH(BNA_EXCELVERGLEICH&&) noexcept;
    BNA_EXCELVERGLEICH& operator=(BNA_EXCELVERGLEICH&&) noexcept;
    ~BNA_EXCELVERGLEICH();

    // The report files hold data for the network; without it nothing was
    // compared and both flags are true.
    bool fdaten = false;
    // No difference among the NS records, resp. among the others.
    bool fns_gleich = true;
    bool fms_gleich = true;
    // (reported or null, stored or null) in sheet order.
    std::vector<BNA_ABWEICHUNG> fpaare;
    std::unique_ptr<CBNANetz> fbericht;
    std::unique_ptr<CBNANetz> fgespeichert;
};

// Loads both sides of the year and network, excludes the records of other
// levels, completes the reported MS powers ("P/K Kunde", "P/K Netz" 0 while
// duration and product are above 0: product / duration, 3 decimals), pairs
// the records and adds the unpaired ones (reported as (record, null),
// stored as (null, record)), each clearing the flag of its level.
BNA_EXCELVERGLEICH vergleiche_bna_jahr(int jahr, const CQString& betriebsnummer, const CQString& netznummer,
                                       bool ignoriere, const BNA_VERGLEICHSART& art = BNA_VERGLEICHSART());
