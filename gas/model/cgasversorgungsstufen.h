// One supply-interruption stage of a gas fault: a row of e_t_gasversorgu
// with the figures derived from it (duration, consumer-minutes,
// capacity-minutes), the link to the owning fault, the defaults of a new
// stage and its element of the exchange XML.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

class CGasStoerung;

// Duration classes: 0 always, 1 d <= 60, 2 d > 60, 3 d <= 180, 4 d > 180,
// 5 d <= 300, 6 d > 300 (seconds), any other class never.
bool passt_zur_dauerklasse(int dauer_sekunden, int klasse);

class CGasVersorgungsstufen : public CObjekt, public CSektorDatensatz {
public:
    ORV_KLASSE

    // Values at the description's defaults; plausible. The owner is not
    // owned and must outlive the stage.
    explicit CGasVersorgungsstufen(CGasStoerung* stoerung);
    // Copy of the source's values and plausibility for another owner.
    CGasVersorgungsstufen(CGasStoerung* stoerung, const CGasVersorgungsstufen& quelle);
    CGasVersorgungsstufen(const CGasVersorgungsstufen&) = delete;
    CGasVersorgungsstufen& operator=(const CGasVersorgungsstufen&) = delete;
    ~CGasVersorgungsstufen() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CGasStoerung* gib_stoerung() const { return fstoerung; }
    bool ist_plausibel() const { return fplausibel; }
    void setze_plausibel(bool plausibel) { fplausibel = plausibel; }
    int gib_dbid() const { return fdbid; }
    void setze_dbid(int id) { fdbid = id; }

    CZeitVDN gib_vu_beginn() const;
    // Also moves the fault's begin when its net uses schema 0.
    void setze_vu_beginn(const CZeitVDN& zeit);
    CZeitVDN gib_vu_ende() const;
    void setze_vu_ende(const CZeitVDN& zeit);
    // Relevant, customer group (3 under customer version 24, else 1), one
    // consumer, begin = end = the reference time when it is valid.
    void initialisiere_neue_stufe();

    // 0 for an invalid or reversed span.
    int gib_dauer_sekunden() const;
    // False for an invalid or reversed span, also for class 0.
    bool ist_in_dauerklasse(int klasse) const;
    // Stored minutes, else duration / 60 * amount, 99999999 without amount.
    double gib_lvminuten() const;
    double gib_leistungminuten_lv() const;
    double gib_leistungminuten_nb() const;
    // Sum of the set capacity-minutes; 0 when neither is set.
    double gib_leistungminuten_summe() const;
    bool ist_lvminuten_gesetzt() const;
    bool ist_leistungminuten_lv_gesetzt() const;
    bool ist_leistungminuten_nb_gesetzt() const;
    bool ist_kundengruppe_1() const;
    bool ist_relevant() const;

    // The stage before this one in the owner's list; none for the first or
    // a stage not in the list.
    CGasVersorgungsstufen* gib_vorgaenger() const;
    // Begin of the previous stage, else the fault's begin.
    CZeitVDN gib_bezugszeit() const;
    bool hat_gleiche_zeiten(const CGasVersorgungsstufen& andere) const;
    // First stage of the owner's list with this stage's begin and end.
    CGasVersorgungsstufen* finde_stufe_gleicher_zeiten() const;
    // Only defaults: times invalid, group and consumers unset or 1, amounts
    // and minutes unset.
    bool ist_leer() const;
    // Equal in every column but the record id and the fault link (NaN
    // differs).
    static bool ist_inhaltsgleich(const CGasVersorgungsstufen& a, const CGasVersorgungsstufen& b);

    // "Versorgungsstufe" into the current writer, inside its innermost open
    // element; closes down to "Versorgungsstufen".
    bool schreibe_xml() const;

private:
    CGasStoerung* fstoerung = nullptr;
    bool fplausibel = true;
    int fdbid = -1;
};
