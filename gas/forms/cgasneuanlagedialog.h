// What the gas new-record dialogs (net, odorisation record, fault) share:
// the editor field, the operator list, the database and rights checks and
// the message boxes.
#pragma once

#include "gas/model/cgasschluessel.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QString>

#include <vector>

class CComboBox;
class CLineEdit;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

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

// The net and odorisation dialogs: editor, report year, operator and a
// number field with its hint; the number proposal is the kind's own.
class CGasSchluesselDialog : public CGasNeuanlageDialog {
    Q_OBJECT
public:
    // kontext: the translation context of the form's texts.
    CGasSchluesselDialog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags, const char* kontext,
                         const QString& titel, const QString& nummer_beschriftung);
    ~CGasSchluesselDialog() override;

    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* lNNjahr = nullptr;
    QSpinBox* vNNjahr = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* cNNevu = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* vNNnetzid = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    // Refresh for a year between 1990 and 2100.
    void jahrgewaehlt_slot(const QString& as);
    // Refresh for an operator entry.
    void netzbetreiber_slot(int aidx);
    void bearbeiter_slot();

protected:
    QString tr_form(const char* text) const;
    // The number row in grid row zeile, the buttons two rows below.
    void ordne_an(int zeile);
    // Year of the spin box, operator of the current entry (empty when none).
    CGasSchluessel bilde_grundschluessel() const;
    // Year (also stored as capture year) and, when an entry is current, the
    // operator into the key.
    void schreibe_jahr_und_betreiber(CGasSchluessel& schluessel) const;
    // The year spin box set to the capture year (clamped to its range).
    void setze_erfassungsjahr();
    virtual void aktualisiere_vorschlag() = 0;

    QGridLayout* fgitter = nullptr;

private:
    const char* fkontext;
};

// The editor tool tip of the new-record dialogs.
QString gib_gas_bearbeiter_tooltip();
