// Recipients of the begin and end mails of a gas fault: the network's
// distribution list and the addresses in the forwarding entries.
#pragma once

#include <QString>
#include <QStringList>

class CGasStoerung;

// The text between the first "(" and the next ")"; empty when either is
// missing.
QString gib_text_in_klammern(const QString& text);

// The recipient list ("a;b;c") of the begin (art 0) or end (1) mail from the
// network's list and the forwarding entries 1..9 (index 0 = entry 1): the
// begin mail takes entry 1, the end mail entries 1, 3, 2 and 9 in this order.
// Empty parts are left out, so no ";" stands at either end.
QString gib_gas_mailempfaenger(const QString& netzverteiler, const QStringList& weiterleitungen, int art);

// The same for a fault (its network's list and its fields); null gives "".
QString gib_gas_mailempfaenger(const CGasStoerung* stoerung, int art);

class CGasXmlBericht;
class CSSGasInterface;

// Sets "/Privat/MapiToPresse", the recipients of the mail kinds 11 and 12.
void setze_mapi_to_presse(const QString& empfaenger);

// The begin (art 0) or end (1) mail of a fault: saves it with its lock
// released (a failure is logged, the log window shown and the mail sent all
// the same), stores the recipients when there are any, hands the status
// handle to the fault and starts the mail through a new report object, a
// child of the main widget that lives until the sending has ended. Returns
// that object; null without a fault.
CGasXmlBericht* sende_stoerungsmail(CGasStoerung* stoerung, int art, const CSSGasInterface* handle);
