// The gas XML report object with the upload to the BNetzA through
// the tool bna_sender (cgasbnastart.cpp): the tool gets "-gas", the control
// file and "-" (the control number comes on its standard input, never on the
// command line); its HTML report becomes the transfer protocol shown in the
// report viewer.
#pragma once

#include "evaluations/reports/cgxmlbericht.h"

#include <QPointer>

#include <functional>

class CGasXmlBericht : public CGXmlBericht {
    Q_OBJECT
public:
    // Told once when the upload is over (true: with an error, also when it
    // could not start or the tool wrote no report).
    using FBnaFertig = std::function<void(bool fehler)>;

    CGasXmlBericht(QWidget* eltern, const CQString& name, bool browseroption = false);
    ~CGasXmlBericht() override;

    // Runs the upload to its end (at most 120 seconds).
    void sendenBNA(const CQString& ordner, const CQString& ergebnisseite, const CQString& steuerdatei,
                   const CQString& kontrollnummer, FBnaFertig fertig);

    bool ist_prozess_fehlgeschlagen() const { return fprozessfehler; }
    const CQString& gib_protokolldatei() const { return fprotokolldatei; }
    CGasXmlBericht* gib_bna_fehlerbericht() const { return fbna_fehlerbericht.data(); }

private:
    void slot_sendenBNA_process_fertig();

    CQString fprotokolldatei;
    CQString ffehlerseite_alt;
    FBnaFertig fbna_fertig;
    bool fprozessfehler = false;
    bool fgelaufen = false;
    QPointer<CGasXmlBericht> fbna_fehlerbericht;
};
