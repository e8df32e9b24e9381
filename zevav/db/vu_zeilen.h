// Supply-interruption rows (table edbt_vu): one result row of selectVU into
// a new stage of its fault, one stage into a new row, and the on-demand read
// of one fault's stages (SQL in the server, a call of the server in a
// client).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <functional>

class CStoerung;
class CVersorgungsstufen;
class QSqlQuery;

namespace CImport {

// Services of later layers, registered at start-up.
struct SVuDienste {
    // Client of the server: the remote readVU for the fault's database id.
    // False when no answer came; otherwise fehlertext is the server's
    // errmsg (empty: done). Not registered: the client read fails.
    std::function<bool(int dbid, CQString& fehlertext)> client_readVU;
    // Station-text translation of customer version 1 (report year, text).
    // Not registered: the text stays as it is.
    std::function<CQString(unsigned jahr, const CQString& text)> uebersetze_stationstext;
};
void setze_vu_dienste(const SVuDienste& dienste);
const SVuDienste& gib_vu_dienste();

// The row becomes a new stage of the fault (found true). nachschlagen: the
// fault is the registered one of the row's fault id and comes back through
// stoerung (null when none: no stage, no error). Columns the last selectVU
// did not select leave their fields alone.
CQString leseVUZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachschlagen);

// Writes the stage as a new row of the fault with that running number, the
// values bound; then (except customer version 1) the station name as long
// text. Error text, empty on success.
CQString insupVUPrivat(CStoerung& stoerung, uint32_t stoerungsId, uint32_t laufnummer,
                       CVersorgungsstufen& stufe);

// The stages of one fault on demand: client mode asks the server, server
// mode reads them with SQL; any other mode does nothing.
CQString leseVU(CStoerung* stoerung);
// SQL branch: appends the fault's rows as stages in the order of their ids
// and sets the fault's read flag (not for a fault without database id).
CQString readVU(CStoerung* stoerung);
// Client branch: the server reads; the fault here is not changed.
CQString o2_client_readVU(CStoerung* stoerung);

}  // namespace CImport
