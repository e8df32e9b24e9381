// Window counting the cable fault locations of medium-voltage faults without
// external influence per report year, by the cable's year of construction
// (kind 0) or by the fault month (kind 1).
#pragma once

#include "foundation/widgets/cwidget.h"

#include <map>
#include <utility>
#include <vector>

class CQTableView;
class CStoerung;
class CVDNFehlerort;
class QLabel;
class QMdiSubWindow;
class QPushButton;

// (report year, column value) -> count; column value: year of construction
// (kind 0) or month 1..12 (kind 1). Unknown column values (0) are skipped.
// The cable's year of construction: in customer versions 24 and 5 the
// location's field int3, elsewhere the year of the first damage kind; 0 when
// not given.
unsigned gib_kabelbaujahr(const CVDNFehlerort& ort);

using CKabelfehlerZaehlung = std::map<std::pair<unsigned, unsigned>, int>;
CKabelfehlerZaehlung zaehle_kabelfehler(const std::vector<CStoerung*>& stoerungen, int art);

class CKabelfehlerTabelle : public CWidget {
    Q_OBJECT
public:
    explicit CKabelfehlerTabelle(QWidget* eltern = nullptr, const CQString& name = CQString());
    ~CKabelfehlerTabelle() override;

    void setze_art(int art);
    void berechne_tabelle();
    void zeige_fenster();
    CQTableView* gib_tabelle() const { return ftabelle; }

public slots:
    void allesmarkieren();
    void copy();

private:
    void baue_formular();
    void initialisiere_tabelle();

    QLabel* fArtTextField = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonAlles = nullptr;
    QPushButton* buttonCopy = nullptr;
    QPushButton* buttonCancel = nullptr;
    QWidget* tableView = nullptr;
    class QGridLayout* gridLayout = nullptr;

    QMdiSubWindow* fmdi_fenster = nullptr;
    int fart = 0;
    CQTableView* ftabelle = nullptr;
};
