// The new-network dialog of the sectors: editor, report year, operator and
// network number of a network about to be created, new or as a copy. It
// proposes the next free number, checks the entry and hands the key back;
// the module creates the network. The sector supplies its look-ups through
// the hooks and its form's differences through SSektorNeuesNetzArt.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>
#include <QStringList>

#include <utility>
#include <vector>

class CComboBox;
class CLineEdit;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

// What the sectors' dialogs do differently.
struct SSektorNeuesNetzArt {
    // Translation context of the form, also its default object name.
    const char* formkontext = "";
    const char* titel = "";
    // Translation contexts of the warnings and of the missing-right message.
    const char* meldungskontext = "";
    const char* rechtekontext = "";
    // Labels at least as large as their texts, designer sizes grown to the
    // texts, or plain designer minimums in a compact grid.
    enum EMasse { texte, wachsend, schlicht } masse = texte;
    // The number check runs also for an empty number.
    bool leere_nummer_pruefen = true;
    // A number free among the loaded networks is also asked of the database.
    bool datenbank_fragen = true;
};

class CSektorNeuesNetz : public QDialog {
    Q_OBJECT
public:
    CSektorNeuesNetz(QWidget* eltern, const SSektorNeuesNetzArt& art);
    ~CSektorNeuesNetz() override;

    void aktualisiere_netznummer();
    const QStringList& gib_evunummern() const { return fevunummern; }

    // The form, by object name.
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* lNNjahr = nullptr;
    QSpinBox* vNNjahr = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* cNNevu = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* vNNnetzid = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    int check();
    void jahrgewaehlt_slot(const QString& jahr);
    void netzbetreiber_slot(int aidx);
    void bearbeiter_slot();

protected:
    // The rest of the construction, once the sector's hooks exist.
    void richte_ein();
    // The current operator entry's index, -1 without one; its number, empty
    // without one.
    int gib_betreiberindex() const;
    QString gib_gewaehlte_evunr() const;
    QGridLayout* gib_gitter() const { return fgitter; }
    void warnung(const char* titel, const char* text);

    // Number and name of every operator, in the list's order.
    virtual std::vector<std::pair<QString, QString>> gib_alle_netzbetreiber() const = 0;
    virtual QString gib_evu_zuletzt() const = 0;
    virtual void fuelle_bearbeiter() = 0;
    virtual void bearbeiter_gewaehlt() = 0;
    // Without the user administration the editor may have to be named.
    virtual bool pruefe_bearbeiter() { return true; }
    // For the chosen year and operator.
    virtual CQString gib_zuletzt_vergebene_netznummer() const = 0;
    virtual CQString gib_naechste_netznummer() const = 0;
    virtual bool ist_verbunden() const = 0;
    // Checks before and after the number's; false refuses.
    virtual bool pruefe_vor_nummer() { return true; }
    virtual bool pruefe_nach_nummer() { return true; }
    virtual bool ist_netznummer_geladen_frei(const CQString& nummer) const = 0;
    // True also without a database.
    virtual bool ist_netznummer_in_datenbank(const CQString& nummer, bool* fehler) const;

private:
    void baue_formular();

    SSektorNeuesNetzArt fart;
    QStringList fevunummern;
    QGridLayout* fgitter = nullptr;
};
