// The gas net filter dialog: no filter, a list of nets (by net ID) or a
// list of report years. Every edit is stored at once; "Abbruch" restores
// the settings found at opening. The gas database layer applies the choice
// when it next reads nets and faults.
#pragma once

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/cdialog.h"
#include "foundation/steuer/cqstring.h"
#include "zevav/db/netzfilter_formular.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

class CNetzfilterAuswahl;
class QCloseEvent;
class QSortFilterProxyModel;
class QStandardItemModel;

// One gas net as the filter lists it.
struct Netzeintrag {
    CQString jahr;
    CQString evunummer;
    CQString druckstufe;
    CQString netznummer;
    CQString name;
    int netzid = 0;
    // The fields and the ID joined by ";": the order of the lists.
    QString gib_ordnungstext() const;
    bool operator<(const Netzeintrag& andere) const { return gib_ordnungstext() < andere.gib_ordnungstext(); }
};

class CGasNetzfilter : public CDialog, public CNetzfilterFormular {
    Q_OBJECT
public:
    CGasNetzfilter(QWidget* eltern, const CQString& name);
    ~CGasNetzfilter() override;

    // ---- the settings and the gas net table
    static std::set<int> gib_filter_netze();
    static std::set<int> gib_filter_jahre();
    static void setze_filter_netze(const CQString& text);
    static void setze_filter_aktiv(bool aktiv);
    // Rebuilds gewaehlte_netze while the filter is active.
    static void aktualisiere_netzauswahl();
    // sammeln: every row read is taken and its ID added to netzids;
    // otherwise only rows whose ID is in netzids. jahr empty: all years.
    // erfolg (when given): the table could be read.
    static std::vector<Netzeintrag> lese_netze(bool sammeln, std::set<int>& netzids, const CQString& jahr,
                                               bool* erfolg = nullptr);
    static std::set<QString> lese_jahre();
    static std::set<int>& gewaehlte_netze();

    // In a sub-window of the main window's MDI area.
    void zeige_als_unterfenster();
    void fuelle_tabelle();
    void fuege_netz_hinzu(const CQString& netz);
    void entferne_netz(const CQString& netz);
    void fuege_jahr_hinzu(const CQString& jahr);
    void entferne_jahr(const CQString& jahr);

    QStandardItemModel* gib_modell() const { return fmodell; }
    QSortFilterProxyModel* gib_proxy() const { return fproxy; }
    CQMdiSubWindow* gib_unterfenster() const { return funterfenster; }


public slots:
    void SaveSlot();
    void AbbruchSlot();
    void FilterSlot();
    void ClearSlot();
    void HilfeSlot();
    void NetzauswahlSlot();
    void JahrauswahlSlot();
    void FilterauswahlSlot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // The selection table of the net or year choice (null: none).
    virtual std::unique_ptr<CNetzfilterAuswahl> erzeuge_auswahl(int spalten);

private:
    void baue_formular();
    int gib_art() const;

    QPointer<CQMdiSubWindow> funterfenster;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    bool faktiv_beim_oeffnen = false;
    int ftyp_beim_oeffnen = 0;
    CQString fnetze_beim_oeffnen;
    CQString fjahre_beim_oeffnen;
    std::unique_ptr<CNetzfilterAuswahl> fauswahl;
};
