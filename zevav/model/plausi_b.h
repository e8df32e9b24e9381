// What the rule groups of the scheme B/OB/I check share: the values the
// frame computes once per run and the reporting of a rule.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/vu_auswahl.h"

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

#include <memory>

class CInfoBasis;
class CStoerung;
class CVersorgungsstufen;

struct SPlausiB {
    SPlausiB(CStoerung& s, CQString& t, bool e) : stoerung(s), text(t), mit_netzpruefung(e) {}

    CStoerung& stoerung;
    CQString& text;
    const bool mit_netzpruefung;

    // The linked network record (never null while rules run) and the
    // network record basis of the fault's key (may be empty).
    CGGDatensatzBasis* netz = nullptr;
    CNetzZeiger netz_basis;

    bool ab_2006 = false;
    bool ab_2012 = false;
    bool modusregel = false;
    bool ab_2020 = false;
    bool niederspannung_schluessel = false;
    QString anlassgruppen_text;

    bool ergebnis = true;
    // Cleared as soon as the stage loop meets a VDN-relevant stage.
    bool keine_relevante_stufe = true;

    // The rule's message with %1, %2 ... filled in one pass.
    static QString regel(int art, const char* code, const QStringList& werte = {}, bool mit_zeilenende = true,
                         bool mit_code = true)
    {
        return fuelle_platzhalter(CStoerungen::gib_regel(art, code, mit_zeilenende, mit_code), werte);
    }
    // A fault-level rule: appends the message and clears the result.
    void melde(int art, const char* code, const QStringList& werte = {}, bool mit_zeilenende = true,
               bool mit_code = true)
    {
        text += regel(art, code, werte, mit_zeilenende, mit_code);
        ergebnis = false;
    }
    // A stage rule: appends the message and clears the stage's flag.
    void melde_stufe(bool& stufe_ok, int art, const char* code, const QStringList& werte = {},
                     bool mit_zeilenende = true, bool mit_code = true)
    {
        text += regel(art, code, werte, mit_zeilenende, mit_code);
        stufe_ok = false;
    }

    // The stage that comes first by begin, then end (stored order for equal
    // times); null without stages.
    CVersorgungsstufen* erste_stufe = nullptr;

    // The network's medium-voltage limit as the stage rules name it, taken
    // at its first use in the run (the network does not change meanwhile).
    const QString& ms_obergrenze()
    {
        if (!fms_obergrenze_da) {
            fms_obergrenze = netz->gib_ms_obergrenze_text(true);
            fms_obergrenze_da = true;
        }
        return fms_obergrenze;
    }

    // The places of the fault's stages, found at their first use in the run
    // (the rules change no stage's times).
    const vu_auswahl::CStufenplaetze& stufenplaetze()
    {
        if (!fstufenplaetze) fstufenplaetze = std::make_unique<vu_auswahl::CStufenplaetze>(stoerung);
        return *fstufenplaetze;
    }

    // The text of a stage number; the last one is kept (the stage rules of
    // one stage ask for the same number in turn).
    const QString& nummer_text(unsigned nummer)
    {
        if (fnummer_text.isNull() || fnummer != nummer) {
            fnummer = nummer;
            fnummer_text = QString::number(nummer);
        }
        return fnummer_text;
    }

    // anlassgruppen_text as the one value of a message, made once.
    const QStringList& anlassgruppen()
    {
        if (fanlassgruppen.size() != 1 || fanlassgruppen.front() != anlassgruppen_text)
            fanlassgruppen = QStringList{anlassgruppen_text};
        return fanlassgruppen;
    }

    // The built-in outage-type and cause catalogues, looked up at their
    // first use in the run (their entries are read as they are).
    const CInfoBasis& ausfallarten();
    const CInfoBasis& ursachen();

private:
    bool fms_obergrenze_da = false;
    QString fms_obergrenze;
    unsigned fnummer = 0;
    QString fnummer_text;
    QStringList fanlassgruppen;
    const CInfoBasis* fausfallarten = nullptr;
    const CInfoBasis* fursachen = nullptr;
    std::unique_ptr<vu_auswahl::CStufenplaetze> fstufenplaetze;
};

// Fault-level rules before the stage loop.
void pruefe_b_katalog_und_schluessel(SPlausiB& p);
void pruefe_b_beginn_ns_anlass_energie(SPlausiB& p);
// Stage rules, in this order; a broken rule clears stufe_ok.
void pruefe_b_stufe_leistung_energie_kunden(SPlausiB& p, CVersorgungsstufen& stufe, bool& stufe_ok);
void pruefe_b_stufe_zeiten_unterbrechung(SPlausiB& p, CVersorgungsstufen& stufe, bool& stufe_ok);
void pruefe_b_stufe_wertgruppen(SPlausiB& p, CVersorgungsstufen& stufe, bool& stufe_ok);
void pruefe_b_stufe_reihenfolge_oe_abschluss(SPlausiB& p, CVersorgungsstufen& stufe, bool& stufe_ok);
// The rules after the stage loop, the fault-location loop and the closing
// rules (including the "G0," removal and the scheme-I voltage-dip rules).
void pruefe_b_nach_stufen(SPlausiB& p);
