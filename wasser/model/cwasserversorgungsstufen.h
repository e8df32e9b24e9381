// One supply-interruption stage of a water fault: a row of
// e_t_wasserversorgu with the figures derived from it (duration, consumer
// minutes, duration class), the link to the owning fault, the defaults of a
// new stage and its element of the exchange XML.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

class CDBDaten;
class CWasserStoerung;

// Duration classes: 0 always, 1 d <= 60, 2 d > 60, 3 d <= 180, 4 d > 180,
// 5 d <= 300, 6 d > 300 (seconds), any other class never.
bool pruefe_dauerklasse(unsigned int dauer_sekunden, int klasse);

class CWasserVersorgungsstufen : public CObjekt, public CSektorDatensatz {
public:
    ORV_KLASSE

    // All values unset, shown, id -1. The owner is not owned and must
    // outlive the stage.
    explicit CWasserVersorgungsstufen(CWasserStoerung* stoerung);
    // Copy of the source's values and display flag for another owner; id -1.
    CWasserVersorgungsstufen(CWasserStoerung* stoerung, const CWasserVersorgungsstufen& quelle);
    CWasserVersorgungsstufen(const CWasserVersorgungsstufen&) = delete;
    CWasserVersorgungsstufen& operator=(const CWasserVersorgungsstufen&) = delete;
    ~CWasserVersorgungsstufen() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CWasserStoerung* gib_stoerung() const { return fstoerung; }
    int gib_id() const { return fid; }
    // fid and e_wv_r_id.
    void setze_id(int id);
    bool ist_anzeige() const { return fanzeige; }
    void setze_anzeige(bool anzeige) { fanzeige = anzeige; }
    // Values copied from quelle or, with none, all unset; id -1.
    void erzeuge_werte(const CDBDaten* quelle);

    // ---- values by column id (raw: 99999999 when unset)
    using CSektorDatensatz::gib_bool;
    using CSektorDatensatz::gib_double;
    using CSektorDatensatz::gib_string;
    using CSektorDatensatz::gib_zeit;
    using CSektorDatensatz::setze_bool;
    using CSektorDatensatz::setze_double;
    using CSektorDatensatz::setze_string;
    using CSektorDatensatz::setze_zeit;
    unsigned int gib_uint(int spalte) const;
    void setze_uint(int spalte, unsigned int wert);

    CZeitVDN gib_beginn() const;
    void setze_beginn(const CZeitVDN& zeit);
    CZeitVDN gib_ende() const;
    void setze_ende(const CZeitVDN& zeit);
    bool ist_relevant() const;
    // Begin and end both valid.
    bool ist_vollstaendig() const;

    // Seconds; 0 for an invalid or reversed span.
    unsigned int gib_dauer() const;
    // Stored minutes, else duration / 60 * consumers; 99999999 without
    // consumers.
    double gib_lvmin() const;
    // False for an invalid or reversed span, also for class 0.
    bool ist_in_dauerklasse(int klasse) const;
    // Only defaults: no times, consumers unset or 1, no minutes.
    bool ist_leer() const;

    // The stage before this one in the owner's list; none for the first or
    // a stage not in the list.
    CWasserVersorgungsstufen* gib_vorgaenger() const;
    // The previous stage's begin, else the fault's report time.
    CZeitVDN gib_vorgabe_beginn() const;
    // Relevant, one consumer, begin = end = the default begin when valid.
    void setze_vorgaben();
    void setze_vorgabewerte() { setze_vorgaben(); }
    void initialisiere() { setze_vorgaben(); }

    // "Versorgungsstufe" into the current writer, inside its innermost open
    // element; "Versorgungsstufen" stays open. True.
    bool exportiere_xml(bool extra = false) const;
    bool schreibe_xml(bool extra = false) const { return exportiere_xml(extra); }

private:
    CWasserStoerung* fstoerung = nullptr;
    bool fanzeige = true;
    int fid = -1;
};
