// The survey workbook: a copy of the regulator's template with the survey
// lines, the structure totals, the key figures and the declaration of one
// operator and year.
#include "zevav/model/ecg_export.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryFile>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vuv_layout {
// These keys are read by lies_einstellungen. They let the sheet names, the row limits and the
// place of the version mark follow a changed template without a change to the code.
const char* const VERSION_ZEILE = "VUV/Version/Zeile";
const char* const VERSION_SPALTE = "VUV/Version/Spalte";
const char* const VERSION_STRING = "VUV/Version/String";
const char* const ERHEBUNGSBLATT = "VUV/Erhebungsblatt/Name";
const char* const STRUKTURBLATT = "VUV/Strukturblatt/Name";
const char* const ERKLAERUNGBLATT = "VUV/Erklaerungblatt/Name";
const char* const KENNZAHLENBLATT = "VUV/Kennzahlenblatt/Name";
const char* const STARTZEILE = "VUV/Erhebungsblatt/Startzeile";
const char* const ENDZEILE = "VUV/Erhebungsblatt/Endzeile";
const char* const ZELZEILE = "VUV/Erhebungsblatt/ZELzeile";
}  // namespace vuv_layout

namespace {

// Marks a count that is not given. Whoever sums or writes must test for it first, otherwise
// 99999999 would appear as a real number in the survey.
constexpr int32_t NG = 99999999;
constexpr double NGD = 99999999.0;

// The template layouts in ascending order. The writers test them with >= and also with ==, which
// holds for doubles here because version is only ever assigned one of these constants and never
// calculated.
constexpr double V2003 = 2003.1;
constexpr double V2008 = 2008.12;
constexpr double V2010 = 2010.12;
constexpr double V2013 = 2013.12;
constexpr double V2014 = 2014.12;
constexpr double V2017 = 2017.12;

// The state of the one export that runs at a time.
struct SExport {
    // Not owned. It is set only while erzeuge_vuv_exceldatei runs, and the cell helpers below
    // dereference it without a test, so none of them may be called outside an export.
    CQExcel* excel = nullptr;
    double version = V2017;
    // The row last written on the survey sheet. schreibe_strukturblatt then reuses it as its
    // running row, so its value does not survive the change of sheet.
    int zeile = 0;
    // The formatted row that is copied for each survey line. It is removed once the lines are
    // written.
    int vorlagenzeile = 0;
    CQString ecg_nummer{""};
    // Kept from export to export.
    int startzeile = 4;
    int endzeile = 47;
    int versionszeile = 57;
    int versionsspalte = 14;
    int zelabstand = 22;
    QString versionstext;
    QString erhebungsblatt;
    QString strukturblatt;
    QString erklaerungblatt;
    QString kennzahlenblatt;
};

// One shared instance, created at the first call. The free helpers reach the open workbook and the
// layout through it instead of through parameters.
SExport& zustand()
{
    static SExport z;
    return z;
}

QString tr(const char* text) { return QCoreApplication::translate("QObject", text); }

CQExcel& excel() { return *zustand().excel; }

// Text and numbers take different ways into the sheet: text goes in as a string, numbers as a
// QVariant that keeps their type.
void text(int zeile, int spalte, const QString& wert) { excel().setze_wert(zeile, spalte, CQString(wert)); }
void zahl(int zeile, int spalte, double wert) { excel().setze_wert_var(zeile, spalte, QVariant(wert)); }
void ganzzahl(int zeile, int spalte, int wert) { excel().setze_wert_var(zeile, spalte, QVariant(wert)); }
void jahreszahl(int zeile, int spalte, unsigned wert) { excel().setze_wert_var(zeile, spalte, QVariant(wert)); }

// The catalogue text of the operator; the number itself when unknown.
QString katalogtext(const CQString& evunummer)
{
    const CQString t = gib_vdnmisc_text(evunummer, false);
    return t.isEmpty() ? QString(evunummer) : QString(t);
}

QString betreibername(const CQString& evunummer)
{
    // An unknown operator gives an empty name. Only the layouts before V2014 test for that and
    // then leave the cell alone.
    const CNetzbetreiberMap& namen = CNetzBetreiberData::namen();
    const auto it = namen.find(evunummer);
    return it == namen.end() ? QString() : QString(it->second);
}

// Blanks around the number are ignored. Text that is not a decimal number gives 0, and so does an
// empty one.
int ecg_ganzzahl() { return QString(zustand().ecg_nummer).trimmed().toInt(nullptr, 10); }

double erkenne_version(const QString& zelle)
{
    // A later hit replaces an earlier one, and V2017 stays when nothing matches. "Stand 12/2010"
    // gives V2010, while "Stand 12/2016" gives V2017.
    double v = V2017;
    const auto hat = [&zelle](const QString& t) { return zelle.contains(t, Qt::CaseInsensitive); };
    if (hat(QStringLiteral("10/03"))) v = V2003;
    if (hat(QStringLiteral("12/08"))) v = V2008;
    if (hat(QStringLiteral("12/2010"))) v = V2010;
    if (hat(QStringLiteral("12/2013"))) v = V2013;
    if (hat(QStringLiteral("12/2016"))) v = V2017;
    // V2014 is recognised only by the configured text, which is tested last and so wins over the
    // fixed marks. The test for empty is needed because every string contains the empty one, which
    // would turn each template into V2014.
    if (!zustand().versionstext.isEmpty() && hat(zustand().versionstext)) v = V2014;
    return v;
}

void lies_einstellungen(QSettings* s)
{
    // The state outlives an export, so values from the previous run are cleared before the new
    // settings are read.
    SExport& z = zustand();
    z.versionszeile = 57;
    z.versionsspalte = 14;
    z.zelabstand = 22;
    z.versionstext.clear();
    z.erhebungsblatt.clear();
    z.strukturblatt.clear();
    z.erklaerungblatt.clear();
    z.kennzahlenblatt.clear();
    if (!s) return;
    using namespace vuv_layout;
    // A key that is absent reads as 0 or as empty text; the defaults set above apply only when
    // there is no settings object at all.
    const auto zahlwert = [s](const char* k) { return s->value(QLatin1String(k)).toInt(); };
    const auto textwert = [s](const char* k) { return s->value(QLatin1String(k)).toString(); };
    z.versionszeile = zahlwert(VERSION_ZEILE);
    z.versionsspalte = zahlwert(VERSION_SPALTE);
    z.versionstext = textwert(VERSION_STRING);
    z.erhebungsblatt = textwert(ERHEBUNGSBLATT);
    z.strukturblatt = textwert(STRUKTURBLATT);
    z.erklaerungblatt = textwert(ERKLAERUNGBLATT);
    z.kennzahlenblatt = textwert(KENNZAHLENBLATT);
    z.startzeile = zahlwert(STARTZEILE);
    z.endzeile = zahlwert(ENDZEILE);
    z.zelabstand = zahlwert(ZELZEILE);
}

// A template given by name is looked up in the installation folders; a
// path must exist.
QString finde_vorlage(const QString& vorlage)
{
    if (vorlage.isEmpty()) return QString();
    const QFileInfo info(vorlage);
    // Only an absolute path is checked directly. A relative one, with or without folders, goes to
    // the installation lookup and is not resolved against the working directory. An empty result
    // tells the caller to stop.
    if (info.isAbsolute()) return info.isFile() ? info.absoluteFilePath() : QString();
    return suche_installationsdatei(vorlage, true, true);
}

const char* herkunft_text(int herkunft)
{
    // The codes are those that herkunft() assigns to a row. NG and other values end in the default
    // branch, and the null pointer makes the caller leave the cell as it is.
    switch (herkunft) {
    case 0: return "Erzeugung/Kraftwerk";
    case 1: return "Kundenanlage";
    case 2: return "Eigenes Netz";
    case 3: return "Fremdes Netz";
    default: return nullptr;
    }
}

int32_t summe(std::initializer_list<int32_t> werte)
{
    // Starts at NG so that "nothing given" stays distinct from a sum of zero: {NG, 5, NG, 3} gives
    // 8, {NG, 0} gives 0, and NG alone gives NG, which setze_anzahl then leaves out.
    int32_t s = NG;
    for (int32_t w : werte)
        if (w != NG) s = s == NG ? w : s + w;
    return s;
}

}  // namespace

CQString CECG_Export::gib_programmkennung() { return gib_versionstext(); }

void CECG_Export::setze_anzahl(int zeile, int spalte, int32_t anzahl)
{
    // Zero and negative counts are left out like missing ones, so the cell keeps what the template
    // has there. This also keeps the conversion to unsigned from turning a negative difference
    // into a huge number.
    if (anzahl == NG || anzahl <= 0) return;
    excel().setze_wert_var(zeile, spalte, QVariant(static_cast<unsigned>(anzahl)));
}

void CECG_Export::schreibe_zeile(const CECG_VUZeile& z)
{
    // Writes into the current row of the active sheet, so the caller must have selected the survey
    // sheet and advanced zeile. The columns depend on the recognised version, which must be known
    // by then.
    const SExport& e = zustand();
    const double v = e.version;
    const int r = e.zeile;
    if (!z.fbeginn.ist_ungueltig())
        text(r, 1, QString::fromStdString(z.fbeginn.gib_datum_zeit_text(v >= V2013, true, false)));
    zahl(r, 2, gib_nennspannung_kv(z.fschluessel.spgruppe));
    if (v >= V2013)
        zahl(r, 3, z.fdauer);
    else
        excel().setze_wert_var(r, 3, QVariant(static_cast<unsigned>(std::max(0.0, z.fdauer))));
    // The order fixes the column: kind 701 goes to column 4, kind 705 to column 8.
    const bool arten[] = {z.fart701, z.fart702, z.fart703, z.fart704, z.fart705};
    for (int i = 0; i < 5; ++i)
        if (arten[i]) text(r, 4 + i, QStringLiteral("x"));
    if (v >= V2013 && z.fart700) text(r, 9, QStringLiteral("x"));

    // From V2013 column 9 holds kind 700, which moves everything after it one column to the right.
    // In V2017 stations are in column 10, the customer classes in 14 to 18 and the closing block
    // in 19 to 22.
    const int c = v >= V2013 ? 10 : 9;
    if (z.fanzahl_stationen != NG) ganzzahl(r, c, z.fanzahl_stationen);
    if (z.ftrafoleistung != NGD) zahl(r, c + 1, z.ftrafoleistung);
    const int g = static_cast<int>(z.fschluessel.spgruppe);
    if (z.fanzahl_netzbenutzer != NG)
        ganzzahl(r, c + 2, z.fanzahl_netzbenutzer);
    else if (g >= 4 && g <= 7)
        text(r, c + 2, QStringLiteral("1"));
    text(r, c + 3, z.fanmerkung);

    // The four closing columns are the same in both layouts that have them; only their first
    // column, ab, differs.
    const auto ende = [&](int ab) {
        if (z.feinvernehmlich) text(r, ab, QStringLiteral("x"));
        if (const char* h = herkunft_text(z.fherkunft)) text(r, ab + 1, tr(h));
        text(r, ab + 2, z.fnetzbetreiber);
        // The test for NG has to come before the cast, because NG is no value of the voltage group
        // enumeration.
        if (z.fherkunft_spannungsgruppe != NG)
            zahl(r, ab + 3, gib_nennspannung_kv(static_cast<ESpannungsgruppe>(z.fherkunft_spannungsgruppe)));
    };
    // Only V2014 and V2017 carry customer classes and the closing block. Rows of older layouts end
    // with the remark.
    if (v == V2014) {
        const int32_t kunden[] = {z.fkunden_staedtisch, z.fkunden_intermediaer, z.fkunden_laendlich,
                                  z.fkunden_lastgang,   z.fkunden_haushalt,     z.fkunden_gewerbe,
                                  z.fkunden_landwirtschaft, z.fkunden_sonstige};
        for (int i = 0; i < 8; ++i) setze_anzahl(r, c + 4 + i, kunden[i]);
        ende(c + 12);
    } else if (v == V2017) {
        setze_anzahl(r, c + 4, z.fkunden_staedtisch);
        setze_anzahl(r, c + 5, z.fkunden_intermediaer);
        setze_anzahl(r, c + 6, z.fkunden_laendlich);
        setze_anzahl(r, c + 7, z.fkunden_haushalt);
        // V2017 has five customer columns instead of eight, so the last one collects four classes.
        // summe skips classes that are not given, which a plain addition would count as 99999999
        // each.
        setze_anzahl(r, c + 8,
                     summe({z.fkunden_lastgang, z.fkunden_gewerbe, z.fkunden_landwirtschaft, z.fkunden_sonstige}));
        ende(c + 9);
    }
}

CQString CECG_Export::schreibe_erhebungsblatt(unsigned jahr, const CQString& evunummer, bool nur_rae)
{
    std::vector<std::unique_ptr<CECG_VUZeile>> zeilen;
    // The list holds raw pointers. Each is taken over here at once, so that the rows are freed
    // even when writing ends early. The order of the list becomes the order of the rows.
    for (const auto& eintrag : gib_unterbrechungsliste(jahr, evunummer, nur_rae)) zeilen.emplace_back(eintrag.second);
    // Has to follow the list call, because gib_unterbrechungsliste starts the report anew.
    const CQString ergebnis = gib_vuv_bericht();
    SExport& e = zustand();
    for (std::unique_ptr<CECG_VUZeile>& z : zeilen) {
        const bool einfuegen = e.version > V2003 && e.zeile >= e.endzeile;
        e.zeile += 1;
        excel().kopiere_zeile(e.vorlagenzeile, e.zeile, einfuegen);
        schreibe_zeile(*z);
        z.reset();
    }
    return ergebnis;
}

void CECG_Export::schreibe_strukturblatt(unsigned jahr, const CQString& evunummer)
{
    // Works on the active sheet and reads the version found before. Fixed cells are filled first;
    // from the transformer block on, the rows depend on how many voltage pairs have a value, so
    // zeile carries the position through to the energy and component rows.
    SExport& e = zustand();
    const double v = e.version;
    const CECG_Strukturdaten s = gib_strukturdaten(jahr, evunummer);
    const QString katalog = katalogtext(evunummer);
    const QString name = betreibername(evunummer);

    // Header.
    if (v >= V2014) {
        text(10, 4, katalog);
        ganzzahl(10, 13, ecg_ganzzahl());
        text(11, 13, name);
    } else if (v > V2003) {
        text(10, 5, katalog);
        if (v >= V2010 && !name.isEmpty()) text(10, 13, name);
        if (v >= V2013) text(11, 13, evunummer);
    } else {
        text(13, 5, katalog);
        if (!name.isEmpty()) text(13, 13, name);
    }

    const bool alt = v == V2003;
    int r = alt ? 16 : 13;
    // The users of the medium voltage networks include those of the low voltage, so these are
    // taken off here: 1000 and 940 give 60. gib_strukturdaten does the same for the components but
    // not for the users.
    for (int32_t n : {s.fnetzbenutzer_hs, s.fnetzbenutzer_ms - s.fnetzbenutzer_ns, s.fnetzbenutzer_ns})
        ganzzahl(r++, 8, n);
    r = alt ? 20 : 17;
    for (int32_t n : {s.fumspannwerke_hoes_hs, s.fumspannwerke_hs_ms, s.fumspannwerke_hs_ns,
                      s.fumspannstationen_ms_ms, s.ftrafostationen_ms_ns})
        ganzzahl(r++, 12, n);

    // Slots of u by upper and lower voltage in kV: 0 to 2 are 380/220, 380/110, 220/110; 3 to 6
    // are 110 to 60, 30, 20, 10; 7 to 9 are 60 to 30, 20, 10; 10 to 12 are 30 to 20, 10, 0.4; 13
    // and 14 are 20 to 10, 0.4; 15 is 10/0.4. In p, slots 2 to 6 are 110, 60, 30, 20 and 10 kV.
    const double* u = s.fumspannung;
    const double* p = s.fleistung_netzbenutzer;
    if (alt) {
        // V2003 has a fixed row for each pair and also shows zeros. Slot 13 comes before 12
        // because the sheet lists the pairs within medium voltage first and those down to 0.4 kV
        // after them.
        for (int i = 0; i < 10; ++i) zahl(27 + i, 12, u[i]);
        zahl(38, 12, u[10]);
        zahl(39, 12, u[11]);
        zahl(40, 12, u[13]);
        zahl(42, 12, u[12]);
        zahl(43, 12, u[14]);
        zahl(44, 12, u[15]);
        for (int i = 0; i < 5; ++i) zahl(45 + i, 12, p[2 + i]);
        e.zeile = 51;
    } else {
        // A reference, so each step of the lambdas below moves e.zeile itself, and the energy rows
        // continue from wherever the groups end.
        int& R = e.zeile;
        R = 24;
        // The prepared rows left in the current group. It drops below zero once rows have been
        // inserted.
        int w = 0;
        const auto zeile = [&](const char* oben, const QVariant& unten, double wert) {
            text(R, 7, QString::fromLatin1(oben));
            // The supply lines of the network users have no lower voltage and pass an invalid
            // QVariant, which leaves column 10 untouched.
            if (unten.isValid()) excel().setze_wert_var(R, 10, unten);
            zahl(R, 12, wert);
            R += 1;
        };
        const auto kv = [](const char* t) { return QVariant(QString::fromLatin1(t)); };
        // One line of a group; a line that extends gets a new row when the
        // group's pre-formatted rows are used up.
        const auto gruppenzeile = [&](const char* oben, const QVariant& unten, double wert, bool erweitert) {
            if (!(wert > 0)) return;
            // The row above is copied because it already has the format of the group. With w = 1
            // and three values, the first uses the prepared row and the other two are inserted,
            // which leaves w at -2.
            if (erweitert && w < 1) excel().kopiere_zeile(R - 1, R, true);
            zeile(oben, unten, wert);
            w -= 1;
        };
        const auto rest = [&] {
            // Skips prepared rows that were not used, so the next group starts at its own place
            // whether this one was empty or full. A negative w means that rows were inserted and
            // nothing is left to skip.
            R += std::max(w, 0);
            w = 0;
        };

        if (u[0] > 0) {
            // This group copies its prepared row downwards before filling it, so an unused one
            // always remains for the next pair. With all three values, rows 24, 25 and 26 are
            // filled and the next block starts at 27; with none, it starts at 25.
            excel().kopiere_zeile(R, R + 1, true);
            text(R, 2, tr("Umspannung HöSP/HöSP:"));
            zeile("380", kv("220"), u[0]);
        }
        if (u[1] > 0) {
            excel().kopiere_zeile(R, R + 1, true);
            zeile("380", kv("110"), u[1]);
        }
        if (u[2] > 0) {
            zeile("220", kv("110"), u[2]);
            // The last pair uses up the prepared row itself. Stepping back cancels the step below,
            // which otherwise skips that row when it stays empty.
            R -= 1;
        }
        R += 1;

        if (u[3] > 0) {
            if (v < V2014) {
                excel().kopiere_zeile(R, R + 1, true);
                text(R, 2, tr("Umspannung HSP/HSP:"));
            }
            zeile("110", kv("60"), u[3]);
        } else {
            R += 1;
        }

        w = v >= V2014 ? 1 : 2;
        gruppenzeile("110", kv("30"), u[4], false);
        gruppenzeile("110", kv("20"), u[5], true);
        gruppenzeile("110", kv("10"), u[6], true);
        gruppenzeile("60", kv("30"), u[7], true);
        gruppenzeile("60", kv("20"), u[8], true);
        gruppenzeile("60", kv("10"), u[9], true);
        rest();
        R += 1;

        // Two rows are prepared, so the first two pairs fit without inserting. 20/10 needs a new
        // row only if both are taken.
        w = 2;
        gruppenzeile("30", kv("20"), u[10], false);
        gruppenzeile("30", kv("10"), u[11], false);
        gruppenzeile("20", kv("10"), u[13], true);
        rest();
        R += 1;

        w = 2;
        // From V2014 the cell receives a number, before that the text with a decimal comma.
        const QVariant null_vier = v >= V2014 ? QVariant(0.4) : QVariant(QStringLiteral("0,4"));
        gruppenzeile("30", null_vier, u[12], false);
        gruppenzeile("20", null_vier, u[14], false);
        gruppenzeile("10", null_vier, u[15], true);
        rest();
        if (v >= V2014) R += 1;

        w = 1;
        gruppenzeile("110", QVariant(), p[2], false);
        gruppenzeile("60", QVariant(), p[3], true);
        rest();

        w = 1;
        gruppenzeile("30", QVariant(), p[4], false);
        gruppenzeile("20", QVariant(), p[5], true);
        gruppenzeile("10", QVariant(), p[6], true);
        rest();
        R += 1;
    }

    // Four consecutive energy rows, in V2003 from the fixed row 51, otherwise directly after the
    // groups.
    int& R = e.zeile;
    zahl(R, 11, s.fenergie_hoes);
    zahl(R + 1, 11, s.fenergie_hs);
    zahl(R + 2, 11, s.fenergie_ms);
    zahl(R + 3, 11, s.fenergie_ns);

    const auto komponentenzeile = [&](int zeile, const std::vector<int32_t>& werte) {
        // werte: 9 entries, three regional classes per level.
        for (int i = 0; i < 9; ++i) setze_anzahl(zeile, 4 + i, werte[static_cast<size_t>(i)]);
    };
    const auto eintraege = [&s](int komponente) {
        std::vector<int32_t> w;
        for (const std::vector<int32_t>* ebene : {&s.fkomponenten_hs, &s.fkomponenten_ms, &s.fkomponenten_ns})
            for (int k = 0; k < 3; ++k) w.push_back((*ebene)[static_cast<size_t>(komponente * 3 + k)]);
        return w;
    };
    if (v == V2014) {
        R += 4;
        for (int k = 0; k < 5; ++k) komponentenzeile(R + k, eintraege(k));
    } else if (v == V2017) {
        // V2017 shows component 1 by itself and adds the other four into the second row. Plain
        // addition is enough, because the totals start at 0 and missing values were never added to
        // them.
        R += 5;
        komponentenzeile(R, eintraege(1));
        std::vector<int32_t> rest = eintraege(0);
        for (int k : {2, 3, 4}) {
            const std::vector<int32_t> w = eintraege(k);
            for (size_t i = 0; i < rest.size(); ++i) rest[i] += w[i];
        }
        komponentenzeile(R + 1, rest);
    }

    jahreszahl(4, 7, jahr);
    excel().select_cell(10, 13);
}

CQString CECG_Export::erzeuge_vuv_exceldatei(const CQString& vorlage, const CQString& datei, unsigned jahr,
                                             const CQString& evunummer, const CQString& ecg_nummer,
                                             QSettings* einstellungen, bool nur_rae)
{
    // The steps depend on each other: settings, template and temporary copy, then the version from
    // the structure sheet, because it decides the rows and columns of everything written later. A
    // missing sheet only leaves a message, and the rest is still written and saved. Failures to
    // open, save or close end the export.
    SExport& e = zustand();
    e.version = V2017;
    e.ecg_nummer = ecg_nummer;
    CQString bericht("");
    // Numbers go into the cells with a decimal point; the separator is back
    // on every way out.
    CDezimaltrennzeichenWechsel trennzeichen('.');
    lies_einstellungen(einstellungen);

    const QString vorlagenpfad = finde_vorlage(vorlage);
    if (vorlagenpfad.isEmpty())
        return CQString(tr("Die VUV-Vorlage \"%1\" wurde nicht gefunden.").arg(QString(vorlage)));
    const QFileInfo ziel(datei);
    if (ziel.fileName().isEmpty() || !ziel.absoluteDir().exists())
        return CQString(tr("Konnte VUV-Exceldatei nicht erzeugen.") + QLatin1Char(' ') +
                        tr("Der Ordner der Datei \"%1\" ist nicht vorhanden.").arg(QString(datei)));
    // Written beside the target and renamed onto it only when complete.
    QTemporaryFile temporaer(ziel.absoluteDir().filePath(QStringLiteral(".vuv_XXXXXX.xlsx")));
    if (!temporaer.open())
        return CQString(tr("Konnte VUV-Exceldatei nicht erzeugen.") + QLatin1Char(' ') + temporaer.errorString());
    // The name exists only after open(). The file is then closed so that the workbook can be
    // created under it, while the object stays responsible for deleting it.
    const QString temporaer_pfad = temporaer.fileName();
    temporaer.close();

    std::unique_ptr<CQExcel> mappe(new CQExcel(false, false, false));
    if (mappe->hat_fehler()) return mappe->gib_fehlertext();
    e.excel = mappe.get();
    // Declared after mappe and therefore destroyed before it, on every return: the shared pointer
    // is cleared while the workbook still exists and cannot be left dangling.
    struct SAbmelden {
        ~SAbmelden() { zustand().excel = nullptr; }
    } abmelden;

    mappe->setze_vorlagendatei(CQString(vorlagenpfad));
    if (!mappe->erzeuge_exceltabelle(CQString(temporaer_pfad), CQString(e.erhebungsblatt))) {
        QString grund = mappe->gib_fehlertext();
        return CQString(tr("Konnte VUV-Exceldatei nicht erzeugen.") + (grund.isEmpty() ? QString() : QLatin1Char(' ') + grund));
    }

    if (!mappe->setze_blatt(CQString(e.strukturblatt))) {
        bericht = CQString(tr("Konnte VUV-Strukturdatenblatt nicht finden."));
    } else {
        // The search goes downwards from the configured row and ends at the first cell with
        // "Stand", even if its date is not recognised. The lower limit covers a row setting of 0.
        // Without a hit V2017 remains.
        for (int r = std::max(e.versionszeile, 1); r <= 500; ++r) {
            const QString zelle = mappe->lese_zelle(r, e.versionsspalte);
            if (zelle.contains(QStringLiteral("Stand"), Qt::CaseInsensitive)) {
                e.version = erkenne_version(zelle);
                break;
            }
        }
    }
    protokolliere_meldung(E_DEBUG, klassen_id(), CQString("erzeuge_vuv_exceldatei"),
                          CQString(QStringLiteral("VUV Version:%1").arg(e.version)));

    // Both start on the template row. The first line goes into the row below it, since
    // schreibe_erhebungsblatt advances before it copies.
    e.zeile = e.vorlagenzeile = e.version == V2003 ? 7 : e.startzeile;

    if (!mappe->setze_blatt(CQString(e.erhebungsblatt))) {
        bericht = CQString(tr("Konnte VUV-Erhebungsblatt nicht finden."));
    } else {
        if (e.version == V2003) {
            text(1, 2, katalogtext(evunummer));
            const CQString alternativ = gib_betreiberalias(evunummer);
            if (!alternativ.isEmpty()) text(2, 2, alternativ);
            text(1, 8, QString::number(jahr));
        }
        bericht = schreibe_erhebungsblatt(jahr, evunummer, nur_rae);
        // A short list keeps the note below the prepared table, a long one pushes it down. With
        // end row 47 and distance 22, ten lines ending in row 14 give 69, and sixty lines ending
        // in row 64 give 86.
        e.zeile = std::max(e.zeile, e.endzeile) + e.zelabstand;
        text(e.zeile, 1,
             QStringLiteral("Generiert mit ") + QString(gib_programmkennung()) + QStringLiteral(" um ") +
                 QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ') +
                 QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        // Must come after the last copy, because all lines are copied from this row. Its removal
        // moves everything below up by one, so the first line ends up in the start row and the
        // note also moves up one.
        mappe->zeile_loeschen(e.vorlagenzeile);
        mappe->select_cell(4, 1);
    }

    if (!mappe->setze_blatt(CQString(e.strukturblatt)))
        bericht = CQString(tr("Konnte VUV-Strukturdatenblatt nicht finden."));
    else
        schreibe_strukturblatt(jahr, evunummer);

    const QString katalog = katalogtext(evunummer);
    const QString name = betreibername(evunummer);
    if (e.version >= V2014) {
        if (!mappe->setze_blatt(CQString(e.kennzahlenblatt))) {
            bericht = CQString(tr("Konnte VUV-Blatt %1 nicht finden.").arg(e.kennzahlenblatt));
        } else {
            jahreszahl(4, 7, jahr);
            text(9, 5, katalog);
            ganzzahl(9, 13, ecg_ganzzahl());
            text(10, 13, name);
            mappe->select_cell(9, 13);
        }
    }

    if (!mappe->setze_blatt(CQString(e.erklaerungblatt))) {
        bericht = CQString(tr("Konnte VUV-Blatt %1 nicht finden.").arg(e.erklaerungblatt));
    } else {
        if (e.version >= V2014) {
            jahreszahl(8, 6, jahr);
            text(17, 4, katalog);
            ganzzahl(19, 4, ecg_ganzzahl());
            text(21, 4, name);
        } else {
            jahreszahl(4, 7, jahr);
            if (e.version >= V2010) text(8, 5, katalog);
        }
        mappe->select_cell(19, 4);
    }

    // Saving comes first and the rename last, so up to that point a failure leaves an existing
    // target file as it was.
    if (!mappe->abspeichen()) {
        const QString grund = mappe->gib_fehlertext();
        return CQString(tr("Konnte VUV-Exceldatei nicht speichern.") + (grund.isEmpty() ? QString() : QLatin1Char(' ') + grund));
    }
    mappe->setze_sichtbar(true);
    if (!mappe->schliessen(false, false)) return mappe->gib_fehlertext();

    if (std::rename(QFile::encodeName(temporaer_pfad).constData(), QFile::encodeName(ziel.absoluteFilePath()).constData()) != 0)
        return CQString(tr("Konnte VUV-Exceldatei nicht speichern.") + QLatin1Char(' ') +
                        tr("Die Datei \"%1\" kann nicht geschrieben werden.").arg(ziel.absoluteFilePath()));
    // Only now is the automatic deletion switched off. Every earlier return lets the destructor
    // remove the temporary file.
    temporaer.setAutoRemove(false);
    return bericht;
}
