// The page "Aufträge" of the fault entry form (customer version 24): the
// job-order header above one tab per job order of the fault. It creates and
// removes the fault's job orders, keeps their running numbers 1 ... n and
// passes the form's read-only state on.
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/reiterseiten.h"

#include "foundation/core/cbasis.h"
#include "foundation/widgets/cwidget.h"

#include <vector>

class CAuftrag;
class CAuftragheader;
class CAuftragItem;
class CQTabWidget;
class CStoerung;
class QGridLayout;

class CAuftragContainerWidget : public CWidget, public CObjekt, public CErfassungsseite, public CReiterseite {
    Q_OBJECT
public:
    ORV_KLASSE

    CAuftragContainerWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAuftragContainerWidget() override;
    void ausgabe(std::ostream& os) const override;

    // Attaches the fault (not owned) and builds the items.
    void setze_stoerung(CStoerung* astoerung);
    CStoerung* gib_stoerung() const { return fstoerung; }
    // Items and header read-only (true) or editable; the header's answer.
    virtual bool setze_schreibschutz(bool aschreibschutz);
    // The header, for the form and the customer fault tab.
    CAuftragheader* gib_header() const { return fheader; }
    CQTabWidget* gib_tabwidget() const { return ftabwidget; }

    // The page face of the form.
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override;
    void setze_editierbar(bool aeditierbar) override;
    bool seite_aktiv(bool aaktiv) override;
    void aktualisiere_liste() override;
    void aktualisiere_zustand() override;

public slots:
    void neuer_auftrag_slot();
    void entferne_item_slot(CAuftragItem* aitem);
    void auftrag_freigeben_slot();
    void auftrag_nichtfreigeben_slot();
    const std::vector<CAuftragItem*>& gib_itemvector() const { return fitems; }
    virtual void languageChange();

private:
    void neues_item(CAuftrag* aauftrag);
    void zeige_auftraege();
    void nummeriere_neu();
    void entferne_auftrag_widget(CAuftragItem* aitem);
    // A writable fault and an editable page.
    bool darf_schreiben() const;

    QGridLayout* flayout = nullptr;
    CAuftragheader* fheader = nullptr;
    CQTabWidget* ftabwidget = nullptr;
    CStoerung* fstoerung = nullptr;
    std::vector<CAuftragItem*> fitems;
    bool feditierbar = true;
};

// Serves the job-order page through the entry form's page hook.
void registriere_auftragsseite();
