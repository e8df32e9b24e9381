// Inside the fault save: the statement runner shared by its files and the
// writers of the sub-records that live in their own headers.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <cstdint>

class CCDataBase;
class CSqlFelder;
class CStoerung;
class CVDNFehlerort;
class CVersorgungsstufen;

namespace CImport {

// Runs the statement with its bound values; the prepared statement is kept
// and reused while the same text runs again on the connection. A failure is
// reported (context funktion, table tabelle).
bool fuehre_gebunden_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& felder,
                         const CQString& funktion, const CQString& tabelle);

// Writers of the sub-records (fault locations, stages, orders, protection
// records, voltage dips, force-majeure text, history, smart-meter links)
// and the packing of long-text blocks.
CQString insupFEPrivat(uint32_t stoerungsId, uint32_t laufnummer, CVDNFehlerort& fehlerort);
CQString insupVUPrivat(CStoerung& stoerung, uint32_t stoerungsId, uint32_t laufnummer,
                       CVersorgungsstufen& stufe);
void schreibe_auftraege(CStoerung& stoerung);
void loesche_auftraege(unsigned int stoerungsId);
void schreibe_schutzdaten(CStoerung& stoerung);
void loesche_schutzdaten(unsigned int stoerungsId);
void schreibe_spannungseinbrueche(CStoerung& stoerung);
void schreibe_TextHG(CStoerung& stoerung, int id);
CQString loesche_TextHG(CStoerung& stoerung, int id);
void loesche_historie(unsigned int stoerungsId);
void schreibe_SmartMeterVUId(int smartmeterVuId, int stoerungsId);
CQString packe_textbloecke(const QStringList& bloecke);

}  // namespace CImport
