// The two BNetzA transaction files of a combination: the network file
// "<jahr>_<betrieb>_<netzbereich>_netz.xml" (a SOAP message with the
// network's totals) and the interruption file "..._stoerungen.xml" (one
// "Unterbrechung" block per interruption record), and the DISQUAL values
// computed over the records.
#pragma once

#include "foundation/steuer/cqstring.h"

class CBNAStoe;
class CXmlSchreiber;

// Namespace of the regulator's web service in "TransEinmalig".
extern const char* const BNA_NAMESPACE_ZEVAV;

// A non-empty name part of letters, digits and "-" only.
bool ist_bna_namensteil(const CQString& text);
// ordner + "/" + jahr "_" betriebsnummer "_" netzbereich + endung. Empty, with
// the reason in fehler, when the folder is empty or a part is no name part,
// so that the file stays in the folder.
CQString gib_bna_kombinationsdatei(const CQString& ordner, const CQString& jahr, const CQString& betriebsnummer,
                                   const CQString& netzbereich, const CQString& endung,
                                   CQString* fehler = nullptr);

// A BNetzA number as text: kommastellen 1 or more give fixed point with that
// many decimals (a value of 1e8 or more whose six-digit general form has an
// exponent keeps that form), 0 the general form with six significant digits.
// Always "." whatever the locale or the program's separator; the unset value
// 99999999 gives the empty text.
CQString bna_zahl_text(double wert, int kommastellen);
// An integer as text; 99999999 gives the empty text.
CQString bna_ganzzahl_text(long long wert);

// The seven totals of the network file (VSU_1_2 to VSU_1_8).
struct CBNANetzsummen {
    long long anzahl_letztverbraucher = 0;
    double leistung_ont = 0.0;
    double leistung_lvt = 0.0;
    double leistung_ont_hs = 0.0;
    double leistung_lvt_hs = 0.0;
    double leistung_ont_hoes = 0.0;
    double leistung_lvt_hoes = 0.0;
};

// Sums of the DISQUAL values over the records of one interruption file.
struct CBNADisqual {
    double s_ns = 0.0;
    double s_ms = 0.0;

    // A low-voltage record with interrupted final customers adds its
    // customer minutes to S_NS; a medium-voltage record adds each product
    // whose value is above 0 to S_MS; other levels add nothing. The level is
    // that of the record's fault, of the record itself without one.
    void addiere(const CBNAStoe& satz);
    // S_NS / final customers, 0 without customers.
    double qu_ns(const CBNANetzsummen& summen) const;
    // S_MS / (ONT + LVT), 0 unless that sum is above 0.
    double qu_ms(const CBNANetzsummen& summen) const;
    double qu_gesamt(const CBNANetzsummen& summen) const { return qu_ns(summen) + qu_ms(summen); }
};

// Network file: envelope, body, "TransEinmalig" with the transaction-number
// placeholder, and the opened "einmaligTE".
void schreibe_bna_netzkopf(CXmlSchreiber& xml);
// VSU_1_2 to VSU_1_8 below the open "einmaligTE".
void schreibe_bna_netzsummen(CXmlSchreiber& xml, const CBNANetzsummen& summen, int kommastellen);
// VSU_1_9 (comment), VSU_1_11_1 (measures), VSU_1_11_2 (Qu total).
void schreibe_bna_netzabschluss(CXmlSchreiber& xml, const CQString& kommentar, const CQString& massnahmen,
                                double qu_gesamt, int kommastellen);

// Interruption file: the root "Unterbrechungen".
void schreibe_bna_unterbrechungskopf(CXmlSchreiber& xml);
// One "Unterbrechung" block with LfdNr and VSU_1_13 = lfdnr, below the root.
void schreibe_bna_unterbrechung(CXmlSchreiber& xml, const CBNAStoe& satz, int lfdnr, int kommastellen);
