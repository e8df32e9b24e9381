// Frame of the rights pages of the sectors: layout, the tabs "Bearbeiten"
// and "Suchen" over the rights table, hidden level controls in the district
// heating and sewage modes, the choice state, and the hooks through which a
// sector page hands out its networks. The form and every operation on the
// rights come from the rights services (CRechteDienste), registered by the
// user administration; without them the page stays empty and grants nothing.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/widgets/cbasisschluessel.h"
#include "foundation/widgets/cwidget.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class CBasisRechte;
class CQTableView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;

// Parts of a network key: level (99999999 none), operator number, network
// number, year.
int gib_schluessel_xu(const CBasisSchluessel& schluessel);
CQString gib_schluessel_evu(const CBasisSchluessel& schluessel);
CQString gib_schluessel_nummer(const CBasisSchluessel& schluessel);
int gib_schluessel_jahr(const CBasisSchluessel& schluessel);
CBasisSchluessel erzeuge_netzschluessel(int xu, const CQString& evu, const CQString& nummer,
                                        int jahr);
// No level and year 0.
bool ist_schluessel_leer(const CBasisSchluessel& schluessel);

// The slots of the page, as handed to the rights services.
enum class ERechteAktion {
    action_slot, addEntry, changeEntry, jahr_slot, netzbetreiber_slot, spannung_slot,
    nummer_slot, changeGroup, tabrowSelected, tabrowSpace_Pressed, toggleJahr, toggleEVU,
    toggleXu, toggleNetz, toggleGruppe, toggleRecht, findEntries, delete_item_slot,
    delete_button_slot
};

// Form builder and operations of the rights pages. The defaults are those
// of a program without rights administration: nothing is loaded, nothing is
// allowed, nothing is copied.
class CRechteDienste {
public:
    virtual ~CRechteDienste() = default;
    // Creates the tabs, the rights table and their connections on the page.
    virtual void baue_formular(CBasisRechte& seite) = 0;
    // One slot of the page; text/zahl/index carry the slot's argument.
    virtual void fuehre_aus(CBasisRechte& seite, ERechteAktion aktion, const QString& text,
                            int zahl, const QModelIndex* index) = 0;
    // netz_id -1: all networks of the sector; else the one network.
    virtual void load(CBasisRechte& seite, int netz_id, const CBasisSchluessel& schluessel);
    virtual void aktualisiere(CBasisRechte& seite);
    virtual void setze_schreibberechtigung(CBasisRechte& seite, bool an);
    // May the logged-on user read (schreiben false) or write the faults of
    // at least one network of the operator in the year (empty: this year).
    virtual bool pruefe_evu_recht(const CQString& evu, bool schreiben, const CQString& jahr);
    // Copies the rights of one network to another for the current sector.
    virtual bool kopiere_netzrechte(int quelle, int ziel);
};

// Without registered services the page stays empty and its slots do
// nothing (no rights administration available).
std::shared_ptr<CRechteDienste> setze_rechtedienste(std::shared_ptr<CRechteDienste> dienste);
std::shared_ptr<CRechteDienste> gib_rechtedienste();

class CBasisRechte : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    // alle_netze: the page lists the rights on every network of the sector;
    // false: on the one network of a network form.
    CBasisRechte(QWidget* eltern, const CQString& name, const bool& alle_netze);
    // Older form: an all-networks page that keeps the mode letter.
    CBasisRechte(QWidget* eltern, const CQString& name, char modus);
    ~CBasisRechte() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Shows the level controls when fmit_xu, then the page.
    virtual void zeige();
    // Hooks of the sector pages (defaults: no networks).
    // neu_lesen: rebuild the list from the sector's networks.
    virtual QList<const CBasisSchluessel*> gib_netzschluessel(const bool& neu_lesen);
    virtual bool ist_netz(int netz_id);
    // Empty key when the id is unknown.
    virtual CBasisSchluessel gib_schluessel(int netz_id);
    virtual CQString gib_netzbetreibername(int netz_id);
    // -1 when no network has exactly this key.
    virtual int gib_netz_id(int jahr, const CQString& evu, int xu, const CQString& nummer);
    // Asked before a right is added / before a deletion is confirmed.
    virtual bool pruefe_hinzufuegen(int netz_id, int grp_id);
    virtual bool pruefe_loeschen(int netz_id, int grp_id);
    // Asked in the water sector: show the pressure-level column.
    virtual bool mit_druckstufe();

    // Refills the table for all networks (netz_id -1) or one network.
    void load(int netz_id, const CBasisSchluessel& schluessel);
    // Prepares the page for the current sector and refills it.
    void aktualisiere();
    void setze_netzverwaltung_schreibberechtigung(bool an);

    static int gib_letzte_gruppe();
    static void setze_letzte_gruppe(int gruppen_id);

    // The all-networks page of the sector module in use (never cleared).
    static void setze_aktuelle_rechteseite(CBasisRechte* seite);
    static CBasisRechte* gib_aktuelle_rechteseite();
    static bool darf_evu_lesen(const CQString& evu, const CQString& jahr);
    static bool darf_evu_schreiben(const CQString& evu, const CQString& jahr);
    static bool pruefe_evu_recht(const CQString& evu, bool schreiben, const CQString& jahr);
    // False when either id is -1.
    static bool kopiere_netzrechte(int quelle, int ziel);

    bool gib_zeige_spannung() const { return fmit_xu; }
    char gib_modus() const { return modus; }
    QGridLayout* gib_layout() const { return layout; }

    // Older names of the hooks. gib_eintraege: the frame keeps no network
    // ids (always empty); the keys come from gib_netzschluessel.
    const QList<int32_t>& gib_eintraege(bool neu_fuellen);
    bool ist_eintrag(int32_t nummer) { return ist_netz(nummer); }
    QString gib_text(int32_t nummer) { return gib_netzbetreibername(nummer); }
    int32_t finde_eintrag(int32_t jahr, const QString& evu, int32_t xu, const QString& nummer)
    {
        return gib_netz_id(jahr, evu, xu, nummer);
    }
    bool pruefe_eintrag_1(int32_t netz_id, int32_t grp_id)
    {
        return pruefe_hinzufuegen(netz_id, grp_id);
    }
    bool pruefe_eintrag_2(int32_t netz_id, int32_t grp_id)
    {
        return pruefe_loeschen(netz_id, grp_id);
    }
    bool pruefe_seite() { return mit_druckstufe(); }

    // Choice state (kept by the rights services).
    bool falle_netze = true;
    bool fmit_xu = true;
    bool faktualisierung = false;
    QList<int32_t> fgruppen_ids;
    int32_t feintrag_id = -1;
    int32_t fgruppen_id = -1;
    int32_t fnetz_id = -1;
    bool fdarf_bearbeiten = false;
    bool fgewaehlt = false;
    // Level text of label, check box and column heading.
    QString fxu_text;

    // Older names of the choice state.
    bool& fschalter1 = faktualisierung;
    bool& fschalter2 = fdarf_bearbeiten;
    int32_t& fauswahl1 = feintrag_id;
    int32_t& fauswahl2 = fgruppen_id;
    int32_t& fauswahl3 = fnetz_id;
    bool& fweiterer_schalter = fgewaehlt;

    // Set by the form builder.
    QTabWidget* ftabs = nullptr;
    QLabel* flabel_jahr = nullptr;
    QLabel* flabel_evu = nullptr;
    QLabel* flabel_spannung = nullptr;
    QLabel* flabel_nummer = nullptr;
    QLabel* flabel_gruppe = nullptr;
    QLabel* flabel_recht = nullptr;
    QComboBox* fjahr = nullptr;
    QComboBox* fnetzbetreiber = nullptr;
    QComboBox* fspannung = nullptr;
    QComboBox* fnummer = nullptr;
    QComboBox* fgruppe = nullptr;
    QComboBox* frecht = nullptr;
    QPushButton* floeschen = nullptr;
    QPushButton* fhinzufuegen = nullptr;
    QCheckBox* fs_jahr = nullptr;
    QCheckBox* fs_evu = nullptr;
    QCheckBox* fs_spannung = nullptr;
    QCheckBox* fs_nummer = nullptr;
    QCheckBox* fs_gruppe = nullptr;
    QCheckBox* fs_recht = nullptr;
    QLineEdit* fe_jahr = nullptr;
    QLineEdit* fe_evu = nullptr;
    QLineEdit* fe_spannung = nullptr;
    QLineEdit* fe_nummer = nullptr;
    QComboBox* fs_gruppe_auswahl = nullptr;
    QComboBox* fs_recht_auswahl = nullptr;
    QPushButton* fsuchen = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fsortierung = nullptr;
    // Owned by the page.
    CQTableView* ftabelle = nullptr;

public slots:
    void action_slot();
    void addEntry();
    void changeEntry();
    void jahr_slot(const QString& text);
    void netzbetreiber_slot(int index);
    void spannung_slot(int index);
    void nummer_slot(int index);
    void changeGroup(int index);
    void tabrowSelected(const QModelIndex& index);
    void tabrowSpace_Pressed();
    void toggleJahr();
    void toggleEVU();
    void toggleXu();
    void toggleNetz();
    void toggleGruppe();
    void toggleRecht();
    void findEntries();
    void delete_item_slot();
    void delete_button_slot();

protected:
    char modus = 0;
    QGridLayout* layout = nullptr;

private:
    void baue(bool alle_netze);
    void fuehre_aus(ERechteAktion aktion, const QString& text = QString(), int zahl = 0,
                    const QModelIndex* index = nullptr);
};
