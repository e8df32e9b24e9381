// The BNetzA gas transfer dialog: report year, operator number and net area
// of the selection, output folder, control number and additional data; the
// conversion of the selection's nets and faults into the report files, the
// upload, status query and reset through bna_sender, and the reports. The
// gas module creates it once and shows it again on each use.
#pragma once

#include "gas/bna/cgasbnakonvert_form.h"
#include "gas/bna/cgasbnazusatz.h"

#include "evaluations/reports/cgxmlbericht.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QModelIndex>
#include <QPointer>


class CCBaseLog;
class CGasBNANetz;
class CGasRInterface;
class CQTableView;
class QCloseEvent;

class CGasBNAKonvert : public CDialog {
    Q_OBJECT
public:
    CGasBNAKonvert(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags);
    ~CGasBNAKonvert() override;

    Ui_BNAGasKonvert& gib_form() { return fform; }
    CQTableView* gib_netztabelle() const { return fnetztabelle; }
    CGasBNANetz* gib_bna_netz() const { return fbna_netz; }
    CGasRInterface* gib_interface() const { return finterface; }
    // The last report windows (null when none is open).
    CGXmlBericht* gib_antwortbericht() const { return fantwortbericht.data(); }
    CGXmlBericht* gib_datenbericht() const { return fdatenbericht.data(); }

    void oeffne_dialog();
    // 0 year, 1 operator number, 2 net area.
    void fuelle_auswahl(int modus);
    void fuelle_netztabelle();
    void lese_betrieb();
    void schreibe_betriebsdatei(QWidget* eltern, const CQString& betriebsnummer, const CQString& verschluesselt);
    bool schreibe_proxy_datei();
    void schreibe_netzliste();
    void lade_netzkonfiguration();

    // Status file of the selection; the write shows its failure (GUI thread)
    // and returns false, the members unchanged.
    bool schreibe_statusdatei();
    void lese_statusdatei();
    void aktualisiere_status();
    bool ist_konvertierung_veraltet();
    bool ist_neu_konvertiert();

    // The run over the selection (worker thread); log may be null.
    void konvertiere_netze_und_stoerungen(CCBaseLog* log);
    // After the run, on the GUI thread: a failed status write is shown.
    void beende_konvertierung();
    // After bna_sender has ended: its answer taken over and shown.
    void process_fertig(int wert = 0);
    // 0 send, 1 status query, 2 reset.
    void starte_bna_sender(int modus);

    // The path of a report file of the selection; empty when a part of the
    // selection would lead out of the output folder.
    CQString gib_datei(const char* endung) const;
    CQString gib_ordner() const;

    // Runs the modal progress dialog CGasBNAThread over the handle.
    virtual void fuehre_konvertierung_aus();

    CQTableView* fnetztabelle = nullptr;
    CGasBNANetz* fbna_netz = nullptr;
    unsigned fanzahl_stoerungen = 0;
    unsigned fanzahl_unterbrechungen = 0;
    unsigned fanzahl_fehler = 0;
    unsigned fanzahl_warnungen = 0;
    bool finitialisierung = true;
    CQString fjahr;
    CQString fbetriebsnummer;
    CQString fnetznummer;
    CQString ftransaktionsnummer;
    CQString fanzahl_unt_gesamt;
    CQString fbna_datum;
    CQString fbna_status;
    CGasRInterface* finterface = nullptr;
    CGasBNAZusatz fzusatz;

public slots:
    virtual void initialisiere();
    virtual void SlotExit();

    void HilfeSlot();
    void BNAKonvert_slot();
    void BNASend_slot();
    void BNAStatus_slot();
    void BNAAusgabeordner_slot();
    void BNAZusatzdatei_slot();
    void BNAReset_slot();
    void RechteMaustaste(CQTableView* atable, const QModelIndex& aindex);
    void comboJahr_slot();
    void comboBetrieb_slot();
    void comboNetzNummer_slot();
    void EntfernenEintrag();
    void BNAkontrol_slot();
    void ButtonDaten_slot();
    void ButtonKonvDaten_slot();
    void ButtonStatus_slot();
    void ZeigeCertifikat_slot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void melde_kritisch(const QString& text);
    void zeige_ordner_hinweis();
    void setze_netz(CGasBNANetz* netz);
    bool frage_verwerfen();
    void zeige_xml_bericht(QPointer<CGXmlBericht>& platz, const QString& titel, const char* xml_endung,
                           const char* html_endung);

    Ui_BNAGasKonvert fform;
    QString fstatusfehler;
    QPointer<CGXmlBericht> fantwortbericht;
    QPointer<CGXmlBericht> fdatenbericht;
    QPointer<CGXmlBericht> fkonvdatenbericht;
    QPointer<CGXmlBericht> fstatusbericht;
};

// The dialog behind a handle; null when it is gone.
CGasBNAKonvert* gib_gas_bna_dialog(CGasRInterface* handle);
// The module's dialog, made on first use with the main window as parent.
CGasBNAKonvert* gib_gas_bna_konvert();
