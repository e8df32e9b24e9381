// The stage list of the supply-interruption page: one row per stage of a
// fault, sorted through CVU_SortFilterProxyModel, with the context menu of
// stage actions (delete, relevance, type, single-stage dialog, pattern
// values) and the clipboard copy.
#pragma once

#include "zevav/entry/erfassungsseiten.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QVariant>

#include <functional>
#include <map>
#include <vector>

class CQTableView;
class CStoerung;
class CVersorgungsstufen;
class CVu_base;
class QHeaderView;
class QMenu;
class QStandardItemModel;

class CVU_SortFilterProxyModel : public QSortFilterProxyModel {
public:
    explicit CVU_SortFilterProxyModel(QObject* parent);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// What the list needs of the page it sits on, registered by the owner of
// the container: the container's page re-reads its values when its list
// mode is of the kind given, and (medium voltage) the form refreshes its
// occurrence page B. Empty: nothing is refreshed.
// The single-stage dialog's two time boxes as they stood when it last
// closed ("Zeiten übernehmen", "Endzeit NICHT übernehmen"); empty: not
// ticked, so pattern values carry no times.
struct SVuListeAnbindung {
    std::function<void(QWidget* container, QWidget* form, EUnterbrechungsmodus erwartet)> melde_aenderung;
    std::function<bool()> gib_mit_zeiten;
    std::function<bool()> gib_ohne_endzeit;
};
SVuListeAnbindung& gib_vu_liste_anbindung();

class CVU_liste : public CWidget {
    Q_OBJECT
public:
    CVU_liste(QWidget* parent, const CQString& name, Qt::WindowFlags flags, CStoerung* stoerung,
              QWidget* container, QWidget* erfassung);
    ~CVU_liste() override;

    void setze_spalten();
    // Rebuilds the rows (always on the first call, later only while the
    // fault is editable) and selects the rows of the chosen stages; a stage
    // that is not the fault's ends the call.
    void aktualisiere(CVersorgungsstufen* stufe);
    // The page's edit state; false switches the writing actions off.
    Q_INVOKABLE void setze_editierbar(bool editierbar) { feditierbar = editierbar; }
    bool ist_editierbar() const;

    // Read by tests.
    CQTableView* gib_tabelle() const { return ftabelle; }
    QStandardItemModel* gib_modell() const { return fmodell; }
    CVU_SortFilterProxyModel* gib_proxy() const { return fproxy; }
    const std::vector<CVu_base*>& gib_auswahl() const { return fauswahl; }
    int gib_spaltenanzahl() const { return fspaltenanzahl; }
    int gib_spalte_beginn() const { return fspalte_beginn; }
    // The stage of a proxy row; null when the row has none.
    CVersorgungsstufen* gib_stufe_der_zeile(int proxyzeile) const;
    // The stages of the marked rows in proxy order.
    std::vector<CVersorgungsstufen*> gib_markierte_stufen() const;
    // Builds the context menu for the marked rows (not shown).
    QMenu* erzeuge_kontextmenue();

public slots:
    void Slot_fcopy();
    void itemSelected(const QModelIndex& index);
    void activatedSelected(const QModelIndex& index);
    void LoescheVUStufe();
    void RelevantVUStufe();
    void NichtRelevantVUStufe();
    void ONTrafoVUStufe();
    void WVTrafoVUStufe();
    void LVTrafoVUStufe();
    void MaskeVUStufe();
    void AuswahlBeenden();
    void LoescheVUStufen();
    void RelevantVUStufen();
    void ONTrafoVUStufen();
    void WVTrafoVUStufen();
    void LVTrafoVUStufen();
    void NichtRelevantVUStufen();
    void VADRO_Werte1();
    void VADRO_Werte2();

private:
    void erzeuge_tabelle();
    void zeige_kontextmenue();
    void oeffne_stufenmaske(const QModelIndex& index);
    void oeffne_dialog(CVersorgungsstufen* stufe, const QString& titel);
    void setze_merkmal(const CQString& wort, const QVariant& wert);
    void setze_musterwerte(bool ueberschreiben);
    void melde_aenderung();
    bool frage(const QString& text);

    QWidget* fparent;
    CStoerung* fstoerung;
    QWidget* fcontainer;
    QWidget* ferfassung;
    std::map<unsigned, CVu_base*> fzeilenstufen;
    CQTableView* ftabelle = nullptr;
    QHeaderView* fspaltenkopf = nullptr;
    QHeaderView* fzeilenkopf = nullptr;
    QStandardItemModel* fmodell = nullptr;
    CVU_SortFilterProxyModel* fproxy = nullptr;
    int fspaltenanzahl = 6;
    int fspalte_beginn = 0;
    std::vector<CVu_base*> fauswahl;
    bool ferstfuellung = true;
    int fmit_trafodaten = 0;
    bool feditierbar = true;
};

// Registers the list (erzeuge_vu_liste, aktualisiere_vu_liste) and the
// stage chart (zeige_stufengrafik).
void registriere_vu_liste();
