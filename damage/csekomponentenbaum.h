// The damage tree of the electricity data dock: every loaded damage under
// its year, operator, voltage-group and network groups, one item per damage
// with its check status, date, time, location and component. The program
// holds at most one; it is reached through the process-wide tree pointer of
// the fault-location damage lists (gib_schadensbaum).
#pragma once

#include "foundation/shell/cqtreewidgetitem.h"
#include "foundation/steuer/cqstring.h"
#include "zevav/model/cschaden.h"

#include <QTreeWidget>

#include <map>

class QColor;
class QVariant;
class QWidget;

// Group key of the tree (year, operator, voltage group, neutral point,
// network text); the unset values mark the upper levels.
struct CSeBaumSchluessel {
    int jahr = 0;
    CQString evu;
    int xu = 99999999;
    int xs = 99999999;
    CQString netz;

    bool operator<(const CSeBaumSchluessel& anderer) const;
};

// One damage in the tree.
class CSeListViewItem : public CQTreeWidgetItem, public CListViewSeItemInterface {
public:
    // Sets the damage's tree item to this one; the destructor clears it.
    CSeListViewItem(QTreeWidgetItem* eltern, const CQString& text, CSeItemInterface* schaden, int typ = 4);
    ~CSeListViewItem() override;

    virtual void setze_spaltenwert(int spalte, const QVariant& wert);
    CSchaden* gib_schaden() const;
    CSeItemInterface* gib_eintrag() const { return fschaden; }
    // Columns 1 to 5 from the damage.
    void aktualisiere() override;
    void zeige_pruefstatus(const int& status) override;

private:
    CSeItemInterface* fschaden;
};

class CSeKomponentenbaum : public QTreeWidget {
    Q_OBJECT
public:
    // Item types of the levels.
    enum ETyp { e_jahr = 0, e_evu = 1, e_spannung = 2, e_netz = 3, e_schaden = 4 };

    // zaehlmodus 0 counts network groups, every other mode damages.
    CSeKomponentenbaum(QWidget* besitzer, int zaehlmodus);
    ~CSeKomponentenbaum() override;

    // Labels; the widths stored under
    // "/Privat/Zevav/Datenbaum/Schaeden_Breite_Spalte_<n>" (n from 1).
    void setze_spaltenkoepfe(const QStringList& koepfe);
    // Rebuilt from the loaded-damage list.
    void fuelle_baum();
    void leere_baum();
    void fuege_schaden_ein(CSeItemInterface* schaden, bool neu_zaehlen);
    // The damage's item and the groups left empty.
    void entferne_schaden(CSeItemInterface* schaden);
    // The deepest existing group of the damage becomes current.
    void zeige_gruppe(CSeItemInterface* schaden);
    void waehle_schaden(CSeItemInterface* schaden);
    void markiere_schaden(CSeItemInterface* schaden, bool waehlen);
    void aktualisiere_anzahlen();
    void setze_hintergrundfarbe(const QColor& farbe);

    // Network-level key of the damage (network record's XS and name).
    static CSeBaumSchluessel gib_baumschluessel(CSeItemInterface* schaden);
    // The group item of a key; null when none.
    QTreeWidgetItem* gib_gruppe(const CSeBaumSchluessel& schluessel) const;
    QWidget* gib_besitzer() const { return fbesitzer; }

public slots:
    void slot_tabelle_gewaehlt(QTreeWidgetItem* aitem);
    void slot_aktualisiere_Spaltenbreite(int aspalte, int aalteBreite, int aneueBreite);

private:
    QTreeWidgetItem* neue_gruppe(QTreeWidgetItem* eltern, const CSeBaumSchluessel& schluessel, int typ);

    int fzaehlmodus;
    QWidget* fbesitzer;
    std::map<CSeBaumSchluessel, QTreeWidgetItem*> fgruppen;
};

// The process-wide damage tree as this class; null when there is none or the
// pointer holds another widget.
CSeKomponentenbaum* gib_se_komponentenbaum();
// Deselects every item of the tree; with waehlen the damage's item becomes
// current and selected. Nothing without tree or without item.
void markiere_schaden_im_baum(QWidget* baum, CSeItemInterface* schaden, bool waehlen);
