// What the job-order page calls of the customer-24 dialogs and catalogues.
// The customer layer registers them at start-up; an empty entry means the
// service is not there (the button does nothing, the list is empty).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>

class CAuftrag;
class CStoerung;
class QWidget;

struct SAuftragDienste {
    // Place-of-work selection for a job order; the dialog's result (1 after
    // a choice or "Abbruch", 0 when rejected). Writes into the job order.
    std::function<int(QWidget* eltern, CAuftrag& auftrag)> waehle_arbeitsort;
    // Cost-accounting dialog, with or without filter; the dialog's result.
    // Writes into the fault.
    std::function<int(QWidget* eltern, CStoerung& stoerung, bool mit_filter)> waehle_kontierung;
    // Description of an assignment (area number, type, assignment number);
    // empty when none.
    std::function<CQString(const CQString& kokrs_nr, const CQString& typ, const CQString& nummer)>
        gib_abrechnungsbeschreibung;
    // The electrical firms: an empty entry first.
    std::function<QStringList()> gib_efirmen;
    // Modal history of the job order with this record number.
    std::function<void(int& nummer)> zeige_auftrag_historie;
};

SAuftragDienste& gib_auftragdienste();
