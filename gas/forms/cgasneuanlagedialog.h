// What the gas new-record dialogs (net, odorisation record, fault) share:
// the editor field, the operator list, the database and rights checks and
// the message boxes.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QString>

#include <vector>

class CComboBox;
class QLabel;

class CGasNeuanlageDialog : public CDialog {
public:
    CGasNeuanlageDialog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags);
    ~CGasNeuanlageDialog() override;

    // Operator numbers of the entries of the operator box, in entry order.
    const std::vector<CQString>& gib_betreibernummern() const { return fbetreibernummern; }

protected:
    // A bold caption.
    QLabel* neue_beschriftung(const QString& text, const char* objektname);
    // The editor box: tool tip, no duplicates, not editable, enabled,
    // filled with the selectable editors.
    CComboBox* neuer_bearbeiter(const char* objektname);
    // Every operator of the catalogue as "number name", ascending; the last
    // used one selected, else the first.
    void fuelle_betreiber(CComboBox* box);
    // The operator number of the box's current entry; empty when none.
    CQString gib_betreibernummer(const CComboBox* box) const;
    // The database is connected (else its notice) and the current user may
    // create nets (else the information box).
    bool pruefe_anlegen_erlaubt();
    // A warning (critical box with kritisch) with one button "&Ok".
    void warnung(const QString& titel, const QString& text, bool kritisch = false);
    // The editor box's trimmed text becomes the current editor.
    void uebernimm_bearbeiter(CComboBox* box);

    std::vector<CQString> fbetreibernummern;
};

// The editor tool tip of the new-record dialogs.
QString gib_gas_bearbeiter_tooltip();
