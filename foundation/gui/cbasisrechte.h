// Frame of the rights pages of the sectors: layout, edit and search tabs
// over the rights table, hidden voltage-level controls in the district
// heating and sewage modes, and the hooks the sector pages override. The
// form and the operations on the rights table come from the rights services
// (CRechteDienste), registered by the user administration.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/widgets/cwidget.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <list>
#include <memory>

class CBasisRechte;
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
class QTableView;

// The slots of the page, as handed to the rights services.
enum class ERechteAktion {
    action_slot, addEntry, changeEntry, jahr_slot, netzbetreiber_slot, spannung_slot,
    nummer_slot, changeGroup, tabrowSelected, tabrowSpace_Pressed, toggleJahr, toggleEVU,
    toggleXu, toggleNetz, toggleGruppe, toggleRecht, findEntries, delete_item_slot,
    delete_button_slot
};

// Form builder and operations of the rights pages.
class CRechteDienste {
public:
    virtual ~CRechteDienste() = default;
    // Creates the tabs, the rights table and their connections on the page.
    virtual void baue_formular(CBasisRechte& seite) = 0;
    // One slot of the page; text/zahl/index carry the slot's argument.
    virtual void fuehre_aus(CBasisRechte& seite, ERechteAktion aktion, const QString& text,
                            int zahl, const QModelIndex* index) = 0;
};

// Without registered services the page stays empty and its slots do
// nothing (no rights administration available).
std::shared_ptr<CRechteDienste> setze_rechtedienste(std::shared_ptr<CRechteDienste> dienste);
std::shared_ptr<CRechteDienste> gib_rechtedienste();

class CBasisRechte : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    CBasisRechte(QWidget* eltern, const CQString& name, char modus);
    ~CBasisRechte() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Shows the voltage-level controls when zeige_spannung, then the page.
    virtual void zeige_seite();
    // Hooks of the sector pages.
    virtual const QList<int32_t>& gib_eintraege(bool neu_fuellen);
    virtual bool ist_eintrag(int32_t nummer);
    virtual QString gib_schluessel(int32_t nummer);
    virtual QString gib_text(int32_t nummer);
    virtual int32_t finde_eintrag(int32_t nummer1, const QString& text1, int32_t nummer2,
                                  const QString& text2);
    virtual bool pruefe_eintrag_1(int32_t zahl1, int32_t zahl2);
    virtual bool pruefe_eintrag_2(int32_t zahl1, int32_t zahl2);
    virtual bool pruefe_seite();

    bool gib_zeige_spannung() const { return zeige_spannung; }
    char gib_modus() const { return modus; }
    QGridLayout* gib_layout() const { return layout; }

    // State of the rights operations (set by the rights services).
    bool fschalter1 = false;
    bool fschalter2 = false;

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
    QTableView* ftabelle = nullptr;

    // Current selection of the rights operations.
    int32_t fauswahl1 = -1;
    int32_t fauswahl2 = -1;
    int32_t fauswahl3 = -1;
    bool fweiterer_schalter = false;

protected slots:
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
    bool zeige_spannung = true;
    char modus = 0;
    // Used by the rights operations.
    std::list<int32_t> feintraege;
    QGridLayout* layout = nullptr;

private:
    void fuehre_aus(ERechteAktion aktion, const QString& text = QString(), int zahl = 0,
                    const QModelIndex* index = nullptr);
};
