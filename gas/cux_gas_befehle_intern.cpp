#include "gas/cux_gas_befehle_intern.h"

#include "gas/cux_gas.h"

#include "gas/cgasthread.h"
#include "gas/gas_formular_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace gasbefehl {

QString tr(const char* text) { return QCoreApplication::translate("CUX_Gas", text); }

void info(const QString& text, const char* ort)
{
    if (ort)
        protokolliere_meldung(5, nullptr, CQString(ort), CQString(text));
    else
        CQCat::gib_instanz()->info(CQString(text));
}

void fehler(const QString& text, const char* ort)
{
    if (ort)
        protokolliere_meldung(2, nullptr, CQString(ort), CQString(text));
    else
        CQCat::gib_instanz()->error(CQString(text));
}

void hinweis(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel.isEmpty() ? QString(gib_programmname()) : titel, text,
                    QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(tr("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void kritisch(const QString& text) { melde_kritisch(gib_hauptwidget(), gib_programmname(), CQString(text)); }

bool frage_ja(const QString& text)
{
    QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
    QPushButton* ja = box.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(tr("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

void melde_datenbankfehler(const QString& text)
{
    fehler(text);
    zeige_protokollfenster();
    kritisch(text);
}

CWartecursor::CWartecursor() { setze_wartecursor(true); }
CWartecursor::~CWartecursor() { setze_wartecursor(false); }

CGasFormular* gib_formular_zu(const CUX_Gas& modul, const void* datensatz)
{
    if (!datensatz) return nullptr;
    for (QWidget* w : modul.gib_fensterwidgets()) {
        CGasFormular* form = als_gasformular(w);
        if (!form) continue;
        if (form->gib_netz() == datensatz || form->gib_stoerung() == datensatz ||
            form->gib_odorierung() == datensatz)
            return form;
    }
    return nullptr;
}

bool ist_in_bearbeitung(const CUX_Gas& modul, const void* datensatz)
{
    const CGasFormular* form = gib_formular_zu(modul, datensatz);
    return form && form->ist_in_bearbeitung();
}

}  // namespace gasbefehl

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_verbindung.h"

namespace gasbefehl {

bool pruefe_stoerungen_komplett()
{
    if (gib_gas_alles_einlesen()) return true;
    const int fehlend = CGasStoerung::zaehle_nicht_komplett_eingelesene();
    if (fehlend <= 0) return true;
    if (!frage_ja(tr("Für diese Aktion müssen alle Störungen komplett eingelesen werden.") + "\n" +
                  tr("Es müssen noch %1 Störungen eingelesen werden.").arg(fehlend) + "\n" +
                  tr("ACHTUNG: Das Einlesen kann jetzt länger dauern!") + "\n\n" +
                  tr("Sollen die Daten eingelesen werden ?")))
        return false;
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    if (!db) return true;
    CWartecursor cursor;
    for (CGasStoerung* stoerung : CGasStoerung::geladene_stoerungen()) {
        if (stoerung->ist_komplett_eingelesen()) continue;
        const CQString text = db->lese_stoerung_vollstaendig(*stoerung);
        if (!text.isEmpty()) fehler(text);
    }
    return true;
}

}  // namespace gasbefehl

#include "foundation/core/cfehler.h"
#include "gas/gas_befehl_dienste.h"

namespace gasbefehl {

bool kopiere_vorjahr(CUX_Gas& modul, const QString& titel, const char* logzeile, const char* fehlertext,
                     const std::function<void(int jahr)>& kopiere)
{
    modul.schliesse_alle_fenster();
    const auto& assistent = gib_gas_befehlsdienste().gas_assistent;
    if (!assistent) {
        melde_nicht_verfuegbar(titel);
        return false;
    }
    const SGasAssistentErgebnis wahl = assistent(modul.gib_qt_hauptfenster(), 103);
    if (!wahl.angenommen) return false;
    const int jahr = static_cast<int>(wahl.jahr);
    info(tr(logzeile).arg(jahr - 1).arg(jahr));
    try {
        kopiere(jahr);
    } catch (CFehlerBasis& f) {
        fehler(tr(fehlertext));
        f.melde(true);
    }
    modul.aktualisiere_fensterzustand();
    return true;
}

}  // namespace gasbefehl

namespace gasbefehl {

bool ist_aenderbar(const CUX_Gas& modul, const QString& titel, const void* datensatz, bool recht,
                   const QString& kein_datensatz, const QString& kein_recht, const QString& in_bearbeitung)
{
    const QString* grund = !datensatz ? &kein_datensatz
                           : !recht   ? &kein_recht
                           : ist_in_bearbeitung(modul, datensatz) ? &in_bearbeitung
                                                                  : nullptr;
    if (grund) hinweis(titel, *grund);
    return !grund;
}

}  // namespace gasbefehl
