// Upload, status query and reset of a combination through bna_sender.
#include "zevav/bna/cbnauebertrager.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_statusdateien.h"
#include "zevav/bna/bnastructureparser.h"

#include "evaluations/reports/cgxmlbericht.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

namespace {

QString tr_bna(const char* text) { return QCoreApplication::translate("CBNANeuKonvert", text); }

FBNASenderStart& bna_sender_start()
{
    static FBNASenderStart start;
    return start;
}

}  // namespace

FBNASenderStart setze_bna_sender_start(FBNASenderStart start)
{
    FBNASenderStart vorher = std::move(bna_sender_start());
    bna_sender_start() = std::move(start);
    return vorher;
}

CBNAUebertrager::CBNAUebertrager(QWidget* eltern) : feltern(eltern), finterface(new CPRInterface(this)) {}

void werte_bna_antwort_aus(CPRInterface* handle)
{
    if (handle == nullptr) return;
    if (auto* u = dynamic_cast<CBNAUebertrager*>(handle->fowner)) u->werte_antwort_aus();
}

CBNAUebertrager::~CBNAUebertrager()
{
    delete fantwortbericht.data();
    delete fdatenbericht.data();
    delete fkonvdatenbericht.data();
    delete fstatusbericht.data();
}

void CBNAUebertrager::zeige_statuswerte()
{
    if (fzeige_statuswerte) fzeige_statuswerte();
}

namespace {

// The question before data sent earlier are dropped; true for "Ja".
bool bestaetige(CBNAUebertrager& u, QWidget* eltern, bool mit_ton)
{
    if (u.ftransaktionsnummer.isEmpty()) return true;
    if (mit_ton) signalton();
    const QString text =
        QCoreApplication::translate("CBNANeuKonvert",
                                    "Für das Jahr '%1', die Betriebsnummer '%2' und den Netzbereich '%3' wurden am %4 "
                                    "bereits Daten an die Bundesnetzagentur übertragen.")
            .arg(u.fjahr, u.fbetriebsnummer, u.fnetzbereich, u.fbna_datum) +
        QStringLiteral("\n") +
        QCoreApplication::translate("CBNANeuKonvert", "Die bereits zur BNetzA übertragenen Daten werden verworfen!");
    if (u.ffrage) return u.ffrage(text);
    QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(QCoreApplication::translate("CBNANeuKonvert", "Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QCoreApplication::translate("CBNANeuKonvert", "Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

}  // namespace

void CBNAUebertrager::BNASend_slot()
{
    if (!bestaetige(*this, feltern, false)) return;
    starte_uebertragung(BNA_AKTION_SENDEN);
}

void CBNAUebertrager::BNAStatus_slot()
{
    if (ftransaktionsnummer.isEmpty()) return;
    starte_uebertragung(BNA_AKTION_STATUS);
}

void CBNAUebertrager::BNAReset_slot()
{
    if (!bestaetige(*this, feltern, true)) return;
    starte_uebertragung(BNA_AKTION_RESET);
}

bool CBNAUebertrager::schreibe_steuerdatei(int aktion)
{
    const CQString ordner = gib_bna_ausgabeordner();
    const CQString datei = gib_bna_pfad(ordner, CQString("bna_sender.steuer"));
    QList<QPair<QString, QString>> zeilen{{QStringLiteral("berichtsJahrBT"), fjahr},
                                          {QStringLiteral("betriebsNummerBT"), fbetriebsnummer},
                                          {QStringLiteral("netznummerBT"), fnetzbereich}};
    if (aktion == BNA_AKTION_STATUS)
        zeilen.append({QStringLiteral("transaktionsNummer"), ftransaktionsnummer});
    else if (aktion == BNA_AKTION_RESET)
        zeilen.append({QStringLiteral("anzahlUntGesamtBT"), QStringLiteral("-1")});
    else
        zeilen.append({QStringLiteral("anzahlUntGesamtBT"), fanzahl_unt_gesamt});
    zeilen.append({QStringLiteral("working_dir"), ordner + QLatin1Char('/')});
    if (ftest_option) zeilen.append({QStringLiteral("tranArtBT"), QStringLiteral("TestAkzeptiert")});
    if (fverbose) zeilen.append({QStringLiteral("bverbose"), QStringLiteral("1")});
    QString fehler;
    if (ordner.isEmpty() || gib_kombinationsdatei(CQString("_status.conf")).isEmpty() || !schreibe_bna_schluesseldatei(datei, zeilen, true, fehler)) {
        melde_schreibfehler(datei.isEmpty() ? QStringLiteral("bna_sender.steuer") : QString(datei));
        return false;
    }
    return true;
}

void CBNAUebertrager::stelle_fruehere_werte_her()
{
    ftransaktionsnummer = ffruehere_transaktionsnummer;
    fbna_datum = ffruehere_datum;
}

void CBNAUebertrager::starte_uebertragung(int aktion)
{
    if (fkontrollnummer.isEmpty()) {
        const QString text = tr_bna("Bitte geben Sie ihre BNA-Kontrollnummer ein!");
        if (fmelde_fehler)
            fmelde_fehler(text);
        else
            QMessageBox::critical(feltern, gib_programmname(), text, QMessageBox::Ok);
        return;
    }
    CQString grund;
    if (gib_kombinationsdatei(CQString("_status.conf"), &grund).isEmpty()) {
        melde_schreibfehler(grund);
        return;
    }
    if (!schreibe_proxydatei()) return;
    const CQString ordner = gib_bna_ausgabeordner();
    const QString proxydatei = gib_bna_pfad(ordner, CQString("proxy.conf"));
    const QString steuerdatei = gib_bna_pfad(ordner, CQString("bna_sender.steuer"));

    // The earlier transaction stays known until an answer replaces it.
    ffruehere_transaktionsnummer = ftransaktionsnummer;
    ffruehere_datum = fbna_datum;
    if (aktion != BNA_AKTION_STATUS) fbna_datum.clear();
    fbna_status.clear();
    zeige_statuswerte();
    schreibe_statusdatei();
    aktualisiere_status();

    if (!schreibe_steuerdatei(aktion)) {
        entferne_einfache_datei(proxydatei);
        stelle_fruehere_werte_her();
        schreibe_statusdatei();
        zeige_statuswerte();
        return;
    }
    // An answer left by an earlier run is never taken for this run's.
    entferne_einfache_datei(ordner + QStringLiteral("/Webclient_Response.xml"));
    FBNASenderStart start = bna_sender_start();
    flaeuft = true;
    fantwort_gelesen = false;
    if (!start) {
        const QString text = tr_bna("Das Übertragungsprogramm bna_sender ist nicht vorhanden.");
        CQCat::gib_instanz()->error(CQString(text));
        if (fmelde_fehler)
            fmelde_fehler(text);
        else
            QMessageBox::critical(feltern, gib_programmname(), text, QMessageBox::Ok);
    } else {
        start(feltern, ordner, CQString(".bna_sender.html"), CQString("bna_sender.steuer"), fkontrollnummer,
              finterface.get());
    }
    flaeuft = false;
    // The files with the proxy password and the run's data go with the run.
    entferne_einfache_datei(steuerdatei);
    entferne_einfache_datei(proxydatei);
    if (!fantwort_gelesen) {
        // No answer: the earlier transaction number and date are kept.
        stelle_fruehere_werte_her();
        schreibe_statusdatei();
        zeige_statuswerte();
        aktualisiere_status();
    }
}

void CBNAUebertrager::werte_antwort_aus()
{
    const CQString ordner = gib_bna_ausgabeordner();
    const QString antwort = ordner + QStringLiteral("/Webclient_Response.xml");
    if (!QFile::exists(antwort)) {
        aktualisiere_status();
        return;
    }
    BNAStructureParser leser;
    CQString funktion;
    if (leser.lese_datei(CQString(antwort))) {
        const CQString frueher = flaeuft ? ffruehere_transaktionsnummer : ftransaktionsnummer;
        const CQString frueheres_datum = flaeuft ? ffruehere_datum : fbna_datum;
        lese_statusdatei();
        if (ftransaktionsnummer.isEmpty()) ftransaktionsnummer = leser.gib_transaktionsnummer();
        if (ftransaktionsnummer.isEmpty()) {
            // The answer carries no new number: the earlier one stays.
            ftransaktionsnummer = frueher;
            if (fbna_datum.isEmpty()) fbna_datum = frueheres_datum;
            schreibe_statusdatei();
        }
        fantwort_gelesen = true;
        zeige_statuswerte();
        funktion = leser.gib_funktion();
    }
    const QString xsl = suche_support_datei(QStringLiteral("bna_sender.xsl"), true, true);
    QString titel = QStringLiteral("BNetzA Webclient");
    if (funktion == QLatin1String("ErgebnisVorPruefung"))
        titel = QStringLiteral("Bericht Statusabfrage bei BNetzA");
    else if (funktion == QLatin1String("DatenSenden"))
        titel = QStringLiteral("Bericht Datenübertragung an die BNetzA");
    else if (funktion == QLatin1String("DatenInvalidieren"))
        titel = QStringLiteral("Bericht Dateninvalidierung bei BNetzA");
    delete fantwortbericht.data();
    fantwortbericht = new CGXmlBericht(feltern, CQString(titel));
    fantwortbericht->setze_ausgabeverzeichnis(ordner);
    fantwortbericht->setze_htmldatei(CQString(ordner + QStringLiteral("/.BNA_Response.html")));
    fantwortbericht->zeige_bericht(CQString(xsl), CQString(antwort), false);
    aktualisiere_status();
}
