// The shared BNetzA vocabulary: the code tables of interruption type and
// cause, the tolerant comparison of amounts, the pass key by which reported
// interruptions are paired with the stored ones, the order key and the
// ordered record containers, and the number of decimals of BNetzA amounts.
// All functions are free of state of their own and may be called from any
// thread.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class CBNAStoe;
class CStoerung;

// ---------------------------------------------------------------------------
// Number of decimals

// Process-wide decimals of BNetzA amounts written as text (kept in
// bna_dienste.cpp). Until set, the first call reads the configuration key
// "BNetzA/Zevav/BNetzA_Kommastellen" (0 when absent or not a number).
int gib_bna_kommastellen();
void setze_bna_kommastellen(int kommastellen);
// Reads the configuration key again (program start).
void lade_bna_kommastellen();

// What one conversion or comparison run takes of the process-wide values
// at its start, so that the whole run formats and compares alike even when
// the process-wide value changes meanwhile.
struct BNA_KONTEXT {
    int kommastellen = 0;
    // The current process-wide values.
    static BNA_KONTEXT aus_prozess();
};

// ---------------------------------------------------------------------------
// Code tables. Codes compare exactly and case-sensitively.

// "G" when the category test of the fault's first cause holds (planned),
// else "U"; never "NichtGesetzt".
CQString gib_bna_unterbrechungsart(const CStoerung& stoerung);
// "geplant" for "G", "ungeplant" for "U", else "NichtGesetzt".
CQString gib_unterbrechungsart_text(const CQString& art);
// 800 "AE" ... 806 "S"; any other text 99999999.
int bna_anlass_nr_aus_kuerzel(const CQString& kuerzel);
// The code of 800 to 806; any other number "NichtGesetzt".
CQString gib_bna_anlass_kuerzel(int nr);
// The code of the fault's cause number (CStoerung::gib_bna_anlass_nr):
// always one of the seven.
CQString gib_bna_anlass(const CStoerung& stoerung);
// "Atmosphärische Einwirkung" for "AE" ... "Sonstiges" for "S"; any other
// text "NichtGesetzt".
CQString gib_bna_anlass_text(const CQString& kuerzel);

// Older names of the same tables. The first stays inside each caller:
// the fault forms export a function of the same signature with another
// result, and one exported symbol would stand for both.
static inline CQString gib_unterbrechungsart(const CStoerung& stoerung) { return gib_bna_unterbrechungsart(stoerung); }
unsigned gib_bna_anlass_nr(const CStoerung& stoerung);

// ---------------------------------------------------------------------------
// Tolerant comparison

// Reported amount a against current amount b. Both above 1: within 0.5 per
// cent. Else within 1 per cent, or within 1 per cent of b rounded to the
// BNetzA decimals (3 when a is below 0.01; b as its text with that many
// decimals, read back) or one step (0.01, resp. 0.001) above or below that.
bool ist_gleich_toleranz(double a, double b);
bool ist_gleich_toleranz(double a, double b, int kommastellen);
// The larger minus the smaller is at most abstand.
bool ist_gleich_abstand(int a, int b, int abstand);

// The same for the unsigned minute counts of the records.
bool ist_dauer_gleich(unsigned a, unsigned b, int toleranz);

// ---------------------------------------------------------------------------
// Pass key of the matching

// The key of one record for matching pass 0 to 5: pass 0 holds every
// compared field, the later passes fewer (see the constructor).
class BNA_KEY : public CObjekt {
public:
    ORV_KLASSE

    // Level and begin always; duration except pass 5; customers, "P/K Kunde"
    // and "P/K Netz" for 0 to 3; the two minute products for 0 only; type
    // for 0 to 2; cause for 0 and 1. Left-out fields are 0 or empty.
    BNA_KEY(int durchlauf, const CBNAStoe& satz);
    BNA_KEY(const BNA_KEY& other) = default;
    BNA_KEY& operator=(const BNA_KEY& other) = default;
    ~BNA_KEY() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Tolerant equality: this is the current record's key, andere the
    // reported one (its amounts go first into ist_gleich_toleranz). The
    // level of this key decides which amounts count. Without a context the
    // process-wide decimals apply.
    bool passt_zu(const BNA_KEY& andere) const;
    bool passt_zu(const BNA_KEY& andere, const BNA_KONTEXT& kontext) const;
    // Strict order without tolerance: level, type, cause, begin, duration,
    // customers, "P/K Kunde", "P/K Netz", "P/K Kundemin.", "P/K Netzmin.".
    bool operator<(const BNA_KEY& andere) const;

    CQString fnetzebene;
    CZeitVDN fbeginn;
    unsigned fdauer = 0;
    unsigned fletztverbraucher = 0;
    double fktrafo = 0.0;
    double fntrafo = 0.0;
    double fktrafo_produkt = 0.0;
    double fntrafo_produkt = 0.0;
    CQString fart;
    CQString fanlass;
};

// ---------------------------------------------------------------------------
// Order key and ordered containers

// Sorts by a code chosen by the user of the key (the voltage group of a
// fault, a level code), then by a time (invalid before valid).
struct BNA_SORT_KEY {
    int fcode = 0;
    CZeitVDN fzeit;

    BNA_SORT_KEY() = default;
    BNA_SORT_KEY(int code, const CZeitVDN& zeit) : fcode(code), fzeit(zeit) {}

    bool operator<(const BNA_SORT_KEY& andere) const
    {
        if (fcode != andere.fcode) return fcode < andere.fcode;
        return fzeit < andere.fzeit;
    }
};

// The containers hold pointers only and neither create nor delete records.
// They are multimaps: an entry with an equivalent key goes behind those
// already present, so equal keys keep their insertion order.

// Interruption records in report order.
using BNA_STOE_MAP = std::multimap<BNA_SORT_KEY, CBNAStoe*>;
// One deviation: the record of each of the two compared data sets (first
// the reported, second the current one); one of them may be null.
using BNA_ABWEICHUNG = std::pair<CBNAStoe*, CBNAStoe*>;
using BNA_ABWEICHUNG_MAP = std::multimap<BNA_SORT_KEY, BNA_ABWEICHUNG>;
// Records of one matching pass by their key.
using BNA_KEY_MAP = std::multimap<BNA_KEY, CBNAStoe*>;
// Records by a number and a text; the order is the user's.
using BNA_NUMMER_TEXT = std::pair<int, QString>;
template <class T, class Ordnung = std::less<BNA_NUMMER_TEXT>>
using BNA_NUMMER_TEXT_MAP = std::multimap<BNA_NUMMER_TEXT, std::shared_ptr<T>, Ordnung>;
