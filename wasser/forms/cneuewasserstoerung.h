// The dialog "Neue Wasserstörung": editor, report year, operator, network
// and fault number of a water fault about to be recorded, new or as a copy.
// The sector dialog does the lists, the number and the check; here the
// water look-ups and the pressure stage in the network entries. In new mode
// the dialog builds the record; its opener stores it.
#pragma once

#include "sektor/csektorneuanlage.h"

class CWasserSchluessel;
class CWasserStoerung;

class CNeueWasserStoerung : public CSektorNeueStoerung {
    Q_OBJECT
public:
    explicit CNeueWasserStoerung(QWidget* eltern);
    // Never deletes the fault it built: the caller took it.
    ~CNeueWasserStoerung() override;

    // New mode.
    void settings();
    // Copy mode for the source fault.
    void setze_stoerung(CWasserStoerung* astoerung);
    // Copy mode after acceptance: year (also stored as entry year),
    // operator, network number and pressure stage; the number entered.
    void results(CWasserSchluessel* schluessel, CQString& astoerungsnr);
    // New mode after acceptance: the new fault, owned by the caller.
    CWasserStoerung* gib_stoerung() const { return fstoerung; }

    void setze_vorschlag();
    CQString gib_evunr() const;
    CQString gib_netznr() const;
    void blockiere_signale(bool ablockSignals);

protected:
    // The operator of the listed networks; the network by its index.
    QString gib_gewaehlte_evunr() const override;
    QString gib_gewaehlte_netznr() const override;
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
    CQString gib_zuletzt_vergebene_nummer(int jahr) const override;
    CQString gib_naechste_nummer(unsigned int jahr, const CQString& zuletzt) const override;
    bool ist_verbunden() const override;
    bool darf_im_jahr_anlegen(int jahr) const override;
    bool ist_nummer_geladen_frei(const CQString& nummer, unsigned int jahr) const override;
    bool ist_nummer_in_datenbank(int jahr, const CQString& nummer, bool* fehler) const override;
    void baue_stoerung(int jahr, const QString& evunr, const QString& netznr, const CQString& nummer,
                       const QString& bearbeiter) override;

private:
    CWasserStoerung* fstoerung = nullptr;
};
