// The single-stage dialog "Versorgungsunterbrechung modifizieren" of the gas
// and water supply-interruption pages. CSektorUnterbr_Einzel builds the form
// "Unterbr_Einzel"; TSektorUnterbr_Einzel shows one stage of a sector's fault
// in the dialog's own list (header and one row) and switches the inputs by
// the fault's write protection. The dialog deletes itself when closed.
#pragma once

#include "foundation/gui/formularhilfen.h"

#include <QDialog>
#include <QGridLayout>
#include <QPushButton>

#include <new>

class QCheckBox;
class QFrame;

// "/Orvesta/Auto_VUEnde" is not "no".
bool gib_auto_vu_ende_einstellung();

class CSektorUnterbr_Einzel : public QDialog {
    Q_OBJECT
public:
    QGridLayout* gridLayout = nullptr;
    QFrame* frame = nullptr;
    QPushButton* beginnButton = nullptr;
    QCheckBox* endzeitBox = nullptr;
    QCheckBox* ohneEndzeitBox = nullptr;
    QCheckBox* mitZeitenBox = nullptr;
    QPushButton* buttonCancel = nullptr;

public slots:
    // Closes the dialog.
    virtual void SchliessenSlot();

protected:
    // The frame spans rahmen_spalten columns of the form's grid.
    CSektorUnterbr_Einzel(QWidget* eltern, int rahmen_spalten);
    // At least breite x hoehe, more where the platform font needs it.
    void passe_groesse_an(int breite, int hoehe);

private:
    void baue_formular(int rahmen_spalten);
};

// Stoerung, Stufe, Container and Modus are the sector's fault, stage, page
// container and standard list mode.
template <class Stoerung, class Stufe, class Container, class Modus>
class TSektorUnterbr_Einzel : public CSektorUnterbr_Einzel {
public:
    Stufe* gib_stufe() const { return fstufe; }
    Modus* gib_modus() const { return fmodus; }
    Container* gib_container() const { return fcontainer; }

protected:
    // Without a stage std::bad_alloc; the calling container may be null.
    TSektorUnterbr_Einzel(QWidget* eltern, int rahmen_spalten, Stufe* astufe, Container* aaufrufer, QWidget* aform)
        : CSektorUnterbr_Einzel(eltern, rahmen_spalten)
    {
        if (!astufe) throw std::bad_alloc();
        fstufe = astufe;
        fstoerung = astufe->gib_stoerung();
        faufrufer = aaufrufer;
        fform = aform;
        fraster = new QGridLayout(frame);
    }

    // acontainer: the dialog's own container on the frame, in row mode. A
    // list mode shows the stage in it; close button and the removal of the
    // stage end in SchliessenSlot. Returns whether the fault may be written.
    bool zeige_stufe(Container* acontainer)
    {
        fcontainer = acontainer;
        fmodus = new Modus(fraster, frame, fcontainer);
        // The mode belongs to the dialog.
        fmodus->setParent(this);
        fmodus->setze_stoerung(fstoerung, fstufe, fform);
        fcontainer->setze_modus(fmodus);
        const bool schreibbar = !fstoerung->ist_schreibgeschuetzt();
        setze_eingaben_aktiv(this, schreibbar);
        if (fmodus->gib_anzahl() > 0) fmodus->gib_item(0)->setze_schreibgeschuetzt(schreibbar);
        buttonCancel->setEnabled(true);
        connect(fmodus, &Modus::schliesse_widget_signal, this, &CSektorUnterbr_Einzel::SchliessenSlot);
        connect(buttonCancel, &QPushButton::clicked, this, &CSektorUnterbr_Einzel::SchliessenSlot);
        return schreibbar;
    }

    Stufe* fstufe = nullptr;
    Stoerung* fstoerung = nullptr;
    Container* faufrufer = nullptr;
    QWidget* fform = nullptr;
    Container* fcontainer = nullptr;
    Modus* fmodus = nullptr;

private:
    QGridLayout* fraster = nullptr;
};
