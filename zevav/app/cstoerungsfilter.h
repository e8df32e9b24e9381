// The fault selection filter dialog: loads the per-user filter settings into
// its form, keeps the controls consistent while the user edits and stores
// them again. Built once by its owner and kept; closing only hides it.
#pragma once

#include "zevav/app/stoerungsfilter_formular.h"

#include "foundation/core/cbasis.h"
#include "foundation/shell/cdialog.h"

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <utility>
#include <vector>

class CFilterKundenauswahl;
class CQTableView;
class QCloseEvent;
class QCheckBox;
class QGridLayout;
class QListWidget;
class QListWidgetItem;
class QTableView;

class CStoerungsfilter : public CDialog, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    // Not shown; oeffne_filter shows it.
    CStoerungsfilter(QWidget* eltern, const CQString& name);
    ~CStoerungsfilter() override;

    void ausgabe(std::ostream& os) const override;

    // Shows the dialog and loads the stored criteria into the controls.
    // Loading writes no setting.
    void oeffne_filter();
    // Stores the criteria from the controls, all of them or (when the
    // MORBRIN page has more than one key filter on) none: then false.
    bool speichere_filter();

    // The pick table of a kind (0 to 6), null outside its customer version.
    CQTableView* gib_auswahltabelle(int art) const;

    // Opens the program help with a page id; empty: no help is shown.
    static void setze_hilfe(std::function<void(const CQString& seite)> hilfe);

    Ui_Stoerungsfilter ui;

signals:
    // The dialog was closed: the owner shows the filter state.
    void geschlossen();
    // Saved through "&Filtern": the owner re-reads the faults.
    void daten_abgleichen();

public slots:
    void SaveSlot();
    void FilterSlot();
    void AbbruchSlot();
    void ClearSlot();
    void HilfeSlot();
    void AnzahlBereichSlot();
    void AnzahlFensterSlot();
    void AnzahlAlleSlot();
    void StatusAlleSlot();
    void StatusFehlerSlot();
    void StatusFormalOKSlot();
    void StatusOKSlot();
    void AuswahlChangedSlot();
    void slot_anlassallecheckBox(bool an);
    void slot_fortallecheckBox(bool an);
    void slot_spgallecheckBox(bool an);
    void slot_ausfallallecheckBox(bool an);
    void slot_auswirkungallecheckBox(bool an);
    void slot_fartallecheckBox(bool an);
    void morbrinleitung_slot();
    void morbrinbetriebsmittel_slot();
    void morbrinstationSlot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // The offered entries of a selection list in catalogue order: each
    // entry's token and the item that shows it (several entries of one
    // text share an item).
    using CEintraege = std::vector<std::pair<CQString, QListWidgetItem*>>;
    enum EListe { ANLASS_A, ANLASS_B, AUSWIRKUNG, FEHLERART, SPANNUNG, AUSFALL, ORT_A, ORT_B, ORT_ST, ORT_ISO,
                  ORT_LA, LISTEN };

    void baue_auswahltabellen();
    CQTableView* ersetze_tabelle(QTableView* alt, QGridLayout* layout, int zeile);
    QListWidget* gib_liste(EListe liste) const;
    void fuege_eintrag_an(EListe liste, const CQString& text, const CQString& token, bool einmal);
    void fuelle_listen();
    void fuelle_fehlerortlisten();
    void zeige_schluesseltexte();
    void lade_auswahl(std::initializer_list<EListe> listen, const CQString& auswahl);
    CQString gib_auswahl(std::initializer_list<EListe> listen) const;
    void lade_dreiwege();
    void lade_status();
    void lade_kundenseiten();
    void warne_unvollstaendig(const QString& fehlt, const QString& eingeschaltet);
    void aktualisiere_tabelle(int art);
    QCheckBox* gib_tabellen_allebox(int art) const;
    void status_einzeln();

    CEintraege feintraege[LISTEN];
    CQTableView* ftabellen[7] = {};
    CFilterKundenauswahl* fkundenauswahl = nullptr;
    bool fgemerkt_aktiv = true;
    bool flaedt = false;
};
