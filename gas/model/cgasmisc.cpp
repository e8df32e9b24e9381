#include "gas/model/cgasmisc.h"

#include "gas/model/cgasmisc_text.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/nichtgesetzt.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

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

void warne_aufzaehlung(const char* funktion, const char* text)
{
    protokolliere_meldung(E_WARNUNG, nullptr, CQString(funktion), cgasmisc_tr(text));
}

// Decimal code text of 1 to 7 or of a pressure stage, without sign, blanks
// or leading zeros; false for any other text.
bool lies_kennwert(const CQString& text, int& code)
{
    bool ok = false;
    code = text.toInt(&ok);
    return ok && text == QString::number(code);
}

}  // namespace

// ---- pressure stages

CQString CGasmisc::gib_text_druckstufe(int druckstufe, bool mit_einheit, bool als_meldung)
{
    if (druckstufe == 99) return als_meldung ? gib_text_meldung() : cgasmisc_tr("Alle");
    if (druckstufe == NICHT_GESETZT) return CQString();
    const SDruckstufe* stufe = finde_druckstufe(druckstufe);
    if (!stufe) return CQString("?pn?");
    QString text = QString::fromUtf8(stufe->text);
    if (mit_einheit && stufe->mit_bar) text += QLatin1Char(' ') + cgasmisc_tr("bar");
    return CQString(text);
}

CQString CGasmisc::gib_druckstufe_text(int code, bool mit_einheit, bool alle_leer)
{
    if (code == 99 && alle_leer) return CQString();
    return gib_text_druckstufe(code, mit_einheit, false);
}

CQString CGasmisc::gib_kz_druckstufe(int code)
{
    if (code == NICHT_GESETZT) return CQString();
    if (code == 99 || finde_druckstufe(code)) return CQString(QString::number(code));
    warne_aufzaehlung("gib_kz_druckstufe", "Druckstufe: Aufzaehlungstyp nicht beruecksichigt");
    return CQString();
}

int CGasmisc::gib_druckstufe_aus_kz(const CQString& text)
{
    int code = 0;
    if (!lies_kennwert(text, code)) return NICHT_GESETZT;
    if (code == 99 || finde_druckstufe(code)) return code;
    return NICHT_GESETZT;
}

std::vector<int> CGasmisc::gib_druckstufenliste(int druckstufe, int von, int bis)
{
    if (gib_ovmisc_kundenversion() == 24) return {99};
    if (druckstufe != NICHT_GESETZT) return {druckstufe};
    auto deckt = [&](int klasse) { return von <= klasse && bis >= klasse; };
    std::vector<int> liste;
    if (von <= 0) liste.push_back(0);
    if (deckt(1)) liste.insert(liste.end(), {1, 11});
    if (deckt(2)) liste.insert(liste.end(), {2, 12});
    for (int klasse : {3, 4, 5})
        if (deckt(klasse)) liste.push_back(klasse);
    if (deckt(4)) liste.push_back(13);
    return liste;
}

// ---- schemes, odorisation, house connections, check classes

CQString CGasmisc::gib_text_schema(int schema)
{
    if (schema == 0) return cgasmisc_tr("Gas Schema A");
    if (schema == 1) return cgasmisc_tr("Gas Schema B");
    if (schema == NICHT_GESETZT) return cgasmisc_tr("keine Angabe");
    return CQString("?");
}

CQString CGasmisc::gib_erfassungsschema_text(unsigned schema)
{
    // Numbers above the int range turn negative and give "?".
    return gib_text_schema(static_cast<int>(schema));
}

CQString CGasmisc::gib_kz_odorierung(int odorierung)
{
    if (odorierung >= 1 && odorierung <= 7) return CQString(QString::number(odorierung));
    if (odorierung != NICHT_GESETZT)
        warne_aufzaehlung("gib_kz_odorierung", "Odorierung: Aufzaehlungstyp nicht beruecksichigt");
    return CQString();
}

int CGasmisc::gib_odorierung_aus_kz(const CQString& text)
{
    int code = 0;
    return lies_kennwert(text, code) && code >= 1 && code <= 7 ? code : NICHT_GESETZT;
}

CQString CGasmisc::gib_text_hausanschlussteil(int teil)
{
    switch (teil) {
    case 0:
    case 1: return cgasmisc_tr("Innenliegende Teile Hausanschluss");
    case 2: return cgasmisc_tr("Außenliegende Teile Hausanschluss");
    case 3: return cgasmisc_tr("Inneninstallation");
    case 4: return cgasmisc_tr("Versorgungsleitung");
    case NICHT_GESETZT: return cgasmisc_tr("Keine Angabe");
    default: return CQString("?");
    }
}

int CGasmisc::gib_hausanschlussteil_aus_angaben(const QString& gasaustritt, const QString& anlagenteil,
                                                const QString& schadensart)
{
    auto ist_eine = [&](std::initializer_list<const char*> texte) {
        return std::any_of(texte.begin(), texte.end(),
                           [&](const char* t) { return schadensart == QString::fromUtf8(t); });
    };
    if (gasaustritt != QLatin1String("Ja") && gasaustritt != QLatin1String("ja")) return 0;
    if (anlagenteil == QLatin1String("Hausanschluss")) {
        if (ist_eine({"Gasströmungswächter", "Zähler", "Zähler/SAV", "Regler/SAV", "Regler"})) return 1;
        if (ist_eine({"Baggerschaden", "Brand", "Leitungsschaden"})) return 2;
    } else if (anlagenteil == QLatin1String("Inneninstallation")) {
        if (ist_eine({"Brand", "Leitungsschaden", "Unbekannt", "unbekannt", "siehe Bemerkung", "Siehe Bemerkung"}))
            return 3;
    } else if (anlagenteil == QLatin1String("Ortsnetz") || anlagenteil == QLatin1String("M+R Anlage") ||
               anlagenteil == QLatin1String("Hochdruckleitung")) {
        if (ist_eine({"Brand", "Leitungsschaden", "siehe Bemerkung", "Siehe Bemerkung"})) return 4;
    }
    return NICHT_GESETZT;
}

CQString CGasmisc::gib_pruefungsname(int pruefart)
{
    switch (pruefart) {
    case 0: return cgasmisc_tr("BNetzA");
    case 1: return ist_oesterreich_variante() ? cgasmisc_tr("ÖVGW") : cgasmisc_tr("DVGW");
    case 2: return gib_ovmisc_kundenversion() == 25 ? cgasmisc_tr("Statistik") : cgasmisc_tr("Meldung");
    case 3: return cgasmisc_tr("EVU");
    case 4: return cgasmisc_tr("Statistik");
    default: return CQString("?pn?");
    }
}

CQString CGasmisc::gib_plausi_klassen_name(int klasse) { return gib_pruefungsname(klasse); }

double CGasmisc::gib_wert_oder_null(double wert)
{
    // Also values that only truncate to 99999999 (99999999.5).
    return wert == NICHT_GESETZT_D || std::trunc(wert) == NICHT_GESETZT_D ? 0.0 : wert;
}

// ---- switchable check classes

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
