// The dialog "Neues Abwassernetz": editor, report year, operator and network
// number of a sewage network about to be created, new or as a copy. The
// sector dialog proposes the next free number and checks the entry; here
// the sewage look-ups. It hands the key back; the sewage module creates the
// network.
#pragma once

#include "sektor/csektorneuanlage.h"

class CAWNetz;
class CAWSchluessel;

class CNeuesAWNetz : public CSektorNeuesNetz {
    Q_OBJECT
public:
    explicit CNeuesAWNetz(QWidget* eltern);
    ~CNeuesAWNetz() override;

    void initialisiere_neues_netz();
    // The source network plays no further part.
    void initialisiere_netzkopie(CAWNetz* quelle);
    // Year, operator number (unchanged without a current operator) and
    // network number; stores the year as capture year.
    void gib_schluessel(CAWSchluessel& schluessel);
    void aktualisiere_netznummer_vorschlag();

protected:
    std::vector<std::pair<QString, QString>> gib_alle_netzbetreiber() const override;
    QString gib_evu_zuletzt() const override;
    void fuelle_bearbeiter() override;
    void bearbeiter_gewaehlt() override;
    CQString gib_zuletzt_vergebene_netznummer() const override;
    CQString gib_naechste_netznummer() const override;
    bool ist_verbunden() const override;
    bool ist_netznummer_geladen_frei(const CQString& nummer) const override;
    bool ist_netznummer_in_datenbank(const CQString& nummer, bool* fehler) const override;

private:
    // The key of the chosen year and operator (empty network number).
    CAWSchluessel bilde_schluessel() const;
};
