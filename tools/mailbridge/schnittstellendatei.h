// The interface file of a mail: profile, password line, subject, the counted
// lists of TO, CC and BCC recipients, attachment paths and titles, then the
// body. UTF-8 (with or without byte-order mark) or an 8-bit code page, as the
// shared text file class decides.
#pragma once

#include "tools/mailbridge/cmailauftrag.h"

#include <QString>
#include <QStringList>

struct SSchnittstelle {
    QString fprofil;
    CMailAuftrag fauftrag;
};

enum class ESchnittstelle { gelesen, fehlt, nicht_lesbar };

// Larger files are not read.
constexpr qint64 SCHNITTSTELLE_HOECHSTGROESSE = 16 * 1024 * 1024;

// fehlt: no such file (ergebnis empty); nicht_lesbar: it cannot be opened or
// is too large. A count that is no unsigned number counts as 0; no count
// takes more lines than the file has left.
ESchnittstelle lese_schnittstellendatei(const QString& pfad, SSchnittstelle& ergebnis);
// The same over the file's lines.
SSchnittstelle lese_schnittstelle(const QStringList& zeilen);

// The trace of a read file: "P1   '...'", "MAPI", "INFO", "TO   ", "CC   ",
// "BCC  ", "ATTA", "ATTT", "BODY", one line each.
QStringList gib_protokollzeilen(const QString& pfad, const SSchnittstelle& schnittstelle);
