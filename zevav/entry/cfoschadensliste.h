// The two modal dialogs through which a fault location keeps its links to
// damages of the equipment-damage module: "Schadenauswahl" lists the linked
// damages (show, create, link, unlink), "Schadensliste" offers the unlinked
// damages of the fault's network. A link is held in the record's
// damage-number list and in the damage's fault number; the damage module is
// reached through the hooks of SFehlerortItems.
#pragma once

#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstring.h"

#include <QDialog>

class CStoerung;
class CVDNFehlerort;
class QGridLayout;
class QPushButton;
class QSpacerItem;
class QTableView;

class ui_FOSchadensliste {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QTableView* tableView = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QPushButton* VerknuepfLoeschButton = nullptr;
    QPushButton* VerknuepfButton = nullptr;
    QPushButton* NeuButtonMitVorbelegung = nullptr;
    QPushButton* NeuButtonOhneVorbelegung = nullptr;
    QPushButton* ZeigeButton = nullptr;
};

class ui_Schadensliste {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QTableView* tableView = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QSpacerItem* spacer1 = nullptr;
    QSpacerItem* spacer2 = nullptr;
    QPushButton* VerknuepfButton = nullptr;
};

class CFOSchadensliste : public QDialog {
    Q_OBJECT
public:
    // The record is not owned; the dialog deletes itself when it closes.
    CFOSchadensliste(CVDNFehlerort* fehlerort, QWidget* parent, const CQString& name);
    ~CFOSchadensliste() override;

    void setze_fehlerort(CVDNFehlerort* fehlerort);
    // Rebuilds the table from the record's damage-number list.
    void zeige_schaeden();

    CQTableView* gib_tabelle() const { return ftabelle; }
    const ui_FOSchadensliste& gib_form() const { return fform; }

public slots:
    virtual void maske_slot();
    virtual void neuerSchaden_mitVorblegung_slot();
    virtual void neuerSchaden_ohneVorblegung_slot();
    virtual void verknuef_slot();
    virtual void loescheVerknuefung_slot();
    virtual void abbruch_slot();

private:
    void neuer_schaden(bool mit_vorbelegung);
    void setze_knoepfe();

    ui_FOSchadensliste fform;
    CQTableView* ftabelle = nullptr;
    bool fsignale_blockiert = false;
    CVDNFehlerort* ffehlerort = nullptr;
    CSpaltenTypen fspaltentypen;
};

class CSchadensliste : public QDialog {
    Q_OBJECT
public:
    // The record is not owned; the dialog lives until its parent goes.
    CSchadensliste(CVDNFehlerort* fehlerort, QWidget* parent, const CQString& name);
    ~CSchadensliste() override;

    void setze_fehlerort(CVDNFehlerort* fehlerort);
    // Rebuilds the table from the unlinked damages of the fault's network.
    void zeige_schaeden();

    CQTableView* gib_tabelle() const { return ftabelle; }
    const ui_Schadensliste& gib_form() const { return fform; }

public slots:
    virtual void abbruch_slot();
    virtual void verknuepf_slot();

private:
    ui_Schadensliste fform;
    CQTableView* ftabelle = nullptr;
    CVDNFehlerort* ffehlerort = nullptr;
    CSpaltenTypen fspaltentypen;
};

// The damage module's tree widget; null while there is none. Set once by
// the electricity module when it creates the damage module.
QWidget* gib_schadensbaum();
void setze_schadensbaum(QWidget* baum);

// The record may take link changes: it belongs to a fault that is open for
// writing.
bool darf_schaeden_verknuepfen(const CVDNFehlerort* fehlerort);

// Makes the standard item's damage button open "Schadenauswahl".
void registriere_schadensdialoge();
