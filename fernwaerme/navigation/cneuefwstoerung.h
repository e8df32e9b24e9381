// The dialog "Neue FWStörung": editor, report year, operator, network and
// fault number of a district-heating fault about to be recorded, new or as
// a copy. The sector dialog does the lists, the number and the check; here
// the district-heating look-ups. In new mode the dialog builds the record on
// OK; its opener stores it.
#pragma once

#include "sektor/csektorneuanlage.h"

#include <set>

class CFWSchluessel;
class CFWStoerung;

class CNeueFWStoerung : public CSektorNeueStoerung {
    Q_OBJECT
public:
    // Only the parent is used.
    explicit CNeueFWStoerung(QWidget* eltern, const char* name = nullptr, bool modal = false,
                             Qt::WindowFlags flags = {});
    // Never deletes the fault it built: the caller took it.
    ~CNeueFWStoerung() override;

    // New-fault mode; the key is not used.
    void settings(CFWSchluessel m_key);
    // Copy mode for astoerung (amodus 1); the key is not used.
    void setze_stoerung(CFWStoerung* astoerung, int amodus, CFWSchluessel akey);
    // Copy mode after acceptance: year (also stored as entry year), operator
    // and network number into the key; the fault number as entered.
    void results(CFWSchluessel* schluessel, CQString& astoerungsnr);
    // New mode after acceptance: the new fault, owned by the caller.
    CFWStoerung* gib_stoerung() const { return fmodus == 0 ? fstoerung : nullptr; }

    // The operator and network numbers of the current entries; empty when
    // none is identified.
    CQString gib_netzbetreiber() const;
    CQString gib_netznummer() const;
    void aktualisiere_stoerungsnummer();

    const QStringList& gib_netzbetreiber_liste() const { return gib_evunummern(); }

protected:
    std::set<int> gib_jahre() const override;
    unsigned int gib_erfassungsjahr() const override;
    void setze_erfassungsjahr(unsigned int jahr) override;
    std::map<QString, QString> gib_betreiber_des_jahres(unsigned int jahr) const override;
    std::vector<SSektorNetzwahl> gib_netze_zur_wahl(unsigned int jahr, const QString& evunr) const override;
    QString gib_evu_zuletzt() const override;
    QString gib_netz_zuletzt() const override;
    void merke_zuletzt(const QString& evunr, const QString& netznr) override;
    void fuelle_bearbeiter() override;
    void bearbeiter_gewaehlt() override;
    bool pruefe_bearbeiter() override;
    CQString gib_zuletzt_vergebene_nummer(int jahr) const override;
    CQString gib_naechste_nummer(unsigned int jahr, const CQString& zuletzt) const override;
    bool ist_verbunden() const override;
    bool darf_im_jahr_anlegen(int jahr) const override;
    bool ist_nummer_geladen_frei(const CQString& nummer, unsigned int jahr) const override;
    bool ist_nummer_in_datenbank(int jahr, const CQString& nummer, bool* fehler) const override;
    void baue_stoerung(int jahr, const QString& evunr, const QString& netznr, const CQString& nummer,
                       const QString& bearbeiter) override;

private:
    CFWStoerung* fstoerung = nullptr;
};

// The report years of the loaded networks, ascending.
std::set<int> gib_fw_jahre();
// "/Orvesta/Fernwaerme/netz_zuletzt_verwendet" (empty when never set).
QString gib_fw_netz_zuletzt_verwendet();
