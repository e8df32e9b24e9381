// The answers of the gas BNetzA transfer through the DVGW service: one value
// of an answer, the transaction number, the verdict on the sent data (with a
// message box for a rejection), and the answer stored as XML and shown as an
// HTML report. An answer's elements are the direct children of the method's
// response element, matched by their local name.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>

// The value of the first answer element of that local name; "" when there is
// none, or the bytes are no SOAP answer or a SOAP fault.
CQString gib_antwortwert(const QByteArray& antwort, const CQString& name);
// "TransNr" of the answer.
CQString gib_trans_nr(const QByteArray& antwort);

// True when the answer carries a "Meldungscode" from "100" to "108". Any
// other answer (also one that is no SOAP or a fault) counts as rejected and
// its elements are shown in a modal box titled "Sende " + titel.
bool pruefe_antwort(const QByteArray& antwort, const CQString& titel);
// The text the rejection box shows (empty when the answer is accepted).
CQString gib_ablehnungstext(const QByteArray& antwort, bool* akzeptiert = nullptr);

// Writes the answer to ordner + "/" + (dateiname, else "Webclient_Response")
// + ".xml" in UTF-8 with a line end; with zeigen it is turned into the HTML
// file of the same name with the stylesheet and shown. A file that cannot
// be written gives a message box and nothing else. false when not written.
bool speichere_antwort(const QByteArray& antwort, const CQString& titel, const CQString& ordner, bool zeigen,
                       const CQString& xsl, const CQString& dateiname);
