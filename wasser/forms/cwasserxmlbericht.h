// The water XML reports: a fault's report or work record and a network's
// report, each the record's XML beside a prepared copy of its XSL
// template, turned into HTML and shown by the base.
#pragma once

#include "evaluations/reports/cgxmlbericht.h"

class CWasserNetz;
class CWasserStoerung;

class CWasserXmlBericht : public CGXmlBericht {
    Q_OBJECT
public:
    // Takes "/Wasser/DocUploadFolder" as its upload folder.
    CWasserXmlBericht(QWidget* eltern, const CQString& titel, bool browseroption = false);
    ~CWasserXmlBericht() override;

    // An empty template gives "wasserstoerung.xsl", an empty title
    // "Störungsbericht".
    void zeige_stoerungsbericht(CWasserStoerung* astoerung, CQString avorlage = CQString(),
                                CQString atitel = CQString());
    void zeige_netzbericht(CWasserNetz* anetz);
};
