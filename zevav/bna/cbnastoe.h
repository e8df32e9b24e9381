// One interruption as the BNetzA report sees it: built from a stored fault
// (with the checks that decide whether it is reported), from a report file,
// or empty.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QStringList>

class CBNANetz;
class CStoerung;

class CBNAStoe : public CObjekt {
public:
    ORV_KLASSE

    static constexpr int KEINE_NUMMER = 99999999;
    // Longest force-majeure text the report takes.
    static constexpr int MAX_HG_TEXT = 250;

    // Empty record: texts empty, number 99999999, amounts 0, flags false.
    explicit CBNAStoe(CBNANetz* netz);
    // Built from a stored fault and checked; behalte_text keeps a longer
    // force-majeure text whole.
    CBNAStoe(CBNANetz* netz, CStoerung* stoerung, bool behalte_text);
    CBNAStoe(const CBNAStoe& other) = default;
    CBNAStoe& operator=(const CBNAStoe& other) = default;
    ~CBNAStoe() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    bool fgueltig = false;
    bool fwarnung = false;
    bool ffehlerhaft = false;
    // Done mark of the matching.
    bool fverglichen = false;
    // Level flags: HoeS, HS, MS, NS.
    bool fhoes = false;
    bool fhs = false;
    bool fms = false;
    bool fns = false;
    // A correction removes this record.
    bool feliminiert = false;
    CZeitVDN fbeginn;
    // Running number; negative in a correction: a record to add.
    int flfdnr = KEINE_NUMMER;
    // "NS", "MS", "HS", "HoeS".
    CQString fnetzebene;
    // "AE", "ED", "ZBN", "RWS", "HG", "ZW", "S".
    CQString fanlass;
    // "G" or "U".
    CQString funterbrechungsart;
    CQString fhoehere_gewalt;
    CQString fbegruendung;
    // Whole minutes.
    unsigned fdauer = 0;
    // Interrupted final customers (low voltage).
    unsigned fkunden = 0;
    // "P/K Kunde": LVT power; for NS the final customers.
    double fktrafo = 0.0;
    // "P/K Netz": NKT power.
    double fntrafo = 0.0;
    // "P/K Kundemin.": fktrafo times minutes (NS: customer minutes).
    double fktrafo_produkt = 0.0;
    // "P/K Netzmin.".
    double fntrafo_produkt = 0.0;
    QStringList fmeldungen;
    // The stored fault (not owned); null for a report record.
    CStoerung* fstoerung = nullptr;
    // The owning network data (not owned).
    CBNANetz* fnetz = nullptr;
};
