// The electricity data tree of the desktop program: the network tree (mode
// 0) or the fault tree (mode 1) of the data dock, filled in one piece from
// the ready-made tree of the server's fault service and kept current by the
// electricity module, which inserts single records and removes rows by
// database id. Activating a row opens the network or the fault behind it.
//
// Rows are CQTreeWidgetItem: fwert1 is the database id (-1: a group row),
// fwert2 the check status (1 complete, 2 erroneous, -1 not given). The
// QTreeWidgetItem type of a row is its level: 0 report year, 1 network
// operator, 2 voltage level, 3 network, 4 fault, 5 region, 6 site. Column 0
// holds the tree text, column 1 the counts, columns 2 and up the server's
// data columns.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QTreeWidget>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CClientKomponentenBaum;
class CDockAuswahl;
class CGGDatensatzBasis;
class CItemInterface;
class CSt_base;
class CStoerung;
class QEvent;

namespace o2_zevav {
class MKBTreeItem;
}

// Services of the electricity module and the data dock, registered by them;
// empty: nothing opens, no tree is reloaded.
struct SKomponentenbaumDienste {
    // The module's network mask for the record (CUX_Zevav::o2_client_netzmaske).
    std::function<void(const std::shared_ptr<CGGDatensatzBasis>& netz)> oeffne_netzmaske;
    // The module's fault entry window for the record
    // (CUX_Zevav::oeffne_stoerungsmaske); takes the record.
    std::function<void(std::unique_ptr<CStoerung> stoerung, bool option1, bool option2)>
        oeffne_stoerungsmaske;
    // The dock's tree of that mode (0 networks, 1 faults); null without one.
    std::function<CClientKomponentenBaum*(int modus)> gib_dockbaum;
};
void setze_komponentenbaum_dienste(const SKomponentenbaumDienste& dienste);
const SKomponentenbaumDienste& gib_komponentenbaum_dienste();

// Values of the main window's CMainWindowEvent that ask for a rebuild.
constexpr int BAUM_EREIGNIS_NETZE = 1;
constexpr int BAUM_EREIGNIS_STOERUNGEN = 2;
// From any thread (import jobs): posts a CMainWindowEvent with the value to
// the main widget; nothing without one.
void fordere_baumaktualisierung_an(int wert);
// For the main window's event handler (GUI thread): a CMainWindowEvent with
// value 1 or 2 rebuilds the dock's network or fault tree. True when the
// event was such a request (also without a dock).
bool bearbeite_baumereignis(QEvent* ereignis);

// The place of a record in the tree, from its key and two texts.
struct CBaumPfad {
    uint32_t jahr = 0;
    CQString evunummer;
    CQString region;
    CQString standort;
    int spgruppe = 99999999;
    int sternpunkt = 99999999;
    CQString netz_nr;
};

// One level of a record's path: an unsigned year on level 0, else a text;
// the database id only on the last level.
struct Pfadstufe {
    QVariant wert;
    int typ = 0;
    int dbid = -1;
};

class CClientKomponentenBaum : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int NETZBAUM = 0;
    static constexpr int STOERUNGSBAUM = 1;

    // No parent (the dock puts it into a tab); sorted by column 0. name is
    // not used.
    CClientKomponentenBaum(CDockAuswahl* dock, const CQString& name, int modus);
    ~CClientKomponentenBaum() override;

    int gib_modus() const { return fmodus; }
    CDockAuswahl* gib_dock() const { return fdock; }

    void setze_spalten(const QStringList& beschriftungen);

    // Full load from the server; the tree stays empty without an answer.
    void aktualisiere_baum();
    // Shows the server's tree below its (hidden) root and recounts; the
    // tree is cleared first. Null: the tree stays empty.
    void zeige_serverbaum(const o2_zevav::MKBTreeItem* wurzel);
    // Removes every row; never throws.
    void leere_baum();

    // A fault (CSt_base), virtual network or network; other records and
    // null: nothing.
    void fuege_datensatz_ein(CItemInterface* datensatz, bool neu_zaehlen);
    // The row with that database id, and every group row above it that
    // becomes empty; counts stay until the next recount.
    void entferne_item_dbid(int dbid);
    // Filter 0 plain, 1 next erroneous, 2 next not complete. The fault of
    // the new current row as read from the server, or null (group row, no
    // row, no answer).
    std::unique_ptr<CSt_base> naechster_datensatz(CItemInterface* datensatz, int filter);
    std::unique_ptr<CSt_base> voriger_datensatz(CItemInterface* datensatz, int filter);

    // No effect in this tree.
    void entferne_datensatz(CItemInterface* datensatz);
    void zeige_datensatz(CItemInterface* datensatz);
    void setze_auswahl(CItemInterface* datensatz, bool auswaehlen);
    // setze_auswahl(datensatz, true) when the record is linked to a row.
    void waehle_datensatz(CItemInterface* datensatz);

    // Opening a record by database id (activation of a row).
    void oeffne_netz(int dbid);
    void oeffne_stoerung(int dbid);
    // The steps after the read: rights, then the module; a network that
    // the server did not return gives the "Keine Rechte" box.
    void oeffne_netzsatz(const std::shared_ptr<CGGDatensatzBasis>& netz);
    void oeffne_stoerungssatz(std::unique_ptr<CStoerung> stoerung);

    // The levels of a record, empty for a record of another kind.
    static std::vector<Pfadstufe> gib_pfadstufen(CItemInterface& datensatz);
    // -1, 0 or 1; level 0 compares unsigned numbers, the others texts.
    static int vergleiche_werte(int stufe, const QVariant& a, const QVariant& b);

public slots:
    // Datatype and id: no effect.
    void Slot_entferne_item(int typ, int dbid);
    void slot_tabelle_gewaehlt(QTreeWidgetItem* aitem);
    // This tree keeps no column widths.
    void slot_aktualisiere_Spaltenbreite(int aspalte, int aalteBreite, int aneueBreite);

private:
    void erzeuge_items(QTreeWidgetItem* eltern, const o2_zevav::MKBTreeItem& item);
    void fuege_pfad_ein(const std::vector<Pfadstufe>& stufen, QTreeWidgetItem* zeile, size_t tiefe);
    void suche_item(QTreeWidgetItem* zeile, int dbid, int tiefe);
    void entferne_leere_zweige(QTreeWidgetItem* zeile);
    std::unique_ptr<CSt_base> wechsle_datensatz(bool vorwaerts, int filter);
    // The last row in tree order (the deepest last child), or none.
    QTreeWidgetItem* letzte_zeile() const;
    void aktualisiere_anzahl();

    int fmodus;
    CDockAuswahl* fdock;
    QTreeWidgetItem* fgefunden = nullptr;
};
