// The manufacturers dialog: create a manufacturer, assign an existing one
// to an equipment kind (a flag column of the manufacturer table), delete
// one altogether or take it off the kind. Each action asks, writes through
// the damage database and closes the dialog. Writing needs the damage
// write right or the administrator right.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QString>

#include <memory>

class CSchaden;
class QComboBox;
namespace Ui {
class ui_NewHersteller;
}

// The manufacturer list may be changed by a server-verified administrator
// or by a user who may write faults of the damage's network; without a
// damage only by an administrator.
bool darf_hersteller_aendern(const CSchaden* schaden);

class CNewHersteller : public CDialog {
    Q_OBJECT
public:
    // aspalte: flag column id (203 to 216) of the equipment kind. The modal
    // flag is not used.
    CNewHersteller(const int& aspalte, QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                   Qt::WindowFlags f = Qt::WindowFlags());
    ~CNewHersteller() override;

    // The damage of the opening page; it decides the write right.
    void setze_schaden(const CSchaden* aschaden) { fschaden = aschaden; }
    // The name the create or assign action wrote; empty otherwise.
    QString gib_gewaehlten_hersteller() const { return fhersteller; }

    // Clears the box, an empty entry, then the manufacturers flagged for
    // the column in database order.
    static void fuelle_herstellerauswahl(const int& aspalte, QComboBox* abox);

public slots:
    void new_hersteller_slot();
    void zuweisung_hersteller_slot();
    void loesche_hersteller_slot();
    void loesche_eintrag_slot();

private:
    void fuelle_listen();
    // Asks "Soll Hersteller '<name>' " + zeile2; true for "Ja".
    bool frage(const QString& name, const QString& zeile2);
    // False (after a warning) without the right to change manufacturers.
    bool pruefe_recht();

    int fspalte;
    QString fhersteller;
    const CSchaden* fschaden = nullptr;
    bool fblockiert = false;
    std::unique_ptr<Ui::ui_NewHersteller> fform;
};
