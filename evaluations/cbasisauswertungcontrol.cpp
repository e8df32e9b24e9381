#include "evaluations/cbasisauswertungcontrol.h"

#include "foundation/steuer/cqcat.h"

#include <QThread>
#include <QTimer>

namespace {

constexpr int kUngesetzt = 99999999;

}  // namespace

CBasisAuswertungControl::CBasisAuswertungControl(QObject* eltern, const CQString&, const bool& automatisch)
    : QObject(eltern), fautomatisch(automatisch), fauswertungstyp(kUngesetzt)
{
    ftimer = new QTimer(this);
}

CBasisAuswertungControl::~CBasisAuswertungControl()
{
    delete ftimer;
}

void CBasisAuswertungControl::verbinde_signale()
{
    connect(ftimer, &QTimer::timeout, this, &CBasisAuswertungControl::slot_timer);
}

void CBasisAuswertungControl::setze_auswertung(CBasisAuswertungen* auswertung, int typ)
{
    fauswertung = auswertung;
    fauswertungstyp = typ;
}

bool CBasisAuswertungControl::starte_auswertung(const int&) { return true; }
void CBasisAuswertungControl::berechne_tabelle(const int&) {}
bool CBasisAuswertungControl::zeige_ergebnis(const int&) { return true; }
QObject* CBasisAuswertungControl::gib_presentation() { return nullptr; }
bool CBasisAuswertungControl::zeige_und_starte() { return true; }
bool CBasisAuswertungControl::starte_mit_optionen(const bool&, const bool&) { return true; }
void CBasisAuswertungControl::fenster_geschlossen() { emit auswertung_signal(-1); }
bool CBasisAuswertungControl::ist_presentation(QObject*) { return false; }
void CBasisAuswertungControl::thread_beendet() {}
void CBasisAuswertungControl::Starten(const int&) {}
void CBasisAuswertungControl::refresh_slot() {}
void CBasisAuswertungControl::auswertung_slot(int typ) { emit auswertung_signal(typ); }
void CBasisAuswertungControl::sortierewerte_slot(int) {}
void CBasisAuswertungControl::zeileaction_slot(int) {}
void CBasisAuswertungControl::awaction_slot() {}
void CBasisAuswertungControl::zeileRMB_slot(int) {}
void CBasisAuswertungControl::zeileMove_slot(int) {}
void CBasisAuswertungControl::zeilesetHG_slot(int) {}
void CBasisAuswertungControl::zeileBearbeitungAbgeschlossen_slot(int) {}
void CBasisAuswertungControl::slot_timer() {}
void CBasisAuswertungControl::starte_rechnung(const CQString&, const int&, const FThreadErzeuger&) {}

void CBasisAuswertungControl::protokolliere_ausnahme(const CQString& text, int zeile)
{
    CQCat("Orvesta.CBasisAuswertungControl")
        .error(CQString(QStringLiteral("Ausnahme: %1. Line %2").arg(text).arg(zeile)));
}
