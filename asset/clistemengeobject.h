// Window listing the stored quantity records that match the key chosen in
// its filter; context menu to edit, copy, delete and chart a record, CSV
// output of the table. Key mode lists one row per distinct key; pick mode
// (embedded in a dialog) takes the selected record.
#pragma once

#include "asset/cbasismengekey.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class CFilterMengeWidget;
class CMengeObject;
class COVmisc;
class CQMdiSubWindow;
class CSEDataBase;
class CTableWidget;
class CVDNmisc;

namespace Ui {
class ui_ListeMengeObject;
}

class CListeMengeObject : public CWidget {
    Q_OBJECT
public:
    CListeMengeObject(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* parent, const CQString& name, CSEDataBase* db,
                      const bool& auswahl);
    ~CListeMengeObject() override;

    void zeige_fenster();
    // The picked record, read anew (the caller owns it); null when none.
    CMengeObject* gib_ausgewaehltes_objekt();
    void setze_mit_mengen(bool b);
    void liste_objekte(const bool& filter_uebernehmen);
    // Writes the table as it stands; empty on success, else the error text.
    CQString schreibe_csv(const QString& datei);

    CFilterMengeWidget* gib_filter() const { return ffilter; }
    CTableWidget* gib_tabelle() const { return ftabelle; }
    CQMdiSubWindow* gib_mdi_fenster() const { return fmdi_fenster; }
    const QStringList& gib_spalten() const { return fspalten; }
    int gib_auswahl_id() const { return fauswahl_id; }
    int32_t gib_summe_anzahl() const { return fsumme_anzahl; }
    double gib_summe_menge() const { return fsumme_menge; }
    // The menu entries offered for the current selection (empty: no menu).
    QStringList gib_menue_eintraege() const;

public slots:
    void addobject_slot();
    void filter_slot(int ajmode);
    void SlotmouseReleaseEvent();
    void Slot_Delete();
    void Slot_Show();
    void Slot_Edit();
    void Slot_Neu();
    void Slot_liste_objekte(CBasisMengeKey akey);
    void Slot_CSV();

private slots:
    void display1();

private:
    void einrichten();
    void blockiere_signale(const bool& an);
    void setze_spalten();
    void fuege_zeile_an();
    void setze_zahl(int zeile, int spalte, uint32_t wert);
    void setze_wert(int zeile, int spalte, double wert);
    int zeilen_id(int zeile) const;
    std::vector<int> markierte_zeilen() const;
    int anzahl_markiert() const;
    // The id of the top row of the first selected range that has one.
    int erste_markierte_id() const;

    std::unique_ptr<Ui::ui_ListeMengeObject> form;
    int32_t fauswahl_id = -1;
    int32_t fsumme_anzahl = 0;
    int32_t fletzte_zeile = -1;
    double fsumme_menge = 0.0;
    QWidget* fparent = nullptr;
    CQMdiSubWindow* fmdi_fenster = nullptr;
    CFilterMengeWidget* ffilter = nullptr;
    CTableWidget* ftabelle = nullptr;
    QStringList fspalten;
    bool fsignale_blockiert = false;
    bool fspannungsebene = false;
    bool fauswahl = false;
    bool fmit_mengen = true;
    CMengeObject* fobjekt = nullptr;
};

// Opens the list on the current damage database as an MDI window; the
// damage module's quantity command reaches it through its hook.
void zeige_mengenliste(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* eltern);
