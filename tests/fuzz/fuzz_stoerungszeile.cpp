// The sub-record rows of a fault in a peer's protocol message
// (MStoerungsZeile: protection records and voltage dips as column
// identifier and text). The first byte chooses the table (even: protection
// records, odd: voltage dips), the rest is the message; the installation's
// table description lays the rows out. A row taken is written again and must
// read back to the same message.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stoerungszeile_nachricht.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/verzeichnisse.h"

#include "o2_zevav.pb.h"

#include <google/protobuf/stubs/logging.h>

#include <cstdlib>
#include <memory>

namespace {

class CInstallation final : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// A fresh row of the table, laid out by its description.
struct SZeile {
    explicit SZeile(unsigned tabelle)
    {
        if (tabelle == CSchutz::TABELLE)
            schutz = std::make_unique<CSchutz>(nullptr);
        else
            einbruch = std::make_unique<CSpannungseinbruch>(nullptr);
    }
    CDBDaten& daten() { return schutz ? schutz->gib_daten() : einbruch->gib_daten(); }
    std::unique_ptr<CSchutz> schutz;
    std::unique_ptr<CSpannungseinbruch> einbruch;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    static google::protobuf::LogHandler* const vorher = google::protobuf::SetLogHandler(nullptr);
    (void)vorher;
    // The description of the source tree's support folder, read once.
    static const bool beschrieben = [] {
        static CInstallation installation;
        setze_db_misc_daten(&installation);
        setze_orvesta_root(CQString(QStringLiteral(ORVESTA_QUELLORDNER)));
        return CIDataBase::lese_datenbeschreibung_ohne_datenbank();
    }();
    if (!beschrieben) std::abort();
    if (groesse == 0) return 0;
    const unsigned tabelle = daten[0] % 2 == 0 ? CSchutz::TABELLE : CSpannungseinbruch::TABELLE;
    o2_zevav::MStoerungsZeile n;
    if (!n.ParseFromArray(daten + 1, static_cast<int>(groesse - 1))) return 0;
    SZeile zeile(tabelle);
    if (!lies_zeile_aus_nachricht(n, tabelle, zeile.daten()).isEmpty()) return 0;
    o2_zevav::MStoerungsZeile wieder;
    schreibe_zeile_in_nachricht(zeile.daten(), tabelle, wieder);
    SZeile zweite(tabelle);
    if (!lies_zeile_aus_nachricht(wieder, tabelle, zweite.daten()).isEmpty()) __builtin_trap();
    o2_zevav::MStoerungsZeile dritte;
    schreibe_zeile_in_nachricht(zweite.daten(), tabelle, dritte);
    if (dritte.SerializeAsString() != wieder.SerializeAsString()) __builtin_trap();
    return 0;
}
