#include "gas/evaluations/cgasauswertlistenaktionen.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/guihilfen.h"
#include "gas/cux_gas.h"
#include "gas/evaluations/cgasstoeliste_spalten.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace {

constexpr int kSparteGas = 1;

QString tr(const char* text) { return QCoreApplication::translate("CGasAuswertListenaktionen", text); }

SGasListenaktionenAnbindung& anbindung()
{
    static SGasListenaktionenAnbindung a;
    return a;
}

bool frage(const CQString& text)
{
    if (anbindung().frage) return anbindung().frage(gib_programmname(), text);
    return frage_ja_nein(gib_hauptwidget(), QMessageBox::Question, gib_programmname(), text);
}

void melde_fehler(const CQString& text)
{
    if (anbindung().melde_fehler) {
        anbindung().melde_fehler(gib_programmname(), text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, gib_programmname(), text, QMessageBox::Ok, gib_hauptwidget());
    box.exec();
}

void zeige_status(const QString& text)
{
    if (QStatusBar* leiste = gib_statusleiste()) leiste->showMessage(text);
}

void leere_status()
{
    if (QStatusBar* leiste = gib_statusleiste()) leiste->clearMessage();
}

}  // namespace

void setze_gas_listenaktionen_anbindung(const SGasListenaktionenAnbindung& a) { anbindung() = a; }
const SGasListenaktionenAnbindung& gib_gas_listenaktionen_anbindung() { return anbindung(); }

void CGasAuswertListenaktionen::loesche_markierte(int wert, const FindeStoerung& finde, const LoescheStoerung& loesche)
{
    if (wert < 0) {
        if (floeschstatus == 0) {
            const CQString text(tr("%1 markierte Gas-Störungen löschen?").arg(-wert) + QLatin1Char('\n') +
                                tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!"));
            if (frage(text)) {
                floeschstatus = 1;
                ffehleranzahl = 0;
                setze_wartecursor(true);
            } else {
                floeschstatus = 2;
            }
            return;
        }
        const bool gelaufen = floeschstatus == 1;
        floeschstatus = 0;
        if (gelaufen) {
            if (CUX_Gas* modul = gib_gas_modul()) modul->aktualisiere_datenbaum();
        }
        setze_wartecursor(false);
        leere_status();
        if (gelaufen && ffehleranzahl >= 1) {
            zeige_protokollfenster();
            melde_fehler(CQString(tr("%1 Fehler beim Löschen der Gas-Störungen").arg(ffehleranzahl)));
        }
        return;
    }
    if (floeschstatus != 1) return;
    CGasStoerung* st = finde ? finde(wert) : nullptr;
    if (!st) {
        signalton();
        return;
    }
    const CQString name = st->gib_name();
    if (!st->hat_schreibrecht()) {
        CQCat::gib_instanz()->warn(CQString(tr("Löschen Gas-Störung '%1': keine Rechte").arg(name)));
        ++ffehleranzahl;
        return;
    }
    if (!st->ist_schreibgeschuetzt()) {
        CQCat::gib_instanz()->error(CQString(tr("Löschen Gas-Störung '%1': wird gerade bearbeitet").arg(name)));
        ++ffehleranzahl;
        return;
    }
    zeige_status(tr("Lösche Gas-Störung '%1'").arg(name));
    schliesse_formular(st);
    if (loesche) loesche(st);
}

void CGasAuswertListenaktionen::oeffne(CGasStoerung* stoerung)
{
    CUX_Gas* modul = gib_gas_modul();
    if (!stoerung || !modul) {
        signalton();
        return;
    }
    modul->zeige_stoerung(stoerung, false, false);
}

bool CGasAuswertListenaktionen::loesche_ueber_modul(CGasStoerung* stoerung)
{
    CUX_Gas* modul = gib_gas_modul();
    return modul && modul->loesche_stoerung(stoerung);
}

void CGasAuswertListenaktionen::schliesse_formular(CGasStoerung* stoerung)
{
    QMdiArea* bereich = gib_mdi_bereich();
    if (!bereich || !stoerung) return;
    for (QMdiSubWindow* fenster : bereich->subWindowList()) {
        auto* formular = qobject_cast<CGasStoerungErfassungWidget*>(fenster->widget());
        if (!formular || formular->gib_stoerung() != stoerung) continue;
        fenster->close();
        delete formular;
        return;
    }
}

CQString CGasAuswertListenaktionen::gib_text_loeschen() { return CQString(tr("Lösche markierte Störung(en)")); }

CQString CGasAuswertListenaktionen::gib_ueberschrift(int methode, int spalte)
{
    const QString datei = gib_spaltenueberschrift(kSparteGas, methode, spalte);
    if (!datei.isEmpty()) return CQString(datei);
    return gib_gas_stoeliste_ueberschrift(spalte, false);
}

CQString CGasAuswertListenaktionen::gib_exportkennung(int spalte)
{
    if (spalte >= gas_stoeliste_statusspalte || spalte < 0) return CQString();
    return CGasmisc::gib_spaltentag(static_cast<unsigned>(spalte));
}

SGasZeilenidentitaet CGasAuswertListenaktionen::lies_zeile(const std::vector<int>& kennungen,
                                                           const std::function<CQString(int)>& text,
                                                           const CQString& evu, int jahr)
{
    SGasZeilenidentitaet z;
    z.evu = evu;
    z.jahr = jahr;
    for (size_t i = 0; i < kennungen.size(); ++i) {
        switch (kennungen[i]) {
        case 1: z.evu = text(static_cast<int>(i)); break;
        case 2: z.jahr = QString(text(static_cast<int>(i))).toInt(); break;
        case 5: z.netznr = text(static_cast<int>(i)); break;
        case 6: z.nummer = text(static_cast<int>(i)); break;
        default: break;
        }
    }
    return z;
}
