// What the mean interruption count's filter action needs from above the
// evaluations: the feeder list (voltage level, substation, feeder) of the
// master data, and how the selection dialog is run. Absent: no feeders, the
// dialog runs modally.
#pragma once

#include "evaluations/causwahl_mit_stufe.h"

#include <QList>

#include <functional>

struct SMittlAnzahlVUAnbindung {
    std::function<QList<CStufenEintrag>()> abzweige;
    // Runs the dialog and answers its result code.
    std::function<int(CAuswahl_mit_Stufe&)> fuehre_dialog_aus;
};

SMittlAnzahlVUAnbindung& gib_mittlanzahlvu_anbindung();
