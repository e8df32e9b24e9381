#include "gas/evaluations/cgasauswertloeschlauf.h"

#include "gas/cux_gas.h"
#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QMessageBox>

SGasLoeschlaufDienste gib_gas_loeschlauf_standarddienste()
{
    SGasLoeschlaufDienste d;
    d.frage = [](const CQString& text) {
        const SGasListenaktionenAnbindung& a = gib_gas_listenaktionen_anbindung();
        if (a.frage) return a.frage(gib_programmname(), text);
        return frage_ja_nein(gib_hauptwidget(), QMessageBox::Question, gib_programmname(), text);
    };
    d.sperrinhaber = [](const CGasStoerung& s) {
        CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
        if (!db || s.gib_id() < 0) return CQString();
        return db->ist_stoerung_gelockt(static_cast<unsigned>(s.gib_id()));
    };
    d.schliesse_formular = &CGasAuswertListenaktionen::schliesse_formular;
    d.loesche = &CGasAuswertListenaktionen::loesche_ueber_modul;
    d.baue_baum = [] {
        if (CUX_Gas* modul = gib_gas_modul()) modul->aktualisiere_datenbaum();
    };
    d.melde_fehler = [](const CQString& titel, const CQString& text) {
        zeige_protokollfenster();
        const SGasListenaktionenAnbindung& a = gib_gas_listenaktionen_anbindung();
        if (a.melde_fehler)
            a.melde_fehler(titel, text);
        else
            melde_kritisch(gib_hauptwidget(), titel, text);
    };
    d.signalton = [] { signalton(); };
    return d;
}

EGasLoeschpruefung pruefe_gas_loeschen(const CGasStoerung& stoerung, const CQString& sperrinhaber)
{
    if (!stoerung.hat_schreibrecht()) return EGasLoeschpruefung::keine_rechte;
    if (stoerung.hat_schreibberechtigung() || stoerung.gib_bool(e_gs_b_lock) || !sperrinhaber.isEmpty())
        return EGasLoeschpruefung::in_bearbeitung;
    return EGasLoeschpruefung::erlaubt;
}

void gas_loeschlauf_schritt(int wert, int& zustand, int& fehler, const std::function<CGasStoerung*(int zeile)>& finde,
                            const SGasLoeschlaufDienste& d, const char* kontext)
{
    auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    if (wert < 0) {
        if (zustand == 0) {
            const QString text = tr("%1 markierte Gas-Störungen löschen?").arg(-wert) + QLatin1Char('\n') +
                                 tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!");
            if (d.frage && d.frage(CQString(text))) {
                zustand = 1;
                fehler = 0;
                setze_wartecursor(true);
            } else {
                zustand = 2;
            }
            return;
        }
        const bool gelaufen = zustand == 1;
        zustand = 0;
        if (gelaufen && d.baue_baum) d.baue_baum();
        setze_wartecursor(false);
        zeige_statusmeldung(CQString(), 0);
        if (gelaufen && fehler >= 1 && d.melde_fehler)
            d.melde_fehler(gib_programmname(), CQString(tr("%1 Fehler beim Löschen der Gas-Störungen").arg(fehler)));
        return;
    }
    if (zustand != 1) return;
    CGasStoerung* s = finde ? finde(wert) : nullptr;
    if (!s) {
        if (d.signalton) d.signalton();
        return;
    }
    const CQString name = s->gib_name();
    CQCat* cat = CQCat::gib_instanz();
    const CQString inhaber = d.sperrinhaber ? d.sperrinhaber(*s) : CQString();
    switch (pruefe_gas_loeschen(*s, inhaber)) {
    case EGasLoeschpruefung::keine_rechte:
        cat->warn(CQString(tr("Löschen Gas-Störung '%1': keine Rechte").arg(name)));
        ++fehler;
        return;
    case EGasLoeschpruefung::in_bearbeitung:
        cat->error(CQString(tr("Löschen Gas-Störung '%1': wird gerade bearbeitet").arg(name)));
        ++fehler;
        return;
    case EGasLoeschpruefung::erlaubt:
        break;
    }
    zeige_statusmeldung(CQString(tr("Lösche Gas-Störung '%1'").arg(name)), 0);
    if (d.schliesse_formular) d.schliesse_formular(s);
    if (d.loesche) d.loesche(s);
}
