// The MORBRIN interruption views for the stage generator: per view kind
// three tables of the electricity database, each row of a stage pointing to
// its parent in the stage above. Stages 1 and 2 fill the generator's two
// filter boxes, stage 3 gives the items with key, power, customer count and
// eight further values. Reads only; every value is bound; a failed query is
// reported and leaves the emptied lists.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QList>

#include <cstdint>
#include <map>

class CMORBRIN_view_vu : public CObjekt {
public:
    ORV_KLASSE

    CMORBRIN_view_vu();
    ~CMORBRIN_view_vu() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Kind 0 interruptions (also any value other than 1 to 3), 1 fault
    // locations, 2 lines and transformers (two stages), 3 network stations;
    // filter -1 means no voltage-group condition.
    void setze_ansicht(int32_t filter, int32_t art);
    int32_t gib_art() const { return fart; }
    int32_t gib_filter() const { return ffilter; }
    const CQString& gib_tabelle(int stufe) const;

    QList<CQString> gib_stufe1_liste();
    QList<CQString> gib_stufe2_liste(int32_t position);
    // The items under the stage-2 entry at the position (kind 2: the
    // stage-1 entry), each distinct text once, last result row first.
    QList<CQString> gib_stufe3_liste(int32_t position);
    // The stage-1 key of a stage-2 key; empty when none.
    CQString gib_key1(const CQString& key);
    // The parent key of a stage-3 key; empty when none.
    CQString gib_key2(const CQString& key);
    CQString gib_stufe1_text(const CQString& key) const;
    CQString gib_stufe2_text(const CQString& key) const;
    bool hat_schluessel(const CQString& key);

    const QList<CQString>& gib_stufe1_keys() const { return fstufe1_keys; }
    const QList<CQString>& gib_stufe2_keys() const { return fstufe2_keys; }

    // Per stage-3 position; the empty text (0) beyond the list.
    CQString gib_stationsschluessel(int32_t position) const;
    CQString gib_leistung_mva(int32_t position) const;
    CQString gib_kundenzahl(int32_t position) const;
    CQString gib_rt_werte_text(int32_t position) const;
    QList<CQString> gib_rt_werte(int32_t position) const;

private:
    CQString ftabelle1;
    CQString ftabelle2;
    CQString ftabelle3;
    CQString fspalte_spggrp;
    CQString fspalte_key;
    CQString fspalte_key1;
    CQString fspalte_key2;
    QList<CQString> fstufe1_liste;
    QList<CQString> fstufe2_liste;
    QList<CQString> fstufe3_keys;
    QList<CQString> fstufe1_keys;
    QList<CQString> fstufe2_keys;
    QList<CQString> fstufe3_liste;
    QList<CQString> fstufe3_leistungen;
    QList<CQString> fstufe3_kunden;
    QList<CQString> fstufe3_weitere;
    std::map<QString, int32_t> findex;
    std::map<int32_t, CQString> fkeys;
    std::map<int32_t, CQString> fleistungen;
    std::map<int32_t, CQString> fkunden;
    std::map<int32_t, CQString> fweitere;
    bool fstufe3_unter_stufe1 = false;
    int32_t ffilter = 0;
    int32_t fart = 0;
};
