// The tab "Freileitungen+Kabel" of the network data form: circuit lengths
// in km per item code (overhead lines, multiple-circuit routes, cables by
// insulation) and, for capture mode 4, the numbers of joints and
// terminations. The rows are fixed by the network handed at construction.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/widgets/cwidget.h"

#include <map>
#include <vector>

class CLineEdit;
class CQLabel;
class QGridLayout;

struct CNetzStrkZeile {
    CQLabel* w_label = nullptr;
    CQLabel* w_old_laenge = nullptr;
    CLineEdit* w_laenge = nullptr;
};

class CNetzStrk : public CWidget {
    Q_OBJECT
public:
    CNetzStrk(CNetzZeiger netz, QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CNetzStrk() override;

    // 99999999 gives the empty text; a code without row is ignored.
    void zeige_netzdaten(unsigned code, double wert);
    void zeige_vorjahr(unsigned code, double wert);
    // 99999999 for a code without row; an empty input reads 0.
    double gib_bestandswert(unsigned code) const;
    int gib_bestandsanzahl(unsigned code) const;

    // The row of the code, or null; the codes in the order built.
    const CNetzStrkZeile* gib_zeile(unsigned code) const;
    const std::vector<unsigned>& gib_codes() const { return fcodes; }
    // The text a length is shown with.
    static QString wert_text(double wert);

public slots:
    virtual void languageChange();

private:
    void erzeuge_strk_zeile(unsigned code, int zeile, int block, bool ganzzahl);
    CQLabel* kopf(const char* name, int zeile, int spalte, int breite = 1);

    CNetzZeiger fnetz;
    bool fzaehler = false;
    std::map<unsigned, CNetzStrkZeile> fzeilen;
    std::vector<unsigned> fcodes;
    std::vector<CQLabel*> fvorjahrkoepfe;
    std::vector<CQLabel*> fjahrkoepfe;
    CQLabel* Freileitungen = nullptr;
    CQLabel* Kabel = nullptr;
    CQLabel* fanzahl = nullptr;
    QGridLayout* fgitter = nullptr;
};
