// The transfer of one BNetzA combination (report year, operator number, net
// area): its status, control-number, proxy, network-assignment and control
// files, the upload, status query and reset through bna_sender and the
// reports of the combination. The transfer dialog derives from it and
// mirrors its widgets into the members below.
#pragma once

#include "evaluations/reports/cgxmlbericht.h"
#include "foundation/steuer/cqstring.h"
#include "zevav/bna/cbnauebertragung.h"
#include "zevav/bna/cprinterface.h"

#include <QPointer>
#include <QWidget>
#include <QString>

#include <functional>
#include <memory>

// The upload start: runs bna_sender with the control file's full path and
// "-" as arguments and hands it the control number on standard input;
// waits for its end and then calls werte_bna_antwort_aus(handle) unless
// the tool wrote no protocol. False when the tool did not run or
// failed.
using FBNASenderStart = std::function<bool(QWidget* eltern, const CQString& ausgabeordner,
                                           const CQString& protokolldatei, const CQString& steuerdatei,
                                           const CQString& kontrollnummer, CPRInterface* handle)>;
// Returns the previous start; an empty one means bna_sender is not there.
FBNASenderStart setze_bna_sender_start(FBNASenderStart start);

// The answer evaluation of the transfer behind the handle (nothing for a
// handle without one).
void werte_bna_antwort_aus(CPRInterface* handle);

constexpr int BNA_AKTION_SENDEN = 0;
constexpr int BNA_AKTION_STATUS = 1;
constexpr int BNA_AKTION_RESET = 2;

class CBNAUebertrager : public CBNAUebertragung {
public:
    explicit CBNAUebertrager(QWidget* eltern = nullptr);
    ~CBNAUebertrager() override;

    // ---- what the dialog's widgets hold ----
    // Plain text of the control-number field.
    CQString fkontrollnummer;
    // "Testoption" and "Verbose".
    bool ftest_option = false;
    bool fverbose = false;
    // The dialog initialises: the control-number field's changes are not stored.
    bool ffuellen = false;
    // The network data came from an assignment file that gave a network.
    bool fnetzkonfiguration_geladen = false;

    // ---- the dialog's side ----
    // Critical message (default: a message box with the program name as title).
    std::function<void(const QString& text)> fmelde_fehler;
    // Yes/no question, "Nein" the default (default: a message box).
    std::function<bool(const QString& text)> ffrage;
    // Shows the status values in the dialog's fields.
    std::function<void()> fzeige_statuswerte;
    // Sets the control-number field (the dialog then calls BNAkontrol_slot).
    std::function<void(const QString& text)> fsetze_kontrollfeld;
    // Refreshes buttons and status line.
    std::function<void()> faktualisiere_status;

    // ---- files of the combination ----
    // Writes the status file in full or not at all; false when not written
    // (message box on the GUI thread only, always logged).
    bool schreibe_statusdatei() override;
    void aktualisiere_status() override;
    void lese_statusdatei();
    bool schreibe_proxydatei();
    void schreibe_kontrollnummer(const CQString& betriebsnummer, const CQString& kontrollnummer);
    void lese_kontrollnummer();
    void schreibe_netzdatei();
    void BNAkontrol_slot();

    // ---- upload, status query and reset ----
    void BNASend_slot();
    void BNAStatus_slot();
    void BNAReset_slot();
    void starte_uebertragung(int aktion);
    void werte_antwort_aus();
    // Writes "bna_sender.steuer" for the action; false (message given) when not written.
    bool schreibe_steuerdatei(int aktion);
    CPRInterface* gib_interface() const { return finterface.get(); }
    CGXmlBericht* gib_antwortbericht() const { return fantwortbericht.data(); }

    // ---- reports ----
    void ButtonDaten_slot();
    void ButtonKonvDaten_slot();
    void ButtonStatus_slot();
    void ZeigeCertifikat_slot();
    // Joins network and interruption file into "_bnadaten.xml"; false
    // (message given) when the output cannot be written.
    bool vereinige_bna_daten();
    // "https://" + Host + Subpath + SOAP of the BNetzA settings.
    static QString gib_zertifikatsadresse();
    CGXmlBericht* gib_datenbericht() const { return fdatenbericht.data(); }
    CGXmlBericht* gib_konvdatenbericht() const { return fkonvdatenbericht.data(); }
    CGXmlBericht* gib_statusbericht() const { return fstatusbericht.data(); }

protected:
    QWidget* feltern = nullptr;

private:
    void melde_schreibfehler(const QString& datei);
    void zeige_statuswerte();
    void zeige_xml_bericht(QPointer<CGXmlBericht>& platz, const QString& titel, const QString& xml_endung,
                           const QString& html_endung);
    // Restores the transaction number and date of before the run when no
    // answer replaced them.
    void stelle_fruehere_werte_her();

    std::unique_ptr<CPRInterface> finterface;
    QPointer<CGXmlBericht> fantwortbericht;
    QPointer<CGXmlBericht> fdatenbericht;
    QPointer<CGXmlBericht> fkonvdatenbericht;
    QPointer<CGXmlBericht> fstatusbericht;
    // State of the running action.
    bool flaeuft = false;
    bool fantwort_gelesen = false;
    CQString ffruehere_transaktionsnummer;
    CQString ffruehere_datum;
};
