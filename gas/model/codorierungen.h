// All odorisation records the gas sector holds in memory, their key index
// and years, the odour-report statistics per odorant and the texts of the
// network check rules. The state is program-wide; every operation takes the
// collection's lock, so the loading thread and the GUI thread never see the
// list half changed. Lists handed out are copies of the record pointers.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "gas/model/cgasschluessel.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class CCBaseLog;
class CQLogBase;
class COdorierung;

// Odour reports of one odorant.
class COdorierungStatistik {
public:
    virtual ~COdorierungStatistik();

    int32_t gib_nicht_bestaetigt() const { return fnicht_bestaetigt; }
    void setze_nicht_bestaetigt(int32_t n) { fnicht_bestaetigt = n; }
    int32_t gib_bestaetigt() const { return fbestaetigt; }
    void setze_bestaetigt(int32_t n) { fbestaetigt = n; }
    int32_t gib_innen() const { return finnen; }
    void setze_innen(int32_t n) { finnen = n; }
    int32_t gib_aussen() const { return faussen; }
    void setze_aussen(int32_t n) { faussen = n; }
    int32_t gib_g600() const { return fg600; }
    void setze_g600(int32_t n) { fg600 = n; }
    int32_t gib_versorgungsleitung() const { return fversorgungsleitung; }
    void setze_versorgungsleitung(int32_t n) { fversorgungsleitung = n; }
    // Not confirmed plus confirmed.
    int32_t gib_gesamt() const { return fnicht_bestaetigt + fbestaetigt; }

    // Counts one odour report of the category (0 to 4; others count nothing).
    void zaehle(int kategorie);

private:
    int32_t fnicht_bestaetigt = 0;
    int32_t fbestaetigt = 0;
    int32_t finnen = 0;
    int32_t faussen = 0;
    int32_t fg600 = 0;
    int32_t fversorgungsleitung = 0;
};

using COdorierungListe = std::vector<COdorierung*>;

class COdorierungen : public CObjekt {
public:
    ORV_KLASSE

    COdorierungen() = default;
    // Throws: the collection is not copied.
    COdorierungen(const COdorierungen&);
    COdorierungen& operator=(const COdorierungen&) = delete;
    ~COdorierungen() override;
    void ausgabe(std::ostream& os) const override;

    // A new record of that key; throws CQFehler (input error) when the key is
    // taken.
    static COdorierung* neueOdorierung(const CGasSchluessel& schluessel);
    // Loads from the gas database (on the loading thread through a
    // connection of its own); null filter: all.
    static void lese_aus_db(CQLogBase* fortschritt = nullptr, const CGasSchluessel* filter = nullptr);
    static void loesche_alle();
    // Takes the record out of the list and the index; not destroyed.
    static void entferne(COdorierung* odorierung);
    static void baue_index_auf();
    static void indiziere() { baue_index_auf(); }

    static int gib_anzahl();
    static COdorierungListe gib_alle();
    static COdorierungListe gib_odorierungen_sortiert() { return gib_alle(); }
    static COdorierungListe gib_liste_jahr(unsigned jahr);
    static COdorierungListe gib_liste_jahr_evu(unsigned jahr, const CQString& evu);
    static COdorierungListe gib_index_jahr(unsigned jahr);
    static COdorierungListe gib_index_netzbetreiber(const CQString& evu);
    static COdorierungListe gib_index_jahr_evu(unsigned jahr, const CQString& evu);
    static COdorierungListe gib_odorierung_je_jahr();
    static COdorierung* finde(const CGasSchluessel& schluessel);
    static COdorierung* finde_id(int id);
    static COdorierung* finde_teilnetz(unsigned jahr, const CQString& evu, const CQString& teilnetz);
    static CGasSchluessel gib_schluessel_zu_id(int id);
    static unsigned gib_letztes_jahr();
    static long gib_summe_hausanschluesse(const COdorierungListe& liste);
    static bool sind_plausibel(unsigned jahr, const CQString& evu);

    // Statistics of the odour reports of the key's year, operator and (when
    // more than one record) partial network.
    static void berechne_statistik(const CGasSchluessel& schluessel);
    static const COdorierungStatistik* gib_statistik(int odorant);
    static bool ist_statistik_vorhanden(int odorant);

    // Rule texts "number;text" from a file; throws when it cannot be read.
    static void importiere_netzregel(const CQString& datei);
    static CQString gib_regel(const CQString& nummer);
    static CQString gib_regel(unsigned nummer);

    // Exchange file of all records in key order; returns the count written.
    // Throws CQFehler when the file cannot be written.
    static int exportiere_xml(const CQString& datei, unsigned jahr, int unbenutzt, bool eigenformat);
    // Reads an exchange file into the collection: (read, skipped).
    static std::pair<int, int> importiere_xml(const CQString& datei, CQLogBase* log, bool db_pruefung);
};

// The odorisation check of one record (it also sets the record's processing
// status), registered by the gas plausibility subsystem. Until then none
// is there and sind_plausibel answers false: nothing is reported as checked.
using FOdorPlausi = std::function<bool(COdorierung& odorierung)>;
void registriere_odor_plausi(FOdorPlausi pruefung);
bool ist_odor_plausi_verfuegbar();
