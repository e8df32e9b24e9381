// The window "Verfügbarkeitskenngrößen (DISQUAL)": interruption frequency,
// mean interruption duration and unavailability of the chosen networks per
// report year, with sum rows per year and, over several years, overall
// rows. The figures come from the network key-figure services; this window
// chooses the networks, faults and periods and lays the rows out.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDateTime>

#include <memory>
#include <vector>

template <class T>
class CVariableSteuer;

// Settings of the decimals of unavailability, frequency and duration.
CVariableSteuer<unsigned int>& gib_sv_disqual_kommastellen_qu();
CVariableSteuer<unsigned int>& gib_sv_disqual_kommastellen_hu();
CVariableSteuer<unsigned int>& gib_sv_disqual_kommastellen_tu();

class CGGDatensatz;
class CQTableView;
class QGridLayout;
class QLabel;
class QMdiSubWindow;
class QPushButton;

// One row of the table.
struct SVerfuegbarkeitszeile {
    enum class EArt { netz, summe, trenner, gesamt };
    EArt art = EArt::netz;
    uint32_t jahr = 0;
    CQString netznummer;
    CQString netzname;
    CQString methode;
    double hu = 0.0;  // interruption frequency [1/a]
    double tu = 0.0;  // mean interruption duration [min]
    double qu = 0.0;  // unavailability [min/a]
};

struct SVerfuegbarkeitsauftrag {
    // The networks that passed waehle_auswertnetze, in the wizard's order.
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    CZeitVDN von;
    CZeitVDN bis;
    // "a", "b" or "c" for the DISQUAL networks; the others take "a".
    CQString methode = CQString("a");
    bool hoehere_gewalt = false;
    // 4 more than 180 s (DISQUAL-original), 0 more than 1 s.
    int dauerklasse = 0;
};

// DISQUAL networks stay for "c", else when they have installed rated power;
// other networks when they have customers. A network given twice (by key)
// is taken once.
std::vector<std::shared_ptr<CGGDatensatz>> waehle_auswertnetze(const std::vector<std::shared_ptr<CGGDatensatz>>& netze,
                                                               const CQString& methode);
// The rows, year by year; faults that throw are logged and left out.
std::vector<SVerfuegbarkeitszeile> berechne_verfuegbarkeit(const SVerfuegbarkeitsauftrag& auftrag);

class CAusfallwproKundeTabelle : public CWidget {
    Q_OBJECT
public:
    explicit CAusfallwproKundeTabelle(QWidget* eltern = nullptr);
    ~CAusfallwproKundeTabelle() override;

    void zeige_fenster();
    CQTableView* gib_tabelle() const { return ftabelle; }
    const std::vector<SVerfuegbarkeitszeile>& gib_zeilen() const { return fzeilen; }

public slots:
    virtual void setze_daten(std::vector<std::shared_ptr<CGGDatensatz>> anetze, const QDateTime& avon,
                             const QDateTime& abis, CQString aschema, const bool& anaturkatastrophe,
                             const bool& adisqualoriginal);
    virtual void allesmarkieren();
    virtual void copy();

protected slots:
    virtual void SchliessenSlot();

private:
    void baue_formular();
    void initialisiere_tabelle();
    void berechne_tabelle();

    QGridLayout* gridLayout = nullptr;
    QLabel* fvonDatumTextField = nullptr;
    QLabel* fbisDatumTextField = nullptr;
    QLabel* fschemaTextField = nullptr;
    QWidget* tableView = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonAlles = nullptr;
    QPushButton* buttonCopy = nullptr;
    QPushButton* buttonCancel = nullptr;

    QMdiSubWindow* fmdi_fenster = nullptr;
    int fdisqual_grenze = 0;
    bool fnaturkatastrophe = false;
    CZeitVDN fbis_vdn;
    CZeitVDN fvon_vdn;
    CQString fschema;
    QDateTime fbis;
    QDateTime fvon;
    std::vector<std::shared_ptr<CGGDatensatz>> fauswertnetze;
    CQTableView* ftabelle = nullptr;
    std::vector<SVerfuegbarkeitszeile> fzeilen;
};
