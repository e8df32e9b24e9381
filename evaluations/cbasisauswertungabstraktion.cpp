#include "evaluations/cbasisauswertungabstraktion.h"

#include "evaluations/cbasisauswertungen.h"

CBasisAuswertungAbstraktion::CBasisAuswertungAbstraktion() : QObject(nullptr), fmodell(nullptr, CQString()) {}

CBasisAuswertungAbstraktion::~CBasisAuswertungAbstraktion() = default;

void CBasisAuswertungAbstraktion::setze_auswertung(CBasisAuswertungen* auswertung) { fauswertung = auswertung; }

bool CBasisAuswertungAbstraktion::fuelle_modell(const int&) { return false; }

void CBasisAuswertungAbstraktion::uebertrage_in_tabelle(QTableWidget*) {}

void CBasisAuswertungAbstraktion::sortiere(int) {}

void CBasisAuswertungAbstraktion::sortiere(int, bool) {}

CQString& CBasisAuswertungAbstraktion::gib_html(CQString& out, const bool&) { return out; }

QString CBasisAuswertungAbstraktion::gib_csv_text(const CQString&) { return QString(); }

CQString CBasisAuswertungAbstraktion::gib_auswertungsname(int) { return CQString("?name BasisAuswertungAbstraktion?"); }

void CBasisAuswertungAbstraktion::schreibe_kopfblock(const CQString&, CQExcel*, QTextStream*) {}

CQString& CBasisAuswertungAbstraktion::exportiere(CQString& fehlertext, const bool&, const CQString&, const CQString&,
                                                  const CQString&, const CQString&, const bool&)
{
    fehlertext = CQString();
    return fehlertext;
}
