// The damage exchange file as the damage import reads it (CXmlSeParser
// through importiere_schaeden_xml), with the repository's damage table
// description and one loaded network, so that damages are also accepted.
#include "tests/fuzz/fuzzhilfe.h"

#include "damage/csedatabase.h"
#include "damage/schaden_xml.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschaden.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"

#include <QDir>
#include <QFile>

namespace {

class CMiscDaten : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

void richte_ein()
{
    // The initialiser runs on the first input only; the description, services and network it sets
    // up then serve the later inputs.
    static const bool fertig = [] {
        static CMiscDaten misc;
        setze_db_misc_daten(&misc);
        // QFile::copy does not overwrite, so a copy already in the working folder stays as it is.
        QFile::copy(QStringLiteral(ORVESTA_QUELLORDNER "/support/schaden_data.inf"),
                    QDir::current().absoluteFilePath(QStringLiteral("schaden_data.inf")));
        // Static because the registered pointer and the captureless lambda below still use it
        // after this initialiser has returned.
        static CSEDataBase db(nullptr);
        setze_schadensdatenbank(&db);
        if (!lese_datenbankbeschreibung(&db)) std::abort();
        gib_schadenssatz_dienste().datenstruktur = [] { return db.gib_datenstruktur(); };
        gib_schadenssatz_dienste().erfassungsschema_c = [] { return false; };
        CSessionVars::gib_instanz().setze_modus_wert(1);
        CSchluessel k;
        k.jahr = 2021;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("1");
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        CGGDatensaetze::neuesNetz(k);
        return true;
    }();
    (void)fertig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    richte_ein();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "schaeden.xml");
    try {
        const std::pair<int, int> z = importiere_schaeden_xml(CQString(pfad), nullptr);
        // The first count must equal the number of stored damages, 2 for a list of 2, which
        // presumes an empty list before the import.
        if (z.first < 0 || z.second < 0 || static_cast<size_t>(z.first) != CSchaeden::gib_liste().size())
            __builtin_trap();
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    // Reached after an input error too, so that leftover damages do not upset the next input's
    // count. The network is kept, since richte_ein creates it just once.
    CSchaeden::loesche_alle_schaeden();
    return 0;
}
