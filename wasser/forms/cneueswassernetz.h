// The dialog "Neues Wassernetz": editor, report year, operator, pressure
// stage and network number of a water network about to be created, new or
// as a copy. The sector dialog proposes and checks the number; here the
// water look-ups and the pressure stage row. It hands the key back; the
// module creates the network.
#pragma once

#include "sektor/csektorneuanlage.h"
#include "wasser/model/cwasserschluessel.h"

class CPopupAuswahl;
class CWasserNetz;

class CNeuesWasserNetz : public CSektorNeuesNetz {
    Q_OBJECT
public:
    explicit CNeuesWasserNetz(QWidget* eltern);
    ~CNeuesWasserNetz() override;

    // New mode; only the pressure stage of the key is used.
    void settings(CWasserSchluessel schluessel);
    // Copy mode for anetz.
    void setze_netz(CWasserNetz* anetz);
    // Year (also stored as entry year), operator number, pressure stage and
    // network number into the caller's key.
    void results(CWasserSchluessel& schluessel);
    void sperre_signale(bool sperren);

    bool ist_kopie() const { return fkopieren; }

    QLabel* lNNspg = nullptr;
    CPopupAuswahl* cDruckAuswahl = nullptr;

protected:
    std::vector<std::pair<QString, QString>> gib_alle_netzbetreiber() const override;
    QString gib_evu_zuletzt() const override;
    void fuelle_bearbeiter() override;
    void bearbeiter_gewaehlt() override;
    bool pruefe_bearbeiter() override;
    CQString gib_zuletzt_vergebene_netznummer() const override;
    CQString gib_naechste_netznummer() const override;
    bool ist_verbunden() const override;
    // A pressure stage is chosen when they are in use.
    bool pruefe_vor_nummer() override;
    // A copy keeps a stage from 0 to 4 and goes to 5 from any other.
    bool pruefe_nach_nummer() override;
    bool ist_netznummer_geladen_frei(const CQString& nummer) const override;

private:
    void baue_druckstufe();
    // Year, operator and pressure stage chosen; empty network number.
    CWasserSchluessel bilde_schluessel() const;

    CWasserNetz* fnetz = nullptr;
    bool fkopieren = false;
};
