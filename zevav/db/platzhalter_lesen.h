// Functions of the neighbouring persistence modules that the fault reads
// call, declared here until their own headers are in this tree; the merge
// replaces this header by theirs (weak stand-ins: platzhalter_lesen.cpp).
#pragma once

#include "foundation/steuer/cqstring.h"

class CStoerung;
class QSqlQuery;

namespace CImport {

// Fault locations and interruption stages.
CQString selectFE(bool eineStoerung, int stoerungsId);
CQString selectVU(bool eineStoerung, int stoerungsId);
CQString selectSchutz();
CQString leseFEZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachschlagen);
CQString leseVUZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachschlagen);
CQString leseVU(CStoerung* stoerung);

// Orders, protection data, messages, texts and voltage dips.
void lese_auftraege(CStoerung& stoerung);
void lese_schutzdaten(CStoerung& stoerung);
void lese_meldungen(CStoerung& stoerung);
CQString lese_schutz_zeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung,
                           bool nachschlagen);
CQString selectBL(int stoerungsId = -1);
CQString leseBLZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachId);
void lese_TextHG(CStoerung& stoerung);
void lese_spannungseinbrueche(CStoerung& stoerung);

}  // namespace CImport
