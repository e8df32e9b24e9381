#include "gas/model/cgasmisc.h"

#include "gas/model/registrierung_gas.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CGasmisc", text); }

struct SDruckstufe {
    int code;
    const char* text;
    bool mit_bar;
};

// The pressure stages with their display texts.
const SDruckstufe druckstufen[] = {
    {0, "<= 0.025", true},     {1, "> 0.025 <= 0.1", true}, {2, "> 0.1 <= 1", true}, {3, "> 1 <= 5", true},
    {4, "> 5 <= 16", true},    {5, "gr. 16", true},         {9, "<= 5", true},       {11, "ND", false},
    {12, "MD", false},         {13, "HD", false},
};

const SDruckstufe* finde_druckstufe(int code)
{
    for (const auto& stufe : druckstufen)
        if (stufe.code == code) return &stufe;
    return nullptr;
}

}  // namespace

CQString CGasmisc::gib_druckstufe_text(int code, bool mit_einheit, bool alle_leer)
{
    if (code == 99) return alle_leer ? CQString() : CQString(tr("Alle"));
    if (code == 99999999) return CQString();
    const SDruckstufe* stufe = finde_druckstufe(code);
    if (!stufe) return CQString("?pn?");
    QString text = QString::fromUtf8(stufe->text);
    if (mit_einheit && stufe->mit_bar) text += QStringLiteral(" bar");
    return CQString(text);
}

CQString CGasmisc::gib_kz_druckstufe(int code)
{
    if (code == 99999999) return CQString();
    if (code == 99 || finde_druckstufe(code)) return CQString(QString::number(code));
    protokolliere_meldung(E_WARNUNG, nullptr, CQString("gib_kz_druckstufe"),
                          CQString(tr("Druckstufe: Aufzaehlungstyp nicht beruecksichigt")));
    return CQString();
}

int CGasmisc::gib_druckstufe_aus_kz(const CQString& text)
{
    bool ok = false;
    const int code = text.toInt(&ok);
    // Only the plain code texts: no sign, blanks or leading zeros.
    if (!ok || text != QString::number(code)) return 99999999;
    if (code == 99 || finde_druckstufe(code)) return code;
    return 99999999;
}

int CGasmisc::gib_formular_startjahr(const CQString& formular)
{
    return formular == QLatin1String("DVGW G 410 (A)") ? 2011 : 0;
}

CQString CGasmisc::gib_plausi_klassen_name(int klasse)
{
    switch (klasse) {
    case 0: return CQString(tr("BNetzA"));
    case 1: return CQString(ist_oesterreich_variante() ? tr("ÖVGW") : tr("DVGW"));
    case 2: return CQString(gib_ovmisc_kundenversion() == 25 ? tr("Statistik") : tr("Meldung"));
    case 3: return CQString(tr("EVU"));
    case 4: return CQString(tr("Statistik"));
    default: return CQString(tr("?pn?"));
    }
}

CQString CGasmisc::gib_erfassungsschema_text(unsigned schema)
{
    if (schema == 0) return CQString(tr("Gas Schema A"));
    if (schema == 1) return CQString(tr("Gas Schema B"));
    if (schema == 99999999u) return CQString(tr("keine Angabe"));
    return CQString(tr("?"));
}

std::vector<int> gib_plausi_klassen()
{
    std::vector<int> klassen;
    const QStringList teile = gib_sv_gas_plausi_classes().gib_qwert().split(QLatin1Char(';'));
    for (const QString& teil : teile) {
        if (teil.isEmpty()) continue;
        bool ok = false;
        const int klasse = teil.toInt(&ok, 10);
        if (!ok) continue;
        if (std::find(klassen.begin(), klassen.end(), klasse) == klassen.end()) klassen.push_back(klasse);
    }
    return klassen;
}

bool ist_plausi_klasse_aktiv(int klasse)
{
    const std::vector<int> klassen = gib_plausi_klassen();
    return std::find(klassen.begin(), klassen.end(), klasse) != klassen.end();
}

void setze_plausi_klasse(int klasse, bool an)
{
    if (klasse == 0) return;
    if (ist_plausi_klasse_aktiv(klasse) == an) return;
    QString text;
    for (int k : gib_plausi_klassen())
        if (k != klasse) text += QString::number(k) + QLatin1Char(';');
    if (an) text += QString::number(klasse);
    gib_sv_gas_plausi_classes().setze_qwert(CQString(text));
}
