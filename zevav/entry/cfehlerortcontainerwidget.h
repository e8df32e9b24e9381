// The fault's fault locations on the entry form: a head bar with the
// buttons to add a location and to make one the first, above a scrolling
// list of one standard item per record (and a customer item beside it where
// one is registered).
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/fehlerort_items.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/widgets/cwidget.h"

#include <map>
#include <optional>
#include <vector>

class CFehlerorteItemB;
class CFehlerortKundenitem;
class CPushButton;
class CStoerung;
class CStoerungserfassungWidgetImpl;
class CVDNFehlerort;
class QFrame;
class QGridLayout;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

// Standard item -> the customer item built for the same record.
using CKundenitemMap = std::map<CFehlerorteItemB*, CFehlerortKundenitem*>;

class CFehlerortHeader : public QWidget {
    Q_OBJECT
public:
    explicit CFehlerortHeader(QWidget* parent);

    QGridLayout* gridLayout = nullptr;
    CPushButton* fneuerFehlerortButton = nullptr;
    CPushButton* fersterFehlerortButton = nullptr;
    QFrame* line5 = nullptr;

signals:
    void neuer_fehlerort_signal();
    void erster_fehlerort_signal();

public slots:
    void neuerFehlerort();
    void ersterFehlerort();
};

class CFehlerortContainerWidget : public CWidget, public CObjekt, public CFehlerortseite {
    Q_OBJECT
public:
    ORV_KLASSE

    CFehlerortContainerWidget(QWidget* parent, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFehlerortContainerWidget() override;

    void ausgabe(std::ostream& os) const override;

    void setze_erfassungswidget(CErfassungsform* erfassung) { ferfassung = erfassung; }
    CErfassungsform* gib_erfassungswidget() const { return ferfassung; }
    // Binds the fault (not owned) and builds its items; once.
    void setze_stoerung(CStoerung* astoerung);
    void lade_fehlerorte();
    void erzeuge_fehlerort_item(CVDNFehlerort* fehlerort);
    void nummeriere_items();
    void aktualisiere_items();
    virtual void setze_bearbeitbar(bool bearbeitbar);
    void entferne_fehlerort_widget(CFehlerorteItemB* aitem);
    CFehlerortHeader* gib_header() const { return fheader; }
    CFehlerortKundenitem* gib_kundenitem(CFehlerorteItemB* item) const;
    // The customer item class in use, fixed when the fault is bound; none:
    // standard items only.
    std::optional<EKundenitem> gib_kundenitem_klasse() const { return fkundenart; }
    // The map of the class; empty unless it is the class in use.
    CKundenitemMap gib_item_map(EKundenitem art) const;
    // The place (from 1) the user picks to become the first; 0 cancels.
    // Replaceable so that the choice can be made without a modal dialog.
    std::function<int(const std::vector<CQString>& codes)> fwaehle_ersten;

    // CFehlerortseite
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung); }
    void setze_editierbar(bool aeditierbar) override { setze_bearbeitbar(aeditierbar); }
    void aktualisiere_eintraege() override { aktualisiere_items(); }
    std::vector<CFehlerortKundenitem*> gib_kundenitems() const override;

public slots:
    void neuer_fehlerort_slot();
    void erster_fehlerort_slot();
    void entferne_item_slot(CFehlerorteItemB* aitem);
    std::vector<CFehlerorteItemB*> gib_itemvector() const { return fitems; }
    CKundenitemMap gib_item_murvaskmap() const { return gib_item_map(EKundenitem::murvask); }
    CKundenitemMap gib_item_ns_murvaskmap() const { return gib_item_map(EKundenitem::ns_murvask); }
    CKundenitemMap gib_item_ledravonmap() const { return gib_item_map(EKundenitem::ledravon); }
    CKundenitemMap gib_item_ruskelmap() const { return gib_item_map(EKundenitem::ruskel); }
    CKundenitemMap gib_item_ns_ruskelmap() const { return gib_item_map(EKundenitem::ns_ruskel); }
    CKundenitemMap gib_item_plondrekmap() const { return gib_item_map(EKundenitem::plondrek); }
    CKundenitemMap gib_item_ns_plondrekmap() const { return gib_item_map(EKundenitem::ns_plondrek); }
    CKundenitemMap gib_item_vadromap() const { return gib_item_map(EKundenitem::vadro); }
    CKundenitemMap gib_item_ns_vadromap() const { return gib_item_map(EKundenitem::ns_vadro); }
    CKundenitemMap gib_item_huvantomap() const { return gib_item_map(EKundenitem::huvanto); }
    CKundenitemMap gib_item_droenmelmap() const { return gib_item_map(EKundenitem::droenmel); }
    CKundenitemMap gib_item_morbrinmap() const { return gib_item_map(EKundenitem::morbrin); }
    CKundenitemMap gib_item_grevtalmap() const { return gib_item_map(EKundenitem::grevtal); }
    CKundenitemMap gib_item_ns_grevtalmap() const { return gib_item_map(EKundenitem::ns_grevtal); }
    CKundenitemMap gib_item_pravolymap() const { return gib_item_map(EKundenitem::pravoly); }
    virtual void languageChange();

private:
    int waehle_ersten_im_dialog(const std::vector<CQString>& codes);
    void waehle_kundenklasse();
    void trimme_standarditem(CFehlerorteItemB* item) const;
    void aktualisiere_strategieboxen();

    QGridLayout* flayout = nullptr;
    CFehlerortHeader* fheader = nullptr;
    QScrollArea* fscroll = nullptr;
    QWidget* finnen = nullptr;
    QVBoxLayout* finnenlayout = nullptr;
    QSpacerItem* fspacer = nullptr;
    CStoerung* fstoerung = nullptr;
    std::vector<CFehlerorteItemB*> fitems;
    CKundenitemMap fkundenitems;
    std::optional<EKundenitem> fkundenart;
    SKundenitemArt fherstellung;
    QWidget* feltern = nullptr;
    CErfassungsform* ferfassung = nullptr;
    bool fschaden_dauer_verbergen = false;
    bool fbearbeitbar = true;
};

// Serves the fault-location container through the entry form's page hook.
void registriere_fehlerortcontainer();
