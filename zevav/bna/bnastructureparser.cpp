#include "zevav/bna/bnastructureparser.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/bna/cbnastoe.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Which record text an element fills, and how its text is converted.
enum EUmsetzung { KEINE, NETZEBENE_NR, ART_NR, ANLASS_NR, ZEIT };

struct SZiel {
    int text;
    EUmsetzung umsetzung;
};

const QHash<QString, SZiel>& gib_ziele()
{
    static const QHash<QString, SZiel> ziele = [] {
        QHash<QString, SZiel> z;
        const auto setze = [&z](const char* name, int text, EUmsetzung u = KEINE) {
            z.insert(QString::fromLatin1(name), SZiel{text, u});
        };
        setze("LfdNr", 0);
        setze("vsu_1_9_N", 0);
        setze("NTrafo", 1);
        setze("vsu_ntrafo", 1);
        setze("NTrafo_Produkt", 2);
        setze("vsu_ntrafo_produkt", 2);
        setze("KTrafo", 3);
        setze("vsu_ltrafo", 3);
        setze("KTrafo_Produkt", 4);
        setze("vsu_ltrafo_produkt", 4);
        setze("NetzebeneID", 5);
        setze("vsu_netzebene_id", 5, NETZEBENE_NR);
        setze("VSU_1_14", 6);
        setze("vsu_1_10_N", 6);
        setze("VSU_1_15", 7);
        setze("vsu_1_11_N", 7);
        setze("VSU_1_16", 8);
        setze("vsu_1_12_N", 8);
        setze("VSU_1_17", 9);
        setze("vsu_1_13_N", 9);
        setze("VSU_1_18", 10);
        setze("vsu_1_14_N", 10, ZEIT);
        setze("VSU_1_19", 11);
        setze("vsu_1_15_N", 11);
        setze("VSU_1_36", 12);
        setze("vsu_1_32_N", 12);
        setze("Unterbrechungsart", 13);
        setze("vsu_1_16_N", 13, ART_NR);
        setze("StoerungsAnlass", 14);
        setze("vsu_stoerung_id", 14, ANLASS_NR);
        return z;
    }();
    return ziele;
}

QString aus_tabelle(const QString& text, std::initializer_list<const char*> codes)
{
    bool ok = false;
    const int nr = text.toInt(&ok, 10);
    if (!ok || nr < 1 || nr > static_cast<int>(codes.size())) return QStringLiteral("??");
    return QString::fromLatin1(*(codes.begin() + (nr - 1)));
}

QString als_zeit(const QString& text)
{
    CZeitVDN zeit;
    try {
        zeit.setze_text(CQString(text));
    } catch (...) {
        return QString();
    }
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", zeit.gib_jahr(), zeit.gib_monat(), zeit.gib_tag(),
                             zeit.gib_stunde(), zeit.gib_minute(), zeit.gib_sekunde());
}

int als_ganzzahl(const QString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    return ok ? wert : 0;
}

double als_zahl(const QString& text)
{
    bool ok = false;
    const double wert = CQString(text.trimmed()).toDouble(&ok);
    return ok && std::isfinite(wert) ? wert : 0.0;
}

bool ist_wahr(const QString& text) { return text.toLower() == QLatin1String("true"); }

}  // namespace

BNAStructureParser::BNAStructureParser() = default;
BNAStructureParser::~BNAStructureParser() = default;

bool BNAStructureParser::lese_datei(const CQString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("BNAStructureParser::fatalError"),
                              CQString(QStringLiteral("Parse fatal error at line %1, column %2 (%3).")
                                           .arg(0)
                                           .arg(0)
                                           .arg(f.errorString())));
        return false;
    }
    return lese(f);
}

bool BNAStructureParser::lese(QIODevice& eingabe)
{
    ftransaktionsnummer.clear();
    fdatum.clear();
    fmeldung.clear();
    ffunktion.clear();
    fstatus_ws.clear();
    QXmlStreamReader xml(&eingabe);
    QString element;
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            element = xml.name().toString();
            text.clear();
            beginne_element(element);
            break;
        case QXmlStreamReader::Characters:
            if (!element.isEmpty()) text += xml.text();
            break;
        case QXmlStreamReader::EndElement: {
            const QString name = xml.name().toString();
            if (!element.isEmpty() && name == element) setze_text(element, text);
            beende_element(name);
            element.clear();
            text.clear();
            break;
        }
        default: break;
        }
    }
    if (xml.hasError()) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("BNAStructureParser::fatalError"),
                              CQString(QStringLiteral("Parse fatal error at line %1, column %2 (%3).")
                                           .arg(xml.lineNumber())
                                           .arg(xml.columnNumber())
                                           .arg(xml.errorString())));
        return false;
    }
    return true;
}

void BNAStructureParser::beginne_element(const QString& name)
{
    if (name == QLatin1String("Unterbrechung") || name == QLatin1String("VU"))
        for (CQString& t : ftexte) t.clear();
}

void BNAStructureParser::setze_text(const QString& element, const QString& text)
{
    if (element == QLatin1String("Transaktionsnummer")) ftransaktionsnummer = text;
    else if (element == QLatin1String("Datum")) fdatum = text;
    else if (element == QLatin1String("Meldung")) fmeldung = text;
    else if (element == QLatin1String("Funktion")) ffunktion = text;
    else if (element == QLatin1String("StatusWs")) fstatus_ws = text;
    const auto ziel = gib_ziele().constFind(element);
    if (ziel == gib_ziele().constEnd()) return;
    QString wert = text;
    switch (ziel->umsetzung) {
    case NETZEBENE_NR: wert = aus_tabelle(text.trimmed(), {"HoeS", "HS", "MS", "NS"}); break;
    case ART_NR: wert = aus_tabelle(text.trimmed(), {"G", "U"}); break;
    case ANLASS_NR: wert = aus_tabelle(text.trimmed(), {"AE", "ED", "ZBN", "RWS", "HG", "ZW", "S"}); break;
    case ZEIT: wert = als_zeit(text.trimmed()); break;
    case KEINE: break;
    }
    ftexte[ziel->text] = wert;
}

void BNAStructureParser::beende_element(const QString& name)
{
    const bool unterbrechung = name == QLatin1String("Unterbrechung");
    if (!unterbrechung && !(name == QLatin1String("VU") && fbna_netz)) return;
    auto satz = std::make_unique<CBNAStoe>(fbna_netz);
    satz->flfdnr = als_ganzzahl(ftexte[LFDNR]);
    satz->fnetzebene = ftexte[NETZEBENE];
    satz->funterbrechungsart = ftexte[UNTERBRECHUNGSART];
    satz->fanlass = ftexte[ANLASS];
    satz->fhoes = ist_wahr(ftexte[VSU_1_14]);
    satz->fhs = ist_wahr(ftexte[VSU_1_15]);
    satz->fms = ist_wahr(ftexte[VSU_1_16]);
    satz->fns = ist_wahr(ftexte[VSU_1_17]);
    satz->fdauer = static_cast<unsigned>(std::max(0, als_ganzzahl(ftexte[VSU_1_19])));
    if (!ftexte[VSU_1_18].trimmed().isEmpty()) {
        try {
            satz->fbeginn.setze_text_iso(CQString(ftexte[VSU_1_18].trimmed()));
        } catch (...) {
            satz->fbeginn = CZeitVDN();
        }
    }
    satz->fhoehere_gewalt = ftexte[VSU_1_36];
    satz->fktrafo = als_zahl(ftexte[KTRAFO]);
    satz->fntrafo = als_zahl(ftexte[NTRAFO]);
    satz->fktrafo_produkt = als_zahl(ftexte[KTRAFO_PRODUKT]);
    satz->fntrafo_produkt = als_zahl(ftexte[NTRAFO_PRODUKT]);
    satz->fkunden = 0;
    if (ftexte[NETZEBENE] == QLatin1String("NS") && satz->fktrafo > 0)
        satz->fkunden = satz->fktrafo >= 4294967295.0 ? 4294967295u : static_cast<unsigned>(satz->fktrafo);
    satz->fgueltig = true;
    fdatensaetze.push_back(std::move(satz));
}

std::vector<std::unique_ptr<CBNAStoe>> BNAStructureParser::gib_datensaetze() { return std::move(fdatensaetze); }
