// What the older pipe-inventory pages of the water network form share: the
// number text of a length, the reading of a field, the one validator of a
// page and the table that binds a field to its column and slot.
#pragma once

#include "wasser/model/cwassernetz.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <cstddef>


// Empty for 99999999; otherwise the value in C notation with up to 15
// significant digits, so that showing a stored value never rounds it.
QString gib_wasser_laengentext(double wert);
// The field's number: C notation first, then the notation of the default
// and of the system locale (what the validator lets the user type);
// 99999999 when the text is none.
double gib_wasser_laenge(const QLineEdit* feld);
// One validator (bottom 0, two decimals, parent form) on every line edit
// among the form's descendants; each field at least 50 wide and wide
// enough for a seven-digit length with two decimals under the font.
void richte_wasser_laengenfelder_ein(QWidget* form);

// A wrapping label of fixed width is at least as high as its text needs
// at that width (the column headers break "DN <= 100" under wider fonts),
// and the form never smaller than its layout needs.
void richte_wasser_kopfzeilen_ein(QWidget* form);
// lass_texte_wachsen, then the headers and captions as above.
void lass_wasser_texte_wachsen(QWidget* form);

template <class Ui, class Form>
struct SWasserLeitungsfeld {
    QLineEdit* Ui::*feld;
    int spalte;
    void (Form::*slot)();
};

// After the form's set-up: the validator and widths, each field's change
// to its slot, the texts grown to the font.
template <class Ui, class Form, std::size_t N>
void verbinde_wasser_leitungsfelder(Form* form, Ui& ui, const SWasserLeitungsfeld<Ui, Form> (&felder)[N])
{
    richte_wasser_laengenfelder_ein(form);
    for (const SWasserLeitungsfeld<Ui, Form>& feld : felder)
        QObject::connect(ui.*feld.feld, &QLineEdit::textChanged, form, feld.slot);
    lass_wasser_texte_wachsen(form);
}

// The page of lengths: the network shown (not owned, never cleared once
// set) and the suspension of its slots.
class CWasserLeitungsseite : public QWidget {
public:
    // Sets the flag that makes every slot return at once and blocks or
    // unblocks the page's own signals.
    void blockiere_signale(bool an);
    CWasserNetz* gib_netz() const { return fnetz; }

protected:
    explicit CWasserLeitungsseite(QWidget* eltern) : QWidget(eltern) {}

    bool ist_aus() const { return fnetz == nullptr || fsignale_blockiert; }
    // The field's number under the column, unless the slots are off or
    // the column holds it already.
    void speichere(const QLineEdit* feld, int spalte);

    // Binds the page to the network and fills each field with its column
    // (empty when unset), the slots suspended: what is only shown is never
    // written back as its text. False without a network.
    template <class Ui, class Form, std::size_t N>
    bool zeige_netz(CWasserNetz* netz, Ui& ui, const SWasserLeitungsfeld<Ui, Form> (&felder)[N])
    {
        fnetz = netz;
        if (fnetz == nullptr)
            return false;
        const bool vorher = fsignale_blockiert;
        fsignale_blockiert = true;
        for (const SWasserLeitungsfeld<Ui, Form>& feld : felder)
            (ui.*feld.feld)->setText(gib_wasser_laengentext(fnetz->gib_double(feld.spalte, true)));
        fsignale_blockiert = vorher;
        return true;
    }

    bool fsignale_blockiert = false;
    CWasserNetz* fnetz = nullptr;
};
