// Pieces shared by the fault-location items of customer versions 17 and 44.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QStringList>

class CComboBox;
class CStoerung;
class CVDNFehlerort;
class QLabel;
class QLineEdit;
class QWidget;

// What the three items share: the bound record and its fault, the table
// keys, the running number and the editable state.
class CGrevtalItem : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    ~CGrevtalItem() override;

    QWidget* gib_widget() override { return this; }
    // The number in decimal in "fnrLabel".
    void setze_nummer(int anr) override;
    // False, or a read-only fault: inputs off, the slots write nothing.
    void setze_bearbeitbar(bool abearbeitbar) override;

    CVDNFehlerort* gib_fehlerort() const { return ffehlerort; }
    int gib_nummer() const { return fnummer; }
    const CQString& gib_bnetza_nr() const { return fbnetza_nr; }
    const CQString& gib_netz_nr() const { return fnetz_nr; }

    QLabel* fnrLabel = nullptr;

protected:
    explicit CGrevtalItem(QWidget* eltern);

    // Remembers the record and its fault and switches the inputs; false
    // without a record or fault (nothing more to show).
    bool binde(CVDNFehlerort* afehlerort);
    // Bound, not filling, editable and the fault open.
    bool darf_schreiben() const;
    virtual void setze_eingaben(bool an) = 0;
    void schalte_eingaben();

    CStoerung* fstoerung = nullptr;
    CVDNFehlerort* ffehlerort = nullptr;
    CQString fbnetza_nr;
    CQString fnetz_nr;
    int fnummer = 0;
    bool fbearbeitbar = true;
    // Set while binding: the edits' slots write nothing.
    bool ffuellt = false;
};

namespace grevtal {

// The customer tables' keys of the fault: the BNetzA operator number of
// its real network (the mother of a virtual one) and the number of its own
// network; empty without a network.
void lies_netzschluessel(const CStoerung& stoerung, CQString& bnetza_nr, CQString& netz_nr);

// Clears the box, adds the texts and makes current the entry equal to the
// stored text (exact); true when there is one. Otherwise the first entry
// stays current and keeps its text.
bool fuelle_box(CComboBox* box, const QStringList& texte, const CQString& gespeichert);

// "/Privat/Farbe_nichtVDN" as the box's base colour.
void faerbe_box(CComboBox* box);
// The same colour as the edit's colour for accepted input.
void faerbe_edit(QLineEdit* edit);

}  // namespace grevtal
