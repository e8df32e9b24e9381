// The network filter dialog of a sector: switches the network filter and
// edits the list of chosen networks, picked from all networks of the
// sector's database. The list changes at once; "Sichern" stores the switch,
// "Abbruch" restores switch and list of the opening. The form and its
// buttons are the same in every sector; the sector gives the texts' contexts,
// reads and writes its settings and lists its networks.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QDialog>

#include <memory>
#include <set>

class CCDataBase;
class CNetzfilterAuswahl;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QHeaderView;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// The sector's form: object name (unless the dialog has one), translation
// contexts of the form and of the messages.
struct SSektorNetzfilterForm {
    const char* objektname;
    const char* kontext;
    const char* klassenkontext;
};

class CSektorNetzfilter : public QDialog {
    Q_OBJECT
public:
    CSektorNetzfilter(QWidget* eltern, const SSektorNetzfilterForm& form);
    ~CSektorNetzfilter() override;

    // Refills the table with the networks of the stored list.
    void zeige_netze();

    QStandardItemModel* gib_modell() const { return fmodell; }
    // The selection of the last "Netzauswahl"; null before.
    CNetzfilterAuswahl* gib_auswahl() const { return fauswahl.get(); }

    // The form, by object name.
    QGroupBox* NetzbuttonGroup = nullptr;
    QCheckBox* fNetzfiltercheck = nullptr;
    QPushButton* fNetzauswahlButton = nullptr;
    QLabel* textLabel1 = nullptr;
    QTableView* netzView = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* ButtonClear = nullptr;
    QPushButton* ButtonAbbruch = nullptr;
    QPushButton* buttonSave = nullptr;
    QPushButton* buttonFilter = nullptr;

public slots:
    void SaveSlot();
    void AbbruchSlot();
    void FilterSlot();
    void ClearSlot();
    void HilfeSlot();
    void NetzauswahlSlot();

protected:
    // Fills the form from the settings and connects it; the sector's
    // constructor calls it once.
    void fuelle();
    void closeEvent(QCloseEvent* ereignis) override;

    // ---- the sector's settings, networks and module
    virtual bool lies_aktiv() const = 0;
    virtual void schreibe_aktiv(bool aktiv) = 0;
    virtual QString lies_liste() const = 0;
    virtual void schreibe_liste(const QString& liste) = 0;
    // The row texts as gib_sektor_netz_liste gives them; false when the
    // networks could not be read.
    virtual bool lies_netze(std::set<CQString>& zeilen, bool alle, std::set<int>& ids) = 0;
    // The module re-reads its data; refreshes its network filter action.
    virtual void datenabgleich() = 0;
    virtual void filterstatus() = 0;

private:
    void baue_formular(const SSektorNetzfilterForm& form);
    QString tr_klasse(const char* text) const;

    const char* fklassenkontext;
    QHeaderView* fkopf_horizontal = nullptr;
    QHeaderView* fkopf_vertikal = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fsortierung = nullptr;
    const int fspalten = 5;
    std::unique_ptr<CNetzfilterAuswahl> fauswahl;
    bool faktiv_beim_oeffnen = false;
    QString fliste_beim_oeffnen;
};

// The physical names a sector's network list reads.
struct SSektorNetzlisteSpalten {
    CQString tabelle;
    // Id, year, operator number, network number, name.
    CQString spalten[5];
};

// Row texts "year;operator;number;name;id" of the networks of the table:
// with alle every network (its id added to ids), else those whose id is in
// ids; networks without a year are left out, a network without a number
// lists only year and id. Without an open connection one row ";;;;id;" per
// id of ids and the error "Datenbank ist nicht verbunden !" (in the context)
// is logged; a failed statement is shown (under klasse, "gib_netz_liste")
// and logged as "Fehler beim Zugriff auf Netzdaten" and gives no rows. False
// in both cases: the networks could not be read.
bool gib_sektor_netz_liste(CCDataBase* verbindung, const SSektorNetzlisteSpalten& namen, KlassenId klasse,
                           const char* kontext, std::set<CQString>& zeilen, bool alle, std::set<int>& ids);
