// The command line of OrvestaQt: the options of its two passes and the
// keywords taken from the text after an argument's first "-".
#pragma once

#include <QString>
#include <QStringList>

#include "foundation/gui/covmisc.h"

class CBatchLauf;

// What the first pass found.
struct SErsteRunde {
    // "/REGSERVER" or "/UNREGSERVER" as given; empty when neither.
    QString registrierung;
    bool konsole = false;
    bool uebersetzungen = true;
};
SErsteRunde lies_erste_runde(const QStringList& argumente);

// What the second pass found (the batch options go to the batch data).
struct SZweiteRunde {
    // How many times "-cons" came: each writes the version line.
    int konsolenzeilen = 0;
    bool nur_version = false;
    bool pluginpfad = false;
    QString pluginordner = QStringLiteral("plugins");
    unsigned startsektor = OVMISC_NICHT_GESETZT;
    bool konvertierung[5] = {false, false, false, false, false};
    bool servicemodus = false;
    bool nlsimport = false;
    // "-supportsp"; null while not given.
    QString supportordner;
};
// Batch options go to batch (lists appended, other values overwritten).
SZweiteRunde lies_zweite_runde(const QStringList& argumente, CBatchLauf& batch);

// The keyword of an argument: lower case, the text after the first "-";
// empty without "-".
QString gib_schluesselwort(const QString& argument);
