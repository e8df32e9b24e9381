// The installations of the ZOBREL table "ZOBREL_ANLAGEN" in two filter
// stages for the stage generator: operating sites, the local networks of a
// site, then the installations of both at the fault's rated voltage. Also
// single lookups of an installation for the customer imports. Reads only;
// every value is bound; a failed query is reported and gives the result
// each operation names.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QList>

#include <cstdint>
#include <map>
#include <vector>

class CZOBREL_view_vu : public CObjekt {
public:
    ORV_KLASSE

    CZOBREL_view_vu();
    ~CZOBREL_view_vu() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Voltage group 1, 2, 3 filter on 10, 20, 30 kV; any other value is
    // the filter itself; -1 means no voltage condition.
    void setze_nennspannung(int32_t spannungsgruppe);
    int32_t gib_nennspannung() const { return fnennspannung; }

    // Stage 1: the empty all-entry, then the distinct site names, sorted.
    QList<CQString> gib_stufe1_liste();
    // Stage 2 of the stage-1 entry at the position: the all-entry, then the
    // distinct local-network names, sorted, keyed by their numbers.
    QList<CQString> gib_stufe2_liste(int32_t position);
    // The site of a local-network number; empty when none.
    CQString gib_key1(const CQString& ortsnetz_nummer);
    // The local-network number of an installation id; empty when none.
    CQString gib_key2(const CQString& an_id);
    CQString gib_stufe1_text(const CQString& key) const;
    CQString gib_stufe2_text(const CQString& key) const;
    bool hat_schluessel(const CQString& an_id);

    const QList<CQString>& gib_stufe1_keys() const { return fstufe1_keys; }
    const QList<CQString>& gib_stufe2_keys() const { return fstufe2_keys; }

    // The installations of both positions (-1 and the all-entry add no
    // condition), one entry per row appended to each output; false (the
    // outputs untouched) when the query fails.
    bool gib_vu_liste(int32_t position1, int32_t position2, QList<CQString>& ids, QList<CQString>& bezeichnungen,
                      QList<CQString>& leistungen, QList<CQString>& leer, std::vector<bool>& trafos,
                      std::vector<int>& netzbenutzer, std::vector<int>& zweite,
                      std::vector<QList<CQString>>& zusatzwerte);

    // ",AN_NAME,...,RT_K_S": the 19 optional columns.
    static CQString gib_zusatzspalten();
    // The heading of a column; the name itself when it has none.
    static CQString gib_spaltentitel(const CQString& spalte);

    // The column of the last row whose key column equals the value; empty
    // when none. Both column names must be plain identifiers.
    CQString gib_station_datum(const CQString& schluesselspalte, const CQString& wert, const CQString& spalte);
    // AN_ID of the last installation of voltage, local-network name and
    // number; empty when none.
    CQString gib_stationskennung(const CQString& spannung, const CQString& ortsnetz_name, const CQString& an_nummer);
    // Id, rated power and network users per matching row.
    QList<CQString> gib_stationskennung_liste(const CQString& spannung, const CQString& ortsnetz_name,
                                               const CQString& an_nummer);

private:
    CQString ftabelle;
    CQString fspannungsspalte;
    QList<CQString> fstufe1_liste;
    QList<CQString> fstufe2_liste;
    QList<CQString> fstufe1_keys;
    QList<CQString> fstufe2_keys;
    std::map<QString, int32_t> findex;
    std::map<int32_t, CQString> fwerte;
    int32_t fnennspannung = 0;
};
