// The electricity module's list window of faults, in one of three modes:
// 0 the recent faults, 1 the switching failures of the same period, 3 the
// interruptions reported from outside without a fault record yet, from
// which faults are made.
#pragma once

#include "foundation/widgets/cwidget.h"
#include "zevav/evaluations/stoerung_nd.h"

#include <QDateTime>
#include <QList>
#include <QVariant>

#include <map>
#include <vector>

class CComboBox;
class CQMdiSubWindow;
class CSchluessel;
class CStoerung;
class QCheckBox;
class QCloseEvent;
class QGridLayout;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMdiArea;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

struct ui_Stoerungsliste {
    QGridLayout* gridLayout_3 = nullptr;
    QTableView* tableView = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLineEdit* SuchenLE = nullptr;
    QPushButton* fsuchen = nullptr;
    QLabel* textLabelsuchen = nullptr;
    CComboBox* SuchenInCB = nullptr;
    QCheckBox* VUgt3checkBox = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QPushButton* buttonRefresh = nullptr;
    QLabel* LXXMonate = nullptr;
    QPushButton* buttonAlles = nullptr;
    QPushButton* buttonCopy = nullptr;
    QPushButton* buttonOk = nullptr;
    QPushButton* buttonCancel = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* textLabelNetz = nullptr;
    CComboBox* NetzCB = nullptr;
    QPushButton* buttonRefreshND = nullptr;
    QPushButton* buttonErstellenND = nullptr;
    QPushButton* buttonCancelND = nullptr;
    QCheckBox* NBgt1checkBox = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};

class CStoerungsliste : public CWidget {
    Q_OBJECT
public:
    CStoerungsliste(QMdiArea* eltern, int modus, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CStoerungsliste() override;

    int gib_modus() const { return fmodus; }
    CQMdiSubWindow* gib_unterfenster() const { return funterfenster; }
    const ui_Stoerungsliste& gib_form() const { return fform; }
    QStandardItemModel* gib_quellmodell() const { return fquelle; }
    QSortFilterProxyModel* gib_sortiermodell() const { return fproxy; }
    int gib_spaltenzahl() const { return fspaltenzahl; }
    const std::map<int, CStoerung*>& gib_zeilenstoerungen() const { return fzeilenstoerungen; }
    const std::map<CQString, CStoerungND>& gib_nd_saetze() const { return fnd_saetze; }

    // Refresh of modes 0 and 1 (nothing in mode 3) and of mode 3.
    void aktualisiere();
    void aktualisiere_nd();
    // The faults of the collection whose remark contains the search text
    // (case-sensitive).
    std::vector<CStoerung*> suche() const;

    void setze_spaltenkopf(int spalte, const CQString& text);
    void haenge_zeile_an(const QList<QVariant>& werte, bool merken);
    void entferne_alle_zeilen();

    // Shows a newly made window (maximised as the area's windows are) and
    // places it in the MDI area.
    void zeige_listenfenster();

    // The cut-off of the list: jetzt moved back by the months (0 counts as
    // 1; above 12 the whole years go first); a day the month lacks becomes
    // its last day.
    static QDateTime gib_stichtag(const QDateTime& jetzt, unsigned monate);

public slots:
    virtual void SlotRefresh();
    virtual void SlotRefreshND();
    virtual void SlotMaske();
    virtual void SlotErstellenND();
    virtual void maske(const QModelIndex& index);
    virtual void mcopy();
    virtual void mclose();
    virtual void alles();
    virtual void SuchenLE_slot();
    virtual void Suchen_slot();
    virtual void VUgt3CheckSlot();
    virtual void NBgt1CheckSlot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void richte_ein();
    void setze_spalten();
    void setze_nd_spalten();
    void fuelle_nd_auswahl();
    QList<QVariant> zeile_modus0(CStoerung& st) const;
    QList<QVariant> zeile_modus1(CStoerung& st) const;
    void zeige_zeilen(int sortierspalte, Qt::SortOrder reihenfolge);
    bool erstelle_stoerung(CStoerungND& satz, int& fehlende_netze);

    ui_Stoerungsliste fform;
    int fmodus = 0;
    CQMdiSubWindow* funterfenster = nullptr;
    QHeaderView* fkopf_horizontal = nullptr;
    QHeaderView* fkopf_vertikal = nullptr;
    int fspaltenzahl = 20;
    int fgemerkte_spalte = 0;
    int fgemerkte_zeile = -1;
    QStandardItemModel* fquelle = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    std::map<int, CStoerung*> fzeilenstoerungen;
    std::map<CQString, CStoerungND> fnd_saetze;
};

// The key of a record's network: JAHR, EVUNUMMER, NETZ_NR and the voltage
// group of XU; the rest as a new key has it.
CSchluessel gib_nd_schluessel(const CStoerungND& satz);
// The number of the fault this process made from the record (by STNDID);
// empty when none was made.
CQString gib_nd_stoerungsnummer(const CStoerungND& satz);
