// The network filter dialog: no filter, a list of networks or a list of
// report years. The table shows the current choice; networks or years are
// added through a modal selection table and removed when marked. Sichern
// keeps the choice, Filtern keeps it and reloads the data, Abbruch restores
// the settings found at opening. Every change is stored at once.
#pragma once

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/cdialog.h"
#include "zevav/db/netzfilter_formular.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QCloseEvent;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QHeaderView;
class QLabel;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// The modal selection table of the evaluation layer as the dialog uses it:
// several rows may be marked; after OK the texts of the key column of the
// marked rows.
class CNetzfilterAuswahl {
public:
    virtual ~CNetzfilterAuswahl();
    // Several marked rows, OK and Abbruch shown.
    virtual void setze_mehrfachauswahl() = 0;
    virtual void setze_titel(const CQString& titel) = 0;
    // Header text of a column; breite -1: fitted to its contents.
    virtual void setze_eintrag(int spalte, const CQString& text, int breite) = 0;
    virtual void setze_tooltip(const CQString& text) = 0;
    // The row's position.
    virtual int fuege_zeile_an(const QStringList& werte, bool markiert) = 0;
    virtual void setze_schluesselspalte(int spalte) = 0;
    virtual void passe_spalten_an() = 0;
    virtual void zeige() = 0;
    // Marks the row and scrolls it to the centre; a negative row: nothing.
    virtual void waehle_zeile(int zeile) = 0;
    // Runs modally; true when the user confirmed.
    virtual bool fuehre_aus() = 0;
    virtual QStringList gib_schluessel() const = 0;
    virtual void loesche_zeilen() = 0;
};

// Services of the electricity module, the help system and the evaluation
// layer, registered by them. Empty: the module's action and data stay as
// they are, no help is shown, and no selection can be made.
struct SNetzfilterDialogDienste {
    // CUX_Zevav::SlotNetzFilterStatus
    std::function<void()> netzfilter_status;
    // CUX_Zevav::SlotDatenabgleich
    std::function<void()> datenabgleich;
    // CHilfeSystem::hilfe_slot with the page id
    std::function<void(const CQString& seite)> hilfe;
    // A CAuswahlTabelle with that many columns below eltern, or null.
    std::function<std::unique_ptr<CNetzfilterAuswahl>(int spalten, QWidget* eltern)> auswahl;
};
void setze_netzfilter_dialog_dienste(const SNetzfilterDialogDienste& dienste);
const SNetzfilterDialogDienste& gib_netzfilter_dialog_dienste();

class CNetzfilter : public CDialog, public CNetzfilterFormular {
    Q_OBJECT
public:
    // The server is told that the filter is off while the dialog is open.
    CNetzfilter(QWidget* eltern, const CQString& name);
    ~CNetzfilter() override;

    // In a sub-window of the main window's MDI area (without one, on its own).
    void zeige_fenster();
    // Refills the table from the current settings.
    void fuelle_tabelle();

    QStandardItemModel* gib_modell() const { return fmodell; }
    QSortFilterProxyModel* gib_proxy() const { return fproxy; }
    CQMdiSubWindow* gib_subfenster() const { return fsubfenster; }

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

private:
    void baue_formular();
    void fuelle_tabelle_intern();
    void netzauswahl();
    void jahrauswahl();
    // Runs the filled selection; after OK each chosen key is added and the
    // table refilled.
    void uebernimm_auswahl(CNetzfilterAuswahl& auswahl, int schluesselspalte, int erste,
                           void (*hinzu)(const CQString&));
    void entferne_markierte();
    void setze_zelle(int zeile, int spalte, const QString& text);

    QPointer<CQMdiSubWindow> fsubfenster;
    QHeaderView* fhorizontal = nullptr;
    QHeaderView* fvertikal = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    int fspalten = 7;
    bool fgeschlossen = false;
    bool fgesichert_aktiv = false;
    int fgesichert_typ = 0;
    CQString fgesichert_netze;
    CQString fgesichert_jahre;
    std::unique_ptr<CNetzfilterAuswahl> fauswahl;
};
