#include "zevav/bna/bna_abweichungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"

#include <QDebug>
#include <QFileInfo>

#include <cmath>
#include <map>

namespace {

constexpr int LETZTE_SPALTE = 25;
// Rows searched for the heading row.
constexpr int MAX_KOPFZEILE = 200;
constexpr double NICHT_GESETZT = 99999999.0;

KlassenId excel_quelle()
{
    static const KlassenId record = orv_erzeuge_record("BNA_Excel");
    return record;
}

// Taken when not empty and not beginning with a blank.
bool ist_genommen(const QString& text) { return !text.isEmpty() && !text.at(0).isSpace(); }

int lies_ganzzahl(const QString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    // Unset is no value.
    return ok && wert != CBNAStoe::KEINE_NUMMER ? wert : 0;
}

double lies_betrag(const QString& text)
{
    bool ok = false;
    const double wert = CQString(text.trimmed()).toDouble(&ok);
    return ok && wert != NICHT_GESETZT && std::isfinite(wert) ? wert : 0.0;
}

// "BNetzA- Nummer" cell: blanks removed; "NEU" is -1, no number is 0; the
// empty text ends the list.
QString bereinige_nummer(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    return t;
}

int lies_nummer(const QString& bereinigt)
{
    if (bereinigt == QLatin1String("NEU")) return -1;
    bool ok = false;
    const int wert = bereinigt.toInt(&ok, 10);
    return ok ? wert : 0;
}

enum Spalte {
    EBENE, BEGINN, DAUER, ART, ANLASS, HG_TEXT, NTRAFO, NTRAFO_PRODUKT, KTRAFO, KTRAFO_PRODUKT, BEGRUENDUNG,
    ELIMINIERT
};

const std::map<QString, Spalte>& kopfzeilen()
{
    static const std::map<QString, Spalte> k = {
        {QStringLiteral("Netz- ebene"), EBENE},
        {QStringLiteral("VU Beginn"), BEGINN},
        {QStringLiteral("Dauer VU [min]"), DAUER},
        {QStringLiteral("Unterbr.- art"), ART},
        {QStringLiteral("Störungs- anlass"), ANLASS},
        {QStringLiteral("Text HG"), HG_TEXT},
        {QStringLiteral("P/K Netz"), NTRAFO},
        {QStringLiteral("P/K Netzmin."), NTRAFO_PRODUKT},
        {QStringLiteral("P/K Kunde"), KTRAFO},
        {QStringLiteral("P/K Kundemin."), KTRAFO_PRODUKT},
        {QStringLiteral("begruendung"), BEGRUENDUNG},
        {QStringLiteral("eliminiert"), ELIMINIERT},
    };
    return k;
}

const QString NUMMER_KOPF = QStringLiteral("BNetzA- Nummer");

void setze_spalte(CBNAStoe& s, Spalte spalte, const QString& text)
{
    switch (spalte) {
    case EBENE:
        if (ist_genommen(text)) s.fnetzebene = CQString(text);
        break;
    case BEGINN:
        if (ist_genommen(text)) {
            try {
                s.fbeginn.setze_text(CQString(text));
            } catch (...) {
                s.fbeginn = CZeitVDN();
            }
        }
        break;
    case DAUER:
        s.fdauer = static_cast<unsigned>(std::max(0, lies_ganzzahl(text)));
        break;
    case ART:
        if (ist_genommen(text)) s.funterbrechungsart = CQString(text);
        break;
    case ANLASS:
        if (ist_genommen(text)) s.fanlass = CQString(text);
        break;
    case HG_TEXT:
        if (ist_genommen(text)) s.fhoehere_gewalt = CQString(text);
        break;
    case NTRAFO: s.fntrafo = lies_betrag(text); break;
    case NTRAFO_PRODUKT: s.fntrafo_produkt = lies_betrag(text); break;
    case KTRAFO: s.fktrafo = lies_betrag(text); break;
    case KTRAFO_PRODUKT: s.fktrafo_produkt = lies_betrag(text); break;
    case BEGRUENDUNG:
        if (ist_genommen(text)) s.fbegruendung = CQString(text);
        break;
    case ELIMINIERT: s.feliminiert = !text.isEmpty() && text.at(0) == QLatin1Char('e'); break;
    }
}

// Sheet of exactly that name, else the name with a blank appended.
CQString blattname_mit_blank(CQExcel& mappe, const CQString& name)
{
    if (mappe.exist_blatt(name)) return name;
    return CQString(name + QLatin1Char(' '));
}

CQString jahr_im_zeitraum(int startjahr, int jahr, const char* erstes, const char* zweites, const char* drittes)
{
    switch (jahr - startjahr) {
    case 0: return CQString(erstes);
    case 1: return CQString(zweites);
    case 2: return CQString(drittes);
    default: return CQString("?");
    }
}

}  // namespace

BNA_ABWEICHUNGSLISTE::BNA_ABWEICHUNGSLISTE() = default;
BNA_ABWEICHUNGSLISTE::BNA_ABWEICHUNGSLISTE(BNA_ABWEICHUNGSLISTE&&) noexcept = default;
BNA_ABWEICHUNGSLISTE& BNA_ABWEICHUNGSLISTE::operator=(BNA_ABWEICHUNGSLISTE&&) noexcept = default;
BNA_ABWEICHUNGSLISTE::~BNA_ABWEICHUNGSLISTE()
{
    // The records point at the network: release them first.
    fsaetze.clear();
}

std::vector<CBNAStoe*> BNA_ABWEICHUNGSLISTE::gib_saetze() const
{
    std::vector<CBNAStoe*> liste;
    liste.reserve(fsaetze.size());
    for (const auto& s : fsaetze) liste.push_back(s.get());
    return liste;
}

bool oeffne_abweichungsmappe(CQExcel& mappe, const CQString& datei, CQString& fehler)
{
    fehler.clear();
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung != QLatin1String("xlsx")) {
        fehler = CQString(
            QStringLiteral("Die Abweichungsdatei '%1' ist keine .xlsx-Datei; .xls-Dateien werden nicht gelesen.")
                .arg(datei));
    } else if (!mappe.oeffne_mappe(datei, CQString())) {
        fehler = CQString(QStringLiteral("Konnte Abweichungsdatei '%1' nicht öffnen.").arg(datei));
    }
    if (fehler.isEmpty()) return true;
    CQCat::gib_instanz()->error(fehler);
    return false;
}

BNA_ABWEICHUNGSLISTE lese_abweichungsliste(int jahr, const CQString& betriebsnummer, const CQString& netznummer,
                                           CQExcel& mappe)
{
    BNA_ABWEICHUNGSLISTE liste;
    const CQString blatt(QString::number(jahr));
    if (!mappe.setze_blatt(blatt)) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("Konnte Excel-Blatt '%1' nicht finden").arg(blatt)));
        return liste;
    }
    CQCat::gib_instanz()->info(CQString(QStringLiteral("Excel-Blatt '%1' gefunden").arg(blatt)));

    int kopf = 0;
    int nummer_spalte = 0;
    for (int zeile = 1; zeile <= MAX_KOPFZEILE && !kopf; ++zeile) {
        for (int spalte = 1; spalte <= LETZTE_SPALTE; ++spalte) {
            if (mappe.lese_zelle(zeile, spalte) == NUMMER_KOPF) {
                kopf = zeile;
                nummer_spalte = spalte;
                break;
            }
        }
    }
    if (!kopf) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("Konnte Startzeile Spalte 'BNetzA- Nummer' nicht finden")));
        return liste;
    }
    // The rightmost column of a heading counts.
    std::map<Spalte, int> spalten;
    for (int spalte = 1; spalte <= LETZTE_SPALTE; ++spalte) {
        const auto it = kopfzeilen().find(mappe.lese_zelle(kopf, spalte));
        if (it != kopfzeilen().end()) spalten[it->second] = spalte;
    }

    liste.fnetz = std::make_unique<CBNANetz>(jahr, betriebsnummer, netznummer);
    for (int zeile = kopf + 1;; ++zeile) {
        const QString nummer = bereinige_nummer(mappe.lese_zelle(zeile, nummer_spalte));
        if (nummer.isEmpty()) break;
        auto satz = std::make_unique<CBNAStoe>(liste.fnetz.get());
        satz->fnetz = liste.fnetz.get();
        satz->flfdnr = lies_nummer(nummer);
        satz->fnetzebene = CQString("MS");
        for (const auto& [art, spalte] : spalten) setze_spalte(*satz, art, mappe.lese_zelle(zeile, spalte));
        if (satz->fnetzebene == QLatin1String("NS"))
            satz->fkunden = static_cast<unsigned>(std::max(0.0, std::trunc(satz->fktrafo)));
        liste.fsaetze.push_back(std::move(satz));
    }
    return liste;
}

CQString gib_abweichungsblatt_vu(int startjahr, int jahr)
{
    if (jahr < 2016)
        return CQString(QStringLiteral("%1_Abweichungen_%2").arg(jahr_im_zeitraum(startjahr, jahr, "4", "5", "6")).arg(jahr));
    return CQString(QStringLiteral("VU_%1").arg(jahr));
}

std::pair<bool, bool> schreibe_abweichungen_vu(int startjahr, int jahr, const CQString& betriebsnummer,
                                               const CQString& netznummer, CQExcel& mappe,
                                               const std::vector<CBNAStoe*>& liste,
                                               const BNA_DIFFZEILENSCHREIBER& schreiber)
{
    if (liste.empty()) return {true, true};
    CBNANetz bericht(1, jahr, betriebsnummer, netznummer);
    std::vector<CBNAStoe*> gemeldet;
    bericht.lese_stoerungen(gemeldet, true, false);
    return schreibe_abweichungen_vu(startjahr, jahr, mappe, liste, gemeldet, schreiber);
}

std::pair<bool, bool> schreibe_abweichungen_vu(int startjahr, int jahr, CQExcel& mappe,
                                               const std::vector<CBNAStoe*>& liste,
                                               const std::vector<CBNAStoe*>& gemeldet,
                                               const BNA_DIFFZEILENSCHREIBER& schreiber)
{
    std::pair<bool, bool> keine{true, true};
    if (liste.empty()) return keine;
    const CQString name = blattname_mit_blank(mappe, gib_abweichungsblatt_vu(startjahr, jahr));
    qDebug().noquote() << name;
    protokolliere_meldung(E_INFO, excel_quelle(), CQString("BNA_Excel"),
                          CQString(QStringLiteral("Ausgabe in Blatt: %1").arg(name)));
    if (!mappe.setze_blatt(name)) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("Konnte Blatt '%1' nicht finden.").arg(name)));
        return keine;
    }
    int index = 1;
    for (CBNAStoe* satz : liste) {
        if (!satz) continue;
        // A new interruption ("NEU") has no reported partner but is written.
        CBNAStoe* partner = nullptr;
        if (satz->flfdnr >= 0 && satz->flfdnr != CBNAStoe::KEINE_NUMMER) {
            for (CBNAStoe* r : gemeldet) {
                if (r && r->flfdnr == satz->flfdnr) {
                    partner = r;
                    break;
                }
            }
        }
        (satz->fnetzebene == QLatin1String("NS") ? keine.first : keine.second) = false;
        CBNAStoe* aktuell = partner && satz->feliminiert ? nullptr : satz;
        if (schreiber) schreiber(index, jahr, mappe, aktuell, partner);
        ++index;
    }
    return keine;
}
