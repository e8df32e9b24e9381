// What the rule groups of the scheme A/OA check share: the values the frame
// computes once per run and the reporting of a rule.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

class CEingabeInterface;
class CStoerung;
class CVersorgungsstufen;

struct SPlausiA {
    SPlausiA(CStoerung& s, CQString& t, bool e) : stoerung(s), text(t), mit_netzpruefung(e) {}

    CStoerung& stoerung;
    CQString& text;
    const bool mit_netzpruefung;

    // The linked network record (never null while rules run) and the
    // network record basis of the fault's key (may be empty).
    CGGDatensatzBasis* netz = nullptr;
    CNetzZeiger netz_basis;

    // 0 "A" or 2 "OA".
    int modus = 0;
    unsigned kunde = 0;
    bool ab_2006 = false;
    bool modusregel = false;
    bool ab_2014 = false;
    bool ab_2020 = false;
    bool niederspannung_schluessel = false;
    bool netzart_pflicht = false;
    QString anlassgruppen_text;
    QString anlass_text;
    // Cause groups of the first cause.
    bool anlass_geplant = false;
    bool anlass_rueckwirkung = false;

    bool ergebnis = true;

    // A fault-level rule: appends the message (placeholders filled in one
    // pass) and clears the result.
    void melde(int art, const char* code, const QStringList& werte = {}, bool mit_zeilenende = true,
               bool mit_code = true);
    // A stage rule: the same, and the stage's OK flag is cleared.
    void melde_stufe(CVersorgungsstufen& stufe, int art, const char* code, const QStringList& werte = {},
                     bool mit_zeilenende = true, bool mit_code = true);
};

// The stage loop.
void pruefe_a_stufen(SPlausiA& p);
// The fault-location rules.
void pruefe_a_fehlerorte(SPlausiA& p);

// Marks an entry field required (pflicht) and lifts its lock, or locks it
// and lifts the requirement, each under its own reason; no field: nothing.
void markiere_pflichtfeld(CEingabeInterface* feld, bool pflicht, unsigned pflicht_grund, unsigned sperr_grund);
