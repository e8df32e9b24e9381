// The sewage XML reports: a fault's report or work record and a network's
// report, each the record's XML beside a copy of its XSL template, turned
// into HTML and shown by the base.
#pragma once

#include "evaluations/reports/cgxmlbericht.h"

class CAWNetz;
class CAWStoerung;

class CAWXmlBericht : public CGXmlBericht {
    Q_OBJECT
public:
    ORV_KLASSE
    CAWXmlBericht(QWidget* eltern, const CQString& name, bool browseroption = false);
    ~CAWXmlBericht() override;

    // An empty template gives "abwasserstoerung.xsl", an empty caption
    // "Störungsbericht".
    void zeige_stoerungsbericht(CAWStoerung* astoerung, CQString avorlage, CQString atitel);
    void zeige_netzbericht(CAWNetz* anetz);

    // The caption of the last report.
    const CQString& gib_ueberschrift() const { return fueberschrift; }

private:
    CQString fueberschrift;
};
