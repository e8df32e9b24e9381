// Customer version 42: the import of the fault file of the PSAcommand
// control system (job 38 of the import worker).
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <ostream>

class CCBaseLog;

class CKalvendra_Funktionen : public CObjekt {
public:
    ORV_KLASSE

    void ausgabe(std::ostream& os) const override { (void)os; }

    // Reads the file, builds a fault per block (consecutive blocks of one
    // fault merge), settles faults already stored by the fault import mode
    // and saves what it built in one export. A refused or cancelled file
    // and a failed save leave the database as it was. log may be null.
    static void importiere_PSAcommand(CCBaseLog* log, const CQString& datei);

    // Enters the import as job 38.
    static void registriere();
};
