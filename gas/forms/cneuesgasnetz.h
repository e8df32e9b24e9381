// The new gas network dialog: editor, report year, operator, pressure
// stage and network number of a net about to be created, new or as a copy.
// It proposes the next free number, checks the entry and hands the key
// back; the gas module creates the net.
#pragma once

#include "gas/forms/cgasneuanlagedialog.h"
#include "gas/model/cgasschluessel.h"

class CGasNetz;
class CPopupAuswahl;

class CNeuesGasNetz : public CGasSchluesselDialog {
    Q_OBJECT
public:
    CNeuesGasNetz(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CNeuesGasNetz() override;

    bool ist_kopie() const { return fkopie; }

    QLabel* lNNspg = nullptr;
    CPopupAuswahl* cDruckAuswahl = nullptr;

public slots:
    void setze_netz(CGasNetz* anetz);
    void druckstufe_slot(CPopupAuswahl* aauswahl);
    void settings(CGasSchluessel m_key);
    void results(CGasSchluessel* m_key);
    int check();

private:
    void aktualisiere_vorschlag() override;
    // The code text of the pressure-stage field, "0" without stages.
    CQString gib_druckstufen_kz() const;
    CGasSchluessel bilde_schluessel() const;
    void biete_druckstufe_an(int druckstufe);

    CGasNetz* fquelle = nullptr;
    bool fkopie = false;
    // The number last proposed.
    QString fvorschlag;
};
