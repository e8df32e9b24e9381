// The new-report dialog: a report (a fault record of a year, an operator and
// a fault number, not yet tied to a network) is entered in mode 0; modes 1
// and 2 pick the year, operator and network to which an existing report is
// assigned. Year, operator and network are chosen in a chain of combo boxes
// whose entries run parallel to the operator and network lists.
#pragma once

#include "zevav/entry/neuemeldung_form.h"
#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <QDialog>

#include <vector>

class CSchluessel;
class CStoerung;

class CNeueMeldung : public QDialog, public Ui_NeueMeldung {
    Q_OBJECT
public:
    // Name and modal flag are not used (the dialog runs with exec).
    CNeueMeldung(QWidget* eltern, const char* name = nullptr, bool modal = true, Qt::WindowFlags flags = {});
    ~CNeueMeldung() override;

public slots:
    void setze_stoerung(CStoerung* astoerung, int amodus);
    void jahrgewaehlt_slot(const QString& ajahr, const CQString& aevunrvorgabe = CQString());
    void netzbetreiber_slot(int aidx);
    void netz_slot(int aidx);
    void bearbeiter_slot();
    void settings(CSchluessel* m_key);
    void results(CSchluessel* m_key, CQString& astoerungsnr);
    CStoerung* gib_stoerung();
    int check();

public:
    // The operator and the network chosen (by position in the lists); empty
    // when there is none.
    CQString gib_gewaehlten_betreiber() const;
    CNetzZeiger gib_gewaehltes_netz() const;
    int gib_modus() const { return fmodus; }

private:
    void aktualisiere_nummer();
    unsigned gib_jahr() const;
    void warnung(const char* titel, const char* text);

    CStoerung* fstoerung = nullptr;
    int fmodus = 0;
    std::vector<CQString> fbetreiber;
    std::vector<CNetzZeiger> fnetze;
    bool fsignale_blockiert = false;
};

// Plugs the dialog into the electricity module (customer version 27's new
// report); called once at start-up.
void registriere_neue_meldung_dialog();
