// The network filter's choice of networks and years through the table
// selection dialog of the evaluation layer.
#pragma once

#include "evaluations/causwahltabelle.h"
#include "zevav/db/netzfilter_dialog.h"

#include <QPointer>

#include <memory>

class CNetzfilterAuswahlTabelle : public CNetzfilterAuswahl {
public:
    // The table is a child of eltern; it is deleted with this object.
    CNetzfilterAuswahlTabelle(int spalten, QWidget* eltern);
    ~CNetzfilterAuswahlTabelle() override;

    void setze_mehrfachauswahl() override;
    void setze_titel(const CQString& titel) override;
    void setze_eintrag(int spalte, const CQString& text, int breite) override;
    void setze_tooltip(const CQString& text) override;
    int fuege_zeile_an(const QStringList& werte, bool markiert) override;
    void setze_schluesselspalte(int spalte) override;
    void passe_spalten_an() override;
    void zeige() override;
    void waehle_zeile(int zeile) override;
    bool fuehre_aus() override;
    QStringList gib_schluessel() const override;
    void loesche_zeilen() override;

    // Null once the table is gone with its parent.
    CAuswahlTabelle* gib_tabelle() const { return ftabelle; }

private:
    QPointer<CAuswahlTabelle> ftabelle;
};

// The selection service of the network filter dialog.
std::unique_ptr<CNetzfilterAuswahl> erzeuge_netzfilter_auswahl(int spalten, QWidget* eltern);
