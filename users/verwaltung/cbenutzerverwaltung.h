// The user administration window: tabs for the settings page of the
// user-management database, the groups, the users, the sector pages, the
// maintenance tab with the locked users and the locked report years.
// Created once at start-up (hidden, object name "usermanager").
#pragma once

#include "foundation/widgets/cdialog.h"

#include <functional>
#include <set>

class CAnwenderListe;
class CDbBVsetting;
class CGruppenListe;
class CQTableView;
class CSteuerDatenEdit;
class CVerwaltungsseite;
class CWidget;
class QCloseEvent;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QTableView;

class CBenutzerVerwaltung : public CDialog {
    Q_OBJECT
public:
    // mit_pruefung: connect only when "/Privat/BVDB-Verbindung" is yes.
    CBenutzerVerwaltung(const bool& mit_pruefung, QWidget* eltern, const CQString& name,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBenutzerVerwaltung() override;

    void zeige_fenster();
    // The constructor connected the database and the base access succeeded.
    bool ist_verbunden() const { return fverbunden; }

    // Sector numbers 0..4; others are ignored. Not owned.
    void setze_verwaltung(int sektor, CVerwaltungsseite* seite);
    CVerwaltungsseite* gib_verwaltung(int sektor) const;
    // To every registered page, sectors 0, 1, 4, 2, 3.
    void setze_gruppen_id(int gruppen_id);

    QTabWidget* gib_tabwidget() const { return tabWidget; }
    QTabWidget* gib_wartungs_tabwidget() const { return tab_subwartung; }
    QWidget* gib_wartungsreiter() const { return tab_wartung; }
    QPushButton* gib_markierknopf() const { return fmarkbutton; }
    QPushButton* gib_kopierknopf() const { return fcopybutton; }
    // The window's own rights page in tabWidget; null when it has none.
    QWidget* gib_rechteseite() const { return frechteseite; }
    void setze_rechteseite(QWidget* seite) { frechteseite = seite; }

    CGruppenListe* gib_gruppenliste() const { return fgruppenliste; }
    CAnwenderListe* gib_anwenderliste() const { return fanwenderliste; }
    CDbBVsetting* gib_dbsetting() const { return fdbsetting; }
    CQTableView* gib_lock_tabelle() const { return flock_tabelle; }
    int gib_anzahl_gelockt() const { return fanzahl_gelockt; }

    void aktualisiere_gelockte_anwender();
    void zeige_sperrejahre();

    // Form widgets.
    QGridLayout* gridLayout_3 = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tab_wartung = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QTabWidget* tab_subwartung = nullptr;
    QWidget* tab_lock_user = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* tl_lock_user = nullptr;
    QLabel* anz_lock_user = nullptr;
    QTableView* tableViewUser = nullptr;
    QLabel* textLabel1 = nullptr;
    QWidget* tab_sperre = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* LNeueJahr = nullptr;
    QLineEdit* fneuesJahrLE = nullptr;
    QPushButton* fJahruebernehmenPB = nullptr;
    QLabel* textLabelTabelle = nullptr;
    QTableView* SperrejahreView = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* SperreClear = nullptr;
    QPushButton* SperreAbbruch = nullptr;
    QPushButton* SperreSave = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* fmarkbutton = nullptr;
    QPushButton* fcopybutton = nullptr;
    QPushButton* QuitPushButton = nullptr;

public slots:
    virtual void slotCurrentChanged(int index);
    virtual void slotFertig();
    virtual void slotCurrentChangedsub(int index);
    void itemSelected(const QModelIndex& index);
    void DeleteLock();
    void SperreJahrUebernehmenSlot();
    void SperreJahrSaveSlot();
    // Discards the changes since the last load or save.
    void SperreJahrAbbruchSlot();
    void SperreJahrClearSlot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baue_formular();
    void baue_reiter_auf();
    void baue_sperrjahre_auf();

    CGruppenListe* fgruppenliste = nullptr;
    CAnwenderListe* fanwenderliste = nullptr;
    CWidget* fdbseite = nullptr;
    CSteuerDatenEdit* fsteuerdaten = nullptr;
    CDbBVsetting* fdbsetting = nullptr;
    bool fverbunden = false;
    bool ferstes_zeigen = true;
    int fanzahl_gelockt = 0;
    CVerwaltungsseite* fverwaltung[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QWidget* frechteseite = nullptr;
    CQTableView* flock_tabelle = nullptr;
    QStandardItemModel* flock_modell = nullptr;
    QSortFilterProxyModel* flock_proxy = nullptr;
    QStandardItemModel* fjahre_modell = nullptr;
    QSortFilterProxyModel* fjahre_proxy = nullptr;
    // The locked years as last read or saved.
    std::set<unsigned> fjahre_gesichert;
};

// The help system's display of its start page; registered by the help
// system. Without one the help button shows nothing.
void setze_verwaltungs_hilfe(std::function<void()> anzeige);
