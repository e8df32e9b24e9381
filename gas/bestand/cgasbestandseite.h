// What the inventory pages of a gas net share: a line edit bound to one
// numeric column of the net (shown, taken over as typed), the blocked
// flag, the length and count validators and the totals' number format.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <cstddef>
#include <map>

class CGasNetz;
class QDoubleValidator;
class QIntValidator;
class QValidator;

// A bound edit of a page W with form Ui: the edit, its column, its slot.
template <class W, class Ui>
struct SGasBestandFeld {
    QLineEdit* Ui::*feld;
    int spalte;
    void (W::*slot)();
};

class CGasBestandSeite : public QWidget {
    Q_OBJECT
public:
    CGasBestandSeite(QWidget* eltern, Qt::WindowFlags flags);
    ~CGasBestandSeite() override;

    CGasNetz* gib_netz() const { return fnetz; }
    bool ist_blockiert() const { return fblockiert; }

    // Type code 4 of the net table: a decimal column; any other: a count.
    static bool ist_double_spalte(int spalte);
    // "%1" in the general format (six significant digits), C notation.
    static QString gib_zahltext(double wert);
    // A length as the gas forms read decimals (lies_gas_zahl).
    static bool lies_laenge(const QString& text, double& wert);
    // A count: a whole number 0 .. 2147483647 in base 10.
    static bool lies_anzahl(const QString& text, unsigned& wert);

protected:
    // The net's value of the column; empty when not set.
    void zeige_wert(int spalte, QLineEdit* feld);
    // The text into the column (not set when unreadable), then the page's
    // check signal; nothing without a net or while blocked.
    void uebernehme_wert(int spalte, QLineEdit* feld);
    // fblockiert and the page's own signals.
    void sperre_signale(bool sperren);
    // A length field's slot: the take-over, then the group's total from
    // the net; nothing without a net.
    void laenge_geaendert(int spalte, QLineEdit* feld, QLineEdit* summe, double (CGasNetz::*gib_summe)() const);
    // The page's check signal.
    virtual void melde_pruefung() = 0;

    // Remembers the edit's column: when the edit loses the focus with a
    // text that is no number, it shows the stored value again.
    void binde(int spalte, QLineEdit* feld);
    // Each edit's textChanged to its slot, the edit bound to its column,
    // the validator (if any) on it.
    template <class W, class Ui>
    void verbinde_felder(W* seite, Ui& ui, const SGasBestandFeld<W, Ui>* felder, std::size_t anzahl,
                         QValidator* validator = nullptr)
    {
        for (std::size_t i = 0; i < anzahl; ++i) {
            QLineEdit* feld = ui.*felder[i].feld;
            if (validator != nullptr)
                feld->setValidator(validator);
            connect(feld, &QLineEdit::textChanged, seite, felder[i].slot);
            binde(felder[i].spalte, feld);
        }
    }
    // Values >= 0 with two decimals; one per page, owned by it.
    QDoubleValidator* gib_laengen_validator();
    // Whole numbers >= 0; one per page, owned by it.
    QIntValidator* gib_anzahl_validator();
    // A total into its field ("%1", six significant digits).
    static void zeige_summe(QLineEdit* feld, double summe);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    CGasNetz* fnetz = nullptr;
    bool fblockiert = false;

private:
    std::map<QLineEdit*, int> fspalten;
    QDoubleValidator* flaengen_validator = nullptr;
    QIntValidator* fanzahl_validator = nullptr;
};
