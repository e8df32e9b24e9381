// The electricity fault entry form: one MDI sub-window showing one fault or
// report with the pages its capture mode, voltage group and customer
// version call for. The form owns the fault while it is open.
#pragma once

#include "zevav/entry/cstoerungserfassungwidget.h"
#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/model/clistviewiteminterface.h"

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QPointer>
#include <QTimer>

#include <iosfwd>
#include <memory>
#include <vector>

class CComboBox;
class CMurvask_fe_ms;
class CMurvask_fe_ns;
class CPopupAuswahl;
class CSpeicherLabel;
class CStoerung;
class CTabTextEdit;
class CTextEdit;
class QCloseEvent;
class QGridLayout;

class CStoerungserfassungWidgetImpl : public CStoerungserfassungWidget,
                                      public CListViewItemInterface,
                                      public CObjekt,
                                      public CErfassungsform {
    Q_OBJECT
public:
    ORV_KLASSE

    CStoerungserfassungWidgetImpl(QWidget* parent, const CQString& name);
    ~CStoerungserfassungWidgetImpl() override;

    void ausgabe(std::ostream& os) const override;

    // ---- showing a fault ----
    // Takes the fault over and builds the pages that fit it.
    void zeige_stoerung(CStoerung* astoerung, const bool* ohne_meldung);
    // Shows the window; returns the form.
    CStoerungserfassungWidgetImpl* zeige_fenster();
    void zeige_kopfdaten();
    void setze_pruefknopf();
    void signale_freigeben();

    // ---- lock, write mode, saving ----
    bool frage_uebernahme();
    void loese_stoerung();
    void setze_schreibmodus(bool schreiben, bool& ohne_meldung);
    // True when the server wrote the fault.
    bool sichere_stoerung();
    // True when the fault is read-only.
    bool uebernimm_texte();
    CQString gib_pruefbericht();

    // ---- check status and data-tree refresh ----
    virtual void zeige_pruefstatus(unsigned& astatus);
    void aktualisiere() override;
    void aktualisiere_mit_status(unsigned astatus) override;
    void aktualisiere_pruefung() override;

    // ---- the page callbacks ----
    CStoerung* gib_formstoerung() const override { return fstoerung; }
    bool ist_ladend() const override { return fladen; }
    void setze_vdnrelevant(bool& wert) override;
    void setze_unterbrechung_vorhanden(bool& avorhanden) override;
    void uebernimm_stufenzeiten() override;
    void aktualisiere_eintritt() override;
    void aktualisiere_hoehere_gewalt() override;
    void zeige_bemerkung() override;

    // Read by tests and the module.
    CStoerung* gib_eigene_stoerung() const { return fstoerung; }
    bool ist_signalblock() const { return fsignaleblockiert; }
    bool ist_erstanzeige() const { return ferstanzeige; }
    CQMdiSubWindow* gib_subfenster() const { return fsubfenster; }
    CTabTextEdit* gib_bemerkungtab() const { return fbemerkungtab; }
    // Customer version 24: deletes the stored municipalities that a changed
    // station number made stale; the save path calls it before the pages store.
    void entferne_vorgemerkte_gemeinden();
    // Customer version 2, after a save: the history page writes the changes,
    // then the copy is taken anew and the noted changes are emptied.
    void sichere_historie();
    static CQString lese_zus_daten_suldrak(int modus, const CQString& text);
    CQString lese_zus_daten_huvanto(int modus, const CQString& text);
    // Customer version 2: the lookup objects the fault-location container
    // made for the shown fault. The form owns them: a new one frees the old.
    void setze_fe_ms(CMurvask_fe_ms* afe_ms);
    CMurvask_fe_ms* gib_fe_ms() const { return ffe_ms.get(); }
    void setze_fe_ns(CMurvask_fe_ns* afe_ns);
    CMurvask_fe_ns* gib_fe_ns() const { return ffe_ns.get(); }

public slots:
    void blockiere_signale(bool ablockSignals) override;

    // table A
    void slot_pruefbericht();
    void erzeugeStoer_slot();
    void zeigeabschaltformular();
    void zeigeabschaltformular_2();
    void Slotschreibberechtigung_toggled(bool atoggle);
    void zeigestoerbericht_slot(bool absofort = false, CQString abetreff = CQString());
    void SlotVDNrelevant();
    void SlotSperre_toggled(bool atoggle);
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void tabbarselected_slot();
    void bearbeiter_slot();
    void SlotRedAuswahll();
    void SlotMailbericht();
    void Slotmeldestelleact(int aindex);
    void Slotmeldestelletext();
    void SlotTogglePlausi();
    void SlotSpeichern();
    void kommentar_geaendert_slot();
    void kommentar_geaendert_timer_slot();

    // table B
    void Slotbetriebsstelletext();
    void Slotnetzbereichact(int aindex);
    void formularSlot();
    void SlotAuftragsnummerText();
    void SlotBauText();
    void SlotStOrtText();
    void SlotStArtText();
    void Slotuebernahmepruefdatum();
    void clearpruefdatum_slot();
    void Slotpruefer();
    void Slotpruefdatum(bool avalid);
    void morbrinleitung_slot();
    void Slotmorbrinleitungtext();

    // connections made while showing a fault
    void suldrakleitung_slot();
    void Slotsuldrakleitungtext();
    void Slotsuldrakkeyleitungtext();
    void suldrakUW_slot();
    void suldrakabzweig_slot();
    void suldrakUWabzw_slot();
    void suldraktrafostation_slot();
    void SlotsuldrakUWtext();
    void SlotsuldrakkeyUWtext();
    void SlothuvantoUWtext();
    void SlothuvantoLeitungtext();
    void huvantoeinbauort_slot();
    void huvantoUW_slot();
    void huvantoabzweig_slot();
    void equessa_uw_slot();
    void equessa_abzweig_slot();

    // further slots
    void SlotAutoSave();
    void egebiet_geaendert_Slot();

protected:
    void closeEvent(QCloseEvent* aevent) override;

private:
    // ---- building and removing the fault's pages ----
    void entferne_seiten();
    void baue_seiten();
    CErfassungsseite* fuege_seite_ein(const SErfassungsseiten::FSeite& hook, int index,
                                      const QString& titel, const QString& tip);
    void entferne_seite(QWidget* seite);
    // The customer station and line fields and their connections.
    void zeige_stationsfelder();
    // Clears the fault's references to this form and to its pick lists.
    void loese_kopfverweise(CStoerung* astoerung);
    // The occurrence page of the fault's capture rule (A or B), or null.
    CEintrittsseite* gib_regel_eintrittsseite() const;
    // Every page the hooks made for the shown fault.
    std::vector<CErfassungsseite*> gib_seiten() const;
    SStationsfelder gib_stationsfelder();
    static CQString text_bearbeitet_von(const CQString& aname);
    void beende_bearbeitung();
    void verlasse_schreibmodus();
    void gib_doppelte_bearbeitung_ab();
    bool betrete_schreibmodus(bool& ohne_meldung);
    void gleiche_schreibzustand_ab(bool hat_netz);
    void zeige_abschluss();
    void uebernimm_vdnrelevanz(bool wert);

    QPointer<CQMdiSubWindow> fsubfenster;
    CSpeicherLabel* fspeicherlabel = nullptr;
    CStoerung* fstoerung = nullptr;
    CStoerung* fstoerungkopie = nullptr;
    unsigned fspgruppe = 0;
    CEintrittsseite* feintritta = nullptr;
    CEintrittsseite* feintrittb = nullptr;
    CEintrittsseite* feintrittc = nullptr;
    CFehlerortseite* ffehlerortcontainer = nullptr;
    CFehlerortseite* ffehlerortea = nullptr;
    CErfassungsseite* fauftragcontainer = nullptr;
    CErfassungsseite* fschutzcontainer = nullptr;
    CErfassungsseite* feinbruchcontainer = nullptr;
    QWidget* fvuseite = nullptr;
    QGridLayout* fvulayout = nullptr;
    CUnterbrechungsseite* fvucontainer = nullptr;
    CDokumentseite* fdokumente = nullptr;
    CErfassungsseite* fereignisseite = nullptr;
    CErfassungsseite* fweiterleitungsseite = nullptr;
    CErfassungsseite* fhistorieseite = nullptr;
    CErfassungsseite* ferdschlussseite = nullptr;
    CErfassungsseite* fsmartmeterseite = nullptr;
    CErfassungsseite* fmailseite = nullptr;
    CErfassungsseite* fzusatzseite = nullptr;
    CTabTextEdit* fbemerkungtab = nullptr;
    CTextEdit* fbemerkungedit = nullptr;
    CTabTextEdit* ftexttab2 = nullptr;
    CTextEdit* ftexttab2edit = nullptr;
    CTabTextEdit* fleitsystemtab = nullptr;
    CTextEdit* fleitsystemedit = nullptr;
    QWidget* fletzteseite = nullptr;
    QTimer* fautosavetimer = nullptr;
    QTimer fkommentartimer;
    std::vector<bool> fpruefergebnisse;
    CComboBox* fformularcombo = nullptr;
    std::unique_ptr<QObject> fausgabe;
    std::unique_ptr<CMurvask_fe_ms> ffe_ms;
    std::unique_ptr<CMurvask_fe_ns> ffe_ns;
    bool fsignaleblockiert = false;
    bool ferstanzeige = true;
    unsigned fstatuswert = 99999999;
    int fletzterreiter = 0;
    bool fladen = true;
    // The fault whose stored municipalities are to go at the next save.
    const CStoerung* fgemeinden_veraltet = nullptr;
};
