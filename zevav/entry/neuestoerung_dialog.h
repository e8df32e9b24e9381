// The new-fault dialog: editor, report year, operator and network chosen in
// a chain of combo boxes, the fault number proposed per network; OK checks
// the entries and creates the new fault or the copy of a report or fault.
// In its two picker modes it only hands year and operator back.
#pragma once

#include "zevav/entry/neuestoerung_form.h"
#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDialog>
#include <QVariant>

#include <vector>

class CStoerung;

class CNeueStoerungDialog : public QDialog {
    Q_OBJECT
public:
    explicit CNeueStoerungDialog(QWidget* eltern = nullptr);
    ~CNeueStoerungDialog() override;

    // The copy source before OK, the new record after it (the caller owns a
    // created record).
    CStoerung* gib_stoerung() const { return fstoerung; }
    bool ist_leitsystem_gewaehlt() const;
    // 0 for a year text that is no number.
    int gib_jahr() const;
    // The first word of the operator entry.
    CQString gib_evunummer() const;

    // Picker of year and operator for deleting an operator's data (mode 1)
    // or for the planned causes (mode 2; variant 1: change to "G3").
    void setze_modus_evu_loeschen();
    void setze_modus_geplante_anlaesse(const QVariant& variante);
    // Presets year, operator, network and number from the record to copy;
    // zweite_nummer allows the row that keeps the source's number.
    void setze_kopiervorlage(CStoerung* quelle, bool zweite_nummer);

    void initialisiere();
    void blockiere_signale(bool an);
    void setze_titel(const CQString& titel);

    Ui_CNeueStoerungDialog& gib_form() { return fform; }

public slots:
    virtual void ok_clicked_slot();
    virtual void jahrgewaehlt_slot(const QString& ajahr);
    virtual void netz_gewaehlt_slot(int aidx);
    virtual void netzbetreiber_slot(int aidx);
    virtual void bearbeiter_slot();
    virtual void stoerungsnr_slot();

private:
    // The networks offered for the year (and operator when one is given).
    std::vector<CNetzZeiger> gib_kandidaten() const;
    CQString gib_eintragstext(const CGGDatensatzBasis& netz) const;
    // Proposal and "Zuletzt verwendet" of the network's numbering network.
    void schlage_nummer_vor(const CNetzZeiger& netz, CQString& vorschlag, CQString& letzte) const;
    void verstecke_stoerungsfelder();
    // The rows of the customer versions and the second number row.
    void verstecke_kundenzeilen();
    void lies_sql_nummer();
    // A warning box with the dialog as parent and one "&Ok" button.
    void warne(const QString& titel, const QString& text);
    // Database mode: the right to write the network's faults, and a fault of
    // that number already stored (then read in, a new proposal made); true
    // when the record may be created.
    bool pruefe_datenbank(const CNetzZeiger& netz, const CQString& nummer);
    void erzeuge_datensatz(const CNetzZeiger& netz, const CSchluessel& meldungsschluessel,
                           const CQString& nummer);

    Ui_CNeueStoerungDialog fform;
    int fmodus = 0;
    CStoerung* fstoerung = nullptr;
    std::vector<CQString> fnetzbetreiber;
    std::vector<CNetzZeiger> fnetze;
    CQString fsqlnummer;
    bool fsignaleblockiert = false;
};

// The begin time of a new fault in the year, by "/Orvesta/Default-Wert Datum
// bei TA": 0 1 January, 1 today's day and month, else "/Orvesta/Default-Datum";
// always 00:00:00.
CZeitVDN gib_standard_beginn(unsigned jahr);
// The time moved to the year, day, month and time kept; 29 February becomes
// 28 February in a year without it. An invalid time stays as it is.
CZeitVDN verschiebe_in_jahr(const CZeitVDN& zeit, int jahr);
// The fixed statement that reads the next value of the sequence; empty when
// the name is no plain SQL name.
CQString gib_sequenz_abfrage(const CQString& sequenz);

// Registers the dialog with the electricity module's hooks.
void registriere_neue_stoerung_dialog();
