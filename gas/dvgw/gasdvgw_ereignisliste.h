// The events reported to the DVGW portal: the list of one kind read page by
// page and joined into one SOAP document, the event's PDF document and the
// deletion of an event.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>
#include <QString>

class QWidget;
class QtSoapMessage;

// Events on a full list page; a page with fewer is the last.
constexpr int kDvgwEreignisseJeSeite = 20;

struct SDvgwEreignisArt {
    QString bericht;
    QString methode;
    QString kennung;  // list file tag, or the PDF's result element
};
// List kinds 0 house connections, 1 customer installations, others gas
// installations.
SDvgwEreignisArt gib_dvgw_listenart(int art);
// Document kinds in the order of the list kinds.
SDvgwEreignisArt gib_dvgw_pdfart(int art);
// Delete kinds 0 house connections, 1 gas installations, others customer
// installations.
SDvgwEreignisArt gib_dvgw_loeschart(int art);

// The events of one list page (children of the result); 0 for a reply that
// is no SOAP.
int zaehle_dvgw_ereignisse_der_seite(const QByteArray& antwort);
// One page's text without the "ns1:" prefixes and closing tags; from the
// second page on also without declaration and opening tags.
QString kuerze_dvgw_ereignisseite(const QByteArray& antwort, const QString& methode, bool erste_seite);
// The closing tags of the joined document.
QString gib_dvgw_ereignisliste_ende(const QString& methode);

// Whether a reply to a read was refused (message shown): a fault, no SOAP,
// or a result saying "accepted" false. A text or empty result is data.
bool ist_dvgw_leseantwort_abgelehnt(const QByteArray& antwort, const CQString& bericht);

// Sends one G 410 request through a job dialog with the main window as
// parent; true when the portal accepted it (otherwise the transport or the
// reply check has told the user). lesen: the reply carries data.
bool sende_dvgw_g410(const QString& titelzeile, QtSoapMessage& anfrage, QByteArray& antwort,
                     const CQString& bericht, bool lesen);

// The file of the event's PDF document; empty when the name would leave
// the output folder.
QString gib_dvgw_pdfdatei(const CQString& jahr, const CQString& betrieb, const CQString& referenz);
