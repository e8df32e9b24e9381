// Packed long texts of a fault row and the row readers of the remark and
// force-majeure text queries, with the builders of those two queries.
//
// A packed text is block 0, "\n<Zel-EOB>\n", block 1 [, "\n<Zel-EOB>\n",
// block 2]. A block that itself holds "<Zel-EOB" followed by n "=" and ">"
// is stored with n + 1 "=", so no block can contain the separator; reading
// takes one "=" away again. Texts written before this escaping (no "=" after
// the marker) read unchanged.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CStoerung;
class QSqlQuery;

namespace CImport {

// Columns of the fault table that hold the texts.
enum ELangtextSpalte : unsigned int {
    edbs_stid_spalte = 150,
    edbs_Coment_spalte = 181,
    edbs_Leit_spalte = 183,
};

inline constexpr const char* TEXTBLOCK_TRENNER = "\n<Zel-EOB>\n";

// The blocks joined by the separator, each block escaped.
CQString packe_textbloecke(const QStringList& bloecke);
// Exactly anzahl blocks (missing ones empty, further ones ignored), each
// unescaped. A text without the separator is block 0 whole.
QStringList zerlege_textbloecke(const CQString& text, int anzahl);

// The fault's texts for the long-text column of the customer version: the
// packed blocks of that version, or the remark alone (spalte then
// edbs_Coment) for the versions that pack nothing.
CQString packe_stoerungstexte(const CStoerung& stoerung, unsigned int& spalte);

// Row of the remark query (0 fault id, 1 edbs_Coment, 2 edbs_Leit when
// selected). nachId: the fault comes from the fault registry, else the one
// given. Always returns an empty text; gefunden tells whether a fault took
// the row.
CQString leseBLZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachId);
// Row of the force-majeure text query (1 fault id, 2 text).
CQString leseHGZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachId);

// The remark query: all faults (stoerungsId < 0) or one fault; edbs_Leit
// for customer versions 1, 3, 10 and the Austrian variants.
CQString selectBL(int stoerungsId = -1);
// The force-majeure text query of all faults; "SELECT " without the
// database object or a description of the text table.
CQString selectHG();
// Text columns after the id that the last builder selected (1 or 2).
int gib_bemerkungsspalten();

}  // namespace CImport
