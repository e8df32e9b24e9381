// The network data form: the yearly master data of one electricity network
// or virtual network in an MDI window (buttons bar, head, tab pages). The
// form takes the editing lock from the server, collects its pages into the
// records in memory and saves them in one call.
#pragma once

#include "zevav/master/cnetzwerte.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschluessel.h"

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/widgets/cwidget.h"

#include <QPointer>

#include <map>
#include <memory>

class CGGDatensatz;
class CGGDatensatzVirtuell;
class CKomponenten_xuev;
class CNetzAnl;
class CNetzButtons;
class CNetzHead;
class CNetzNS_I;
class CNetzRechte;
class CNetzSch;
class CNetzStrk;
class CNetzTra;
class CNetzTra_xuev;
class CPopupAuswahl;
class Cnetzallg_a;
class Cnetzallg_a_xuev;
class Cnetzallg_b;
class Cnetzallg_b_xuev;
class CQTabWidget;
class CTabTextEdit;
class QAbstractButton;
class QCloseEvent;
class QComboBox;
class QResizeEvent;
class QTextEdit;

// Stores the text as the setting "/Orvesta/netz_zuletzt_verwendet".
void setze_netz_zuletzt_verwendet(const CQString& text);

class CNetzDat : public CWidget {
    Q_OBJECT
public:
    CNetzDat(QWidget* eltern, const CQString& name);
    ~CNetzDat() override;

    // ---- opening ----
    void setze_netz(bool flag, const CNetzZeiger& netz);
    void setze_virtuelles_netz(bool flag, const CNetzZeiger& basis,
                               const std::shared_ptr<CGGDatensatzVirtuell>& virtuell);
    void zeige_netz(const std::shared_ptr<CGGDatensatz>& netz, bool nur_aktualisieren);
    void zeige_netz_nur_lesen(const std::shared_ptr<CGGDatensatz>& netz);
    void zeige_virtuelles_netz(const std::shared_ptr<CGGDatensatzVirtuell>& netz, bool nur_aktualisieren);
    void zeige_fenster();
    void setze_aktuelle_seite(int index);

    // ---- used by the form's own steps ----
    void fuelle_seiten(const CSchluessel& schluessel, bool nur_aktualisieren);
    void setze_titel();
    void aktualisiere_summen();
    void markiere_vorjahresfelder();
    void lese_formular();
    CQString pruefe_netz();
    // The values of the key: of the record shown when it is that key's
    // record (the values in memory), else of the stored record.
    CNetzWerte lese_netzwerte(const CSchluessel& schluessel);
    void schreibe_netzwerte(const CSchluessel& schluessel, const CNetzWerte& werte,
                            const std::shared_ptr<CGGDatensatz>& netz);
    void fuelle_vorjahr(const CSchluessel& schluessel);
    void zeige_vorjahreswerte(const CNetzWerte& werte);
    void lese_bestandsseiten(CNetzWerte& werte);
    void fordere_schreibberechtigung_an(int id, bool& gesperrt, CQString& name);

    // ---- BNetzA numbers ----
    QComboBox* gib_bna_betriebsnummer_feld() const;
    QComboBox* gib_bna_netznummer_feld() const;
    void richte_bna_felder_ein();
    void fuelle_bna_netznummern();

    // ---- pages ----
    CNetzButtons* gib_buttons() const { return fbuttons; }
    CNetzHead* gib_kopf() const { return fnetzhead; }
    Cnetzallg_b* gib_allgemein_b() const { return fallg_b; }
    CNetzStrk* gib_leitungen() const { return fleitungen; }
    CNetzAnl* gib_stationen() const { return fstationen; }

    // ---- state ----
    const CNetzZeiger& gib_netzbasis() const { return fnetzbasis; }
    const std::shared_ptr<CGGDatensatz>& gib_netz() const { return fnetz; }
    bool ist_netz_gesperrt() const { return fnetz_gesperrt; }
    bool ist_netzentgelt_geaendert() const { return fnetzentgelt_geaendert; }
    bool ist_nur_allgemein() const { return fnur_allgemein; }
    CQTabWidget* gib_tabs() const { return ftabs; }
    QTextEdit* gib_bemerkungstext() const { return fbemerkungstext; }
    CQMdiSubWindow* gib_mdifenster() const { return fmdifenster; }
    // The buttons bar's write-permission check box (null without the bar).
    QAbstractButton* gib_schreiber_check() const;

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* auswahl);
    void Slotschreibberechtigung_toggled(bool an);
    void slot_neuernetzname(const QString& text);
    void slot_neuerbetriebsstuetzpunkt(const QString& text);
    void slot_mailintern(const QString& text);
    void slot_mailextern(const QString& text);
    void slot_BNA_EVUNr(const QString& text);
    void slot_BNA_NetzNr(const QString& text);
    void slot_BNA_EVUNr_a();
    void slot_BNA_NetzNr_a();
    void slot_vorjahreswerte();
    void slot_pruefbericht();
    void slot_netzbericht();
    void slot_komponentendaten();
    void SlotSpeichern();
    virtual void SlotExit();
    virtual void tabbarselected_slot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void baue_seiten();
    // The rule-set list and LED of the buttons bar: failed sets first.
    void zeige_pruefergebnis(const std::map<int, bool>& ergebnis);
    void setze_mailadresse(const QString& text, bool intern);
    void schalte_schreibzustand();
    void haken_weg();
    void uebernimm_sperre_der_anlage();
    void uebernimm_aenderungsstempel();
    CSchluessel schluessel_aus_kopf() const;
    void setze_strukturdaten_button();

    bool fnetz_gesperrt = false;
    QPointer<CQMdiSubWindow> fmdifenster;
    std::shared_ptr<CGGDatensatz> fnetz;
    CNetzZeiger fnetzbasis;
    std::shared_ptr<CGGDatensatzVirtuell> fvirtuellesnetz;
    bool fnur_allgemein = false;
    bool frechteseite = false;
    bool fladen = true;
    bool fvirtuell = false;
    bool fnetzentgelt_geaendert = false;
    bool fgebaut = false;
    bool fbna_verbunden = false;
    QWidget* fformular = nullptr;
    int fbreite = 700;
    int fhoehe = 0;
    int fhoehe_min = 0;
    int fbuttons_hoehe = 0;
    int fnetzhead_hoehe = 148;
    int fseiten_hoehe = 100;
    int fallgemein_hoehe = 0;
    int ftrafo_hoehe = 0;
    CNetzButtons* fbuttons = nullptr;
    CNetzHead* fnetzhead = nullptr;
    CQTabWidget* ftabs = nullptr;
    QWidget* ftabdummy = nullptr;
    Cnetzallg_b* fallg_b = nullptr;
    Cnetzallg_a* fallg_a = nullptr;
    Cnetzallg_a_xuev* fallg_a_xuev = nullptr;
    Cnetzallg_b_xuev* fallg_b_xuev = nullptr;
    CKomponenten_xuev* fkomponenten_xuev = nullptr;
    CNetzStrk* fleitungen = nullptr;
    CNetzAnl* fstationen = nullptr;
    CNetzAnl* fanlagen = nullptr;
    CNetzSch* fschaltgeraete = nullptr;
    CNetzTra* ftrafos = nullptr;
    CNetzNS_I* fletztverbraucher = nullptr;
    CNetzTra_xuev* ftrafos_xuev = nullptr;
    CTabTextEdit* fbemerkungen = nullptr;
    CNetzRechte* frechte = nullptr;
    QTextEdit* fbemerkungstext = nullptr;
};
