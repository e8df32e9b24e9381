// The dialog "Neue Abwasserstörung": editor, report year, operator, network
// and fault number of a sewage fault about to be recorded, new or as a
// copy. The sector dialog does the lists, the number and the check; here
// the sewage look-ups. In new mode the dialog builds the record on OK, its
// opener stores it.
#pragma once

#include "sektor/csektorneuanlage.h"

#include <memory>

class CAWSchluessel;
class CAWStoerung;

class CNeueAWStoerung : public CSektorNeueStoerung {
    Q_OBJECT
public:
    enum EModus { neu = 0, kopie = 1 };

    explicit CNeueAWStoerung(QWidget* eltern);
    ~CNeueAWStoerung() override;

    void initialisiere_neue_stoerung();
    void initialisiere_stoerungskopie(CAWStoerung* quelle);
    // New mode after Accepted: the new record; the caller takes it over.
    CAWStoerung* gib_stoerung();
    // Copy mode after Accepted: year (also stored as capture year),
    // operator and network number into the key; the fault number.
    QString gib_schluessel(CAWSchluessel& schluessel);
    QString gib_evunummer() const;
    QString gib_netznummer() const;
    void aktualisiere_stoerungsnummer_vorschlag();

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
    CQString gib_zuletzt_vergebene_nummer(int jahr) const override;
    CQString gib_naechste_nummer(unsigned int jahr, const CQString& zuletzt) const override;
    bool ist_verbunden() const override;
    bool darf_im_jahr_anlegen(int jahr) const override;
    bool ist_nummer_geladen_frei(const CQString& nummer, unsigned int jahr) const override;
    bool ist_nummer_in_datenbank(int jahr, const CQString& nummer, bool* fehler) const override;
    void baue_stoerung(int jahr, const QString& evunr, const QString& netznr, const CQString& nummer,
                       const QString& bearbeiter) override;

private:
    CAWStoerung* fquelle = nullptr;
    std::unique_ptr<CAWStoerung> fneu;
};
