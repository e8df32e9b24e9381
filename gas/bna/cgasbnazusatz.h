// The BNetzA gas additional-data file of one report (year, operator number,
// network): the report under § 52 sentence 3, a comment, the contact person
// and their contact details and the kind of network operator, as a small
// XML file (root "BNA-Daten") in the BNetzA gas output folder.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>

struct CGasBNAZusatz {
    CQString Betriebsnummer;
    // Report under § 52 sentence 3.
    CQString vug_Bericht_Text;
    CQString vug_kommentar_text;
    // Contact person for questions and their telephone number or e-mail.
    CQString vug_ANSPRECH;
    CQString vug_Kontakt;
    CQString vug_dopplung = CQString("NichtGesetzt");
    // 1 distribution operator, 2 transmission operator.
    int32_t Vug_NB_Art = 1;
    double a_Optional = 0.0;
};
using CGasBNAZusatzSatz = CGasBNAZusatz;

// Longest texts a file may hold.
constexpr int kGasBNAMaxBericht = 3500;
constexpr int kGasBNAMaxKommentar = 2000;
constexpr int kGasBNAMaxAnsprechpartner = 100;
constexpr int kGasBNAMaxKontakt = 50;

// The record of the file; the defaults (and an error line in the log) when
// it cannot be opened or is no well-formed XML.
CGasBNAZusatz lese_BNADatei(const CQString& datei);

// Why the record may not be written, one line per failed check; empty when
// it may.
CQString pruefe_BNAZusatz(const CGasBNAZusatz& satz);
// Writes the file after the checks: a failed check is shown in a message
// box, a file that cannot be written is logged; false in both cases.
bool schreibe_BNADatei(const CQString& datei, const CGasBNAZusatz& satz);
// The document as the file holds it.
QByteArray gib_BNAZusatz_xml(const CGasBNAZusatz& satz);

// "/Privat/BNAGASDatei", completed with ".xml" (and the setting with it).
CQString gib_bna_gas_datei();

// The text of a_Optional in the file ("0,0" for 0) and back (comma or
// point; 0 when it reads as no number).
CQString formatiere_bna_optional(double wert);
double lies_bna_optional(const QString& text);
