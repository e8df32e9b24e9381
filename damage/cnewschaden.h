// The new-damage dialog: report year, network operator and network chosen
// from the loaded network records, the editor and a proposed damage
// number; on acceptance it makes the damage record (or a copy of a source
// damage), stamps creator and times and enters it in the list of loaded
// damages. The caller takes the record and stores it.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschaden.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <vector>

class CVDNFehlerort;

namespace Ui {
class ui_NewSchaden;
}

class CNewSchaden : public CDialog {
    Q_OBJECT
public:
    // "newevent" for a new damage, "kopiere_schaden" for a copy.
    CNewSchaden(QWidget* parent, const CQString& name);
    ~CNewSchaden() override;

    // Year, operator and network fixed by the fault of the location.
    void vorbelege_aus_fehlerort(CVDNFehlerort* fehlerort);
    // Copy mode: the source damage (not owned).
    void setze_vorlage(CSchaden* quelle);
    // The record made by check(); null when cancelled (in copy mode before
    // a successful check: the source damage).
    CSchaden* gib_schaden() const { return fschaden; }

    // Proposes the first free number for the key: "S" and the last two
    // characters of the network number (or the prefix and "-") followed by
    // a running number.
    void schlage_schadennr_vor(const CSchadenSchluessel& schluessel, const CQString& prefix);

    const CSchadenSchluessel& gib_dialogschluessel() const { return fschluessel; }
    const std::vector<CQString>& gib_betreiberliste() const { return fbetreiber; }
    const std::vector<CNetzZeiger>& gib_netzliste() const { return fnetze; }
    Ui::ui_NewSchaden* gib_ui() const { return fui; }

public slots:
    virtual void netzbetreiber_slot(int aidx);
    virtual void netz_slot(int aidx);
    virtual void jahrgewaehlt_slot(QString as);
    virtual void check();

private:
    void initialisiere();

    Ui::ui_NewSchaden* fui = nullptr;
    CSchaden* fschaden = nullptr;
    // The source damage in copy mode.
    CSchaden* fquelle = nullptr;
    CSchadenSchluessel fschluessel;
    std::vector<CQString> fbetreiber;
    std::vector<CNetzZeiger> fnetze;
};

// The display text of a network in the dialog's network field: number,
// voltage and neutral-point text, name, and "(virtuell)" for a virtual one.
CQString gib_netz_anzeigetext(const CGGDatensatzBasis& netz);
