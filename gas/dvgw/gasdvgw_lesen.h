// The read-back pages of the DVGW portal: what a read kind asks for, the
// page templates of the folder "dvgw_export" and the page filled with the
// fields of a reply.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QPair>
#include <QString>

class QtSoapType;

struct SDvgwLeseArt {
    // 0..5 inventory, 6..8 event kinds; -1 for an unknown kind.
    int art = -1;
    bool kopf = false;  // with the header "sofort_header.html" (kinds 26..28)
    QString methode;
    QString vorlage;
    // Template of an immediately reportable event (event kinds only).
    QString vorlage_meldepflichtig;
    QString titel;
    bool ist_ereignis() const { return art >= 6 && art <= 8; }
};

// The kind's method, templates and title; kinds 26..28 are 6..8 with header.
SDvgwLeseArt gib_dvgw_leseart(int art);

// The page text of a template file, or the error page when it is missing
// or cannot be read. False for the error page.
bool lies_dvgw_vorlage(const QString& pfad, CQString& text);

// Name and text of the reply's fields in reply order.
using CDvgwFelder = QList<QPair<QString, QString>>;
CDvgwFelder gib_dvgw_felder(const QtSoapType& ergebnis);

// The template filled with the fields: kopf replaces "#PDF-HEADER#",
// meldepflichtig chooses "#PFLICHT#", art (6..8) the display conversions of
// coded event fields and the event date and time.
CQString fuelle_dvgw_seite(const CQString& vorlage, const CQString& kopf, bool meldepflichtig, int art,
                           const CDvgwFelder& felder);

// The display value of a coded event field: the catalogue text of the key
// the code maps back to; empty when there is none. The value itself for a
// field that is not coded.
CQString gib_dvgw_anzeigewert(int art, const QString& feld, const CQString& wert);
