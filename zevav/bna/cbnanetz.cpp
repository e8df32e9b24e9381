/*
 * Gathers the figures and interruption records of one operator's network for a year and sums the
 * records by cause. The constructor chooses the source: networks in memory pass through
 * fuege_netz_hinzu, which adds up their figures, while report files fill the figures directly. The
 * method lese_stoerungen reads the records when they are first needed, keeps them and hands out
 * plain pointers. The method bilde_statistik applies corrections to those records, forms the sums
 * and then discards them. The bits in fgesetzt tell a figure that is 0 from one that was not
 * given.
 */
#include "zevav/bna/cbnanetz.h"

#include "zevav/bna/bna_anmerkungen.h"

#include "foundation/shell/camisc.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bnastructureparser.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QStatusBar>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Once merke_bna_arbeitsmappe_gelaufen has set it, nothing resets it, and melde_fortschritt no
// longer uses the status bar. It is atomic so that different threads may set and read it.
std::atomic<bool> arbeitsmappe_gelaufen{false};

KlassenId statusbar_quelle()
{
    static const KlassenId record = orv_erzeuge_record("statusBar_message");
    return record;
}

constexpr double NICHT_GESETZT = 99999999.0;

void melde_fehler(const QString& text)
{
    qDebug().noquote() << text;
    protokolliere_meldung(E_SYNTAXFEHLER, CBNANetz::klassen_id(), CQString("CBNANetz"), CQString(text));
}

// Figure text of a report file: empty or the not-set mark give no value;
// false for a text that is no number.
bool lies_zahl(const QString& text, bool ganz, double& zahl, bool& gesetzt)
{
    // There are three outcomes: a number sets zahl and gesetzt, an empty text or the not-set mark
    // returns true with gesetzt false, and any other text returns false. With ganz, toUInt also
    // refuses negative numbers and fractions, so 12.5 is an error there.
    const QString t = text.trimmed();
    zahl = 0.0;
    gesetzt = false;
    if (t.isEmpty()) return true;
    bool ok = false;
    double w = 0.0;
    if (ganz) {
        w = static_cast<double>(t.toUInt(&ok, 10));
    } else {
        w = CQString(t).toDouble(&ok);
        ok = ok && std::isfinite(w);
    }
    if (!ok) return false;
    if (w == NICHT_GESETZT) return true;
    zahl = w;
    gesetzt = true;
    return true;
}

bool ist_reines_industrienetz(const CGGDatensatz& netz)
{
    // The comparison is exact, so a value that is not set (99999999) does not make an industrial
    // network.
    return netz.gib_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ) == 1.0;
}

// Progress line: to the log window of a running workbook job (or logged
// once a BNetzA workbook writer has run), else the status bar on the GUI
// thread, else the log under "statusBar_message".
void melde_fortschritt(const QString& text)
{
    qDebug().noquote() << text;
    if (g_bna_excel_protokoll) {
        protokolliere_meldung(E_INFO, CBNANetz::klassen_id(), CQString("CBNANetz"), CQString(text),
                              g_bna_excel_protokoll);
        return;
    }
    if (arbeitsmappe_gelaufen.load()) {
        protokolliere_meldung(E_INFO, CBNANetz::klassen_id(), CQString("CBNANetz"), CQString(text));
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    QStatusBar* leiste = gib_statusleiste();
    // Qt widgets may be used only from the GUI thread, so a call from another thread falls through
    // to the log.
    if (app && leiste && QThread::currentThread() == app->thread()) {
        // The timeout is in milliseconds, about 27.8 hours, so in practice the text stays until
        // another message replaces it.
        leiste->showMessage(text, 99999999);
        return;
    }
    protokolliere_meldung(E_INFO, statusbar_quelle(), CQString("statusBar_message"), CQString(text));
}

bool vorhanden(const CQString& pfad) { return !pfad.isEmpty() && QFileInfo(pfad).isFile(); }

}  // namespace

// The two flags tell where the last call of lese_netzkonfiguration found its entries: this one
// stands for the "_netze.conf" file, the next for "_netze.zelconf". If both are false, the network
// list supplied the entries or there were none. They are global, so a call for another object
// overwrites them.
std::atomic<bool> bna_konfiguration_geladen{false};
std::atomic<bool> bna_alternativkonfiguration_geladen{false};

void merke_bna_arbeitsmappe_gelaufen() { arbeitsmappe_gelaufen.store(true); }

// The position of a cause is its index into fns and fms of the statistics, so reordering the list
// moves results to other rows. It is not the number used in the XML: HG has index 0 here but
// number 5 in the parser's table.
const std::array<const char*, BNA_Statistik::ANZAHL_ANLAESSE>& BNA_Statistik::gib_anlaesse()
{
    static const std::array<const char*, ANZAHL_ANLAESSE> anlaesse = {"HG", "AE", "ED", "ZBN", "RWS", "S", "ZW"};
    return anlaesse;
}

int BNA_Statistik::gib_anlass_index(const CQString& anlass)
{
    const auto& anlaesse = gib_anlaesse();
    for (int i = 0; i < ANZAHL_ANLAESSE; ++i)
        if (anlass == QLatin1String(anlaesse[static_cast<size_t>(i)])) return i;
    return -1;
}

ORV_KLASSE_DEF(CBNANetz, CObjekt)

CBNANetz::CBNANetz(int art, int jahr, const CQString& betriebsnummer, const CQString& netznummer)
    : fbetriebsnummer(betriebsnummer), fnetznummer(netznummer), fjahr(jahr), fart(art)
{
    if (art == BERICHTSDATEIEN) {
        lese_berichtsdateien();
        return;
    }
    // This mode finds the files and reads only the date: no figures are read, no networks are
    // added, and lese_stoerungen reads no records for it.
    if (art == MELDEDATUM) {
        CQString netzdatei;
        if (!suche_berichtsdateien(netzdatei)) return;
        fgueltig = vorhanden(fdateiname);
        if (fgueltig) lese_meldedatum(netzdatei);
        return;
    }
    if (art != GESPEICHERT) return;
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (!netz || netz->gib_schluessel_wert().jahr != static_cast<uint32_t>(jahr)) continue;
        // The match is on the BNA numbers, whereas aus_netzkonfiguration compares the fields of
        // the key, so the two ways can select different networks.
        if (netz->gib_BNA_EVUNr() != betriebsnummer || netz->gib_BNA_NetzNr() != netznummer) continue;
        fuege_netz_hinzu(netz);
    }
    fgueltig = !fnetze.empty();
}

CBNANetz::CBNANetz(const std::shared_ptr<CGGDatensatz>& netz) : fgueltig(true)
{
    // A null pointer still gives a valid object, only without networks.
    if (!netz) return;
    fjahr = static_cast<int>(netz->gib_schluessel_wert().jahr);
    fuege_netz_hinzu(netz);
}

CBNANetz::CBNANetz(int jahr, const CQString& betriebsnummer, const CQString& netznummer)
    : fbetriebsnummer(betriebsnummer), fnetznummer(netznummer), fjahr(jahr), fart(GESPEICHERT)
{
    aus_netzkonfiguration();
}

// The interruption records are not copied: unique_ptr owns them, and they were built with a
// pointer to the other object. The copy reads its own at its next lese_stoerungen.
CBNANetz::CBNANetz(const CBNANetz& other) : CObjekt(other) { kopiere(other); }

CBNANetz& CBNANetz::operator=(const CBNANetz& other)
{
    // Without this test, assigning an object to itself would throw away its records.
    if (this != &other) {
        // The old records must go, because lese_stoerungen would otherwise find the list filled
        // and hand out those of the former networks.
        loesche_stoerungen();
        kopiere(other);
    }
    return *this;
}

// A new data member has to be added here by hand, or copies lose it. The networks are copied as
// shared pointers, so both objects refer to the same ones.
void CBNANetz::kopiere(const CBNANetz& o)
{
    fgueltig = o.fgueltig;
    fsortiert = o.fsortiert;
    fbetriebsnummer = o.fbetriebsnummer;
    fnetznummer = o.fnetznummer;
    fdateiname = o.fdateiname;
    fdatum = o.fdatum;
    fkunden = o.fkunden;
    fkabel_ns = o.fkabel_ns;
    ffreileitung_ns = o.ffreileitung_ns;
    fjahr = o.fjahr;
    fart = o.fart;
    fkabel_ms = o.fkabel_ms;
    ffreileitung_ms = o.ffreileitung_ms;
    fwert_ms_1 = o.fwert_ms_1;
    fwert_ms_2 = o.fwert_ms_2;
    fwert_hs_1 = o.fwert_hs_1;
    fwert_hs_2 = o.fwert_hs_2;
    fwert_hoes_1 = o.fwert_hoes_1;
    fwert_hoes_2 = o.fwert_hoes_2;
    fnetze = o.fnetze;
    fgesetzt = o.fgesetzt;
}

CBNANetz::~CBNANetz() { loesche_stoerungen(); }

void CBNANetz::ausgabe(std::ostream&) const {}

// For year 2015 and the numbers 10001 and 1, the ending "_daten.xml" gives the name
// 2015_10001_1_daten.xml. The numbers are taken at the time of the call, and fuege_netz_hinzu may
// replace them, so the name can change once networks are added.
CQString CBNANetz::gib_berichtsdatei(const CQString& endung) const
{
    const QString name = QStringLiteral("%1_%2_%3").arg(fjahr).arg(fbetriebsnummer, fnetznummer) + endung;
    return gib_bna_pfad(gib_bna_ausgabeordner(), CQString(name));
}

// The not-set mark is skipped, as it would raise the sum by 99999999. Adding 0 leaves the sum
// alone but sets bit w, which records that a value was given.
void CBNANetz::addiere(EWert w, double& summe, double betrag)
{
    if (betrag == NICHT_GESETZT) return;
    summe += betrag;
    fgesetzt |= 1u << w;
}

void CBNANetz::fuege_netz_hinzu(const std::shared_ptr<CGGDatensatz>& netz)
{
    if (!netz) return;
    // Numbers that are not empty replace those of the object, so after several calls the last
    // network with a number decides.
    if (!netz->gib_BNA_EVUNr().isEmpty()) fbetriebsnummer = netz->gib_BNA_EVUNr();
    if (!netz->gib_BNA_NetzNr().isEmpty()) fnetznummer = netz->gib_BNA_NetzNr();
    fnetze.push_back(netz);
    const CGGDatensatz& n = *netz;
    // A network adds figures to one voltage level at most; one that fits none of them still stays
    // in fnetze.
    if (n.ist_niederspannung()) {
        std::vector<double> werte{n.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN)};
        if (n.gib_schluessel_wert().netzart == E_NETZART_GESAMT)
            werte.push_back(n.gib_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE));
        for (const double w : werte) {
            if (w == NICHT_GESETZT) continue;
            // Negative counts become 0 before the cast, because converting a negative double to
            // unsigned is undefined; 120.7 adds 120. The bit is set even when 0 is added, as a
            // value was given.
            fkunden += static_cast<unsigned>(std::max(0.0, std::trunc(w)));
            fgesetzt |= 1u << KUNDEN;
        }
        addiere(KABEL_NS, fkabel_ns, n.gib_kabellaenge());
        addiere(FREILEITUNG_NS, ffreileitung_ns, n.gib_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL));
    } else if (n.ist_mittelspannung()) {
        addiere(WERT_MS_1, fwert_ms_1, n.gib_bemessungsscheinleistung(1));
        addiere(WERT_MS_2, fwert_ms_2, n.gib_bemessungsscheinleistung(2));
        addiere(KABEL_MS, fkabel_ms, n.gib_kabellaenge());
        addiere(FREILEITUNG_MS, ffreileitung_ms, n.gib_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL));
    } else if (n.ist_hochspannung()) {
        addiere(WERT_HS_1, fwert_hs_1, n.gib_bemessungsscheinleistung(1));
        addiere(WERT_HS_2, fwert_hs_2, n.gib_bemessungsscheinleistung(2));
    } else if (n.ist_hoechstspannung()) {
        addiere(WERT_HOES_1, fwert_hoes_1, n.gib_bemessungsscheinleistung(1));
        addiere(WERT_HOES_2, fwert_hoes_2, n.gib_bemessungsscheinleistung(2));
    }
}

// A combined file comes first: "_daten.xml" or else "_bnadaten.xml" serves for figures and records
// alike. Otherwise the records come from "_stoerungen.xml" and the figures from "_netz.xml" or, if
// that is missing, from the records file itself. When the result is false, fdateiname keeps the
// name tried last.
bool CBNANetz::suche_berichtsdateien(CQString& netzdatei)
{
    for (const char* endung : {"_daten.xml", "_bnadaten.xml"}) {
        const CQString pfad = gib_berichtsdatei(CQString(endung));
        if (vorhanden(pfad)) {
            netzdatei = pfad;
            fdateiname = pfad;
            return true;
        }
    }
    fdateiname = gib_berichtsdatei(CQString("_stoerungen.xml"));
    if (!vorhanden(fdateiname)) return false;
    const CQString netz = gib_berichtsdatei(CQString("_netz.xml"));
    netzdatei = vorhanden(netz) ? netz : fdateiname;
    return true;
}

// Looks for the first Datum start tag in the raw bytes without parsing the XML, so a tag with a
// prefix or attributes is not found. A file that does not open or lacks the tags leaves fdatum as
// it was, while a text that is no date resets it.
void CBNANetz::lese_meldedatum(const CQString& netzdatei)
{
    QFile datei(netzdatei);
    if (!datei.open(QIODevice::ReadOnly)) return;
    const QByteArray inhalt = datei.readAll();
    const int anfang = inhalt.indexOf("<Datum>");
    if (anfang <= 0) return;
    // The start tag is 7 bytes long, so von is the first byte of its content.
    const int von = anfang + 7;
    const int ende = inhalt.indexOf("</Datum>", von);
    if (ende <= 0) return;
    const QString text = QString::fromUtf8(inhalt.mid(von, ende - von)).simplified();
    try {
        fdatum.setze_text(CQString(text));
    } catch (...) {
        fdatum = CZeitVDN();
    }
}

bool CBNANetz::lese_netzwerte(QIODevice& datei, QString& fehler)
{
    // Qualified names read; each takes the text of its last element.
    static const char* const namen[] = {
        "bnetza:Betriebsnummer", "VSU_1_2", "VSU_1_3", "VSU_1_4", "VSU_1_5", "VSU_1_6", "VSU_1_7", "VSU_1_8",
        "bnetza:vsu_1_1_1", "bnetza:vsu_1_2_1", "bnetza:vsu_1_3_1", "bnetza:vsu_1_4_1", "bnetza:vsu_1_5_1",
        "bnetza:vsu_1_6_1", "bnetza:vsu_1_7_1", "Datum", "Netzgebietsnummer", "bna:VSU_1_2", "bna:VSU_1_3",
        "bna:VSU_1_4", "bna:VSU_1_5", "bna:VSU_1_6", "bna:VSU_1_7", "bna:VSU_1_8"};
    // The positions in namen matter: 0 and 16 hold the numbers that select a group, 15 the date,
    // and 1 to 7, 8 to 14 and 17 to 23 are three groups in the same order. A name inserted in the
    // middle would shift the start indexes used below.
    constexpr int ANZAHL = static_cast<int>(sizeof(namen) / sizeof(namen[0]));
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < ANZAHL; ++i) h.insert(QString::fromLatin1(namen[i]), i);
        return h;
    }();

    QString werte[ANZAHL];
    QXmlStreamReader xml(&datei);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // The prefix has to match as the file writes it, unlike in BNAStructureParser, which goes
        // by the local name alone.
        const auto treffer = index.constFind(xml.qualifiedName().toString());
        if (treffer == index.constEnd()) continue;
        // This reads up to the end tag, children included, so a listed name nested inside another
        // listed element is not found on its own.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (!xml.hasError()) werte[*treffer] = text;
    }
    if (xml.hasError()) {
        fehler = QStringLiteral("Zeile %1, Spalte %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString());
        return false;
    }

    // Index of the end consumers; the six powers follow.
    int erster = 1;
    bool mit_datum = false;
    // A bnetza:Betriebsnummer selects the group from 8, else a Netzgebietsnummer other than 0 the
    // group from 17, else the names without prefix count. With Netzgebietsnummer 3, the end
    // consumers come from index 17 and the last power from 23. A text that is no number converts
    // to 0 and so selects nothing.
    if (!werte[0].isEmpty()) {
        erster = 8;
    } else if (werte[16].trimmed().toLongLong(nullptr, 10) != 0) {
        erster = 17;
    } else {
        mit_datum = true;
    }
    double zahlen[7] = {};
    unsigned gesetzt = 0;
    for (int i = 0; i < 7; ++i) {
        bool hat_wert = false;
        if (!lies_zahl(werte[erster + i], i == 0, zahlen[i], hat_wert)) {
            fehler = QStringLiteral("%1 ist keine Zahl: '%2'").arg(QLatin1String(namen[erster + i]),
                                                                      werte[erster + i].trimmed().left(40));
            return false;
        }
        // This relies on EWert listing KUNDEN and the six powers one after another, in the order
        // of the names.
        if (hat_wert) gesetzt |= 1u << (KUNDEN + i);
    }
    CZeitVDN datum = fdatum;
    if (mit_datum && !werte[15].trimmed().isEmpty()) {
        try {
            datum.setze_text(CQString(werte[15].simplified()));
        } catch (...) {
            fehler = QStringLiteral("Datum ist kein Zeitpunkt: '%1'").arg(werte[15].simplified().left(40));
            return false;
        }
    }
    // Members are written only from here on, after the checks have passed, so a failed read
    // changes none of them. The cast fits because lies_zahl read this count as an unsigned number.
    fkunden = static_cast<unsigned>(zahlen[0]);
    double* leistungen[] = {&fwert_ms_1, &fwert_ms_2, &fwert_hs_1, &fwert_hs_2, &fwert_hoes_1, &fwert_hoes_2};
    for (int i = 0; i < 6; ++i) *leistungen[i] = zahlen[i + 1];
    // Clears the bits up to WERT_HOES_2 and sets those just found; bits above them keep their
    // state.
    fgesetzt = (fgesetzt & ~((1u << (WERT_HOES_2 + 1)) - 1u)) | gesetzt;
    fdatum = datum;
    return true;
}

void CBNANetz::lese_berichtsdateien()
{
    CQString netzdatei;
    if (!suche_berichtsdateien(netzdatei)) return;
    melde_fortschritt(QStringLiteral("XML-Datei %1 parsen (Netz)").arg(netzdatei));

    QFile datei(netzdatei);
    QString fehler;
    // A file that was read makes the object valid only if it gives customers or a medium-voltage
    // power. With high-voltage figures alone fgueltig stays as it was, yet the networks below are
    // still created.
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = datei.errorString();
    } else if (lese_netzwerte(datei, fehler)) {
        // A report without its last optional value is still a report.
        fgueltig = fkunden != 0 || fwert_ms_1 > 0 || fwert_ms_2 > 0;
    }
    if (!fehler.isEmpty()) {
        // Nothing of a malformed file is taken.
        melde_fehler(QStringLiteral("XML-Datei %1 fehlerhaft (Netz): %2").arg(netzdatei, fehler));
        return;
    }

    // Low and medium voltage always get a network, the two higher levels only with a power above
    // 0. The tests on i depend on the order of this array. These networks receive just a key; the
    // figures stay in the members of this object.
    static const ESpannungsgruppe gruppen[] = {E_SPG_EBENE_NS, E_SPG_EBENE_MS, E_SPG_EBENE_HS, E_SPG_EBENE_HOES};
    for (int i = 0; i < 4; ++i) {
        if (i == 2 && !(fwert_hs_1 > 0 || fwert_hs_2 > 0)) continue;
        if (i == 3 && !(fwert_hoes_1 > 0 || fwert_hoes_2 > 0)) continue;
        auto netz = std::make_shared<CGGDatensatz>();
        // The key is set directly: the record joins no network collection.
        CSchluessel* schluessel = netz->gib_schluessel();
        schluessel->jahr = static_cast<uint32_t>(fjahr);
        schluessel->evunummer = fbetriebsnummer;
        schluessel->netz_nr = fnetznummer;
        schluessel->spgruppe = gruppen[i];
        fnetze.push_back(std::move(netz));
    }
}

bool CBNANetz::lese_konfigurationsdatei(QIODevice& datei, bool alternativ,
                                        std::vector<BNA_Netzkonfiguration>& eintraege, QString& fehler)
{
    std::vector<BNA_Netzkonfiguration> gelesen;
    int zeilennummer = 0;
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        ++zeilennummer;
        // Tab-separated, or as the transfer writes it with ";".
        const QChar trenner = zeile.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
        QStringList teile = zeile.split(trenner);
        for (QString& t : teile) t = t.trimmed();
        // Lines with too few fields, blank ones included, are skipped without a message. Trimming
        // the line also removes a trailing tab, so a line with two numbers and an empty third
        // field has two fields and counts only in the alternative form.
        if (teile.size() < (alternativ ? 2 : 3)) continue;
        BNA_Netzkonfiguration e;
        e.fbetriebsnummer = CQString(teile[0]);
        e.fnetznummer = CQString(teile[1]);
        if (teile.size() >= 3) {
            bool ok = false;
            e.fspannungsgruppe = teile[2].toInt(&ok, 10);
            if (!ok) {
                fehler = QStringLiteral("Zeile %1: Spannungsgruppe '%2' ist keine Zahl")
                             .arg(zeilennummer)
                             .arg(teile[2].left(40));
                return false;
            }
        }
        gelesen.push_back(std::move(e));
    }
    eintraege.insert(eintraege.end(), gelesen.begin(), gelesen.end());
    return true;
}

namespace {

// A file that does not open gives an empty list without an error, so the caller can turn to
// another source. A malformed one is logged and gives an empty list too.
std::vector<BNA_Netzkonfiguration> lies_konfiguration(const CQString& pfad, bool alternativ)
{
    std::vector<BNA_Netzkonfiguration> eintraege;
    qDebug().noquote() << QStringLiteral("BNA Netz-Konfiguration: '%1'").arg(pfad);
    if (pfad.isEmpty()) return eintraege;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return eintraege;
    QString fehler;
    if (!CBNANetz::lese_konfigurationsdatei(datei, alternativ, eintraege, fehler))
        melde_fehler(QStringLiteral("Netz-Konfiguration %1 fehlerhaft: %2").arg(pfad, fehler));
    return eintraege;
}

}  // namespace

// Tries three sources in turn: the "_netze.conf" file, the network list, and "_netze.zelconf". The
// last is read only if the list has no network of this operator for the year; an operator that is
// known, but not with this network number, gives an empty result.
std::vector<BNA_Netzkonfiguration> CBNANetz::lese_netzkonfiguration()
{
    bna_konfiguration_geladen = false;
    bna_alternativkonfiguration_geladen = false;
    std::vector<BNA_Netzkonfiguration> eintraege = lies_konfiguration(gib_berichtsdatei(CQString("_netze.conf")), false);
    bna_konfiguration_geladen = !eintraege.empty();
    if (!eintraege.empty()) return eintraege;

    bool betrieb_bekannt = false;
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (!netz || netz->gib_schluessel_wert().jahr != static_cast<uint32_t>(fjahr)) continue;
        // The test for empty keeps networks without a number from matching an object whose own
        // number is empty.
        if (netz->gib_BNA_EVUNr().isEmpty() || netz->gib_BNA_EVUNr() != fbetriebsnummer) continue;
        betrieb_bekannt = true;
        if (netz->gib_BNA_NetzNr().isEmpty() || netz->gib_BNA_NetzNr() != fnetznummer) continue;
        netze.push_back(netz);
    }
    // Within a voltage group the network number is compared as text, so 10 comes before 9. This is
    // also the order in which aus_netzkonfiguration adds the networks.
    std::stable_sort(netze.begin(), netze.end(), [](const auto& a, const auto& b) {
        const CSchluessel& ka = a->gib_schluessel_wert();
        const CSchluessel& kb = b->gib_schluessel_wert();
        if (ka.spgruppe != kb.spgruppe) return ka.spgruppe < kb.spgruppe;
        return QString(ka.netz_nr) < QString(kb.netz_nr);
    });
    for (const auto& netz : netze) {
        const CSchluessel& k = netz->gib_schluessel_wert();
        // The search went by the BNA numbers, but the entry takes those of the key, because
        // aus_netzkonfiguration looks the network up by its key.
        eintraege.push_back(BNA_Netzkonfiguration{k.evunummer, k.netz_nr, static_cast<int>(k.spgruppe)});
    }
    if (eintraege.empty() && !betrieb_bekannt) {
        eintraege = lies_konfiguration(gib_berichtsdatei(CQString("_netze.zelconf")), true);
        bna_alternativkonfiguration_geladen = !eintraege.empty();
    }
    return eintraege;
}

void CBNANetz::aus_netzkonfiguration()
{
    // The list is complete before the first pass, so it does no harm that fuege_netz_hinzu may
    // replace the numbers it was searched with.
    for (const BNA_Netzkonfiguration& e : lese_netzkonfiguration()) {
        qDebug().noquote() << QStringLiteral("CBNANetz: %1 %2 %3 -- %4 %5 %6")
                                  .arg(fjahr)
                                  .arg(fbetriebsnummer, fnetznummer, e.fbetriebsnummer)
                                  .arg(e.fspannungsgruppe)
                                  .arg(e.fnetznummer);
        // Either value stands for no particular voltage group; the first network with the right
        // year and numbers is then taken.
        const bool jede_gruppe = e.fspannungsgruppe == 99999999 || e.fspannungsgruppe < 0;
        std::shared_ptr<CGGDatensatz> gefunden;
        for (const CNetzZeiger& eintrag : gib_netzliste()) {
            auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
            if (!netz) continue;
            const CSchluessel& k = netz->gib_schluessel_wert();
            if (k.jahr != static_cast<uint32_t>(fjahr) || k.evunummer != e.fbetriebsnummer ||
                k.netz_nr != e.fnetznummer)
                continue;
            if (!jede_gruppe && static_cast<int>(k.spgruppe) != e.fspannungsgruppe) continue;
            gefunden = netz;
            break;
        }
        // A pure industrial network is treated like one that was not found, so neuesNetz is called
        // with the key of the entry.
        if (gefunden && !ist_reines_industrienetz(*gefunden)) {
            fuege_netz_hinzu(gefunden);
            continue;
        }
        CSchluessel schluessel;
        schluessel.jahr = static_cast<uint32_t>(fjahr);
        schluessel.evunummer = e.fbetriebsnummer;
        schluessel.netz_nr = e.fnetznummer;
        schluessel.spgruppe = static_cast<ESpannungsgruppe>(e.fspannungsgruppe);
        try {
            fuege_netz_hinzu(CGGDatensaetze::neuesNetz(schluessel));
        } catch (...) {
            // No answer or the network exists: the entry is skipped.
        }
    }
    fgueltig = !fnetze.empty();
}

void CBNANetz::lese_gespeicherte_stoerungen(bool behalte_text)
{
    const std::vector<std::shared_ptr<CGGDatensatz>> netze = fnetze;
    for (const auto& netz : netze) {
        if (!netz || ist_reines_industrienetz(*netz)) continue;
        // The number is the total of this object and not that of the single network, so
        // low-voltage networks are left out only when the whole total is 0. The power test below
        // works the same way.
        if (netz->ist_niederspannung() && fkunden == 0) {
            protokolliere_meldung(E_SYNTAXFEHLER, CBNAStoe::klassen_id(), CQString("lese_stoerungen"),
                                  CQString(QStringLiteral("Netz %1: Fehlende Angabe zur Zahl der Kunden. Störungen "
                                                          "dieses Netzes werden nicht ausgewertet")
                                               .arg(netz->gib_text(3, false))));
            continue;
        }
        if (netz->ist_mittelspannung() && fwert_ms_1 + fwert_ms_2 == 0.0) {
            protokolliere_meldung(E_SYNTAXFEHLER, CBNAStoe::klassen_id(), CQString("lese_stoerungen"),
                                  CQString(QStringLiteral("Netz %1: Fehlende Angabe zur Trafoleistung. Störungen "
                                                          "dieses Netzes werden nicht ausgewertet")
                                               .arg(netz->gib_text(3, false))));
            continue;
        }
        // The count restarts for each network: two networks with 3 and 2 records give 0, 1, 2, 0,
        // 1. Numbers across networks come only from ordne_stoerungen.
        int nummer = 0;
        for (CStoerung* stoerung : netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) {
            auto satz = std::make_unique<CBNAStoe>(this, stoerung, behalte_text);
            // A valid record is kept and its warnings are logged; a faulty one is logged as an
            // error and dropped; one that is neither is dropped without a message.
            if (satz->fgueltig) {
                if (satz->fwarnung)
                    for (const QString& meldung : satz->fmeldungen)
                        protokolliere_meldung(E_WARNUNG, CBNAStoe::klassen_id(), CQString("lese_stoerungen"),
                                              CQString(meldung));
                satz->flfdnr = nummer++;
                fstoerungen.push_back(std::move(satz));
            } else if (satz->ffehlerhaft) {
                for (const QString& meldung : satz->fmeldungen)
                    protokolliere_meldung(E_SYNTAXFEHLER, CBNAStoe::klassen_id(), CQString("lese_stoerungen"),
                                          CQString(meldung));
            }
        }
    }
}

void CBNANetz::ordne_stoerungen()
{
    // The year of the last record examined decides the order.
    int jahr = 0;
    // If no network qualifies, the year stays 0 and the order for years up to 2009 applies.
    for (const auto& netz : fnetze)
        if (netz && !ist_reines_industrienetz(*netz)) jahr = static_cast<int>(netz->gib_schluessel_wert().jahr);
    const auto ebene = [](const CBNAStoe& s) {
        const CStoerung* f = s.fstoerung;
        unsigned e = f ? gib_spannungsebene_zu_gruppe(static_cast<unsigned>(f->schluessel().spgruppe),
                                                      static_cast<int>(f->gib_jahr()))
                       : 99999999u;
        // Level 13 counts as 12, so the records of both are sorted together by their begin. A
        // record without fstoerung has the level 99999999.
        return e == 13 ? 12u : e;
    };
    const auto gruppe = [](const CBNAStoe& s) {
        return s.fstoerung ? static_cast<int>(s.fstoerung->schluessel().spgruppe) : 99999999;
    };
    if (jahr > 2009) {
        // The stable sort keeps records with equal level and begin in reading order, so the
        // numbers given below do not depend on chance.
        std::stable_sort(fstoerungen.begin(), fstoerungen.end(), [&](const auto& a, const auto& b) {
            const unsigned ea = ebene(*a);
            const unsigned eb = ebene(*b);
            if (ea != eb) return ea < eb;
            return a->fbeginn < b->fbeginn;
        });
    } else {
        std::stable_sort(fstoerungen.begin(), fstoerungen.end(), [&](const auto& a, const auto& b) {
            const int ga = gruppe(*a);
            const int gb = gruppe(*b);
            if (ga != gb) return ga < gb;
            // These texts are compared as text, and a record without fstoerung has an empty one.
            const QString oa = a->fstoerung ? QString(a->fstoerung->gib_o()) : QString();
            const QString ob = b->fstoerung ? QString(b->fstoerung->gib_o()) : QString();
            return oa < ob;
        });
    }
    // The numbers now run from 0 across the networks and replace those given per network.
    int nummer = 0;
    for (auto& satz : fstoerungen) satz->flfdnr = nummer++;
}

void CBNANetz::lese_berichtete_stoerungen()
{
    // No name: the numbers named no file in the report folder.
    if (fdateiname.isEmpty()) return;
    const QString text = QStringLiteral("XML-Datei %1 parsen (Störungen)").arg(fdateiname);
    qDebug().noquote() << text;
    protokolliere_meldung(E_INFO, CBNANetz::klassen_id(), CQString("lese_stoerungen"), CQString(text));
    BNAStructureParser parser;
    // With the network set, the parser also takes "VU" records, and each record is built with a
    // pointer to this object.
    parser.setze_netz(this);
    // Records completed before an error are not taken.
    if (!parser.lese_datei(fdateiname)) {
        melde_fehler(QStringLiteral("XML-Datei %1 fehlerhaft (Störungen): %2").arg(fdateiname, parser.gib_fehler()));
        return;
    }
    fstoerungen = parser.gib_datensaetze();
}

std::vector<CBNAStoe*>& CBNANetz::lese_stoerungen(std::vector<CBNAStoe*>& liste, bool sortiert, bool behalte_text)
{
    // Records already read are used again unless the other order is wanted; sorting renumbers
    // them, so the earlier order needs a fresh read. For the same reason behalte_text has no
    // effect on records that are already there.
    if (!fstoerungen.empty() && sortiert != fsortiert) loesche_stoerungen();
    if (fstoerungen.empty()) {
        fsortiert = sortiert;
        // Sorting applies to stored networks only; the records of a report keep the order of the
        // file whatever sortiert says.
        if (fart == GESPEICHERT) {
            lese_gespeicherte_stoerungen(behalte_text);
            if (sortiert) ordne_stoerungen();
        } else if (fart == BERICHTSDATEIEN) {
            lese_berichtete_stoerungen();
        }
    }
    liste.clear();
    liste.reserve(fstoerungen.size());
    // The records stay owned by fstoerungen. The pointers become invalid with loesche_stoerungen,
    // an assignment to this object, its end, or a call with the other value of sortiert.
    for (const auto& satz : fstoerungen) liste.push_back(satz.get());
    return liste;
}

void CBNANetz::loesche_stoerungen() { fstoerungen.clear(); }

namespace {

// An amount that holds no value adds nothing.
double betrag(double w) { return w == NICHT_GESETZT ? 0.0 : w; }
int betrag(unsigned w) { return w == 99999999u ? 0 : static_cast<int>(w); }

}  // namespace

BNA_Statistik& CBNANetz::bilde_statistik(BNA_Statistik& ergebnis, std::vector<std::unique_ptr<CBNAStoe>> korrekturen)
{
    ergebnis = BNA_Statistik();
    const double kunden = fkunden;
    const double leistung = fwert_ms_2 + fwert_ms_1;
    std::vector<CBNAStoe*> liste;
    lese_stoerungen(liste, false, true);

    for (const auto& korrektur : korrekturen) {
        CBNAStoe* k = korrektur.get();
        // A negative number marks an additional record, which is counted like those read. It is
        // still owned by korrekturen, so that vector may be emptied only after the sums are
        // formed.
        if (k->flfdnr < 0) {
            liste.push_back(k);
            continue;
        }
        auto treffer = std::find_if(liste.begin(), liste.end(), [k](const CBNAStoe* s) { return s->flfdnr == k->flfdnr; });
        if (treffer == liste.end()) continue;
        if (k->feliminiert) {
            // Only the pointer leaves the list; the record itself stays in fstoerungen until the
            // end.
            liste.erase(treffer);
            continue;
        }
        CBNAStoe& f = **treffer;
        // An empty text or a 0 in the correction means no change, so a correction cannot set a
        // value back to 0. A new level takes effect at once, as the test for NS below already sees
        // it.
        if (!k->fnetzebene.isEmpty()) f.fnetzebene = k->fnetzebene;
        if (!k->fanlass.isEmpty()) f.fanlass = k->fanlass;
        if (!k->funterbrechungsart.isEmpty()) f.funterbrechungsart = k->funterbrechungsart;
        if (!k->fhoehere_gewalt.isEmpty()) f.fhoehere_gewalt = k->fhoehere_gewalt;
        if (k->fdauer > 0) f.fdauer = k->fdauer;
        if (f.fnetzebene == QLatin1String("NS")) {
            if (k->fkunden > 0) f.fkunden = static_cast<unsigned>(std::max(0.0, std::trunc(k->fktrafo)));
            if (k->fktrafo_produkt > 0) f.fktrafo_produkt = k->fktrafo_produkt;
        } else {
            if (k->fktrafo > 0) f.fktrafo = k->fktrafo;
            if (k->fntrafo > 0) f.fntrafo = k->fntrafo;
            if (k->fktrafo_produkt > 0) f.fktrafo_produkt = k->fktrafo_produkt;
            if (k->fntrafo_produkt > 0) f.fntrafo_produkt = k->fntrafo_produkt;
        }
    }

    for (const CBNAStoe* s : liste) {
        const int i = BNA_Statistik::gib_anlass_index(s->fanlass);
        if (i < 0) continue;
        const double ktrafo = betrag(s->fktrafo);
        const double ntrafo = betrag(s->fntrafo);
        const double kprodukt = betrag(s->fktrafo_produkt);
        const double nprodukt = betrag(s->fntrafo_produkt);
        if (s->fnetzebene == QLatin1String("NS")) {
            BNA_Statistik_NS& e = ergebnis.fns[static_cast<size_t>(i)];
            const int k = betrag(s->fkunden);
            // A record with 0 customers still adds its duration and counts as an interruption;
            // only its product is left out of the customer minutes.
            if (k > 0) e.fkundenminuten += kprodukt;
            e.fdauer += betrag(s->fdauer);
            e.fanzahl += 1;
            e.fkunden += k;
        } else if (s->fnetzebene == QLatin1String("MS")) {
            BNA_Statistik_MS& e = ergebnis.fms[static_cast<size_t>(i)];
            // Each product counts only if its own power is above 0: with ktrafo 400, kprodukt
            // 24000, ntrafo 0 and nprodukt 500 the minutes grow by 24000, while fntrafo_produkt
            // still grows by 500.
            if (ktrafo > 0) e.fleistungsminuten += kprodukt;
            if (ntrafo > 0) e.fleistungsminuten += nprodukt;
            e.fdauer += betrag(s->fdauer);
            e.fanzahl += 1;
            e.fntrafo += ntrafo;
            e.fntrafo_produkt += nprodukt;
            e.fktrafo += ktrafo;
            e.fktrafo_produkt += kprodukt;
        }
    }
    korrekturen.clear();
    // The corrections were written into the records themselves, so these are discarded and the
    // next lese_stoerungen reads them uncorrected. Pointers handed out earlier become invalid.
    loesche_stoerungen();

    if (kunden > 0) {
        for (auto& e : ergebnis.fns) {
            // The total has to be saved before the division: 12500 customer minutes and 5000
            // customers give fkundenminuten_ganz 12500 and fkundenminuten 2.5.
            e.fkundenminuten_ganz = static_cast<int>(e.fkundenminuten);
            e.fkundenminuten /= kunden;
        }
    }
    // Without any power the sums stay undivided, as a division by 0 would give infinity or no
    // number at all.
    if (leistung > 0) {
        for (auto& e : ergebnis.fms) e.fleistungsminuten /= leistung;
    }
    return ergebnis;
}
