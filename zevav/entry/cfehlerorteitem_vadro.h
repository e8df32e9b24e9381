// Customer fault-location item of customer version 1 for faults that are not
// of low voltage: the fault location placed by the customer's substation,
// circuit, stations and earth-fault area, with postcode, municipality, SAP
// numbers and the protection data, every entry written at once into the
// record. In the supply-interruption generator (setze_stoerung) it offers
// only substation and circuit and writes nothing.
#pragma once

#include "zevav/entry/fehlerort_items.h"
#include "zevav/entry/fehlerortitem_vadro_form.h"

#include "foundation/widgets/cwidget.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <map>

class CAuswahlTabelle;
class CStoerung;
class CVDNFehlerort;
class QLineEdit;
class QMenu;
class QPushButton;

class CFehlerorteItem_vadro : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_vadro(QWidget* eltern);
    ~CFehlerorteItem_vadro() override;

    // CFehlerortKundenitem
    QWidget* gib_widget() override { return this; }
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    // False: read-only, every input off and nothing written. True: the
    // buttons whose lists are empty stay off.
    void setze_bearbeitbar(bool abearbeitbar) override;
    // Substation name and key shown again from the record.
    void zeige_uw() override;

    // Generator mode: the fault's substation and circuit; no record.
    void setze_stoerung(CStoerung* astoerung);

    CVDNFehlerort* gib_fehlerort() const { return ffehlerort; }
    CStoerung* gib_stoerung() const { return fstoerung; }
    int gib_nummer() const { return fnummer; }
    bool ist_generator() const { return fgenerator; }
    int gib_anz_stationen() const { return fanz_stationen; }
    int gib_anz_stkbez() const { return fanz_stkbez; }
    QMenu* gib_menu_stkbez() const { return fmenu_stkbez; }
    QMenu* gib_menu_zwischenstat() const { return fmenu_zwischenstat; }
    QMenu* gib_menu_undstat() const { return fmenu_undstat; }

    CFehlerortItemVadroForm form;

signals:
    void entferne_item_signal(CFehlerorteItem_vadro* aitem);
    void wert_geandert_signal();

public slots:
    virtual void fuwnameTextSlot();
    virtual void fuwkennTextSlot();
    virtual void fegebietTextSlot();
    virtual void fSAPBNMeldungsnummerSlot();
    virtual void fSAPBFMeldungsnummerSlot();
    virtual void fstkbezeichnungTextSlot();
    virtual void fzwischenstatTextSlot();
    virtual void fundstatTextSlot();
    virtual void cstkbezeichnungSlot(int idd);
    virtual void cstkbezeichnungTextSlot();
    virtual void czwischenstatSlot(int idd);
    virtual void czwischenstatTextSlot();
    virtual void cundstatSlot(int idd);
    virtual void cundstatTextSlot();
    virtual void fzwischenstatSlot();
    virtual void fundstatSlot();
    virtual void PLZTextSlot();
    virtual void GemeindeschluesselTextSlot();
    virtual void GemeindeTextSlot();
    virtual void buttonsstatSlot(QLineEdit* astatEdit);
    virtual void fegebietSlot();
    virtual void fstkbezButtonSlot();
    virtual void fuwkennSlot();
    virtual void fuwnameSlot();
    // The fault's earth-fault area changed on the customer's fault tab.
    void fegebietexternSlot() override;
    virtual void fspgTextSlot();
    virtual void ffo1kennTextSlot();
    virtual void ffo2kennTextSlot();
    virtual void SlotL1();
    virtual void SlotL2();
    virtual void SlotL3();
    virtual void SlotM();
    virtual void SlotAus();
    virtual void SlotT1();
    virtual void SlotZwang();
    virtual void SlotUeber();
    virtual void SlotUebergriff();
    virtual void SlotFehlerorter();
    virtual void SlotUSAusl();
    virtual void SlotErflProbesch();
    virtual void SlotAWE();
    virtual void SlotDiffSchutz();
    virtual void SlotBuchholz();
    virtual void SlotSSSchutz();
    virtual void SlotUeberstrTrafo();

private:
    // Loading state: the flag and the signals of the item and of its place
    // fields; returns the state before.
    bool setze_laden(bool aladen);
    bool ist_mittelspannung() const;
    bool ist_hochspannung() const;
    // The record may be written: a record of an open fault, the item not
    // made read-only.
    bool darf_schreiben() const;
    // Container mode: writing allowed; generator mode: not read-only.
    bool ist_bearbeitbar() const;
    // The lists' buttons may be offered (the user may change the fault).
    bool knoepfe_frei() const;
    // Values taken over while a record is shown (from other fault
    // locations, the fault, the station table): only into an open fault the
    // user may change.
    bool darf_vorbelegen() const;
    void pruefe();
    const std::map<QString, QString>& uw_tabelle() const;
    void aktualisiere_stkbez_menu();
    void pruefe_stkbez();
    void aktualisiere_stationsmenues();
    void fuelle_stationsmenu(QPushButton* knopf, QMenu* menu, bool fehlerobjekt);
    void uebernimm_station(bool fehlerobjekt, const QString& eintrag);
    void setze_ortsdaten(const CQString& kennung);
    void uebernimm_stkbez(int idd);
    void waehle_uw(bool nach_kennung);
    void aktualisiere_eingaben();
    CAuswahlTabelle* neue_auswahl(int spalten);
    QList<QWidget*> eingaben() const;

    int fnummer = 0;
    CVDNFehlerort* ffehlerort = nullptr;
    CStoerung* fstoerung = nullptr;
    bool fladen = false;
    bool fgenerator = false;
    bool fbearbeitbar = true;
    QStringList fstationen;
    int fanz_stationen = 0;
    int fanz_stkbez = 0;
    QList<QPair<QString, QString>> fstkbez;
    int fmenu_grenze = 20;
    QMenu* fmenu_stkbez = nullptr;
    QMenu* fmenu_zwischenstat = nullptr;
    QMenu* fmenu_undstat = nullptr;
    CAuswahlTabelle* fauswahl = nullptr;
};

// An SAP notification number as typed: the leading run of decimal digits
// among the first 12 characters.
QString sap_meldungsnummer(const QString& text);
// Cuts the field to its SAP number and writes that into the record's BF
// (fstkabk) or BN/2S number (fmeldnum).
void schreibe_sapnummer(QLineEdit* feld, CVDNFehlerort& fehlerort, bool bf);

// Registers the Vadro item classes (medium and other levels, low voltage)
// with the fault-location container and the entry form's station services.
void registriere_fehlerortitems_vadro();
