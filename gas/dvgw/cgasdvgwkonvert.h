// The DVGW gas transfer dialog: report year, operator, portal login and
// contact person; one button per kind of data sent to or read from the
// DVGW portal, the status check and the release. It keeps the report's
// status texts (the status file) and enables each button when it makes
// sense; the gas module creates it once and shows it again on each use.
#pragma once

#include "gas/dvgw/cgasdvgwkonvert_form.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QPointer>

class CGasStoerung;
class QCloseEvent;

class CGasDVGWKonvert : public CDialog {
    Q_OBJECT
public:
    CGasDVGWKonvert(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags);
    ~CGasDVGWKonvert() override;

    Ui_DVGWGasKonvert& gib_form() { return fform; }

    // Lists and files read again, then shown (not modal).
    void oeffne_dvgw_dialog();
    // 0 year list, 1 operator list of dvgw_jahr.
    void fuelle_auswahl(int modus);
    void aktualisiere_anzeige();
    void zeige_soap_info();
    // The message of an inventory send refused for networks with DVGW errors.
    void melde_netzfehler(int jahr);
    void zeige_netzfehler_bestand(int jahr) { melde_netzfehler(jahr); }
    // Faults of dvgw_jahr/dvgw_betrieb still to be reported for the kind
    // ("1" house connections, "4" customer installations); -1 when one
    // fails the DVGW check.
    int zaehle_dvgw_ereignisse(const CQString& art);

    // The status file of dvgw_jahr and dvgw_betrieb; the write refreshes the
    // dialog and returns false (message shown) when it failed.
    bool schreibe_dvgw_status();
    bool schreibe_statusdatei() { return schreibe_dvgw_status(); }
    void lese_dvgw_status();
    // The operator's user file into the fields.
    void lade_betriebsdaten();
    void setze_kontakt_aktiv();

    // Event dispatch and look-ups of one fault (access values loaded first).
    void melde_dvgw_ereignis(CGasStoerung* stoerung);
    void sende_dvgw_ereignis(CGasStoerung* stoerung) { melde_dvgw_ereignis(stoerung); }
    void zeige_dvgw_ereignis(CGasStoerung* stoerung, bool druckbar);
    void zeige_dvgw_ereignis_pdf(CGasStoerung* stoerung);
    void loesche_dvgw_ereignis(CGasStoerung* stoerung);

    // ---- payloads and read-back of later work ----
    void sende_ereignis_hausanschluss(CGasStoerung* stoerung);
    void sende_ereignis_kundenanlage(CGasStoerung* stoerung);
    void sende_ereignis_gastechnische_anlage(CGasStoerung* stoerung);
    void melde_ereignis_hausanschluss(CGasStoerung* stoerung) { sende_ereignis_hausanschluss(stoerung); }
    void melde_ereignis_kundenanlage(CGasStoerung* stoerung) { sende_ereignis_kundenanlage(stoerung); }
    void melde_ereignis_gastechnische_anlage(CGasStoerung* stoerung) { sende_ereignis_gastechnische_anlage(stoerung); }
    // Read-back page of the kind (0..8, printable 26..28) for the fault (may
    // be null); true when a page was shown.
    bool lese_dvgw_daten(int art, CGasStoerung* stoerung);
    // Event list of the kind (0 house connections, 1 customer, 2 gas installations).
    void lese_ereignisse(int art);
    // The portal's PDF of the fault's event; gefunden tells whether one came.
    void lese_ereignis_pdf(int art, CGasStoerung* stoerung, bool& gefunden);
    // Deletes the fault's event of the kind; true when the portal accepted.
    bool loesche_ereignis(int art, CGasStoerung* stoerung);

    // Status texts (the status file); empty: not accepted yet.
    CQString ftransaktionsnummer;
    CQString fdatum_bestand_ha;
    CQString fdatum_bestand_dso_gt16;
    CQString fdatum_bestand_dso_le16;
    CQString fdatum_bestand_gta;
    CQString fdatum_ereignis_hal;
    CQString fdatum_bnadaten;
    CQString fdatum_odorierung;
    CQString fdatum_status;
    // True while the dialog fills its own controls.
    bool fsperre_slots = false;
    // Suppresses the message box of a failed status-file write (logged anyway).
    bool fohne_meldungsfenster = false;

    // The module-wide access values under the names the payload builders use.
    CQString& fjahr;
    CQString& fbetriebsnummer;
    CQString& fcorpid;
    CQString& fdvgw_benutzer;
    CQString& fdvgw_kennwort;
    bool& fverbose;
    bool& ftestsystem;
    CQString& fansprech_name;
    CQString& fansprech_telefon;

public slots:
    virtual void setze_anfangszustand();
    virtual void SlotExit();

    void DVGWAusgabeordner_slot();
    void comboJahr_slot();
    void comboBetrieb_slot();
    void HilfeSlot();
    void DVGWuser_slot();
    void DVGWpass_slot();
    void DVGWName_slot();
    void DVGWTelefon_slot();
    void verbose_slot(int zustand);
    void testsystem_slot(int zustand);
    void Pruefe_Status_slot();
    void Rufe_Freigabe_slot();
    void ZeigeCertifikat_slot();

    // Inventory senders.
    void SendeBestandHA_slot();
    void SendeBestandDsoGt16bar_slot();
    void SendeBestandDsoLe16bar_slot();
    void SendeBestandGasTechnischeAnlagen_slot();
    // Event senders.
    void SendeEreignisHausanschluss_slot();
    void SendeEreignisGasTechnischeAnlage_slot();
    void SendeEreignisKundenanlage_slot();
    // Read-back.
    void LeseBestandHA_slot();
    void LeseBestandTsoGt16bar_slot();
    void LeseBestandTsoLe16bar_slot();
    void LeseBestandDsoGt16bar_slot();
    void LeseBestandDsoLe16bar_slot();
    void LeseBestandGasTechnischeAnlagen_slot();
    void LeseEreignisHausanschluss_slot();
    void LeseEreignisGasTechnischeAnlage_slot();
    void LeseEreignisKundenanlage_slot();
    // Event lists.
    void LeseHausanschluss_slot();
    void LeseKundenanlage_slot();
    void LeseGasTechnischeAnlage_slot();
    // VuGas and odorisation.
    void SendeVuGas_slot();
    void LeseVuGas_slot();
    void SendeOdorieriung_slot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // The text of the current local date and time (short locale format).
    static CQString jetzt_text();
    void zeige_ordner_fehlt();

    Ui_DVGWGasKonvert fform;
};

// The dialog of this run (created on first use with the main widget as parent).
CGasDVGWKonvert* gib_gas_dvgw_dialog();

// Tells the user that a DVGW function is not available in this version.
void melde_dvgw_nicht_verfuegbar(QWidget* eltern, const QString& funktion);

// The portal's release address for the year ("https://<host>/g410/<jahr>");
// empty when the host is not configured.
QString gib_dvgw_freigabe_adresse(const CQString& jahr, bool testsystem);
