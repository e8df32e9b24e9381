#include "gas/model/cgasschluessel.h"

#include "sektor/csektordatensatz.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

namespace {

constexpr int kNichtGesetzt = 99999999;

struct SDruckstufe {
    int code;
    const char* text;
};

// Pressure-stage codes and their display texts.
const SDruckstufe kDruckstufen[] = {
    {0, "<= 0.025"}, {1, "> 0.025 <= 0.1"}, {2, "> 0.1 <= 1"}, {3, "> 1 <= 5"},
    {4, "> 5 <= 16"}, {5, "gr. 16"},       {9, "<= 5"},       {11, "ND"},
    {12, "MD"},      {13, "HD"},           {99, "Alle"},
};

const SDruckstufe* finde_druckstufe(int code)
{
    for (const SDruckstufe& stufe : kDruckstufen)
        if (stufe.code == code)
            return &stufe;
    return nullptr;
}

}  // namespace

CGasSchluessel::CGasSchluessel() = default;

CGasSchluessel::CGasSchluessel(int druckstufe, const CQString& evunummer, const CQString& netznummer, int jahr)
    : CBasisSchluessel(druckstufe, evunummer, netznummer, jahr)
{
}

CGasSchluessel::CGasSchluessel(const CBasisSchluessel& basis) : CBasisSchluessel(basis) {}

CGasSchluessel::CGasSchluessel(const CGasSchluessel& andere)
    : CBasisSchluessel(andere), fbeobachter(andere.fbeobachter)
{
}

CGasSchluessel& CGasSchluessel::operator=(const CGasSchluessel& andere)
{
    CBasisSchluessel::operator=(andere);
    fbeobachter = andere.fbeobachter;
    return *this;
}

CGasSchluessel& CGasSchluessel::operator=(const CBasisSchluessel& andere)
{
    CBasisSchluessel::operator=(andere);
    return *this;
}

CGasSchluessel::~CGasSchluessel() = default;

bool CGasSchluessel::ist_vollstaendig() const
{
    return CBasisSchluessel::ist_vollstaendig() && fnummer != kNichtGesetzt;
}

bool CGasSchluessel::operator<(const CGasSchluessel& andere) const
{
    if (fnummer != andere.fnummer)
        return andere.fnummer < fnummer;
    return CBasisSchluessel::operator<(andere);
}

bool CGasSchluessel::operator==(const CGasSchluessel& andere) const
{
    return fnummer == andere.fnummer && ftext == andere.ftext && ftext2 == andere.ftext2 &&
           fwert == andere.fwert && fbeobachter == andere.fbeobachter;
}

CQString CGasSchluessel::gib_druckstufe_text() const { return gib_gas_druckstufe_text(fnummer); }

CQString CGasSchluessel::gib_kz_druckstufe() const
{
    if (fnummer == kNichtGesetzt)
        return CQString();
    if (!finde_druckstufe(fnummer)) {
        protokolliere_meldung(E_WARNUNG, funktion_klasse(), "gib_kz_druckstufe",
                              CQString(QString("Unbekannte Druckstufe %1").arg(fnummer)));
        return CQString();
    }
    return CQString(QString::number(fnummer));
}

void CGasSchluessel::setze_druckstufe_kz(const CQString& kz)
{
    bool ok = false;
    const int code = kz.toInt(&ok);
    const bool dezimal = ok && kz == QString::number(code);
    fnummer = dezimal && finde_druckstufe(code) ? code : kNichtGesetzt;
}

void CGasSchluessel::benachrichtige_beobachter(bool gespeichert) const
{
    if (fbeobachter)
        fbeobachter->gespeichert_geaendert(gespeichert);
}

CQString gib_gas_druckstufe_text(int druckstufe)
{
    if (druckstufe == kNichtGesetzt)
        return CQString();
    const SDruckstufe* stufe = finde_druckstufe(druckstufe);
    return CQString(stufe ? stufe->text : "?pn?");
}

bool ist_gas_druckstufe(int druckstufe) { return finde_druckstufe(druckstufe) != nullptr; }

CQString gib_text_meldung() { return CQString(" Meldung"); }
