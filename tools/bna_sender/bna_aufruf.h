// The command line of bna_sender: [-gas] control file and control number,
// "-help" and "-version"; options without regard to case, at any place.
#pragma once

#include <QString>
#include <QStringList>

struct SBnaAufruf {
    QString steuerdatei;
    QString kontrollnummer;
    bool gas = false;
    bool hilfe = false;
    bool version = false;
    // "P<position>: <argument>" for the debug output; the control number
    // is "***".
    QStringList protokoll;
};

// Walks the arguments (the program first) as the entry does; stops at
// "-help" or "-version".
SBnaAufruf werte_bna_aufruf_aus(const QStringList& argumente);

// "BNA_SENDER Version <version> vom <date>", " 64Bit" on a 64-bit system.
QString gib_bna_versionstext();
// The seven usage lines, each ended by "\n".
QString gib_bna_hilfetext();
// A control number of "-" is read as one line from standard input, so that
// it never stands on the command line.
QString lies_bna_kontrollnummer(const QString& argument);
