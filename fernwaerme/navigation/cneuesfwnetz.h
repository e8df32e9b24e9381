// The dialog "Neues Fernwärmenetz": editor, report year, operator and
// network number of a district-heating network about to be created, new or
// as a copy. The sector dialog proposes the next free number and checks the
// entry (also against the database); here the district-heating look-ups.
// It hands the key back; the module creates the network.
#pragma once

#include "sektor/csektorneuanlage.h"

class CFWNetz;
class CFWSchluessel;

class CNeuesFWNetz : public CSektorNeuesNetz {
    Q_OBJECT
public:
    // Only the parent is used.
    explicit CNeuesFWNetz(QWidget* eltern, const char* name = nullptr, bool modal = false, Qt::WindowFlags flags = {});
    ~CNeuesFWNetz() override;

    // A new network; the key is not used.
    void settings(CFWSchluessel m_key);
    // A copy of anetz: preset exactly as for a new network.
    void setze_netz(CFWNetz* anetz);
    // Year (also stored as entry year), operator number (unchanged without a
    // current operator) and network number as entered.
    void results(CFWSchluessel* schluessel);

    const QStringList& gib_netzbetreiber() const { return gib_evunummern(); }

protected:
    std::vector<std::pair<QString, QString>> gib_alle_netzbetreiber() const override;
    QString gib_evu_zuletzt() const override;
    void fuelle_bearbeiter() override;
    void bearbeiter_gewaehlt() override;
    bool pruefe_bearbeiter() override;
    CQString gib_zuletzt_vergebene_netznummer() const override;
    CQString gib_naechste_netznummer() const override;
    bool ist_verbunden() const override;
    bool ist_netznummer_geladen_frei(const CQString& nummer) const override;
    bool ist_netznummer_in_datenbank(const CQString& nummer, bool* fehler) const override;

private:
    // Year and operator chosen, empty network number.
    CFWSchluessel bilde_schluessel() const;
};
