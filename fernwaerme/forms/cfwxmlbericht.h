// The district-heating XML reports: a fault's report or work record and a
// network's report, each the record's XML beside a copy of its XSL
// template, turned into HTML and shown by the base.
#pragma once

#include "evaluations/reports/cgxmlbericht.h"

class CFWNetz;
class CFWStoerung;

class CFWXmlBericht : public CGXmlBericht {
    Q_OBJECT
public:
    ORV_KLASSE
    // Takes "/Fernwaerme/DocUploadFolder" as its document folder.
    CFWXmlBericht(QWidget* eltern, const CQString& name, bool browseroption = false);
    ~CFWXmlBericht() override;

    // An empty template gives "fernwaermestoerung.xsl", an empty caption
    // "Störungsbericht".
    void zeige_stoerungsbericht(CFWStoerung* astoerung, CQString avorlage = CQString(), CQString atitel = CQString());
    void zeige_netzbericht(CFWNetz* anetz);
    // The user text the report carries.
    void setze_anwender(const CQString& anwender);

    const CQString& gib_anwender() const { return fanwender; }
    const CQString& gib_dokumentordner() const { return fdokumentordner; }
    // The caption of the last report.
    const CQString& gib_ueberschrift() const { return fueberschrift; }

private:
    CQString fueberschrift;
    CQString fanwender;
    CQString fdokumentordner;
};
