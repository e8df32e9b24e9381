// Table description files of the databases ("benutzerverwaltung_data_o2.inf"
// and its kin): tables, columns, types and customer filters.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/edbenumerator.h"

#include <QHash>

namespace {

// The electricity identifiers with their numbers; any other name that
// begins with "e_" is an identifier too (numbered as met, above them).
class Enums : public CEnumInterface {
public:
    void ausgabe(std::ostream&) const override {}
    unsigned int gib_enumerator(const CQString& name) override
    {
        const unsigned int strom = gib_edb_enumerator(name);
        if (strom != gib_undefiniert()) return strom;
        const unsigned int weitere = gib_e_enumerator(name);
        if (weitere != gib_undefiniert()) return weitere;
        if (!name.startsWith(QLatin1String("e_"))) return gib_undefiniert();
        const auto it = fnummern.constFind(name);
        if (it != fnummern.constEnd()) return it.value();
        const unsigned int nummer = 10000 + static_cast<unsigned int>(fnummern.size());
        fnummern.insert(name, nummer);
        return nummer;
    }
    QHash<QString, unsigned int> fnummern;
};

class MiscDaten : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return foesterreich; }
    bool foesterreich = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    static MiscDaten misc;
    setze_db_misc_daten(&misc);
    orvesta_fuzz::schreibe_eingabe(daten, groesse, "tabellen_data.inf");
    Enums enums;
    // The Austrian variant filters other lines.
    for (const bool oesterreich : {false, true}) {
        misc.foesterreich = oesterreich;
        try {
            CDBDatenstruktur struktur(CQString("tabellen_data.inf"), CQString("003"), &enums);
            for (const unsigned int tabelle : struktur.gib_tabellen()) struktur.gib_tabellenname(tabelle);
        } catch (const CFehlerBasis&) {
            // An input error ends the reading.
        }
    }
    return 0;
}
