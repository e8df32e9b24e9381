// Wizard of the concession report per municipality: report year or range of
// years, network operator and automatic filing (page 1), the municipalities
// met by faults of the operator's networks in those years (page 2), force
// majeure and pseudo loads (page 3). The wizard keeps its choices after its
// dialog has closed; the report reads them from it.
#pragma once

#include "zevav/evaluations/cvadro_konzessionwizbase.h"
#include "zevav/evaluations/disqual_regional.h"

#include "foundation/steuer/cqstring.h"

#include <QWizard>

#include <map>
#include <vector>

class QAbstractButton;

class CVADRO_KonzessionWiz : public QWizard {
    Q_OBJECT
public:
    // The name and the modal flag are accepted and not used.
    CVADRO_KonzessionWiz(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVADRO_KonzessionWiz() override;

    // False when no report year is known (a warning has been shown).
    bool initialisiere();
    // From-year (von) or to-year, the to-year raised to fvonjahr; -1 for a
    // text that is not a year.
    int gib_gewaehltes_jahr(bool von);
    // The records of the chosen entries in list order.
    std::vector<disqual_regional::SRegionalsatz> gib_gewaehlte_gemeinden() const;
    // The operator number of the current entry; empty outside the list.
    CQString gib_gewaehlte_evu() const;
    bool gib_hoehere_gewalt() const;
    bool gib_pseudolasten() const;
    bool gib_auto_ablage() const;

    CVADRO_KonzessionWizBase& gib_form() { return fform; }
    bool ist_zeitbereich() const { return fzeitbereich; }
    const CQString& gib_evu() const { return fevu; }

public slots:
    void alleButton_clicked_slot();
    void plusbutton_clicked_slot();
    void minusbutton_clicked_slot();
    void finishButton_clicked_slot();
    void cancelButton_clicked_slot();
    void pageselected_slot(int aid);
    void vonjahrgewaehlt_slot();
    void bisjahrgewaehlt_slot();
    void zeitbereich_toggled(bool atoggled);
    void pruefe_eingaben_slot();
    void evugewaehlt_slot();
    void anzeigeGemeinde_slot();

private:
    void fuelle_evu_combobox();
    void leere_gemeindelisten();

    CVADRO_KonzessionWizBase fform;

public:
    QAbstractButton* ffinishButton = nullptr;
    int fvonjahr = -1;
    int fbisjahr = -1;
    bool fzeitbereich = false;
    bool feingaben_ok = false;
    std::map<CQString, disqual_regional::SRegionalsatz> fgemeinden;
    std::vector<CQString> fevu_nummern;
    CQString fevu;
};
