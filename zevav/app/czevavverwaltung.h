// The electricity sector's part of the user administration window: the
// maintenance tab "Zevav" with the lock lists, the master-data actions and
// the network-operator table, the network-rights page and the customer
// version's regional and protocol pages of the main tab widget.
#pragma once

#include "evaluations/cbasisverwaltung.h"

#include <vector>

class CNetzRechte;
class CProtokollTab;
class CQTableView;
class CServiceGruppe;
class CZevav_Wartung;
class QMainWindow;
class QModelIndex;
class QWidget;

class CZevavVerwaltung : public CBasisVerwaltung {
    Q_OBJECT
public:
    explicit CZevavVerwaltung(QMainWindow* hauptfenster);
    ~CZevavVerwaltung() override;

    void lese_stammdaten_neu() override;
    void passe_sparten_tabs_an() override;

    // Lock lists of the maintenance widget.
    void lade_locks_netze();
    void lade_locks_struktur();
    void lade_locks_stoerungen();
    void lade_locks_schaeden();
    // The network-operator table on the page "Netzbetreiber".
    void zeige_nb_tabelle();

    CZevav_Wartung* gib_wartung() const { return fwartung; }
    CNetzRechte* gib_netzrechte() const { return fnetzrechte; }
    CQTableView* gib_gewaehlte_locktabelle() const { return fgewaehlte_locktabelle; }

public slots:
    virtual void slotMainChanged(int index);
    virtual void slotWartungChanged(int index);
    virtual void slotZevavChanged(int index);
    virtual void slotVadroKundencenter();
    virtual void slotVadroStromkreisdaten();
    virtual void slotVadroMSTrafodaten();
    virtual void slotVadroHSTrafodaten();
    virtual void slotVadroStationsdaten();
    virtual void slotVadroEGebiete();
    virtual void slotGemeinden();
    virtual void slotKopiereGemeinden();
    virtual void slotVadroNC();
    virtual void slotLoeschVadroEGebiete();
    virtual void slotErzeugeNBTabelle();
    void slot_tabrowSelected(const QModelIndex& index);
    void slot_deleteLock();

private:
    // A page of the main tab widget and its place and tab texts.
    struct SSeite {
        QWidget* seite = nullptr;
        int position = 0;
        const char* text = nullptr;
        const char* tooltip = nullptr;
    };
    std::vector<SSeite> gib_kundenseiten() const;
    int gib_einfuegeposition(const SSeite& seite) const;
    // The main tab widget's page at that index.
    QWidget* gib_hauptseite(int index) const;

    CZevav_Wartung* fwartung = nullptr;
    CNetzRechte* fnetzrechte = nullptr;
    CServiceGruppe* fservicegruppe = nullptr;
    QWidget* fgebietsservice = nullptr;
    QWidget* ferdschlussgebiete = nullptr;
    QWidget* fgemeinden = nullptr;
    QWidget* fpachtgesellschaften = nullptr;
    QWidget* foskil_gemeinden = nullptr;
    QWidget* fkundencenter = nullptr;
    CProtokollTab* fprotokoll = nullptr;
    int fpos_servicegruppe = 0;
    int fpos_gebietsservice = 0;
    int fpos_erdschlussgebiete = 0;
    int fpos_gemeinden = 0;
    int fpos_pachtgesellschaften = 0;
    int fpos_kundencenter = 0;
    int fpos_protokoll = 0;
    int foskil_pos_gemeinden = 0;
    bool fseiten_eingefuegt = false;
    CQTableView* fgewaehlte_locktabelle = nullptr;
};

// The module's hooks: the administration object on the main window and its
// rights page as the current one.
void registriere_zevav_verwaltung();
